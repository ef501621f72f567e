#pragma once

#include "document/Koordinatensystem.h"

#include <QString>

// The rules behind the coordinate system dialog: the texts of its range
// edits, taking them back, the corrections and the buttons that set axes.
// The dialog shows them and works on a record that these rules change.

// The warning after a corrected axis range.
inline const QString GrenzenKorrigiertText =
    QStringLiteral("Ungültige Eingabe der Grenzen! Die Eingabe wird korrigiert.");

// An axis end as its edit shows it: general format with 3 significant digits.
QString Grenztext(Real wert);

// Takes the text of a range edit into wert. A text that is no decimal number
// leaves wert as it was and gives the warning (the text followed by
// " ist keine gültige Dezimalzahl."); otherwise the result is empty.
QString GrenzeUebernehmen(const QString& text, Real& wert);

// CorrectAxisRange on one axis, then the derived values; true when the
// range had to be corrected (the dialog then warns).
bool AchseKorrigieren(CoordinateSystemSettings& ks, TAchsenIndex achse);

// "wie x-Achse": the axis gets both ends of the x-axis, then the derived values.
void WieXAchse(CoordinateSystemSettings& ks, TAchsenIndex achse);
