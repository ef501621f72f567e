/*
 * Tests the geometric value functions: intersection of two elements with a result code, derived
 * values such as perpendiculars, midpoints, centroids, angle bisectors, middle planes and vector
 * combinations built by Konstruktionswert from a construction kind and up to three elements, and
 * the helpers Lotfusspunkt, PunktaufGerade and Mittelpunkt2. Each test builds its elements in a
 * bare list through TAufbau. Results are checked through their code first and then their value,
 * comparing exactly where the numbers are exact and with Nahe where rounding enters.
 */
#include "document/Konstruktion.h"

#include "Vergleich.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"
#include "testbau/Aufbau.h"

#include <gtest/gtest.h>

namespace {

class KonstruktionTest : public ::testing::Test {
protected:
    TListe liste;
    TAufbau a{liste};
};

// The x-axis and the line x = 2 along y meet at (2|0|0). The planes z = 0 and x = 0 share the
// y-axis. The direction is only tested for being parallel to (0|1|0) through a zero cross product,
// so its length and sign are free.
TEST_F(KonstruktionTest, SchnittbildenLiefertPunktOderGerade)
{
    TGerade* g = a.Gerade({0, 0, 0}, {1, 0, 0});
    TGerade* h = a.Gerade({2, -1, 0}, {0, 1, 0});
    const TSchnittErgebnis s = Schnittbilden(*g, *h);
    EXPECT_EQ(s.Code, scGefunden);
    EXPECT_EQ(s.Art, DfrPunkt);
    EXPECT_TRUE(Nahe(s.Punkt, {2, 0, 0}));

    const TSchnittErgebnis e = Schnittbilden(*a.EbeneNOR({0, 0, 1}, 0), *a.EbeneNOR({1, 0, 0}, 0));
    EXPECT_EQ(e.Code, scGefunden);
    EXPECT_EQ(e.Art, DGerade);
    EXPECT_TRUE(IstNullvektor(Vektorprodukt(e.Richtung, {0, 1, 0})));
}

// A line through P twice and a segment between two distinct points at the same place both lack a
// value, and the code tells which argument lacks it. With both lacking, the code names the second.
TEST_F(KonstruktionTest, SchnittbildenMitElementOhneWert)
{
    TfrPunkt* P = a.Punkt(1, 1, 1);
    TGerade* kaputt = a.GeradePP(P, P);
    TStrecke* leer = a.Strecke(P, a.Punkt(1, 1, 1));
    TGerade* g = a.Gerade({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(Schnittbilden(*kaputt, *g).Code, scErstesOhneWert);
    EXPECT_EQ(Schnittbilden(*g, *kaputt).Code, scZweitesOhneWert);
    EXPECT_EQ(Schnittbilden(*kaputt, *leer).Code, scZweitesOhneWert);
    // Kinds that cannot be intersected reach the kernel with a zero value.
    EXPECT_EQ(Schnittbilden(*g, *a.Vektor(1, 0, 0)).Code, scNichtSchneidbar);
    // A point on a line: the first element lies in the second.
    EXPECT_EQ(Schnittbilden(*P, *a.Gerade({0, 1, 1}, {1, 0, 0})).Code, scErstesImZweiten);
}

// The plane z = 0 is spanned by (2|0|0) and (0|1|0), and their cross product (0|0|2) is the
// expected perpendicular direction. For the axis through (5|0|0), the foot from P(1|2|3) is
// (1|0|0), so the direction is parallel to (0|2|3). Points on the axis, including its anchor, give
// rcLotPunktAufGerade.
TEST_F(KonstruktionTest, LotVonPunktAufEbeneUndGerade)
{
    TfrPunkt* P = a.Punkt(1, 2, 3);
    const TAufgeloest lotPE = Konstruktionswert(eaLotPE, P, a.Ebene({}, {2, 0, 0}, {0, 1, 0}));
    EXPECT_EQ(lotPE.Code, rcWertVorhanden);
    EXPECT_EQ(lotPE.Wert.Art, DGerade);
    EXPECT_EQ(lotPE.Wert.A, P->Koord);
    EXPECT_EQ(lotPE.Wert.u, (TKoord3D{0, 0, 2}));
    TfrPunkt* O = a.Punkt(0, 0, 0);
    EXPECT_EQ(Konstruktionswert(eaLotPE, P, a.Ebene(TEbene::fEPPP, {O, O, P})).Code, rcEbenePunkteKollinear);

    TGerade* xAchse = a.Gerade({5, 0, 0}, {1, 0, 0});
    const TAufgeloest lotPG = Konstruktionswert(eaLotPG, P, xAchse);
    EXPECT_EQ(lotPG.Code, rcWertVorhanden);
    EXPECT_EQ(lotPG.Wert.A, P->Koord);
    EXPECT_EQ(Skalarprodukt(lotPG.Wert.u, {1, 0, 0}), 0);
    EXPECT_TRUE(IstExaktNullvektor(Vektorprodukt(lotPG.Wert.u, {0, 2, 3})));
    EXPECT_EQ(Konstruktionswert(eaLotPG, a.Punkt(-3, 0, 0), xAchse).Code, rcLotPunktAufGerade);
    EXPECT_EQ(Konstruktionswert(eaLotPG, a.Punkt(5, 0, 0), xAchse).Code, rcLotPunktAufGerade);
}

// The x-axis and the line through (3|0|2) along y are closest at (3|0|0) and (3|0|2). Parallel
// directions (1|0|0) and (−2|0|0) give rcLotGeradenParallel.
TEST_F(KonstruktionTest, GemeinsamesLot)
{
    TGerade* g = a.Gerade({0, 0, 0}, {1, 0, 0});
    TGerade* h = a.Gerade({3, 0, 2}, {0, 1, 0});
    const TAufgeloest w = Konstruktionswert(eaLotGG, g, h);
    EXPECT_EQ(w.Code, rcWertVorhanden);
    EXPECT_EQ(w.Wert.A, (TKoord3D{3, 0, 2}));   // foot on the second line
    EXPECT_EQ(w.Wert.u, (TKoord3D{0, 0, 1}));
    EXPECT_EQ(Konstruktionswert(eaLotGG, g, a.Gerade({0, 1, 1}, {-2, 0, 0})).Code, rcLotGeradenParallel);
}

// ((1|0|0) + (2|4|−1)) / 2 = (1.5|2|−0.5). The centroid of O, X and Y is compared exactly with 1/3
// in long double. A missing third point gives rcUnaufloesbar.
TEST_F(KonstruktionTest, MittelpunktUndSchwerpunkt)
{
    TfrPunkt* O = a.Punkt(0, 0, 0);
    TfrPunkt* X = a.Punkt(1, 0, 0);
    TfrPunkt* Y = a.Punkt(0, 1, 0);
    EXPECT_EQ(Konstruktionswert(eaMittelpunkt, X, a.Punkt(2, 4, -1)).Wert.A, (TKoord3D{1.5L, 2, -0.5L}));
    const TAufgeloest s = Konstruktionswert(eaSchwerpunkt, O, X, Y);
    EXPECT_EQ(s.Code, rcWertVorhanden);
    EXPECT_EQ(s.Wert.Art, DfrPunkt);
    const Real drittel = 1.0L / 3.0L;
    EXPECT_EQ(s.Wert.A.x, 1 * drittel);
    EXPECT_EQ(s.Wert.A.y, 1 * drittel);
    EXPECT_EQ(s.Wert.A.z, 0);
    EXPECT_EQ(Konstruktionswert(eaSchwerpunkt, O, X, nullptr).Code, rcUnaufloesbar);
}

// The lines meet at the origin. The unit directions (1|0|0) and (0|−1|0) add up to (1|−1|0). For
// the obtuse pair, (−1|−1|0) has a negative dot product with (1|0|0), is turned round and added as
// a unit vector. Parallel lines give the midpoint of the two anchors, (2|0|0) and (0|4|2) →
// (1|2|1), with the first direction.
TEST_F(KonstruktionTest, MittelgeradeHalbiertWinkelOderLiegtZwischenParallelen)
{
    TGerade* g = a.Gerade({2, 0, 0}, {1, 0, 0});
    TGerade* h = a.Gerade({0, 3, 0}, {0, -2, 0});
    const TAufgeloest w = Konstruktionswert(eaMittelgerade, g, h);
    EXPECT_EQ(w.Code, rcWertVorhanden);
    EXPECT_EQ(w.Wert.Art, DGerade);
    EXPECT_TRUE(Nahe(w.Wert.A, {0, 0, 0}));
    EXPECT_TRUE(Nahe(w.Wert.u, {1, -1, 0}));

    // An obtuse pair: the second direction is turned round before the unit vectors are added.
    const TAufgeloest stumpf = Konstruktionswert(eaMittelgerade, g, a.Gerade({0, 0, 0}, {-1, -1, 0}));
    EXPECT_EQ(stumpf.Code, rcWertVorhanden);
    EXPECT_TRUE(Nahe(stumpf.Wert.A, {0, 0, 0}));
    const Real s = 1 / std::sqrt(2.0L);
    EXPECT_TRUE(Nahe(stumpf.Wert.u, {1 + s, s, 0}));

    const TAufgeloest par = Konstruktionswert(eaMittelgerade, g, a.Gerade({0, 4, 2}, {-3, 0, 0}));
    EXPECT_EQ(par.Code, rcWertVorhanden);
    EXPECT_EQ(par.Wert.A, (TKoord3D{1, 2, 1}));
    EXPECT_EQ(par.Wert.u, (TKoord3D{1, 0, 0}));
}

// The parallel planes z = 1 and z = 3 give z = 2 through the midpoint of the anchors, keeping the
// first plane's directions. The planes x = 1 and y = 1 give one of the two bisecting planes
// through their common line, so either normal is accepted.
TEST_F(KonstruktionTest, MittelEbene)
{
    TEbene* E = a.Ebene({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    const TAufgeloest par = Konstruktionswert(eaMittelEbene, E, a.Ebene({0, 0, 3}, {0, 2, 0}, {1, 0, 0}));
    EXPECT_EQ(par.Code, rcWertVorhanden);
    EXPECT_EQ(par.Wert.Art, DEbene);
    EXPECT_EQ(par.Wert.A, (TKoord3D{0, 0, 2}));
    EXPECT_EQ(par.Wert.d1, (TKoord3D{1, 0, 0}));
    EXPECT_EQ(par.Wert.d2, (TKoord3D{0, 1, 0}));

    // x = 1 and y = 1 (the first direction of the second plane lies parallel
    // to the first plane, so its second direction finds the point).
    TEbene* F = a.Ebene({1, 5, 0}, {0, 1, 0}, {0, 0, 1});
    TEbene* G = a.Ebene({3, 1, 7}, {0, 0, 1}, {1, 0, 0});
    const TAufgeloest w = Konstruktionswert(eaMittelEbene, F, G);
    EXPECT_EQ(w.Code, rcWertVorhanden);
    EXPECT_TRUE(Nahe(w.Wert.A, {1, 1, 7}));
    const TKoord3D n = Vektorprodukt(w.Wert.d1, w.Wert.d2);
    EXPECT_TRUE(IstNullvektor(Vektorprodukt(n, {1, -1, 0})) || IstNullvektor(Vektorprodukt(n, {1, 1, 0})));
    EXPECT_TRUE(IstNullvektor(Vektorprodukt(w.Wert.d1, {0, 0, 1})));
}

// Every kind gets all three vectors. With u = (1|2|3), v = (0|1|0) and w = (4|0|0): u+v = (1|3|3),
// u+v+w = (5|3|3), −u = (−1|−2|−3), u×v = (−3|0|1).
TEST_F(KonstruktionTest, VektorVerknuepfungen)
{
    TVektor* u = a.Vektor(1, 2, 3);
    TVektor* v = a.Vektor(0, 1, 0);
    TVektor* w = a.Vektor(4, 0, 0);
    struct Fall {
        int art;
        TKoord3D erwartet;
    };
    const Fall faelle[] = {
        {eaAdd2, {1, 3, 3}},
        {eaAdd3, {5, 3, 3}},
        {eaGegenvektor, {-1, -2, -3}},
        {eaVProdukt, {-3, 0, 1}},
    };
    for (const Fall& f : faelle) {
        const TAufgeloest r = Konstruktionswert(f.art, u, v, w);
        EXPECT_EQ(r.Code, rcWertVorhanden) << f.art;
        EXPECT_EQ(r.Wert.Art, DVektor) << f.art;
        EXPECT_EQ(r.Wert.A, f.erwartet) << f.art;
    }
}

// A vector taken from a line through P twice passes the line's code rcGeradePunkteGleich on, and
// so does such a line used directly. Kinds that this function does not handle give rcUnaufloesbar
// for any arguments.
TEST_F(KonstruktionTest, FehlerDerEingabenUndFremdeEntstehungsarten)
{
    TfrPunkt* P = a.Punkt(1, 1, 1);
    TVektor* kaputt = a.VektorAus(a.GeradePP(P, P));
    EXPECT_EQ(Konstruktionswert(eaAdd2, a.Vektor(1, 0, 0), kaputt).Code, rcGeradePunkteGleich);
    EXPECT_EQ(Konstruktionswert(eaMittelgerade, a.GeradePP(P, P), a.Gerade({}, {1, 0, 0})).Code,
              rcGeradePunkteGleich);
    for (int art : {eaKeine, eaSchnitt, eaStreckung, eaTeilPunkt, eaSMult, eaAntragen})
        EXPECT_EQ(Konstruktionswert(art, P, P, P).Code, rcUnaufloesbar) << art;
}

TEST(Hilfen, LotfusspunktUndPunktaufGerade)
{
    const TLotfuss f = Lotfusspunkt({0, 0, 0}, {1, 0, 0}, {0, 2, 5}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(f.Code, rcKeinLotfusspunkt);
    const TLotfuss g = Lotfusspunkt({0, 0, 0}, {1, 0, 0}, {0, 2, 5}, {0, 1, 1}, {0, 0, 1});
    EXPECT_EQ(g.Code, rcWertVorhanden);
    EXPECT_EQ(g.Punkt, (TKoord3D{0, 0, 3}));

    // A zero direction is accepted when the point equals the anchor. An offset of 1e-12 is
    // rejected, so the check is tighter than that at this scale.
    EXPECT_TRUE(PunktaufGerade({1, 2, 3}, {1, 2, 3}, {0, 0, 0}));
    EXPECT_TRUE(PunktaufGerade({3, 0, 0}, {1, 0, 0}, {1, 0, 0}));
    EXPECT_FALSE(PunktaufGerade({3, 1e-12L, 0}, {1, 0, 0}, {1, 0, 0}));
    EXPECT_EQ(Mittelpunkt2({1, 2, 3}, {3, 2, 1}), (TKoord3D{2, 2, 2}));
}

}  // namespace
