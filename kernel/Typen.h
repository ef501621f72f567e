#pragma once

#include "kernel/Real.h"

// Record types of the geometry kernel: points and vectors, planes as
// coefficient quadruples, 4x4 matrices and projected picture points.

struct TKoord3D {
    Real x = 0;
    Real y = 0;
    Real z = 0;

    friend bool operator==(const TKoord3D&, const TKoord3D&) = default;
};

// a*x + b*y + c*z + d = 0; (a, b, c) is the normal.
struct TEbenenKoeff {
    Real a = 0;
    Real b = 0;
    Real c = 0;
    Real d = 0;
};

// Row-major; m[i][j] with 0-based indices. A point is the column (x, y, z, 1),
// the fourth column holds the translation.
struct TMatrix4 {
    Real m[4][4] = {};
};

// Picture coordinates: first to the right, second upwards.
struct TKoord2D {
    Real x = 0;
    Real y = 0;
};

inline constexpr Real Eps = 1e-6L;

inline constexpr TKoord3D Nullvektor{0, 0, 0};
inline constexpr TKoord3D E1{1, 0, 0};
inline constexpr TKoord3D E2{0, 1, 0};
inline constexpr TKoord3D E3{0, 0, 1};

inline constexpr TMatrix4 Einheitsmatrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
