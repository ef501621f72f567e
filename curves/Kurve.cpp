/*
 * Computes and evaluates a curve given by points. Mode 1 is a parabola given by its vertex (point
 * 0) and one more point, kept as a(x − x0)² + y0 with a in Koeff[0]. Modes 0 to 4 are polynomials
 * of degree Modus through points 0 to Modus, with Koeff[k] the coefficient of x^k. BerechneKoeff
 * must run after the points change: it sets Koeff and Definiert, which Wert, the derivatives,
 * TangenteAn and KruemmungAn then read.
 */
#include "curves/Kurve.h"

#include <cmath>
#include <limits>

namespace bogenzeit {

namespace {

// Lagrange interpolation through the points 0 … n, multiplied out into the
// power basis: each basis product Π(j≠i)(x − xj) is expanded term by term.
Berechnung Interpoliere(Kurve& k)
{
    const int n = k.Modus;
    std::array<double, 6> koeff{};
    for (int i = 0; i <= n; ++i) {
        double nenner = 1;
        std::array<double, 6> produkt{};
        produkt[0] = 1;
        int grad = 0;
        for (int j = 0; j <= n; ++j) {
            if (j == i)
                continue;
            // Two equal x values make a denominator zero, and GleicheX is returned with Koeff
            // untouched.
            nenner *= k.PunktX[i] - k.PunktX[j];
            // produkt := produkt · (x − xj)
            for (int m = grad + 1; m >= 1; --m)
                produkt[m] = produkt[m - 1] - k.PunktX[j] * produkt[m];
            produkt[0] = -k.PunktX[j] * produkt[0];
            ++grad;
        }
        if (nenner == 0)
            return Berechnung::GleicheX;
        const double w = k.PunktY[i] / nenner;
        for (int m = 0; m <= n; ++m)
            koeff[m] += w * produkt[m];
    }
    // Koeff is written only when every coefficient is finite, so a failure leaves the old curve as
    // it was.
    for (int m = 0; m <= n; ++m)
        if (!std::isfinite(koeff[m]))
            return Berechnung::NichtEndlich;
    k.Koeff = koeff;
    return Berechnung::Ok;
}

}  // namespace

Berechnung Kurve::BerechneKoeff()
{
    Berechnung ergebnis = Berechnung::Ok;
    if (Modus == 1) {
        const double dx = PunktX[1] - PunktX[0];
        if (dx == 0) {
            ergebnis = Berechnung::GleicheX;
        } else {
            // Uses a = (y1 − y0)/(x1 − x0)². Example: vertex (0,0) and point (1,1) give a = 1, the
            // normal parabola.
            const double a = (PunktY[1] - PunktY[0]) / (dx * dx);
            if (std::isfinite(a))
                Koeff[0] = a;
            else
                ergebnis = Berechnung::NichtEndlich;
        }
    } else if (Modus >= 0 && Modus <= 4) {
        ergebnis = Interpoliere(*this);
    }
    Definiert = ergebnis == Berechnung::Ok;
    return ergebnis;
}

double Kurve::Wert(double x) const
{
    if (Modus == 1) {
        const double d = x - PunktX[0];
        return Koeff[0] * d * d + PunktY[0];
    }
    // Horner's scheme from the highest coefficient. Example: 2x² + 1 at x = 3 is (2·3 + 0)·3 + 1 =
    // 19.
    double r = Koeff[Modus];
    for (int k = Modus - 1; k >= 0; --k)
        r = x * r + Koeff[k];
    return r;
}

double Kurve::ErsteAbleitung(double x) const
{
    if (Modus == 1)
        return 2 * Koeff[0] * (x - PunktX[0]);
    if (Modus < 1)
        return 0;
    // Horner's scheme on k·Koeff[k]. Mode 0 skips the loop and gives 0·Koeff[0] = 0.
    double r = Modus * Koeff[Modus];
    for (int k = Modus - 1; k >= 1; --k)
        r = x * r + k * Koeff[k];
    return r;
}

double Kurve::ZweiteAbleitung(double x) const
{
    if (Modus == 1)
        return 2 * Koeff[0];
    if (Modus < 2)
        return 0;
    double r = Modus * (Modus - 1) * Koeff[Modus];
    for (int k = Modus - 1; k >= 2; --k)
        r = x * r + k * (k - 1) * Koeff[k];
    return r;
}

void Kurve::Normalparabel()
{
    Modus = 1;
    Koeff[0] = 1;
    PunktX[0] = 0;
    PunktY[0] = 0;
    PunktX[1] = 1;
    PunktY[1] = 1;
    Definiert = true;
}

Tangente TangenteAn(const Kurve& kurve, double x)
{
    Tangente t;
    const double y = kurve.Wert(x);
    const double m = kurve.ErsteAbleitung(x);
    // Chosen so that each end lies 1.5 from the point along the slope m, since h·√(1 + m²) = 1.5.
    // The drawn segment is therefore always 3 long.
    const double h = 1.5 / std::sqrt(m * m + 1);
    t.x1 = x - h;
    t.y1 = y - m * h;
    t.x2 = x + h;
    t.y2 = y + m * h;
    t.Steigung = m;
    return t;
}

Kruemmungskreis KruemmungAn(const Kurve& kurve, double x)
{
    Kruemmungskreis k;
    const double y = kurve.Wert(x);
    const double m = kurve.ErsteAbleitung(x);
    const double f2 = kurve.ZweiteAbleitung(x);
    // Where f″ is zero the curve has no curvature and no circle; Vorhanden stays false.
    if (f2 == 0 || !std::isfinite(f2))
        return k;
    const double wurzel = std::sqrt(m * m + 1);
    // The signed radius is (1 + m²)^(3/2)/f″. The centre lies on the normal on the concave side.
    // Example: x² at 0 gives a radius of 0.5 and a centre at (0, 0.5).
    k.Radius = wurzel * wurzel * wurzel / f2;
    if (!std::isfinite(k.Radius))
        return k;
    k.Vorhanden = true;
    k.Kruemmung = 1 / k.Radius;
    k.MitteX = x - k.Radius * m / wurzel;
    k.MitteY = y + k.Radius / wurzel;
    return k;
}

}  // namespace bogenzeit
