#pragma once

#include "kernel/Real.h"

// Small numeric helpers shared by every unit of the geometry program.

inline constexpr Real Pi = 3.141592653589793238462643383279502884L;
inline constexpr Real PiDurch180 = Pi / 180;  // degrees to radians
inline constexpr Real PiHalbe = Pi / 2;
inline constexpr Real Ln10 = 2.302585092994045684017991454684364208L;
inline constexpr Real EinsDurchLn10 = 1 / Ln10;

// Nearest 32-bit integer, a half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4). Values beyond the 32-bit range give its nearest end, NaN gives 0.
int Runde(Real x);

// Nearest integer as a real, a half going to the even neighbour; the same as
// Runde inside the 32-bit range, without its limits outside.
Real RundeGanz(Real x);

Real MaxR(Real a, Real b);
Real MinR(Real a, Real b);
// low when wert < low, else high when wert > high, else wert.
Real Begrenze(Real wert, Real low, Real high);

int MaxI(int a, int b);
int MinI(int a, int b);
int BegrenzeI(int wert, int low, int high);

void Tausche(Real& a, Real& b);
void Tausche(int& a, int& b);

// 1, 0 or -1.
int Vorzeichen(Real x);

// Decimal logarithm; -1e30 for x <= 0.
Real Log10(Real x);
// 10 to the power x, as e^(x ln 10).
Real Pot10(Real x);
