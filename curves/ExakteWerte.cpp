/*
 * Turns a curve's points into exact polynomial coefficients and finds exact forms of the x-values
 * of its characteristic points, either as fractions or as a + b·√n. ExakteKoeffizienten builds the
 * coefficients and checks them against the ones the curve draws with. ExakteNullstelle takes a
 * zero found numerically and recovers its exact form by dividing out rational zeros and splitting
 * off quadratic factors. WertAn evaluates the polynomial there, and ExakterText and
 * ExaktePunktbeschriftung write the results, falling back to two-place decimals. All arithmetic
 * runs on Bruch, so an overflow shows up as an invalid fraction, which is checked before a result
 * is used.
 */
#include "curves/ExakteWerte.h"

#include "curves/Flaeche.h"
#include "curves/Zahltext.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bogenzeit {

namespace {

// Points are read as fractions up to this denominator.
constexpr std::int64_t PunktNenner = 1000000;
// Texts show fractions up to this denominator, else decimals.
constexpr std::int64_t TextNenner = 100;

using Poly = std::vector<Bruch>;  // coefficient of x^k at k

// Index of the highest coefficient that is not zero, or −1 for the zero polynomial; an invalid
// coefficient is not IstNull, so it counts toward the degree.
int Grad(const Poly& p)
{
    for (int k = int(p.size()) - 1; k >= 0; --k)
        if (!p[size_t(k)].IstNull())
            return k;
    return -1;
}

// Horner's scheme from the top coefficient down, exact in fractions.
Bruch Wert(const Poly& p, Bruch x)
{
    Bruch r(0);
    for (int k = int(p.size()) - 1; k >= 0; --k)
        r = r * x + p[size_t(k)];
    return r;
}

bool Gueltig(const Poly& p)
{
    return std::all_of(p.begin(), p.end(), [](Bruch b) { return b.Gueltig(); });
}

// p / (x − r), where r is a zero of p.
Poly DurchLinear(const Poly& p, Bruch r)
{
    // Synthetic division: each carry is the next quotient coefficient, highest first, and the
    // final carry (the remainder) is dropped, so r must be an exact zero. Example: {2, −3, 1},
    // which is x² − 3x + 2, divided by r = 1 gives carries 1 and −2, which is x − 2.
    const int n = Grad(p);
    Poly q(size_t(std::max(n, 0)), Bruch(0));
    Bruch uebertrag(0);
    for (int k = n; k >= 1; --k) {
        uebertrag = uebertrag * r + p[size_t(k)];
        q[size_t(k - 1)] = uebertrag;
    }
    return q;
}

// p = (x² − s·x + t)·quotient + remainder; true when the remainder is 0.
bool DurchQuadratisch(const Poly& p, Bruch s, Bruch t, Poly& quotient)
{
    // Trimmed to its degree so the leading coefficient is nonzero; each step then removes the top
    // term f·x^k by subtracting f·x^(k−2)·(x² − s·x + t), leaving the remainder in rest[0] and
    // rest[1].
    Poly rest(p.begin(), p.begin() + (Grad(p) + 1));
    const int n = Grad(rest);
    if (n < 2)
        return false;
    quotient.assign(size_t(n - 1), Bruch(0));
    for (int k = n; k >= 2; --k) {
        const Bruch f = rest[size_t(k)];
        quotient[size_t(k - 2)] = f;
        rest[size_t(k)] = Bruch(0);
        rest[size_t(k - 1)] += f * s;
        rest[size_t(k - 2)] -= f * t;
    }
    // A quotient or remainder with an overflowed coefficient is rejected here.
    return Gueltig(rest) && Gueltig(quotient) && rest[0].IstNull() && rest[1].IstNull();
}

std::vector<double> Naeherungen(const Poly& p)
{
    std::array<double, 5> c{};
    // Doubles of the coefficients up to degree 4 go to the numeric root finder; a constant or zero
    // polynomial gives no zeros.
    const int n = std::min(Grad(p), 4);
    for (int k = 0; k <= n; ++k)
        c[size_t(k)] = p[size_t(k)].Wert();
    return n < 1 ? std::vector<double>{} : ReelleNullstellen(c.data(), n);
}

bool Nahe(double a, double b)
{
    // The tolerance is relative (1e-6) and becomes absolute below magnitude 1, loose enough to
    // match a numerically found zero with its exact form.
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a));
}

