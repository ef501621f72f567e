/*
 * Checks the functions that resolve a construction element into a value record. Each test builds
 * elements with the TAufbau builder bound to the fixture's TListe. It then asks Punktwert,
 * Vektorwert, Geradenwert, Pfeilwert, Streckenwert or Ebenenwert for a TAufgeloest and compares
 * its Code and its A, u, d1 and d2 fields. Values follow the current references each time they are
 * asked for, so moving a point after building changes everything that depends on it. The tests
 * cover every form of definition, error codes that are raised or passed along, reference loops,
 * removed references and long chains with shared references.
 */
#include "document/Aufloesung.h"

#include "Vergleich.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"
#include "testbau/Aufbau.h"

#include <gtest/gtest.h>

namespace {

class AufloesungTest : public ::testing::Test {
protected:
    TListe liste;
    // Declared after liste because members are initialised in declaration order and the builder is
    // bound to the list.
    TAufbau a{liste};
};

TEST_F(AufloesungTest, PunktVerschobenUmVektorZweierPunkteDerenEinerSelbstVerschobenIst)
{
    TfrPunkt* A = a.Punkt(1, 2, 3);
    TfrPunkt* B = a.Punkt(4, 6, 8);
    TfrPunkt* C = a.PunktPV(B, a.Vektor(0, 0, 1));   // (4, 6, 9)
    TfrPunkt* D = a.PunktPV(A, a.Vektor2P(A, C));     // A + (C − A) = C
    EXPECT_EQ(Punktwert(*C).Wert.A, (TKoord3D{4, 6, 9}));
    EXPECT_EQ(Punktwert(*D).Wert.A, (TKoord3D{4, 6, 9}));
    EXPECT_EQ(Punktwert(*D).Code, rcWertVorhanden);

    // Moving B to the origin moves C to (0, 0, 1). D = A + (C − A) follows it, which shows that D
    // is recomputed through both of its references.
    B->Koord = {0, 0, 0};
    EXPECT_EQ(Punktwert(*D).Wert.A, (TKoord3D{0, 0, 1}));
}

TEST_F(AufloesungTest, PunktMeldetFehlerDesVektorsNicht)
{
    TfrPunkt* P = a.Punkt(1, 1, 1);
    TGerade* g = a.GeradePP(P, P);
    // The vector comes from a line with no value, yet the point still reports rcWertVorhanden and
    // stays at its start (2, 3, 4).
    const TAufgeloest w = Punktwert(*a.PunktPV(a.Punkt(2, 3, 4), a.VektorAus(g)));
    EXPECT_EQ(w.Code, rcWertVorhanden);
    EXPECT_EQ(w.Wert.A, (TKoord3D{2, 3, 4}));
}

TEST_F(AufloesungTest, VektorJeForm)
{
    TfrPunkt* O = a.Punkt(0, 0, 0);
    TfrPunkt* Q = a.Punkt(2, 4, 6);
    EXPECT_EQ(Vektorwert(*a.Vektor(1, -2, 0.5L)).Wert.A, (TKoord3D{1, -2, 0.5L}));
    // Vector2P(Q, O) is O − Q, so the order of the two points sets the sign.
    EXPECT_EQ(Vektorwert(*a.Vektor2P(Q, O)).Wert.A, (TKoord3D{-2, -4, -6}));
    // Directions and normals come simplified to small whole numbers.
    EXPECT_EQ(Vektorwert(*a.VektorAus(a.GeradePP(O, Q))).Wert.A, (TKoord3D{1, 2, 3}));
    // The spanning directions (0.5, 0, 0) and (0, 0.5, 0) give a normal that is reported
    // simplified as (0, 0, 1).
    TEbene* E = a.Ebene({0, 0, 0}, {0.5L, 0, 0}, {0, 0.5L, 0});
    EXPECT_EQ(Vektorwert(*a.VektorAus(E)).Wert.A, (TKoord3D{0, 0, 1}));
    // An arrow's vector is Q − O exactly as it is, with no simplification, unlike directions and
    // normals.
    EXPECT_EQ(Vektorwert(*a.VektorAus(a.PfeilPP(O, Q))).Wert.A, (TKoord3D{2, 4, 6}));
    EXPECT_EQ(Vektorwert(*a.VektorAus(a.PfeilPV(Q, a.Vektor(0, 7, 0)))).Wert.A, (TKoord3D{0, 7, 0}));
    // A stored null vector is still a valid value. Only the forms that use it as a direction or
    // normal reject it.
    EXPECT_EQ(Vektorwert(*a.Vektor(0, 0, 0)).Code, rcWertVorhanden);
}

TEST_F(AufloesungTest, VektorGibtCodeDerGeradeWeiter)
{
    TfrPunkt* P = a.Punkt(1, 1, 1);
    EXPECT_EQ(Vektorwert(*a.VektorAus(a.GeradePP(P, a.Punkt(1, 1, 1)))).Code, rcGeradePunkteGleich);
    // The plane is fed P twice plus the origin, so its three points are collinear and VektorAus
    // passes that code on.
    TEbene* E = a.Ebene(TEbene::fEPPP, {P, P, a.Punkt(0, 0, 0)});
    EXPECT_EQ(Vektorwert(*a.VektorAus(E)).Code, rcEbenePunkteKollinear);
}

TEST_F(AufloesungTest, GeradeZweierPunkteWirdNachVerschiebenAufloesbar)
{
    TfrPunkt* P = a.Punkt(1, 2, 3);
    TfrPunkt* Q = a.Punkt(1, 2, 3);
    TGerade* g = a.GeradePP(P, Q);
    EXPECT_EQ(Geradenwert(*g).Code, rcGeradePunkteGleich);
    Q->Koord = {2, 2, 3};
    const TAufgeloest w = Geradenwert(*g);
    EXPECT_EQ(w.Code, rcWertVorhanden);
    // A is the first point and u = Q − P = (2, 2, 3) − (1, 2, 3) = (1, 0, 0).
    EXPECT_EQ(w.Wert.A, (TKoord3D{1, 2, 3}));
    EXPECT_EQ(w.Wert.u, (TKoord3D{1, 0, 0}));
}

TEST_F(AufloesungTest, GeradeMitVektor)
{
    TfrPunkt* P = a.Punkt(1, 2, 3);
    EXPECT_EQ(Geradenwert(*a.GeradePV(P, a.Vektor(0, 0, 0))).Code, rcGeradeRichtungNull);
    TGerade* kaputt = a.GeradePP(P, P);
    // The vector inherits the broken line's code, and the new line passes on that code instead of
    // rcGeradeRichtungNull.
    EXPECT_EQ(Geradenwert(*a.GeradePV(P, a.VektorAus(kaputt))).Code, rcGeradePunkteGleich);
    const TAufgeloest w = Geradenwert(*a.GeradePV(P, a.Vektor(1, 1, 0)));
    EXPECT_EQ(w.Code, rcWertVorhanden);
    EXPECT_EQ(w.Wert.u, (TKoord3D{1, 1, 0}));
    // Stored lines are taken as they are, even with a null direction.
    EXPECT_EQ(Geradenwert(*a.Gerade({1, 1, 1}, {0, 0, 0})).Code, rcWertVorhanden);
}

TEST_F(AufloesungTest, PfeilUndStrecke)
{
    TfrPunkt* P = a.Punkt(1, 2, 3);
    TfrPunkt* Q = a.Punkt(2, 2, 3);
    EXPECT_EQ(Pfeilwert(*a.PfeilPP(P, a.Punkt(1, 2, 3))).Code, rcPfeilPunkteGleich);
    // A point and a null vector give rcPfeilVektorNull, while two equal points give
    // rcPfeilPunkteGleich.
    EXPECT_EQ(Pfeilwert(*a.PfeilPV(P, a.Vektor(0, 0, 0))).Code, rcPfeilVektorNull);
    const TAufgeloest pf = Pfeilwert(*a.PfeilPV(Q, a.Vektor(0, 1, 0)));
    EXPECT_EQ(pf.Code, rcWertVorhanden);
    EXPECT_EQ(pf.Wert.A, Q->Koord);
    EXPECT_EQ(pf.Wert.u, (TKoord3D{0, 1, 0}));

    EXPECT_EQ(Streckenwert(*a.Strecke(P, a.Punkt(1, 2, 3))).Code, rcStreckePunkteGleich);
    const TAufgeloest s = Streckenwert(*a.Strecke(Q, P));
    EXPECT_EQ(s.Code, rcWertVorhanden);
    EXPECT_EQ(s.Wert.A, Q->Koord);
    // The segment runs from Q to P, so u = P − Q = (1, 2, 3) − (2, 2, 3) = (−1, 0, 0).
    EXPECT_EQ(s.Wert.u, (TKoord3D{-1, 0, 0}));
}

TEST_F(AufloesungTest, EbeneGespeichertUndNormalenform)
{
    const TAufgeloest par = Ebenenwert(*a.Ebene({1, 2, 3}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_EQ(par.Code, rcWertVorhanden);
    EXPECT_EQ(par.Wert.A, (TKoord3D{1, 2, 3}));
    EXPECT_EQ(par.Wert.d2, (TKoord3D{0, 1, 0}));

    // Normal (0, 0, 2) with constant −4 describes the plane z = 2. The resolved point is (0, 0,
    // 2), and the tests below check that both directions are perpendicular to the normal and not
    // parallel to each other.
    const TAufgeloest nor = Ebenenwert(*a.EbeneNOR({0, 0, 2}, -4));   // z = 2
    EXPECT_EQ(nor.Code, rcWertVorhanden);
    EXPECT_EQ(nor.Wert.A, (TKoord3D{0, 0, 2}));
    EXPECT_EQ(Skalarprodukt(nor.Wert.d1, {0, 0, 1}), 0);
    EXPECT_EQ(Skalarprodukt(nor.Wert.d2, {0, 0, 1}), 0);
    EXPECT_FALSE(IstExaktNullvektor(Vektorprodukt(nor.Wert.d1, nor.Wert.d2)));
}

TEST_F(AufloesungTest, EbeneDurchDreiPunkteOhneToleranz)
{
    TfrPunkt* O = a.Punkt(0, 0, 0);
    TfrPunkt* X = a.Punkt(1, 0, 0);
    EXPECT_EQ(Ebenenwert(*a.Ebene(TEbene::fEPPP, {O, X, a.Punkt(2, 0, 0)})).Code, rcEbenePunkteKollinear);
    // The third point is off the x axis by only 0.000001 and is still accepted, so the
    // collinearity test uses no tolerance. d1 and d2 are the second and third points minus the
    // first.
    const TAufgeloest w = Ebenenwert(*a.Ebene(TEbene::fEPPP, {O, X, a.Punkt(2, 0.000001L, 0)}));
    EXPECT_EQ(w.Code, rcWertVorhanden);
    EXPECT_EQ(w.Wert.d1, (TKoord3D{1, 0, 0}));
    EXPECT_EQ(w.Wert.d2, (TKoord3D{2, 0.000001L, 0}));
}

TEST_F(AufloesungTest, EbeneDurchPunktUndZweiVektoren)
{
    TfrPunkt* P = a.Punkt(1, 1, 1);
    // (2, 4, 6) is twice (1, 2, 3), so the vectors are dependent.
    EXPECT_EQ(Ebenenwert(*a.Ebene(TEbene::fEPVV, {P, a.Vektor(1, 2, 3), a.Vektor(2, 4, 6)})).Code,
              rcEbeneVektorenAbhaengig);
    EXPECT_EQ(Ebenenwert(*a.Ebene(TEbene::fEPVV, {P, a.Vektor(1, 0, 0), a.Vektor(0, 0, 1)})).Code,
              rcWertVorhanden);
}

TEST_F(AufloesungTest, EbeneDurchPunktUndGeradeJeGeradenform)
{
    TfrPunkt* O = a.Punkt(0, 0, 0);
    TfrPunkt* A = a.Punkt(1, 0, 0);
    TfrPunkt* B = a.Punkt(2, 0, 0);
    struct Fall {
        TGerade* g;
        TAuflCode code;
    };
    // The first two cases are the same line along the x axis through O. The line given by two
    // points reports the three-point code, while the one given by point and vector reports that O
    // lies on it. A stored line through (3, 0, 0) along x also contains O.
    const Fall faelle[] = {
        {a.GeradePP(A, B), rcEbenePunktUndGeradenpunkteKollinear},
        {a.GeradePV(A, a.Vektor(1, 0, 0)), rcEbenePunktAufGerade},
        {a.GeradePV(A, a.Vektor(0, 0, 0)), rcEbeneGeradenrichtungNull},
        {a.Gerade({3, 0, 0}, {1, 0, 0}), rcEbenePunktAufGerade},
        {a.Gerade({3, 1, 0}, {1, 0, 0}), rcWertVorhanden},
        {a.GeradePP(A, a.Punkt(1, 1, 0)), rcWertVorhanden},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Ebenenwert(*a.Ebene(TEbene::fEPG, {O, f.g})).Code, f.code) << f.g->Name.toStdString();

    // d1 is the line's point minus O, A − O = (1, 0, 0), and d2 is the line's direction (0, 0, 1).
    const TAufgeloest w = Ebenenwert(*a.Ebene(TEbene::fEPG, {O, a.GeradePV(A, a.Vektor(0, 0, 1))}));
    EXPECT_EQ(w.Wert.A, (TKoord3D{0, 0, 0}));
    EXPECT_EQ(w.Wert.d1, (TKoord3D{1, 0, 0}));
    EXPECT_EQ(w.Wert.d2, (TKoord3D{0, 0, 1}));
}

TEST_F(AufloesungTest, EbeneDurchZweiGeraden)
{
    TGerade* g = a.Gerade({0, 0, 0}, {1, 0, 0});
    struct Fall {
        TGerade* h;
        TAuflCode code;
    };
    TfrPunkt* P = a.Punkt(5, 5, 5);
    // g is the x axis. The first case is the same axis with a reversed direction, the second is a
    // parallel to the y axis at height 1, the third crosses g at (2, 0, 0), and the last has no
    // value.
    const Fall faelle[] = {
        {a.Gerade({3, 0, 0}, {-2, 0, 0}), rcEbeneGeradenIdentisch},
        {a.Gerade({0, 0, 1}, {0, 1, 0}), rcEbeneGeradenWindschief},
        {a.Gerade({2, 0, 0}, {0, 1, 0}), rcWertVorhanden},
        {a.GeradePP(P, P), rcEbeneZweiteGeradeOhneWert},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Ebenenwert(*a.Ebene(TEbene::fEGG, {g, f.h})).Code, f.code) << f.h->Name.toStdString();

    TGerade* kaputt = a.GeradePP(P, P);
    EXPECT_EQ(Ebenenwert(*a.Ebene(TEbene::fEGG, {kaputt, g})).Code, rcEbeneErsteGeradeOhneWert);

    // For parallel lines d1 is g's direction and d2 is the second line's point minus g's point:
    // (1, 0, 4) − (0, 0, 0).
    const TAufgeloest parallel = Ebenenwert(*a.Ebene(TEbene::fEGG, {g, a.Gerade({1, 0, 4}, {3, 0, 0})}));
    EXPECT_EQ(parallel.Code, rcWertVorhanden);
    EXPECT_EQ(parallel.Wert.d1, (TKoord3D{1, 0, 0}));
    EXPECT_EQ(parallel.Wert.d2, (TKoord3D{1, 0, 4}));

    const TAufgeloest schneidend = Ebenenwert(*a.Ebene(TEbene::fEGG, {g, a.Gerade({2, 0, 0}, {0, 1, 0})}));
    // For lines that cross, d2 is the second line's direction instead of a difference of points.
    EXPECT_EQ(schneidend.Wert.d2, (TKoord3D{0, 1, 0}));
}

TEST_F(AufloesungTest, EbeneDurchPunktMitNormale)
{
    TfrPunkt* P = a.Punkt(1, 2, 3);
    EXPECT_EQ(Ebenenwert(*a.Ebene(TEbene::fEPV, {P, a.Vektor(0, 0, 0)})).Code, rcEbeneNormaleNull);
    // The normal (0, 0, 3) is not unit length. The plane keeps P as its point and gets directions
    // perpendicular to z.
    const TAufgeloest w = Ebenenwert(*a.Ebene(TEbene::fEPV, {P, a.Vektor(0, 0, 3)}));
    EXPECT_EQ(w.Code, rcWertVorhanden);
    EXPECT_EQ(w.Wert.A, P->Koord);
    EXPECT_EQ(Skalarprodukt(w.Wert.d1, {0, 0, 1}), 0);
    EXPECT_EQ(Skalarprodukt(w.Wert.d2, {0, 0, 1}), 0);
}

TEST_F(AufloesungTest, EbeneDurchGeradeUndVektor)
{
    TGerade* g = a.GeradePP(a.Punkt(1, 0, 0), a.Punkt(3, 0, 0));
    // g's direction is (3, 0, 0) − (1, 0, 0) = (2, 0, 0), which is parallel to (−1, 0, 0).
    EXPECT_EQ(Ebenenwert(*a.Ebene(TEbene::fEGV, {g, a.Vektor(-1, 0, 0)})).Code, rcEbeneGeradeVektorAbhaengig);
    const TAufgeloest w = Ebenenwert(*a.Ebene(TEbene::fEGV, {g, a.Vektor(0, 0, 1)}));
    EXPECT_EQ(w.Code, rcWertVorhanden);
    // The vector becomes d1 and the line's direction (2, 0, 0) becomes d2, with the line's first
    // point as A.
    EXPECT_EQ(w.Wert.A, (TKoord3D{1, 0, 0}));
    EXPECT_EQ(w.Wert.d1, (TKoord3D{0, 0, 1}));
    EXPECT_EQ(w.Wert.d2, (TKoord3D{2, 0, 0}));
}

TEST_F(AufloesungTest, RingVonVerweisenEndetMitFehler)
{
    // A point moved by the vector from itself to another point: only a damaged file can say so.
    TfrPunkt* P = a.PunktPV(nullptr, nullptr);
    // The references are filled in after creation so that P's shift depends on P itself.
    P->Anfangspunkt = a.Punkt(1, 1, 1);
    P->Verschiebung = a.Vektor2P(P, a.Punkt(0, 0, 0));
    EXPECT_EQ(Punktwert(*P).Code, rcUnaufloesbar);

    TGerade* g = a.GeradePV(a.Punkt(0, 0, 0), nullptr);
    // The line's direction is taken from the line itself, which forms a loop of length one.
    g->Vektor = a.VektorAus(g);
    EXPECT_EQ(Geradenwert(*g).Code, rcUnaufloesbar);
    // A plane built on the looping line reports rcUnaufloesbar, not one of the codes for a line
    // without value.
    EXPECT_EQ(Ebenenwert(*a.Ebene(TEbene::fEGV, {g, a.Vektor(0, 0, 1)})).Code, rcUnaufloesbar);
}

TEST_F(AufloesungTest, FehlenderOderFalscherVerweisIstUnaufloesbar)
{
    TfrPunkt* P = a.Punkt(1, 1, 1);
    TfrPunkt* Q = a.Punkt(2, 1, 1);
    TGerade* g = a.GeradePP(P, Q);
    // Removing Q from the list sets g's reference to it to null, as the next check shows.
    liste.Entfernen(liste.SlotVon(Q));
    EXPECT_EQ(g->Punkt2, nullptr);
    EXPECT_EQ(Geradenwert(*g).Code, rcUnaufloesbar);
    // A segment whose second reference is a vector rather than a point cannot be resolved.
    EXPECT_EQ(Streckenwert(*a.Strecke(P, a.Vektor(1, 0, 0))).Code, rcUnaufloesbar);
    TEbene* E = a.Ebene({}, {1, 0, 0}, {0, 1, 0});
    // 9 is not one of the plane's forms.
    E->Festlegung = 9;
    EXPECT_EQ(Ebenenwert(*E).Code, rcUnaufloesbar);
    // Asking for the wrong kind of value.
    EXPECT_EQ(Geradenwert(*P).Code, rcUnaufloesbar);
}

TEST_F(AufloesungTest, LangeKettenMitGemeinsamenVerweisenBleibenLinear)
{
    // P(k) = P(k−1) + (P(k−1) − P(k−2)): every point needs its predecessor
    // twice, so a walk without reuse would take 2^k steps.
    TDreiDBasisElement* vorletzter = a.Punkt(0, 0, 0);
    TDreiDBasisElement* letzter = a.Punkt(1, 0, 0);
    // Starting from P0 at 0 and P1 at 1, each step adds the last difference of 1. The loop builds
    // P2 to P40, so the final point lands at x = 40.
    for (int k = 2; k <= 40; ++k) {
        TDreiDBasisElement* neu = a.PunktPV(letzter, a.Vektor2P(vorletzter, letzter));
        vorletzter = letzter;
        letzter = neu;
    }
    const TAufgeloest w = Punktwert(*letzter);
    EXPECT_EQ(w.Code, rcWertVorhanden);
    EXPECT_EQ(w.Wert.A, (TKoord3D{40, 0, 0}));
}

}  // namespace
