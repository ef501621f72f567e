#pragma once

#include "curves/Kurve.h"

#include <array>
#include <vector>

namespace bogenzeit {

// The curve's coefficients of x⁰ … x⁴ in every mode (mode 1 multiplied out).
std::array<double, 5> Potenzkoeffizienten(const Kurve& kurve);

struct Flaechenwert {
    double Integral = 0;  // ∫ₐᵇ f(x) dx, signed (negative for b < a)
    double Flaeche = 0;   // the area between curve and x axis, |parts| added
};

// Computed from the antiderivative, split at the real zeros between a and b
// so parts below the axis count as area, not against it.
Flaechenwert FlaecheZwischen(const Kurve& kurve, double a, double b);

// The two neighbouring zeros whose middle lies nearest to x = 0; false
// when the curve has fewer than two.
bool NaechsteNullstellen(const Kurve& kurve, double& a, double& b);

}  // namespace bogenzeit
