/*
 * Checks the conversions between numbers and text, each with a comma or a point as the decimal
 * sign. ZahlFest2 writes two decimals but keeps only four significant digits, so 123.456 becomes
 * "123,50", and it switches to exponent form once the integer part needs five digits. ZahlKurz
 * writes at most fifteen significant digits and no trailing zeros. LiesZahl accepts either decimal
 * sign, and when the text is rejected it leaves the target variable as it was.
 */
#include "curves/Zahltext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bogenzeit;

TEST(Zahltext, FixedWithTwoDecimalsAndFourSignificantDigits)
{
    struct Fall {
        double wert;
        const char* komma;
    };
    // -0.001 rounds to "0,00" with no minus sign. 9999.4 still fits four digits in fixed form,
    // while 12345.6 needs five and so is written as "1,235E+04".
    const Fall faelle[] = {
        {0, "0,00"},        {1, "1,00"},          {-2, "-2,00"},
        {0.5, "0,50"},      {3.14159, "3,14"},    {-0.001, "0,00"},
        {123.456, "123,50"}, {9999.4, "9999,00"}, {12345.6, "1,235E+04"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ZahlFest2(f.wert, QLatin1Char(',')), QString::fromUtf8(f.komma)) << f.wert;
        // The same cases are checked with the point, so the decimal sign is the only thing the
        // separator argument changes.
        EXPECT_EQ(ZahlFest2(f.wert, QLatin1Char('.')), QString::fromUtf8(f.komma).replace(',', '.')) << f.wert;
    }
}

TEST(Zahltext, ShortFormKeepsFifteenDigits)
{
    EXPECT_EQ(ZahlKurz(2, QLatin1Char(',')), QStringLiteral("2"));
    // In double arithmetic 0.1 * 3 gives 0.30000000000000004, and fifteen significant digits hide
    // that tail.
    EXPECT_EQ(ZahlKurz(0.1 * 3, QLatin1Char(',')), QStringLiteral("0,3"));
    EXPECT_EQ(ZahlKurz(-1.25, QLatin1Char('.')), QStringLiteral("-1.25"));
    EXPECT_EQ(ZahlKurz(1.0 / 3, QLatin1Char('.')), QStringLiteral("0.333333333333333"));
}

TEST(Zahltext, ReadsCommaAndPoint)
{
    struct Fall {
        const char* text;
        double wert;
    };
    const Fall gut[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {" -0,25 ", -0.25}, {"3", 3},
        {"1e-05", 1e-5}, {"2,5E+3", 2500}, {"-7.000", -7},
    };
    for (const Fall& f : gut) {
        double v = 0;
        EXPECT_TRUE(LiesZahl(QString::fromUtf8(f.text), v)) << f.text;
        EXPECT_DOUBLE_EQ(v, f.wert) << f.text;
    }
    // Rejected inputs are a second separator, trailing letters, inf and nan, a value that
    // overflows a double (1e400) and a space inside the digits; the preset 42 must survive each of
    // them.
    for (const char* schlecht : {"", "abc", "1,2,3", "1.2.3", "1,5x", "inf", "nan", "1e400", "1 000"}) {
        double v = 42;
        EXPECT_FALSE(LiesZahl(QString::fromUtf8(schlecht), v)) << schlecht;
        EXPECT_EQ(v, 42) << schlecht;
    }
}
