#pragma once

#include "kernel/Einstellungen.h"
#include "kernel/Real.h"

// Hue, lightness and saturation, each in [0, 1].
struct THLS {
    Real H = 0;
    Real L = 0;
    Real S = 0;
};

THLS RGBzuHLS(TFarbe farbe);
TFarbe HLSzuRGB(const THLS& hls);

// Lightness towards white (L + anteil*(1 - L)) or towards black
// (L - anteil*L), hue and saturation kept; used for shaded drawing.
TFarbe Aufhellen(TFarbe farbe, Real anteil);
TFarbe Abdunkeln(TFarbe farbe, Real anteil);
