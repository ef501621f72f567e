/*
 * Checks NaechsteLesestelle against a table of cases: a position on the grid moves one full step,
 * a position between grid lines moves to the nearer multiple in the chosen direction, results stay
 * within the bounds -8 and 8, and direction zero returns the position unchanged.
 */
#include "curves/Lesetexte.h"

#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

struct Fall {
    const char* name;
    double x;
    double schritt;
    int richtung;
    double erwartet;
};

class LesestelleTest : public testing::TestWithParam<Fall> {};

TEST_P(LesestelleTest, StepsToTheNextMultiple)
{
    const Fall& f = GetParam();
    EXPECT_NEAR(NaechsteLesestelle(f.x, f.schritt, f.richtung, -8, 8), f.erwartet, 1e-12);
}

// The two noise cases lie within rounding error of 0.3, so they count as on the grid:
// 0.30000000000000004 stepping right gives 0.4 rather than 0.3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LesestelleTest,
    testing::Values(Fall{"right_from_grid", 0.5, 0.1, 1, 0.6},
                    Fall{"left_from_grid", 0.5, 0.1, -1, 0.4},
                    Fall{"right_between", 0.537, 0.1, 1, 0.6},
                    Fall{"left_between", 0.537, 0.1, -1, 0.5},
                    Fall{"noise_below_grid", 0.30000000000000004, 0.1, 1, 0.4},
                    Fall{"noise_above_grid", 0.29999999999999999, 0.1, -1, 0.2},
                    Fall{"negative", -1.25, 0.5, 1, -1.0},
                    Fall{"through_zero", 0.1, 0.1, -1, 0.0},
                    Fall{"whole_units", 2.0, 1.0, -1, 1.0},
                    Fall{"clamped_right", 7.95, 0.1, 1, 8.0},
                    Fall{"stays_at_right_edge", 8.0, 0.1, 1, 8.0},
                    Fall{"clamped_left", -8.0, 0.5, -1, -8.0},
                    Fall{"no_direction", 0.537, 0.1, 0, 0.537}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Lesestelle, ZeroIsWrittenWithoutSign)
{
    // Stepping left from 0.1 by 0.1 reaches zero, which must come back as +0.0 rather than -0.0.
    EXPECT_FALSE(std::signbit(NaechsteLesestelle(0.1, 0.1, -1, -8, 8)));
}

}  // namespace
