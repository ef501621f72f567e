/*
 * Checks the small pictures of the element list and the drawing of list cells. The first test
 * draws every picture kind at densities 1 and 2, checks that the inverted variant equals a
 * pixel-inverted copy, and checks that all kinds draw differently. The second test maps element
 * kinds and check states to pictures. The third test paints the four cells of one row into a 100
 * by 20 image and judges each region by its share of dark pixels.
 */
#include "scene/Listenbilder.h"
#include "scene/Listenzellen.h"

#include "SzenenHilfe.h"
#include "elements/Elementarten.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Share of dark pixels in a rectangle of the image (device pixels).
double Dunkelanteil(const QImage& bild, const QRect& r)
{
    // A pixel counts as dark when its grey value is below 96. QRect's bottom and right are
    // inclusive, so {0, 0, 20, 20} walks y and x from 0 to 19, which is 400 pixels.
    int dunkel = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) dunkel += qGray(bild.pixel(x, y)) < 96;
    // Example: 100 dark pixels in a 20 by 20 rectangle give 0.25. Callers must pass a non-empty
    // rectangle, because the divisor is the area.
    return double(dunkel) / (r.width() * r.height());
}

TEST(Listenbilder, ScharfBeiJederDichteUndInvertiert)
{
    const TListenbild alle[] = {TListenbild::Punkt,    TListenbild::Vektor, TListenbild::Pfeil,
                                TListenbild::Strecke,  TListenbild::Gerade, TListenbild::Dreieck,
                                TListenbild::Pyramide, TListenbild::Ebene,  TListenbild::Weiss,
                                TListenbild::Haken,    TListenbild::Raster};
    // The set is keyed by the raw pixel bytes, so two kinds with identical drawings collapse into
    // one entry and the size check below fails.
    std::set<QByteArray> verschieden;
    for (qreal dichte : {1.0, 2.0}) {
        for (TListenbild b : alle) {
            const QImage& bild = Listenbild(b, false, dichte);
            // Drawn at the device's resolution, not scaled up.
            EXPECT_EQ(bild.size(), QSize(20, 20) * dichte);
            EXPECT_EQ(bild.devicePixelRatio(), dichte);
            // copy() gives an image that can be changed, so inverting it leaves the picture
            // returned by Listenbild untouched.
            QImage umgekehrt = Listenbild(b, true, dichte).copy();
            umgekehrt.invertPixels();
            // Both images are converted to one format, so only their colours are compared,
            // whatever format each was stored in.
            EXPECT_EQ(umgekehrt.convertToFormat(QImage::Format_RGB32), bild.convertToFormat(QImage::Format_RGB32));
            if (dichte == 1.0)
                verschieden.insert(QByteArray(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes()));
        }
    }
    // Eleven different drawings; with their inversions the 22 pictures.
    EXPECT_EQ(verschieden.size(), std::size(alle));
    // The Weiss picture has no dark pixel at all, and its inverted variant is dark everywhere.
    EXPECT_EQ(Dunkelanteil(Listenbild(TListenbild::Weiss, false, 1), {0, 0, 20, 20}), 0.0);
    EXPECT_EQ(Dunkelanteil(Listenbild(TListenbild::Weiss, true, 1), {0, 0, 20, 20}), 1.0);
}

TEST(Listenbilder, ArtbildJeArt)
{
    const std::pair<int, TListenbild> faelle[] = {
        {DfrPunkt, TListenbild::Punkt},   {DVektor, TListenbild::Vektor},     {DPfeil, TListenbild::Pfeil},
        {DStrecke, TListenbild::Strecke}, {DGerade, TListenbild::Gerade},     {DDreieck, TListenbild::Dreieck},
        {DPyramide3, TListenbild::Pyramide}, {DEbene, TListenbild::Ebene},
    };
    // Printing art names the failing kind number.
    for (const auto& [art, bild] : faelle) EXPECT_EQ(Artbild(art), bild) << art;
    EXPECT_EQ(Pruefbild(TPruefzelle::Aus), TListenbild::Weiss);
    EXPECT_EQ(Pruefbild(TPruefzelle::An), TListenbild::Haken);
    EXPECT_EQ(Pruefbild(TPruefzelle::Raster), TListenbild::Raster);
}

TEST(Listenzellen, MarkierteZeileInvertiertUndFarbrahmen)
{
    AnwendungSicherstellen();
    struct Fall {
        bool markiert;
        TFarbe farbe;
        double nameDunkel;      // the name cell's background: black when marked
        bool rahmen;            // the kind icon framed in red
    };
    const Fall faelle[] = {
        {false, FarbeAusRGB(255, 0, 0), 0.0, true},
        {true, FarbeAusRGB(255, 0, 0), 0.8, true},
        {false, 0, 0.0, false},
    };
    for (const Fall& f : faelle) {
        QImage bild(100, 20, QImage::Format_RGB32);
        bild.fill(Qt::white);
        // The braces fill the row in field order: number 1, kind DGerade, the case's colour, its
        // mark, the name "g", the "s" cell on and the "B" cell off.
        TListenzeile z{1, DGerade, f.farbe, f.markiert, QStringLiteral("g"), TPruefzelle::An, TPruefzelle::Aus};
        {
            QPainter p(&bild);
            // All four cells are drawn at density 1 into adjacent rectangles. The name cell spans
            // x 21 to 58.
            ZelleZeichnen(p, {0, 0, 20, 20}, z, TListenspalte::Art, 1);
            ZelleZeichnen(p, {21, 0, 38, 20}, z, TListenspalte::Name, 1);
            ZelleZeichnen(p, {60, 0, 20, 20}, z, TListenspalte::Sichtbar, 1);
            ZelleZeichnen(p, {80, 0, 20, 20}, z, TListenspalte::NameSichtbar, 1);
        }
        // The name cell away from its text.
        EXPECT_GE(Dunkelanteil(bild, {40, 1, 18, 18}), f.nameDunkel);
        if (!f.markiert) {
            EXPECT_EQ(Dunkelanteil(bild, {40, 1, 18, 18}), 0.0);
        }
        // Pixel (0, 10) is the kind cell's left edge at mid-height. In these cases it is red only
        // when the row has a colour: the third case, with colour 0, has no frame.
        EXPECT_EQ(bild.pixelColor(0, 10) == QColor(255, 0, 0), f.rahmen);
        // "B" is off: white, or black in a marked row.
        EXPECT_EQ(Dunkelanteil(bild, {80, 0, 20, 20}), f.markiert ? 1.0 : 0.0);
        // "s" is on: a tick, some dark pixels on white or some light on black.
        const double haken = Dunkelanteil(bild, {60, 0, 20, 20});
        // Unmarked, the tick covers between 2% and 50% of the cell. Marked, it is light on black,
        // so the dark share lies between 50% and 98%.
        EXPECT_GT(haken, f.markiert ? 0.5 : 0.02);
        EXPECT_LT(haken, f.markiert ? 0.98 : 0.5);
    }
}

}  // namespace
