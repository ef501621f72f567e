#include "kernel/Projektion.h"

namespace {
// The x axis is drawn at half the length along the diagonal: 0.5 * cos 45 degrees.
constexpr Real Verkuerzung = 0.35355339L;
}  // namespace

TKoord2D Schraegbild(const TKoord3D& p) { return {-Verkuerzung * p.x + p.y, -Verkuerzung * p.x + p.z}; }

TKoord3D Blickrichtung() { return {-2.828427125L, -1, -1}; }
