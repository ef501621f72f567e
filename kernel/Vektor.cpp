/*
 * Plain component formulas for the vector operations; only Normiere and Zwischenwinkel test for
 * zero, and both only for an exact zero.
 */
#include "kernel/Vektor.h"

#include <cmath>

TKoord3D VSumme(const TKoord3D& a, const TKoord3D& b) { return a + b; }

TKoord3D VDifferenz(const TKoord3D& a, const TKoord3D& b) { return a - b; }

TKoord3D Verbindung(const TKoord3D& a, const TKoord3D& b) { return b - a; }

TKoord3D VSkaliere(const TKoord3D& v, Real k) { return k * v; }

void VSkaliereHier(TKoord3D& v, Real k) { v = k * v; }

void VNegiere(TKoord3D& v) { v = -v; }

Real Skalarprodukt(const TKoord3D& a, const TKoord3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TKoord3D Vektorprodukt(const TKoord3D& a, const TKoord3D& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Real Spatprodukt(const TKoord3D& a, const TKoord3D& b, const TKoord3D& c)
{
    return Skalarprodukt(Vektorprodukt(a, b), c);
}

Real Betrag(const TKoord3D& v) { return std::sqrt(Skalarprodukt(v, v)); }

void Normiere(TKoord3D& v)
{
    const Real b = Betrag(v);
    // A tiny but nonzero vector is still scaled up to length 1.
    v = b > 0 ? (1 / b) * v : Nullvektor;
}

Real Zwischenwinkel(const TKoord3D& a, const TKoord3D& b)
{
    const Real n = Betrag(a) * Betrag(b);
    if (n == 0) return 0;
    Real c = Skalarprodukt(a, b) / n;
    // Rounding can push the cosine just beyond +-1.
    if (std::fabs(c) > 1) c = c > 0 ? 1 : -1;
    // s is the sine. The result is atan(s/c) for acute angles, pi/2 for right ones and pi -
    // atan(s/|c|) for obtuse ones. Example: a = (1, 0, 0), b = (-1, 1, 0) give c = -1/√2, s = 1/√2
    // and the result 3pi/4.
    const Real s = std::sqrt(1 - c * c);
    if (c > 0) return std::atan(s / c);
    if (c == 0) return std::acos(Real(0));
    const Real pi = std::acos(Real(-1));
    return pi - std::atan(s / -c);
}

TKoord3D Mitte(const TKoord3D& a, const TKoord3D& b) { return Real(0.5) * (a + b); }

TKoord3D Geradenpunkt(const TKoord3D& A, const TKoord3D& u, Real t) { return A + t * u; }
