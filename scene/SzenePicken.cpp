// Finding the objects under a logical point, front-most first.

#include <cmath>
#include <cstdlib>

#include "scene/Bildtests.h"
#include "scene/Szene.h"

namespace {

constexpr int Fangweite = 200;  // logical units

// Inside a convex quadrilateral (either orientation, boundary included).
// Corners as reals: a logical point near the limits plus the pick width
// would leave the 32-bit range.
struct TEcke {
    Real x, y;
};

// Checks the sign of the cross product for each edge. Zero signs are skipped, so the boundary
// counts as inside. The first nonzero sign sets the orientation, and any other sign rejects the
// point.
bool ImViereck(const TEcke (&e)[4], const TLogPunkt& p)
{
    int letzte = 0;
    for (int i = 0; i < 4; ++i) {
        const TEcke& a = e[i];
        const TEcke& b = e[(i + 1) % 4];
        const Real c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int o = c > 0 ? 1 : c < 0 ? -1 : 0;
        if (o == 0) continue;
        if (letzte != 0 && o != letzte) return false;
        letzte = o;
    }
    return true;
}

}  // namespace

int TGSzene::HitTest(const TLogPunkt& punkt, int kapazitaet, int* liste) const
{
    int zahl = 0;
    if (!projiziert_ || kapazitaet <= 0 || liste == nullptr) return 0;
    // Walks the drawing order from its end: pieces drawn last lie in front, so each object's
    // front-most hit comes first. The walk stops once the list holds kapazitaet objects.
    for (int k = Stueckzahl(); k >= 1 && zahl < kapazitaet; --k) {
        const TSzenenStueck& s = Stueck(folge_[k - 1]);
        if (!ObjektSichtbar(s.Objekt) || !Objekt(s.Objekt).Pickbar) continue;
        bool treffer = false;
        if (s.Art == TStueckart::Flaeche) {
            treffer = PunktImPolygon(punkt, s.Proj.data(), s.Eckenzahl, false);
        } else if (s.Art == TStueckart::Linie) {
            const Real x1 = s.Proj[0].x, y1 = s.Proj[0].y, x2 = s.Proj[1].x, y2 = s.Proj[1].y;
            const Real F = Fangweite;
            // The band is widened across the segment's flatter axis. For example, (0,0)-(1000,100)
            // gives corners (0,-200), (0,200), (1000,300) and (1000,-100).
            if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) {
                const TEcke e[4] = {{x1, y1 - F}, {x1, y1 + F}, {x2, y2 + F}, {x2, y2 - F}};
                treffer = ImViereck(e, punkt);
            } else {
                const TEcke e[4] = {{x1 - F, y1}, {x1 + F, y1}, {x2 + F, y2}, {x2 - F, y2}};
                treffer = ImViereck(e, punkt);
            }
        } else {
            const TLogPunkt& p = s.Proj[0];
            // A point is hit inside an open square reaching Fangweite to each side.
            treffer = std::abs(Real(punkt.x) - p.x) < Fangweite && std::abs(Real(punkt.y) - p.y) < Fangweite;
        }
        if (!treffer) continue;
        bool schon = false;
        // An object cut into several pieces is listed once, at its front-most hit.
        for (int i = 0; i < zahl && !schon; ++i) schon = liste[i] == s.Objekt;
        if (!schon) liste[zahl++] = s.Objekt;
    }
    return zahl;
}
