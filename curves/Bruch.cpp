/*
 * Exact fractions of 64-bit integers, kept reduced with a positive denominator, plus conversion
 * from doubles and from text. Arithmetic widens to 128 bits, so a product of two 64-bit parts, or
 * the sum of two such products, cannot overflow. Gekuerzt then reduces the result and yields an
 * invalid fraction when it no longer fits. An invalid operand makes +, * and / invalid, and Wert
 * gives NaN for it.
 */
#include "curves/Bruch.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace bogenzeit {

namespace {

using Gross = __int128;

constexpr std::int64_t Groesste = std::numeric_limits<std::int64_t>::max();

Gross Betrag(Gross v)
{
    return v < 0 ? -v : v;
}

Gross Ggt(Gross a, Gross b)
{
    // Euclid on absolute values; with a = 0 it returns |b|, so 0/q reduces to 0/1.
    a = Betrag(a);
    b = Betrag(b);
    while (b != 0) {
        const Gross r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// p/q from 128-bit parts: reduced, and invalid when it does not fit.
Bruch Gekuerzt(Gross p, Gross q)
{
    if (q == 0)
        return Bruch::Ungueltig();
    // Moving the sign into the numerator keeps the denominator positive from here on.
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const Gross g = Ggt(p, q);
    if (g > 1) {
        p /= g;
        q /= g;
    }
    // −2⁶³ is left out, so that negating never overflows.
    if (Betrag(p) > Groesste || q > Groesste)
        return Bruch::Ungueltig();
    return Bruch::Aus(std::int64_t(p), std::int64_t(q));
}

}  // namespace

Bruch Bruch::Aus(std::int64_t p, std::int64_t q)
{
    Bruch b;
    // The most negative int64 is refused because negating it, in the sign flip below or in
    // operator-, would overflow.
    if (q == 0 || p == std::numeric_limits<std::int64_t>::min() || q == std::numeric_limits<std::int64_t>::min())
        return Ungueltig();
    if (q < 0) {
        p = -p;
        q = -q;
    }
    // q is positive here, so g is at least 1; for p = 0 it equals q, which gives 0/1.
    const std::int64_t g = std::gcd(p, q);
    b.p_ = p / g;
    b.q_ = q / g;
    return b;
}

double Bruch::Wert() const
{
    if (!Gueltig())
        return std::numeric_limits<double>::quiet_NaN();
    return double(p_) / double(q_);
}

Bruch Bruch::operator-() const
{
    if (!Gueltig())
        return *this;
    Bruch b = *this;
    b.p_ = -p_;
    return b;
}

Bruch operator+(Bruch a, Bruch b)
{
    if (!a.Gueltig() || !b.Gueltig())
        return Bruch::Ungueltig();
    // Cross-multiplied in 128 bits: 1/6 + 1/4 = (4 + 6)/24 = 10/24, reduced to 5/12.
    return Gekuerzt(Gross(a.p_) * b.q_ + Gross(b.p_) * a.q_, Gross(a.q_) * b.q_);
}

Bruch operator*(Bruch a, Bruch b)
{
    if (!a.Gueltig() || !b.Gueltig())
        return Bruch::Ungueltig();
    return Gekuerzt(Gross(a.p_) * b.p_, Gross(a.q_) * b.q_);
}

Bruch operator/(Bruch a, Bruch b)
{
    // A zero divisor gives an invalid fraction. A negative divisor puts its sign into the
    // denominator, and Gekuerzt moves it back.
    if (!a.Gueltig() || !b.Gueltig() || b.p_ == 0)
        return Bruch::Ungueltig();
    return Gekuerzt(Gross(a.p_) * b.q_, Gross(a.q_) * b.p_);
}

bool operator<(Bruch a, Bruch b)
{
    // Comparing cross products is enough because both denominators are positive.
    return Gross(a.p_) * b.q_ < Gross(b.p_) * a.q_;
}

bool BruchAus(double v, std::int64_t groessterNenner, Bruch& bruch)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e15)
        return false;
    // Continued fraction of |v|: the convergents are the best
    // approximations; the last one within the denominator bound is taken.
    const double betrag = std::fabs(v);
    // p0/q0 and p1/q1 are the two previous convergents, seeded as 0/1 and 1/0. For 0.75 the terms
    // are 0, 1 and 3, giving the convergents 0/1, 1/1 and 3/4; the last is within 1e-14, so 3/4 is
    // returned.
    std::int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    double rest = betrag;
    for (int schritt = 0; schritt < 64; ++schritt) {
        const double ganz = std::floor(rest);
        if (ganz > 1e15)
            break;
        const std::int64_t a = std::int64_t(ganz);
        const Gross p2 = Gross(a) * p1 + p0;
        const Gross q2 = Gross(a) * q1 + q0;
        if (q2 > groessterNenner || p2 > Groesste)
            break;
        p0 = p1;
        q0 = q1;
        p1 = std::int64_t(p2);
        q1 = std::int64_t(q2);
        if (std::fabs(double(p1) / double(q1) - betrag) <= 1e-14 * std::max(1.0, betrag))
            break;
        const double bruchteil = rest - ganz;
        if (bruchteil <= 0)
            break;
        rest = 1 / bruchteil;
    }
    // Only a near-exact match succeeds. If the denominator bound stops the expansion first, or no
    // convergent was accepted, the result is false rather than an approximation.
    if (q1 == 0 || std::fabs(double(p1) / double(q1) - betrag) > 1e-14 * std::max(1.0, betrag))
        return false;
    bruch = Bruch::Aus(v < 0 ? -p1 : p1, q1);
    return true;
}

