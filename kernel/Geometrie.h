#pragma once

#include "kernel/Typen.h"

// Kind codes of elements as the kernel sees them (the element model uses the
// same numbers). Only these kinds have a geometry of their own here.
namespace GArt {
inline constexpr int Punkt = 0;
inline constexpr int GebPunkt = 1;  // bound point: treated like a point
inline constexpr int Vektor = 2;
inline constexpr int Pfeil = 3;
inline constexpr int Strecke = 4;
inline constexpr int Gerade = 5;
inline constexpr int Dreieck = 6;
inline constexpr int Pyramide = 7;
inline constexpr int Ebene = 8;
}  // namespace GArt

inline constexpr bool IstPunktart(int art) { return art == GArt::Punkt || art == GArt::GebPunkt; }

// The evaluated geometry of one element, as the element resolution produces it:
//   point:   A = the point
//   vector:  A = the components
//   segment: A = start, u = end - start (parameter t in [0, 1])
//   line:    A = a point, u = the direction (not normalised)
//   plane:   A = a point, d1 and d2 = spanning vectors (not normalised,
//            not orthogonal)
// Fields that a kind does not use stay the Nullvektor.
struct TGeometrie {
    int Art = GArt::Punkt;
    TKoord3D A;
    TKoord3D u;
    TKoord3D d1;
    TKoord3D d2;
};

inline TGeometrie Punktgeometrie(const TKoord3D& P) { return {GArt::Punkt, P, {}, {}, {}}; }
inline TGeometrie Vektorgeometrie(const TKoord3D& v) { return {GArt::Vektor, v, {}, {}, {}}; }
inline TGeometrie Streckengeometrie(const TKoord3D& A, const TKoord3D& u) { return {GArt::Strecke, A, u, {}, {}}; }
inline TGeometrie Geradengeometrie(const TKoord3D& A, const TKoord3D& u) { return {GArt::Gerade, A, u, {}, {}}; }
inline TGeometrie Ebenengeometrie(const TKoord3D& A, const TKoord3D& d1, const TKoord3D& d2)
{
    return {GArt::Ebene, A, {}, d1, d2};
}
