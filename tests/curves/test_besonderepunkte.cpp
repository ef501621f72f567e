#include "curves/BesonderePunkte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

using namespace bogenzeit;

namespace {

using A = Punktart;

double Polynomwert(const std::vector<double>& c, double x)
{
    double r = 0;
    for (size_t k = c.size(); k-- > 0;)
        r = r * x + c[k];
    return r;
}

struct Fall {
    const char* name;
    int modus;                  // the curve is interpolated through points, as the window does
    std::vector<double> koeff;  // c0, c1, … of the polynomial the points lie on
    std::vector<double> xs;     // where the points lie on it (mode 1: the vertex first)
    std::vector<BesondererPunkt> erwartet;
};

std::ostream& operator<<(std::ostream& aus, const Fall& fall)
{
    return aus << fall.name;
}

const double w3 = 1 / std::sqrt(3.0);
// (x − 1)²(x + 2)(x − 3) = x⁴ − 3x³ − 3x² + 11x − 6
const std::vector<double> doppelt = {-6, 11, -3, -3, 1};
const double extremL = (5 - std::sqrt(201.0)) / 8;  // p′ = (x − 1)(4x² − 5x − 11)
const double extremR = (5 + std::sqrt(201.0)) / 8;
const double wendeL = (3 - std::sqrt(17.0)) / 4;    // p″ = 6(2x² − 3x − 1)
const double wendeR = (3 + std::sqrt(17.0)) / 4;

const Fall faelle[] = {
    {"parabola_x2_minus_1", 2, {-1, 0, 1}, {-1, 0.5, 2},
     {{A::Nullstelle, -1, 0}, {A::Nullstelle, 1, 0}, {A::Tiefpunkt, 0, -1}}},
    {"vertex_form_two_zeros", 1, {-2, -4, 2}, {1, 3},  // 2(x − 1)² − 4
     {{A::Nullstelle, 1 - std::sqrt(2.0), 0}, {A::Nullstelle, 1 + std::sqrt(2.0), 0}, {A::Tiefpunkt, 1, -4}}},
    {"vertex_form_on_the_axis", 1, {-4, 4, -1}, {2, 0},  // −(x − 2)²
     {{A::Hochpunkt, 2, 0, true}}},
    {"vertex_form_constant", 1, {3}, {1, 2}, {}},
    {"cubic_x3_minus_x", 3, {0, -1, 0, 1}, {-2, -0.5, 1, 2.5},
     {{A::Nullstelle, -1, 0}, {A::Nullstelle, 1, 0},
      {A::Hochpunkt, -w3, 2 * w3 / 3}, {A::Tiefpunkt, w3, -2 * w3 / 3}, {A::Wendepunkt, 0, 0, true}}},
    // A triple zero: no extremum, since f′ = 3x² keeps its sign; one point
    // of inflection on the axis.
    {"cubic_x3", 3, {0, 0, 0, 1}, {-1, 0.5, 1.5, 2}, {{A::Wendepunkt, 0, 0, true}}},
    {"cubic_without_extrema", 3, {1, 1, 0, 1}, {-1, 0, 1, 2},
     {{A::Nullstelle, -0.6823278038280193, 0}, {A::Wendepunkt, 0, 1}}},
    // The double zero at 1 is one point: the maximum on the axis.
    {"quartic_with_double_zero", 4, doppelt, {-2.5, -1, 0, 2, 4},
     {{A::Nullstelle, -2, 0}, {A::Nullstelle, 3, 0},
      {A::Hochpunkt, 1, 0, true},
      {A::Tiefpunkt, extremL, Polynomwert(doppelt, extremL)},
      {A::Tiefpunkt, extremR, Polynomwert(doppelt, extremR)},
      {A::Wendepunkt, wendeL, Polynomwert(doppelt, wendeL)},
      {A::Wendepunkt, wendeR, Polynomwert(doppelt, wendeR)}}},
    // Five points on a parabola: the quartic's top coefficients are rounding
    // noise and must not add far-away extrema.
    {"quartic_through_a_parabola", 4, {-1, 0, 1}, {-1.7, -0.3, 0.4, 1.1, 2.9},
     {{A::Nullstelle, -1, 0}, {A::Nullstelle, 1, 0}, {A::Tiefpunkt, 0, -1}}},
    {"constant", 2, {2}, {-1, 0, 1}, {}},
    {"line", 2, {-1, 2}, {0, 1, 2}, {{A::Nullstelle, 0.5, 0}}},
    {"line_as_cubic", 3, {-1, 2}, {-1.3, 0.2, 0.7, 2.9}, {{A::Nullstelle, 0.5, 0}}},
};

class BesonderePunkteTabelle : public testing::TestWithParam<Fall> {};

}  // namespace

