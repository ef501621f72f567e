/*
 * Exercises Schneide on pairs of geometries of any kind, checking the TSchnittCode it reports and,
 * when something is found, the point or line. Also covers SindIdentisch and the lower-level
 * SchnittGeradeGerade and SchnittGeradeEbene, whose last flag limits an object to a segment's
 * parameter range. Tables pair each input with its expected result. Several cases run in both
 * orders, because the containment codes depend on which argument comes first. The shared planes
 * and segment are namespace constants built once, before any test runs.
 */
#include "kernel/Schnitt.h"

#include "kernel/Vektor.h"
#include "KoordVergleich.h"

#include <gtest/gtest.h>

namespace {

// Plane z = 0 spanned by E1 and E2. EbeneX0 below is the plane x = 0, so the two planes meet in
// the y-axis.
const TGeometrie EbeneZ0 = Ebenengeometrie(Nullvektor, E1, E2);
const TGeometrie EbeneX0 = Ebenengeometrie(Nullvektor, E2, E3);
// The second argument is the offset from start to end, not the end point.
// Streckengeometrie({0.7,0,0},{-0.5,0,0}) in the table runs from 0.7 back to 0.2.
const TGeometrie StreckeX = Streckengeometrie(Nullvektor, E1);  // (0,0,0) to (1,0,0)

// One row of the code table. name is streamed into failure messages to tell the rows apart.
struct Fall {
    const char* name;
    TGeometrie g1, g2;
    TSchnittCode code;
};

}  // namespace

TEST(Schneide, Ergebniscodes)
{
    const TGeometrie xAchse = Geradengeometrie(Nullvektor, E1);
    // Vectors and triangles are not intersected at all. Points within 1e-7 count as identical, and
    // a bound point matches a free point at the same place. Order matters: a point on a line is
    // scErstesImZweiten, and the same pair swapped is scZweitesImErsten.
    const Fall faelle[] = {
        {"Vektor", Vektorgeometrie(E1), xAchse, scNichtSchneidbar},
        {"Dreieck", xAchse, TGeometrie{GArt::Dreieck, {}, {}, {}, {}}, scNichtSchneidbar},
        {"gleiche Punkte", Punktgeometrie(E1), Punktgeometrie({1, 0, 1e-7L}), scIdentisch},
        {"gebundener und freier Punkt", TGeometrie{GArt::GebPunkt, E1, {}, {}, {}}, Punktgeometrie(E1), scIdentisch},
        {"verschiedene Punkte", Punktgeometrie(E1), Punktgeometrie(E2), scKeinSchnitt},
        {"Punkt auf Gerade", Punktgeometrie({7, 0, 0}), xAchse, scErstesImZweiten},
        {"Gerade durch Punkt", xAchse, Punktgeometrie({7, 0, 0}), scZweitesImErsten},
        {"Punkt neben Gerade", Punktgeometrie({7, 1, 0}), xAchse, scKeinSchnitt},
        {"Punkt auf Strecke", Punktgeometrie({0.5L, 0, 0}), StreckeX, scErstesImZweiten},
        {"Punkt hinter Strecke", Punktgeometrie({2, 0, 0}), StreckeX, scKeinSchnitt},
        {"Ebene mit Punkt", EbeneZ0, Punktgeometrie({3, 4, 0}), scZweitesImErsten},
        {"Punkt ueber Ebene", Punktgeometrie({3, 4, 1}), EbeneZ0, scKeinSchnitt},
        {"windschief", xAchse, Geradengeometrie({0, 0, 1}, E2), scWindschief},
        {"parallel", xAchse, Geradengeometrie({0, 1, 0}, {-2, 0, 0}), scParallel},
        {"gleiche Gerade", xAchse, Geradengeometrie({5, 0, 0}, {-3, 0, 0}), scIdentisch},
        {"Strecke trifft Gerade ausserhalb", StreckeX, Geradengeometrie({2, -1, 0}, E2), scAusserhalbStrecke},
        {"Gerade trifft Strecke ausserhalb", Geradengeometrie({2, -1, 0}, E2), StreckeX, scAusserhalbStrecke},
        {"Strecke mit Strecke ausserhalb der zweiten", StreckeX, Streckengeometrie({0.5L, 1, 0}, {0, 0.5L, 0}),
         scAusserhalbStrecke},
        {"Strecke in Strecke", Streckengeometrie({0.2L, 0, 0}, {0.5L, 0, 0}), StreckeX, scErstesImZweiten},
        {"Strecke enthaelt Strecke", StreckeX, Streckengeometrie({0.7L, 0, 0}, {-0.5L, 0, 0}), scZweitesImErsten},
        {"Strecken auf einer Geraden getrennt", StreckeX, Streckengeometrie({3, 0, 0}, E1), scKeinSchnitt},
        {"Strecken auf einer Geraden getrennt, davor", StreckeX, Streckengeometrie({-3, 0, 0}, {2, 0, 0}),
         scKeinSchnitt},
        {"gleiche Strecke umgekehrt", StreckeX, Streckengeometrie(E1, {-1, 0, 0}), scIdentisch},
        {"Strecke vor Ebene", StreckeX, Ebenengeometrie({2, 0, 0}, E2, E3), scEbeneAusserhalbStrecke},
        {"Strecke in Ebene", StreckeX, EbeneZ0, scErstesImZweiten},
        {"Ebene mit Strecke darin", EbeneZ0, StreckeX, scZweitesImErsten},
        {"Gerade parallel Ebene", Geradengeometrie({0, 0, 1}, E1), EbeneZ0, scKeinSchnitt},
        {"Ebene mit Gerade darin", EbeneZ0, Geradengeometrie({0, 3, 0}, {1, 1, 0}), scZweitesImErsten},
        {"parallele Ebenen", EbeneZ0, Ebenengeometrie({0, 0, 1}, E2, E1), scKeinSchnitt},
        {"gleiche Ebene", EbeneZ0, Ebenengeometrie({4, 5, 0}, {1, 1, 0}, {1, -1, 0}), scIdentisch},
    };
    // Codes are compared as int, so a failure prints plain numbers next to the case name.
    for (const Fall& f : faelle) EXPECT_EQ(int(Schneide(f.g1, f.g2).Code), int(f.code)) << f.name;
}

