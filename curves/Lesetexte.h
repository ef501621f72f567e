#pragma once

#include "curves/Kurve.h"

#include <QChar>
#include <QString>

namespace bogenzeit {

// Status lines of the three reading modes at world x.
QString Ablesetext(const Kurve& kurve, double x, QChar dezimal);
QString Tangententext(const Kurve& kurve, double x, QChar dezimal);
QString Kruemmungstext(const Kurve& kurve, double x, QChar dezimal);

}  // namespace bogenzeit
