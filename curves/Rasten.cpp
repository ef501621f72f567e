#include "curves/Rasten.h"

#include <cmath>

namespace bogenzeit {

double Runde(double v)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; round() would send halves away from zero.
    return std::nearbyint(v);
}

double Rasten(double v, int modus)
{
    switch (modus) {
    case EinrastenZehntel:
        return Runde(v * 10) * 0.1;
    case EinrastenGanz:
        return Runde(v);
    default:
        return v;
    }
}

}  // namespace bogenzeit
