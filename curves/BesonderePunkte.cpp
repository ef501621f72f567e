#include "curves/BesonderePunkte.h"

#include "curves/Zahltext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bogenzeit {

namespace {

constexpr int GroessterGrad = 4;

// Interpolating points that lie on a curve of lower degree leaves the top
// coefficients at rounding-noise level instead of exactly 0. Kept, such a
// coefficient would add zeros and extrema at x ≈ 1e15.
constexpr double Rauschgrenze = 1e-12;

// A value counts as zero when it is this small against the scale of the
// coefficients at x (Σ |c_k|·max(1, |x|)^k). This is what finds a double
// zero: the minimum or maximum touching the axis is never computed as
// exactly 0. Interpolation through points a tenth apart amplifies the
// rounding of the coefficients; with 1e-12 about one double zero in 150
// (quartics through points on tenths up to ±5) came out split or lost,
// with 1e-10 one in 20000; much larger bounds start to take a low hump
// between two double zeros for a third zero.
constexpr double Nulltoleranz = 1e-10;

// Zeros closer than this (relative) are one zero found twice.
constexpr double Gleichheit = 1e-9;

struct Polynom {
    int grad = -1;  // −1: the zero polynomial
    std::array<double, GroessterGrad + 1> c{};

    double Wert(double x) const
    {
        if (grad < 0)
            return 0;
        double r = c[grad];
        for (int k = grad - 1; k >= 0; --k)
            r = x * r + c[k];
        return r;
    }

    double Skala(double x) const
    {
        const double t = std::max(1.0, std::fabs(x));
        double r = 0;
        double potenz = 1;
        for (int k = 0; k <= grad; ++k, potenz *= t)
            r += std::fabs(c[k]) * potenz;
        return r;
    }

    bool FastNull(double x) const { return std::fabs(Wert(x)) <= Nulltoleranz * Skala(x); }

