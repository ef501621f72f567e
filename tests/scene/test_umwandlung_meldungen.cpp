// Texts of the scene rebuild: full scene, outside the display range and the
// degenerate definitions of every kind; all-or-nothing sides of triangles.

#include "test_umwandlung_aufbau.h"

#include "document/Auswertung.h"

#include "kernel/Farben.h"

#include <functional>

namespace {

// Full-scene text for an element named Q, shared by the tests that overfill the scene.
const QString voll = Text("Das Objekt Q kann nicht sichtbar gemacht werden, da\r\n"
                          "die Maximalzahl der Elemente überschritten ist!");

// Outside-range text; the name appears twice, once in the sentence and once in the hint about the
// s column.
QString ausserhalb(const QString& name)
{
    return Text("Das Objekt ") + name +
           Text(" kann nicht sichtbar gemacht werden, da\r\nes außerhalb des Darstellungsbereichs liegt!\r\n\r\n"
                "Vergrößern Sie den Darstellungsbereich (Menü Ansicht)\r\nund markieren Sie die Spalte s beim Objekt ") +
           name + ".";
}

}  // namespace

// The first argument chooses the reason: -1 means a full scene and 0 means outside the range,
// while -2 gives an empty string.
TEST(Unsichtbarkeitstext, NamesOnlyFullAndOutside)
{
    EXPECT_EQ(Unsichtbarkeitstext(-1, "Q"), voll);
    EXPECT_EQ(Unsichtbarkeitstext(0, "Q"), ausserhalb("Q"));
    EXPECT_EQ(Unsichtbarkeitstext(-2, "Q"), QString());   // a degenerate plane is hidden without a word
}

TEST_F(Umwandlungstest, PointBeyondAFullSceneIsReportedAndUnticked)
{
    Koordinatensystem(true, true);   // 3 axes + 3 x 5 plane objects
    // With Punktform 0 each point takes one object, so 18 + 82 = 100, which is the count the test
    // expects; Q would be number 101.
    for (int k = 0; k < 82; ++k) Punkt(k * 0.01L, 0, 0)->Punktform = 0;
    auto* q = Punkt(0, 1, 0, "Q");
    q->Punktform = 0;

    const QStringList meldungen = Neuaufbau();

    EXPECT_EQ(szene.Objektzahl(), 100);
    ASSERT_EQ(meldungen, QStringList{voll});
    EXPECT_FALSE(q->sichtbar);
    EXPECT_TRUE(Objekte(q).empty());
    // Slot 82 is the last of the loop's points, and it took object 100; the points before Q keep
    // their place.
    EXPECT_TRUE(dok.Liste().Element(82)->sichtbar);
    EXPECT_EQ(Objekte(dok.Liste().Element(82)), std::vector<int>{100});
}

TEST_F(Umwandlungstest, PointOutsideTheRangeIsShownAfterEnlarging)
{
    auto* p = Punkt(10, 0, 0, "P");

    // x = 10 lies beyond R = 4, so P is unticked and gets no object.
    EXPECT_EQ(Neuaufbau(), QStringList{ausserhalb("P")});
    EXPECT_FALSE(p->sichtbar);
    EXPECT_EQ(szene.Objektzahl(), 0);

    // The user enlarges the display range and ticks "s" again.
    Darstellungswuerfel(dok, 8, false, {false, false, false});
    // The scene's range grows along with the document's cube, and sichtbar, cleared by the refused
    // rebuild, has to be set again.
    szene.SetRange(Nullvektor, 8);
    p->sichtbar = true;
    EXPECT_TRUE(Neuaufbau().isEmpty());
    EXPECT_TRUE(p->sichtbar);
    EXPECT_EQ(Objekte(p), std::vector<int>{1});
}

// ---------------------------------------------------------------------------
// Degenerate definitions: the element's own text, once, and it stays hidden.

struct TEntartung {
    // Case name for PrintTo and the test-name suffix.
    const char* fall;
    // Builds the degenerate element and whatever it refers to, and returns the element that must
    // end up hidden.
    std::function<TDreiDBasisElement*(Umwandlungstest&)> bauen;
    // Expected text of that element, compared with the last text of the rebuild.
    const char* text;
    int meldungen = 1;   // texts of the whole rebuild, the element's own last
};

void PrintTo(const TEntartung& e, std::ostream* os) { *os << e.fall; }

class Entartung : public Umwandlungstest, public ::testing::WithParamInterface<TEntartung> {};

using T = Umwandlungstest;

