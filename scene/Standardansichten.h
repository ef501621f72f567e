#pragma once

#include "kernel/Typen.h"

// The views of "Standardansichten". The projection stays the program's
// oblique one (kernel/Projektion: x drawn to the front left at 45 degrees,
// shortened to half, y to the right, z up); a view is a rotation of the scene
// before it.
enum class TStandardansicht {
    Schraegbild,     // the school book's oblique view: no rotation at all
    Draufsicht,      // from above: z towards the viewer, y to the right, x down
    Vorderansicht,   // from the front: x towards the viewer, y to the right, z up
    Seitenansicht,   // from the left: y away from the viewer, x to the right, z up
    Ausgangslage,    // the start view, turned by -20 degrees about z
};

// The rotation of the view. Draufsicht, Vorderansicht and Seitenansicht turn
// the axis looked along exactly into the projection's direction, so that
// axis is drawn as a single point and the plane of the other two as seen
// along it; since the projection is oblique, that plane is not drawn quite
// true to shape, and the turn about the line of sight is the one that brings
// the picture nearest to an orthogonal view of it (in the least-squares
// sense): its two axes deviate by 3.2 degrees each from the horizontal and
// the vertical, turned towards each other, and their units are equally long
// (1.06 times the picture plane's).
TMatrix4 Standarddrehung(TStandardansicht ansicht);

// The rotation a share t (0 … 1) of the way from one rotation to the other,
// along the shortest turn (spherical interpolation).
TMatrix4 Zwischendrehung(const TMatrix4& von, const TMatrix4& nach, Real t);

// The angle of the turn from one rotation to the other, in degrees.
Real Drehwinkel(const TMatrix4& von, const TMatrix4& nach);
