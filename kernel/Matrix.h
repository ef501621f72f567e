#pragma once

#include "kernel/Typen.h"

// Affine maps of space as 4x4 matrices acting on the column (x, y, z, 1).
// MatMult(A, B) applied to a point is B first, then A.

TMatrix4 MatMult(const TMatrix4& A, const TMatrix4& B);
TKoord3D MatPunkt(const TMatrix4& M, const TKoord3D& p);
// Image of a direction: MatPunkt(M, v) - MatPunkt(M, Nullvektor).
TKoord3D BildVektor(const TMatrix4& M, const TKoord3D& v);

TMatrix4 Verschiebematrix(const TKoord3D& t);
// Right-handed rotation by phi (radians) about the axis through P with direction u.
TMatrix4 Drehmatrix(const TKoord3D& P, const TKoord3D& u, Real phi);
TMatrix4 DrehmatrixZ(Real phi);
// Reflection in the plane through P with normal n.
TMatrix4 Spiegelmatrix(const TKoord3D& P, const TKoord3D& n);
// Orthogonal projection onto the plane through P with normal n.
TMatrix4 OProjektionsmatrix(const TKoord3D& P, const TKoord3D& n);
// Projection along v onto the plane through P with normal n; v must not be
// parallel to the plane (the mapping command refuses that case before).
TMatrix4 PProjektionsmatrix(const TKoord3D& P, const TKoord3D& n, const TKoord3D& v);

// Mapping kinds: the origin kinds of the element model that are mappings.
namespace AbbArt {
inline constexpr int ASpiegelung = 2;   // reflection in the line (P, d1)
inline constexpr int PSpiegelung = 3;   // reflection in the point P
inline constexpr int ESpiegelung = 4;   // reflection in the plane (P, d1, d2)
inline constexpr int Streckung = 5;     // central dilation about P with factor k
inline constexpr int O_Projektion = 8;  // orthogonal projection onto the plane (P, d1, d2)
inline constexpr int P_Projektion = 9;  // projection along v onto the plane (P, d1, d2)
}  // namespace AbbArt

inline constexpr bool IstProjektion(int abbildungsart)
{
    return abbildungsart == AbbArt::O_Projektion || abbildungsart == AbbArt::P_Projektion;
}

// The matrix of a mapping from its carrier's values; any other kind gives
// the Einheitsmatrix.
TMatrix4 Abbildungsmatrix(int abbildungsart, const TKoord3D& P, const TKoord3D& d1, const TKoord3D& d2,
                          Real k, const TKoord3D& v);
