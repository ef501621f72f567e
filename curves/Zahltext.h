#pragma once

#include <QChar>
#include <QString>

namespace bogenzeit {

// Fixed-point text with 2 decimals after rounding to 4 significant digits;
// values with more than 4 digits before the separator go to scientific form.
QString ZahlFest2(double v, QChar dezimal);

// Shortest general text with up to 15 significant digits, as the curve file
// stores its numbers.
QString ZahlKurz(double v, QChar dezimal);

// Reads a decimal number written with "," or "." (also with an exponent).
// Only finite values are accepted.
bool LiesZahl(const QString& text, double& wert);

// What a user may type for a number: LiesZahl's numbers and fractions of
// two of them ("1/3", "-2/5", " 3 / 4 ", "1,5/2"). A zero denominator, or a
// quotient that is not finite, is no number.
bool LiesEingabezahl(const QString& text, double& wert);

}  // namespace bogenzeit
