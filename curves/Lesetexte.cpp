#include "curves/Lesetexte.h"

#include "curves/Zahltext.h"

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

}  // namespace bogenzeit
