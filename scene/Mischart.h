#pragma once

#include <QColor>

#include "scene/SzenenTypen.h"

class QPainter;

// How the mask pen of partly transparent planes reaches a device.
enum class TMischart {
    Rasteroperation,   // raster images and Windows metafiles: the real mask pen and pattern brushes
    Markiert,          // SVG and PDF: the pattern's mean colour, marked for the writer to multiply it
};

// Taken from the painter's engine: SVG and PDF have no raster operations.
TMischart Mischart(const QPainter& painter);

// Share of an 8 x 8 pattern's pixels in the plane's colour for a transparency
// grade: 1 for grade 1 (solid), 16/64, 4/64 and 1/64 for grades 2 to 4, 0
// for grade 5 (and anything else).
double MusteranteilTransparenz(int grad);

// The colour that, multiplied onto the background, looks like the mask pen
// of a grade on average: white mixed with the plane's colour by the pattern's
// share. Marked colours carry the alpha value SvgMultiplizierAlpha.
QColor MultiplizierFarbe(TFarbe farbe, int grad, TMischart art);

// Alpha of a fill that the SVG and PDF writers turn into an opaque multiply
// blend, which Qt's writers do not know; no other fill of a drawing has it
// (every colour of a scene is opaque).
inline constexpr int SvgMultiplizierAlpha = 254;

