#pragma once

#include "kernel/Typen.h"

#include <span>

struct TRechteck {
    Real x1 = 0;
    Real y1 = 0;
    Real x2 = 0;
    Real y2 = 0;
};

// Scales the rectangle about its centre by fx horizontally and fy vertically.
TRechteck RechteckSkalieren(const TRechteck& r, Real fx, Real fy);

struct TYZ {
    Real y = 0;
    Real z = 0;
};

// y and z of the point of segment AB with the given x; the caller ensures Bx != Ax.
TYZ Interpoliere(const TKoord3D& A, const TKoord3D& B, Real x);

struct TGrenzen {
    TKoord3D Min;
    TKoord3D Max;
};

// Smallest and largest x, y and z of the points; all zero for no points.
TGrenzen Grenzen(std::span<const TKoord3D> punkte);
