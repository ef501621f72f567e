/*
 * Changes a Kurve's defining points in place, with each written coordinate passed through Rasten
 * in the given mode.
 */
#include "curves/Ziehen.h"

#include "curves/Rasten.h"

namespace bogenzeit {

void SetzePunkt(Kurve& kurve, int i, double x, double y, int rastmodus)
{
    // Only the six point slots 0 … 5 are written.
    if (i < 0 || i > 5)
        return;
    kurve.PunktX[i] = Rasten(x, rastmodus);
    kurve.PunktY[i] = Rasten(y, rastmodus);
}

void VerschiebeKurve(Kurve& kurve, int gefasst, double x, double y, int rastmodus)
{
    if (gefasst < 0 || gefasst > kurve.Modus)
        return;
    // The step is taken from the grabbed point's position before the loop moves it.
    const double dx = x - kurve.PunktX[gefasst];
    const double dy = y - kurve.PunktY[gefasst];
    for (int i = 0; i <= kurve.Modus; ++i) {
        kurve.PunktX[i] = Rasten(kurve.PunktX[i] + dx, rastmodus);
        kurve.PunktY[i] = Rasten(kurve.PunktY[i] + dy, rastmodus);
    }
}

bool StehtSchon(const Kurve& kurve, int i)
{
    if (i < 0 || i > 5)
        return false;
    // Only earlier points count, so of two equal points only the later one reports true.
    for (int j = 0; j < i; ++j)
        if (kurve.PunktX[j] == kurve.PunktX[i] && kurve.PunktY[j] == kurve.PunktY[i])
            return true;
    return false;
}

void RasteAllePunkte(Kurve& kurve, int rastmodus)
{
    for (int i = 0; i <= kurve.Modus && i < 6; ++i) {
        kurve.PunktX[i] = Rasten(kurve.PunktX[i], rastmodus);
        kurve.PunktY[i] = Rasten(kurve.PunktY[i], rastmodus);
    }
}

}  // namespace bogenzeit