TEST(Schneide, GefundenerPunkt)
{
    struct PunktFall { const char* name; TGeometrie g1, g2; TKoord3D punkt; };
    // Worked examples: the line through (1,1,1) along x and the line through (3,0,1) along y meet
    // where x = 3 and y = 1, at (3,1,1). The line (1,2,3) + t·(1,1,1) reaches z = 0 at t = -3, at
    // (-2,-1,0). Segments that only touch at an end point still yield that point.
    const PunktFall faelle[] = {
        {"Achsen", Geradengeometrie(Nullvektor, E1), Geradengeometrie(Nullvektor, E2), Nullvektor},
        {"schraege Geraden", Geradengeometrie({1, 1, 1}, {1, 0, 0}), Geradengeometrie({3, 0, 1}, {0, 2, 0}),
         {3, 1, 1}},
        {"Strecke und Ebene", StreckeX, Ebenengeometrie({0.5L, 7, 7}, E2, E3), {0.5L, 0, 0}},
        {"Ebene und Strecke", Ebenengeometrie({0.5L, 7, 7}, E2, E3), StreckeX, {0.5L, 0, 0}},
        {"Gerade und Ebene", Geradengeometrie({1, 2, 3}, {1, 1, 1}), EbeneZ0, {-2, -1, 0}},
        {"Strecken kreuzen sich", Streckengeometrie({0, 0, 0}, {2, 2, 0}), Streckengeometrie({0, 2, 0}, {2, -2, 0}),
         {1, 1, 0}},
        {"Gerade durch Streckenende", Geradengeometrie({1, -1, 0}, E2), StreckeX, {1, 0, 0}},
        {"Strecken stossen auf einer Geraden aneinander", StreckeX, Streckengeometrie({3, 0, 0}, {-2, 0, 0}),
         {1, 0, 0}},
        {"Strecken stossen am Anfang aneinander", StreckeX, Streckengeometrie({-2, 0, 0}, {2, 0, 0}), Nullvektor},
        {"Punkt auf Gerade", Punktgeometrie({7, 0, 0}), Geradengeometrie(Nullvektor, E1), {7, 0, 0}},
    };
    for (const PunktFall& f : faelle) {
        const TSchnittErgebnis e = Schneide(f.g1, f.g2);
        // A found intersection here is a single point, so its direction must be exactly zero, not
        // merely small.
        if (e.Code == scGefunden) {
            EXPECT_EQ(e.Art, GArt::Punkt) << f.name;
            EXPECT_TRUE(IstExaktNullvektor(e.Richtung)) << f.name;
        }
        // A point lying on a line is reported as contained rather than found, yet its Punkt is
        // still expected at the given place.
        EXPECT_TRUE(e.Code == scGefunden || e.Code == scErstesImZweiten) << f.name << " " << int(e.Code);
        EXPECT_TRUE(KoordNahe(e.Punkt, f.punkt)) << f.name;
    }
}

