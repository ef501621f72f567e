#pragma once

#include "curves/Kurve.h"

#include <QChar>
#include <QString>
#include <vector>

namespace bogenzeit {

enum class Punktart { Nullstelle, Hochpunkt, Tiefpunkt, Wendepunkt, YAchsenabschnitt };

struct BesondererPunkt {
    Punktart Art = Punktart::Nullstelle;
    double x = 0;
    double y = 0;
    // An extremum or point of inflection that lies on the x axis: a double
    // (or triple) zero, shown as this one point.
    bool AuchNullstelle = false;
};

// The zeros, maxima, minima and points of inflection of the curve, each
// kind sorted by x, in that order of kinds. A zero where the curve also
// has an extremum or a point of inflection (a double or triple zero) is
// that one point, marked AuchNullstelle, with y = 0. A curve whose points
// admit no polynomial has none.
std::vector<BesondererPunkt> BesonderePunkte(const Kurve& kurve);

// The characteristic points and, after them, the y-intercept S_y (0|f(0)),
// which the picture marks with them; left out where one of the others
// already stands on the y axis, whose label then names the same point.
std::vector<BesondererPunkt> MarkiertePunkte(const Kurve& kurve);

// The label of a point ("Sy(0,00|1,00)" for the y-intercept): the kind's initial and the coordinates with two
// decimals, as the status line writes them: "H(0,58|-0,38)".
QString Punktbeschriftung(const BesondererPunkt& punkt, QChar dezimal);

// The distinct real zeros of c[0] + c[1]·x + … + c[grad]·x^grad (grad ≤ 4),
// sorted. Leading coefficients at the level of rounding noise are dropped
// first; the zero polynomial and other constants have none.
std::vector<double> ReelleNullstellen(const double* c, int grad);

}  // namespace bogenzeit
