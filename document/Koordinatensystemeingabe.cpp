/*
 * Helpers for the coordinate system dialog that read and show axis ends and apply range
 * corrections; each one that changes the axes recomputes the derived display values afterwards.
 */
#include "document/Koordinatensystemeingabe.h"

#include "kernel/Zahlen.h"
#include "kernel/Zahlparser.h"

QString Grenztext(Real wert)
{
    return FormatG(3, wert);
}

QString GrenzeUebernehmen(const QString& text, Real& wert)
{
    const TGelesen gelesen = LiesReal(text);
    if (gelesen.Code != LiesOk) return text + QStringLiteral(" ist keine gültige Dezimalzahl.");
    wert = gelesen.Wert;
    return {};
}

bool AchseKorrigieren(CoordinateSystemSettings& ks, TAchsenIndex achse)
{
    const bool korrigiert = CorrectAxisRange(ks.Achse[achse].Unten, ks.Achse[achse].Oben);
    // The derived values are refreshed even when nothing was corrected.
    Darstellungsbereichanpassen(ks);
    return korrigiert;
}

void WieXAchse(CoordinateSystemSettings& ks, TAchsenIndex achse)
{
    ks.Achse[achse].Unten = ks.Achse[AchseX].Unten;
    ks.Achse[achse].Oben = ks.Achse[AchseX].Oben;
    Darstellungsbereichanpassen(ks);
}
