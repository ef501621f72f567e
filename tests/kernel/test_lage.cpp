#include "kernel/Lage.h"

#include "kernel/Vektor.h"
#include "KoordVergleich.h"

#include <gtest/gtest.h>

TEST(PunktAufGerade, GeradeUndStrecke)
{
    struct Fall { TKoord3D P, A, u; bool aufGerade, aufStrecke; };
    const TKoord3D A{1, 1, 1}, u{2, 0, 0};
    const Fall faelle[] = {
        {{2, 1, 1}, A, u, true, true},             // inside
        {{1, 1, 1}, A, u, true, true},             // start
        {{3, 1, 1}, A, u, true, true},             // end
        {{3 + 1e-6L, 1, 1}, A, u, true, true},     // end + 2e-6/2: t = 1 + 5e-7
        {{3.00001L, 1, 1}, A, u, true, false},     // t = 1 + 5e-6
        {{-1, 1, 1}, A, u, true, false},           // t = -1
        {{2, 1.1L, 1}, A, u, false, false},        // off the line
        {{2, 2, 3}, {0, 0, 0}, {1, 1, 1.5L}, true, false},  // t = 2 in every axis
        {{0.5L, 0.5L, 0.75L}, {0, 0, 0}, {1, 1, 1.5L}, true, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(PunktAufGerade(f.P, f.A, f.u, false), f.aufGerade) << f.P;
        EXPECT_EQ(PunktAufGerade(f.P, f.A, f.u, true), f.aufStrecke) << f.P;
    }
}

TEST(PunktAufGerade, ParameterDerYAchseHatLockerereToleranz)
{
    // The cross product stays within Eps, but the parameters of the axes differ
    // by 1e-5 * 0.5: accepted when the deviation is in y, rejected in z.
    const TKoord3D u{0.1L, 1, 0};
    EXPECT_TRUE(PunktAufGerade(TKoord3D{0.05L, 0.500005L, 0}, Nullvektor, u, true));
    const TKoord3D v{0.1L, 0, 1};
    EXPECT_TRUE(PunktAufGerade(TKoord3D{0.05L, 0, 0.500005L}, Nullvektor, v, false));
    EXPECT_FALSE(PunktAufGerade(TKoord3D{0.05L, 0, 0.500005L}, Nullvektor, v, true));
}

TEST(PunktAufGerade, AchseOhneRichtungsanteilVerlangtGleicheKoordinate)
{
    // u has no x part; a point with a slightly different x passes the cross
    // product test but not the axis test of the segment.
    const TKoord3D u{0, 1, 0};
    EXPECT_TRUE(PunktAufGerade(TKoord3D{5e-7L, 0.5L, 0}, Nullvektor, u, false));
    EXPECT_TRUE(PunktAufGerade(TKoord3D{5e-7L, 0.5L, 0}, Nullvektor, u, true));
    EXPECT_FALSE(PunktAufGerade(TKoord3D{1e-6L, 0.5L, 0}, Nullvektor, u, true));
}

TEST(Lage, PunktInEbeneMitToleranz)
{
    const TKoord3D A{0, 0, 2};
    EXPECT_TRUE(PunktInEbene(TKoord3D{5, -7, 2}, A, E1, E2));
    EXPECT_TRUE(PunktInEbene(TKoord3D{5, -7, 2 + 1e-7L}, A, E1, E2));
    EXPECT_FALSE(PunktInEbene(TKoord3D{5, -7, 2.00001L}, A, E1, E2));
    // two lines in one plane: PunktInEbene(A, B, v, u)
    EXPECT_TRUE(PunktInEbene(Nullvektor, TKoord3D{0, 0, 1}, TKoord3D{1, 0, 1}, E1));
    EXPECT_FALSE(PunktInEbene(Nullvektor, TKoord3D{0, 0, 1}, E2, E1));
}

TEST(Lage, KomplanarUndParallelVergleichenExakt)
{
    EXPECT_TRUE(VierPunkteKomplanar(Nullvektor, E1, E2, TKoord3D{3, 4, 0}));
    EXPECT_FALSE(VierPunkteKomplanar(Nullvektor, E1, E2, TKoord3D{3, 4, 1e-9L}));
    EXPECT_TRUE(Parallel3(TKoord3D{1, 1, 1}, TKoord3D{3, 1, 1}, E1));
    EXPECT_FALSE(Parallel3(TKoord3D{1, 1, 1}, TKoord3D{3, 1, 1 + 1e-9L}, E1));
}

TEST(Lage, SpannVektorenStehenSenkrechtAufNormaleUndSindUnabhaengig)
{
    const TKoord3D normalen[] = {E1, E2, E3, {1, 2, 3}, {0, 1, 1}, {0, 0, -5}, {1, 1, 0}, {-2, 0, 7}};
    for (const TKoord3D& n : normalen) {
        const TSpannVektoren s = SpannVektoren(n);
        EXPECT_EQ(Skalarprodukt(s.d1, n), 0) << n;
        EXPECT_EQ(Skalarprodukt(s.d2, n), 0) << n;
        EXPECT_FALSE(IstExaktNullvektor(Vektorprodukt(s.d1, s.d2))) << n;
    }
    const TSpannVektoren x = SpannVektoren(E1);
    EXPECT_EQ(x.d1, Vektorprodukt(E1, E2));
    EXPECT_EQ(x.d2, Vektorprodukt(E1, E3));
}

TEST(Lage, EbenenPunktLiegtAufErsterAchseMitNormalanteil)
{
    struct Fall { TKoord3D n; Real d; TKoord3D punkt; };
    const Fall faelle[] = {
        {{2, 1, 1}, -4, {2, 0, 0}},
        {{0, 4, 1}, 2, {0, -0.5L, 0}},
        {{0, 0, -2}, 6, {0, 0, 3}},
        {{0, 0, 0}, 6, {0, 0, 0}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(EbenenPunkt(f.n, f.d), f.punkt) << f.n;
}
