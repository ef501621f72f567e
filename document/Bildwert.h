#pragma once

#include "document/Aufloesung.h"

#include <QString>

// The image of an element under a mapping, from the current values of the
// mapping's carrier and of the element.
struct TBildwert {
    bool Fehler = false;          // no image
    TAuflCode Code = rcWertVorhanden;   // why not: the carrier's or the element's code, 14 or 33
    TGeometrie Bild;              // Bild.Art is the kind of the image
    // Set only when the carrier of a parallel projection fails: the message
    // the caller shows the user.
    QString Warnung;
};

// Maps the point, vector, line or plane element x by the mapping of the
// origin kind abbildungsart (2 … 5, 8, 9) whose carrier is traeger (the axis,
// centre or plane; a parallel projection takes its direction from the
// carrier's Projektionsvektor, a dilation its factor from Streckungsfaktor).
TBildwert Bildwert(const TDreiDBasisElement& traeger, int abbildungsart, const TDreiDBasisElement& x);
