#pragma once

#include "curves/Kurve.h"

#include <QChar>
#include <QString>
#include <vector>

namespace bogenzeit {

// Why the range typed for the value table was refused.
enum class Tabellenfehler { Keiner, StartKeineZahl, EndeKeineZahl, SchrittKeineZahl, SchrittNichtPositiv, EndeVorStart, ZuVieleZeilen };

struct Wertebereich {
    Tabellenfehler Fehler = Tabellenfehler::Keiner;
    double Start = 0, Ende = 0, Schritt = 1;
};

// At most this many rows: a worksheet's table, not a sampling.
constexpr int GroessteZeilenzahl = 1000;

// Reads start, end and step as the point dialog reads numbers (fractions
// included) and checks them in that order.
Wertebereich PruefeWertebereich(const QString& start, const QString& ende, const QString& schritt);
QString Tabellenmeldung(Tabellenfehler fehler);

struct Wertezeile {
    double x = 0, f = 0, f1 = 0, f2 = 0;
};

// x = start + i·schritt (computed, not summed, so no drift) up to ende.
std::vector<Wertezeile> Wertetabelle(const Kurve& kurve, const Wertebereich& bereich);

// Tab-separated, one row a line with a header line, the numbers with two
// decimals as the picture writes them; f′ and f″ only when asked for.
QString Tabellentext(const std::vector<Wertezeile>& zeilen, bool ableitung1, bool ableitung2, QChar dezimal);

}  // namespace bogenzeit
