/*
 * Numeric helpers shared across the program: rounding that keeps ties to even, clamping, min and
 * max, swapping, the sign, and a decimal logarithm and power built from the natural logarithm and
 * exponent.
 */
#include "kernel/Zahlhilfen.h"

#include <climits>
#include <cmath>
#include <utility>

Real RundeGanz(Real x)
{
    // The program never leaves round-to-nearest, whose ties go to even.
    return std::nearbyint(x);
}

int Runde(Real x)
{
    if (std::isnan(x)) return 0;
    const Real r = RundeGanz(x);
    // The limits are compared as reals before the cast, because converting a value outside the int
    // range to int would be undefined; 3e9 gives INT_MAX and -3e9 gives INT_MIN.
    if (r >= Real(INT_MAX)) return INT_MAX;
    if (r <= Real(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

Real MaxR(Real a, Real b) { return a > b ? a : b; }
Real MinR(Real a, Real b) { return a < b ? a : b; }

Real Begrenze(Real wert, Real low, Real high)
{
    if (wert < low) return low;
    if (wert > high) return high;
    return wert;
}

int MaxI(int a, int b) { return a > b ? a : b; }
int MinI(int a, int b) { return a < b ? a : b; }

int BegrenzeI(int wert, int low, int high)
{
    if (wert < low) return low;
    if (wert > high) return high;
    return wert;
}

void Tausche(Real& a, Real& b) { std::swap(a, b); }
void Tausche(int& a, int& b) { std::swap(a, b); }

int Vorzeichen(Real x)
{
    if (x > 0) return 1;
    if (x < 0) return -1;
    return 0;
}

Real Log10(Real x)
{
    // std::log would give -inf at 0 and NaN below it; here every x <= 0 gives the finite -1e30
    // instead.
    if (x <= 0) return -1e30L;
    return std::log(x) * EinsDurchLn10;
}

// Pot10(2) is e^(2 · 2.302585…), which is about 100; it is not an exact table of powers.
Real Pot10(Real x) { return std::exp(x * Ln10); }