TEST(Schneide, ZweiEbenenGebenEineGerade)
{
    struct EbenenFall { TGeometrie g1, g2; };
    const EbenenFall faelle[] = {
        {EbeneZ0, EbeneX0},                                                            // k != 0 branch
        {EbeneX0, EbeneZ0},                                                            // d1 parallel to the second: k = 0
        {Ebenengeometrie({1, 2, 3}, {1, 1, 0}, {0, 1, 2}), Ebenengeometrie({0, 0, 5}, {2, 0, 1}, {1, -1, 1})},
    };
    for (const EbenenFall& f : faelle) {
        const TSchnittErgebnis e = Schneide(f.g1, f.g2);
        ASSERT_EQ(e.Code, scGefunden);
        EXPECT_EQ(e.Art, GArt::Gerade);
        EXPECT_FALSE(IstNullvektor(e.Richtung));
        // The line lies in both planes: its point and a second point of it.
        for (const TGeometrie& eb : {f.g1, f.g2}) {
            // n is the plane's normal. A point lies in the plane when n·(Punkt − A) is zero, and
            // the line runs inside the plane when n·Richtung is zero.
            const TKoord3D n = Vektorprodukt(eb.d1, eb.d2);
            EXPECT_NEAR(double(Skalarprodukt(n, e.Punkt - eb.A)), 0, 1e-12);
            EXPECT_NEAR(double(Skalarprodukt(n, e.Richtung)), 0, 1e-12);
        }
    }
    // z = 0 and x = 0 share the y-axis, so the line's direction must be parallel to E2, meaning
    // its cross product with E2 vanishes.
    const TSchnittErgebnis zx = Schneide(EbeneZ0, EbeneX0);
    EXPECT_TRUE(IstNullvektor(Vektorprodukt(zx.Richtung, E2)));
}

TEST(SindIdentisch, JeArt)
{
    struct IdFall { const char* name; TGeometrie g1, g2; bool identisch; };
    // Lines match when their directions are multiples and they share a point: (3,5,7) = (1,1,1) +
    // 2·(1,2,3). Segments must also match in length, while planes only need to be the same point
    // set. A shift of 1e-3 already separates two planes. Two equal vectors are still not
    // identical.
    const IdFall faelle[] = {
        {"verschiedene Arten", Geradengeometrie(Nullvektor, E1), Streckengeometrie(Nullvektor, E1), false},
        {"Strecke gleich", StreckeX, Streckengeometrie({5e-7L, 0, 0}, E1), true},
        {"Strecke andere Laenge", StreckeX, Streckengeometrie(Nullvektor, {2, 0, 0}), false},
        {"Gerade mit Vielfachem", Geradengeometrie({1, 1, 1}, {1, 2, 3}), Geradengeometrie({3, 5, 7}, {-2, -4, -6}),
         true},
        {"Gerade parallel verschoben", Geradengeometrie({1, 1, 1}, {1, 2, 3}), Geradengeometrie({1, 1, 2}, {1, 2, 3}),
         false},
        {"Ebene andere Spannvektoren", EbeneZ0, Ebenengeometrie({1, 1, 0}, {2, 3, 0}, {-1, 5, 0}), true},
        {"Ebene verschoben", EbeneZ0, Ebenengeometrie({0, 0, 1e-3L}, E1, E2), false},
        {"Vektoren", Vektorgeometrie(E1), Vektorgeometrie(E1), false},
    };
    for (const IdFall& f : faelle) EXPECT_EQ(SindIdentisch(f.g1, f.g2), f.identisch) << f.name;
}

