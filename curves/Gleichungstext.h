#pragma once

#include "curves/Bruch.h"
#include "curves/Kurve.h"

#include <QChar>
#include <QString>
#include <array>

namespace bogenzeit {

// The right-hand side of the curve's equation, as the equation label shows it,
// e.g. "1,00 x² - 2,00 x + 0,50" or " x² " for the normal parabola. Terms
// whose number shows as 0,00 are left out; when none is left the text is "0".
QString Gleichungstext(const Kurve& kurve, QChar dezimal);

// The whole equation as the label shows it and the clipboard takes it:
// "f(x) = " and the right-hand side without its outer blanks, e.g.
// "f(x) = x²". Empty when there is no curve.
QString Funktionsgleichung(const Kurve& kurve, QChar dezimal);

// How the equation is written besides the form above (all off: that form).
struct Schreibweise {
    bool Schule = false;          // "x³ − x", "−x² + 4x", "−0,5x² + 2x + 1"
    bool Brueche = false;         // numbers as fractions and √-forms where they read well
    bool Scheitelform = false;    // parabolas as "2(x − 1)² + 2"
    bool Linearfaktoren = false;  // parabolas with real zeros as "−(x − 0)(x − 4)"
    bool Anders() const { return Schule || Brueche || Scheitelform || Linearfaktoren; }
    bool operator==(const Schreibweise&) const = default;
};

// The equation in the chosen style: "f(x) = " and the right-hand side.
// Any style chosen writes as in school: no factor 1, a true minus sign,
// numbers without trailing zeros ("0,5x²", "4x"), no blanks inside a term.
// Fractions need the curve's exact coefficients (ExakteKoeffizienten);
// where there are none, or a number has no short fraction, it is a decimal.
QString Funktionsgleichung(const Kurve& kurve, QChar dezimal, const Schreibweise& schreibweise);

// The polynomial c0 + c1·x + … + c4·x⁴ in school notation ("−x² + 4x");
// with `exakt` its coefficients as fractions where they are short.
QString Polynomtext(const std::array<double, 5>& c, QChar dezimal, const std::array<Bruch, 5>* exakt = nullptr);

// A number in school notation: two decimals at most, no trailing zeros,
// a true minus sign ("−0,5", "4", "1,96").
QString Schulzahl(double v, QChar dezimal);

}  // namespace bogenzeit
