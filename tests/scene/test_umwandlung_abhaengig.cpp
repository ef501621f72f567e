// Dependent elements follow their origin on every rebuild; auxiliary segments
// of mapped points; vectors; the coordinate system; rotation and object sets.

#include "test_umwandlung_aufbau.h"

#include "kernel/Farben.h"

#include <cmath>

// Vectors take part in every rebuild as values only: the scene gets no object for them, yet a
// derived vector is recomputed from its references each time.
TEST_F(Umwandlungstest, VectorIsNeverDrawnButFollowsItsOriginOnEveryRebuild)
{
    auto* a = Vektor(1, 0, 0);
    auto* b = Vektor(0, 2, 0);
    auto* summe = Vektor(0, 0, 0);
    // With origin eaAdd2 the vector is the component-wise sum of its two references, (1, 0, 0) +
    // (0, 2, 0) = (1, 2, 0), which replaces the (0, 0, 0) it was built with.
    Entstanden(summe, eaAdd2, {a, b});

    EXPECT_TRUE(Neuaufbau().isEmpty());
    EXPECT_EQ(summe->Komponenten, (TKoord3D{1, 2, 0}));
    // There are zero scene objects although three vectors were built, and the reference a is
    // expected not to be visible after the rebuild.
    EXPECT_EQ(szene.Objektzahl(), 0);
    EXPECT_FALSE(a->sichtbar);

    a->Komponenten = {5, 0, 0};
    summe->sichtbar = false;   // hidden vectors are recomputed all the same
    Neuaufbau();
    // After a changes to (5, 0, 0), the sum becomes (5, 2, 0) and keeps its origin, so recomputing
    // does not free a hidden dependent vector.
    EXPECT_EQ(summe->Komponenten, (TKoord3D{5, 2, 0}));
    EXPECT_EQ(summe->Entstehung.Entstehungsart, eaAdd2);
}

TEST_F(Umwandlungstest, VectorWhoseOriginFailsBecomesFreeAndKeepsItsComponents)
{
    auto* g = Neu<TGerade>();
    g->Festlegung = TGerade::fGPP;
    g->Punkt1 = Punkt(1, 1, 1);
    // Both defining points coincide, so the line has no direction and the direction vector taken
    // from it cannot be computed; the counter-vector built on that vector fails in turn.
    g->Punkt2 = Punkt(1, 1, 1);
    auto* richtung = VektorAus(g);
    auto* gegen = Vektor(7, 8, 9);
    Entstanden(gegen, eaGegenvektor, {richtung});

    Neuaufbau();

    // The failed origin is dropped to eaKeine and the last stored components (7, 8, 9) stay, so
    // the vector lives on as a free one.
    EXPECT_EQ(gegen->Entstehung.Entstehungsart, eaKeine);
    EXPECT_EQ(gegen->Komponenten, (TKoord3D{7, 8, 9}));
}

TEST_F(Umwandlungstest, MidpointFollowsItsPoints)
{
    auto* a = Punkt(0, 0, 0);
    auto* b = Punkt(2, 2, 2);
    auto* m = Punkt(0, 0, 0);
    Entstanden(m, eaMittelpunkt, {a, b});

    // The midpoint of (0, 0, 0) and (2, 2, 2) is (1, 1, 1); after b moves to (-2, 0, 2), it is
    // (-1, 0, 1).
    Neuaufbau();
    EXPECT_EQ(m->Koord, (TKoord3D{1, 1, 1}));
    b->Koord = {-2, 0, 2};
    Neuaufbau();
    EXPECT_EQ(m->Koord, (TKoord3D{-1, 0, 1}));
    // The scene object's base point carries the recomputed coordinates, so the drawing is
    // converted after evaluation and not from the values held before it.
    EXPECT_EQ(szene.Objekt(Objekte(m).at(0)).B, (TKoord3D{-1, 0, 1}));
}

