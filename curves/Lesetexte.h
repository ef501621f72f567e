#pragma once

#include "curves/Kurve.h"

#include <QChar>
#include <QString>

namespace bogenzeit {

// Status lines of the three reading modes at world x.
QString Ablesetext(const Kurve& kurve, double x, QChar dezimal);
QString Tangententext(const Kurve& kurve, double x, QChar dezimal);
QString Kruemmungstext(const Kurve& kurve, double x, QChar dezimal);

// The tangent at x as an equation, "t(x) = 1,96x + 1,04": numbers with two
// decimals, a true minus sign, terms that show as 0,00 left out.
QString Tangentengleichung(const Kurve& kurve, double x, QChar dezimal);
// The normal at x in the same style, "n(x) = −0,51x + 2,30"; where the
// tangent is horizontal the normal is vertical: "x = 1,00".
QString Normalengleichung(const Kurve& kurve, double x, QChar dezimal);

// The reading position one step to the right (richtung > 0) or to the left
// from x: the next multiple of `schritt` strictly beyond x, so the arrow keys
// land on round values even when the mouse left x between two of them.
// The result stays within [links, rechts], the visible part of the x axis.
double NaechsteLesestelle(double x, double schritt, int richtung, double links, double rechts);

}  // namespace bogenzeit
