#pragma once

#include "kernel/Projektion.h"
#include "scene/GraphBox.h"

#include <cmath>

// The graph box of a document with half range R, set up the way the document
// window does it: the projections of two opposite corners of the display
// cube, enlarged by 1.5 about their centre.
inline void DokumentFenster(TGraphBoxAbbildung& box, Real R)
{
    const TKoord2D a = Schraegbild({R, -R, -R});
    const TKoord2D b = Schraegbild({-R, R, R});
    const Real cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
    const Real hx = std::fabs(b.x - a.x) * 0.75L, hy = std::fabs(b.y - a.y) * 0.75L;
    box.SetWorldWindow({cx - hx, cy - hy, cx + hx, cy + hy}, 1, 15, 20);
}
