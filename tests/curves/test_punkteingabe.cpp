/*
 * Checks PruefePunkteingabe, which reads the typed coordinates of one point of a curve and either
 * returns them unrounded or reports the first error found. Accepted forms include decimal comma or
 * point, surrounding spaces, exponents, simple fractions and the true minus sign. Rejected forms
 * are empty, lettered, infinite or malformed text, division by zero, and an x already used by
 * another counted point of the curve. Eingabemeldung turns each error into a message.
 */
#include "curves/Punkteingabe.h"

#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

struct Fall {
    const char* name;
    int punkt;
    const char* x;
    const char* y;
    // The expected x and y are compared only when this is Keiner, so the error cases fill them
    // with zero.
    Eingabefehler fehler;
    double erwartetX;
    double erwartetY;
};

// A cubic through (-1, 0), (0, 1), (1, 0), (2, 3).
Kurve Kubik()
{
    Kurve k;
    k.Modus = 3;
    k.PunktX = {-1, 0, 1, 2};
    k.PunktY = {0, 1, 0, 3};
    // Modus 3 makes all four points count when x values are compared.
    k.BerechneKoeff();
    return k;
}

class PunkteingabeTest : public testing::TestWithParam<Fall> {};

TEST_P(PunkteingabeTest, ReadsOrRefuses)
{
    const Fall& f = GetParam();
    const Punkteingabe e = PruefePunkteingabe(Kubik(), f.punkt, QString::fromUtf8(f.x), QString::fromUtf8(f.y));
    EXPECT_EQ(e.Fehler, f.fehler);
    if (f.fehler == Eingabefehler::Keiner) {
        EXPECT_DOUBLE_EQ(e.x, f.erwartetX);
        EXPECT_DOUBLE_EQ(e.y, f.erwartetY);
    }
}

// Point 1 may keep its own x of 0. An x of 1,0 repeats point 2's x, and an x of 2 for point 0
// repeats point 3's x, so both give GleicheX. With "a" and "b" the x error is reported first.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PunkteingabeTest,
    testing::Values(
        Fall{"comma", 2, "1,25", "-0,5", Eingabefehler::Keiner, 1.25, -0.5},
        Fall{"point_and_spaces", 2, " 1.5 ", "2", Eingabefehler::Keiner, 1.5, 2},
        Fall{"not_snapped", 0, "-1,2345", "0,0001", Eingabefehler::Keiner, -1.2345, 0.0001},
        Fall{"own_x_kept", 1, "0", "7", Eingabefehler::Keiner, 0, 7},
        Fall{"exponent", 3, "2e0", "1E-1", Eingabefehler::Keiner, 2, 0.1},
        Fall{"fractions", 2, "1/3", "-2/5", Eingabefehler::Keiner, 1.0 / 3, -0.4},
        // The true minus sign the exact values are written with.
        Fall{"true_minus", 2, "\u22121/3", "\u22120,5", Eingabefehler::Keiner, -1.0 / 3, -0.5},
        Fall{"fraction_spaces_and_comma", 2, " 3 / 4 ", "1,5/-2", Eingabefehler::Keiner, 0.75, -0.75},
        Fall{"x_over_zero", 1, "1/0", "1", Eingabefehler::XKeineZahl, 0, 0},
        Fall{"y_two_strokes", 1, "0,5", "1/2/3", Eingabefehler::YKeineZahl, 0, 0},
        Fall{"y_half_a_fraction", 1, "0,5", "1/", Eingabefehler::YKeineZahl, 0, 0},
        Fall{"x_empty", 1, "", "1", Eingabefehler::XKeineZahl, 0, 0},
        Fall{"x_letters", 1, "zwei", "1", Eingabefehler::XKeineZahl, 0, 0},
        Fall{"x_before_y", 1, "a", "b", Eingabefehler::XKeineZahl, 0, 0},
        Fall{"y_not_finite", 1, "0,5", "1e999", Eingabefehler::YKeineZahl, 0, 0},
        Fall{"x_of_another_point", 1, "1,0", "5", Eingabefehler::GleicheX, 0, 0},
        Fall{"x_of_the_last_point", 0, "2", "0", Eingabefehler::GleicheX, 0, 0}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Eingabemeldung, NamesTheReason)
{
    EXPECT_TRUE(Eingabemeldung(Eingabefehler::Keiner).isEmpty());
    EXPECT_EQ(Eingabemeldung(Eingabefehler::GleicheX), QStringLiteral("Zwei Punkte haben die gleiche x-Koordinate."));
    EXPECT_TRUE(Eingabemeldung(Eingabefehler::XKeineZahl).contains(QStringLiteral("x-Koordinate")));
    EXPECT_TRUE(Eingabemeldung(Eingabefehler::YKeineZahl).contains(QStringLiteral("y-Koordinate")));
}

// Points beyond the curve's mode are not compared: the parabola through its
// vertex keeps only points 0 and 1.
TEST(Punkteingabe, OnlyThePointsOfTheModeCount)
{
    Kurve k;
    k.Normalparabel();
    k.PunktX[2] = 3;
    EXPECT_EQ(PruefePunkteingabe(k, 1, QStringLiteral("3"), QStringLiteral("9")).Fehler, Eingabefehler::Keiner);
    // PunktX[2] set to 3 does not block x 3 for point 1, because the parabola's mode counts only
    // points 0 and 1, while x 0 clashes with point 0.
    EXPECT_EQ(PruefePunkteingabe(k, 1, QStringLiteral("0"), QStringLiteral("9")).Fehler, Eingabefehler::GleicheX);
}

}  // namespace
