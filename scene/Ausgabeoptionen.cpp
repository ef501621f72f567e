/*
 * Converts between the output options dialog's texts and the program-wide output size in
 * hundredths of a millimetre, and computes the rectangles that an output and a printout cover.
 * AusgabeEingabeZeigen fills the dialog from the options and the box's scale factors, and
 * AusgabeUebernehmen parses the texts back into both. Druckrechteck cuts an output rectangle to
 * the paper, then uses AusgabeEinpassen to restore the drawing's proportions.
 */
#include "scene/Ausgabeoptionen.h"

#include "kernel/Zahlen.h"
#include "kernel/Zahlparser.h"
#include "scene/GraphBox.h"

#include <algorithm>
#include <cmath>

int ZentimeterBegrenzt(Real zentimeter, Real hoechstens)
{
    // Example: 25.5 cm with a limit of 19 gives 19000, and 0.3 cm gives 1000.
    return int(std::nearbyint(std::clamp<Real>(zentimeter, 1, hoechstens) * 1000));
}

TAusgabeEingabe AusgabeEingabeZeigen(const TAusgabeoptionen& optionen, const TGraphBoxAbbildung& box)
{
    TAusgabeEingabe e;
    AusgabeGroesseZeigen(e, optionen.Breite, optionen.Hoehe);
    e.XRichtung = Format6(box.SkalierungX);
    e.YRichtung = Format6(box.SkalierungY);
    return e;
}

void AusgabeGroesseZeigen(TAusgabeEingabe& eingabe, int breite, int hoehe)
{
    // 10000 hundredths of a millimetre show as 10 cm.
    eingabe.Breite = Format6(breite * 0.001L);
    eingabe.Hoehe = Format6(hoehe * 0.001L);
}

void AusgabeWieAmBildschirm(int pixelBreite, int pixelHoehe, int pixellaengeX, int pixellaengeY, int& breite,
                            int& hoehe)
{
    // Pixels times thousandths of a millimetre, divided by 10, gives hundredths: 800 px × 250 / 10
    // = 20000, which is 20 cm.
    breite = int(std::lround(Real(pixelBreite) * pixellaengeX / 10));
    hoehe = int(std::lround(Real(pixelHoehe) * pixellaengeY / 10));
}

std::optional<QString> AusgabeUebernehmen(const TAusgabeEingabe& eingabe, TAusgabeoptionen& optionen,
                                          TGraphBoxAbbildung& box)
{
    struct TFeld {
        const QString& text;
        const char* name;
        Real wert = 0;
    };
    TFeld felder[] = {{eingabe.Breite, "Breite"},
                      {eingabe.Hoehe, "Höhe"},
                      {eingabe.XRichtung, "x-Richtung"},
                      {eingabe.YRichtung, "y-Richtung"}};
    // All four texts are parsed before anything is written, so one bad field leaves both the
    // options and the box unchanged.
    for (TFeld& f : felder) {
        const TGelesen g = LiesReal(f.text);
        if (g.Code != LiesOk)
            return QStringLiteral("\"%1\" ist keine gültige Zahl für \"%2\".")
                .arg(f.text.trimmed(), QString::fromUtf8(f.name));
        f.wert = g.Wert;
    }
    optionen.Breite = ZentimeterBegrenzt(felder[0].wert, AusgabeMaxBreite / 1000.0L);
    optionen.Hoehe = ZentimeterBegrenzt(felder[1].wert, AusgabeMaxHoehe / 1000.0L);
    optionen.GanzeSeite = false;
    optionen.MitSphaere = eingabe.MitSphaere;
    box.Ausgaberechteck = TLogRechteck{0, 0, optionen.Breite, optionen.Hoehe};
    box.SkalierungX = felder[2].wert;
    box.SkalierungY = felder[3].wert;
    box.AusgabeRahmen = eingabe.Rahmen;
    return std::nullopt;
}

void AusgabeEinpassen(Real wo, Real ho, Real nw, Real nh, int& breite, int& hoehe)
{
    // The negated comparisons also catch NaN, so a natural size that is zero, negative or NaN
    // keeps the whole space.
    if (!(nw > 0) || !(nh > 0)) {
        breite = int(wo);
        hoehe = int(ho);
    } else if (ho / nh > wo / nw) {
        breite = int(wo);
        hoehe = int(std::nearbyint(wo * nh / nw));
    } else {
        hoehe = int(ho);
        breite = int(std::nearbyint(ho * nw / nh));
    }
}

TLogRechteck Druckrechteck(const TLogRechteck& ausgabe, Real papierBreiteMm, Real papierHoeheMm, Real nw, Real nh)
{
    TLogRechteck r = ausgabe;
    // Millimetres × 100 are hundredths of a millimetre, the unit of the rectangle.
    if (r.links > papierBreiteMm * 100) r.links = int(std::nearbyint(papierBreiteMm * 90));
    if (r.oben > papierHoeheMm * 100) r.oben = int(std::nearbyint(papierHoeheMm * 90));
    r.rechts = std::min<Real>(r.rechts, std::floor(papierBreiteMm * 100));
    r.unten = std::min<Real>(r.unten, std::floor(papierHoeheMm * 100));
    int b = 0, h = 0;
    // A rectangle that the clipping turned inside out counts as having zero size.
    AusgabeEinpassen(std::max(0, r.Breite()), std::max(0, r.Hoehe()), nw, nh, b, h);
    r.rechts = r.links + b;
    r.unten = r.oben + h;
    return r;
}
