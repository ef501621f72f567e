// Typed equations: what is read into which coefficients, and each refusal
// with its place.
#include "curves/Gleichungsleser.h"

#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

// koeff is indexed by power, x⁰ first.
struct Gut {
    const char* name;
    const char* text;
    int grad;
    std::array<double, 5> koeff;  // x⁰ … x⁴
};

class GleichungGut : public testing::TestWithParam<Gut> {};

// ASSERT stops before comparing coefficients of a refused text and prints the refusal message.
TEST_P(GleichungGut, ReadsTheCoefficients)
{
    const Gut& f = GetParam();
    const Gleichungslesung l = LiesGleichung(QString::fromUtf8(f.text));
    ASSERT_EQ(l.Fehler, Lesefehler::Keiner) << Lesemeldung(l).toStdString();
    EXPECT_EQ(l.Grad, f.grad);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(l.Koeff[k], f.koeff[k], 1e-14) << "x^" << k;
}

// Coefficients are those after expansion: 2(x − 1)² + 3 = 2x² − 4x + 5, and (x − 1)(x + 2) = x² +
// x − 2. "1/3x^3" is read as (1/3)·x³. In "(x^3)^2 - x^6 + x" the x⁶ terms cancel, so the degree
// is taken after cancelling and comes out as 1.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GleichungGut,
    testing::Values(
        Gut{"caret", "x^3 - 3x", 3, {0, -3, 0, 1, 0}},
        Gut{"superscripts_true_minus", "x³−3x", 3, {0, -3, 0, 1, 0}},
        Gut{"decimal_comma", "-0,5x² + 2x + 1", 2, {1, 2, -0.5, 0, 0}},
        Gut{"decimal_point", "-0.5x^2+2x+1", 2, {1, 2, -0.5, 0, 0}},
        Gut{"vertex_form", "2(x-1)^2+3", 2, {5, -4, 2, 0, 0}},
        Gut{"factored", "(x-1)(x+2)", 2, {-2, 1, 1, 0, 0}},
        Gut{"fraction_before_power", "1/3x^3", 3, {0, 0, 0, 1.0 / 3, 0}},
        Gut{"fraction_of_a_term", "x^4/4 - x", 4, {0, -1, 0, 0, 0.25}},
        Gut{"prefix_f", "f(x) = x⁴ − 2x²", 4, {0, 0, -2, 0, 1}},
        Gut{"prefix_y", "y=3", 0, {3, 0, 0, 0, 0}},
        Gut{"line", "2x + 1", 1, {1, 2, 0, 0, 0}},
        Gut{"zero", "0", 0, {0, 0, 0, 0, 0}},
        Gut{"stars_and_dots", "2*x·x ⋅ 3", 2, {0, 0, 6, 0, 0}},
        Gut{"minus_after_times", "2*-x^2", 2, {0, 0, -2, 0, 0}},
        Gut{"leading_minus_binds_the_power", "-x^2", 2, {0, 0, -1, 0, 0}},
        Gut{"x_times_bracket", "x(x-2)(x+2)", 3, {0, -4, 0, 1, 0}},
        Gut{"power_of_a_bracket", "(x+1)^4", 4, {1, 4, 6, 4, 1}},
        Gut{"higher_terms_cancel", "(x^3)^2 - x^6 + x", 1, {0, 1, 0, 0, 0}},
        Gut{"bracketed_exponent", "x^(2) + 1", 2, {1, 0, 1, 0, 0}},
        Gut{"colon_divides", "x:2", 1, {0, 0.5, 0, 0, 0}},
        Gut{"capital_x", "X^2", 2, {0, 0, 1, 0, 0}}),
    [](const testing::TestParamInfo<Gut>& info) { return std::string(info.param.name); });

// stelle counts from 0, while the messages count from 1. In "x^2 + t" the t is at index 6, and the
// message says "an Stelle 7".
struct Schlecht {
    const char* name;
    const char* text;
    Lesefehler fehler;
    int stelle;  // −1: not checked
    const char* meldungTeil;
};

class GleichungSchlecht : public testing::TestWithParam<Schlecht> {};

