#pragma once

#include "kernel/Real.h"

#include <QString>

#include <cstdint>

// Exact values on request ("Wurzeln exakt ausgeben"): a measured value that
// is a rational multiple of a square root, Zaehler/Nenner·√Radikand, with a
// square-free Radikand ≤ 1000 and 1 ≤ Nenner ≤ the maximal denominator.
// Radikand 1 is a fraction (or a whole number). The form is unique, since
// the roots of distinct square-free numbers are linearly independent over
// the rationals.
struct TWurzelform {
    std::int64_t Zaehler = 0;
    std::int64_t Nenner = 1;
    int Radikand = 1;
    bool gefunden = false;

    bool operator==(const TWurzelform&) const = default;
};

inline constexpr int GroessterRadikand = 1000;

// The form of x: x² must be a fraction a/b with b ≤ maxNenner² (the first
// convergent of its continued fraction within a relative 1e-12), n the
// square-free part of a·b; the form is taken when n ≤ 1000, the coefficient's
// denominator is at most maxNenner and, squared back, it gives x² within a
// relative 1e-12. That accuracy is far above the rounding of the 80-bit reals
// and of the 15-digit file round trip, but far below any chance agreement:
// with the kernel's Eps, π would pass as 13/50·√146. Not found for NaN,
// infinity and |x| > 1e9.
TWurzelform Wurzelform(Real x, std::int64_t maxNenner);

// "8/3·√3", "-√2", "2·√5", "64/3", "-4", "0".
QString WurzelformText(const TWurzelform& w);

// The text of a value as the program writes it (gerundet), with the exact
// form in front when "Wurzeln exakt ausgeben" is on: "8/3·√3 ≈ 4,62". The
// text stays as it is when the setting is off, when no form is found, and
// when it already says the value exactly ("4", "0,5", "1/3").
QString MitExakterForm(Real x, const QString& gerundet);
