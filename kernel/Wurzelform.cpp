#include "kernel/Wurzelform.h"

#include "kernel/Zahlenausgabe.h"
#include "kernel/Zahlparser.h"

#include <array>
#include <cmath>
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

struct TKandidat {
    std::int64_t Zaehler = 0;
    std::int64_t Nenner = 1;
};

// The convergents of the continued fraction of y > 0 with denominators up to
// maxNenner; the first whose square times n gives x² back is the candidate.
// A fraction that close to y is always one of its convergents.
bool Passend(Real y, Real x2, int n, std::int64_t maxNenner, TKandidat& k)
{
    std::int64_t h0 = 1, h1 = 0;   // numerators  h(i-1), h(i-2)
    std::int64_t k0 = 0, k1 = 1;   // denominators
    Real rest = y;
    for (int schritt = 0; schritt < 64; ++schritt) {
        const Real a = std::floor(rest);
        // After the first step the denominator grows at least by a.
        if (k0 != 0 && a > static_cast<Real>(maxNenner)) return false;
        const auto ai = static_cast<std::int64_t>(a);
        std::int64_t h = 0, d = 0;
        if (__builtin_mul_overflow(ai, h0, &h) || __builtin_add_overflow(h, h1, &h) ||
            __builtin_mul_overflow(ai, k0, &d) || __builtin_add_overflow(d, k1, &d) || d > maxNenner)
            return false;
        h1 = h0;
        h0 = h;
        k1 = k0;
        k0 = d;
        const Real q = static_cast<Real>(h) / static_cast<Real>(d);
        if (h != 0 && std::fabs(q * q * n - x2) <= Genauigkeit * x2) {
            k = {h, d};
            return true;
        }
        const Real bruchteil = rest - a;
        if (bruchteil <= 0) return false;
        rest = 1 / bruchteil;
    }
    return false;
}

}  // namespace

TWurzelform Wurzelform(Real x, std::int64_t maxNenner)
{
    if (!std::isfinite(x) || std::fabs(x) > GroessterBetrag || maxNenner < 1) return {};
    if (x == 0) return {0, 1, 1, true};
    const Real betrag = std::fabs(x);
    const Real x2 = betrag * betrag;
    for (int n : Quadratfreie()) {
        TKandidat k;
        if (Passend(betrag / std::sqrt(static_cast<Real>(n)), x2, n, maxNenner, k))
            return {x < 0 ? -k.Zaehler : k.Zaehler, k.Nenner, n, true};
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
