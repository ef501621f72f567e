/*
 * Checks the integer helpers. Bruch searches for a fraction near a real value, with denominators
 * limited by Zahlenausgabe().MaxNenner. ggT and kgV work on 64-bit integers, and kgV reports
 * failure through a flag. Ganzzahlrichtung and Ganzzahlebene scale direction vectors and plane
 * coefficients to small integers, with a fixed sign. The fixture sets MaxNenner to 100, and
 * ZahlenausgabeWahl puts the global number settings back after each test.
 */
#include "kernel/Ganzzahl.h"

#include "ZahlenausgabeWahl.h"

#include <limits>

namespace {

class Ganzzahl : public ::testing::Test {
protected:
    // wahl_ is constructed before SetUp runs, so it saves the settings as they were before
    // MaxNenner is changed, and its destructor restores them.
    void SetUp() override { Zahlenausgabe().MaxNenner = 100; }
    ZahlenausgabeWahl wahl_;
};

TEST_F(Ganzzahl, Bruch)
{
    struct Fall { Real x; std::int64_t zaehler; std::int64_t nenner; bool gefunden; };
    // gefunden tells whether a fitting fraction was found. The numerator and denominator are
    // compared even when it is false.
    const Fall faelle[] = {
        {0.5L, 1, 2, true},         {2.5L, 5, 2, true},          {-0.75L, -3, 4, true},
        {0.333333L, 1, 3, true},    {1.0L / 3, 1, 3, true},      {3, 3, 1, true},
        {-4, -4, 1, true},          {0, 0, 1, true},             {0.1L, 1, 10, true},
        {1.0L / 97, 1, 97, true},   {2.9999L, 3, 1, true},       // z = d: rounds up to the whole
        {0.0099L, 1, 101, false},   // only 101 fits within 0.001
    };
    for (const auto& f : faelle) {
        const TBruch b = Bruch(f.x);
        EXPECT_EQ(b.Zaehler, f.zaehler) << static_cast<double>(f.x);
        EXPECT_EQ(b.Nenner, f.nenner) << static_cast<double>(f.x);
        EXPECT_EQ(b.gefunden, f.gefunden) << static_cast<double>(f.x);
    }
}

TEST_F(Ganzzahl, BruchWeitetDieToleranz)
{
    // Nothing up to 101 lies within 0.001 or 0.01 of 1/103's multiples; at 0.1 the first candidate
    // fits, giving the whole number 0.
    const TBruch b = Bruch(1.0L / 103);
    EXPECT_EQ(b.Zaehler, 0);
    EXPECT_EQ(b.Nenner, 1);
    EXPECT_TRUE(b.gefunden);
}

TEST_F(Ganzzahl, BruchMitUngewoehnlichemMaxNenner)
{
    // With MaxNenner 0 no denominator can be tried, so even 0.5 is not found. With INT_MAX the
    // search must still finish and land within 0.001.
    Zahlenausgabe().MaxNenner = 0;
    EXPECT_FALSE(Bruch(0.5L).gefunden);
    Zahlenausgabe().MaxNenner = std::numeric_limits<int>::max();
    const TBruch b = Bruch(0.123456789L);  // must end quickly however large the limit
    EXPECT_TRUE(b.gefunden);
    EXPECT_NEAR(static_cast<double>(b.Zaehler) / static_cast<double>(b.Nenner), 0.123456789, 0.001);
}

TEST_F(Ganzzahl, BruchVonRiesigenUndNichtEndlichenWerten)
{
    // 1e30 and -1e300 lie beyond the 64-bit range, and infinity and NaN are not finite; all four
    // report not found. 1e15 still fits and comes back as a whole number.
    const Real werte[] = {1e30L, -1e300L, std::numeric_limits<Real>::infinity(),
                          std::numeric_limits<Real>::quiet_NaN()};
    for (const Real x : werte) EXPECT_FALSE(Bruch(x).gefunden) << static_cast<double>(x);
    EXPECT_TRUE(Bruch(1e15L).gefunden);
    EXPECT_EQ(Bruch(1e15L).Zaehler, 1000000000000000);
}

TEST(GgTKgV, GroessterGemeinsamerTeiler)
{
    struct Fall { std::int64_t a, b, t; };
    // Signs are ignored, ggT(0, b) is |b|, and ggT(0, 0) is 0.
    const Fall faelle[] = {{12, 18, 6}, {-12, 18, 6}, {12, -18, 6}, {7, 13, 1},
                           {0, 5, 5},   {-5, 0, 5},   {0, 0, 0},    {1000000007, 1000000007, 1000000007}};
    for (const auto& f : faelle) EXPECT_EQ(ggT(f.a, f.b), f.t) << f.a << ' ' << f.b;
}

TEST(GgTKgV, KleinstesGemeinsamesVielfaches)
{
    struct Fall { std::int64_t a, b, v; bool ok; };
    // A zero operand returns the other value. ok turns false when the result would exceed 30000,
    // as for 8633 * 83 = 716539, or when the product overflows int64.
    const Fall faelle[] = {
        {4, 6, 12, true},  {2, 4, 4, true},   {97, 89, 8633, true}, {150, 200, 600, true},
        {0, 7, 7, true},   {5, 0, 5, true},   {0, 0, 0, true},      {8633, 83, 0, false},
        {173, 174, 0, false},  // 30102 > 30000
        {std::numeric_limits<std::int64_t>::max(), 3, 0, false},
    };
    for (const auto& f : faelle) {
        // ok starts at the opposite of the expected value, which proves that kgV writes it in
        // every case.
        bool ok = !f.ok;
        EXPECT_EQ(kgV(f.a, f.b, ok), f.v) << f.a << ' ' << f.b;
        EXPECT_EQ(ok, f.ok) << f.a << ' ' << f.b;
    }
}

void ErwarteVektor(const TKoord3D& ist, const TKoord3D& soll)
{
    // The tolerance is an absolute 1e-15 per component.
    EXPECT_NEAR(static_cast<double>(ist.x), static_cast<double>(soll.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(ist.y), static_cast<double>(soll.y), 1e-15);
    EXPECT_NEAR(static_cast<double>(ist.z), static_cast<double>(soll.z), 1e-15);
}

TEST_F(Ganzzahl, Ganzzahlrichtung)
{
    struct Fall { TKoord3D v; TKoord3D soll; };
    // Worked numbers: denominators 2, 4 and 6 have common multiple 12, so (0.5, 0.25, 1/6) * 12 =
    // (6, 3, 2). Also (-2, 4, 0) divided by 2 gives (-1, 2, 0), and the sign rule flips it to (1,
    // -2, 0).
    const Fall faelle[] = {
        {{0.5L, 0.25L, 0}, {2, 1, 0}},
        {{0.5L, 0.25L, 1.0L / 6}, {6, 3, 2}},
        {{-1, -2, -3}, {1, 2, 3}},
        {{0, 0, 1}, {0, 0, 1}},
        {{2, 4, 6}, {1, 2, 3}},
        {{0, 0, -5}, {0, 0, 1}},        // two numerators <= 0 turn the sign
        {{-2, 4, 0}, {1, -2, 0}},
        {{1, -1, -1}, {-1, 1, 1}},     // the sum of signs must not be negative
        {{1.0L / 97, 1.0L / 89, 1.0L / 83}, {0.01L, 0.01L, 0.01L}},  // common denominator above 30000
        {{1500, 1, 0}, {1500, 1, 0}},  // 1000 or more: hundredths of the values
        {{1000.5L, 0.5L, 0}, {1000.5L, 0.5L, 0}},  // 2001 would be too large
        {{100.5L, 0.5L, 0}, {201, 1, 0}},
        {{0.0099L, 1, 0}, {0.01L, 1, 0}},  // no fraction for 0.0099
    };
    for (const auto& f : faelle) {
        // The trace adds the input vector to failures reported inside ErwarteVektor.
        SCOPED_TRACE(testing::Message() << static_cast<double>(f.v.x) << ' ' << static_cast<double>(f.v.y) << ' '
                                        << static_cast<double>(f.v.z));
        ErwarteVektor(Ganzzahlrichtung(f.v), f.soll);
    }
}

TEST_F(Ganzzahl, GanzzahlrichtungVerliertKeineRichtung)
{
    // Each component alone rounds to 0; the vector is kept instead of becoming the null vector.
    const TKoord3D klein{0.005L, 0.003L, 0};
    // The comparison is exact, so the small components must come back unchanged.
    EXPECT_EQ(Ganzzahlrichtung(klein), klein);
    EXPECT_EQ(Ganzzahlrichtung(Nullvektor), Nullvektor);
}

TEST_F(Ganzzahl, GanzzahlrichtungOhneMinusNull)
{
    // Negating (-1,-2,0) would leave -0 in z; the result must hold +0.
    const TKoord3D r = Ganzzahlrichtung({-1, -2, 0});
    EXPECT_FALSE(std::signbit(r.z));
    EXPECT_EQ(r, (TKoord3D{1, 2, 0}));
}

TEST_F(Ganzzahl, Ganzzahlebene)
{
    struct Fall { TEbenenKoeff e; TEbenenKoeff soll; };
    // Worked numbers: multiplying (0.5, 0.25, 0, -1) by 4 gives (2, 1, 0, -4), with d scaled
    // together with the normal.
    const Fall faelle[] = {
        {{0.5L, 0.25L, 0, -1}, {2, 1, 0, -4}},
        {{-2, -4, -6, 8}, {1, 2, 3, -4}},
        {{-1, 2, 3, 4}, {1, -2, -3, -4}},  // first coefficient made positive
        {{0, 0, 3, -6}, {0, 0, -1, 2}},  // sigma turns it; a = 0 is not negative
        {{1.0L / 97, 1.0L / 89, 1.0L / 83, 0}, {0.01L, 0.01L, 0.01L, 0}},
    };
    for (const auto& f : faelle) {
        const TEbenenKoeff r = Ganzzahlebene(f.e);
        SCOPED_TRACE(testing::Message() << static_cast<double>(f.e.a) << ' ' << static_cast<double>(f.e.b) << ' '
                                        << static_cast<double>(f.e.c) << ' ' << static_cast<double>(f.e.d));
        EXPECT_NEAR(static_cast<double>(r.a), static_cast<double>(f.soll.a), 1e-15);
        EXPECT_NEAR(static_cast<double>(r.b), static_cast<double>(f.soll.b), 1e-15);
        EXPECT_NEAR(static_cast<double>(r.c), static_cast<double>(f.soll.c), 1e-15);
        EXPECT_NEAR(static_cast<double>(r.d), static_cast<double>(f.soll.d), 1e-15);
    }
}

TEST_F(Ganzzahl, GanzzahlebeneBehaeltEineWinzigeNormale)
{
    const TEbenenKoeff e{0.003L, 0.002L, 0.001L, 0.5L};
    const TEbenenKoeff r = Ganzzahlebene(e);
    // All four coefficients, d included, must come back unchanged rather than rounded toward 0.
    EXPECT_EQ(r.a, e.a);
    EXPECT_EQ(r.b, e.b);
    EXPECT_EQ(r.c, e.c);
    EXPECT_EQ(r.d, e.d);
}

}  // namespace
