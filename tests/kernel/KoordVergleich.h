/*
 * Test helpers for 3D points: KoordNahe is a gtest predicate that prints both points when they
 * differ, and operator<< lets gtest print a point.
 */
#pragma once

#include "kernel/Toleranz.h"
#include "kernel/Typen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

// gtest predicate: two points agree componentwise within tol.
inline ::testing::AssertionResult KoordNahe(const TKoord3D& ist, const TKoord3D& soll, Real tol = 1e-12L)
{
    // Each axis is checked on its own, so tol bounds the largest component difference, not the
    // distance; a difference exactly equal to tol still passes.
    if (std::fabs(ist.x - soll.x) <= tol && std::fabs(ist.y - soll.y) <= tol && std::fabs(ist.z - soll.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << double(ist.x) << ", " << double(ist.y) << ", " << double(ist.z)
                                         << ") statt (" << double(soll.x) << ", " << double(soll.y) << ", "
                                         << double(soll.z) << ")";
}

inline std::ostream& operator<<(std::ostream& os, const TKoord3D& v)
{
    return os << "(" << double(v.x) << ", " << double(v.y) << ", " << double(v.z) << ")";
}
