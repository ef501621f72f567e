#pragma once

#include "kernel/Typen.h"

// Vector arithmetic on points and vectors of space. Every function is pure
// except the in-place forms, which say so in their name or comment.

TKoord3D VSumme(const TKoord3D& a, const TKoord3D& b);      // a + b
TKoord3D VDifferenz(const TKoord3D& a, const TKoord3D& b);  // a - b
TKoord3D Verbindung(const TKoord3D& a, const TKoord3D& b);  // b - a: from point a to point b
TKoord3D VSkaliere(const TKoord3D& v, Real k);              // k*v as a copy
void VSkaliereHier(TKoord3D& v, Real k);                    // v := k*v
void VNegiere(TKoord3D& v);                                 // v := -v
Real Skalarprodukt(const TKoord3D& a, const TKoord3D& b);
TKoord3D Vektorprodukt(const TKoord3D& a, const TKoord3D& b);
Real Spatprodukt(const TKoord3D& a, const TKoord3D& b, const TKoord3D& c);  // (a x b) . c
Real Betrag(const TKoord3D& v);
// v := v/|v|; a vector of length exactly 0 becomes the Nullvektor.
void Normiere(TKoord3D& v);
// Angle between a and b in radians, 0 ... pi; 0 when either has length exactly 0.
Real Zwischenwinkel(const TKoord3D& a, const TKoord3D& b);
TKoord3D Mitte(const TKoord3D& a, const TKoord3D& b);
TKoord3D Geradenpunkt(const TKoord3D& A, const TKoord3D& u, Real t);  // A + t*u

// Operators for the same arithmetic, for compact formulas in callers.
inline TKoord3D operator+(const TKoord3D& a, const TKoord3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline TKoord3D operator-(const TKoord3D& a, const TKoord3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline TKoord3D operator-(const TKoord3D& v) { return {-v.x, -v.y, -v.z}; }
inline TKoord3D operator*(Real k, const TKoord3D& v) { return {k * v.x, k * v.y, k * v.z}; }
inline TKoord3D operator*(const TKoord3D& v, Real k) { return k * v; }
