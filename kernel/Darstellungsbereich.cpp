/*
 * Tests points, lines, segments and planes against the display region with fixed multiples of R:
 * √3·R about Mitte for points, and 1.2·R for lines and segments and 1.3·R for planes, both about
 * the origin.
 */
#include "kernel/Darstellungsbereich.h"

#include "kernel/Vektor.h"

#include <algorithm>
#include <cmath>

bool TDarstellungsbereich::PunktInnen(const TKoord3D& P) const
{
    const TKoord3D abstand = P - Mitte;
    return !(Skalarprodukt(abstand, abstand) > 3 * R * R);
}

bool TDarstellungsbereich::AufKugelKappen(const TKoord3D& B, const TKoord3D& v, Real& t1, Real& t2) const
{
    const Real a = Skalarprodukt(v, v);
    if (!(a > 0)) return false;
    const Real rk = 1.2L * R;
    const Real b = 2 * Skalarprodukt(B, v);
    const Real c = Skalarprodukt(B, B) - rk * rk;
    // Solves a·t² + b·t + c = 0 for |B + t·v| = 1.2·R; a tangent line (D = 0) counts as a miss.
    const Real D = b * b - 4 * a * c;
    if (!(D > 0)) return false;
    const Real w = std::sqrt(D);
    t1 = (-b - w) / (2 * a);
    t2 = (-b + w) / (2 * a);
    return true;
}

bool TDarstellungsbereich::StreckeKappen(const TKoord3D& B, const TKoord3D& v, Real tmin, Real tmax, Real& a,
                                         Real& b) const
{
    Real t1, t2;
    if (!AufKugelKappen(B, v, t1, t2)) return false;
    a = std::max(tmin, t1);
    b = std::min(tmax, t2);
    // Equal ends a = b still count as inside.
    return !(a > b);
}

bool TDarstellungsbereich::EbeneInnen(const TKoord3D& n, Real d) const
{
    return d / Betrag(n) < 1.3L * R;
}
