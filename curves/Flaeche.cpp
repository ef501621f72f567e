/*
 * Computes the signed integral of a curve between two bounds and the area it encloses, numerically
 * and, where the points allow, exactly, and writes both as text. Potenzkoeffizienten turns a curve
 * into power coefficients. FlaecheZwischen and ExakteFlaecheZwischen both split the interval at
 * the zeros inside it and add the absolute parts; the exact one drops only the area when such a
 * zero is not a fraction. Integraltext combines the two, preferring fractions and adding a decimal
 * where they differ, and NaechsteNullstellen proposes bounds from neighbouring zeros.
 */
#include "curves/Flaeche.h"

#include "curves/BesonderePunkte.h"
#include "curves/ExakteWerte.h"
#include "curves/Gleichungstext.h"
#include "curves/Zahltext.h"

#include <algorithm>
#include <cmath>

namespace bogenzeit {

std::array<double, 5> Potenzkoeffizienten(const Kurve& kurve)
{
    std::array<double, 5> c{};
    // Mode 1 stores only the factor a, with the vertex at point 0; other modes copy Koeff up to
    // degree min(Modus, 4), and the rest stay zero.
    if (kurve.Modus == 1) {
        // a·(x − x0)² + y0
        const double a = kurve.Koeff[0], x0 = kurve.PunktX[0], y0 = kurve.PunktY[0];
        c[2] = a;
        c[1] = -2 * a * x0;
        c[0] = a * x0 * x0 + y0;
    } else {
        for (int k = 0; k <= std::min(kurve.Modus, 4); ++k)
            c[k] = kurve.Koeff[k];
    }
    return c;
}

namespace {

double Stammfunktion(const std::array<double, 5>& c, double x)
{
    double r = 0;
    // The antiderivative with constant 0, by Horner: each step adds c_k/(k+1) and multiplies by x.
    // Example: for x², the steps give x/3, then x²/3, then x³/3.
    for (int k = 4; k >= 0; --k)
        r = (r + c[k] / (k + 1)) * x;
    return r;
}

}  // namespace

Flaechenwert FlaecheZwischen(const Kurve& kurve, double a, double b)
{
    Flaechenwert w;
    if (!kurve.Definiert || kurve.Modus <= 0)
        return w;
    const std::array<double, 5> c = Potenzkoeffizienten(kurve);
    // Signed, so b < a gives the negative.
    w.Integral = Stammfunktion(c, b) - Stammfunktion(c, a);
    const double links = std::min(a, b), rechts = std::max(a, b);
    // Between consecutive boundaries the curve keeps one sign, so the absolute difference of the
    // antiderivative is that part's area; only zeros strictly inside the interval split it.
    std::vector<double> grenzen{links};
    for (double z : ReelleNullstellen(c.data(), 4))
        if (z > links && z < rechts)
            grenzen.push_back(z);
    grenzen.push_back(rechts);
    for (size_t i = 0; i + 1 < grenzen.size(); ++i)
        w.Flaeche += std::fabs(Stammfunktion(c, grenzen[i + 1]) - Stammfunktion(c, grenzen[i]));
    return w;
}

namespace {

Bruch ExakteStammfunktion(const ExaktePolynom& c, Bruch x)
{
    Bruch r(0);
    for (int k = 4; k >= 0; --k)
        r = (r + c[size_t(k)] / Bruch(k + 1)) * x;
    return r;
}

QString Hochgestellt(const QString& text, bool oben)
{
    // Maps ASCII digits and both minus signs; any other character, such as '/' or ',', gives an
    // empty result, so the caller uses the long form. Example: "−2" gives "⁻²".
    static const QString hoch = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    static const QString tief = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    QString r;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() <= '9')
            r += (oben ? hoch : tief)[c.unicode() - '0'];
        else if (c == QChar(0x2212) || c == QLatin1Char('-'))
            r += oben ? QChar(0x207B) : QChar(0x208B);
        else
            return QString();
    }
    return r;
}

}  // namespace

