/*
 * Tests the Kurve type. BerechneKoeff finds the polynomial through the defining points: for mode 1
 * that is a vertex and one further point, and for the higher modes it is Modus + 1 points. Wert,
 * ErsteAbleitung and ZweiteAbleitung evaluate that polynomial. TangenteAn and KruemmungAn build on
 * it for one x. The failure cases are points with equal x and results that are not finite. In
 * both, BerechneKoeff returns a reason and Definiert stays false.
 */
#include "curves/Kurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace bogenzeit;

namespace {

// Fills only the points and mode and leaves the coefficients as the Kurve default, so each test
// must call BerechneKoeff itself.
Kurve KurveDurch(int modus, const std::vector<std::pair<double, double>>& punkte)
{
    Kurve k;
    k.Modus = modus;
    for (size_t i = 0; i < punkte.size(); ++i) {
        k.PunktX[i] = punkte[i].first;
        k.PunktY[i] = punkte[i].second;
    }
    return k;
}

// Horner's scheme, with c[k] as the factor of x^k. For example, {0.5, -2, 1} at x = 3 gives (1·3 −
// 2)·3 + 0.5 = 3.5.
double Polynom(const std::vector<double>& c, double x)
{
    double r = 0;
    for (size_t k = c.size(); k-- > 0;)
        r = r * x + c[k];
    return r;
}

struct Interpolationsfall {
    const char* name;
    std::vector<double> koeff;  // c0, c1, … of the expected polynomial
    std::vector<double> xs;     // where the points lie on it
};

class Interpolation : public testing::TestWithParam<Interpolationsfall> {};

}  // namespace