TEST_P(Entartung, ReportsItsOwnTextOnceAndHides)
{
    // bauen runs on this fixture, so everything it builds belongs to the one change that Neuaufbau
    // ends.
    TDreiDBasisElement* e = GetParam().bauen(*this);

    const QStringList meldungen = Neuaufbau();

    // If the count differs, all texts are printed, joined by "|".
    ASSERT_EQ(meldungen.size(), GetParam().meldungen) << meldungen.join("|").toStdString();
    EXPECT_EQ(meldungen.last(), Text(GetParam().text));
    EXPECT_FALSE(e->sichtbar);
    EXPECT_TRUE(Objekte(e).empty());
    EXPECT_TRUE(Neuaufbau().isEmpty());   // hidden now: no second text
}

// Each case breaks one definition form. Where a referenced element fails as well (meldungen 2),
// its text comes first and the element's own text comes last.
INSTANTIATE_TEST_SUITE_P(
    AlleArten, Entartung,
    ::testing::Values(
        TEntartung{"PfeilPunkteGleich",
                   [](T& t) { return t.PfeilPP(t.Punkt(1, 1, 1, "A"), t.Punkt(1, 1, 1, "B"), "Pf1"); },
                   "Die Punkte A und B sind identisch, der\r\n Pfeil Pf1 kann nicht dargestellt werden!"},
        TEntartung{"PfeilNullvektor",
                   [](T& t) { return t.PfeilPV(t.Punkt(1, 1, 1, "A"), t.Vektor(0, 0, 0, "v"), "Pf1"); },
                   "Der Vektor v ist der Nullvektor, der\r\nPfeil Pf1 kann nicht dargestellt werden!"},
        TEntartung{"StreckePunkteGleich",
                   [](T& t) { return t.Strecke(t.Punkt(1, 2, 3, "A"), t.Punkt(1, 2, 3, "B"), "s"); },
                   "Die Punkte A und B sind identisch, die\r\n Strecke s kann nicht dargestellt werden!"},
        TEntartung{"GeradeRichtungNull", [](T& t) { return t.Gerade({1, 1, 1}, {0, 0, 0}, "g"); },
                   "Der Richtungsvektor ist der Nullvektor, die\r\nGerade g kann nicht dargestellt werden!"},
        TEntartung{"GeradePunkteGleich",
                   [](T& t) { return t.GeradePP(t.Punkt(1, 0, 0, "A"), t.Punkt(1, 0, 0, "B"), "g"); },
                   "Die Punkte A und B sind identisch, die\r\n Gerade g kann nicht dargestellt werden!"},
        TEntartung{"GeradeVektorNull",
                   [](T& t) { return t.GeradePV(t.Punkt(1, 0, 0, "A"), t.Vektor(0, 0, 0, "v"), "g"); },
                   "Der Richtungsvektor v ist der Nullvektor, die\r\nGerade g kann nicht dargestellt werden!"},
        TEntartung{"DreieckKollinear",
                   [](T& t) { return t.Dreieck(t.Punkt(0, 0, 0, "A"), t.Punkt(1, 0, 0, "B"), t.Punkt(2, 0, 0, "C"), "D"); },
                   "Die Punkte A, B und C liegen auf einer\r\n Geraden, das Dreieck D kann nicht dargestellt werden!"},
        TEntartung{"PyramideFlach",
                   [](T& t) {
                       // Base A, B, C lies in z = 0 and apex S = (2, 3, 0) lies in that plane too,
                       // so the pyramid has no height.
                       auto* py = t.Neu<TPyramide3>("DP");
                       py->Grundflaeche = t.Dreieck(t.Punkt(0, 0, 0, "A"), t.Punkt(1, 0, 0, "B"), t.Punkt(0, 1, 0, "C"));
                       py->Spitze = t.Punkt(2, 3, 0, "S");
                       return py;
                   },
                   "Die Spitze S liegt in der Grundflächenebene,\r\ndie Pyramide DP kann nicht dargestellt werden!"},
        TEntartung{"EbeneDreiPunkte",
                   [](T& t) {
                       // (0, 0, 0), (1, 1, 1) and (2, 2, 2) all lie on the space diagonal.
                       return t.Ebene(TEbene::fEPPP, {t.Punkt(0, 0, 0, "A"), t.Punkt(1, 1, 1, "B"), t.Punkt(2, 2, 2, "C")}, "E");
                   },
                   "Die drei Punkte A, B und C liegen auf\r\n einer Geraden, die Ebene E kann nicht dargestellt werden!"},
        TEntartung{"EbeneVektorenAbhaengig",
                   [](T& t) {
                       // w = -2u, so the two directions span no plane.
                       return t.Ebene(TEbene::fEPVV, {t.Punkt(0, 0, 0, "P"), t.Vektor(1, 2, 0, "u"), t.Vektor(-2, -4, 0, "w")}, "E");
                   },
                   "Die Vektoren u und w sind linear\r\nabhängig, die Ebene E kann nicht dargestellt werden!"},
        TEntartung{"EbenePunktAufGerade",
                   [](T& t) {
                       // g is the x-axis, and P = (2, 0, 0) lies on it.
                       return t.Ebene(TEbene::fEPG, {t.Punkt(2, 0, 0, "P"), t.Gerade({0, 0, 0}, {1, 0, 0}, "g")}, "E");
                   },
                   "Der Punkt P liegt auf der Geraden g.\r\nDie Ebene E kann nicht dargestellt werden!"},
        TEntartung{"EbenePunktUndGeradenpunkte",
                   [](T& t) {
                       // A, B and P all lie on the x-axis; here the text names the line's points
                       // instead of the line.
                       auto* g = t.GeradePP(t.Punkt(1, 0, 0, "A"), t.Punkt(2, 0, 0, "B"), "g");
                       return t.Ebene(TEbene::fEPG, {t.Punkt(0, 0, 0, "P"), g}, "E");
                   },
                   "Die drei Punkte A, B und P liegen auf einer Geraden,\r\ndie Ebene E kann nicht dargestellt werden!"},
        TEntartung{"EbeneGeradenrichtungNull",
                   [](T& t) {
                       // g has a null direction vector and reports it first, which gives two
                       // texts.
                       auto* g = t.GeradePV(t.Punkt(1, 0, 0, "A"), t.Vektor(0, 0, 0, "v"), "g");
                       return t.Ebene(TEbene::fEPG, {t.Punkt(0, 1, 0, "P"), g}, "E");
                   },
                   "Der Richtungsvektor der Geraden g ist der Nullvektor.\r\nDie Ebene E kann nicht dargestellt werden!",
                   2},
        TEntartung{"EbeneGeradenWindschief",
                   [](T& t) {
                       // g is the x-axis in z = 0 and h runs along y in z = 1: they are not
                       // parallel and never meet.
                       return t.Ebene(TEbene::fEGG,
                                    {t.Gerade({0, 0, 0}, {1, 0, 0}, "g"), t.Gerade({0, 1, 1}, {0, 1, 0}, "h")}, "E");
                   },
                   "Die Geraden g und h sind windschief.\r\nDie Ebene E kann nicht dargestellt werden!"},
        TEntartung{"EbeneGeradenIdentisch",
                   [](T& t) {
                       // h through (2, 0, 0) with direction (-3, 0, 0) is the x-axis again.
                       return t.Ebene(TEbene::fEGG,
                                    {t.Gerade({0, 0, 0}, {1, 0, 0}, "g"), t.Gerade({2, 0, 0}, {-3, 0, 0}, "h")}, "E");
                   },
                   "Die Geraden g und h sind identisch.\r\nDie Ebene E kann nicht dargestellt werden!"},
        TEntartung{"EbeneErsteGeradeFehlt",
                   [](T& t) {
                       // g through two identical points fails with its own text before E reports
                       // it missing.
                       auto* g = t.GeradePP(t.Punkt(1, 0, 0, "A"), t.Punkt(1, 0, 0, "B"), "g");
                       return t.Ebene(TEbene::fEGG, {g, t.Gerade({0, 0, 0}, {0, 1, 0}, "h")}, "E");
                   },
                   "Die Gerade g existiert nicht, die\r\n Ebene E kann nicht dargestellt werden!", 2},
        TEntartung{"EbeneZweiteGeradeFehlt",
                   [](T& t) {
                       // Same as above, but with the failing line second, so the text names h.
                       auto* g = t.Gerade({0, 0, 0}, {0, 1, 0}, "g");
                       return t.Ebene(TEbene::fEGG,
                                    {g, t.GeradePP(t.Punkt(1, 0, 0, "A"), t.Punkt(1, 0, 0, "B"), "h")}, "E");
                   },
                   "Die Gerade h existiert nicht, die\r\n Ebene E kann nicht dargestellt werden!", 2},
        TEntartung{"EbeneNormaleNull",
                   [](T& t) { return t.Ebene(TEbene::fEPV, {t.Punkt(0, 0, 0, "P"), t.Vektor(0, 0, 0, "n")}, "E"); },
                   "Normalvektor ist der Nullvektor,\r\ndie Ebene E kann nicht dargestellt werden!"},
        TEntartung{"EbeneGeradeUndVektorAbhaengig",
                   [](T& t) {
                       // The line direction (1, 0, 0) and v = (2, 0, 0) are parallel.
                       return t.Ebene(TEbene::fEGV, {t.Gerade({0, 0, 0}, {1, 0, 0}, "g"), t.Vektor(2, 0, 0, "v")}, "E");
                   },
                   "Der Richtungsvektor der Geraden g und der Vektor v sind linear abhängig.\r\n"
                   "Die Ebene E kann nicht dargestellt werden!"}),
    [](const auto& info) { return std::string(info.param.fall); });

