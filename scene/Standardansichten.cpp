#include "scene/Standardansichten.h"

#include "document/Ansichtslage.h"
#include "kernel/Projektion.h"
#include "kernel/Vektor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

TKoord3D Einheit(const TKoord3D& v)
{
    const Real l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

// The rotation that carries the orthonormal right-handed frame (a, b, c)
// onto the frame (A, B, C).
TMatrix4 Rahmendrehung(const TKoord3D (&von)[3], const TKoord3D (&nach)[3])
{
    TMatrix4 m = Einheitsmatrix;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Real s = 0;
            for (int k = 0; k < 3; ++k) {
                const Real bild[3] = {nach[k].x, nach[k].y, nach[k].z};
                const Real urbild[3] = {von[k].x, von[k].y, von[k].z};
                s += bild[i] * urbild[j];
            }
            m.m[i][j] = s;
        }
    return m;
}

// The view along blick (from the viewer into the scene) with oben drawn up
// and rechts (= blick x oben) drawn to the right.
TMatrix4 Achsenansicht(const TKoord3D& blick, const TKoord3D& oben, const TKoord3D& rechts)
{
    const TKoord3D b = Einheit(Blickrichtung());
    // Directions across the line of sight drawn horizontally: their picture
    // has no height, so they lie across the normal of that condition too.
    const TKoord2D h = Schraegbild(E1);
    const TKoord3D ohneHoehe{h.y, 0, 1};   // Schraegbild(v).y = h.y*v.x + v.z
    TKoord3D r0 = Einheit(Vektorprodukt(b, ohneHoehe));
    if (Schraegbild(r0).x < 0) r0 = -r0;
    const TKoord3D u0 = Vektorprodukt(r0, b);
    // The picture of the plane across the line of sight in the frame (r0, u0)
    // is [[a, c], [0, d]]; turning the frame by the angle of its nearest
    // rotation leaves a symmetric map, the nearest to an undistorted one.
    const TKoord2D pr = Schraegbild(r0), pu = Schraegbild(u0);
    const Real phi = std::atan2(pu.x - pr.y, pr.x + pu.y);
    const Real c = std::cos(phi), s = std::sin(phi);
    const TKoord3D r = c * r0 + s * u0;
    const TKoord3D u = c * u0 - s * r0;
    return Rahmendrehung({blick, oben, rechts}, {b, u, r});
}

using TQuaternion = std::array<Real, 4>;   // w, x, y, z

TQuaternion AlsQuaternion(const TMatrix4& M)
{
    const auto& m = M.m;
    const Real spur = m[0][0] + m[1][1] + m[2][2];
    TQuaternion q;
    if (spur > 0) {
        const Real s = std::sqrt(spur + 1) * 2;
        q = {s / 4, (m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const Real s = std::sqrt(1 + m[0][0] - m[1][1] - m[2][2]) * 2;
        q = {(m[2][1] - m[1][2]) / s, s / 4, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s};
    } else if (m[1][1] > m[2][2]) {
        const Real s = std::sqrt(1 + m[1][1] - m[0][0] - m[2][2]) * 2;
        q = {(m[0][2] - m[2][0]) / s, (m[0][1] + m[1][0]) / s, s / 4, (m[1][2] + m[2][1]) / s};
    } else {
        const Real s = std::sqrt(1 + m[2][2] - m[0][0] - m[1][1]) * 2;
        q = {(m[1][0] - m[0][1]) / s, (m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, s / 4};
    }
    const Real l = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    for (Real& x : q) x /= l;
    return q;
}

TMatrix4 AlsMatrix(const TQuaternion& q)
{
    const auto [w, x, y, z] = q;
    TMatrix4 m = Einheitsmatrix;
    m.m[0][0] = 1 - 2 * (y * y + z * z);
    m.m[0][1] = 2 * (x * y - z * w);
    m.m[0][2] = 2 * (x * z + y * w);
    m.m[1][0] = 2 * (x * y + z * w);
    m.m[1][1] = 1 - 2 * (x * x + z * z);
    m.m[1][2] = 2 * (y * z - x * w);
    m.m[2][0] = 2 * (x * z - y * w);
    m.m[2][1] = 2 * (y * z + x * w);
    m.m[2][2] = 1 - 2 * (x * x + y * y);
    return m;
}

}  // namespace

TMatrix4 Standarddrehung(TStandardansicht ansicht)
{
    switch (ansicht) {
    case TStandardansicht::Schraegbild: return Einheitsmatrix;
    case TStandardansicht::Draufsicht: return Achsenansicht(-E3, -E1, E2);
    case TStandardansicht::Vorderansicht: return Achsenansicht(-E1, E3, E2);
    case TStandardansicht::Seitenansicht: return Achsenansicht(E2, E3, E1);
    case TStandardansicht::Ausgangslage: break;
    }
    return Startdrehung();
}

TMatrix4 Zwischendrehung(const TMatrix4& von, const TMatrix4& nach, Real t)
{
    if (t <= 0) return von;
    if (t >= 1) return nach;
    const TQuaternion a = AlsQuaternion(von);
    TQuaternion b = AlsQuaternion(nach);
    Real cosinus = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    // q and -q are the same rotation: the shorter way round.
    if (cosinus < 0) {
        for (Real& x : b) x = -x;
        cosinus = -cosinus;
    }
    Real ka = 1 - t, kb = t;
    if (cosinus < 0.9999L) {
        const Real w = std::acos(std::min<Real>(cosinus, 1));
        ka = std::sin((1 - t) * w) / std::sin(w);
        kb = std::sin(t * w) / std::sin(w);
    }
    TQuaternion q;
    for (int i = 0; i < 4; ++i) q[i] = ka * a[i] + kb * b[i];
    const Real l = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    for (Real& x : q) x /= l;
    return AlsMatrix(q);
}

Real Drehwinkel(const TMatrix4& von, const TMatrix4& nach)
{
    // The trace of nach * von^T is 1 + 2 cos(angle).
    Real spur = 0;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) spur += nach.m[i][k] * von.m[i][k];
    const Real c = std::clamp<Real>((spur - 1) / 2, -1, 1);
    return std::acos(c) * 180 / std::numbers::pi_v<Real>;
}