TEST_P(Interpolation, FindsThePolynomialThroughThePoints)
{
    const auto& fall = GetParam();
    std::vector<std::pair<double, double>> punkte;
    for (double x : fall.xs)
        punkte.emplace_back(x, Polynom(fall.koeff, x));
    // The mode is one less than the number of points: four points give a cubic in mode 3.
    Kurve k = KurveDurch(int(fall.xs.size()) - 1, punkte);

    ASSERT_EQ(k.BerechneKoeff(), Berechnung::Ok);
    EXPECT_TRUE(k.Definiert);
    for (size_t i = 0; i < fall.koeff.size(); ++i)
        EXPECT_NEAR(k.Koeff[i], fall.koeff[i], 1e-9) << "coefficient " << i;

    // Derivatives of the expected polynomial, compared at a few places.
    std::vector<double> d1, d2;
    // The derivative coefficients are i·c[i] as the factor of x^(i−1). For example, {1, -2, 0, 1}
    // gives d1 = {-2, 0, 3} and d2 = {0, 6}.
    for (size_t i = 1; i < fall.koeff.size(); ++i)
        d1.push_back(double(i) * fall.koeff[i]);
    for (size_t i = 1; i < d1.size(); ++i)
        d2.push_back(double(i) * d1[i]);
    for (double x : {-2.5, -0.3, 0.0, 1.7}) {
        EXPECT_NEAR(k.Wert(x), Polynom(fall.koeff, x), 1e-9) << x;
        EXPECT_NEAR(k.ErsteAbleitung(x), Polynom(d1, x), 1e-9) << x;
        EXPECT_NEAR(k.ZweiteAbleitung(x), Polynom(d2, x), 1e-9) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modi, Interpolation,
    testing::Values(
        Interpolationsfall{"NormalParabolaThroughThreePoints", {0, 0, 1}, {0, 1, -1}},
        Interpolationsfall{"ParabolaWithAllTerms", {0.5, -2, 1}, {-1, 0.5, 3}},
        Interpolationsfall{"Cubic", {1, -2, 0, 1}, {-1, 0, 1, 2}},
        Interpolationsfall{"CubicFromUnevenPoints", {-0.7, 0.2, 1.5, -0.25}, {-3.1, -0.4, 0.9, 2.6}},
        Interpolationsfall{"Quartic", {2, 0, -3, 0.5, 0.25}, {-2, -1, 0, 1.5, 3}},
        Interpolationsfall{"QuarticThatIsAParabola", {1, 0, 1, 0, 0}, {-2, -1, 0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kurve, VertexFormFromVertexAndOnePoint)
{
    // Vertex (1, 2) and point (3, 10) give a = (10 − 2) / (3 − 1)² = 2. At x = 2 that yields f =
    // 2·1 + 2 = 4, f′ = 2a(x − 1) = 4 and f″ = 2a = 4.
    Kurve k = KurveDurch(1, {{1, 2}, {3, 10}});
    ASSERT_EQ(k.BerechneKoeff(), Berechnung::Ok);
    EXPECT_DOUBLE_EQ(k.Koeff[0], 2);
    EXPECT_DOUBLE_EQ(k.Wert(2), 4);
    EXPECT_DOUBLE_EQ(k.ErsteAbleitung(2), 4);
    EXPECT_DOUBLE_EQ(k.ZweiteAbleitung(2), 4);
    EXPECT_DOUBLE_EQ(k.Wert(1), 2);
}

TEST(Kurve, NormalParabolaIsXSquared)
{
    Kurve k;
    k.Normalparabel();
    // The normal parabola is a vertex-form curve with vertex (0, 0).
    EXPECT_EQ(k.Modus, 1);
    EXPECT_DOUBLE_EQ(k.Wert(3), 9);
    EXPECT_DOUBLE_EQ(k.Wert(-1.5), 2.25);
    ASSERT_EQ(k.BerechneKoeff(), Berechnung::Ok);
    EXPECT_DOUBLE_EQ(k.Koeff[0], 1);
}

TEST(Kurve, EqualXCoordinatesGiveNoCurveAndKeepTheLastCoefficients)
{
    struct Fall {
        int modus;
        std::vector<std::pair<double, double>> punkte;
    };
    const Fall faelle[] = {
        {1, {{1, 2}, {1, 5}}},
        {2, {{0, 0}, {1, 1}, {0, 3}}},
        {4, {{-2, 0}, {-1, 1}, {0, 0}, {1, 1}, {1, 4}}},
    };
    for (const Fall& fall : faelle) {
        Kurve k = KurveDurch(fall.modus, fall.punkte);
        // The coefficients are filled with a distinct value per slot, so the test can see that a
        // failed computation leaves each of them untouched.
        k.Koeff = {7, 6, 5, 4, 3, 2};
        EXPECT_EQ(k.BerechneKoeff(), Berechnung::GleicheX) << fall.modus;
        EXPECT_FALSE(k.Definiert);
        EXPECT_EQ(k.Koeff[0], 7);
        EXPECT_EQ(k.Koeff[fall.modus], 7 - fall.modus);

        // Moving the offending point away makes the curve whole again.
        k.PunktX[fall.modus] = 10;
        EXPECT_EQ(k.BerechneKoeff(), Berechnung::Ok);
        EXPECT_TRUE(k.Definiert);
    }
}

TEST(Kurve, PointsTooFarOutOverflowInsteadOfGivingGarbage)
{
    // Parabola coefficients through y-values of ±1e308 would exceed the double range, so the
    // result is reported as not finite.
    Kurve k = KurveDurch(2, {{0, 1e308}, {1, -1e308}, {2, 1e308}});
    EXPECT_EQ(k.BerechneKoeff(), Berechnung::NichtEndlich);
    EXPECT_FALSE(k.Definiert);
}

TEST(Kurve, TangentIsThreeUnitsLongWithTheSlopeOfTheCurve)
{
    // The points (0, 0), (1, 1) and (−1, 1) give x². At x = 1 the slope is 2, and the tangent
    // segment is 3 long and centred on (1, 1).
    Kurve k = KurveDurch(2, {{0, 0}, {1, 1}, {-1, 1}});
    ASSERT_EQ(k.BerechneKoeff(), Berechnung::Ok);
    const Tangente t = TangenteAn(k, 1);
    EXPECT_NEAR(t.Steigung, 2, 1e-12);
    EXPECT_NEAR(std::hypot(t.x2 - t.x1, t.y2 - t.y1), 3, 1e-12);
    EXPECT_NEAR((t.y2 - t.y1) / (t.x2 - t.x1), 2, 1e-12);
    EXPECT_NEAR((t.x1 + t.x2) / 2, 1, 1e-12);
    EXPECT_NEAR((t.y1 + t.y2) / 2, 1, 1e-12);
}

TEST(Kurve, CurvatureCircleOfTheNormalParabolaAtTheVertex)
{
    Kurve k;
    k.Normalparabel();
    // At the vertex of x², f′ = 0 and f″ = 2, so the curvature is 2, the radius is 1/2 and the
    // centre is half a unit above the vertex.
    const Kruemmungskreis kreis = KruemmungAn(k, 0);
    ASSERT_TRUE(kreis.Vorhanden);
    EXPECT_DOUBLE_EQ(kreis.Radius, 0.5);
    EXPECT_DOUBLE_EQ(kreis.Kruemmung, 2);
    EXPECT_DOUBLE_EQ(kreis.MitteX, 0);
    EXPECT_DOUBLE_EQ(kreis.MitteY, 0.5);
}

TEST(Kurve, CurvatureCircleLiesOnTheConcaveSide)
{
    // −x² at x = 1: radius (1 + 4)^(3/2) / (−2), centre below-left of the point.
    Kurve k = KurveDurch(2, {{0, 0}, {1, -1}, {-1, -1}});
    // For −x² at x = 1, f′ = −2 and f″ = −2, so R = 5^1.5 / (−2) ≈ −5.59. The negative sign goes
    // with a curve bending downward.
    ASSERT_EQ(k.BerechneKoeff(), Berechnung::Ok);
    const Kruemmungskreis kreis = KruemmungAn(k, 1);
    ASSERT_TRUE(kreis.Vorhanden);
    EXPECT_NEAR(kreis.Radius, -std::pow(5.0, 1.5) / 2, 1e-12);
    // The centre lies on the normal, |R| away from the point.
    EXPECT_NEAR(std::hypot(kreis.MitteX - 1, kreis.MitteY + 1), std::fabs(kreis.Radius), 1e-9);
    EXPECT_LT(kreis.MitteY, -1);
}

TEST(Kurve, NoCurvatureCircleAtAPointOfInflection)
{
    // The points lie on x³, whose second derivative is 0 at x = 0, so there is no circle and the
    // curvature is reported as 0.
    Kurve k = KurveDurch(3, {{-1, -1}, {0, 0}, {1, 1}, {2, 8}});
    ASSERT_EQ(k.BerechneKoeff(), Berechnung::Ok);
    const Kruemmungskreis kreis = KruemmungAn(k, 0);
    EXPECT_FALSE(kreis.Vorhanden);
    EXPECT_EQ(kreis.Kruemmung, 0);
}
