/*
 * Checks the vector helpers: arithmetic and its in-place forms, the right-handed cross and triple
 * products, Betrag and Normiere including the zero vector, and Zwischenwinkel for right, straight,
 * zero and tiny angles.
 */
#include "kernel/Vektor.h"

#include "KoordVergleich.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// Pi in Real precision, used for the expected angles in radians.
const Real Pi = std::acos(Real(-1));
}

TEST(Vektor, Grundrechenarten)
{
    const TKoord3D a{1, 2, 3}, b{-4, 5, 0.5L};
    EXPECT_EQ(VSumme(a, b), (TKoord3D{-3, 7, 3.5L}));
    EXPECT_EQ(VDifferenz(a, b), (TKoord3D{5, -3, 2.5L}));
    // Verbindung(a, b) is b − a, the reverse of VDifferenz. Geradenpunkt(a, b, 2) is a + 2·b =
    // (1−8, 2+10, 3+1).
    EXPECT_EQ(Verbindung(a, b), (TKoord3D{-5, 3, -2.5L}));
    EXPECT_EQ(VSkaliere(a, -2), (TKoord3D{-2, -4, -6}));
    EXPECT_EQ(Mitte(a, b), (TKoord3D{-1.5L, 3.5L, 1.75L}));
    EXPECT_EQ(Geradenpunkt(a, b, 2), (TKoord3D{-7, 12, 4}));
    EXPECT_EQ(Skalarprodukt(a, b), -4 + 10 + 1.5L);
}

TEST(Vektor, InPlaceFormenAendernNurIhrArgument)
{
    const TKoord3D original{1, -2, 3};
    TKoord3D v = original;
    // VSkaliere returns a scaled copy and leaves v unchanged, while VSkaliereHier and VNegiere
    // change v itself.
    const TKoord3D kopie = VSkaliere(v, 3);
    EXPECT_EQ(v, original);
    EXPECT_EQ(kopie, (TKoord3D{3, -6, 9}));
    VSkaliereHier(v, 3);
    EXPECT_EQ(v, kopie);
    VNegiere(v);
    EXPECT_EQ(v, (TKoord3D{-3, 6, -9}));
}

TEST(Vektor, VektorproduktIstRechtshaendig)
{
    EXPECT_EQ(Vektorprodukt(E1, E2), E3);
    EXPECT_EQ(Vektorprodukt(E2, E3), E1);
    EXPECT_EQ(Vektorprodukt(E3, E1), E2);
    EXPECT_EQ(Vektorprodukt(E2, E1), (TKoord3D{0, 0, -1}));
    EXPECT_EQ(Vektorprodukt(TKoord3D{1, 2, 3}, TKoord3D{4, 5, 6}), (TKoord3D{-3, 6, -3}));
    EXPECT_EQ(Spatprodukt(E1, E2, E3), 1);
    EXPECT_EQ(Spatprodukt(E2, E1, E3), -1);
    // (4,5,6)×(7,8,10) = (2,2,-3), and its dot product with (1,2,3) is 2 + 4 − 9 = −3.
    EXPECT_EQ(Spatprodukt(TKoord3D{1, 2, 3}, TKoord3D{4, 5, 6}, TKoord3D{7, 8, 10}), -3);
}

TEST(Vektor, BetragUndNormiere)
{
    EXPECT_EQ(Betrag(TKoord3D{3, 4, 12}), 13);
    TKoord3D v{0, 3, -4};
    Normiere(v);
    EXPECT_TRUE(KoordNahe(v, TKoord3D{0, 0.6L, -0.8L}));
    TKoord3D n = Nullvektor;
    // Normalising the zero vector must leave it zero rather than turning it into NaN.
    Normiere(n);
    EXPECT_TRUE(IstExaktNullvektor(n) && !std::isnan(n.x));
    // A tiny but non-zero vector is still normalised: only exactly 0 counts.
    TKoord3D klein{1e-9L, 0, 0};
    Normiere(klein);
    EXPECT_TRUE(KoordNahe(klein, E1));
}

TEST(Vektor, Zwischenwinkel)
{
    struct Fall { TKoord3D a, b; Real winkel; };
    const Fall faelle[] = {
        {E1, E2, Pi / 2},
        {E1, TKoord3D{-1, 0, 0}, Pi},
        {E1, TKoord3D{5, 0, 0}, 0},
        {E1, Nullvektor, 0},
        {Nullvektor, Nullvektor, 0},
        {E1, TKoord3D{1, 1, 0}, Pi / 4},
        {E1, TKoord3D{-1, 1, 0}, 3 * Pi / 4},
        {TKoord3D{1, 0, 0}, TKoord3D{1, 1e-8L, 0}, 1e-8L},
        {TKoord3D{1, 2, 3}, TKoord3D{-2, -4, -6}, Pi},
    };
    // A zero vector yields angle 0. Opposite or almost equal directions must still give a number,
    // accurate to 1e-9.
    for (const Fall& f : faelle) {
        const Real w = Zwischenwinkel(f.a, f.b);
        EXPECT_FALSE(std::isnan(w)) << f.a << f.b;
        EXPECT_NEAR(double(w), double(f.winkel), 1e-9) << f.a << f.b;
    }
}
