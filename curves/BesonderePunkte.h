#pragma once

#include "curves/Kurve.h"

#include <QChar>
#include <QString>
#include <vector>

namespace bogenzeit {

enum class Punktart { Nullstelle, Hochpunkt, Tiefpunkt, Wendepunkt };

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

// The label of a point: the kind's initial and the coordinates with two
// decimals, as the status line writes them: "H(0,58|-0,38)".
QString Punktbeschriftung(const BesondererPunkt& punkt, QChar dezimal);

// The distinct real zeros of c[0] + c[1]·x + … + c[grad]·x^grad (grad ≤ 4),
// sorted. Leading coefficients at the level of rounding noise are dropped
// first; the zero polynomial and other constants have none.
std::vector<double> ReelleNullstellen(const double* c, int grad);

}  // namespace bogenzeit
