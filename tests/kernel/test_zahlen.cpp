#include "kernel/Zahlen.h"

#include "ZahlenausgabeWahl.h"

#include <limits>

namespace {

class Zahlformat : public MitTrenner {};
MIT_BEIDEN_TRENNERN(Zahlformat);

TEST_P(Zahlformat, FormatG)
{
    struct Fall { int p; Real x; const char* text; };
    const Fall faelle[] = {
        {4, 0, "0"},
        {4, -0.0L, "0"},
        {4, 1, "1"},
        {4, -2.5L, "-2.5"},
        {2, 0.123L, "0.12"},
        {4, 1.0L / 3, "0.3333"},
        {6, -2.0L / 3, "-0.666667"},
        {4, 1234, "1234"},
        {4, 12345, "1.235E04"},      // exponent reaches the precision
        {6, 100000, "100000"},
        {6, 1e6L, "1E06"},
        {6, 1e20L, "1E20"},
        {6, 1e100L, "1E100"},
        {4, 0.00001L, "0.00001"},   // exponent -5 is still fixed
        {4, 0.0000123456L, "0.00001235"},
        {4, 0.0000099L, "9.9E-06"},   // below -5: scientific
        {4, -1.5e-7L, "-1.5E-07"},
        {6, 1e-100L, "1E-100"},
        {4, 0.99996L, "1"},           // rounding carries into a new digit
        {1, 9.6L, "1E01"},
        {2, 0.125L, "0.13"},          // a half rounds away from zero
        {2, -12.5L, "-13"},
        {2, 0.125L - 1e-20L, "0.13"}, // a trace below the half still counts as the half
        {0, 3.7L, "4"},               // no digits means one
        {30, 1.0L / 3, "0.333333333333333333"},  // at most 18
    };
    for (const auto& f : faelle) EXPECT_EQ(FormatG(f.p, f.x), Mit(f.text)) << f.text;
}

TEST_P(Zahlformat, FormatGNichtEndlich)
{
    EXPECT_EQ(FormatG(4, std::numeric_limits<Real>::infinity()), "INF");
    EXPECT_EQ(FormatG(4, -std::numeric_limits<Real>::infinity()), "-INF");
    EXPECT_EQ(FormatG(4, std::numeric_limits<Real>::quiet_NaN()), "NAN");
}

TEST_P(Zahlformat, Format6HatSechsStellen)
{
    EXPECT_EQ(Format6(3.14159265L), Mit("3.14159"));
    EXPECT_EQ(Format6(1234567), Mit("1.23457E06"));
}

TEST_P(Zahlformat, ZahlTextMitBruechen)
{
    Zahlenausgabe().AlsBrueche = true;
    Zahlenausgabe().MaxNenner = 100;
    Zahlenausgabe().Stellen = 4;
    struct Fall { Real x; const char* text; };
    const Fall faelle[] = {
        {0.5L, "1/2"},       {-2.5L, "-5/2"},  {-0.75L, "-3/4"},   {3, "3"},
        {0.1L, "1/10"},      {1.0L / 3, "1/3"}, {0.333333L, "1/3"}, {7.0L / 3, "7/3"},
        {0.0099L, "0.0099"}, // only the denominator 101 fits
        {1e-7L, "0"},        {-1e-6L, "0"},    {1.999999L, "2"},
        {-123456789.5L, "-246913579/2"},   // exactly 12 characters: still a fraction
        {1234567890.25L, "4938271561/4"},
        // Longer fractions would be cut into another number; the decimal form stays right.
        {-1234567890.5L, "-1.235E09"},
        {1e15L + 0.5L, "1E15"},
        {12345678901.25L, "1.235E10"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ZahlText(f.x), Mit(f.text)) << f.text;
}

TEST_P(Zahlformat, ZahlTextOhneBrueche)
{
    Zahlenausgabe().AlsBrueche = false;
    Zahlenausgabe().Stellen = 2;
    EXPECT_EQ(ZahlText(0.123L), Mit("0.12"));
    EXPECT_EQ(ZahlText(0.5L), Mit("0.5"));
    EXPECT_EQ(ZahlText(1e-7L), "0");
    Zahlenausgabe().Stellen = 6;
    EXPECT_EQ(ZahlText(-1.234567e100L), Mit("-1.23457E100"));
    EXPECT_EQ(ZahlText(-1.234567e1000L), Mit("-1.23457E100"));  // cut to 12 characters
}

TEST_P(Zahlformat, ZahlTextKleinererNenner)
{
    Zahlenausgabe().MaxNenner = 10;
    Zahlenausgabe().Stellen = 4;
    EXPECT_EQ(ZahlText(0.1L), Mit("1/10"));
    EXPECT_EQ(ZahlText(1.0L / 11), Mit("0.09091"));
}

TEST_P(Zahlformat, ZahlGerundet)
{
    struct Fall { int n; Real x; const char* text; };
    const Fall faelle[] = {
        {2, 33.3333L, "33.33"},
        {2, 45, "45"},
        {2, -0.004L, "0"},
        {2, 2.675L, "2.68"},
        {0, 2.5L, "2"},         // the half goes to the even neighbour
        {0, 3.5L, "4"},
        {2, 44739242.67L, "4.47392E07"},  // beyond 32-bit hundredths, no wrap-around
    };
    for (const auto& f : faelle) EXPECT_EQ(ZahlGerundet(f.n, f.x), Mit(f.text)) << f.text;
}

TEST(ZahlGerundetPunkt, MehrAlsZweiDezimalenWerdenAbgeschnitten)
{
    ZahlenausgabeWahl wahl;
    Zahlenausgabe().Dezimaltrenner = QLatin1Char('.');
    EXPECT_EQ(ZahlGerundet(4, 1.23456L), "1.23");
    Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
    EXPECT_EQ(ZahlGerundet(4, 1.23456L), "1,2346");
}

}  // namespace
