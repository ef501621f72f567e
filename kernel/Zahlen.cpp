#include "kernel/Zahlen.h"

#include "kernel/Ganzzahl.h"
#include "kernel/Zahlenausgabe.h"
#include "kernel/Zahlhilfen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Significant digits of |x| (no trailing zeros, first digit not 0) and the
// decimal exponent of the first digit.
struct TZiffern {
    std::string ziffern;
    int exponent = 0;
};

// x finite and not 0. The value is first written exactly rounded to 18
// digits, then cut to p digits with a half rounding up, so that a value
// computed as 0.125 minus a trace still shows as 0,13 with p = 2.
TZiffern Ziffern(int p, Real x)
{
    char puffer[64];
    const auto ergebnis =
        std::to_chars(puffer, puffer + sizeof puffer, std::fabs(x), std::chars_format::scientific, 17);
    TZiffern z;
    const char* c = puffer;
    for (; c != ergebnis.ptr && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') z.ziffern += *c;
    }
    if (c != ergebnis.ptr) {
        ++c;
        if (*c == '+') ++c;
        std::from_chars(c, ergebnis.ptr, z.exponent);
    }

    if (static_cast<int>(z.ziffern.size()) > p) {
        const bool aufrunden = z.ziffern[p] >= '5';
        z.ziffern.resize(p);
        if (aufrunden) {
            int i = p - 1;
            while (i >= 0 && z.ziffern[i] == '9') z.ziffern[i--] = '0';
            if (i >= 0) {
                ++z.ziffern[i];
            } else {
                z.ziffern.insert(z.ziffern.begin(), '1');
                z.ziffern.pop_back();
                ++z.exponent;
            }
        }
    }
    while (z.ziffern.size() > 1 && z.ziffern.back() == '0') z.ziffern.pop_back();
    return z;
}

}  // namespace

QString FormatG(int p, Real x)
{
    if (std::isnan(x)) return QStringLiteral("NAN");
    if (std::isinf(x)) return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (x == 0) return QStringLiteral("0");

    p = std::clamp(p, 1, 18);
    const TZiffern z = Ziffern(p, x);
    const QString ziffern = QString::fromLatin1(z.ziffern.data(), static_cast<qsizetype>(z.ziffern.size()));
    const QChar trenner = Zahlenausgabe().Dezimaltrenner;
    const int X = z.exponent;

    QString text = x < 0 ? QStringLiteral("-") : QString();
    if (X < -5 || X >= p) {
        text += ziffern.at(0);
        if (ziffern.size() > 1) text += trenner + ziffern.mid(1);
        text += QLatin1Char('E');
        if (X < 0) text += QLatin1Char('-');
        text += QString::number(std::abs(X)).rightJustified(2, QLatin1Char('0'));
    } else if (X >= 0) {
        text += ziffern.left(X + 1).leftJustified(X + 1, QLatin1Char('0'));
        if (ziffern.size() > X + 1) text += trenner + ziffern.mid(X + 1);
    } else {
        text += QLatin1Char('0') + trenner + QString(-X - 1, QLatin1Char('0')) + ziffern;
    }
    return text.left(80);
}

QString Format6(Real x) { return FormatG(6, x); }

QString ZahlText(Real x)
{
    if (std::fabs(x) <= 1e-6L) x = 0;
    const TZahlenausgabe& ausgabe = Zahlenausgabe();
    if (ausgabe.AlsBrueche) {
        const TBruch b = Bruch(x);
        if (b.gefunden && b.Nenner != 1) {
            const QString bruch = QString::number(b.Zaehler) + QLatin1Char('/') + QString::number(b.Nenner);
            // A cut fraction reads as another number ("200000000000" for
            // 2000000000000001/2), so a long one gives way to the decimal form.
            if (bruch.size() <= 12) return bruch;
        }
    }
    return FormatG(ausgabe.Stellen, x).left(12);
}

QString ZahlGerundet(int n, Real x)
{
    const Real q = Pot10(n);
    // Rounded as a real: a 32-bit integer would overflow for volumes of a
    // few 10^7 with two decimals.
    QString text = Format6(RundeGanz(x * q) / q);
    // Keep at most two decimals after a "."; an exponent form is left whole,
    // since cutting its mantissa would change the value's magnitude.
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    if (punkt >= 0 && !text.contains(QLatin1Char('E')) && text.size() - punkt - 1 > 2) text.truncate(punkt + 3);
    return text.left(20);
}
