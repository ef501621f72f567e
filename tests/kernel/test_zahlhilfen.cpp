/*
 * Checks the numeric helpers: rounding with halves going to the even neighbour, min, max and
 * clamping, swapping, sign, and the base-10 logarithm and power with their constants.
 */
#include "kernel/Zahlhilfen.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(Zahlhilfen, RundeHalbeZurGeradenNachbarzahl)
{
    struct Fall { Real x; int r; };
    // Runde returns an int. Halves go to the even neighbour (2.5 → 2, -3.5 → -4), and values
    // beyond the int range clamp to INT_MAX or INT_MIN.
    const Fall faelle[] = {{2.5L, 2},   {3.5L, 4},   {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {1.5L, 2},
                           {2.4999L, 2}, {2.5001L, 3}, {-0.4L, 0},  {7, 7},      {1e12L, INT_MAX},
                           {-1e12L, INT_MIN}};
    for (const auto& f : faelle) EXPECT_EQ(Runde(f.x), f.r) << static_cast<double>(f.x);
    // NaN rounds to 0.
    EXPECT_EQ(Runde(std::numeric_limits<Real>::quiet_NaN()), 0);
    // RundeGanz keeps the result as Real, so 1e12 + 0.5 rounds without clamping to the even
    // neighbour 1e12.
    EXPECT_EQ(RundeGanz(1e12L + 0.5L), 1e12L);
    EXPECT_EQ(RundeGanz(-4.5L), -4);
}

TEST(Zahlhilfen, MinMaxBegrenze)
{
    EXPECT_EQ(MaxR(1, 2), 2);
    EXPECT_EQ(MinR(1, 2), 1);
    EXPECT_EQ(MaxI(-3, -4), -3);
    EXPECT_EQ(MinI(-3, -4), -4);
    struct Fall { Real wert, ergebnis; };
    const Fall faelle[] = {{-1, 0}, {0, 0}, {0.5L, 0.5L}, {1, 1}, {2, 1}};
    for (const auto& f : faelle) EXPECT_EQ(Begrenze(f.wert, 0, 1), f.ergebnis);
    EXPECT_EQ(BegrenzeI(300, 0, 255), 255);
    EXPECT_EQ(BegrenzeI(-5, 0, 255), 0);
    EXPECT_EQ(BegrenzeI(17, 0, 255), 17);
}

TEST(Zahlhilfen, Tausche)
{
    Real a = 1, b = 2;
    Tausche(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    int i = 3, j = 4;
    Tausche(i, j);
    EXPECT_EQ(i, 4);
    EXPECT_EQ(j, 3);
}

TEST(Zahlhilfen, Vorzeichen)
{
    EXPECT_EQ(Vorzeichen(3.5L), 1);
    EXPECT_EQ(Vorzeichen(-1e-30L), -1);
    EXPECT_EQ(Vorzeichen(0), 0);
    // Negative zero counts as zero, not as negative.
    EXPECT_EQ(Vorzeichen(-0.0L), 0);
}

TEST(Zahlhilfen, Log10UndPot10)
{
    EXPECT_NEAR(static_cast<double>(Log10(1000)), 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(Log10(0.01L)), -2, 1e-15);
    // Zero and negative arguments return -1e30 instead of NaN or infinity.
    EXPECT_EQ(Log10(0), -1e30L);
    EXPECT_EQ(Log10(-5), -1e30L);
    EXPECT_NEAR(static_cast<double>(Pot10(2)), 100, 1e-13);
    EXPECT_NEAR(static_cast<double>(Pot10(-3)), 0.001, 1e-18);
    EXPECT_EQ(Pot10(0), 1);
    EXPECT_NEAR(static_cast<double>(PiDurch180 * 180), static_cast<double>(Pi), 1e-15);
    EXPECT_EQ(Ln10, std::log(10.0L));
}

}  // namespace
