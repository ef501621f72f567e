/*
 * Builds and tests the view's rotation and shift. Startdrehung gives the default turn that both
 * the constructor and IstStartlage use. DrehungAusZahlen turns nine numbers read back into a
 * proper rotation. VerschiebungNachZoom works out the shift that keeps one picture point still
 * while zooming.
 */
#include "document/Ansichtslage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TAnsichtslage::TAnsichtslage() : Drehung(Startdrehung()) {}

TMatrix4 Startdrehung()
{
    // -20 degrees in radians. Only the upper-left 2×2 block turns x and y; z and the fourth row
    // and column stay as in the unit matrix.
    const Real w = -20.0L * std::numbers::pi_v<Real> / 180.0L;
    TMatrix4 m = Einheitsmatrix;
    m.m[0][0] = std::cos(w);
    m.m[0][1] = -std::sin(w);
    m.m[1][0] = std::sin(w);
    m.m[1][1] = std::cos(w);
    return m;
}

bool GleicheDrehung(const TMatrix4& a, const TMatrix4& b)
{
    // Only the 3×3 rotation part is compared; the fourth row and column are ignored.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(a.m[i][j] - b.m[i][j]) > 1e-12L) return false;
    return true;
}

bool IstStartlage(const TAnsichtslage& lage)
{
    return GleicheDrehung(lage.Drehung, Startdrehung()) && lage.VerschiebungX == 0 && lage.VerschiebungY == 0 &&
           !lage.Dokumentbereich;
}

bool DrehungAusZahlen(const Real (&zahlen)[9], TMatrix4& drehung)
{
    Real z[3][3];
    for (int i = 0; i < 9; ++i) {
        if (!std::isfinite(zahlen[i])) return false;
        z[i / 3][i % 3] = zahlen[i];
    }
    auto skalar = [](const Real* a, const Real* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    for (int i = 0; i < 3; ++i)
        if (skalar(z[i], z[i]) > 4) return false;
    for (int i = 0; i < 3; ++i) {
        // Each row loses its parts along the rows before it, then its length.
        for (int j = 0; j < i; ++j) {
            const Real s = skalar(z[i], z[j]);
            for (int k = 0; k < 3; ++k) z[i][k] -= s * z[j][k];
        }
        const Real laenge = std::sqrt(skalar(z[i], z[i]));
        // Written negated so that a NaN length is rejected too.
        if (!(laenge >= 0.5L)) return false;
        for (int k = 0; k < 3; ++k) z[i][k] /= laenge;
    }
    const Real det = z[0][0] * (z[1][1] * z[2][2] - z[1][2] * z[2][1]) -
                     z[0][1] * (z[1][0] * z[2][2] - z[1][2] * z[2][0]) +
                     z[0][2] * (z[1][0] * z[2][1] - z[1][1] * z[2][0]);
    // After orthonormalising, det is ±1 up to rounding; a non-positive one is a reflection and is
    // refused.
    if (det <= 0) return false;
    drehung = Einheitsmatrix;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) drehung.m[i][j] = z[i][j];
    return true;
}

TKoord2D VerschiebungNachZoom(Real R, Real verschiebungX, Real verschiebungY, Real faktor, const TKoord2D& fest)
{
    // The window's centre c goes to fest + (c - fest) * faktor, so fest keeps
    // its place while the window grows or shrinks by the factor about it.
    // The centre of the unshifted window is the origin's picture.
    const Real cx = verschiebungX * R, cy = verschiebungY * R;
    const Real neuR = R * faktor;
    // A zero, negative or NaN factor keeps the shift. Example: R=10, shift 0, fest (5,0), faktor 2
    // gives cx=0, neuR=20 and qx=(5+(0−5)·2)/20=−0.25.
    if (!(neuR > 0)) return {verschiebungX, verschiebungY};
    const Real qx = (fest.x + (cx - fest.x) * faktor) / neuR;
    const Real qy = (fest.y + (cy - fest.y) * faktor) / neuR;
    return {std::clamp(qx, -MaxVerschiebung, MaxVerschiebung), std::clamp(qy, -MaxVerschiebung, MaxVerschiebung)};
}
