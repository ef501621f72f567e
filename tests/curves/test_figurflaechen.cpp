// What a figure paints lies inside the rectangles Figurflaechen reports:
// the screen puts back only those before the next picture, so a pixel
// outside would stay behind as a trace.
#include "curves/Figur.h"
#include "curves/Kurvenbild.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>

using namespace bogenzeit;

namespace {

// Every painted pixel of `figur` on white, outside the reported rectangles.
QFont Schrift()
{
    // The default family at 16 px, used both for painting and for Figurflaechen so text extents
    // agree.
    QFont schrift;
    schrift.setPixelSize(16);
    return schrift;
}

// Paints the figure on white, then paints the reported rectangles white on a black mask. It counts
// pixels that are non-white in the picture and still black in the mask.
int PixelAusserhalb(const Figur& figur, QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QFont schrift = Schrift();
    {
        QPainter maler(&bild);
        maler.setFont(schrift);
        ZeichneFigur(maler, figur);
    }
    QImage abdeckung(groesse, QImage::Format_Grayscale8);
    abdeckung.fill(0);
    {
        QPainter maler(&abdeckung);
        for (const QRect& r : Figurflaechen(figur, schrift, bild.rect()))
            maler.fillRect(r, Qt::white);
    }
    int ausserhalb = 0;
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255) && qGray(abdeckung.pixel(x, y)) == 0)
                ++ausserhalb;
    return ausserhalb;
}

}  // namespace

TEST(Figurflaechen, CoverEverythingTheGraphsAndReadingFiguresPaint)
{
    // A fixed seed makes the 40 cases the same on every run.
    std::mt19937 zufall(32);
    std::uniform_real_distribution<double> wert(-3, 3);
    const QSize groesse(640, 480);
    Abbildung abb;
    abb.Zentriere(groesse.width(), groesse.height());
    for (int fall = 0; fall < 40; ++fall) {
        Kurve k;
        // Modes cycle through 2, 3, 4. Each x stays within ±0.9 of i − 2, so the points stay
        // ordered and distinct.
        k.Modus = 2 + fall % 3;
        for (int i = 0; i <= k.Modus; ++i) {
            k.PunktX[size_t(i)] = i - 2 + 0.3 * wert(zufall);
            k.PunktY[size_t(i)] = wert(zufall);
        }
        // Curves whose coefficients cannot be computed are skipped.
        if (k.BerechneKoeff() != Berechnung::Ok)
            continue;
        // Odd cases use the projector display.
        const Darstellung d = fall % 2 ? Projektordarstellung() : Darstellung();
        Figur figur = GraphenFigur(k, abb, groesse.width(), 3 * d.Schrittfaktor, Schaubilder{true, true, true}, 0, true, d);
        const double x = wert(zufall);
        // The reading, tangent and area figures are appended to the graph figure so they are
        // checked together.
        for (const Figur& teil : {Ablesefigur(k, abb, x, d), Tangentenfigur(k, abb, x, d, QLatin1Char(','), Schrift(), true),
                                  Flaechenfigur(k, abb, -1, 1.5)})
            figur.Teile.insert(figur.Teile.end(), teil.Teile.begin(), teil.Teile.end());
        EXPECT_EQ(PixelAusserhalb(figur, groesse), 0) << "case " << fall;
    }
}

// A long, nearly flat 3 px line and a nearly vertical 1 px line: the rectangles must reach both
// ends of each.
TEST(Figurflaechen, ALongFlatSegmentIsCoveredToItsEnds)
{
    Figur figur;
    figur.Linie(Qt::black, QPolygon({QPoint(10, 100), QPoint(300, 104)}), 3);
    figur.Linie(Qt::black, QPolygon({QPoint(50, 10), QPoint(52, 400)}), 1);
    EXPECT_EQ(PixelAusserhalb(figur, QSize(400, 420)), 0);
}
