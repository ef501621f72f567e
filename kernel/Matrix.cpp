/*
 * Builds 4x4 matrices for the mappings of space and applies them to points and directions.
 * Rotations and reflections are made about the origin and moved to P by UmPunkt, while the
 * dilation and the projections write their translation column directly. Abbildungsmatrix chooses
 * the builder from the mapping kind; MatPunkt and BildVektor then apply the result.
 */
#include "kernel/Matrix.h"

#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"

#include <cmath>

namespace {

// Index 0 is x and 1 is y; any other index gives z.
Real Komponente(const TKoord3D& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// v is taken by value, so the caller's vector is left unchanged.
TKoord3D Normiert(TKoord3D v)
{
    Normiere(v);
    return v;
}

// Moves the fixed point of a linear map from the origin to P:
// Verschiebematrix(P) * L * Verschiebematrix(-P). A P of exactly zero needs nothing.
TMatrix4 UmPunkt(const TMatrix4& L, const TKoord3D& P)
{
    if (IstExaktNullvektor(P)) return L;
    return MatMult(MatMult(Verschiebematrix(P), L), Verschiebematrix(-P));
}

}  // namespace

TMatrix4 MatMult(const TMatrix4& A, const TMatrix4& B)
{
    TMatrix4 C;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            Real s = 0;
            // Row i of A times column j of B.
            for (int k = 0; k < 4; ++k) s += A.m[i][k] * B.m[k][j];
            C.m[i][j] = s;
        }
    return C;
}

TKoord3D MatPunkt(const TMatrix4& M, const TKoord3D& p)
{
    Real q[4];
    for (int i = 0; i < 4; ++i) q[i] = M.m[i][0] * p.x + M.m[i][1] * p.y + M.m[i][2] * p.z + M.m[i][3];
    const Real w = q[3];
    // Every matrix built here has w = 1; a divisor of exactly 0 would only turn
    // the point into infinities, so it is left undivided.
    if (w != 1 && w != 0) return {q[0] / w, q[1] / w, q[2] / w};
    return {q[0], q[1], q[2]};
}

// Both images share the translation column, so the difference keeps only the linear part.
TKoord3D BildVektor(const TMatrix4& M, const TKoord3D& v) { return MatPunkt(M, v) - MatPunkt(M, Nullvektor); }

TMatrix4 Verschiebematrix(const TKoord3D& t)
{
    TMatrix4 M = Einheitsmatrix;
    M.m[0][3] = t.x;
    M.m[1][3] = t.y;
    M.m[2][3] = t.z;
    return M;
}

TMatrix4 Drehmatrix(const TKoord3D& P, const TKoord3D& u, Real phi)
{
    // The rotation formula needs a unit axis, so the length of u plays no part.
    const TKoord3D n = Normiert(u);
    const Real c = std::cos(phi);
    const Real s = std::sin(phi);
    const Real x = n.x, y = n.y, z = n.z;
    TMatrix4 R = Einheitsmatrix;
    // With n = E3 the upper left block becomes the plane rotation by phi, as in DrehmatrixZ, and
    // R.m[2][2] becomes 1.
    R.m[0][0] = c + (1 - c) * x * x;
    R.m[0][1] = (1 - c) * x * y - s * z;
    R.m[0][2] = (1 - c) * x * z + s * y;
    R.m[1][0] = (1 - c) * y * x + s * z;
    R.m[1][1] = c + (1 - c) * y * y;
    R.m[1][2] = (1 - c) * y * z - s * x;
    R.m[2][0] = (1 - c) * z * x - s * y;
    R.m[2][1] = (1 - c) * z * y + s * x;
    R.m[2][2] = c + (1 - c) * z * z;
    return UmPunkt(R, P);
}

// Rotation about the z axis through the origin; counter-clockwise seen from positive z.
TMatrix4 DrehmatrixZ(Real phi)
{
    TMatrix4 M = Einheitsmatrix;
    M.m[0][0] = std::cos(phi);
    M.m[0][1] = -std::sin(phi);
    M.m[1][0] = std::sin(phi);
    M.m[1][1] = std::cos(phi);
    return M;
}

TMatrix4 Spiegelmatrix(const TKoord3D& P, const TKoord3D& n)
{
    const TKoord3D e = Normiert(n);
    TMatrix4 S = Einheitsmatrix;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) S.m[i][j] = (i == j ? 1 : 0) - 2 * Komponente(e, i) * Komponente(e, j);
    return UmPunkt(S, P);
}

TMatrix4 OProjektionsmatrix(const TKoord3D& P, const TKoord3D& n)
{
    const TKoord3D e = Normiert(n);
    // The map is X - (e.X - e.P) e: the term -e e^T sits in the linear block and e times pn in the
    // translation column.
    const Real pn = Skalarprodukt(P, e);
    TMatrix4 M = Einheitsmatrix;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) M.m[i][j] = (i == j ? 1 : 0) - Komponente(e, i) * Komponente(e, j);
        M.m[i][3] = Komponente(e, i) * pn;
    }
    return M;
}

TMatrix4 PProjektionsmatrix(const TKoord3D& P, const TKoord3D& n, const TKoord3D& v)
{
    const TKoord3D e = Normiert(n);
    const Real q = Skalarprodukt(v, e);
    const Real pn = Skalarprodukt(P, e);
    TMatrix4 M = Einheitsmatrix;
    for (int i = 0; i < 3; ++i) {
        // X is moved along v by (e.(X - P)) / q, so that its image has e.X = e.P.
        for (int j = 0; j < 3; ++j) M.m[i][j] = (i == j ? 1 : 0) - Komponente(v, i) * Komponente(e, j) / q;
        M.m[i][3] = Komponente(v, i) * pn / q;
    }
    return M;
}

TMatrix4 Abbildungsmatrix(int abbildungsart, const TKoord3D& P, const TKoord3D& d1, const TKoord3D& d2,
                          Real k, const TKoord3D& v)
{
    // Pi in the precision of Real.
    const Real pi = std::acos(Real(-1));
    switch (abbildungsart) {
    case AbbArt::ASpiegelung:
        // A reflection in a line is a half-turn about that line.
        return Drehmatrix(P, d1, pi);
    case AbbArt::PSpiegelung:
        // The half-turn about z gives diag(-1, -1, 1) and the reflection gives diag(1, 1, -1);
        // their product about P is -I, the point reflection.
        return MatMult(Drehmatrix(P, E3, pi), Spiegelmatrix(P, E3));
    case AbbArt::ESpiegelung:
        // The builders normalise the normal, so the lengths of d1 and d2 do not matter.
        return Spiegelmatrix(P, Vektorprodukt(d1, d2));
    case AbbArt::Streckung: {
        TMatrix4 M = Einheitsmatrix;
        // X goes to P + k(X - P) = kX + (1 - k)P; with k = 2 and P = (1, 0, 0) the origin goes to
        // (-1, 0, 0).
        M.m[0][0] = M.m[1][1] = M.m[2][2] = k;
        M.m[0][3] = (1 - k) * P.x;
        M.m[1][3] = (1 - k) * P.y;
        M.m[2][3] = (1 - k) * P.z;
        return M;
    }
    case AbbArt::O_Projektion:
        return OProjektionsmatrix(P, Vektorprodukt(d1, d2));
    case AbbArt::P_Projektion:
        return PProjektionsmatrix(P, Vektorprodukt(d1, d2), v);
    default:
        return Einheitsmatrix;
    }
}
