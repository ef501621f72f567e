// The placement of name labels: the choice among places with known free
// ones, the places of each kind of label, a scene's labels keeping clear of
// each other and of the axis numbers, the same on every device; and the
// overlaps in the sample documents before and after.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "SzenenHilfe.h"
#include "document/Dokument.h"
#include "kernel/Einstellungen.h"
#include "persistence/Dokumentdatei.h"
#include "scene/Beschriftungsplatz.h"
#include "scene/Dokumentansicht.h"

namespace {

// --- the choice ----------------------------------------------------------------------------

TBeschriftungswunsch Wunsch(std::initializer_list<TLogPunkt> orte, bool zuerst = false, int eigeneMarke = -1)
{
    // Every wish gets a 100 by 50 text box, so the cases' coordinates are read against that size;
    // orte lists the candidate places in order, and the result for a wish is an index into it.
    TBeschriftungswunsch w;
    w.breite = 100;
    w.hoehe = 50;
    w.orte = orte;
    w.zuerst = zuerst;
    w.eigeneMarke = eigeneMarke;
    return w;
}

// umfeld holds the axis number boxes, the point mark boxes and the page; erwartet has one chosen
// index per wish, or -1 for none.
struct TWahlfall {
    const char* name;
    std::vector<TBeschriftungswunsch> wuensche;
    TBeschriftungsumfeld umfeld;
    std::vector<int> erwartet;
};

// The page reaches 1000 each way, so a 100-wide box placed at x = 950 leaves it.
const TKasten Seite{-1000, -1000, 1000, 1000};

TEST(Beschriftungswahl, TakesTheFirstFreePlace)
{
    // Worked air rule: a box at 0 spans 0 to 100, so one at 100 touches and is refused, while one
    // at 107 leaves 7 units, more than an eighth of the height of 50 (6.25), and is free.
    const std::vector<TWahlfall> faelle = {
        {"alone: the place of old", {Wunsch({{0, 0}, {200, 0}})}, {{}, {}, Seite}, {0}},
        {"second label on the same spot moves to its first free place",
         {Wunsch({{0, 0}, {200, 0}}), Wunsch({{0, 0}, {50, 0}, {0, 100}})}, {{}, {}, Seite}, {0, 2}},
        {"labels keep a little air: touching is no free place",
         {Wunsch({{0, 0}}), Wunsch({{100, 0}, {500, 500}})}, {{}, {}, Seite}, {0, 1}},
        {"an eighth of the text height of air is enough",
         {Wunsch({{0, 0}}), Wunsch({{107, 0}, {500, 500}})}, {{}, {}, Seite}, {0, 0}},
        {"an axis number is kept clear of",
         {Wunsch({{0, 0}, {0, -60}, {0, 200}})}, {{{50, -100, 80, -10}}, {}, Seite}, {2}},
        {"a label placed first keeps its free place, the others make room",
         {Wunsch({{0, 0}, {300, 0}}), Wunsch({{0, 0}, {600, 0}}, true)}, {{}, {}, Seite}, {1, 0}},
        {"a label placed first makes room for an axis number",
         {Wunsch({{0, 0}, {300, 0}}, true)}, {{{0, -10, 20, 0}}, {}, Seite}, {1}},
        {"leaving the page is worse than covering a point mark",
         {Wunsch({{950, 0}, {0, 0}})}, {{}, {{10, -10, 20, 0}}, Seite}, {1}},
        {"covering a label is worse than leaving the page",
         {Wunsch({{0, 0}}), Wunsch({{0, 0}, {950, 0}})}, {{}, {}, Seite}, {0, 1}},
        {"the own point mark does not count",
         {Wunsch({{0, 0}, {300, 0}}, false, 0)}, {{}, {{-10, -10, 10, 10}}, Seite}, {0}},
        {"another point mark does",
         {Wunsch({{0, 0}, {300, 0}}, false, 1)}, {{}, {{-10, -10, 10, 10}, {300, 300, 310, 310}}, Seite}, {1}},
        {"nothing free: the place of fewest overlaps, the earlier of equals",
         {Wunsch({{0, 0}}), Wunsch({{0, 100}}), Wunsch({{0, 50}, {0, 25}, {0, 0}, {0, 75}})}, {{}, {}, Seite},
         {0, 0, 1}},
        {"without places nothing is chosen", {Wunsch({})}, {{}, {}, Seite}, {-1}},
        {"an earlier label makes way for a later one that has nowhere else to go",
         {Wunsch({{0, 0}, {0, 300}}), Wunsch({{0, 0}})}, {{}, {}, Seite}, {1, 0}},
    };
    // BeschriftungenPlatzieren returns the chosen indexes in the order of the wishes.
    for (const TWahlfall& f : faelle) EXPECT_EQ(BeschriftungenPlatzieren(f.wuensche, f.umfeld), f.erwartet) << f.name;
}

TEST(Beschriftungswahl, CountsOverlappingPairs)
{
    const std::vector<TKasten> k = {{0, 0, 10, 10}, {5, 5, 15, 15}, {10, 0, 20, 10}, {100, 100, 100, 120}};
    // Boxes 0 and 1 overlap, as do 1 and 2; boxes 0 and 2 only touch at x = 10, and box 3 has no
    // width.
    EXPECT_EQ(UeberlappendePaare(k), 2);  // touching and empty boxes do not count
    // With a second list only pairs across the lists count: {9, 9, 11, 11} meets boxes 0, 1 and 2,
    // giving 3 rather than 3 plus the 2 above.
    EXPECT_EQ(UeberlappendePaare(k, {{9, 9, 11, 11}}), 3);
}

// --- the places of each kind ---------------------------------------------------------------

bool SchneidetStrecke(const TKasten& k, QPointF a, QPointF b)
{
    // Sampled finely enough for boxes of tens of units.
    for (int i = 0; i <= 1000; ++i) {
        const QPointF p = a + (b - a) * (i / 1000.0);
        // Strict comparisons, so a line running along a box edge does not count as cutting it; the
        // box's y grows from unten to oben.
        if (p.x() > k.links && p.x() < k.rechts && p.y() > k.unten && p.y() < k.oben) return true;
    }
    return false;
}

TEST(Beschriftungsorte, AroundAPointTheOldPlaceFirstTheOthersClearOfTheMark)
{
    std::vector<TLogPunkt> orte;
    const TLogPunkt p{1000, 2000};
    // Arguments after the point are the mark's half size, 40, and the text's width and height, 120
    // by 60.
    OrteUmPunkt(p, 40, 120, 60, orte);
    ASSERT_EQ(orte.size(), 17u);
    EXPECT_EQ(orte[0], p);
    // The mark is the square of 40 units around p that every place but the first must keep clear
    // of.
    const TKasten marke{p.x - 40, p.y - 40, p.x + 40, p.y + 40};
    for (std::size_t k = 1; k < orte.size(); ++k)
        EXPECT_FALSE(Ueberlappen(Textkasten(orte[k], 120, 60), marke)) << "place " << k;
}

TEST(Beschriftungsorte, AlongAPieceBesideTheLineOnBothSides)
{
    const std::vector<double> anteile = {0.5, 0.25};
    for (const TLogPunkt bis : {TLogPunkt{1000, 0}, TLogPunkt{0, 1000}, TLogPunkt{700, 700}, TLogPunkt{-600, 300}}) {
        std::vector<TLogPunkt> orte;
        // Two shares with a place on each side of the line for each, plus the old place first,
        // make five.
        OrteLaengs({7, 7}, {0, 0}, bis, anteile, 150, 50, orte);
        ASSERT_EQ(orte.size(), 5u);
        EXPECT_EQ(orte[0], (TLogPunkt{7, 7}));
        for (std::size_t k = 1; k < orte.size(); ++k) {
            const TKasten kasten = Textkasten(orte[k], 150, 50);
            EXPECT_FALSE(SchneidetStrecke(kasten, {0, 0}, QPointF(bis.x, bis.y))) << bis.x << "," << bis.y << " " << k;
            // near the share of the way it stands for
            const double f = anteile[(k - 1) / 2];
            const QPointF mitte((kasten.links + kasten.rechts) / 2.0, (kasten.unten + kasten.oben) / 2.0);
            // The box centre must lie within 150 units of the point at that share of the way from
            // the origin to bis.
            EXPECT_LT(std::hypot(mitte.x() - f * bis.x, mitte.y() - f * bis.y), 150) << k;
        }
    }
    std::vector<TLogPunkt> kurz;
    OrteLaengs({3, 3}, {0, 0}, {0, 0}, anteile, 150, 50, kurz);
    EXPECT_EQ(kurz.size(), 1u);  // a piece seen end-on has only its old place
}

TEST(Beschriftungsorte, PlaneLabelMovesTowardTheOppositeCorner)
{
    const TLogPunkt ort = EbenenortAnEcke({0, 0}, {1000, 1000}, 100);
    // 1.5 heights along the diagonal, then the text's top-left corner
    EXPECT_EQ(ort, (TLogPunkt{106 - 50, 106 + 50}));
    // With 4 as the last argument the expected place lies 400 straight down, that is, 4 heights of
    // 100 instead of 1.5, then shifted by half a height.
    EXPECT_EQ(EbenenortAnEcke({0, 0}, {0, -500}, 100, 4), (TLogPunkt{-50, -400 + 50}));
}

// --- a scene's labels ----------------------------------------------------------------------

class Szenenbeschriftung : public ::testing::Test {
protected:
    TGSzene szene;
    TGraphBoxAbbildung box;
    void SetUp() override
    {
        AnwendungSicherstellen();
        // Scene range and document window both use 4.
        szene.SetRange(Nullvektor, 4);
        DokumentFenster(box, 4);
    }
    int Punkt(TKoord3D p, const QString& name)
    {
        // Adds a visible, labelled point and returns its index in the scene.
        const int i = szene.AddPoint(p);
        szene.SetPointForm(i, 0, 1);
        szene.SetLabel(i, name, 1, 0);
        szene.ShowLabel(i, true);
        return i;
    }
    void Fertig()
    {
        // Projection comes before ordering, and both before reading the label places or boxes.
        szene.Project(box);
        szene.Order();
    }
};

TEST_F(Szenenbeschriftung, AFreeLabelKeepsItsPlaceOfOld)
{
    const int p = Punkt({1, 1, 1}, QStringLiteral("P"));
    const int g = szene.AddLine({0, -2, 2}, {1, 0, 0});
    szene.SetLabel(g, QStringLiteral("g"), 1, 0);
    szene.ShowLabel(g, true);
    const int s = szene.AddSegment({-2, 2, -2}, {0, 0, 1}, 1, 0);
    szene.SetLabel(s, QStringLiteral("s"), 1, 0);
    szene.ShowLabel(s, true);
    Fertig();
    // With no collision every kind of label stays at its old label point.
    for (const int i : {p, g, s}) EXPECT_EQ(szene.Beschriftungsort(i), szene.GetLabelPoint(i)) << i;
}

TEST_F(Szenenbeschriftung, LabelsOfPointsOnOneSpotMoveApart)
{
    for (const char* name : {"A", "B", "C", "D"}) Punkt({1, 1, 1}, QString::fromLatin1(name));
    Fertig();
    // Four labels on one spot make 4 × 3 / 2 = 6 overlapping pairs at their old places and none
    // once placed.
    EXPECT_EQ(UeberlappendePaare(szene.Beschriftungskaesten(false)), 6);
    EXPECT_EQ(UeberlappendePaare(szene.Beschriftungskaesten()), 0);
    // the first moves off the marks of the others only
    const TKasten erste = szene.Beschriftungskaesten()[0];
    const TLogPunkt p = szene.GetLabelPoint(1);
    // The first box must lie wholly outside the square of 100 units around the common point, where
    // the other marks are.
    EXPECT_TRUE(erste.links >= p.x + 100 || erste.rechts <= p.x - 100 || erste.unten >= p.y + 100 ||
                erste.oben <= p.y - 100);
    // h is 2.5 % of the view size, rounded; the first label moves less than three such heights,
    // counted as the sum of x and y distances from its old corner.
    const int h = Runde(0.025L * box.Sichtgroesse());
    EXPECT_LT(std::abs(erste.links - p.x) + std::abs(erste.oben - p.y), 3 * h);
}

TEST_F(Szenenbeschriftung, LabelsKeepClearOfTheAxisNumbers)
{
    const int x = szene.AddAxis('X', 4, -4);
    szene.SetAxisScale(x, 3);
    szene.ShowAxisNumbers(x, true);
    szene.ShowLabel(x, true);
    // a point whose old label covers the number at the last tick (x = 3)
    const int p = Punkt({3, 0.15L, 0}, QStringLiteral("Q"));
    Fertig();
    ASSERT_EQ(szene.Achsenzahlkaesten().size(), 1u);
    const std::vector<TKasten> alt = szene.Beschriftungskaesten(false);
    const std::vector<TKasten> neu = szene.Beschriftungskaesten();
    ASSERT_EQ(neu.size(), 2u);
    // The point's label at its old place covers the one axis number; after placement no label
    // does.
    EXPECT_EQ(UeberlappendePaare(alt, szene.Achsenzahlkaesten()), 1);
    EXPECT_EQ(UeberlappendePaare(neu, szene.Achsenzahlkaesten()), 0);
    EXPECT_EQ(UeberlappendePaare(neu), 0);
    // the letter, free, keeps its place; the point's label moves
    EXPECT_EQ(szene.Beschriftungsort(x), szene.Objekt(x).Beschriftungspunkt);
    EXPECT_NE(szene.Beschriftungsort(p), szene.GetLabelPoint(p));
}

TEST_F(Szenenbeschriftung, LabelsHiddenOrWithoutPieceMakeNoRoom)
{
    const int a = Punkt({1, 1, 1}, QStringLiteral("A"));
    const int b = Punkt({1, 1, 1}, QStringLiteral("B"));
    // The hidden point gives no label box, so b's label stays at its old place.
    szene.HideObject(a);
    Fertig();
    EXPECT_EQ(szene.Beschriftungskaesten().size(), 1u);
    EXPECT_EQ(szene.Beschriftungsort(b), szene.GetLabelPoint(b));
    // shown again after projecting: placed anew at the next drawing
    szene.ShowObject(a);
    // Showing a after projection changes b's place without another call to Fertig.
    EXPECT_NE(szene.Beschriftungsort(b), szene.GetLabelPoint(b));
}

// Pixels of the label colour inside a box of logical units.
int Beschriftungspixel(const QImage& bild, const QTransform& T, const TKasten& k)
{
    // The box is given from its lower-left to its upper-right corner; mapRect yields a normalised
    // device rectangle, widened to whole pixels.
    const QRect r = T.mapRect(QRectF(QPointF(k.links, k.unten), QPointF(k.rechts, k.oben))).toAlignedRect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (bild.valid(x, y) && QColor(bild.pixel(x, y)).red() > 150 && QColor(bild.pixel(x, y)).green() < 120)
                ++n;
    return n;
}

TEST_F(Szenenbeschriftung, ThePlacementIsTheSameOnEveryDevice)
{
    for (const char* name : {"WA", "WB", "WC"}) {
        const int i = Punkt({1, 1, 1}, QString::fromLatin1(name));
        // Size 3 and pure red make the labels' pixels large and easy to count.
        szene.SetLabel(i, QString::fromLatin1(name), 3, FarbeAusRGB(255, 0, 0));
    }
    Fertig();
    const std::vector<TKasten> vorher = szene.Beschriftungskaesten();
    // a small window, a large picture and a dense screen of twice the pixels
    for (const auto& [groesse, dichte] : {std::pair{QSize(500, 400), 1.0}, std::pair{QSize(1600, 1200), 1.0},
                                          std::pair{QSize(500, 400), 2.0}}) {
        // The image has size × density physical pixels, and the device pixel ratio lets the
        // painter keep working in the logical size.
        QImage bild(groesse * dichte, QImage::Format_RGB32);
        bild.setDevicePixelRatio(dichte);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setTransform(box.LogischZuGeraet(groesse.width(), groesse.height()));
        szene.Draw(p);
        p.end();
        // Drawing on any of the three devices must leave the boxes exactly as placed before
        // drawing.
        EXPECT_EQ(szene.Beschriftungskaesten(), vorher) << groesse.width() << " " << dichte;
        // Multiplying by the density maps logical units to the image's physical pixels, where the
        // counting takes place.
        const QTransform T = box.LogischZuGeraet(groesse.width(), groesse.height()) * QTransform::fromScale(dichte, dichte);
        // More than 4 red pixels in each box show the text was drawn where it was placed.
        for (const TKasten& k : vorher) EXPECT_GT(Beschriftungspixel(bild, T, k), 4) << groesse.width() << " " << dichte;
    }
}

// --- the sample documents ------------------------------------------------------------------

struct TZaehlung {
    // Overlapping label pairs, and labels on axis numbers, at the old places and at the chosen
    // ones.
    int vorher = 0;
    int nachher = 0;
    int vorherZahlen = 0;
    int nachherZahlen = 0;
};

// Overlapping label pairs (and labels on axis numbers) of a document in its
// start view, with the places of old and with the places chosen.
TZaehlung Ueberlappungen(const QString& datei)
{
    TOeffnenErgebnis offen = DokumentOeffnen(datei, 1, TEinstellungen{});
    EXPECT_TRUE(offen.Dokument) << datei.toStdString();
    // A file that fails to open has already been reported above and counts as zero.
    if (!offen.Dokument) return {};
    TDokument& d = *offen.Dokument;
    d.DarstellungsbereichAnpassen();
    TDokumentansicht ansicht;
    ansicht.Einrichten(d.Koordinatensystem());
    ansicht.Neuaufbau(d, Startdrehung());
    const TGSzene& s = ansicht.Szene();
    // false gives the boxes at the old places, the default the chosen ones.
    const std::vector<TKasten> alt = s.Beschriftungskaesten(false), neu = s.Beschriftungskaesten();
    const std::vector<TKasten> zahlen = s.Achsenzahlkaesten();
    return {UeberlappendePaare(alt), UeberlappendePaare(neu), UeberlappendePaare(alt, zahlen),
            UeberlappendePaare(neu, zahlen)};
}

// A small window draws its texts larger than their share of the view (the
// floor of readable texts): it places the labels for that size, and a file
// drawn from the same view afterwards keeps the window's placement.
TEST(Beispieldokumente, ASmallWindowPlacesForItsReadableTextsAndFilesKeepIt)
{
    AnwendungSicherstellen();
    TOeffnenErgebnis offen =
        DokumentOeffnen(QStringLiteral(STEREON_QUELLEN "/tests/scene/daten/arbeitsblatt.orx"), 1, TEinstellungen{});
    ASSERT_TRUE(offen.Dokument);
    TDokument& d = *offen.Dokument;
    d.DarstellungsbereichAnpassen();
    TDokumentansicht ansicht;
    ansicht.Einrichten(d.Koordinatensystem());
    ansicht.Neuaufbau(d, Startdrehung());
    const std::vector<TKasten> nominell = ansicht.Szene().Beschriftungskaesten();
    // Draws the current view into an image of the given size for the given medium.
    auto zeichnen = [&](QSize groesse, TAusgabemedium medium) {
        QImage bild(groesse, QImage::Format_RGB32);
        QPainter p(&bild);
        ansicht.Zeichnen(p, bild.rect(), medium, false, false);
    };
    zeichnen({400, 300}, TAusgabemedium::Bildschirm);
    const std::vector<TKasten> klein = ansicht.Szene().Beschriftungskaesten();
    ASSERT_EQ(klein.size(), nominell.size());
    // In the small window the first label's box is taller than its nominal one, yet the boxes
    // still keep clear of each other and of the numbers.
    EXPECT_GT(klein[0].oben - klein[0].unten, nominell[0].oben - nominell[0].unten);
    EXPECT_EQ(UeberlappendePaare(klein), 0);
    EXPECT_EQ(UeberlappendePaare(klein, ansicht.Szene().Achsenzahlkaesten()), 0);
    zeichnen({1600, 1200}, TAusgabemedium::Datei);
    // A file drawn at 1600 × 1200 afterwards keeps the small window's boxes rather than placing
    // anew.
    EXPECT_EQ(ansicht.Szene().Beschriftungskaesten(), klein);
    // a large window places for the labels' own size again
    zeichnen({1600, 1200}, TAusgabemedium::Bildschirm);
    EXPECT_EQ(ansicht.Szene().Beschriftungskaesten(), nominell);
}

TEST(Beispieldokumente, LabelsNoLongerOverlap)
{
    AnwendungSicherstellen();
    const QString quellen = QStringLiteral(STEREON_QUELLEN);
    int gesamtVorher = 0, gesamtNachher = 0;
    for (const QString& ordner : {QStringLiteral("/tests/tools/daten"), QStringLiteral("/fuzz/korpus/dokument"),
                                 QStringLiteral("/tests/scene/daten")}) {
        const QDir dir(quellen + ordner);
        // Every .orx file in the three folders, in name order.
        for (const QString& name : dir.entryList({QStringLiteral("*.orx")}, QDir::Files, QDir::Name)) {
            const TZaehlung z = Ueberlappungen(dir.filePath(name));
            // Prints the counts of each file, so changes in placement can be compared across runs.
            std::printf("%-40s label pairs %d -> %d, on axis numbers %d -> %d\n", qPrintable(ordner + "/" + name),
                        z.vorher, z.nachher, z.vorherZahlen, z.nachherZahlen);
            EXPECT_EQ(z.nachher, 0) << name.toStdString();
            EXPECT_EQ(z.nachherZahlen, 0) << name.toStdString();
            gesamtVorher += z.vorher + z.vorherZahlen;
            gesamtNachher += z.nachher + z.nachherZahlen;
        }
    }
    // The worksheet (pyramid, plane, perpendicular, foot, reflection) did
    // overlap before.
    EXPECT_GT(gesamtVorher, 0);
    EXPECT_EQ(gesamtNachher, 0);
}

}  // namespace
