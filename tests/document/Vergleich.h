/*
 * Lets gtest print a TKoord3D and checks whether two of them agree in each component within eps,
 * which defaults to 1e-12.
 */
#pragma once

#include "kernel/Typen.h"

#include <cmath>
#include <ostream>

inline void PrintTo(const TKoord3D& v, std::ostream* os)
{
    *os << "(" << static_cast<double>(v.x) << ", " << static_cast<double>(v.y) << ", " << static_cast<double>(v.z)
        << ")";
}

inline bool Nahe(const TKoord3D& a, const TKoord3D& b, Real eps = 1e-12L)
{
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}
