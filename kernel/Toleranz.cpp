/*
 * Absolute tolerance tests: a number, each component of a vector, or the difference of two points
 * counts as zero within Eps, whatever their size.
 */
#include "kernel/Toleranz.h"

#include <cmath>

bool IstNull(Real x) { return std::fabs(x) <= Eps; }

bool IstNullvektor(const TKoord3D& v) { return IstNull(v.x) && IstNull(v.y) && IstNull(v.z); }

bool IstExaktNullvektor(const TKoord3D& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

bool VGleich(const TKoord3D& a, const TKoord3D& b)
{
    return IstNullvektor(TKoord3D{a.x - b.x, a.y - b.y, a.z - b.z});
}

bool ImStreckenbereich(Real t) { return t + Eps >= 0 && t - Eps <= 1; }
