// Exact values: the curve's coefficients as fractions, characteristic points
// as fractions and √-forms, and the equation in school notation.
#include "curves/BesonderePunkte.h"
#include "curves/ExakteWerte.h"
#include "curves/Gleichungstext.h"

#include "Testkurven.h"

#include <gtest/gtest.h>
#include <string>

using namespace bogenzeit;
using testkurven::Scheitel;

namespace {

// Through the polynomial c at x = start, start + 1, … (mode = degree, at least 2).
Kurve Durch(int modus, std::array<double, 5> c, double start = -2)
{
    Kurve k;
    k.Modus = modus;
    for (int i = 0; i <= modus; ++i) {
        const double x = start + i;
        k.PunktX[size_t(i)] = x;
        k.PunktY[size_t(i)] = c[0] + x * (c[1] + x * (c[2] + x * (c[3] + x * c[4])));
    }
    k.BerechneKoeff();
    return k;
}

std::vector<std::string> Beschriftungen(const Kurve& k)
{
    ExaktePolynom c;
    EXPECT_TRUE(ExakteKoeffizienten(k, c));
    std::vector<std::string> texte;
    for (const BesondererPunkt& p : MarkiertePunkte(k))
        texte.push_back(ExaktePunktbeschriftung(p, c, QLatin1Char(',')).toStdString());
    return texte;
}

}  // namespace

TEST(ExakteWerte, CoefficientsFromPointsOnTenthsAndFractions)
{
    Kurve k;
    k.Modus = 2;
    k.PunktX = {0.1, 0.2, 0.3};
    k.PunktY = {1.0 / 3, 0, 0.5};
    k.BerechneKoeff();
    ExaktePolynom c;
    ASSERT_TRUE(ExakteKoeffizienten(k, c));
    // Lagrange by hand: c2 = (1/3)/0.02 − 0/(−0.01)·… gives 250/3 + 25 …; check by values instead.
    for (double x : {0.1, 0.2, 0.3}) {
        Bruch bx;
        ASSERT_TRUE(BruchAus(x, 10, bx));
        const Bruch y = c[0] + bx * (c[1] + bx * (c[2] + bx * (c[3] + bx * c[4])));
        EXPECT_NEAR(y.Wert(), k.Wert(x), 1e-12);
        Bruch py;
        ASSERT_TRUE(BruchAus(k.Wert(x), 1000, py));
        EXPECT_EQ(y, py);
    }
    // A point that is no short fraction gives no exact coefficients.
    k.PunktY[1] = 3.14159265358979;
    k.BerechneKoeff();
    EXPECT_FALSE(ExakteKoeffizienten(k, c));
}

