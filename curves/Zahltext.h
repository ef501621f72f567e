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

}  // namespace bogenzeit
