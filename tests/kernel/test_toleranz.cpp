/*
 * Pins the tolerances. IstNull accepts magnitudes up to and including 1e-6. IstNullvektor and
 * VGleich accept deviations of 1e-7 or 5e-7 but reject 2e-6 and 1e-5. IstExaktNullvektor demands
 * exact zero.
 */
#include "kernel/Toleranz.h"

#include <gtest/gtest.h>

TEST(Toleranz, GrenzeEpsGehoertZuNull)
{
    struct Fall { Real x; bool null; };
    const Fall faelle[] = {{0, true}, {1e-6L, true}, {-1e-6L, true}, {1.000001e-6L, false}, {-2e-6L, false}};
    for (const auto& f : faelle) EXPECT_EQ(IstNull(f.x), f.null) << static_cast<double>(f.x);
}

TEST(Toleranz, NullvektorUngefaehrUndExakt)
{
    const TKoord3D klein{1e-7L, -1e-7L, 0};
    EXPECT_TRUE(IstNullvektor(klein));
    EXPECT_FALSE(IstExaktNullvektor(klein));
    EXPECT_TRUE(IstExaktNullvektor(Nullvektor));
    EXPECT_FALSE(IstNullvektor(TKoord3D{0, 0, 2e-6L}));
    EXPECT_TRUE(VGleich(TKoord3D{1, 2, 3}, TKoord3D{1 + 5e-7L, 2, 3 - 5e-7L}));
    EXPECT_FALSE(VGleich(TKoord3D{1, 2, 3}, TKoord3D{1, 2.00001L, 3}));
}
