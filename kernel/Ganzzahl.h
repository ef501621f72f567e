#pragma once

#include "kernel/Typen.h"

#include <cstdint>

// A real as a fraction Zaehler/Nenner with Nenner <= "Maximaler Nenner".
// The fraction is improper (2.5 -> 5/2); Nenner is 1 for whole numbers.
// When gefunden is false, Zaehler/Nenner is still the closest fraction the
// search met (denominator "Maximaler Nenner" + 1 or 1), good to hundredths.
struct TBruch {
    std::int64_t Zaehler = 0;
    std::int64_t Nenner = 1;
    bool gefunden = false;
};

TBruch Bruch(Real x);

// Greatest common divisor of |a| and |b|; the other value when one is 0.
std::int64_t ggT(std::int64_t a, std::int64_t b);

// Least common multiple; 0 with ok = false when |a*b| > 30000.
std::int64_t kgV(std::int64_t a, std::int64_t b, bool& ok);

// A parallel vector with small integer components where one exists, else the
// components in hundredths; the sum of the component signs is not negative.
TKoord3D Ganzzahlrichtung(const TKoord3D& v);

// The same for the coefficients of a plane equation; a is not negative.
TEbenenKoeff Ganzzahlebene(const TEbenenKoeff& e);
