#pragma once

#include "kernel/Geometrie.h"

#include <cstdint>

// Outcome of intersecting two elements. 6 and 7 are not produced here: the
// element resolution adds them when the first or second element has no value.
enum TSchnittCode : std::uint8_t {
    scGefunden = 0,            // a common point (result kind point) or line (result kind line)
    scNichtSchneidbar = 1,     // a kind other than point, segment, line, plane
    scKeinSchnitt = 2,         // distinct points, point off the element, line parallel to plane, parallel planes
    scIdentisch = 3,
    scErstesImZweiten = 4,
    scZweitesImErsten = 5,
    scErstesOhneWert = 6,
    scZweitesOhneWert = 7,
    scAusserhalbStrecke = 8,   // two lines meet outside the segment
    scEbeneAusserhalbStrecke = 9,  // a line meets the plane outside the segment
    scParallel = 10,
    scWindschief = 11,
};

struct TSchnittErgebnis {
    TSchnittCode Code = scKeinSchnitt;
    int Art = GArt::Punkt;  // GArt::Punkt or GArt::Gerade
    TKoord3D Punkt;         // the common point, or a point of the common line
    TKoord3D Richtung;      // direction of the common line; Nullvektor for a point
};

// Points (both point kinds), segments (equal ends, in either order), lines
// and planes that coincide within Eps. Different kinds are never identical.
// The code that goes with it is scIdentisch when true, else scGefunden.
bool SindIdentisch(const TGeometrie& g1, const TGeometrie& g2);

// Line (PA, a) with line (PB, b); pruefeB restricts line B to its segment
// PB + t*b, t in [0, 1]. Codes 0, 2, 4, 8, 10, 11; the point is PB + t*b.
TSchnittErgebnis SchnittGeradeGerade(const TKoord3D& PA, const TKoord3D& a, const TKoord3D& PB,
                                     const TKoord3D& b, bool pruefeB);

// Line (P, u) with the plane (A, d1, d2); pruefeStrecke restricts the line to
// its segment. Codes 0, 2, 4 (line in the plane), 9.
TSchnittErgebnis SchnittGeradeEbene(const TKoord3D& P, const TKoord3D& u, const TKoord3D& A,
                                    const TKoord3D& d1, const TKoord3D& d2, bool pruefeStrecke);

// Plane (P, d1, d2) with plane (Q, e1, e2). Codes 0 (result kind line) and 2.
TSchnittErgebnis SchnittEbeneEbene(const TKoord3D& P, const TKoord3D& d1, const TKoord3D& d2,
                                   const TKoord3D& Q, const TKoord3D& e1, const TKoord3D& e2);

// Intersection of any two of point, segment, line and plane, the kinds taken
// from the geometries. Codes 4 and 5 always refer to the given order.
TSchnittErgebnis Schneide(const TGeometrie& g1, const TGeometrie& g2);