std::int64_t GanzeWurzel(std::int64_t n)
{
    // The double square root may be off near large n; the two loops correct it to the floor, so n
    // = 24 gives 4.
    std::int64_t r = std::int64_t(std::sqrt(double(n)));
    while (r > 0 && r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

// N = k²·m with m square-free; false for N beyond 10¹².
bool QuadratAbspalten(std::int64_t N, std::int64_t& k, std::int64_t& m)
{
    // The bound keeps the loop's i at or below 10⁴, so i·i·i stays far inside 64 bits.
    if (N <= 0 || N > 1000000000000LL)
        return false;
    k = 1;
    m = 1;
    std::int64_t rest = N;
    // Trial division by each i up to ∛N; a composite i never divides rest because its prime
    // factors are already gone. Example N = 72: i = 2 takes 2³ (k = 2, m = 2) and i = 3 takes 3²
    // (k = 6), giving 72 = 6²·2.
    for (std::int64_t i = 2; i * i * i <= N && i * i <= rest; ++i) {
        int e = 0;
        while (rest % i == 0) {
            rest /= i;
            ++e;
        }
        for (int j = 0; j < e / 2; ++j)
            k *= i;
        if (e % 2)
            m *= i;
    }
    // What is left has no prime factor up to ∛N: 1, a prime, a product of
    // two primes, or the square of one.
    const std::int64_t w = GanzeWurzel(rest);
    // A leftover square p² adds p to k; any other leftover has no square factor and joins m.
    if (w * w == rest)
        k *= w;
    else
        m *= rest;
    return true;
}

// The zero of c2·x² + c1·x + c0 near x.
bool QuadratischeNullstelle(Bruch c2, Bruch c1, Bruch c0, double x, Wurzelzahl& w)
{
    const Bruch d = c1 * c1 - Bruch(4) * c2 * c0;
    // A negative discriminant means no real zero, and c2 = 0 means the polynomial is not
    // quadratic.
    if (!d.Gueltig() || d.Vorzeichen() < 0 || c2.IstNull())
        return false;
    // √(s/t) = √(s·t)/t
    if (d.Zaehler() > 1000000 || d.Nenner() > 1000000)
        return false;
    // With d = s/t and s·t = k²·m, √d = k·√m/t, where s and t are each capped at 10⁶ so s·t stays
    // within QuadratAbspalten's limit; a zero discriminant gives the double zero mitte.
    std::int64_t k = 0, m = 0;
    if (d.IstNull()) {
        k = 0;
        m = 1;
    } else if (!QuadratAbspalten(d.Zaehler() * d.Nenner(), k, m)) {
        return false;
    }
    // The zeros are mitte ± halbe·√m, and halbe is made non-negative so the two candidates differ
    // only in sign. Example x² − 4x + 1: d = 12 = 2²·3, mitte = 2, halbe = 1, so the zeros are 2 ±
    // √3.
    const Bruch mitte = -c1 / (Bruch(2) * c2);
    Bruch halbe = Bruch::Aus(k, d.Nenner()) / (Bruch(2) * c2);
    if (halbe.Vorzeichen() < 0)
        halbe = -halbe;
    for (Bruch b : {halbe, -halbe}) {
        Wurzelzahl kandidat{mitte, b, m};
        // m = 1 means √d is rational, so the zero folds into one fraction with b = 0.
        if (m == 1)
            kandidat = Wurzelzahl{mitte + b, Bruch(0), 1};
        // Only the zero near the numeric x is returned; if neither candidate is near it, the
        // result is false.
        if (kandidat.a.Gueltig() && kandidat.b.Gueltig() && Nahe(kandidat.Wert(), x)) {
            w = kandidat;
            return true;
        }
    }
    return false;
}

bool AusQuadratischem(const Poly& q, double x, Wurzelzahl& w)
{
    // Only an exact degree of 2 qualifies.
    return Grad(q) == 2 && QuadratischeNullstelle(q[2], q[1], q[0], x, w);
}

Wurzelzahl Mal(const Wurzelzahl& u, const Wurzelzahl& v, std::int64_t n)
{
    // (u.a + u.b√n)(v.a + v.b√n) = u.a·v.a + u.b·v.b·n + (u.a·v.b + u.b·v.a)√n; both factors must
    // share the same n.
    return Wurzelzahl{u.a * v.a + u.b * v.b * Bruch(n), u.a * v.b + u.b * v.a, n};
}

}  // namespace

double Wurzelzahl::Wert() const
{
    // With b zero, the square root is skipped, so n plays no part.
    return a.Wert() + (b.IstNull() ? 0.0 : b.Wert() * std::sqrt(double(n)));
}

bool ExakteKoeffizienten(const Kurve& kurve, ExaktePolynom& c)
{
    if (!kurve.Definiert || kurve.Modus < 1 || kurve.Modus > 4)
        return false;
    // Mode n reads points 0 … n, each as a fraction with a denominator up to a million.
    const int n = kurve.Modus;
    std::array<Bruch, 6> x, y;
    for (int i = 0; i <= n; ++i)
        if (!BruchAus(kurve.PunktX[size_t(i)], PunktNenner, x[size_t(i)])
            || !BruchAus(kurve.PunktY[size_t(i)], PunktNenner, y[size_t(i)]))
            return false;
    c.fill(Bruch(0));
    if (n == 1) {
        const Bruch dx = x[1] - x[0];
        // Mode 1 is the vertex form a·(x − x0)² + y0, with the vertex at point 0 and a fixed by
        // point 1; an equal x makes dx zero and a invalid, which the final check rejects.
        const Bruch a = (y[1] - y[0]) / (dx * dx);
        c[2] = a;
        c[1] = Bruch(-2) * a * x[0];
        c[0] = a * x[0] * x[0] + y[0];
    } else {
        // Lagrange: Σ y_i · Π(j≠i) (x − x_j)/(x_i − x_j), multiplied out.
        for (int i = 0; i <= n; ++i) {
            // Each basis polynomial is multiplied out one factor (x − x_j) at a time: the old
            // coefficients shift up one place for the x, and x_j times them is subtracted in
            // place.
            Poly produkt{Bruch(1)};
            Bruch nenner(1);
            for (int j = 0; j <= n; ++j) {
                if (j == i)
                    continue;
                Poly neu(produkt.size() + 1, Bruch(0));
                for (size_t k = 0; k < produkt.size(); ++k) {
                    neu[k + 1] += produkt[k];
                    neu[k] -= x[size_t(j)] * produkt[k];
                }
                produkt = neu;
                // Two points with equal x make nenner zero and the weight invalid, which the final
                // check rejects.
                nenner *= x[size_t(i)] - x[size_t(j)];
            }
            const Bruch gewicht = y[size_t(i)] / nenner;
            // The product has degree n ≤ 4, so it has at most five coefficients.
            for (size_t k = 0; k < produkt.size() && k < 5; ++k)
                c[k] += gewicht * produkt[k];
        }
    }
    // The exact coefficients must be the ones the curve draws with.
    const std::array<double, 5> genaeherte = Potenzkoeffizienten(kurve);
    // The scale is the largest coefficient magnitude, at least 1; the 1e-8 relative tolerance
    // keeps out a fraction reading that does not give the curve actually drawn.
    double skala = 1;
    for (double v : genaeherte)
        skala = std::max(skala, std::fabs(v));
    for (int k = 0; k < 5; ++k)
        if (!c[size_t(k)].Gueltig() || std::fabs(c[size_t(k)].Wert() - genaeherte[size_t(k)]) > 1e-8 * skala)
            return false;
    return true;
}

bool ExakteNullstelle(const ExaktePolynom& p, double x, Wurzelzahl& w)
{
    Poly q(p.begin(), p.end());
    if (Grad(q) < 1 || !Gueltig(q))
        return false;
    Bruch r;
    // A zero that is already a fraction near x needs no factoring.
    if (BruchAus(x, PunktNenner, r) && Wert(q, r).IstNull()) {
        w = Wurzelzahl{r, Bruch(0), 1};
        return true;
    }
    // Divide out the rational zeros; what is left of degree 2 or 4 may
    // have quadratic factors over the fractions.
    for (double z : Naeherungen(q))
        if (BruchAus(z, PunktNenner, r))
            while (Grad(q) >= 1 && Wert(q, r).IstNull())
                q = DurchLinear(q, r);
    // Each rational zero was divided out as often as it repeats; an overflow in that division is
    // caught here.
    if (!Gueltig(q))
        return false;
    // A quadratic remainder gives its zero near x directly.
    if (AusQuadratischem(q, x, w))
        return true;
    if (Grad(q) != 4)
        return false;
    const std::vector<double> z = Naeherungen(q);
    // Each pair of numeric zeros of the quartic, a zero paired with itself included, gives a
    // candidate factor x² − s·x + t from their sum and product; conjugates such as 2 ± √3 have the
    // rational values s = 4 and t = 1. Either that factor or its cofactor is solved for the zero
    // near x.
    for (size_t i = 0; i < z.size(); ++i) {
        for (size_t j = i; j < z.size(); ++j) {
            Bruch s, t;
            if (!BruchAus(z[i] + z[j], PunktNenner, s) || !BruchAus(z[i] * z[j], PunktNenner, t))
                continue;
            Poly quotient;
            if (!DurchQuadratisch(q, s, t, quotient))
                continue;
            const Poly faktor{t, -s, Bruch(1)};
            if (AusQuadratischem(faktor, x, w) || AusQuadratischem(quotient, x, w))
                return true;
        }
    }
    return false;
}

Wurzelzahl WertAn(const ExaktePolynom& p, const Wurzelzahl& x)
{
    Wurzelzahl r{Bruch(0), Bruch(0), x.n};
    // Horner's scheme in a + b·√n, adding each coefficient to the rational part. Example: x² − 4x
    // + 1 at 2 + √3 passes through 1 and then −2 + √3, and ends at 0.
    for (int k = 4; k >= 0; --k) {
        r = Mal(r, x, x.n);
        r.a += p[size_t(k)];
    }
    // A rational result gets n = 1, as Wurzelzahl expects for a rational number.
    if (r.b.IstNull())
        r.n = 1;
    return r;
}

ExaktePolynom Abgeleitet(const ExaktePolynom& p)
{
    ExaktePolynom d;
    d.fill(Bruch(0));
    // d[4] stays zero.
    for (int k = 1; k <= 4; ++k)
        d[size_t(k - 1)] = Bruch(k) * p[size_t(k)];
    return d;
}

QString KurzerBruchtext(Bruch b)
{
    // The cap of 10⁸ on the numerator keeps long whole numbers out of labels.
    if (!b.Gueltig() || b.Nenner() > TextNenner || b.Zaehler() > 100000000 || b.Zaehler() < -100000000)
        return QString();
    return BruchText(b);
}

QString ExakterText(const Wurzelzahl& w)
{
    if (w.b.IstNull())
        return KurzerBruchtext(w.a);
    const QString teilA = KurzerBruchtext(w.a);
    const QString teilB = KurzerBruchtext(w.b);
    // An n above 10000 is written as a decimal instead.
    if (teilA.isEmpty() || teilB.isEmpty() || w.n > 10000)
        return QString();
    const QString minus(QChar(0x2212));
    // The magnitude of b's numerator goes before √, with 1 left out, and b's sign becomes the
    // joining minus. Example: a = 1, b = −3/2, n = 5 gives "1 − 3√5/2".
    const std::int64_t u = w.b.Zaehler() < 0 ? -w.b.Zaehler() : w.b.Zaehler();
    QString wurzel = (u == 1 ? QString() : QString::number(u)) + QChar(0x221A) + QString::number(w.n);
    if (w.b.Nenner() != 1)
        wurzel += QLatin1Char('/') + QString::number(w.b.Nenner());
    if (w.a.IstNull())
        return (w.b.Vorzeichen() < 0 ? minus : QString()) + wurzel;
    return teilA + (w.b.Vorzeichen() < 0 ? QStringLiteral(" ") + minus + QLatin1Char(' ') : QStringLiteral(" + ")) + wurzel;
}

namespace {

QString Dezimal(double v, QChar dezimal)
{
    // A two-place decimal with a true minus sign, matching BruchText.
    QString text = ZahlFest2(v, dezimal);
    text.replace(QLatin1Char('-'), QChar(0x2212));
    return text;
}

}  // namespace

QString ExaktePunktbeschriftung(const BesondererPunkt& punkt, const ExaktePolynom& c, QChar dezimal)
{
    // Indexed by the value of punkt.Art, so this order must match Punktart's.
    static const char* const kennung[] = {"N", "H", "T", "W", "Sy"};
    ExaktePolynom bedingung = c;  // the polynomial whose zero the point's x is
    // The x of a zero is a zero of c, of an extremum a zero of c′, and of an inflection point a
    // zero of c″; the y-intercept needs none of these.
    switch (punkt.Art) {
    case Punktart::Nullstelle:
    case Punktart::YAchsenabschnitt: break;
    case Punktart::Hochpunkt:
    case Punktart::Tiefpunkt: bedingung = Abgeleitet(c); break;
    case Punktart::Wendepunkt: bedingung = Abgeleitet(Abgeleitet(c)); break;
    }
    QString x, y;
    Wurzelzahl stelle;
    bool exakt = false;
    if (punkt.Art == Punktart::YAchsenabschnitt) {
        stelle = Wurzelzahl{Bruch(0), Bruch(0), 1};
        exakt = true;
    } else {
        exakt = ExakteNullstelle(bedingung, punkt.x, stelle);
    }
    if (exakt) {
        x = ExakterText(stelle);
        // The y of a zero is 0; any other point gets the exact value of c at the exact x.
        y = punkt.AuchNullstelle || punkt.Art == Punktart::Nullstelle ? QStringLiteral("0") : ExakterText(WertAn(c, stelle));
    }
    // Each coordinate falls back to decimals on its own, so a label can mix an exact x with a
    // decimal y.
    if (x.isEmpty())
        x = Dezimal(punkt.x, dezimal);
    if (punkt.Art == Punktart::Nullstelle || punkt.AuchNullstelle)
        y = QStringLiteral("0");
    if (y.isEmpty())
        y = Dezimal(punkt.y, dezimal);
    return QLatin1String(kennung[int(punkt.Art)]) + QLatin1Char('(') + x + QLatin1Char('|') + y + QLatin1Char(')');
}

}  // namespace bogenzeit
