// The value table: its range checked, its rows, and its text for a worksheet.
#include "curves/Wertetabelle.h"

#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

// −x² + 4x through (0|0), (2|4), (4|0).
Kurve Bogen()
{
    Kurve k;
    k.Modus = 2;
    k.PunktX = {0, 2, 4};
    k.PunktY = {0, 4, 0};
    k.BerechneKoeff();
    return k;
}

struct Bereich {
    const char* name;
    const char* start;
    const char* ende;
    const char* schritt;
    Tabellenfehler fehler;
    int zeilen;
};

class WertebereichTest : public testing::TestWithParam<Bereich> {};

TEST_P(WertebereichTest, ChecksTheRangeAndCountsTheRows)
{
    const Bereich& f = GetParam();
    const Wertebereich b = PruefeWertebereich(QString::fromUtf8(f.start), QString::fromUtf8(f.ende), QString::fromUtf8(f.schritt));
    EXPECT_EQ(b.Fehler, f.fehler);
    EXPECT_EQ(int(Wertetabelle(Bogen(), b).size()), f.zeilen);
    if (f.fehler != Tabellenfehler::Keiner) {
        EXPECT_FALSE(Tabellenmeldung(f.fehler).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WertebereichTest,
    testing::Values(
        Bereich{"whole_steps", "0", "4", "1", Tabellenfehler::Keiner, 5},
        Bereich{"tenths_keep_the_last_row", "0", "1", "0,1", Tabellenfehler::Keiner, 11},
        Bereich{"end_between_steps", "0", "1", "0,3", Tabellenfehler::Keiner, 4},
        Bereich{"fraction_step", "-1", "1", "1/3", Tabellenfehler::Keiner, 7},
        Bereich{"one_row", "2", "2", "1", Tabellenfehler::Keiner, 1},
        Bereich{"thousand_rows", "0", "999", "1", Tabellenfehler::Keiner, 1000},
        Bereich{"too_many_rows", "0", "1000", "1", Tabellenfehler::ZuVieleZeilen, 0},
        Bereich{"tiny_step", "0", "1", "1e-300", Tabellenfehler::ZuVieleZeilen, 0},
        Bereich{"start_no_number", "a", "1", "1", Tabellenfehler::StartKeineZahl, 0},
        Bereich{"end_no_number", "0", "", "1", Tabellenfehler::EndeKeineZahl, 0},
        Bereich{"step_no_number", "0", "1", "x", Tabellenfehler::SchrittKeineZahl, 0},
        Bereich{"step_zero", "0", "1", "0", Tabellenfehler::SchrittNichtPositiv, 0},
        Bereich{"step_negative", "0", "1", "-1", Tabellenfehler::SchrittNichtPositiv, 0},
        Bereich{"end_before_start", "1", "0", "1", Tabellenfehler::EndeVorStart, 0}),
    [](const testing::TestParamInfo<Bereich>& info) { return std::string(info.param.name); });

TEST(Wertetabelle, HoldsValuesAndDerivatives)
{
    const std::vector<Wertezeile> z = Wertetabelle(Bogen(), PruefeWertebereich("-0,2", "0,2", "0,1"));
    ASSERT_EQ(z.size(), 5u);
    EXPECT_EQ(z[2].x, 0.0);
    EXPECT_FALSE(std::signbit(z[2].x));
    EXPECT_NEAR(z[0].x, -0.2, 1e-15);
    EXPECT_NEAR(z[0].f, -0.84, 1e-12);
    EXPECT_NEAR(z[0].f1, 4.4, 1e-12);
    EXPECT_NEAR(z[0].f2, -2, 1e-12);
}

TEST(Wertetabelle, AnUndefinedCurveHasNoRows)
{
    Kurve k = Bogen();
    k.PunktX[1] = 0;
    k.BerechneKoeff();
    EXPECT_TRUE(Wertetabelle(k, PruefeWertebereich("0", "4", "1")).empty());
}

TEST(Tabellentext, IsTabSeparatedWithTheChosenColumns)
{
    const std::vector<Wertezeile> z = Wertetabelle(Bogen(), PruefeWertebereich("0", "1", "1"));
    EXPECT_EQ(Tabellentext(z, false, false, QLatin1Char(',')), QStringLiteral("x\tf(x)\n0,00\t0,00\n1,00\t3,00\n"));
    EXPECT_EQ(Tabellentext(z, true, true, QLatin1Char('.')),
              QStringLiteral("x\tf(x)\tf′(x)\tf″(x)\n0.00\t0.00\t4.00\t-2.00\n1.00\t3.00\t2.00\t-2.00\n"));
    EXPECT_EQ(Tabellentext(z, false, true, QLatin1Char(',')),
              QStringLiteral("x\tf(x)\tf″(x)\n0,00\t0,00\t-2,00\n1,00\t3,00\t-2,00\n"));
}

}  // namespace