TEST(SchnittGeradeGerade, ParallelUndDeckungsgleichMitPruefung)
{
    // Collinear lines that SindIdentisch does not catch (segments of different
    // length): code 4 only when the second is checked as a segment.
    EXPECT_EQ(SchnittGeradeGerade(Nullvektor, E1, {3, 0, 0}, E1, true).Code, scErstesImZweiten);
    // Without the range check, the same collinear pair stays scParallel. An offset of 1 in y keeps
    // the pair parallel even with the check.
    EXPECT_EQ(SchnittGeradeGerade(Nullvektor, E1, {3, 0, 0}, E1, false).Code, scParallel);
    EXPECT_EQ(SchnittGeradeGerade(Nullvektor, E1, {3, 1, 0}, E1, true).Code, scParallel);
}

TEST(SchnittGeradeEbene, ParameterbereichDerStrecke)
{
    struct BFall { Real ebeneX; TSchnittCode code; };
    // The plane x = c crosses the segment from 0 to 1 at parameter c. 1 + 5e-7 still counts as
    // inside, but 1.00001 and -1e-5 do not, so the slack lies between 5e-7 and 1e-5.
    const BFall faelle[] = {{0, scGefunden}, {1, scGefunden}, {1 + 5e-7L, scGefunden}, {1.00001L, scEbeneAusserhalbStrecke},
                            {-1e-5L, scEbeneAusserhalbStrecke}};
    for (const BFall& f : faelle)
        EXPECT_EQ(SchnittGeradeEbene(Nullvektor, E1, {f.ebeneX, 0, 0}, E2, E3, true).Code, f.code)
            << double(f.ebeneX);
    // With the flag off, the direction is an unbounded line, so the plane at x = 5 is met.
    EXPECT_EQ(SchnittGeradeEbene(Nullvektor, E1, {5, 0, 0}, E2, E3, false).Code, scGefunden);
}

TEST(Schneide, ParameterbereichDerStreckeBeiGeraden)
{
    // The segment (0,0,0)-(1,0,0) against the line x = c along y, in both
    // orders: the segment's range has 1e-6 of slack at either end.
    struct BFall { Real c; TSchnittCode code; };
    const BFall faelle[] = {{0, scGefunden},         {1, scGefunden},          {1 + 5e-7L, scGefunden},
                            {-5e-7L, scGefunden},    {1 + 1e-5L, scAusserhalbStrecke},
                            {-1e-5L, scAusserhalbStrecke}};
    for (const BFall& f : faelle) {
        // This line passes through (c,-1,0) along y, so it crosses the x-axis at (c,0,0), which is
        // segment parameter c.
        const TGeometrie gerade = Geradengeometrie({f.c, -1, 0}, E2);
        EXPECT_EQ(Schneide(StreckeX, gerade).Code, f.code) << double(f.c);
        EXPECT_EQ(Schneide(gerade, StreckeX).Code, f.code) << double(f.c);
        // pruefeB alone checks the second line's range the same way
        EXPECT_EQ(SchnittGeradeGerade(gerade.A, gerade.u, Nullvektor, E1, true).Code, f.code) << double(f.c);
    }
}