TEST_F(Umwandlungstest, IntersectionPointOfLinesThatBecameParallelStaysWhereItWasWithoutText)
{
    auto* g = Gerade({0, 0, 0}, {1, 0, 0});
    auto* h = Gerade({1, -1, 0}, {0, 1, 0});
    auto* s = Punkt(0, 0, 0);
    // g is the x-axis and h runs through (1, -1, 0) along y, so they meet at (1, 0, 0).
    Entstanden(s, eaSchnitt, {g, h});
    Neuaufbau();
    EXPECT_EQ(s->Koord, (TKoord3D{1, 0, 0}));

    // With direction (2, 0, 0), h is parallel to g and there is no intersection point.
    h->Richtung = {2, 0, 0};
    EXPECT_TRUE(Neuaufbau().isEmpty());

    // Unlike the line in the next test, a point whose intersection fails loses its origin without
    // a text, keeps (1, 0, 0) and is still drawn as one object.
    EXPECT_EQ(s->Entstehung.Entstehungsart, eaKeine);
    EXPECT_EQ(s->Koord, (TKoord3D{1, 0, 0}));
    EXPECT_TRUE(s->sichtbar);
    EXPECT_EQ(Objekte(s).size(), 1u);
}

TEST_F(Umwandlungstest, IntersectionLineOfPlanesThatBecameParallelStaysDependentAndReturns)
{
    auto* e1 = Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    auto* e2 = Ebene({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    auto* g = Gerade({0, 0, 0}, {0, 0, 0}, "g");
    // e1 is the xy-plane and e2 the yz-plane, so they intersect in the y-axis; the null direction
    // g was built with gets replaced, which the cross product with (0, 1, 0) checks.
    Entstanden(g, eaSchnitt, {e1, e2});

    EXPECT_TRUE(Neuaufbau().isEmpty());
    EXPECT_TRUE(g->sichtbar);
    EXPECT_TRUE(IstNullvektor(Vektorprodukt(g->Richtung, {0, 1, 0})));

    e2->Aufpunkt = {0, 0, 1};
    e2->Richtung1 = {1, 0, 0};
    e2->Richtung2 = {0, 1, 0};   // now parallel to e1
    // With e2 moved to z = 1 and parallel to e1, the line reports its null direction, is hidden
    // and keeps eaSchnitt, so it can be recomputed later.
    EXPECT_EQ(Neuaufbau(),
              QStringList{Text("Der Richtungsvektor ist der Nullvektor, die\r\nGerade g kann nicht dargestellt werden!")});
    EXPECT_FALSE(g->sichtbar);
    EXPECT_EQ(g->Entstehung.Entstehungsart, eaSchnitt);

    e2->Aufpunkt = {0, 0, 0};
    e2->Richtung1 = {0, 1, 0};
    e2->Richtung2 = {0, 0, 1};
    // Restoring e2 alone is not enough, because the failed rebuild cleared the visibility, so it
    // has to be set again as a user would tick it.
    g->sichtbar = true;
    EXPECT_TRUE(Neuaufbau().isEmpty());
    EXPECT_TRUE(g->sichtbar);
    EXPECT_TRUE(IstNullvektor(Vektorprodukt(g->Richtung, {0, 1, 0})));
    EXPECT_FALSE(IstNullvektor(g->Richtung));
}

// ---------------------------------------------------------------------------
// Auxiliary segment of a mapped point, between its two outermost points.

struct THilfsfall {
    // Case name, printed by PrintTo and used as the suffix of the instantiated test name.
    const char* fall;
    // Origin kind handed to Entstanden for the image.
    int art;
    // Stretch factor, stored on the centre's mapping roles.
    Real k;
    int von, nach;   // 0 pre-image P, 1 image P', 2 centre Z
};

// Lets gtest print a case by its name.
void PrintTo(const THilfsfall& h, std::ostream* os) { *os << h.fall; }

class Hilfsstrecke : public Umwandlungstest, public ::testing::WithParamInterface<THilfsfall> {};

TEST_P(Hilfsstrecke, JoinsTheOutermostPointsAndStaysOutOfThePointsObjects)
{
    const THilfsfall& f = GetParam();
    auto* P = Punkt(1, 1, 0, "P");
    auto* Z = Punkt(0, 0, 1, "Z");
    Z->Abbildungsrollen.Streckungsfaktor = f.k;
    auto* bild = Punkt(0, 0, 0, "P'");
    bild->Hilfslinien = true;
    // The image is mapped with centre Z from pre-image P, and its Hilfslinien flag asks for the
    // auxiliary segment.
    Entstanden(bild, f.art, {Z}, P);

    EXPECT_TRUE(Neuaufbau().isEmpty());

    const TKoord3D punkte[] = {P->Koord, bild->Koord, Z->Koord};
    // Objects 1 and 2 are P and Z; for the image, the segment comes as object 3, before the
    // image's own point as object 4.
    ASSERT_EQ(szene.Objektzahl(), 4);
    const TSzenenObjekt& s = szene.Objekt(3);
    EXPECT_EQ(s.Art, 'S');
    EXPECT_EQ(s.B, punkte[f.von]);
    EXPECT_EQ(s.v, punkte[f.nach] - punkte[f.von]);
    EXPECT_EQ(s.Stiftfarbe, dok.Vorgaben().HilfslinienFarbe);
    EXPECT_EQ(s.Stiftstil, dok.Vorgaben().HilfslinienStrichart);
    EXPECT_EQ(s.Stiftbreite, 1);
    // Only the point object is listed for the image; the segment is drawn but belongs to no
    // element.
    EXPECT_EQ(Objekte(bild), std::vector<int>{4});
}

// The cases put Z at parameter 0, P at 1 and the image at k. For k = 2 the image is outermost, so
// the segment joins P' and Z (1 -> 2). For k = 0.5 it lies between them, so the segment joins P
// and Z (0 -> 2). For k = -1 and for the point reflection, Z lies between, so the segment joins P'
// and P (1 -> 0). For k = 1, image and P coincide.
INSTANTIATE_TEST_SUITE_P(
    Abbildungen, Hilfsstrecke,
    ::testing::Values(THilfsfall{"StreckungFaktor2", eaStreckung, 2, 1, 2},
                      THilfsfall{"StreckungFaktorEinhalb", eaStreckung, 0.5L, 0, 2},
                      THilfsfall{"StreckungFaktorMinus1", eaStreckung, -1, 1, 0},
                      THilfsfall{"Punktspiegelung", eaPSpiegelung, 1, 1, 0},
                      THilfsfall{"StreckungFaktor1", eaStreckung, 1, 0, 2}),
    [](const auto& info) { return std::string(info.param.fall); });

TEST_F(Umwandlungstest, NoAuxiliarySegmentWithoutTheFlagOrForALineReflection)
{
    auto* P = Punkt(1, 1, 0);
    auto* Z = Punkt(0, 0, 1);
    auto* ohne = Punkt(0, 0, 0);
    ohne->Hilfslinien = false;
    // Point reflection at Z = (0, 0, 1) gives 2Z - P = (-1, -1, 2), drawn without a segment
    // because the flag is off.
    Entstanden(ohne, eaPSpiegelung, {Z}, P);
    auto* achse = Gerade({0, 0, 0}, {0, 0, 1});
    auto* gespiegelt = Punkt(0, 0, 0);
    gespiegelt->Hilfslinien = true;
    // Reflection in the z-axis gives (-1, -1, 0); the flag is set, yet the loop below shows that
    // an axis reflection gets no segment.
    Entstanden(gespiegelt, eaASpiegelung, {achse}, P);

    Neuaufbau();

    EXPECT_TRUE(VGleich(ohne->Koord, {-1, -1, 2}));
    EXPECT_TRUE(VGleich(gespiegelt->Koord, {-1, -1, 0}));
    for (int i = 1; i <= szene.Objektzahl(); ++i) EXPECT_NE(szene.Objekt(i).Art, 'S') << i;
}

TEST_F(Umwandlungstest, FailingParallelProjectionWarnsOnceAndFreesThePoint)
{
    auto* P = Punkt(1, 1, 1, "P");
    auto* richtung = Vektor(1, 0, 0);
    auto* ebene = Ebene({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ebene->Abbildungsrollen.IstP_Projektionsebene = true;
    ebene->Abbildungsrollen.Projektionsvektor = richtung;   // parallel to the plane
    auto* bild = Punkt(3, 3, 3, "P'");
    // Projecting P along a direction that lies in the plane never reaches the plane, so the
    // mapping fails.
    Entstanden(bild, eaP_Projektion, {ebene, richtung}, P);

    // The text names the pre-image P, not the image P'.
    EXPECT_EQ(Neuaufbau(), QStringList{Text("Das Element P kann nicht\r\nabgebildet werden!")});
    EXPECT_EQ(bild->Entstehung.Entstehungsart, eaKeine);
    EXPECT_EQ(bild->Koord, (TKoord3D{3, 3, 3}));
    EXPECT_TRUE(bild->sichtbar);
    // The origin was dropped, so the next rebuild has nothing to report: the warning comes only
    // once.
    EXPECT_TRUE(Neuaufbau().isEmpty());
}

// ---------------------------------------------------------------------------
// Composite images map their pre-image's points again.

TEST_F(Umwandlungstest, SegmentImageMovesItsEndPointElementsWithThePreImage)
{
    auto* Z = Punkt(0, 0, 0, "Z");
    auto* A = Punkt(1, 0, 0, "A");
    auto* B = Punkt(0, 2, 0, "B");
    auto* s = Strecke(A, B, "s");
    auto* s1 = Neu<TStrecke>("s'");
    auto* A1 = Punkt(9, 9, 9, "A'");
    auto* B1 = Punkt(9, 9, 9, "B'");
    s1->Anfang = A1;
    s1->Ende = B1;
    // s' precedes A' and B' in the list, and they still hold (9, 9, 9) when it is built; the
    // checks below find its ends at the reflected positions anyway.
    Entstanden(s1, eaPSpiegelung, {Z}, s);
    Entstanden(A1, eaPSpiegelung, {Z}, A);
    Entstanden(B1, eaPSpiegelung, {Z}, B);

    EXPECT_TRUE(Neuaufbau().isEmpty());
    // Reflection at the origin negates, so A (1, 0, 0) goes to (-1, 0, 0) and B (0, 2, 0) to (0,
    // -2, 0).
    EXPECT_TRUE(VGleich(A1->Koord, {-1, 0, 0}));
    EXPECT_TRUE(VGleich(B1->Koord, {0, -2, 0}));
    const TSzenenObjekt& strecke = szene.Objekt(Objekte(s1).at(0));
    EXPECT_TRUE(VGleich(strecke.B, {-1, 0, 0}));
    // The segment runs from A' by B' - A' = (0, -2, 0) - (-1, 0, 0) = (1, -2, 0).
    EXPECT_TRUE(VGleich(strecke.v, {1, -2, 0}));
}

TEST_F(Umwandlungstest, CompositeImageWhosePreImageIsGoneBecomesFree)
{
    auto* Z = Punkt(0, 0, 0);
    auto* A1 = Punkt(1, 0, 0);
    auto* B1 = Punkt(0, 1, 0);
    auto* s1 = Strecke(A1, B1);
    // A null pre-image leaves the mapping nothing to map.
    Entstanden(s1, eaPSpiegelung, {Z}, nullptr);

    EXPECT_TRUE(Neuaufbau().isEmpty());
    EXPECT_EQ(s1->Entstehung.Entstehungsart, eaKeine);
    // Once freed, the segment keeps drawing between its own unchanged end points.
    EXPECT_EQ(A1->Koord, (TKoord3D{1, 0, 0}));
    EXPECT_EQ(Objekte(s1).size(), 1u);
}

TEST_F(Umwandlungstest, ArrowImageOfFormPointVectorIsDrawnWithThisRebuildsVector)
{
    auto* Z = Punkt(0, 0, 0, "Z");
    auto* A = Punkt(1, 0, 0, "A");
    auto* v = Vektor(0, 1, 0, "v");
    auto* pf = PfeilPV(A, v, "Pf");
    // The image as the mapping appends it: arrow first, then its point and vector.
    auto* pf1 = Neu<TPfeil>("Pf'");
    auto* A1 = Punkt(0, 0, 0, "A'");
    auto* v1 = Vektor(0, 0, 0, "v'");   // stale: a rebuild must not draw the null vector
    pf1->Festlegung = TPfeil::fPfPV;
    pf1->Anfangspunkt = A1;
    pf1->Vektor = v1;
    Entstanden(pf1, eaPSpiegelung, {Z}, pf);
    Entstanden(A1, eaPSpiegelung, {Z}, A);
    // v' is evaluated after the arrow, yet the arrow has to be drawn with the reflected vector and
    // not with the stored null vector.
    Entstanden(v1, eaPSpiegelung, {Z}, v);

    EXPECT_TRUE(Neuaufbau().isEmpty());

    EXPECT_TRUE(VGleich(v1->Komponenten, {0, -1, 0}));
    ASSERT_EQ(Objekte(pf1).size(), 1u);
    const TSzenenObjekt& pfeil = szene.Objekt(Objekte(pf1)[0]);
    // A (1, 0, 0) and v (0, 1, 0) both negate under reflection at the origin.
    EXPECT_TRUE(VGleich(pfeil.B, {-1, 0, 0}));
    EXPECT_TRUE(VGleich(pfeil.v, {0, -1, 0}));
    EXPECT_TRUE(pfeil.Pfeilspitze);
}

// ---------------------------------------------------------------------------
// The rebuild as a whole.

TEST_F(Umwandlungstest, RebuildKeepsTheRotationOfTheSceneOrTakesTheGivenOne)
{
    Punkt(1, 0, 0);
    TMatrix4 drehung = Einheitsmatrix;   // a quarter turn about z
    drehung.m[0][0] = 0;
    drehung.m[0][1] = -1;
    drehung.m[1][0] = 1;
    drehung.m[1][1] = 0;
    // With m[0][1] = -1 and m[1][0] = 1, the point (1, 0, 0) goes to (0, 1, 0).
    szene.Rotate(drehung);

    // Neuaufbau passes the scene's current rotation back in, so the turn survives the rebuild.
    Neuaufbau();
    EXPECT_TRUE(szene.Projiziert());
    EXPECT_TRUE(VGleich(szene.Objekt(1).B, {0, 1, 0}));
    EXPECT_EQ(szene.GetRotation().m[1][0], 1);

    // An explicit identity matrix replaces the rotation, and the point is back at (1, 0, 0).
    zuordnung = SzeneAufbauen(dok.Liste(), dok.Koordinatensystem(), dok.Vorgaben(), szene, box, Einheitsmatrix);
    EXPECT_EQ(szene.Objekt(1).B, (TKoord3D{1, 0, 0}));
}

TEST_F(Umwandlungstest, HiddenElementKeepsNoObjectsOfTheOldScene)
{
    auto* a = Punkt(1, 0, 0);
    auto* b = Punkt(0, 1, 0);
    Neuaufbau();
    // a is object 1 and b is object 2.
    ASSERT_EQ(Objekte(b), std::vector<int>{2});

    a->sichtbar = false;   // b now gets object 1 ...
    Neuaufbau();
    EXPECT_TRUE(Objekte(a).empty());   // ... which a must not claim any more
    EXPECT_EQ(Objekte(b), std::vector<int>{1});
}

TEST_F(Umwandlungstest, PointAndLineGetTheirElementsLook)
{
    auto* p = Punkt(1, 1, 1);
    p->Punktform = 2;   // "Dreibein": nine coordinate lines follow the point
    p->Dicke = 3;
    p->Farbe = FarbeAusRGB(10, 20, 30);
    auto* g = Gerade({0, 0, 0}, {1, 1, 0});
    g->mitRand = true;
    g->Dicke = 75;

    Neuaufbau();

    const TSzenenObjekt& punkt = szene.Objekt(1);
    EXPECT_EQ(punkt.Punktform, 2);
    // The element's Dicke becomes both the point size and the pen width.
    EXPECT_EQ(punkt.Punktgroesse, 3);
    EXPECT_EQ(punkt.Stiftfarbe, p->Farbe);
    EXPECT_EQ(punkt.Stiftbreite, 3);
    EXPECT_EQ(Objekte(p), std::vector<int>{1});
    const int linie = Objekte(g).at(0);
    // The point takes object 1 and its nine lines take 2 to 10, so the line is object 11.
    EXPECT_EQ(linie, 11);
    EXPECT_TRUE(szene.Objekt(linie).WeisserRand);
    EXPECT_EQ(szene.Objekt(linie).Stiftbreite, 75);
}

TEST_F(Umwandlungstest, CoordinateSystemAddsTheDrawnAxesAndPlanes)
{
    // Axes and all three planes are switched on first; then the y-axis and the xy-plane are
    // switched off again.
    Koordinatensystem(true, true);
    CoordinateSystemSettings ks = dok.Koordinatensystem();
    ks.Achse[AchseY].Zeichnen = false;
    ks.Ebene[EbeneXY].Zeichnen = false;
    ks.AchsenFarbe = FarbeAusRGB(0, 0, 255);
    ks.Skalierung = 3;
    ks.Ebene[EbeneYZ].Farbe = FarbeAusRGB(100, 200, 100);
    ks.Ebene[EbeneYZ].Transparenz = 2;
    dok.KoordinatensystemSetzen(ks);

    Neuaufbau();

    // Two axes (x and z) plus two planes of five objects each (yz and zx) give 2 + 10.
    ASSERT_EQ(szene.Objektzahl(), 2 + 10);
    EXPECT_EQ(szene.Objekt(1).Art, 'A');
    EXPECT_EQ(szene.Objekt(1).v, E1);
    EXPECT_EQ(szene.Objekt(2).v, E3);
    EXPECT_EQ(szene.Objekt(1).Stiftfarbe, ks.AchsenFarbe);
    EXPECT_TRUE(szene.Objekt(1).BeschriftungSichtbar);
    EXPECT_GT(szene.Objekt(1).Markenzahl, 1);
    const TSzenenObjekt& yz = szene.Objekt(3);
    EXPECT_EQ(yz.Art, 'K');
    EXPECT_EQ(yz.u, E2);
    EXPECT_EQ(yz.Fuellfarbe, ks.Ebene[EbeneYZ].Farbe);
    EXPECT_EQ(yz.Transparenz, 2);
    // Edges of coordinate planes are the fill darkened by 0.1, while element planes use 0.3, as a
    // test in the other file checks.
    EXPECT_EQ(szene.Objekt(4).Stiftfarbe, Abdunkeln(ks.Ebene[EbeneYZ].Farbe, 0.1L));
    // The yz-plane takes objects 3 to 7, so the zx-plane starts at 8.
    EXPECT_EQ(szene.Objekt(8).Art, 'K');
    EXPECT_EQ(szene.Objekt(8).u, E3);   // zx-plane
}
