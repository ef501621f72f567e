/*
 * Checks the typed range for the value table, samples the curve with its first two derivatives at
 * evenly spaced x, and writes the rows as tab-separated text. PruefeWertebereich records only the
 * first failing check, and Wertetabelle yields no rows for any error.
 */
#include "curves/Wertetabelle.h"

#include "curves/Zahltext.h"

#include <cmath>

namespace bogenzeit {

namespace {

// Rounding noise of the division must not lose the last row ("0 … 1 in
// 0,1"). Only for quotients already known to be small: a larger one would
// overflow the integer.
long long Zeilen(const Wertebereich& b)
{
    // Example: 0 to 0,3 in steps of 0,1 divides to 2.9999999999999996; the tolerance floors it to
    // 3, which gives four rows.
    return static_cast<long long>(std::floor((b.Ende - b.Start) / b.Schritt + 1e-9)) + 1;
}

}  // namespace

Wertebereich PruefeWertebereich(const QString& start, const QString& ende, const QString& schritt)
{
    Wertebereich b;
    if (!LiesEingabezahl(start, b.Start))
        b.Fehler = Tabellenfehler::StartKeineZahl;
    else if (!LiesEingabezahl(ende, b.Ende))
        b.Fehler = Tabellenfehler::EndeKeineZahl;
    else if (!LiesEingabezahl(schritt, b.Schritt))
        b.Fehler = Tabellenfehler::SchrittKeineZahl;
    else if (!(b.Schritt > 0))
        b.Fehler = Tabellenfehler::SchrittNichtPositiv;
    else if (b.Ende < b.Start)
        b.Fehler = Tabellenfehler::EndeVorStart;
    else if (!((b.Ende - b.Start) / b.Schritt < GroessteZeilenzahl) || Zeilen(b) > GroessteZeilenzahl)
        b.Fehler = Tabellenfehler::ZuVieleZeilen;
    return b;
}

QString Tabellenmeldung(Tabellenfehler fehler)
{
    switch (fehler) {
    // No error gives an empty message.
    case Tabellenfehler::Keiner: break;
    case Tabellenfehler::StartKeineZahl: return QStringLiteral("Der Anfang ist keine Zahl.");
    case Tabellenfehler::EndeKeineZahl: return QStringLiteral("Das Ende ist keine Zahl.");
    case Tabellenfehler::SchrittKeineZahl: return QStringLiteral("Die Schrittweite ist keine Zahl.");
    case Tabellenfehler::SchrittNichtPositiv: return QStringLiteral("Die Schrittweite muss größer als 0 sein.");
    case Tabellenfehler::EndeVorStart: return QStringLiteral("Das Ende liegt vor dem Anfang.");
    case Tabellenfehler::ZuVieleZeilen:
        return QStringLiteral("Das wären mehr als %1 Zeilen; bitte eine größere Schrittweite wählen.").arg(GroessteZeilenzahl);
    }
    return QString();
}

std::vector<Wertezeile> Wertetabelle(const Kurve& kurve, const Wertebereich& b)
{
    std::vector<Wertezeile> zeilen;
    // An unchecked range, an undefined curve, or a Modus of 0 or below gives an empty table.
    if (b.Fehler != Tabellenfehler::Keiner || !kurve.Definiert || kurve.Modus <= 0)
        return zeilen;
    const long long n = Zeilen(b);
    for (long long i = 0; i < n; ++i) {
        double x = b.Start + double(i) * b.Schritt;
        // The bound scales with the step: −0,3 + 3·0,1 gives about 5.6e-17, which becomes exactly
        // 0.
        if (std::fabs(x) < 1e-12 * b.Schritt)
            x = 0;  // no "-0,00" from 0,1·k sums
        zeilen.push_back({x, kurve.Wert(x), kurve.ErsteAbleitung(x), kurve.ZweiteAbleitung(x)});
    }
    return zeilen;
}

QString Tabellentext(const std::vector<Wertezeile>& zeilen, bool ableitung1, bool ableitung2, QChar dezimal)
{
    QString text = QStringLiteral("x\tf(x)");
    if (ableitung1)
        text += QStringLiteral("\tf′(x)");
    if (ableitung2)
        text += QStringLiteral("\tf″(x)");
    text += QLatin1Char('\n');
    for (const Wertezeile& z : zeilen) {
        // The columns follow the same flags as the header, so the rows stay aligned with it.
        text += ZahlFest2(z.x, dezimal) + QLatin1Char('\t') + ZahlFest2(z.f, dezimal);
        if (ableitung1)
            text += QLatin1Char('\t') + ZahlFest2(z.f1, dezimal);
        if (ableitung2)
            text += QLatin1Char('\t') + ZahlFest2(z.f2, dezimal);
        text += QLatin1Char('\n');
    }
    return text;
}

}  // namespace bogenzeit