    Polynom Ableitung() const
    {
        Polynom d;
        d.grad = std::max(-1, grad - 1);
        for (int k = 1; k <= grad; ++k)
            d.c[k - 1] = k * c[k];
        return d;
    }
};

Polynom Gekuerzt(const double* c, int grad)
{
    Polynom p;
    double groesste = 0;
    for (int k = 0; k <= grad; ++k) {
        p.c[k] = c[k];
        groesste = std::max(groesste, std::fabs(c[k]));
    }
    p.grad = grad;
    while (p.grad >= 0 && std::fabs(p.c[p.grad]) <= Rauschgrenze * groesste)
        p.c[p.grad--] = 0;
    return p;
}

int Vorzeichen(double v)
{
    return (v > 0) - (v < 0);
}

// p changes sign on [a, b] and is monotone there. Halving until the two
// ends are neighbouring doubles takes about 60 steps for ordinary ranges;
// the bound only matters for a zero at exactly 0, approached by ever
// smaller halves.
double Bisektion(const Polynom& p, double a, double b, int vorzeichenA)
{
    for (int schritt = 0; schritt < 200; ++schritt) {
        const double m = 0.5 * (a + b);
        if (m <= a || m >= b)
            break;
        const int s = Vorzeichen(p.Wert(m));
        if (s == 0)
            return m;
        (s == vorzeichenA ? a : b) = m;
    }
    return 0.5 * (a + b);
}

std::vector<double> Nullstellen(const Polynom& p);

// Closed form, with the vertex tried first so that a double zero is not
// lost to a discriminant that rounding made slightly negative.
std::vector<double> QuadratischeNullstellen(const Polynom& p)
{
    const double scheitel = -p.c[1] / (2 * p.c[2]);
    if (p.FastNull(scheitel))
        return {scheitel};
    const double d = p.c[1] * p.c[1] - 4 * p.c[2] * p.c[0];
    if (d <= 0)
        return {};
    // The form without cancellation: q and c0/q instead of (−c1 ± √d)/2c2.
    const double q = -0.5 * (p.c[1] + std::copysign(std::sqrt(d), p.c[1]));
    std::vector<double> x{q / p.c[2], p.c[0] / q};
    std::sort(x.begin(), x.end());
    return x;
}

// Degree 3 and 4: between neighbouring zeros of p′ (and beyond the outer
// ones, up to the Cauchy bound that no zero exceeds) p is monotone, so each
// such interval holds at most one zero, found by bisection where the signs
// at its ends differ. A zero of p′ where p itself is (nearly) zero is a
// zero of even multiplicity that no sign change would show.
std::vector<double> NullstellenUeberKritischePunkte(const Polynom& p)
{
    const std::vector<double> kritisch = Nullstellen(p.Ableitung());
    double schranke = 1;
    for (int k = 0; k < p.grad; ++k)
        schranke = std::max(schranke, 1 + std::fabs(p.c[k] / p.c[p.grad]));

    std::vector<double> grenzen;
    grenzen.push_back(kritisch.empty() ? -schranke : std::min(-schranke, kritisch.front() - 1));
    grenzen.insert(grenzen.end(), kritisch.begin(), kritisch.end());
    grenzen.push_back(kritisch.empty() ? schranke : std::max(schranke, kritisch.back() + 1));

    std::vector<double> x;
    std::vector<int> vorzeichen;
    for (double g : grenzen) {
        const bool null = p.FastNull(g);
        vorzeichen.push_back(null ? 0 : Vorzeichen(p.Wert(g)));
        if (null)
            x.push_back(g);
    }
    for (size_t i = 0; i + 1 < grenzen.size(); ++i)
        if (vorzeichen[i] * vorzeichen[i + 1] < 0)
            x.push_back(Bisektion(p, grenzen[i], grenzen[i + 1], vorzeichen[i]));
    std::sort(x.begin(), x.end());
    return x;
}

// The distinct real zeros of p, sorted, each checked by its residual.
std::vector<double> Nullstellen(const Polynom& p)
{
    std::vector<double> x;
    switch (p.grad) {
    case -1:
    case 0: return x;  // a constant: no zero, or (the zero polynomial) nothing to single out
    case 1: x = {-p.c[0] / p.c[1]}; break;
    case 2: x = QuadratischeNullstellen(p); break;
    default: x = NullstellenUeberKritischePunkte(p); break;
    }
    std::vector<double> geprueft;
    for (double v : x) {
        if (!std::isfinite(v) || !p.FastNull(v))
            continue;
        if (!geprueft.empty() && v - geprueft.back() <= Gleichheit * std::max(1.0, std::fabs(v)))
            continue;
        geprueft.push_back(v);
    }
    return geprueft;
}

// For each zero of q: the sign of q just left and just right of it, taken
// halfway to the neighbouring zeros, where q is certainly not zero.
struct Wechsel {
    int links = 0;
    int rechts = 0;
};
std::vector<Wechsel> Vorzeichenwechsel(const Polynom& q, const std::vector<double>& x)
{
    std::vector<Wechsel> w(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const double links = i == 0 ? x[i] - 1 : 0.5 * (x[i - 1] + x[i]);
        const double rechts = i + 1 == x.size() ? x[i] + 1 : 0.5 * (x[i] + x[i + 1]);
        w[i] = {Vorzeichen(q.Wert(links)), Vorzeichen(q.Wert(rechts))};
    }
    return w;
}

// Mode 1 in its own form y = a·(x − x0)² + y0, exact without expanding it.
std::vector<BesondererPunkt> ScheitelformPunkte(const Kurve& k)
{
    const double a = k.Koeff[0];
    const double x0 = k.PunktX[0];
    const double y0 = k.PunktY[0];
    std::vector<BesondererPunkt> punkte;
    if (a == 0)
        return punkte;  // the constant y0
    if (y0 == 0) {
        punkte.push_back({Punktart::Nullstelle, x0, 0});
    } else if (-y0 / a > 0) {
        const double h = std::sqrt(-y0 / a);
        punkte.push_back({Punktart::Nullstelle, x0 - h, 0});
        punkte.push_back({Punktart::Nullstelle, x0 + h, 0});
    }
    punkte.push_back({a > 0 ? Punktart::Tiefpunkt : Punktart::Hochpunkt, x0, y0});
    return punkte;
}

// One point per place on the graph: a zero that coincides with an extremum
// or a point of inflection goes into that point; two points of one kind
// whose labels read the same are one point found twice.
std::vector<BesondererPunkt> Zusammengefasst(std::vector<BesondererPunkt> punkte)
{
    auto gleich = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a)); };
    std::vector<BesondererPunkt> ergebnis;
    for (const BesondererPunkt& p : punkte) {
        if (p.Art != Punktart::Nullstelle)
            continue;
        const bool aufgegangen = std::any_of(punkte.begin(), punkte.end(), [&](const BesondererPunkt& q) {
            return q.Art != Punktart::Nullstelle && gleich(q.x, p.x);
        });
        if (!aufgegangen)
            ergebnis.push_back(p);
    }
    for (BesondererPunkt p : punkte) {
        if (p.Art == Punktart::Nullstelle)
            continue;
        const bool null = std::any_of(punkte.begin(), punkte.end(), [&](const BesondererPunkt& q) {
            return q.Art == Punktart::Nullstelle && gleich(q.x, p.x);
        });
        if (null) {
            p.AuchNullstelle = true;
            p.y = 0;
        }
        ergebnis.push_back(p);
    }
    std::stable_sort(ergebnis.begin(), ergebnis.end(), [](const BesondererPunkt& a, const BesondererPunkt& b) {
        return a.Art < b.Art;
    });
    std::vector<BesondererPunkt> einmal;
    for (const BesondererPunkt& p : ergebnis)
        if (einmal.empty() || einmal.back().Art != p.Art
            || Punktbeschriftung(einmal.back(), QLatin1Char('.')) != Punktbeschriftung(p, QLatin1Char('.')))
            einmal.push_back(p);
    return einmal;
}

}  // namespace

