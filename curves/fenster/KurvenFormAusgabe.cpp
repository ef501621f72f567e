// Printing and export of the picture, both through MaleBild.
#include "curves/fenster/KurvenForm.h"

#include "curves/fenster/Zeichenblatt.h"

#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace bogenzeit {

// Gathers the window's current state into one Bildinhalt that both export and printing hand to the
// painting code; the curve counts as shown only when it is valid and no round of point setting is
// under way.
Bildinhalt TKurvenForm::AktuellerBildinhalt() const
{
    Bildinhalt inhalt;
    inhalt.kurve = kurve_;
    inhalt.kurveZeigen = KurveGueltig_ && !PunkteSetzen_;
    inhalt.abbildung = abb_;
    inhalt.schaubilder = schaubilder_;
    inhalt.besonderePunkte = BesonderePunkteZeigen_;
    inhalt.darstellung = darstellung_;
    // A pixel size scales with the painter on every device; a point size
    // would follow each device's own resolution instead.
    inhalt.schrift = Bildschrift();
    // QFontInfo resolves the font as it is actually drawn here into pixels, so a point-size font
    // keeps the size it has on screen relative to the picture.
    inhalt.schrift.setPixelSize(QFontInfo(Bildschrift()).pixelSize());
    inhalt.dezimal = Dezimal();
    return inhalt;
}

// Offers 16 cm wide with the window's proportions, or what was chosen last.
bool TKurvenForm::FrageBildgroesse(double& breiteCm, double& hoeheCm)
{
    const QSize bild = blatt_->Puffer().size();
    breiteCm = letzteBreiteCm_ > 0 ? letzteBreiteCm_ : 16.0;
    // Height keeps the buffer's proportions at 16 cm and is rounded to millimetres: an 800×500
    // buffer gives round(160·500/800)/10 = 10.0 cm; std::max guards a zero-width buffer.
    hoeheCm = letzteHoeheCm_ > 0 ? letzteHoeheCm_ : std::round(160.0 * bild.height() / std::max(1, bild.width())) / 10.0;
    // On cancel the remembered sizes stay as they were.
    if (!rueckfrage_->Bildgroesse(breiteCm, hoeheCm))
        return false;
    letzteBreiteCm_ = breiteCm;
    letzteHoeheCm_ = hoeheCm;
    return true;
}

void TKurvenForm::BildExportierenClick()
{
    const QString datei = rueckfrage_->ExportDatei();
    if (datei.isEmpty())
        return;
    Bildformat format;
    if (!FormatAusName(datei, format)) {
        rueckfrage_->Fehler(QStringLiteral("Bilder werden als PNG, SVG oder PDF gespeichert:\r\n"
                                           "der Dateiname muss auf .png, .svg oder .pdf enden."));
        return;
    }
    double breite = 0;
    double hoehe = 0;
    if (!FrageBildgroesse(breite, hoehe))
        return;
    // The format comes from the file name's ending, the size from the dialog.
    const Ausgabeergebnis ergebnis = BildSpeichern(datei, format, breite, hoehe, AktuellerBildinhalt());
    if (!ergebnis.Ok)
        rueckfrage_->Fehler(ergebnis.Meldung);
}

void TKurvenForm::DruckenClick()
{
    double breite = 0;
    double hoehe = 0;
    if (!FrageBildgroesse(breite, hoehe))
        return;
    // HighResolution lets the painter work at the printer's own resolution rather than the
    // screen's.
    QPrinter drucker(QPrinter::HighResolution);
    if (!rueckfrage_->DruckerWaehlen(drucker))
        return;
    QPainter maler;
    // begin fails, for example, when the printer cannot be opened; nothing is painted then.
    if (!maler.begin(&drucker)) {
        rueckfrage_->Fehler(QStringLiteral("Der Drucker lässt sich nicht öffnen."));
        return;
    }
    MaleAufSeite(drucker, maler, breite, hoehe, AktuellerBildinhalt());
    maler.end();
}

}  // namespace bogenzeit
