#pragma once

#include "curves/Kurve.h"

#include <QChar>
#include <QString>

namespace bogenzeit {

// The right-hand side of the curve's equation, as the equation label shows it,
// e.g. "1,00 x² - 2,00 x + 0,50" or " x² " for the normal parabola. Terms
// whose number shows as 0,00 are left out; when none is left the text is "0".
QString Gleichungstext(const Kurve& kurve, QChar dezimal);

// The whole equation as the label shows it and the clipboard takes it:
// "f(x) = " and the right-hand side without its outer blanks, e.g.
// "f(x) = x²". Empty when there is no curve.
QString Funktionsgleichung(const Kurve& kurve, QChar dezimal);

}  // namespace bogenzeit