QString BruchText(Bruch b)
{
    if (!b.Gueltig())
        return QStringLiteral("?");
    // Written with the typographic minus. Zaehler is never the most negative int64, so negating it
    // cannot overflow.
    const QString minus = b.Vorzeichen() < 0 ? QString(QChar(0x2212)) : QString();
    const QString zaehler = QString::number(b.Zaehler() < 0 ? -b.Zaehler() : b.Zaehler());
    if (b.IstGanz())
        return minus + zaehler;
    return minus + zaehler + QLatin1Char('/') + QString::number(b.Nenner());
}

namespace {

// A whole or decimal number by its digits: "−12,5" is −125/10.
bool LiesDezimal(QString t, Bruch& bruch)
{
    t = t.trimmed();
    t.replace(QChar(0x2212), QLatin1Char('-'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool negativ = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negativ = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    if (t.isEmpty() || t == QLatin1String("."))
        return false;
    Gross p = 0, q = 1;
    bool punkt = false;
    for (QChar c : t) {
        if (c == QLatin1Char('.')) {
            if (punkt)
                return false;
            punkt = true;
            continue;
        }
        // isDigit also accepts the digits of other scripts; the comparison with '9' keeps only
        // ASCII 0–9.
        if (!c.isDigit() || c.unicode() > '9')
            return false;
        p = p * 10 + (c.unicode() - '0');
        // Each digit after the point multiplies the denominator by 10: "12,5" gives 125/10,
        // reduced to 25/2. Both "5." and ".5" are accepted.
        if (punkt)
            q *= 10;
        if (p > Groesste || q > Groesste)
            return false;
    }
    bruch = Gekuerzt(negativ ? -p : p, q);
    return bruch.Gueltig();
}

}  // namespace

bool LiesBruch(const QString& text, Bruch& bruch)
{
    // Only the first slash splits; a second one lands in the denominator text, which LiesDezimal
    // refuses. "1,5/-3" gives 3/2 divided by −3, which is −1/2.
    const qsizetype strich = text.indexOf(QLatin1Char('/'));
    if (strich < 0)
        return LiesDezimal(text, bruch);
    Bruch zaehler, nenner;
    if (!LiesDezimal(text.left(strich), zaehler) || !LiesDezimal(text.mid(strich + 1), nenner) || nenner.IstNull())
        return false;
    bruch = zaehler / nenner;
    // The quotient can still be invalid when its reduced parts do not fit in int64.
    return bruch.Gueltig();
}

}  // namespace bogenzeit
