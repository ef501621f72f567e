#include "curves/Gleichungstext.h"

#include "curves/Zahltext.h"

#include <cmath>

namespace bogenzeit {

namespace {

QString ScheitelForm(const Kurve& k, QChar dezimal)
{
    QString text;
    const double a = k.Koeff[0];
    const double x0 = k.PunktX[0];
    const double y0 = k.PunktY[0];
    if (a != 1)
        text += ZahlFest2(a, dezimal);
    if (x0 > 0)
        text += QStringLiteral(" ( x - ") + ZahlFest2(x0, dezimal) + QStringLiteral(" ) ²");
    else if (x0 < 0)
        text += QStringLiteral(" ( x + ") + ZahlFest2(std::fabs(x0), dezimal) + QStringLiteral(" ) ²");
    else
        text += QStringLiteral(" x² ");
    if (y0 > 0)
        text += QStringLiteral(" + ") + ZahlFest2(y0, dezimal);
    else if (y0 < 0)
        text += QStringLiteral(" - ") + ZahlFest2(std::fabs(y0), dezimal);
    return text;
}

QString Potenz(int k)
{
    switch (k) {
    case 4: return QStringLiteral(" x^4 ");
    case 3: return QStringLiteral(" x³ ");
    case 2: return QStringLiteral(" x² ");
    case 1: return QStringLiteral(" x ");
    default: return QString();
    }
}

QString Polynomform(const Kurve& k, QChar dezimal)
{
    QString text;
    const int n = k.Modus;
    if (k.Koeff[n] != 0)
        text += ZahlFest2(k.Koeff[n], dezimal) + Potenz(n);
    for (int i = n - 1; i >= 0; --i) {
        const double c = k.Koeff[i];
        if (c == 0)
            continue;
        text += (c > 0 ? QStringLiteral("+ ") : QStringLiteral("- "))
              + ZahlFest2(std::fabs(c), dezimal) + Potenz(i);
    }
    return text;
}

}  // namespace

QString Gleichungstext(const Kurve& kurve, QChar dezimal)
{
    if (kurve.Modus == 1)
        return ScheitelForm(kurve, dezimal);
    if (kurve.Modus >= 2 && kurve.Modus <= 4)
        return Polynomform(kurve, dezimal);
    return QString();
}

}  // namespace bogenzeit
