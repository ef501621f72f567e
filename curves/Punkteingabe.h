#pragma once

#include "curves/Kurve.h"

#include <QString>

namespace bogenzeit {

// Why a typed point was refused.
enum class Eingabefehler {
    Keiner,
    XKeineZahl,
    YKeineZahl,
    GleicheX,  // another point of the curve already has this x-coordinate
};

struct Punkteingabe {
    Eingabefehler Fehler = Eingabefehler::Keiner;
    double x = 0;
    double y = 0;
};

// Reads the coordinates typed for point `punkt` of the curve with the
// program's number rules, fractions such as "1/3" included (LiesEingabezahl),
// and checks them in the order x, y, then the x-coordinates of the other
// points. The values are taken exactly, not
// snapped: the dialog is there to place a point where the mouse cannot.
Punkteingabe PruefePunkteingabe(const Kurve& kurve, int punkt, const QString& x, const QString& y);

// The message for a refusal; empty for Eingabefehler::Keiner.
QString Eingabemeldung(Eingabefehler fehler);

}  // namespace bogenzeit
