#include "kernel/Ganzzahl.h"

#include "kernel/Zahlenausgabe.h"
#include "kernel/Zahlhilfen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Numerators stay below this so that the products of the integer path and
// the common divisors never overflow 64 bits.
constexpr Real Zaehlergrenze = 4611686018427387904.0L;  // 2^62

std::uint64_t Betrag64(std::int64_t a)
{
    return a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
}

// Common core of the nice direction and the nice plane equation: the values
// as small integers with one common factor, or else in hundredths.
template <std::size_t N>
std::array<Real, N> Ganzzahlig(const std::array<Real, N>& werte)
{
    std::array<std::int64_t, N> Z{};
    std::array<std::int64_t, N> Nn{};
    bool alleGefunden = true;
    for (std::size_t i = 0; i < N; ++i) {
        const TBruch b = Bruch(werte[i]);
        Z[i] = b.Zaehler;
        Nn[i] = b.Nenner;
        alleGefunden = alleGefunden && b.gefunden;
    }

    std::int64_t g = 0;
    std::int64_t h = 0;
    for (std::size_t i = 0; i < N; ++i) {
        g = ggT(g, Z[i]);
        h = ggT(h, Nn[i]);
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (g != 0) Z[i] /= g;
        if (h != 0) Nn[i] /= h;
    }

    const auto nichtPositiv = std::count_if(Z.begin(), Z.end(), [](std::int64_t z) { return z <= 0; });
    const int sigma = nichtPositiv >= 2 ? -1 : 1;

    bool ok = true;
    std::int64_t L = Nn[0];
    for (std::size_t i = 1; i < N && ok; ++i) L = kgV(L, Nn[i], ok);

    std::array<Real, N> ergebnis{};
    bool ganz = ok && alleGefunden;
    for (std::size_t i = 0; i < N && ganz; ++i) {
        ergebnis[i] = Real(L / Nn[i]) * Real(Z[i]) * sigma;
        if (ergebnis[i] >= 1000) ganz = false;
    }
    if (!ganz) {
        for (std::size_t i = 0; i < N; ++i) ergebnis[i] = RundeGanz(Real(Z[i]) / Real(Nn[i]) * 100) / 100;
    }
    for (Real& r : ergebnis) r += 0.0L;  // no -0 for a zero component
    return ergebnis;
}

// 0 - k rather than -k: a zero component stays +0.
template <std::size_t N>
void Negiere(std::array<Real, N>& werte)
{
    for (Real& k : werte) k = 0 - k;
}

}  // namespace

TBruch Bruch(Real x)
{
    const int s = x < 0 ? -1 : 1;
    const Real a = std::fabs(x);
    if (!(a < Zaehlergrenze))  // also NaN and infinity
        return {s * static_cast<std::int64_t>(Zaehlergrenze), 1, false};

    const Real w = std::trunc(a);
    const Real f = a - w;
    const std::int64_t M = Zahlenausgabe().MaxNenner;
    // With M < 1 no fraction can be found, but d = 2 still gives the closest
    // whole number. However large M is, some d <= 2000 meets t = 0.001.
    const std::int64_t letztes = std::max<std::int64_t>(M + 1, 2);

    std::int64_t d = 2;
    std::int64_t z = 0;
    for (Real t = 0.001L;; t *= 10) {
        bool angenommen = false;
        for (d = 2; d <= letztes; ++d) {
            const Real h = d * f;
            z = Runde(h);
            if (std::fabs(h - z) <= t) {
                angenommen = true;
                break;
            }
        }
        if (angenommen) break;
    }

    std::int64_t nenner = d;
    if (z == 0) {
        nenner = 1;
    } else if (z == d) {
        z = 1;
        nenner = 1;
    }
    const Real zaehler = z + nenner * w;
    if (!(zaehler < Zaehlergrenze)) return {s * static_cast<std::int64_t>(Zaehlergrenze), 1, false};
    return {s * static_cast<std::int64_t>(zaehler), nenner, d <= M};
}

std::int64_t ggT(std::int64_t a, std::int64_t b)
{
    std::uint64_t x = Betrag64(a);
    std::uint64_t y = Betrag64(b);
    while (y != 0) {
        const std::uint64_t r = x % y;
        x = y;
        y = r;
    }
    return static_cast<std::int64_t>(x);
}

std::int64_t kgV(std::int64_t a, std::int64_t b, bool& ok)
{
    std::int64_t c = 0;
    if (__builtin_mul_overflow(a, b, &c) || c > 30000 || c < -30000) {
        ok = false;
        return 0;
    }
    ok = true;
    if (c != 0) return c / ggT(a, b);
    return a != 0 ? a : b;
}

TKoord3D Ganzzahlrichtung(const TKoord3D& v)
{
    auto r = Ganzzahlig<3>({v.x, v.y, v.z});
    // Components of a few thousandths all round to 0; the null vector is no
    // direction, so such a vector stays as it was.
    if (r[0] == 0 && r[1] == 0 && r[2] == 0) return v;
    if (Vorzeichen(r[0]) + Vorzeichen(r[1]) + Vorzeichen(r[2]) < 0) Negiere(r);
    return {r[0], r[1], r[2]};
}

TEbenenKoeff Ganzzahlebene(const TEbenenKoeff& e)
{
    auto r = Ganzzahlig<4>({e.a, e.b, e.c, e.d});
    // Likewise a normal that would vanish leaves the equation as it was.
    if (r[0] == 0 && r[1] == 0 && r[2] == 0 && !(e.a == 0 && e.b == 0 && e.c == 0)) return e;
    if (r[0] < 0) Negiere(r);
    return {r[0], r[1], r[2], r[3]};
}
