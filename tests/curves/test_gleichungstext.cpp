/*
 * Checks how Gleichungstext writes a curve as an equation and how Funktionsgleichung puts "f(x) =
 * " in front of the trimmed text. Mode-1 curves are built from a factor and a vertex and written
 * in vertex form. Polynomial curves are built from their mode and coefficients and written from
 * the highest power down. The cases vary the decimal sign and include terms that only show as
 * 0,00, curves whose every term vanishes, and an empty Kurve. The expected strings keep the blanks
 * that Gleichungstext puts around powers and brackets.
 */
#include "curves/Gleichungstext.h"

#include <gtest/gtest.h>
#include <string>

using namespace bogenzeit;

namespace {

// Builds a mode-1 curve by hand: the factor goes in Koeff[0] and the vertex in point 0, and
// BerechneKoeff is not called. It stands for a(x − x0)² + y0; for example, a = 2 with vertex (1,
// 2) is written as "2,00 ( x - 1,00 ) ² + 2,00".
Kurve Scheitelkurve(double a, double x0, double y0)
{
    Kurve k;
    k.Modus = 1;
    k.Koeff[0] = a;
    k.PunktX[0] = x0;
    k.PunktY[0] = y0;
    return k;
}

// Koeff[p] is the factor of x^p. For example, {0.5, -2, 1} in mode 2 is written as "1,00 x² - 2,00
// x + 0,50".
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
    // A factor of 1 and a vertex at the origin leave only the square, padded with blanks.
    EXPECT_EQ(Gleichungstext(k, QLatin1Char(',')), QStringLiteral(" x² "));
}

TEST(Gleichungstext, VertexForms)
{
    struct Fall {
        double a, x0, y0;
        char dezimal;
        const char* erwartet;
    };
    // In each case the factor, the vertex offset and the added constant are each dropped once they
    // round to 0,00. For example, x0 = −0.004 turns the bracket into a plain x², and a = 0.004
    // leaves only the constant.
    const Fall faelle[] = {
        {2, 1, 2, ',', "2,00 ( x - 1,00 ) ² + 2,00"},
        {-0.5, -1.5, -3, '.', "-0.50 ( x + 1.50 ) ² - 3.00"},
        {1, 0, 4, ',', " x²  + 4,00"},
        // What shows as 0,00 is left out, and the first term left carries its own sign.
        {2, 1, 0.004, ',', "2,00 ( x - 1,00 ) ²"},
        {2, -0.004, 1, ',', "2,00 x²  + 1,00"},
        {0, 1, 2, ',', "2,00"},
        {-0.001, 1, -2, ',', "-2,00"},
        {0.004, 3, -0.004, ',', "0"},
    };
    // The decimal sign is passed through QLatin1Char, so a case only needs to store a plain char.
    for (const Fall& f : faelle)
        EXPECT_EQ(Gleichungstext(Scheitelkurve(f.a, f.x0, f.y0), QLatin1Char(f.dezimal)).toStdString(),
                  std::string(f.erwartet))
            << "a " << f.a << ", vertex (" << f.x0 << ", " << f.y0 << ")";
}

TEST(Gleichungstext, PolynomialsFromTheHighestPowerDown)
{
    struct Fall {
        int modus;
        std::array<double, 6> koeff;
        char dezimal;
        const char* erwartet;
    };
    // Each mode writes only its first Modus + 1 coefficients, so trailing array entries do not
    // matter.
    const Fall faelle[] = {
        {2, {0.5, -2, 1}, ',', "1,00 x² - 2,00 x + 0,50"},
        {2, {0.5, -2, 1}, '.', "1.00 x² - 2.00 x + 0.50"},
        {3, {0, 1, 0, -2}, ',', "-2,00 x³ + 1,00 x "},
        {4, {-1, 0, 0.25, 0, 3}, ',', "3,00 x⁴ + 0,25 x² - 1,00"},
        {4, {0, 0, 0, 0, -1}, '.', "-1.00 x⁴ "},
        // A top coefficient that vanishes, or only shows as 0,00, is left out
        // without leaving its sign behind.
        {3, {1, 2, 0, 0}, ',', "2,00 x + 1,00"},
        {2, {0, 0.33, 0.004}, '.', "0.33 x "},
        {3, {1, -2, 0.004, -0.001}, ',', "-2,00 x + 1,00"},
        {4, {-1.5, 0, 0, 0, 0}, ',', "-1,50"},
        // Lower terms that show as 0,00 go as well.
        {2, {0.5, -0.004, 1}, ',', "1,00 x² + 0,50"},
        {4, {0.001, 0.004, 2, -0.003, 1}, ',', "1,00 x⁴ + 2,00 x² "},
        // The zero polynomial is written as 0, not as nothing.
        {3, {0, 0, 0, 0}, ',', "0"},
        {2, {0.004, -0.001, 0.002}, '.', "0"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Gleichungstext(Polynomkurve(f.modus, f.koeff), QLatin1Char(f.dezimal)).toStdString(),
                  std::string(f.erwartet))
            << "mode " << f.modus;
}

TEST(Gleichungstext, NoCurveNoText)
{
    // A default-constructed Kurve gives an empty string, not "0", unlike a curve whose terms all
    // vanish.
    EXPECT_TRUE(Gleichungstext(Kurve{}, QLatin1Char(',')).isEmpty());
}

TEST(Funktionsgleichung, NamesTheFunctionBeforeTheTrimmedRightHandSide)
{
    Kurve normal;
    normal.Normalparabel();
    struct Fall {
        const char* name;
        Kurve kurve;
        char dezimal;
        const char* erwartet;
    };
    // Trimming removes the padding, so " x² " becomes "f(x) = x²". A missing curve gives an empty
    // string rather than a bare "f(x) = ".
    const Fall faelle[] = {
        {"normal parabola", normal, ',', "f(x) = x²"},
        {"vertex form", Scheitelkurve(2, 1, 2), ',', "f(x) = 2,00 ( x - 1,00 ) ² + 2,00"},
        {"quartic", Polynomkurve(4, {-2, 0, -1, 0, 0.25, 0}), '.', "f(x) = 0.25 x⁴ - 1.00 x² - 2.00"},
        {"linear term last", Polynomkurve(2, {0, -3, 1, 0, 0, 0}), ',', "f(x) = 1,00 x² - 3,00 x"},
        {"all terms zero", Polynomkurve(3, {0, 0, 0, 0, 0, 0}), ',', "f(x) = 0"},
        {"no curve", Kurve{}, ',', ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Funktionsgleichung(f.kurve, QLatin1Char(f.dezimal)).toStdString(), std::string(f.erwartet))
            << f.name;
}