// The position is compared only when the case gives one, and the message needs only to contain the
// expected part.
TEST_P(GleichungSchlecht, RefusesWithTheReason)
{
    const Schlecht& f = GetParam();
    const Gleichungslesung l = LiesGleichung(QString::fromUtf8(f.text));
    EXPECT_EQ(l.Fehler, f.fehler);
    if (f.stelle >= 0) {
        EXPECT_EQ(l.Stelle, f.stelle);
    }
    EXPECT_TRUE(Lesemeldung(l).contains(QString::fromUtf8(f.meldungTeil))) << Lesemeldung(l).toStdString();
}

// Examples: in "2x + * 3" the '*' at index 5 is where the number is missing. In "2(x-1" the
// unclosed bracket at index 1 is reported. "1e400" is refused at the e, since no exponent notation
// is read. Degrees above 4 are refused, whether written directly, from a product or from a power.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GleichungSchlecht,
    testing::Values(
        Schlecht{"empty", "  ", Lesefehler::Leer, -1, "Bitte eine Gleichung eingeben"},
        Schlecht{"prefix_only", "f(x) =", Lesefehler::Leer, -1, "Bitte eine Gleichung eingeben"},
        Schlecht{"other_letter", "x^2 + t", Lesefehler::FremderBuchstabe, 6, "„t“ an Stelle 7"},
        Schlecht{"sine", "sin(x)", Lesefehler::FremderBuchstabe, 0, "Variable heißt x"},
        Schlecht{"strange_character", "x^2 # 1", Lesefehler::FremdesZeichen, 4, "„#“ an Stelle 5"},
        Schlecht{"second_equals", "x = 2", Lesefehler::FremdesZeichen, 2, "„=“"},
        Schlecht{"ends_with_operator", "2x +", Lesefehler::ZahlFehlt, 4, "bricht ab"},
        Schlecht{"two_operators", "2x + * 3", Lesefehler::ZahlFehlt, 5, "An Stelle 6 fehlt eine Zahl"},
        Schlecht{"missing_operator", "x 2", Lesefehler::ZeichenFehlt, 2, "fehlt ein Rechenzeichen"},
        Schlecht{"open_bracket", "2(x-1", Lesefehler::KlammerOffen, 1, "Stelle 2 wird nicht geschlossen"},
        Schlecht{"extra_bracket", "x-1)", Lesefehler::KlammerZuViel, 3, "öffnende Klammer"},
        Schlecht{"negative_exponent", "x^-1", Lesefehler::ExponentUngueltig, 2, "natürliche Zahl"},
        Schlecht{"fractional_exponent", "x^0,5", Lesefehler::ExponentUngueltig, 2, "keine ganzrationale"},
        Schlecht{"variable_exponent", "2^x", Lesefehler::ExponentUngueltig, 2, "natürliche Zahl"},
        Schlecht{"divided_by_x", "1/x", Lesefehler::DurchX, 2, "keine ganzrationale Funktion"},
        Schlecht{"divided_by_a_bracket", "3/(x+1)", Lesefehler::DurchX, 2, "Stelle 3"},
        Schlecht{"divided_by_zero", "x/(2-2)", Lesefehler::DurchNull, 2, "durch 0"},
        Schlecht{"degree_five", "x^5 + 1", Lesefehler::GradZuHoch, -1, "Grad 5"},
        Schlecht{"degree_of_a_product", "(x^2+1)(x^3-1)", Lesefehler::GradZuHoch, -1, "Grad 5"},
        Schlecht{"huge_power", "(x^2)^50", Lesefehler::GradZuHoch, -1, "Grad 100"},
        Schlecht{"huge_number", "1e400", Lesefehler::FremderBuchstabe, 1, "„e“"},
        Schlecht{"overflow", "(99999999999999999999^4)^4 * x", Lesefehler::ZuGross, -1, "zu groß"}),
    [](const testing::TestParamInfo<Schlecht>& info) { return std::string(info.param.name); });

// A successful reading gives an empty message.
TEST(Lesemeldung, IsEmptyWhenRead)
{
    EXPECT_TRUE(Lesemeldung(LiesGleichung(QStringLiteral("x"))).isEmpty());
}

}  // namespace