TEST_F(Umwandlungstest, PlaneThroughAPointOnItsLineHidesTheLineFromTheDrawingToo)
{
    auto* g = Gerade({0, 0, 0}, {1, 0, 0}, "g");
    Ebene(TEbene::fEPG, {Punkt(2, 0, 0, "P"), g}, "E");

    Neuaufbau();

    // The document hid the line with the plane: the drawing never gets it.
    EXPECT_FALSE(g->sichtbar);
    EXPECT_TRUE(Objekte(g).empty());
    // 'G' would be a line object, and none appears anywhere in the scene.
    for (int i = 1; i <= szene.Objektzahl(); ++i) EXPECT_NE(szene.Objekt(i).Art, 'G');
}

// ---------------------------------------------------------------------------
// A triangle is drawn with all three sides or with none.

struct TDreiecksfall {
    // Case name for PrintTo and the test-name suffix.
    const char* fall;
    bool szeneVoll;   // else the third side lies outside the display range
};

void PrintTo(const TDreiecksfall& f, std::ostream* os) { *os << f.fall; }

class DreieckSeiten : public Umwandlungstest, public ::testing::WithParamInterface<TDreiecksfall> {};

TEST_P(DreieckSeiten, AFailingThirdSideLeavesNoSideVisible)
{
    TDreiDBasisElement *a, *b, *c;
    QString text;
    if (GetParam().szeneVoll) {
        Koordinatensystem(true, true);   // 18 objects
        // These are 77 one-object points after the 18 objects of the coordinate system.
        for (int k = 0; k < 77; ++k) Punkt(k * 0.01L, 0, 0)->Punktform = 0;
        a = Punkt(0, 0, 1);
        b = Punkt(1, 0, 1);
        c = Punkt(0, 1, 1);   // 98 objects: the sides get 99, 100 and then no room
        text = Text("Das Objekt D kann nicht sichtbar gemacht werden, da\r\n"
                    "die Maximalzahl der Elemente überschritten ist!");
    } else {
        a = Punkt(0, 0, 0);
        b = Punkt(20, -20, 0);
        c = Punkt(20, 20, 0);   // B and C are hidden, the triangle still uses them
        // With B and C hidden, only A gets an object in this case.
        b->sichtbar = c->sichtbar = false;
        text = ausserhalb("D");
    }
    // Punktform 0 keeps each corner to one object, which the counts 98 and 1 rely on.
    for (auto* p : {a, b, c}) static_cast<TfrPunkt*>(p)->Punktform = 0;
    auto* d = Dreieck(a, b, c, "D");
    // Objects expected after the rebuild: the points only, and no side.
    const int vorher = GetParam().szeneVoll ? 98 : 1;

    EXPECT_EQ(Neuaufbau(), QStringList{text});

    // The document refused the triangle as the scene would have, after its
    // first two sides; the drawing gets none of them.
    EXPECT_FALSE(d->sichtbar);
    EXPECT_TRUE(Objekte(d).empty());
    // The count equals what was drawn before the triangle: axes, planes and points (98), or A
    // alone (1).
    EXPECT_EQ(szene.Objektzahl(), vorher);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DreieckSeiten,
                         ::testing::Values(TDreiecksfall{"SzeneVoll", true}, TDreiecksfall{"Ausserhalb", false}),
                         [](const auto& info) { return std::string(info.param.fall); });

