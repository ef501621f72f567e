// The tangent's equation as the reading mode writes it beside the point.
#include "curves/Kurvenbild.h"
#include "curves/Lesetexte.h"

#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

// y = a2·x² + a1·x + a0 through three points (mode 2).
Kurve Parabel(double a2, double a1, double a0)
{
    Kurve k;
    k.Modus = 2;
    for (int i = 0; i < 3; ++i) {
        const double x = i - 1.0;
        k.PunktX[i] = x;
        k.PunktY[i] = a2 * x * x + a1 * x + a0;
    }
    k.BerechneKoeff();
    return k;
}

struct Fall {
    const char* name;
    double a2, a1, a0;
    double x;
    const char* text;
};

class TangentengleichungTest : public testing::TestWithParam<Fall> {};

TEST_P(TangentengleichungTest, WritesSlopeAndIntercept)
{
    const Fall& f = GetParam();
    EXPECT_EQ(Tangentengleichung(Parabel(f.a2, f.a1, f.a0), f.x, QLatin1Char(',')), QString::fromUtf8(f.text));
}

// f(x) = x²: at x0 the tangent is 2·x0·x − x0².
INSTANTIATE_TEST_SUITE_P(
    Faelle, TangentengleichungTest,
    testing::Values(
        Fall{"rising_with_negative_intercept", 1, 0, 0, 0.98, "t(x) = 1,96x − 0,96"},
        Fall{"rising_with_positive_intercept", 0, 1.96, 1.04, 3, "t(x) = 1,96x + 1,04"},
        Fall{"falling", 1, 0, 0, -2, "t(x) = −4,00x − 4,00"},
        Fall{"horizontal", 1, 0, 3, 0, "t(x) = 3,00"},
        Fall{"horizontal_negative", -1, 0, -2, 0, "t(x) = −2,00"},
        Fall{"through_the_origin", 0, -0.5, 0, 1, "t(x) = −0,50x"},
        Fall{"zero", 1, 0, 0, 0, "t(x) = 0,00"},
        Fall{"rounding_to_zero_is_left_out", 0, 2, 0.001, 1, "t(x) = 2,00x"}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Tangentenfigur, HoldsTheEquationBesideThePoint)
{
    Abbildung abb;
    abb.Zentriere(400, 400);
    for (double x : {-1.0, 1.0}) {
        const Figur f = Tangentenfigur(Parabel(1, 0, 0), abb, x, Darstellung(), QLatin1Char('.'));
        const Figurteil* text = nullptr;
        for (const Figurteil& t : f.Teile)
            if (t.art == Figurteil::Text)
                text = &t;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Inhalt, Tangentengleichung(Parabel(1, 0, 0), x, QLatin1Char('.')));
        EXPECT_TRUE(text->Inhalt.contains(QLatin1String("2.00x")));
        const QPoint punkt(abb.BildX(x), abb.BildY(1));
        EXPECT_GT(text->Mitte.x(), punkt.x());
        // Below the point where the tangent rises, above where it falls.
        if (x > 0) {
            EXPECT_GT(text->Mitte.y(), punkt.y());
        } else {
            EXPECT_LT(text->Mitte.y(), punkt.y());
        }
    }
}

}  // namespace
