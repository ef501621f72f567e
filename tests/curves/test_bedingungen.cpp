// Curves from conditions, solved exactly; their messages and their file lines.
#include "curves/Bedingungen.h"
#include "curves/Gleichungstext.h"

#include <gtest/gtest.h>
#include <string>

using namespace bogenzeit;

namespace {

// Exact fraction p/q; the denominator defaults to 1 for whole numbers.
Bruch B(std::int64_t p, std::int64_t q = 1)
{
    return Bruch::Aus(p, q);
}

Bedingung Wert(Bruch a, Bruch b) { return {Bedingungsart::Wert, a, b}; }
Bedingung Steigung(Bruch a, Bruch b) { return {Bedingungsart::Steigung, a, b}; }
Bedingung Kruemmung(Bruch a, Bruch b) { return {Bedingungsart::Kruemmung, a, b}; }
// Extremum and Wendepunkt carry only a place; the value slot is filled with 0.
Bedingung Extremum(Bruch a) { return {Bedingungsart::Extremum, a, B(0)}; }
Bedingung Wendepunkt(Bruch a) { return {Bedingungsart::Wendepunkt, a, B(0)}; }
// The symmetry conditions take no numbers, so both fractions are 0.
Bedingung SymY() { return {Bedingungsart::SymmetrischY, B(0), B(0)}; }
Bedingung SymO() { return {Bedingungsart::SymmetrischUrsprung, B(0), B(0)}; }

// Passes the doubles together with the exact fractions, so Polynomtext can write coefficients such
// as "1/9" instead of rounded decimals.
std::string Polynom(const std::array<Bruch, 5>& c)
{
    std::array<double, 5> d{};
    for (int k = 0; k < 5; ++k)
        d[size_t(k)] = c[size_t(k)].Wert();
    return Polynomtext(d, QLatin1Char(','), &c).toStdString();
}

// A solvable case: degree and condition list, and the polynomial text the exact solution must
// give.
struct Loesbar {
    const char* name;
    Steckbrief s;
    const char* polynom;
};

class SteckbriefLoesbar : public testing::TestWithParam<Loesbar> {};

TEST_P(SteckbriefLoesbar, GivesTheExactCoefficients)
{
    const Loesbar& f = GetParam();
    const Steckbriefloesung l = LoeseSteckbrief(f.s);
    // On failure the solver's message is printed, so the log shows why; a solved brief must also
    // give an empty message.
    ASSERT_EQ(l.Fehler, Steckbrieffehler::Keiner) << Steckbriefmeldung(l, f.s).toStdString();
    EXPECT_EQ(Polynom(l.Koeff), std::string(f.polynom));
    EXPECT_TRUE(Steckbriefmeldung(l, f.s).isEmpty());
}

// fractional_data traced with f = ax² + bx + c: f″(0) = 2a = −2/5 gives a = −1/5; f′(1/2) = a + b
// = 0 gives b = 1/5; f(1/2) = −1/20 + 1/10 + c = 1/3 gives c = 17/60.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SteckbriefLoesbar,
    testing::Values(
        // A parabola through three points.
        Loesbar{"parabola_through_points", {2, {Wert(B(0), B(0)), Wert(B(4), B(0)), Wert(B(2), B(4))}}, "−x² + 4x"},
        // Vertex S(1|2) and the point (0|3): f(x) = (x − 1)² + 2.
        Loesbar{"parabola_vertex", {2, {Extremum(B(1)), Wert(B(1), B(2)), Wert(B(0), B(3))}}, "x² − 2x + 3"},
        // Origin symmetric cubic with maximum H(1|2): f(x) = −x³ + 3x.
        Loesbar{"odd_cubic_with_maximum", {3, {SymO(), Wert(B(1), B(2)), Extremum(B(1))}}, "−x³ + 3x"},
        // Cubic: W(0|0), slope there 1, H(… ) f(3) = 0, f'(3)=... thirds appear.
        Loesbar{"cubic_with_thirds",
                {3, {Wert(B(0), B(0)), Wendepunkt(B(0)), Steigung(B(0), B(1)), Wert(B(3), B(0))}}, "−1/9 x³ + x"},
        // Even quartic: f(0) = 4, f(2) = 0, extremum at 2 (a double zero): (x² − 4)²/4.
        Loesbar{"even_quartic", {4, {SymY(), Wert(B(0), B(4)), Wert(B(2), B(0)), Extremum(B(2))}}, "1/4 x⁴ − 2x² + 4"},
        // Fractions as places and values, and a curvature.
        Loesbar{"fractional_data",
                {2, {Wert(B(1, 2), B(1, 3)), Steigung(B(1, 2), B(0)), Kruemmung(B(0), B(-2, 5))}}, "−1/5 x² + 1/5 x + 17/60"},
        // One condition more than needed, but consistent with the others.
        Loesbar{"redundant_but_consistent",
                {2, {Wert(B(0), B(0)), Wert(B(4), B(0)), Wert(B(2), B(4)), Extremum(B(2))}}, "−x² + 4x"}),
    [](const testing::TestParamInfo<Loesbar>& info) { return std::string(info.param.name); });

