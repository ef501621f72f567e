#pragma once

#include "kernel/Geometrie.h"

// Image of an element's geometry under a mapping matrix.
struct TBildErgebnis {
    TGeometrie Bild;  // Bild.Art is the image kind
    int Code = 0;     // 0; 3 when the image coincides with the element; 14 for a vector projected to null
};

// Maps points, vectors, segments, lines and planes; other kinds are returned
// unchanged with code 0. Under a projection (mapping kind 8 or 9) a line may
// become a point and a plane a line.
TBildErgebnis BildElement(const TMatrix4& M, int abbildungsart, const TGeometrie& g);
