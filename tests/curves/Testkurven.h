#pragma once

#include "curves/Kurve.h"

// Curves the model tests share.
namespace bogenzeit::testkurven {

// The parabola with vertex (x0|y0) through (x0 + 1|y0 + a): y = a·(x − x0)² + y0.
inline Kurve Scheitel(double x0, double y0, double a)
{
    Kurve k;
    k.Modus = 1;
    k.PunktX[0] = x0;
    k.PunktY[0] = y0;
    k.PunktX[1] = x0 + 1;
    k.PunktY[1] = y0 + a;
    k.BerechneKoeff();
    return k;
}

}  // namespace bogenzeit::testkurven
