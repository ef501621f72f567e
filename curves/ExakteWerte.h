#pragma once

#include "curves/BesonderePunkte.h"
#include "curves/Bruch.h"
#include "curves/Kurve.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

namespace bogenzeit {

// The coefficients of x⁰ … x⁴ as exact fractions.
using ExaktePolynom = std::array<Bruch, 5>;

// The curve's coefficients exactly, from its points read as fractions
// (denominators up to a million: tenths, typed fractions, the points a
// typed equation or conditions placed). False when a point is no such
// fraction, the curve is undefined, or the numbers outgrow 64 bits.
bool ExakteKoeffizienten(const Kurve& kurve, ExaktePolynom& c);

// a + b·√n with rational a, b and a square-free n > 1 (n = 1 and b = 0
// for a rational number): zeros of quadratic factors, and values there.
struct Wurzelzahl {
    Bruch a;
    Bruch b;
    std::int64_t n = 1;
    double Wert() const;
};

// The exact form of the zero of p near x (x a zero found numerically):
// a fraction, or a root of a quadratic factor of p with rational
// coefficients. False when it is neither (a zero of an irreducible cubic,
// say) or the numbers outgrow 64 bits.
bool ExakteNullstelle(const ExaktePolynom& p, double x, Wurzelzahl& w);

// p(x) exactly, for x in the same field.
Wurzelzahl WertAn(const ExaktePolynom& p, const Wurzelzahl& x);

// The first and second derivative.
ExaktePolynom Abgeleitet(const ExaktePolynom& p);

// The text of an exact value, if it reads well: a fraction with a
// denominator up to 100 ("−2/5", "3"), or a √-form whose parts have such
// denominators ("2 + √3", "−√2", "1 − 3√5/2"); empty otherwise, and the
// caller writes the decimal.
QString ExakterText(const Wurzelzahl& w);
// A fraction with a denominator up to 100, else empty.
QString KurzerBruchtext(Bruch b);

// The label of a characteristic point with exact coordinates where they
// read well ("N(2 − √3|0)", "H(−1|2/3)"); coordinates that do not are
// written as decimals with two places, as Punktbeschriftung does.
QString ExaktePunktbeschriftung(const BesondererPunkt& punkt, const ExaktePolynom& c, QChar dezimal);

}  // namespace bogenzeit