TEST(ExakteWerte, CharacteristicPointsAsFractionsAndRoots)
{
    struct Fall {
        const char* name;
        Kurve kurve;
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {
        // x² − 4x + 1: zeros 2 ± √3, minimum T(2|−3).
        {"parabola_with_roots", Durch(2, {1, -4, 1, 0, 0}), {"N(2 − √3|0)", "N(2 + √3|0)", "T(2|−3)", "Sy(0|1)"}},
        // Vertex form: 3(x − 1/2)² − 1/3 as a mode 1 curve; zeros 1/2 ± 1/3.
        {"vertex_mode", Scheitel(0.5, -1.0 / 3, 3), {"N(1/6|0)", "N(5/6|0)", "T(1/2|−1/3)", "Sy(0|5/12)"}},
        // x² − 2: zeros ±√2.
        {"plus_minus_root", Durch(2, {-2, 0, 1, 0, 0}), {"N(−√2|0)", "N(√2|0)", "T(0|−2)"}},
        // x³ − 3x: zeros 0, ±√3; H(−1|2), T(1|−2); W(0|0) is also the zero.
        {"cubic", Durch(3, {0, -3, 0, 1, 0}), {"N(−√3|0)", "N(√3|0)", "H(−1|2)", "T(1|−2)", "W(0|0)"}},
        // 1/3 x³ − x: extrema at ±1 with thirds.
        {"cubic_thirds", Durch(3, {0, -1, 0, 1.0 / 3, 0}), {"N(−√3|0)", "N(√3|0)", "H(−1|2/3)", "T(1|−2/3)", "W(0|0)"}},
        // x³ − 3x² + 1: extrema 0 and 2; zeros of an irreducible cubic stay decimal.
        {"irreducible_cubic", Durch(3, {1, 0, -3, 1, 0}),
         {"N(−0,53|0)", "N(0,65|0)", "N(2,88|0)", "H(0|1)", "T(2|−3)", "W(1|−1)"}},
        // x⁴ − 5x² + 6 = (x² − 2)(x² − 3): zeros ±√2, ±√3; extrema at ±√(5/2) = ±√10/2.
        {"biquadratic", Durch(4, {6, 0, -5, 0, 1}),
         {"N(−√3|0)", "N(−√2|0)", "N(√2|0)", "N(√3|0)", "H(0|6)", "T(−√10/2|−1/4)", "T(√10/2|−1/4)",
          "W(−√30/6|91/36)", "W(√30/6|91/36)"}},
        // x² − 2x − 1: zeros 1 ± √2, with a rational part and a root.
        {"shifted_root", Durch(2, {-1, -2, 1, 0, 0}), {"N(1 − √2|0)", "N(1 + √2|0)", "T(1|−2)", "Sy(0|−1)"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Beschriftungen(f.kurve), f.texte) << f.name;
}

TEST(ExakteWerte, LongFractionsFallBackToDecimals)
{
    // y = x²/101 − 1: vertex y fine, zeros ±√101 fine, but 1/101 has a long denominator.
    Kurve k = Scheitel(0, -1, 1.0 / 101);
    EXPECT_EQ(Beschriftungen(k), (std::vector<std::string>{"N(−√101|0)", "N(√101|0)", "T(0|−1)"}));
    EXPECT_EQ(Funktionsgleichung(k, QLatin1Char(','), Schreibweise{false, true, false, false}),
              QStringLiteral("f(x) = 0,01x² − 1"));
}

struct Form {
    const char* name;
    Kurve kurve;
    Schreibweise schreibweise;
    const char* text;
};

class Schulschreibweise : public testing::TestWithParam<Form> {};

TEST_P(Schulschreibweise, WritesTheEquation)
{
    const Form& f = GetParam();
    EXPECT_EQ(Funktionsgleichung(f.kurve, QLatin1Char(','), f.schreibweise).toStdString(), std::string(f.text));
}

constexpr Schreibweise Schule{true, false, false, false};
constexpr Schreibweise Brueche{false, true, false, false};
constexpr Schreibweise Scheitelf{false, false, true, false};
constexpr Schreibweise Faktoren{false, false, false, true};
constexpr Schreibweise Beide{false, true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Faelle, Schulschreibweise,
    testing::Values(
        Form{"cubic", Durch(3, {0, -1, 0, 1, 0}), Schule, "f(x) = x³ − x"},
        Form{"arch", Durch(2, {0, 4, -1, 0, 0}), Schule, "f(x) = −x² + 4x"},
        Form{"decimals_without_trailing_zeros", Durch(2, {1, 2, -0.5, 0, 0}), Schule, "f(x) = −0,5x² + 2x + 1"},
        Form{"quartic", Durch(4, {-2, 0, -1, 0, 0.25}), Schule, "f(x) = 0,25x⁴ − x² − 2"},
        Form{"constant", Durch(2, {-3, 0, 0, 0, 0}), Schule, "f(x) = −3"},
        Form{"thirds_as_fractions", Durch(3, {0, -1, 0, 1.0 / 3, 0}), Brueche, "f(x) = 1/3 x³ − x"},
        Form{"thirds_as_decimals", Durch(3, {0, -1, 0, 1.0 / 3, 0}), Schule, "f(x) = 0,33x³ − x"},
        Form{"vertex_form", Durch(2, {4, -4, 2, 0, 0}), Scheitelf, "f(x) = 2(x − 1)² + 2"},
        Form{"vertex_form_left", Scheitel(-1.5, -3, -0.5), Schule, "f(x) = −0,5(x + 1,5)² − 3"},
        Form{"vertex_at_origin", Scheitel(0, 0, 1), Schule, "f(x) = x²"},
        Form{"factored", Durch(2, {0, 4, -1, 0, 0}), Faktoren, "f(x) = −(x − 0)(x − 4)"},
        Form{"factored_double_zero", Durch(2, {2, -4, 2, 0, 0}), Faktoren, "f(x) = 2(x − 1)²"},
        Form{"factored_none_real", Durch(2, {4, -4, 2, 0, 0}), Faktoren, "f(x) = 2x² − 4x + 4"},
        Form{"factored_with_roots", Durch(2, {1, -4, 1, 0, 0}), Beide,
             "f(x) = (x − 2)² − 3 = (x − (2 − √3))(x − (2 + √3))"},
        Form{"cubic_ignores_parabola_forms", Durch(3, {0, -1, 0, 1, 0}), Beide, "f(x) = x³ − x"}),
    [](const testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

TEST(Schulschreibweise, NothingChosenKeepsTheOldForm)
{
    const Kurve k = Durch(2, {0.5, -2, 1, 0, 0});
    EXPECT_EQ(Funktionsgleichung(k, QLatin1Char(','), Schreibweise()), QStringLiteral("f(x) = 1,00 x² - 2,00 x + 0,50"));
}
