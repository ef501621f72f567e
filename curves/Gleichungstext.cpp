#include "curves/Gleichungstext.h"

#include "curves/Zahltext.h"

#include <cmath>

namespace bogenzeit {

namespace {

// A number that shows as 0,00 stands for no term at all: the label never
// writes "0,00 x²" or "+ 0,00".
bool ZeigtNull(double v, QChar dezimal)
{
    return ZahlFest2(v, dezimal) == ZahlFest2(0, dezimal);
}

// Appends a term to what is written so far. Only the first term written
// carries its sign in the number ("-2,00 x"); later ones are joined with
// "+ " or "- " (`zwischen` is what goes before that sign in this form).
void Term(QString& text, double c, const QString& potenz, const QString& zwischen, QChar dezimal)
{
    if (text.isEmpty())
        text = ZahlFest2(c, dezimal) + potenz;
    else
        text += zwischen + (c > 0 ? QStringLiteral("+ ") : QStringLiteral("- ")) + ZahlFest2(std::fabs(c), dezimal) + potenz;
}

QString ScheitelForm(const Kurve& k, QChar dezimal)
{
    QString text;
    const double a = k.Koeff[0];
    const double x0 = k.PunktX[0];
    const double y0 = k.PunktY[0];
    if (!ZeigtNull(a, dezimal)) {
        if (a != 1)
            text += ZahlFest2(a, dezimal);
        if (ZeigtNull(x0, dezimal))
            text += QStringLiteral(" x² ");
        else if (x0 > 0)
            text += QStringLiteral(" ( x - ") + ZahlFest2(x0, dezimal) + QStringLiteral(" ) ²");
        else
            text += QStringLiteral(" ( x + ") + ZahlFest2(std::fabs(x0), dezimal) + QStringLiteral(" ) ²");
    }
    if (!ZeigtNull(y0, dezimal))
        Term(text, y0, QString(), QStringLiteral(" "), dezimal);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString Potenz(int k)
{
    switch (k) {
    case 4: return QStringLiteral(" x⁴ ");
    case 3: return QStringLiteral(" x³ ");
    case 2: return QStringLiteral(" x² ");
    case 1: return QStringLiteral(" x ");
    default: return QString();
    }
}

QString Polynomform(const Kurve& k, QChar dezimal)
{
    QString text;
    for (int i = k.Modus; i >= 0; --i)
        if (!ZeigtNull(k.Koeff[i], dezimal))
            Term(text, k.Koeff[i], Potenz(i), QString(), dezimal);
    return text.isEmpty() ? QStringLiteral("0") : text;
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

QString Funktionsgleichung(const Kurve& kurve, QChar dezimal)
{
    const QString rechts = Gleichungstext(kurve, dezimal).trimmed();
    return rechts.isEmpty() ? QString() : QStringLiteral("f(x) = ") + rechts;
}

}  // namespace bogenzeit
