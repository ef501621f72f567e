#pragma once

#include "curves/Bruch.h"
#include "curves/Kurve.h"

#include <QChar>
#include <QString>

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

// The same exactly, for a curve with exact coefficients (ExakteKoeffizienten)
// and fractions as bounds. The area is exact only where the zeros between
// a and b are fractions too; FlaecheExakt says whether it is.
struct ExakterFlaechenwert {
    Bruch Integral;
    bool FlaecheExakt = false;
    Bruch Flaeche;
};
bool ExakteFlaecheZwischen(const Kurve& kurve, Bruch a, Bruch b, ExakterFlaechenwert& wert);

// "∫₀⁴ (−x² + 4x) dx = 32/3 ≈ 10,67" and, in a second line, "Fläche = 32/3
// ≈ 10,67": exact where the bounds typed are fractions and the curve's
// coefficients are known exactly, else "≈" and the decimal alone. The bounds
// stand as indices where they are whole numbers, else "∫ von a bis b".
// Empty where a bound is no number.
QString Integraltext(const Kurve& kurve, const QString& von, const QString& bis, QChar dezimal);

// The two neighbouring zeros whose middle lies nearest to x = 0; false
// when the curve has fewer than two.
bool NaechsteNullstellen(const Kurve& kurve, double& a, double& b);

}  // namespace bogenzeit
