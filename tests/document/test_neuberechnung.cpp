#include "elements/Liste.h"
#include "document/Neuberechnung.h"
#include "elements/Element.h"
#include "testbau/Aufbau.h"

#include <gtest/gtest.h>

namespace {

// A document whose file stored stale values for its dependent elements: the
// midpoint M of A and B and the counter-vector w of v.
struct TVeraltet {
    TVeraltet()
    {
        TAufbau a(liste);
        A = a.Punkt(1, 2, 3, "A");
        B = a.Punkt(5, 0, -1, "B");
        M = a.Punkt(0, 0, 0, "M");
        M->Entstehung.Entstehungsart = eaMittelpunkt;
        M->Entstehung.Entstehungselemente = {A, B, nullptr};
        v = a.Vektor(1, 1, 0, "v");
        w = a.Neu<TVektor>("w");
        w->Entstehung.Entstehungsart = eaGegenvektor;
        w->Entstehung.Entstehungselemente = {v, nullptr, nullptr};
    }
    TListe liste;
    TfrPunkt *A, *B, *M;
    TVektor *v, *w;
};

TEST(Neuberechnung, AbgeleiteteElementeOhneSzene)
{
    TVeraltet t;
    EXPECT_TRUE(AlleNeuberechnen(t.liste).empty());
    EXPECT_EQ(t.M->Koord, (TKoord3D{3, 1, 1}));
    EXPECT_EQ(t.w->Komponenten, (TKoord3D{-1, -1, 0}));
    EXPECT_EQ(t.M->Entstehung.Entstehungsart, eaMittelpunkt);
}

TEST(Neuberechnung, VerborgeneWartenVektorenNie)
{
    TVeraltet t;
    t.M->sichtbar = false;
    t.w->sichtbar = false;   // vectors are never drawn, but always kept current
    AlleNeuberechnen(t.liste);
    EXPECT_EQ(t.M->Koord, (TKoord3D{0, 0, 0}));
    EXPECT_EQ(t.w->Komponenten, (TKoord3D{-1, -1, 0}));
}

TEST(Neuberechnung, OhneEingabenWirdDieEntstehungVergessen)
{
    TVeraltet t;
    t.M->Koord = {7, 7, 7};
    t.liste.Entfernen(2);   // B goes, so M has nothing to follow
    AlleNeuberechnen(t.liste);
    EXPECT_EQ(t.M->Entstehung.Entstehungsart, eaKeine);
    EXPECT_EQ(t.M->Koord, (TKoord3D{7, 7, 7}));   // it stays where it was
}

}  // namespace
