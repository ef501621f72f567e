/*
 * Converts between doubles and the texts that are shown and typed. Output is formatted with '.'
 * and then given the chosen separator. Input takes ',' or '.', and LiesEingabezahl accepts one
 * fraction a/b on top of what LiesZahl reads.
 */
#include "curves/Zahltext.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bogenzeit {

namespace {

QString MitTrenner(QString text, QChar dezimal)
{
    text.replace(QLatin1Char('.'), dezimal);
    return text;
}

}  // namespace

QString ZahlFest2(double v, QChar dezimal)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char puffer[64];
    // Four significant digits first, then two decimals of what is left.
    std::snprintf(puffer, sizeof puffer, "%.3e", v);
    const double gerundet = std::strtod(puffer, nullptr);
    // The test uses the rounded value: 9999.6 rounds to 1.000e+04 and is written "1.000E+04", not
    // "10000.00".
    if (std::fabs(gerundet) >= 10000.0) {
        std::snprintf(puffer, sizeof puffer, "%.3E", v);
        return MitTrenner(QString::fromLatin1(puffer), dezimal);
    }
    // For example, 3.14159 becomes 3.142 and then "3.14".
    std::snprintf(puffer, sizeof puffer, "%.2f", gerundet);
    QString text = QString::fromLatin1(puffer);
    // Without this, −0.001 would show as "-0.00".
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return MitTrenner(text, dezimal);
}

QString ZahlKurz(double v, QChar dezimal)
{
    return MitTrenner(QString::number(v, 'g', 15), dezimal);
}

bool LiesZahl(const QString& text, double& wert)
{
    QString t = text.trimmed();
    // After this replacement, "1,000" reads as 1, not as a thousand.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty())
        return false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    wert = v;
    return true;
}

bool LiesEingabezahl(const QString& text, double& wert)
{
    if (LiesZahl(text, wert))
        return true;
    // Only the first slash splits: "1/2/3" fails because "2/3" is no LiesZahl number.
    const qsizetype strich = text.indexOf(QLatin1Char('/'));
    if (strich < 0)
        return false;
    double zaehler = 0, nenner = 0;
    if (!LiesZahl(text.left(strich), zaehler) || !LiesZahl(text.mid(strich + 1), nenner) || nenner == 0)
        return false;
    const double q = zaehler / nenner;
    // A quotient such as 1e308/1e-10 overflows to infinity and is refused.
    if (!std::isfinite(q))
        return false;
    wert = q;
    return true;
}

}  // namespace bogenzeit
