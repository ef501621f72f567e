#pragma once

#include "kernel/Typen.h"

// The kernel's tests for zero; the exact form is used only where the
// geometry must not treat tiny values as nothing.
bool IstNull(Real x);
bool IstNullvektor(const TKoord3D& v);
bool IstExaktNullvektor(const TKoord3D& v);
bool VGleich(const TKoord3D& a, const TKoord3D& b);

// t in [-Eps, 1 + Eps]: the parameter range of a segment A + t*u.
bool ImStreckenbereich(Real t);
