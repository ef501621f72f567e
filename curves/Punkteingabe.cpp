/*
 * Turns the point dialog's two strings into coordinates and checks them, stopping at the first
 * refusal, and maps each refusal to its message.
 */
#include "curves/Punkteingabe.h"

#include "curves/Zahltext.h"

namespace bogenzeit {

Punkteingabe PruefePunkteingabe(const Kurve& kurve, int punkt, const QString& x, const QString& y)
{
    Punkteingabe ergebnis;
    if (!LiesEingabezahl(x, ergebnis.x)) {
        ergebnis.Fehler = Eingabefehler::XKeineZahl;
        return ergebnis;
    }
    if (!LiesEingabezahl(y, ergebnis.y)) {
        ergebnis.Fehler = Eingabefehler::YKeineZahl;
        return ergebnis;
    }
    // Compares points 0 … Modus, at most six. The edited point is skipped, so keeping its own x is
    // allowed. Doubles are compared for exact equality.
    for (int i = 0; i <= kurve.Modus && i < 6; ++i) {
        if (i != punkt && kurve.PunktX[i] == ergebnis.x) {
            ergebnis.Fehler = Eingabefehler::GleicheX;
            return ergebnis;
        }
    }
    return ergebnis;
}

QString Eingabemeldung(Eingabefehler fehler)
{
    switch (fehler) {
    case Eingabefehler::Keiner: break;
    case Eingabefehler::XKeineZahl: return QStringLiteral("Die x-Koordinate ist keine Zahl.");
    case Eingabefehler::YKeineZahl: return QStringLiteral("Die y-Koordinate ist keine Zahl.");
    // The same words the status line uses when a drag brings two points
    // onto one vertical.
    case Eingabefehler::GleicheX: return QStringLiteral("Zwei Punkte haben die gleiche x-Koordinate.");
    }
    // Reached for Keiner and for any value the switch does not list.
    return QString();
}

}  // namespace bogenzeit
