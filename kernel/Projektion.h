#pragma once

#include "kernel/Typen.h"

// The view projection of the scene: oblique parallel projection onto the
// y-z plane with the x axis drawn diagonally.
TKoord2D Schraegbild(const TKoord3D& p);

// The direction that Schraegbild maps to a single picture point, pointing
// from the viewer into the picture.
TKoord3D Blickrichtung();
