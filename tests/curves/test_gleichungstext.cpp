#include "curves/Gleichungstext.h"

#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

Kurve Scheitelkurve(double a, double x0, double y0)
{
    Kurve k;
    k.Modus = 1;
    k.Koeff[0] = a;
    k.PunktX[0] = x0;
    k.PunktY[0] = y0;
    return k;
}

Kurve Polynomkurve(int modus, std::array<double, 6> koeff)
{
    Kurve k;
    k.Modus = modus;
    k.Koeff = koeff;
    return k;
}

}  // namespace

TEST(Gleichungstext, NormalParabola)
{
    Kurve k;
    k.Normalparabel();
    EXPECT_EQ(Gleichungstext(k, QLatin1Char(',')), QStringLiteral(" x² "));
}

TEST(Gleichungstext, VertexForms)
{
    const QChar komma(QLatin1Char(','));
    EXPECT_EQ(Gleichungstext(Scheitelkurve(2, 1, 2), komma), QStringLiteral("2,00 ( x - 1,00 ) ² + 2,00"));
    EXPECT_EQ(Gleichungstext(Scheitelkurve(-0.5, -1.5, -3), QLatin1Char('.')),
              QStringLiteral("-0.50 ( x + 1.50 ) ² - 3.00"));
    EXPECT_EQ(Gleichungstext(Scheitelkurve(1, 0, 4), komma), QStringLiteral(" x²  + 4,00"));
}

TEST(Gleichungstext, PolynomialsFromTheHighestPowerDown)
{
    EXPECT_EQ(Gleichungstext(Polynomkurve(2, {0.5, -2, 1}), QLatin1Char(',')),
              QStringLiteral("1,00 x² - 2,00 x + 0,50"));
    EXPECT_EQ(Gleichungstext(Polynomkurve(2, {0.5, -2, 1}), QLatin1Char('.')),
              QStringLiteral("1.00 x² - 2.00 x + 0.50"));
    EXPECT_EQ(Gleichungstext(Polynomkurve(3, {0, 1, 0, -2}), QLatin1Char(',')),
              QStringLiteral("-2,00 x³ + 1,00 x "));
    EXPECT_EQ(Gleichungstext(Polynomkurve(4, {-1, 0, 0.25, 0, 3}), QLatin1Char(',')),
              QStringLiteral("3,00 x^4 + 0,25 x² - 1,00"));
    // A vanishing top coefficient is left out.
    EXPECT_EQ(Gleichungstext(Polynomkurve(3, {1, 2, 0, 0}), QLatin1Char(',')),
              QStringLiteral("+ 2,00 x + 1,00"));
}

TEST(Gleichungstext, NoCurveNoText)
{
    EXPECT_TRUE(Gleichungstext(Kurve{}, QLatin1Char(',')).isEmpty());
}
