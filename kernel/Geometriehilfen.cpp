/*
 * Small plane and space helpers: scaling a rectangle about its centre, interpolating a segment at
 * a given x, and the axis-aligned bounds of a point set.
 */
#include "kernel/Geometriehilfen.h"

TRechteck RechteckSkalieren(const TRechteck& r, Real fx, Real fy)
{
    const Real cx = (r.x1 + r.x2) / 2;
    const Real cy = (r.y1 + r.y2) / 2;
    // Example: fx = 2 with x1 = 0 and x2 = 4 has the centre 2 and gives x1 = -2 and x2 = 6.
    return {cx - fx * (cx - r.x1), cy - fy * (cy - r.y1), cx + fx * (r.x2 - cx), cy + fy * (r.y2 - cy)};
}

TYZ Interpoliere(const TKoord3D& A, const TKoord3D& B, Real x)
{
    const Real p = B.x - x;
    const Real q = x - A.x;
    const Real r = B.x - A.x;
    return {(p * A.y + q * B.y) / r, (p * A.z + q * B.z) / r};
}

TGrenzen Grenzen(std::span<const TKoord3D> punkte)
{
    TGrenzen g;
    if (punkte.empty()) return g;
    g.Min = g.Max = punkte.front();
    auto einordnen = [](Real wert, Real& min, Real& max) {
        // The first point set both bounds, so a value above max can never also be below min, and
        // else if is enough.
        if (wert > max)
            max = wert;
        else if (wert < min)
            min = wert;
    };
    for (const TKoord3D& p : punkte.subspan(1)) {
        einordnen(p.x, g.Min.x, g.Max.x);
        einordnen(p.y, g.Min.y, g.Max.y);
        einordnen(p.z, g.Min.z, g.Max.z);
    }
    return g;
}