// stelle is the zero-based index of the condition at fault, or −1 when no single one is;
// meldungsteil is a piece the message must contain.
struct Unloesbar {
    const char* name;
    Steckbrief s;
    Steckbrieffehler fehler;
    int stelle;
    const char* meldungsteil;
};

class SteckbriefUnloesbar : public testing::TestWithParam<Unloesbar> {};

TEST_P(SteckbriefUnloesbar, SaysWhyAndWhere)
{
    const Unloesbar& f = GetParam();
    const Steckbriefloesung l = LoeseSteckbrief(f.s);
    EXPECT_EQ(l.Fehler, f.fehler);
    EXPECT_EQ(l.Stelle, f.stelle);
    const QString meldung = Steckbriefmeldung(l, f.s);
    EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.meldungsteil))) << meldung.toStdString();
}

// contradiction traced: f′(0) = 0 makes b = 0, so f(−1) = f(1) = 1, and the third condition, index
// 2 but "Bedingung 3" in the message, cannot hold. too_few: a cubic needs 4 conditions, 2 are
// given. lower_degree: four points on y = x leave the x³ coefficient at 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SteckbriefUnloesbar,
    testing::Values(
        Unloesbar{"contradiction", {2, {Wert(B(1), B(1)), Extremum(B(0)), Wert(B(-1), B(2))}}, Steckbrieffehler::Widerspruch, 2,
                  "Bedingung 3 (f(−1) = 2) widerspricht"},
        Unloesbar{"same_place_twice", {2, {Wert(B(1), B(1)), Wert(B(1), B(2))}}, Steckbrieffehler::Widerspruch, 1,
                  "widerspricht"},
        Unloesbar{"too_few", {3, {Wert(B(0), B(0)), Extremum(B(1))}}, Steckbrieffehler::ZuWenige, -1,
                  "es fehlen 2 Bedingungen"},
        Unloesbar{"redundant_leaves_one_missing", {2, {Wert(B(0), B(1)), Wert(B(0), B(1)), Extremum(B(3))}},
                  Steckbrieffehler::ZuWenige, -1, "Bedingung 2 (f(0) = 1) folgt aus den Bedingungen davor"},
        Unloesbar{"even_cubic", {3, {SymY(), Wert(B(0), B(1))}}, Steckbrieffehler::Symmetrie, 0,
                  "Eine Kurve dritten Grades ist nicht symmetrisch zur y-Achse"},
        Unloesbar{"odd_quartic", {4, {SymO()}}, Steckbrieffehler::Symmetrie, 0, "symmetrisch zum Ursprung"},
        Unloesbar{"lower_degree", {3, {Wert(B(0), B(0)), Wert(B(1), B(1)), Wert(B(2), B(2)), Wert(B(3), B(3))}},
                  Steckbrieffehler::GradKleiner, -1, "keine Kurve dritten Grades"},
        Unloesbar{"wrong_degree", {5, {}}, Steckbrieffehler::GradUngueltig, -1, "2, 3 oder 4"}),
    [](const testing::TestParamInfo<Unloesbar>& info) { return std::string(info.param.name); });

