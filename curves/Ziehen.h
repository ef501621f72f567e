#pragma once

#include "curves/Kurve.h"

namespace bogenzeit {

// Point i := (x, y), each coordinate snapped. Coefficients are not recomputed.
void SetzePunkt(Kurve& kurve, int i, double x, double y, int rastmodus);

// Moves every point by the step from point `gefasst` to (x, y); each
// coordinate of each point is snapped on its own.
void VerschiebeKurve(Kurve& kurve, int gefasst, double x, double y, int rastmodus);

// Whether point i stands exactly where one of the points 0 … i−1 stands.
bool StehtSchon(const Kurve& kurve, int i);

// Snaps all points 0 … Modus, as switching the snap mode does.
void RasteAllePunkte(Kurve& kurve, int rastmodus);

}  // namespace bogenzeit
