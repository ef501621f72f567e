// The y-intercept S_y, marked with the characteristic points unless one of
// them already stands on the y axis.
#include "curves/BesonderePunkte.h"

#include "Testkurven.h"

#include <gtest/gtest.h>

using namespace bogenzeit;
using testkurven::Scheitel;

namespace {

// The parabola through three points of y = a2·x² + a1·x + a0 at x = 2, 3, 4
// (none on the y axis, so S_y is no defining point).
Kurve Parabel(double a2, double a1, double a0)
{
    Kurve k;
    k.Modus = 2;
    for (int i = 0; i < 3; ++i) {
        const double x = i + 2.0;
        k.PunktX[i] = x;
        k.PunktY[i] = a2 * x * x + a1 * x + a0;
    }
    k.BerechneKoeff();
    return k;
}

struct Fall {
    const char* name;
    Kurve kurve;
    std::vector<const char*> beschriftungen;  // all marked points, in order
};

class AchsenabschnittTest : public testing::TestWithParam<Fall> {};

TEST_P(AchsenabschnittTest, MarksTheYInterceptOnce)
{
    const Fall& f = GetParam();
    std::vector<QString> gelesen;
    for (const BesondererPunkt& p : MarkiertePunkte(f.kurve))
        gelesen.push_back(Punktbeschriftung(p, QLatin1Char(',')));
    std::vector<QString> erwartet;
    for (const char* t : f.beschriftungen)
        erwartet.push_back(QString::fromUtf8(t));
    EXPECT_EQ(gelesen, erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AchsenabschnittTest,
    testing::Values(
        Fall{"factored_parabola", Parabel(1, 1, -2), {"N(-2,00|0,00)", "N(1,00|0,00)", "T(-0,50|-2,25)", "Sy(0,00|-2,00)"}},
        Fall{"constant", Parabel(0, 0, 3), {"Sy(0,00|3,00)"}},
        Fall{"line", Parabel(0, 2, 1), {"N(-0,50|0,00)", "Sy(0,00|1,00)"}},
        Fall{"vertex_on_the_axis", Parabel(1, 0, -1), {"N(-1,00|0,00)", "N(1,00|0,00)", "T(0,00|-1,00)"}},
        Fall{"zero_on_the_axis", Parabel(1, -2, 0), {"N(0,00|0,00)", "N(2,00|0,00)", "T(1,00|-1,00)"}},
        Fall{"vertex_form", Scheitel(1, 2, 1), {"T(1,00|2,00)", "Sy(0,00|3,00)"}}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Achsenabschnitt, AnUndefinedCurveHasNone)
{
    Kurve k = Parabel(1, 0, 0);
    k.PunktX[1] = k.PunktX[0];
    k.BerechneKoeff();
    ASSERT_FALSE(k.Definiert);
    EXPECT_TRUE(MarkiertePunkte(k).empty());
}

}  // namespace