TEST_F(Umwandlungstest, TriangleAndPyramidAreTheirSidesWithTheElementsPen)
{
    auto* a = Punkt(0, 0, 0);
    auto* b = Punkt(2, 0, 0);
    auto* c = Punkt(0, 2, 0);
    auto* d = Dreieck(a, b, c);
    auto* py = Neu<TPyramide3>();
    py->Grundflaeche = d;
    py->Spitze = Punkt(0, 0, 2);
    d->Farbe = FarbeAusRGB(1, 2, 3);
    d->Dicke = 75;

    // A, B and C are objects 1 to 3.
    EXPECT_TRUE(Neuaufbau().isEmpty());

    // The sides come in the order A->B, A->C, B->C, each starting at its first corner.
    EXPECT_EQ(Objekte(d), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(Objekte(py), (std::vector<int>{7, 8, 9, 10, 11, 12}));   // its apex follows it in the list
    const TKoord3D ende[] = {{2, 0, 0}, {0, 2, 0}, {-2, 2, 0}};   // A->B, A->C, B->C
    for (int k = 0; k < 3; ++k) {
        const TSzenenObjekt& o = szene.Objekt(4 + k);
        EXPECT_EQ(o.Art, 'S');
        EXPECT_EQ(o.v, ende[k]);
        // The sides take the triangle's Farbe as pen colour and its Dicke as pen width.
        EXPECT_EQ(o.Stiftfarbe, d->Farbe);
        EXPECT_EQ(o.Stiftbreite, 75);
    }
    // The last pyramid edge runs from C (0, 2, 0) to S (0, 0, 2), so v = (0, -2, 2).
    EXPECT_EQ(szene.Objekt(12).B, (TKoord3D{0, 2, 0}));   // C -> S last
    EXPECT_EQ(szene.Objekt(12).v, (TKoord3D{0, -2, 2}));
}

// ---------------------------------------------------------------------------
// Planes take five scene objects.

TEST_F(Umwandlungstest, SixteenPlanesFitBesideTheCoordinateSystemTheSeventeenthDoesNot)
{
    Koordinatensystem(true, true);   // 3 + 15 objects
    std::vector<TEbene*> ebenen;
    // The planes lie at z = 0.2 up to 3.2, all inside R = 4.
    for (int k = 1; k <= 16; ++k) ebenen.push_back(Ebene({0, 0, 0.2L * k}, {1, 0, 0}, {0, 1, 0}));
    auto* zuviel = Ebene({0, 0, -1}, {1, 0, 0}, {0, 1, 0}, "Q");

    // 18 + 16 x 5 = 98 objects; the seventeenth plane would need 99 to 103, past 100, so it is
    // refused with the full-scene text.
    EXPECT_EQ(Neuaufbau(), QStringList{voll});

    EXPECT_EQ(szene.Objektzahl(), 98);
    for (int k = 0; k < 16; ++k) {
        // Plane k starts at 19 + 5k, with one 'E' face followed by four 'R' edge objects.
        const int i = 19 + 5 * k;
        EXPECT_EQ(Objekte(ebenen[k]), std::vector<int>{i});
        EXPECT_EQ(szene.Objekt(i).Art, 'E');
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(szene.Objekt(i + r).Art, 'R');
    }
    EXPECT_FALSE(zuviel->sichtbar);
}

TEST_F(Umwandlungstest, PlaneGetsItsFillDarkerEdgesAndTransparency)
{
    auto* e = Ebene({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    e->Farbe = FarbeAusRGB(200, 100, 50);
    e->Dicke = 100;
    e->Transparenz = 3;

    Neuaufbau();

    ASSERT_EQ(Objekte(e), std::vector<int>{1});
    // The fill is the element's colour, without hatching, with the element's transparency.
    EXPECT_EQ(szene.Objekt(1).Fuellfarbe, e->Farbe);
    EXPECT_EQ(szene.Objekt(1).Schraffur, KeineSchraffur);
    EXPECT_EQ(szene.Objekt(1).Transparenz, 3);
    for (int r = 2; r <= 5; ++r) {
        // The edges are the fill darkened by 0.3, drawn with the element's Dicke as width.
        EXPECT_EQ(szene.Objekt(r).Stiftfarbe, Abdunkeln(e->Farbe, 0.3L));
        EXPECT_EQ(szene.Objekt(r).Stiftbreite, 100);
    }
}

TEST_F(Umwandlungstest, DegeneratePlaneOfStoredVectorsIsHiddenWithoutText)
{
    // The stored directions (1, 0, 0) and (2, 0, 0) are parallel; unlike the referencing forms in
    // Entartung, this plane is hidden with no text.
    auto* e = Ebene({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    EXPECT_TRUE(Neuaufbau().isEmpty());
    EXPECT_FALSE(e->sichtbar);
    EXPECT_EQ(szene.Objektzahl(), 0);
}
