#pragma once

#include "kernel/Real.h"

#include <QString>

// Texts of numbers for the user. All of them write the decimal separator of
// Zahlenausgabe().

// General format with p significant digits (p below 1 counts as 1, above 18
// as 18): fixed notation unless the decimal exponent is below -5 or at least
// p, then scientific as in 1,5E-07 or 1,235E04 (at least two exponent digits,
// a sign only when negative). Trailing zeros are dropped; a half in the last
// kept digit rounds away from zero. At most 80 characters.
QString FormatG(int p, Real x);

// FormatG with 6 significant digits.
QString Format6(Real x);

// Display form of a coordinate or component: a fraction such as -5/2 when
// fractions are on and one is found that fits 12 characters, else FormatG
// with the display precision; at most 12 characters. |x| <= 1e-6 shows as 0.
QString ZahlText(Real x);

// x rounded to n decimals (a half to even), in Format6; at most 20
// characters. With "." as separator a fixed-notation text keeps at most two
// decimals.
QString ZahlGerundet(int n, Real x);