std::vector<double> ReelleNullstellen(const double* c, int grad)
{
    return Nullstellen(Gekuerzt(c, std::clamp(grad, 0, GroessterGrad)));
}

std::vector<BesondererPunkt> BesonderePunkte(const Kurve& kurve)
{
    if (kurve.Modus <= 0 || kurve.Modus > GroessterGrad || !kurve.Definiert)
        return {};
    if (kurve.Modus == 1)
        return Zusammengefasst(ScheitelformPunkte(kurve));

    // A constant has no characteristic points: no zero (or, for y = 0,
    // every x), no extremum, no point of inflection. A line has its one
    // zero, unless it is horizontal.
    const Polynom p = Gekuerzt(kurve.Koeff.data(), kurve.Modus);
    std::vector<BesondererPunkt> punkte;
    for (double x : Nullstellen(p))
        punkte.push_back({Punktart::Nullstelle, x, 0});

    // Extrema where p′ changes sign, points of inflection where p″ does: a
    // zero of p′ without a change (as for x³ at 0) is no extremum.
    const Polynom d1 = p.Ableitung();
    const std::vector<double> kritisch = Nullstellen(d1);
    const std::vector<Wechsel> w1 = Vorzeichenwechsel(d1, kritisch);
    for (size_t i = 0; i < kritisch.size(); ++i)
        if (w1[i].links * w1[i].rechts < 0)
            punkte.push_back({w1[i].links > 0 ? Punktart::Hochpunkt : Punktart::Tiefpunkt, kritisch[i],
                              kurve.Wert(kritisch[i])});

    const Polynom d2 = d1.Ableitung();
    const std::vector<double> wende = Nullstellen(d2);
    const std::vector<Wechsel> w2 = Vorzeichenwechsel(d2, wende);
    for (size_t i = 0; i < wende.size(); ++i)
        if (w2[i].links * w2[i].rechts < 0)
            punkte.push_back({Punktart::Wendepunkt, wende[i], kurve.Wert(wende[i])});

    return Zusammengefasst(std::move(punkte));
}

std::vector<BesondererPunkt> MarkiertePunkte(const Kurve& kurve)
{
    std::vector<BesondererPunkt> punkte = BesonderePunkte(kurve);
    if (kurve.Modus <= 0 || kurve.Modus > GroessterGrad || !kurve.Definiert)
        return punkte;
    const BesondererPunkt sy{Punktart::YAchsenabschnitt, 0, kurve.Wert(0)};
    const QString x0 = ZahlFest2(0, QLatin1Char('.'));
    const bool schonDa = std::any_of(punkte.begin(), punkte.end(), [&](const BesondererPunkt& p) {
        return ZahlFest2(p.x, QLatin1Char('.')) == x0;
    });
    if (!schonDa && std::isfinite(sy.y))
        punkte.push_back(sy);
    return punkte;
}

QString Punktbeschriftung(const BesondererPunkt& punkt, QChar dezimal)
{
    static const char* const kennung[] = {"N", "H", "T", "W", "Sy"};
    return QLatin1String(kennung[int(punkt.Art)]) + QLatin1Char('(') + ZahlFest2(punkt.x, dezimal) +
           QLatin1Char('|') + ZahlFest2(punkt.y, dezimal) + QLatin1Char(')');
}

}  // namespace bogenzeit
