/*
 * Builds the status lines and line equations of the reading modes from the curve's value, slope
 * and curvature at world x, all numbers in two-decimal form through ZahlFest2. The three status
 * texts share the point prefix and the closing Esc hint. The tangent and normal equations share
 * Geradengleichung, which judges a number by its printed text, so a value shown as 0,00 counts as
 * zero. NaechsteLesestelle moves the reading position from grid line to grid line.
 */
#include "curves/Lesetexte.h"

#include "curves/Zahltext.h"

#include <algorithm>
#include <cmath>

namespace bogenzeit {

namespace {

const QString Ende = QStringLiteral(" ... ablesen mit Esc beenden");

QString Punkttext(const Kurve& kurve, double x, QChar dezimal)
{
    return QStringLiteral("Punkt auf der Kurve : (") + ZahlFest2(x, dezimal) + QLatin1Char('|')
         + ZahlFest2(kurve.Wert(x), dezimal) + QLatin1Char(')');
}

}  // namespace

QString Ablesetext(const Kurve& kurve, double x, QChar dezimal)
{
    return Punkttext(kurve, x, dezimal) + Ende;
}

QString Tangententext(const Kurve& kurve, double x, QChar dezimal)
{
    return Punkttext(kurve, x, dezimal) + QStringLiteral("   Steigung = ")
         + ZahlFest2(kurve.ErsteAbleitung(x), dezimal) + Ende;
}

QString Kruemmungstext(const Kurve& kurve, double x, QChar dezimal)
{
    const Kruemmungskreis k = KruemmungAn(kurve, x);
    return Punkttext(kurve, x, dezimal) + QStringLiteral("   Krümmung = ")
         + ZahlFest2(k.Kruemmung, dezimal) + Ende;
}

namespace {

// "t(x) = m·x + b" with two decimals and a true minus sign.
QString Geradengleichung(const QString& name, double m, double b, QChar dezimal)
{
    const QString null = ZahlFest2(0, dezimal);
    const QString minus(QChar(0x2212));
    QString text;
    // A term is dropped when it prints the same as 0: m = 0.004 gives 0,00, so no x term is
    // written.
    if (ZahlFest2(m, dezimal) != null)
        text = (m < 0 ? minus : QString()) + ZahlFest2(std::fabs(m), dezimal) + QLatin1Char('x');
    if (ZahlFest2(b, dezimal) != null) {
        const QString betrag = ZahlFest2(std::fabs(b), dezimal);
        if (text.isEmpty())
            text = (b < 0 ? minus : QString()) + betrag;
        else
            text += (b < 0 ? QStringLiteral(" ") + minus + QLatin1Char(' ') : QStringLiteral(" + ")) + betrag;
    }
    // When both terms print as zero, the line reads "t(x) = 0,00".
    return name + QStringLiteral("(x) = ") + (text.isEmpty() ? null : text);
}

}  // namespace

QString Tangentengleichung(const Kurve& kurve, double x, QChar dezimal)
{
    const double m = kurve.ErsteAbleitung(x);
    return Geradengleichung(QStringLiteral("t"), m, kurve.Wert(x) - m * x, dezimal);
}

QString Normalengleichung(const Kurve& kurve, double x, QChar dezimal)
{
    const double m = kurve.ErsteAbleitung(x);
    // A slope that prints as 0,00 makes the normal vertical, and it also keeps −1/m away from a
    // zero or tiny slope.
    if (ZahlFest2(m, dezimal) == ZahlFest2(0, dezimal)) {
        QString text = ZahlFest2(x, dezimal);
        // The ASCII hyphen is swapped for the true minus sign, so the text matches
        // Geradengleichung.
        return QStringLiteral("x = ") + text.replace(QLatin1Char('-'), QChar(0x2212));
    }
    const double n = -1 / m;
    return Geradengleichung(QStringLiteral("n"), n, kurve.Wert(x) - n * x, dezimal);
}

double NaechsteLesestelle(double x, double schritt, int richtung, double links, double rechts)
{
    if (!(schritt > 0) || richtung == 0)
        return x;
    // Positions within a millionth of a step count as on the grid, so that
    // rounding noise of an earlier step does not swallow the next one.
    constexpr double toleranz = 1e-6;
    const double k = x / schritt;
    // With schritt 0.5 and x = 1.2, k = 2.4: to the right floor(2.4) + 1 = 3 gives 1.5; to the
    // left ceil(2.4) − 1 = 2 gives 1.0. With x = 1.4999999999, floor(k + toleranz) = 3, so the
    // result is 2.0 rather than 1.5 again.
    const double ziel = richtung > 0 ? std::floor(k + toleranz) + 1 : std::ceil(k - toleranz) - 1;
    double neu = ziel * schritt;
    if (neu == 0)
        neu = 0;  // no "-0,00" in the status line
    // min and max accept links and rechts in either order.
    return std::clamp(neu, std::min(links, rechts), std::max(links, rechts));
}

}  // namespace bogenzeit
