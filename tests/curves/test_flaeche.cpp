// Integral and area between curve and x axis, from the antiderivative.
#include "curves/Flaeche.h"

#include "Testkurven.h"

#include <gtest/gtest.h>

using namespace bogenzeit;
using testkurven::Scheitel;

namespace {

// Through y = c0 + c1·x + c2·x² + c3·x³ at x = −2 … 1 (mode 3) or the first
// three of them (mode 2).
Kurve Durch(int modus, std::array<double, 4> c)
{
    Kurve k;
    k.Modus = modus;
    for (int i = 0; i <= modus; ++i) {
        const double x = i - 2.0;
        k.PunktX[i] = x;
        k.PunktY[i] = c[0] + x * (c[1] + x * (c[2] + x * c[3]));
    }
    k.BerechneKoeff();
    return k;
}

struct Fall {
    const char* name;
    Kurve kurve;
    double a, b;
    double integral, flaeche;
};

class FlaecheTest : public testing::TestWithParam<Fall> {};

TEST_P(FlaecheTest, IntegratesExactlyAndCountsPartsBelowTheAxis)
{
    const Fall& f = GetParam();
    const Flaechenwert w = FlaecheZwischen(f.kurve, f.a, f.b);
    EXPECT_NEAR(w.Integral, f.integral, 1e-12);
    EXPECT_NEAR(w.Flaeche, f.flaeche, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FlaecheTest,
    testing::Values(
        Fall{"arch", Durch(2, {0, 4, -1, 0}), 0, 4, 32.0 / 3, 32.0 / 3},
        Fall{"arch_backwards", Durch(2, {0, 4, -1, 0}), 4, 0, -32.0 / 3, 32.0 / 3},
        Fall{"odd_cubic_cancels", Durch(3, {0, -1, 0, 1}), -1, 1, 0, 0.5},
        Fall{"below_the_axis", Durch(2, {-1, 0, 1, 0}), -1, 1, -4.0 / 3, 4.0 / 3},
        Fall{"vertex_form", Scheitel(2, -1, 1), 1, 3, -4.0 / 3, 4.0 / 3},
        Fall{"empty_interval", Durch(2, {0, 4, -1, 0}), 2, 2, 0, 0}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(NaechsteNullstellen, TakesTheNeighboursAboutTheOrigin)
{
    double a = 0, b = 0;
    ASSERT_TRUE(NaechsteNullstellen(Durch(2, {0, 4, -1, 0}), a, b));
    EXPECT_NEAR(a, 0, 1e-12);
    EXPECT_NEAR(b, 4, 1e-12);
    // x³ − x: zeros −1, 0, 1; both pairs are as near, the first is taken.
    ASSERT_TRUE(NaechsteNullstellen(Durch(3, {0, -1, 0, 1}), a, b));
    EXPECT_NEAR(a, -1, 1e-12);
    EXPECT_NEAR(b, 0, 1e-12);
    EXPECT_FALSE(NaechsteNullstellen(Durch(2, {1, 0, 1, 0}), a, b));  // x² + 1
}

}  // namespace
