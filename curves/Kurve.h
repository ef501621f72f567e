#pragma once

#include <array>

namespace bogenzeit {

// Outcome of recomputing the coefficients from the points.
enum class Berechnung {
    Ok,
    GleicheX,      // two points share an x-coordinate: no polynomial through them
    NichtEndlich,  // the points are so far out that the coefficients overflow
};

// One polynomial curve: its mode, its defining points and its coefficients.
// Mode 1 keeps the factor a of y = a·(x − x0)² + y0 in Koeff[0];
// modes 2 … 4 keep the coefficient of x^k in Koeff[k].
struct Kurve {
    int Modus = 0;
    std::array<double, 6> PunktX{};
    std::array<double, 6> PunktY{};
    std::array<double, 6> Koeff{1, 0, 0, 0, 0, 0};
    // False while the points admit no curve; Koeff then still holds the
    // last good values and must not be drawn.
    bool Definiert = true;

    int Punktanzahl() const { return Modus + 1; }
    int Grad() const { return Modus <= 2 ? (Modus == 0 ? 0 : 2) : Modus; }

    Berechnung BerechneKoeff();
    double Wert(double x) const;
    double ErsteAbleitung(double x) const;
    double ZweiteAbleitung(double x) const;

    void Normalparabel();

    bool operator==(const Kurve&) const = default;
};

// The 3-unit tangent segment at x.
struct Tangente {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double Steigung = 0;
};
Tangente TangenteAn(const Kurve& kurve, double x);

// The circle of curvature at x. Where f″(x) = 0 the radius is infinite and
// there is no circle (Vorhanden false, Kruemmung 0).
struct Kruemmungskreis {
    bool Vorhanden = false;
    double Radius = 0;     // signed: positive where the curve is convex
    double Kruemmung = 0;  // 1 / Radius
    double MitteX = 0, MitteY = 0;
};
Kruemmungskreis KruemmungAn(const Kurve& kurve, double x);

}  // namespace bogenzeit
