// Marked elements stand out on the screen, thicker on a halo of the marking
// colour, and nowhere else: printouts and files draw them as unmarked.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <optional>

#include "SzenenHilfe.h"
#include "document/Dokument.h"
#include "elements/Element.h"
#include "scene/Dokumentansicht.h"
#include "testbau/Aufbau.h"
#include "testbau/Bildvergleich.h"

namespace {

// Marking green, together with red and blue pens, lets the pixel tests below tell the halo apart
// from the strokes.
const QColor Markierfarbe(0, 200, 0);
const TFarbe Rot = FarbeAusRGB(220, 0, 0);
const TFarbe Blau = FarbeAusRGB(0, 0, 220);

// Green must exceed both red and blue by more than 50. White fails, and the marking colour (0,
// 200, 0) passes.
bool Gruenlich(QRgb p) { return qGreen(p) > qRed(p) + 50 && qGreen(p) > qBlue(p) + 50; }
bool Roetlich(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }
bool Blaeulich(QRgb p) { return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100; }

// Counts the pixels of the whole image that pass the test.
int Zaehle(const QImage& bild, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += test(bild.pixel(x, y)) ? 1 : 0;
    return n;
}

class Markieren : public ::testing::Test {
protected:
    TGSzene szene;
    TGraphBoxAbbildung box;
    int linie = 0, punkt = 0, ebene = 0;
    void SetUp() override
    {
        AnwendungSicherstellen();
        szene.SetRange(Nullvektor, 4);
        // Sets up the mapping box for the range 4.
        DokumentFenster(box, 4);
    }
    // Projection and ordering must come before Draw. SetMarked afterwards does not need them
    // again, as the tests below draw without repeating them.
    void Fertig()
    {
        szene.Project(box);
        szene.Order();
    }
    // nullopt means no marking colour. The density multiplies the device pixels, while the logical
    // size stays 400 by 400.
    QImage Bild(std::optional<QColor> farbe, double dichte = 1) const
    {
        QImage bild(QSize(400, 400) * dichte, QImage::Format_RGB32);
        bild.setDevicePixelRatio(dichte);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setTransform(box.LogischZuGeraet(400, 400));
        szene.Draw(p, farbe);
        return bild;
    }
};

TEST_F(Markieren, AMarkedSegmentIsThickerOnAHalo)
{
    linie = szene.AddSegment({0, -3, 0}, {0, 6, 0}, 1, 0);
    szene.SetPen(linie, Rot, 1, 0);
    Fertig();
    const QImage ohne = Bild(Markierfarbe);
    szene.SetMarked(linie, true);
    const QImage mit = Bild(Markierfarbe);
    EXPECT_EQ(Zaehle(ohne, Gruenlich), 0);
    // The halo's green pixels outnumber the unmarked line's red pixels more than four times, and
    // the thicker marked stroke at least doubles the red.
    EXPECT_GT(Zaehle(mit, Gruenlich), 4 * Zaehle(ohne, Roetlich));  // a halo of some pixels on each side
    EXPECT_GE(Zaehle(mit, Roetlich), 2 * Zaehle(ohne, Roetlich));
    // unmarked again: the picture of before
    szene.SetMarked(linie, false);
    // Unmarking restores an image identical pixel for pixel.
    EXPECT_EQ(Bild(Markierfarbe), ohne);
}

TEST_F(Markieren, AMarkedPointIsLargerOnAHalo)
{
    punkt = szene.AddPoint({1, 1, 1});
    // Form 0 with size 1 draws the point alone, without helper lines.
    szene.SetPointForm(punkt, 0, 1);
    szene.SetPen(punkt, Blau, 1, 0);
    Fertig();
    const QImage ohne = Bild(Markierfarbe);
    szene.SetMarked(punkt, true);
    const QImage mit = Bild(Markierfarbe);
    ASSERT_GT(Zaehle(ohne, Blaeulich), 0);
    EXPECT_GE(Zaehle(mit, Blaeulich), 2 * Zaehle(ohne, Blaeulich));
    EXPECT_GT(Zaehle(mit, Gruenlich), Zaehle(ohne, Blaeulich) / 2);
}

TEST_F(Markieren, AMarkedPlaneHasAThickerOutline)
{
    ebene = szene.AddPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    szene.SetTransparency(ebene, 5);  // no fill: only the outline shows
    szene.SetPen(ebene, Rot, 1, 0);
    Fertig();
    const QImage ohne = Bild(Markierfarbe);
    szene.SetMarked(ebene, true);
    // Marking a plane also marks its edge objects, which draw the outline.
    EXPECT_TRUE(szene.Objekt(ebene + 1).Markiert);  // the edges carry the mark
    const QImage mit = Bild(Markierfarbe);
    ASSERT_GT(Zaehle(ohne, Roetlich), 0);
    EXPECT_GE(Zaehle(mit, Roetlich), 2 * Zaehle(ohne, Roetlich));
    EXPECT_GT(Zaehle(mit, Gruenlich), 2 * Zaehle(ohne, Roetlich));
}

TEST_F(Markieren, OnADenseScreenTheHaloGrowsWithThePixels)
{
    linie = szene.AddSegment({0, -3, 0}, {0, 6, 0}, 1, 0);
    szene.SetPen(linie, Rot, 1, 0);
    szene.SetMarked(linie, true);
    Fertig();
    // At density 2 the halo is twice as long and twice as wide in device pixels, so the ratio
    // should be about 4, within 0.8.
    const int einfach = Zaehle(Bild(Markierfarbe, 1), Gruenlich);
    const int doppelt = Zaehle(Bild(Markierfarbe, 2), Gruenlich);
    // twice as long and twice as wide in device pixels
    EXPECT_NEAR(double(doppelt) / einfach, 4.0, 0.8);
}

TEST_F(Markieren, WithoutAMarkingColourNothingStandsOut)
{
    linie = szene.AddSegment({0, -3, 0}, {0, 6, 0}, 1, 0);
    punkt = szene.AddPoint({1, 1, 1});
    szene.SetPointForm(punkt, 0, 1);
    ebene = szene.AddPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    Fertig();
    const QImage ohne = Bild(std::nullopt);
    for (const int i : {linie, punkt, ebene}) szene.SetMarked(i, true);
    // Without a marking colour, marks change no pixel.
    EXPECT_EQ(Bild(std::nullopt), ohne);
}

// The document's marks reach the drawing of its view without a rebuild, on
// the screen only.
TEST(Dokumentmarkierung, OnTheScreenOnlyAndWithoutRebuild)
{
    AnwendungSicherstellen();
    TDokument dok;
    {
        TAufbau bau(dok);
        bau.Punkt(1, 2, 3, QStringLiteral("P"));
        auto* a = bau.Punkt(0, 0, 0, QStringLiteral("A"));
        auto* b = bau.Punkt(2, 4, 1, QStringLiteral("B"));
        bau.Strecke(a, b, QStringLiteral("s"));
        bau.Ebene({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, QStringLiteral("E"));
    }
    TDokumentansicht ansicht;
    ansicht.Einrichten(dok.Koordinatensystem());
    // Builds the view's scene from the document at the start rotation.
    ansicht.Neuaufbau(dok, Startdrehung());
    ansicht.MarkierfarbeSetzen(Markierfarbe);
    auto bild = [&](TAusgabemedium medium) {
        QImage b(600, 450, QImage::Format_RGB32);
        b.fill(Qt::white);
        QPainter p(&b);
        ansicht.Zeichnen(p, b.rect(), medium, false, false);
        return b;
    };
    // Baselines for screen, file and printer, taken before any mark.
    const QImage schirm = bild(TAusgabemedium::Bildschirm), datei = bild(TAusgabemedium::Datei),
                 papier = bild(TAusgabemedium::Drucker);
    // Slots run from 1 to Anzahl.
    for (int slot = 1; slot <= dok.Liste().Anzahl; ++slot) dok.Markieren(slot, true);
    // The marks are copied into the existing scene. There is no Neuaufbau between marking and
    // drawing.
    ansicht.MarkierungenUebernehmen(dok.Liste());
    const QImage markiert = bild(TAusgabemedium::Bildschirm);
    EXPECT_GT(Abweichung(schirm, markiert), 0.05);
    // Marking adds at least 500 greenish pixels on the screen.
    EXPECT_GT(Zaehle(markiert, Gruenlich), Zaehle(schirm, Gruenlich) + 500);
    // File and printer output stay as they were before marking.
    EXPECT_EQ(Abweichung(datei, bild(TAusgabemedium::Datei)), 0.0);
    EXPECT_EQ(bild(TAusgabemedium::Drucker), papier);
    // unmarked again
    for (int slot = 1; slot <= dok.Liste().Anzahl; ++slot) dok.Markieren(slot, false);
    ansicht.MarkierungenUebernehmen(dok.Liste());
    // Unmarking returns the screen image to its baseline exactly.
    EXPECT_EQ(bild(TAusgabemedium::Bildschirm), schirm);
}

}  // namespace