bool ExakteFlaecheZwischen(const Kurve& kurve, Bruch a, Bruch b, ExakterFlaechenwert& w)
{
    ExaktePolynom c;
    if (!a.Gueltig() || !b.Gueltig() || !ExakteKoeffizienten(kurve, c))
        return false;
    // The integral needs no zeros, so it can stay exact even when the area cannot.
    w.Integral = ExakteStammfunktion(c, b) - ExakteStammfunktion(c, a);
    if (!w.Integral.Gueltig())
        return false;
    // The area adds the parts between the zeros; each zero inside must be a fraction.
    const Bruch links = a < b ? a : b, rechts = a < b ? b : a;
    std::vector<Bruch> grenzen{links};
    w.FlaecheExakt = true;
    for (double z : ReelleNullstellen(Potenzkoeffizienten(kurve).data(), 4)) {
        if (!(z > links.Wert() && z < rechts.Wert()))
            continue;
        Wurzelzahl genau;
        // A zero with a √-part, or one with no exact form, leaves the area decimal, but the
        // function still succeeds with the exact integral.
        if (!ExakteNullstelle(c, z, genau) || !genau.b.IstNull()) {
            w.FlaecheExakt = false;
            break;
        }
        // A zero lying exactly on a bound splits nothing.
        if (links < genau.a && genau.a < rechts)
            grenzen.push_back(genau.a);
    }
    grenzen.push_back(rechts);
    if (w.FlaecheExakt) {
        w.Flaeche = Bruch(0);
        for (size_t i = 0; i + 1 < grenzen.size(); ++i) {
            const Bruch teil = ExakteStammfunktion(c, grenzen[i + 1]) - ExakteStammfunktion(c, grenzen[i]);
            w.Flaeche += teil.Vorzeichen() < 0 ? -teil : teil;
        }
        // An overflow in the sum turns FlaecheExakt off again.
        w.FlaecheExakt = w.Flaeche.Gueltig();
    }
    return true;
}

QString Integraltext(const Kurve& kurve, const QString& von, const QString& bis, QChar dezimal)
{
    double a = 0, b = 0;
    if (!LiesEingabezahl(von, a) || !LiesEingabezahl(bis, b) || !kurve.Definiert || kurve.Modus <= 0)
        return QString();
    ExaktePolynom c;
    const bool genau = ExakteKoeffizienten(kurve, c);
    Bruch ea, eb;
    ExakterFlaechenwert exakt;
    // The result is exact only when the coefficients are exact and both bounds were typed as
    // fractions.
    const bool exaktGerechnet = genau && LiesBruch(von, ea) && LiesBruch(bis, eb) && ExakteFlaecheZwischen(kurve, ea, eb, exakt);
    const Flaechenwert w = FlaecheZwischen(kurve, a, b);

    const QString grenzeA = exaktGerechnet ? BruchText(ea) : Schulzahl(a, dezimal);
    const QString grenzeB = exaktGerechnet ? BruchText(eb) : Schulzahl(b, dezimal);
    const QString unten = Hochgestellt(grenzeA, false), oben = Hochgestellt(grenzeB, true);
    // Bounds made only of digits and minus signs become sub- and superscripts, as in "∫₀²";
    // anything else gives the long form.
    const QString integral = !unten.isEmpty() && !oben.isEmpty()
                                 ? QStringLiteral("∫") + unten + oben
                                 : QStringLiteral("∫ von %1 bis %2").arg(grenzeA, grenzeB);
    const QString f = Polynomtext(Potenzkoeffizienten(kurve), dezimal, genau ? &c : nullptr);
    // Writes "= 3" for a whole number, "= 1/3 ≈ …" when the fraction's text differs from the
    // decimal, and "≈ …" when there is no short exact value.
    auto wert = [&](bool istExakt, Bruch e, double v) {
        const QString kurz = istExakt ? KurzerBruchtext(e) : QString();
        const QString naeherung = Schulzahl(v, dezimal);
        if (kurz.isEmpty())
            return QStringLiteral("≈ ") + naeherung;
        if (e.IstGanz() || kurz == naeherung)
            return QStringLiteral("= ") + kurz;
        return QStringLiteral("= ") + kurz + QStringLiteral(" ≈ ") + naeherung;
    };
    return integral + QStringLiteral(" (") + f + QStringLiteral(") dx ")
         + wert(exaktGerechnet, exakt.Integral, w.Integral) + QStringLiteral("\nFläche ")
         + wert(exaktGerechnet && exakt.FlaecheExakt, exakt.Flaeche, w.Flaeche);
}

bool NaechsteNullstellen(const Kurve& kurve, double& a, double& b)
{
    if (!kurve.Definiert || kurve.Modus <= 0)
        return false;
    const std::array<double, 5> c = Potenzkoeffizienten(kurve);
    const std::vector<double> z = ReelleNullstellen(c.data(), 4);
    if (z.size() < 2)
        return false;
    // Picks the consecutive pair of zeros whose midpoint lies nearest 0, since |sum| is twice that
    // distance, and keeps the earlier pair on a tie. Example: zeros −3, −1, 2 give sums −4 and 1,
    // so the pair −1 and 2 is chosen.
    size_t beste = 0;
    for (size_t i = 1; i + 1 < z.size(); ++i)
        if (std::fabs(z[i] + z[i + 1]) < std::fabs(z[beste] + z[beste + 1]))
            beste = i;
    a = z[beste];
    b = z[beste + 1];
    return true;
}

}  // namespace bogenzeit
