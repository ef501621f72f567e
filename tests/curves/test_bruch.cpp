// Exact fractions and the Gaussian elimination on them.
#include "curves/Bruch.h"
#include "curves/Stufenform.h"

#include <gtest/gtest.h>
#include <limits>

using namespace bogenzeit;

// Reduction moves the sign into the numerator, so 3/−6 becomes −1/2.
TEST(Bruch, ComputesInLowestTerms)
{
    struct Fall {
        Bruch ergebnis;
        std::int64_t p, q;
    };
    // For example 1/3 + 1/6 = 2/6 + 1/6 = 3/6, reduced to 1/2.
    const Fall faelle[] = {
        {Bruch::Aus(2, 4), 1, 2},
        {Bruch::Aus(3, -6), -1, 2},
        {Bruch::Aus(1, 3) + Bruch::Aus(1, 6), 1, 2},
        {Bruch::Aus(1, 3) - Bruch::Aus(1, 2), -1, 6},
        {Bruch::Aus(-2, 5) * Bruch::Aus(5, 4), -1, 2},
        {Bruch::Aus(2, 3) / Bruch::Aus(-4, 9), -3, 2},
        {Bruch(7) / Bruch(7), 1, 1},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.ergebnis.Zaehler(), f.p);
        EXPECT_EQ(f.ergebnis.Nenner(), f.q);
    }
}

// max/2 times 3 exceeds the int64 range, so the product is expected to be invalid. An invalid
// operand makes a sum invalid as well.
TEST(Bruch, OverflowAndDivisionByZeroPoisonTheResult)
{
    // gross · 2 = max − 1 still fits, which the cancellation check relies on.
    const Bruch gross(std::numeric_limits<std::int64_t>::max() / 2);
    EXPECT_FALSE((gross * Bruch(3)).Gueltig());
    EXPECT_FALSE((Bruch(1) / Bruch(0)).Gueltig());
    EXPECT_FALSE((Bruch::Ungueltig() + Bruch(1)).Gueltig());
    // Aus is expected to refuse the lowest int64 value as a numerator.
    EXPECT_FALSE(Bruch::Aus(std::numeric_limits<std::int64_t>::min(), 1).Gueltig());
    // Large parts that cancel stay exact.
    EXPECT_EQ(gross * Bruch(2) / Bruch(2), gross);
}

TEST(Bruch, FindsShortFractionsInDoublesOnly)
{
    struct Fall {
        double v;
        std::int64_t nenner;
        bool gefunden;
        std::int64_t p, q;
    };
    const Fall faelle[] = {
        {1.0 / 3, 100, true, 1, 3},   {-0.4, 100, true, -2, 5}, {2.0, 100, true, 2, 1},
        {0.1 + 0.2, 100, true, 3, 10}, {3.14159265358979, 1000, false, 0, 0},
        {1.0 / 101, 100, false, 0, 0}, {1.0 / 101, 1000, true, 1, 101},
    };
    for (const Fall& f : faelle) {
        Bruch b;
        // b is compared only when a fraction was found.
        EXPECT_EQ(BruchAus(f.v, f.nenner, b), f.gefunden) << f.v;
        if (f.gefunden) {
            EXPECT_EQ(b.Zaehler(), f.p) << f.v;
            EXPECT_EQ(b.Nenner(), f.q) << f.v;
        }
    }
}

// Accepted: the true minus sign, spaces, comma or point, and a decimal numerator ("1.5/2" = 3/4).
// Refused: exponents, two commas, and 20 digits, which exceed int64.
TEST(Bruch, ReadsWhatUsersTypeExactly)
{
    struct Fall {
        const char* text;
        bool ok;
        std::int64_t p, q;
    };
    const Fall faelle[] = {
        {"1/3", true, 1, 3},    {"-2/5", true, -2, 5}, {"−2/5", true, -2, 5}, {" 3 / 4 ", true, 3, 4},
        {"0,1", true, 1, 10},   {"1.5/2", true, 3, 4}, {"-0,25", true, -1, 4}, {"7", true, 7, 1},
        {"1/0", false, 0, 0},   {"", false, 0, 0},     {"x", false, 0, 0},     {"1,2,3", false, 0, 0},
        {"1e3", false, 0, 0},   {"99999999999999999999", false, 0, 0},
    };
    for (const Fall& f : faelle) {
        Bruch b;
        EXPECT_EQ(LiesBruch(QString::fromUtf8(f.text), b), f.ok) << f.text;
        if (f.ok) {
            EXPECT_EQ(b, Bruch::Aus(f.p, f.q)) << f.text;
        }
    }
    // The minus comes out as the true minus sign, and whole numbers come out without "/1".
    EXPECT_EQ(BruchText(Bruch::Aus(-2, 5)), QStringLiteral("−2/5"));
    EXPECT_EQ(BruchText(Bruch(3)), QStringLiteral("3"));
}

// A redundant or contradicting equation leaves the rank at 1. With u + v = 3 and u − v = 1 the
// solution is u = 2, v = 1.
TEST(Stufenform, TellsNewRedundantAndContradictingEquations)
{
    // u + v = 3, 2u + 2v = 6 (redundant), u + v = 4 (contradiction), u − v = 1.
    Stufenform s(2);
    EXPECT_EQ(s.Hinzufuegen({Bruch(1), Bruch(1)}, Bruch(3)), Stufenform::Ergebnis::Neu);
    EXPECT_EQ(s.Hinzufuegen({Bruch(2), Bruch(2)}, Bruch(6)), Stufenform::Ergebnis::Ueberfluessig);
    EXPECT_EQ(s.Hinzufuegen({Bruch(1), Bruch(1)}, Bruch(4)), Stufenform::Ergebnis::Widerspruch);
    EXPECT_EQ(s.Rang(), 1);
    EXPECT_EQ(s.Hinzufuegen({Bruch(1), Bruch(-1)}, Bruch(1)), Stufenform::Ergebnis::Neu);
    ASSERT_EQ(s.Rang(), 2);
    EXPECT_EQ(s.Loesung(), (std::vector<Bruch>{Bruch(2), Bruch(1)}));
}

// Check: 3·3/8 − 1/8 = 1 and 3/8 − 3·1/8 = 0.
TEST(Stufenform, SolvesWithFractionsExactly)
{
    // 3u + v = 1, u + 3v = 0  →  u = 3/8, v = −1/8
    Stufenform s(2);
    s.Hinzufuegen({Bruch(3), Bruch(1)}, Bruch(1));
    s.Hinzufuegen({Bruch(1), Bruch(3)}, Bruch(0));
    EXPECT_EQ(s.Loesung(), (std::vector<Bruch>{Bruch::Aus(3, 8), Bruch::Aus(-1, 8)}));
}
