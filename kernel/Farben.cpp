/*
 * Converts colours between the packed 0x00BBGGRR form and hue, lightness and saturation, so that
 * shading can change the lightness alone. Aufhellen and Abdunkeln go through RGBzuHLS, move L
 * inside [0, 1] and return through HLSzuRGB, whose channels come from Kanal and are clamped to
 * bytes by Byte.
 */
#include "kernel/Farben.h"

#include "kernel/Zahlhilfen.h"

#include <algorithm>
#include <cmath>

namespace {

// A channel of hue h between the lightness bounds m1 and m2.
Real Kanal(Real m1, Real m2, Real h)
{
    // The callers pass H + 1/3 and H - 1/3, which can fall up to a third outside [0, 1]; one wrap
    // brings them back.
    if (h < 0)
        h += 1;
    else if (h > 1)
        h -= 1;
    if (6 * h < 1) return m1 + (m2 - m1) * 6 * h;
    if (2 * h < 1) return m2;
    if (3 * h < 2) return m1 + (m2 - m1) * (Real(2) / 3 - h) * 6;
    return m1;
}

// Out-of-range lightness or saturation must not spill into the next channel.
unsigned Byte(Real wert) { return static_cast<unsigned>(BegrenzeI(Runde(wert * 255), 0, 255)); }

}  // namespace

THLS RGBzuHLS(TFarbe farbe)
{
    const Real r = RotAnteil(farbe) / Real(255);
    const Real g = GruenAnteil(farbe) / Real(255);
    const Real b = BlauAnteil(farbe) / Real(255);
    const Real max = std::max({r, g, b});
    const Real min = std::min({r, g, b});
    THLS hls;
    hls.L = (max + min) / 2;
    const Real spanne = max - min;
    // A grey, where max and min agree within 1e-4, keeps H = S = 0, and HLSzuRGB turns S = 0 back
    // into the same grey.
    if (spanne < 1e-4L) return hls;

    // Pure red: max = 1, min = 0, L = 0.5, so S = 1 / (2 - 1) = 1.
    hls.S = hls.L >= 0.5L ? spanne / (2 - max - min) : spanne / (max + min);
    if (std::fabs(r - max) < 1e-4L)
        hls.H = (g - b) / spanne;
    else if (std::fabs(g - max) < 1e-4L)
        hls.H = (b - r) / spanne + 2;
    else
        hls.H = (r - g) / spanne + 4;
    // Each sector of the hue circle has width 1 before this division: pure blue gives (0 - 0) / 1
    // + 4 = 4, so H = 4/6.
    hls.H /= 6;
    if (hls.H < 0) hls.H += 1;
    return hls;
}

TFarbe HLSzuRGB(const THLS& hls)
{
    if (std::fabs(hls.S) < 1e-4L) {
        const unsigned grau = Byte(hls.L);
        return FarbeAusRGB(grau, grau, grau);
    }
    const Real m2 = hls.L > 0.5L ? hls.L + hls.S - hls.L * hls.S : hls.L * (1 + hls.S);
    const Real m1 = 2 * hls.L - m2;
    return FarbeAusRGB(Byte(Kanal(m1, m2, hls.H + Real(1) / 3)), Byte(Kanal(m1, m2, hls.H)),
                       Byte(Kanal(m1, m2, hls.H - Real(1) / 3)));
}

TFarbe Aufhellen(TFarbe farbe, Real anteil)
{
    THLS hls = RGBzuHLS(farbe);
    hls.L = Begrenze(hls.L + anteil * (1 - hls.L), 0, 1);
    return HLSzuRGB(hls);
}

TFarbe Abdunkeln(TFarbe farbe, Real anteil)
{
    THLS hls = RGBzuHLS(farbe);
    hls.L = Begrenze(hls.L - anteil * hls.L, 0, 1);
    return HLSzuRGB(hls);
}
