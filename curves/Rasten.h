#pragma once

namespace bogenzeit {

// Snap modes of the window's menu.
enum Rastmodus { KeinEinrasten = 0, EinrastenZehntel = 1, EinrastenGanz = 2 };

// Rounds to the nearest integer, a half going to the even neighbour.
double Runde(double v);

// v snapped to tenths (mode 1), to integers (mode 2), or unchanged (mode 0).
double Rasten(double v, int modus);

}  // namespace bogenzeit
