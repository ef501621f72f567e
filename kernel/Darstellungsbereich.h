#pragma once

#include "kernel/Typen.h"

// The part of space a document's drawing can show, and the rules by which a
// point, a line, a segment or a plane lies in it. The document decides with
// them which elements can be shown; the scene cuts what it draws with the
// same rules, so the two never disagree.
struct TDarstellungsbereich {
    TKoord3D Mitte{};
    Real R = 4;   // half the edge of the display cube

    // Within the cube's corner distance R·√3 of the centre (compared in
    // squares, so a corner itself is inside).
    bool PunktInnen(const TKoord3D& P) const;
    // The parameter interval t1 < t2 where B + t·v runs inside the sphere of
    // radius 1.2·R about the origin; false when the line misses it or has no
    // direction.
    bool AufKugelKappen(const TKoord3D& B, const TKoord3D& v, Real& t1, Real& t2) const;
    // The part [a, b] of the segment B + t·v, tmin ≤ t ≤ tmax, inside that
    // sphere; false when nothing is.
    bool StreckeKappen(const TKoord3D& B, const TKoord3D& v, Real tmin, Real tmax, Real& a, Real& b) const;
    // The plane's distance from the origin is below 1.3·R (n ≠ 0: its normal,
    // d = n·P ≥ 0).
    bool EbeneInnen(const TKoord3D& n, Real d) const;
};

// How many objects a scene holds, and the limits below which it still takes
// a point, line or segment (at most 99 before) and a plane with its four
// edges (at most 95 before).
inline constexpr int MaxSzenenobjekte = 100;
inline constexpr int MaxObjekteVorLinie = 99;
inline constexpr int MaxObjekteVorEbene = 95;