// The list texts use the typographic minus and primes, while the file lines use an ASCII hyphen
// ("Wert -1/2 3").
TEST(Bedingungen, TextsAsTheListShowsThem)
{
    EXPECT_EQ(Bedingungstext(Wert(B(1), B(-2, 3))), QStringLiteral("f(1) = −2/3"));
    EXPECT_EQ(Bedingungstext(Steigung(B(0), B(1))), QStringLiteral("f′(0) = 1"));
    EXPECT_EQ(Bedingungstext(Kruemmung(B(2), B(0))), QStringLiteral("f″(2) = 0"));
    EXPECT_EQ(Bedingungstext(Extremum(B(1, 2))), QStringLiteral("Extremum bei x = 1/2"));
    EXPECT_EQ(Bedingungstext(Wendepunkt(B(0))), QStringLiteral("Wendepunkt bei x = 0"));
    EXPECT_EQ(Bedingungstext(SymY()), QStringLiteral("symmetrisch zur y-Achse"));
    EXPECT_EQ(Bedingungstext(SymO()), QStringLiteral("symmetrisch zum Ursprung"));
}

// SteckbriefZeilen starts with the header, but LiesSteckbrief reads the lines after it, hence
// removeFirst before reading; an empty brief gives no lines at all, not even the header.
TEST(Bedingungen, FileLinesReadBackToTheSameConditions)
{
    const Steckbrief s{3, {Wert(B(-1, 2), B(3)), Steigung(B(1), B(-2, 5)), Kruemmung(B(0), B(1)), Extremum(B(2)),
                           Wendepunkt(B(-3, 4)), SymO()}};
    QStringList zeilen = SteckbriefZeilen(s);
    ASSERT_EQ(zeilen.front(), SteckbriefKopf);
    EXPECT_EQ(zeilen[1], QStringLiteral("Grad 3"));
    EXPECT_EQ(zeilen[2], QStringLiteral("Wert -1/2 3"));
    zeilen.removeFirst();
    Steckbrief gelesen;
    // Starts at −1 so a failed read that never set it would fail the check.
    int fehler = -1;
    ASSERT_TRUE(LiesSteckbrief(zeilen, gelesen, fehler));
    EXPECT_EQ(gelesen, s);
    EXPECT_TRUE(SteckbriefZeilen(Steckbrief()).isEmpty());
}

TEST(Bedingungen, UnreadableLinesAreNamed)
{
    struct Fall {
        QStringList zeilen;
        int fehlerzeile;
    };
    const Fall faelle[] = {
        {{QStringLiteral("Grad 7")}, 0},
        {{QStringLiteral("Grad 3"), QStringLiteral("Wert 1")}, 1},
        {{QStringLiteral("Grad 3"), QStringLiteral("Extremum 1"), QStringLiteral("Steigung x 2")}, 2},
        {{QStringLiteral("Grad 3"), QStringLiteral("Hochpunkt 1 2")}, 1},
        {{}, 0},
    };
    for (const Fall& f : faelle) {
        Steckbrief s;
        int fehler = -1;
        EXPECT_FALSE(LiesSteckbrief(f.zeilen, s, fehler)) << f.zeilen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(fehler, f.fehlerzeile) << f.zeilen.join(QLatin1Char('|')).toStdString();
    }
}

TEST(Bedingungen, TellWhetherTheCurveStillMeetsThem)
{
    // −x² + 4x
    Kurve k;
    // The points (0|0), (2|4) and (4|0) give −x² + 4x: f′(0) = 4, and f″ = −2 everywhere, so place
    // 7 holds as well.
    k.Modus = 2;
    k.PunktX = {0, 2, 4};
    k.PunktY = {0, 4, 0};
    k.BerechneKoeff();
    EXPECT_TRUE(Erfuellt(Wert(B(2), B(4)), k));
    EXPECT_TRUE(Erfuellt(Extremum(B(2)), k));
    EXPECT_TRUE(Erfuellt(Steigung(B(0), B(4)), k));
    EXPECT_TRUE(Erfuellt(Kruemmung(B(7), B(-2)), k));
    EXPECT_FALSE(Erfuellt(Wert(B(2), B(5)), k));
    EXPECT_FALSE(Erfuellt(SymY(), k));
    // The points (−2|4), (0|0) and (2|4) give x², which is even, so it is symmetric about the y
    // axis and not about the origin.
    k.PunktX = {-2, 0, 2};
    k.PunktY = {4, 0, 4};
    k.BerechneKoeff();
    EXPECT_TRUE(Erfuellt(SymY(), k));
    EXPECT_FALSE(Erfuellt(SymO(), k));
}

}  // namespace
