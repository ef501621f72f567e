#include "kernel/Wurzelform.h"

#include "kernel/Ganzzahl.h"
#include "kernel/Zahlenausgabe.h"
#include "kernel/Zahlparser.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr Real Genauigkeit = 1e-12L;
constexpr Real GroessterBetrag = 1e9L;

const std::vector<int>& Quadratfreie()
{
    static const std::vector<int> zahlen = [] {
        std::vector<int> z;
        for (int n = 1; n <= GroessterRadikand; ++n) {
            bool frei = true;
            for (int k = 2; k * k <= n && frei; ++k) frei = n % (k * k) != 0;
            if (frei) z.push_back(n);
        }
        return z;
    }();
    return zahlen;
}

struct TBruchteile {
    std::int64_t Zaehler = 0;
    std::int64_t Nenner = 1;
};

// The first convergent of the continued fraction of v > 0 with a
// denominator up to maxNenner that is v within the relative accuracy. A
// fraction that close to v is always one of its convergents.
bool Naeherungsbruch(Real v, std::int64_t maxNenner, TBruchteile& b)
{
    std::int64_t h0 = 1, h1 = 0;   // numerators  h(i-1), h(i-2)
    std::int64_t k0 = 0, k1 = 1;   // denominators
    Real rest = v;
    for (int schritt = 0; schritt < 64; ++schritt) {
        const Real a = std::floor(rest);
        // After the first step the denominator grows at least by a.
        if (k0 != 0 && a > static_cast<Real>(maxNenner)) return false;
        if (a >= 9e18L) return false;
        const auto ai = static_cast<std::int64_t>(a);
        std::int64_t h = 0, d = 0;
        if (__builtin_mul_overflow(ai, h0, &h) || __builtin_add_overflow(h, h1, &h) ||
            __builtin_mul_overflow(ai, k0, &d) || __builtin_add_overflow(d, k1, &d) || d > maxNenner)
            return false;
        h1 = h0;
        h0 = h;
        k1 = k0;
        k0 = d;
        if (std::fabs(static_cast<Real>(h) / static_cast<Real>(d) - v) <= Genauigkeit * v) {
            b = {h, d};
            return true;
        }
        const Real bruchteil = rest - a;
        if (bruchteil <= 0) return false;
        rest = 1 / bruchteil;
    }
    return false;
}

bool Quadrat(__int128 z, std::int64_t& wurzel)
{
    if (z < 0) return false;
    auto w = static_cast<__int128>(std::sqrt(static_cast<Real>(z)));
    while (w * w > z) --w;
    while ((w + 1) * (w + 1) <= z) ++w;
    if (w * w != z || w > INT64_MAX) return false;
    wurzel = static_cast<std::int64_t>(w);
    return true;
}

}  // namespace

TWurzelform Wurzelform(Real x, std::int64_t maxNenner)
{
    if (!std::isfinite(x) || std::fabs(x) > GroessterBetrag || maxNenner < 1) return {};
    if (x == 0) return {0, 1, 1, true};
    // x = p/q·√n makes x² = p²·n/q² a fraction a/b with b ≤ q²; then
    // a·b = (p·b/q)²·n, so n is the square-free part of a·b and the
    // coefficient is √(a·b/n)/b.
    const Real x2 = x * x;
    const std::int64_t nennerQuadrat = maxNenner > 3000000 ? std::int64_t{9000000000000} : maxNenner * maxNenner;
    TBruchteile quadrat;
    if (!Naeherungsbruch(x2, nennerQuadrat, quadrat)) return {};
    const __int128 produkt = static_cast<__int128>(quadrat.Zaehler) * quadrat.Nenner;
    for (int n : Quadratfreie()) {
        std::int64_t s = 0;
        if (produkt % n != 0 || !Quadrat(produkt / n, s)) continue;
        const std::int64_t t = ggT(s, quadrat.Nenner);
        const std::int64_t p = s / t, q = quadrat.Nenner / t;
        if (q > maxNenner) return {};
        // Squared back, the form gives x² within the accuracy.
        const Real k = static_cast<Real>(p) / static_cast<Real>(q);
        if (std::fabs(k * k * n - x2) > Genauigkeit * x2) return {};
        return {x < 0 ? -p : p, q, n, true};
    }
    return {};
}

QString WurzelformText(const TWurzelform& w)
{
    const bool eins = (w.Zaehler == 1 || w.Zaehler == -1) && w.Nenner == 1;
    QString text;
    if (w.Radikand != 1 && eins) {
        text = w.Zaehler < 0 ? QStringLiteral("-") : QString();
    } else {
        text = QString::number(w.Zaehler);
        if (w.Nenner != 1) text += QLatin1Char('/') + QString::number(w.Nenner);
        if (w.Radikand != 1) text += QChar(0x00B7);
    }
    if (w.Radikand != 1) text += QChar(0x221A) + QString::number(w.Radikand);
    return text;
}

QString MitExakterForm(Real x, const QString& gerundet)
{
    const TZahlenausgabe& ausgabe = Zahlenausgabe();
    if (!ausgabe.WurzelnExakt) return gerundet;
    const TWurzelform w = Wurzelform(x, ausgabe.MaxNenner);
    if (!w.gefunden) return gerundet;
    const QString exakt = WurzelformText(w);
    if (exakt == gerundet) return gerundet;
    if (w.Radikand == 1) {
        // A rounded decimal that is the value itself ("0,5", "2,25").
        const TGelesen zurueck = LiesReal(gerundet);
        if (zurueck.Code == LiesOk && std::fabs(zurueck.Wert - x) <= Genauigkeit * std::fabs(x)) return gerundet;
    }
    return exakt + QStringLiteral(" \u2248 ") + gerundet;
}