TEST_P(BesonderePunkteTabelle, FindsEachPointOnceWithItsKind)
{
    const Fall& fall = GetParam();
    Kurve k;
    k.Modus = fall.modus;
    for (size_t i = 0; i < fall.xs.size(); ++i) {
        k.PunktX[i] = fall.xs[i];
        k.PunktY[i] = Polynomwert(fall.koeff, fall.xs[i]);
    }
    ASSERT_EQ(k.BerechneKoeff(), Berechnung::Ok);

    const std::vector<BesondererPunkt> punkte = BesonderePunkte(k);
    ASSERT_EQ(punkte.size(), fall.erwartet.size());
    for (size_t i = 0; i < punkte.size(); ++i) {
        EXPECT_EQ(punkte[i].Art, fall.erwartet[i].Art) << "point " << i;
        EXPECT_NEAR(punkte[i].x, fall.erwartet[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(punkte[i].y, fall.erwartet[i].y, 1e-9) << "point " << i;
        EXPECT_EQ(punkte[i].AuchNullstelle, fall.erwartet[i].AuchNullstelle) << "point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Kurven, BesonderePunkteTabelle, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(BesonderePunkte, NoCurveOrAnUndefinedCurveHasNone)
{
    Kurve k;
    EXPECT_TRUE(BesonderePunkte(k).empty());  // mode 0
    k.Modus = 2;
    k.PunktX = {0, 0, 1};
    k.PunktY = {0, 1, 2};
    ASSERT_EQ(k.BerechneKoeff(), Berechnung::GleicheX);
    EXPECT_TRUE(BesonderePunkte(k).empty());
}

// The root finder alone: multiple zeros come back once, and the zero
// polynomial has nothing to single out.
TEST(ReelleNullstellen, MergesMultipleZerosAndIgnoresConstants)
{
    const double vierfach[] = {1, -4, 6, -4, 1};  // (x − 1)⁴
    EXPECT_EQ(ReelleNullstellen(vierfach, 4).size(), 1u);
    EXPECT_NEAR(ReelleNullstellen(vierfach, 4).front(), 1, 1e-9);

    const double zweiDoppelte[] = {1, 0, -2, 0, 1};  // (x² − 1)²
    const std::vector<double> x = ReelleNullstellen(zweiDoppelte, 4);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_NEAR(x[0], -1, 1e-9);
    EXPECT_NEAR(x[1], 1, 1e-9);

    const double keine[] = {1, 0, 0, 0, 1};  // x⁴ + 1
    EXPECT_TRUE(ReelleNullstellen(keine, 4).empty());
    const double null[] = {0, 0, 0};
    EXPECT_TRUE(ReelleNullstellen(null, 2).empty());
}

TEST(Punktbeschriftung, KindInitialAndTwoDecimalsWithTheSeparator)
{
    EXPECT_EQ(Punktbeschriftung({Punktart::Tiefpunkt, w3, -2 * w3 / 3}, QLatin1Char(',')),
              QStringLiteral("T(0,58|-0,38)"));
    EXPECT_EQ(Punktbeschriftung({Punktart::Hochpunkt, -w3, 2 * w3 / 3}, QLatin1Char('.')),
              QStringLiteral("H(-0.58|0.38)"));
    EXPECT_EQ(Punktbeschriftung({Punktart::Nullstelle, -1e-17, 0}, QLatin1Char(',')), QStringLiteral("N(0,00|0,00)"));
    EXPECT_EQ(Punktbeschriftung({Punktart::Wendepunkt, 2.5, 12}, QLatin1Char(',')), QStringLiteral("W(2,50|12,00)"));
}
