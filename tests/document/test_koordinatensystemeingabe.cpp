/*
 * Tests the input helpers for axis ranges: correcting one axis, reading a bound from text,
 * printing a bound and copying the x range to another axis. Tests that change the global
 * Zahlenausgabe save it first and put it back afterwards, since reading and printing bounds depend
 * on its decimal separator.
 */
#include "document/Koordinatensystemeingabe.h"
#include "kernel/Zahlenausgabe.h"

#include <gtest/gtest.h>

namespace {

// One parameter set: the entered ends of the y axis, the ends expected after correction and
// whether a warning is expected.
struct TKorrekturFall {
    Real unten, oben;
    Real erwUnten, erwOben;
    bool warnung;
};

class AchseKorrigierenTest : public ::testing::TestWithParam<TKorrekturFall> {};

TEST_P(AchseKorrigierenTest, KorrigiertBereichUndLeitetEbenenAb)
{
    const TKorrekturFall f = GetParam();
    CoordinateSystemSettings ks;
    // AchsenAufVorgabe fills all axes with the defaults for length 11, so only the y axis can push
    // R above 11.
    AchsenAufVorgabe(ks, 11);
    ks.Achse[AchseY] = TAchse{f.unten, f.oben, true};
    EXPECT_EQ(AchseKorrigieren(ks, AchseY), f.warnung);
    EXPECT_EQ(ks.Achse[AchseY].Unten, f.erwUnten);
    EXPECT_EQ(ks.Achse[AchseY].Oben, f.erwOben);
    // The planes spanned by y follow at once: xy second, yz first coordinate.
    EXPECT_EQ(ks.Ebene[EbeneXY].ZweiteUnten, f.erwUnten);
    EXPECT_EQ(ks.Ebene[EbeneYZ].ErsteOben, f.erwOben);
    // x and z keep their upper end 11, so R is the larger of 11 and the largest absolute end of
    // the corrected y axis; in the {-300, 5} case the end -256 makes R 256.
    EXPECT_EQ(ks.R, std::max<Real>(11, std::max(-f.erwUnten, f.erwOben)));
}

INSTANTIATE_TEST_SUITE_P(Faelle, AchseKorrigierenTest,
                         ::testing::Values(TKorrekturFall{0, 2, -1, 3, true},          // span too short
                                           TKorrekturFall{-2.2L, 11, -2.2L, 11, false},  // valid stays
                                           TKorrekturFall{-2, 300, -2, 256, true},
                                           TKorrekturFall{-300, 5, -256, 5, true},
                                           TKorrekturFall{5, 2, -1, 3, true},          // rule 1 before the swap
                                           TKorrekturFall{3, -5, -1, 3, true}));       // both ends beyond 0

struct TTextFall {
    char trenner;
    const char* text;
    bool gelesen;
    Real wert;
};

// The fixture copies the number format when it is built and restores it in TearDown, so a changed
// separator does not leak into later tests.
class GrenzeUebernehmenTest : public ::testing::TestWithParam<TTextFall> {
protected:
    TZahlenausgabe alt_ = Zahlenausgabe();
    void TearDown() override { Zahlenausgabe() = alt_; }
};

TEST_P(GrenzeUebernehmenTest, NimmtZahlOderBehaeltAltenWert)
{
    const TTextFall f = GetParam();
    Zahlenausgabe().Dezimaltrenner = QLatin1Char(f.trenner);
    // 7 is the old value, which a rejected text must leave untouched.
    Real wert = 7;
    const QString text = QString::fromUtf8(f.text);
    const QString warnung = GrenzeUebernehmen(text, wert);
    if (f.gelesen) {
        EXPECT_TRUE(warnung.isEmpty());
        EXPECT_EQ(wert, f.wert);
    } else {
        EXPECT_EQ(warnung, text + QStringLiteral(" ist keine gültige Dezimalzahl."));
        EXPECT_EQ(wert, 7);
    }
}

// With ',' as separator "1.5" is rejected, while with '.' it reads as 1.5. Surrounding spaces and
// an exponent such as "1E02" are accepted; an empty text, letters and a fraction like "1/2" are
// not.
INSTANTIATE_TEST_SUITE_P(Faelle, GrenzeUebernehmenTest,
                         ::testing::Values(TTextFall{',', "-2,5", true, -2.5L}, TTextFall{',', " 12 ", true, 12},
                                           TTextFall{',', "1E02", true, 100}, TTextFall{',', "1.5", false, 0},
                                           TTextFall{'.', "1.5", true, 1.5L}, TTextFall{',', "abc", false, 0},
                                           TTextFall{',', "", false, 0}, TTextFall{',', "1/2", false, 0}));

TEST(Grenztext, DreiSignifikanteZiffernMitSystemtrenner)
{
    const TZahlenausgabe alt = Zahlenausgabe();
    Zahlenausgabe().Dezimaltrenner = QLatin1Char(',');
    const std::pair<Real, const char*> faelle[] = {
        {-2.2L, "-2,2"}, {11, "11"}, {256, "256"}, {-1, "-1"}, {0.125L, "0,125"}, {3.14159L, "3,14"},
        {1234, "1,23E03"}, {-256, "-256"}};
    // Three significant digits: 3.14159 prints as "3,14", and 1234, which needs four, switches to
    // the exponent form "1,23E03".
    for (const auto& [wert, text] : faelle) EXPECT_EQ(Grenztext(wert), QString::fromLatin1(text)) << text;
    Zahlenausgabe() = alt;
}

TEST(WieXAchse, UebernimmtBeideEndenUndLeitetAb)
{
    CoordinateSystemSettings ks;
    AchsenAufVorgabe(ks, 11);
    ks.Achse[AchseX] = TAchse{-20, 30, true};
    ks.Achse[AchseZ].Zeichnen = false;
    // Copies both ends of the x axis into z; R becomes 30, and the zx and yz planes take the new z
    // span.
    WieXAchse(ks, AchseZ);
    EXPECT_EQ(ks.Achse[AchseZ].Unten, -20);
    EXPECT_EQ(ks.Achse[AchseZ].Oben, 30);
    EXPECT_FALSE(ks.Achse[AchseZ].Zeichnen);   // only the range is taken
    EXPECT_EQ(ks.R, 30);
    EXPECT_EQ(ks.Ebene[EbeneZX].ErsteUnten, -20);
    EXPECT_EQ(ks.Ebene[EbeneYZ].ZweiteOben, 30);
}

}  // namespace
