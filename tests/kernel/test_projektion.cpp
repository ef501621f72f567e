/*
 * Checks the oblique projection Schraegbild on fixed points, and checks that moving a point along
 * Blickrichtung does not change its image. Also checks RechteckSkalieren, Interpoliere and Grenzen
 * on small inputs worked out by hand.
 */
#include "kernel/Geometriehilfen.h"
#include "kernel/Projektion.h"

#include "kernel/Vektor.h"
#include "KoordVergleich.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Projektion, Schraegbild)
{
    struct Fall { TKoord3D p; Real h, v; };
    // In these cases, x = 0 passes y and z straight through as horizontal and vertical, and each
    // unit of x adds -0.35355339 to both. So (-2,1,1) gives 1 + 0.70710678. EXPECT_EQ requires
    // these literals exactly.
    const Fall faelle[] = {
        {{0, 3, 4}, 3, 4},
        {{1, 0, 0}, -0.35355339L, -0.35355339L},
        {{-2, 1, 1}, 1.70710678L, 1.70710678L},
    };
    for (const Fall& f : faelle) {
        const TKoord2D b = Schraegbild(f.p);
        EXPECT_EQ(b.x, f.h) << f.p;
        EXPECT_EQ(b.y, f.v) << f.p;
    }
}

TEST(Projektion, BlickrichtungFaelltAufEinenBildpunkt)
{
    const TKoord3D P{1, 2, 3};
    const TKoord2D a = Schraegbild(P);
    const TKoord2D b = Schraegbild(P + Real(10) * Blickrichtung());
    EXPECT_NEAR(double(a.x), double(b.x), 1e-7);
    EXPECT_NEAR(double(a.y), double(b.y), 1e-7);
    EXPECT_EQ(Blickrichtung(), (TKoord3D{-2.828427125L, -1, -1}));
}

TEST(Geometriehilfen, RechteckSkalierenUmDieMitte)
{
    // The initializer reads as x1, y1, x2, y2. x from 0 to 4 about centre 2 doubles to -2..6, and
    // y from 10 to 20 about 15 halves to 12.5..17.5.
    const TRechteck r = RechteckSkalieren({0, 10, 4, 20}, 2, 0.5L);
    EXPECT_EQ(r.x1, -2);
    EXPECT_EQ(r.x2, 6);
    EXPECT_EQ(r.y1, 12.5L);
    EXPECT_EQ(r.y2, 17.5L);
}

TEST(Geometriehilfen, Interpoliere)
{
    // The third argument is an x between the two points' x values. 1 of 0..4 is a quarter of the
    // way, giving y = 0 + 8/4 = 2 and z = 10 - 8/4 = 8.
    const TYZ m = Interpoliere({0, 0, 10}, {4, 8, 2}, 1);
    EXPECT_EQ(m.y, 2);
    EXPECT_EQ(m.z, 8);
    const TYZ rueck = Interpoliere({4, 8, 2}, {0, 0, 10}, 4);
    EXPECT_EQ(rueck.y, 8);
    EXPECT_EQ(rueck.z, 2);
}

TEST(Geometriehilfen, GrenzenJeAchse)
{
    const std::vector<TKoord3D> punkte{{1, 5, -1}, {3, 2, -4}, {-2, 7, 0}, {0, 0, 9}};
    const TGrenzen g = Grenzen(punkte);
    EXPECT_EQ(g.Min, (TKoord3D{-2, 0, -4}));
    EXPECT_EQ(g.Max, (TKoord3D{3, 7, 9}));
    const TKoord3D einer{1, 2, 3};
    const TGrenzen e = Grenzen(std::span(&einer, 1));
    EXPECT_EQ(e.Min, einer);
    EXPECT_EQ(e.Max, einer);
}
