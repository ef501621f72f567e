/*
 * Checks that Rasten snaps values to tenths or whole numbers, or leaves them as they are with
 * KeinEinrasten, and that Runde rounds to the nearest integer, sending exact halves to the even
 * neighbour.
 */
#include "curves/Rasten.h"

#include <gtest/gtest.h>

using namespace bogenzeit;

TEST(Rasten, SnapsHalvesToTheEvenNeighbour)
{
    struct Fall {
        double wert;
        int modus;
        double erwartet;
    };
    const Fall faelle[] = {
        {0.25, EinrastenZehntel, 0.2},  {0.75, EinrastenZehntel, 0.8},
        {0.26, EinrastenZehntel, 0.3},  {1.04, EinrastenZehntel, 1.0},
        {-0.25, EinrastenZehntel, -0.2}, {-1.37, EinrastenZehntel, -1.4},
        {2.5, EinrastenGanz, 2},        {3.5, EinrastenGanz, 4},
        {-2.5, EinrastenGanz, -2},      {0.51, EinrastenGanz, 1},
        {0.26, KeinEinrasten, 0.26},    {-7.123, KeinEinrasten, -7.123},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Rasten(f.wert, f.modus), f.erwartet, 1e-12) << f.wert << " mode " << f.modus;
}

TEST(Rasten, RundeGoesToEven)
{
    EXPECT_EQ(Runde(0.5), 0);
    EXPECT_EQ(Runde(1.5), 2);
    EXPECT_EQ(Runde(-1.5), -2);
    EXPECT_EQ(Runde(17.333), 17);
    EXPECT_EQ(Runde(37.5), 38);
    // 37.5 goes up to 38 and 112.5 goes down to 112, because each half goes to the even integer.
    EXPECT_EQ(Runde(112.5), 112);
}
