#pragma once

#include "curves/Bedingungen.h"
#include "curves/Kurve.h"

#include <QChar>
#include <QString>

namespace bogenzeit {

struct DateiErgebnis {
    bool Ok = false;
    QString Meldung;  // German, names the file; empty when Ok
};

// Writes the "*.kur" file: mode, coefficients, x-coordinates, y-coordinates,
// one number per CR LF line; then, for a curve made from conditions, the
// section "[Bedingungen]" (SteckbriefZeilen), which readers of the numbers
// alone never reach. The target is replaced only once the new file is
// complete, so a failed write leaves the old file as it was.
DateiErgebnis KurveSpeichern(const Kurve& kurve, const QString& datei, QChar dezimal,
                             const Steckbrief& steckbrief = Steckbrief());

// Reads a "*.kur" file into `kurve`. The file is read completely into a new
// curve first; `kurve` changes only when every needed line is valid.
// Numbers may use "," or "." as the separator. Lines after the numbers are
// read only for a section "[Bedingungen]", into `steckbrief` (left empty
// without one); a section that is not understood refuses the file.
DateiErgebnis KurveLaden(Kurve& kurve, const QString& datei, Steckbrief* steckbrief = nullptr);

}  // namespace bogenzeit
