/*
 * Runs Qt's colour dialog with the custom colours kept in the settings, then stores every custom
 * slot back into the settings once the dialog closes.
 */
#include "dialogs/Farbwahl.h"

#include "persistence/Farbtext.h"

#include <QColorDialog>

namespace {

QColor AlsQColor(TFarbe f) { return QColor(int(RotAnteil(f)), int(GruenAnteil(f)), int(BlauAnteil(f))); }
TFarbe AlsFarbe(const QColor& c) { return FarbeAusRGB(unsigned(c.red()), unsigned(c.green()), unsigned(c.blue())); }

}  // namespace

TFarbe TFarbwahl::Waehlen(QWidget* eltern, TFarbe farbe)
{
    const std::vector<TFarbe> eigene = EigeneFarbenWerte(einstellungen_.EigeneFarben);
    // Every custom slot is set, and slots beyond the stored list become white, so no colour from
    // an earlier run is left in them.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, i < int(eigene.size()) ? AlsQColor(eigene[std::size_t(i)]) : QColor(Qt::white));

    QColorDialog dialog(AlsQColor(farbe), eltern);
    const bool gewaehlt = dialog.exec() == QDialog::Accepted;

    // The custom slots are saved even when the dialog was cancelled, so edits made to them are
    // kept either way.
    std::vector<TFarbe> zurueck;
    for (int i = 0; i < QColorDialog::customCount(); ++i) zurueck.push_back(AlsFarbe(QColorDialog::customColor(i)));
    einstellungen_.EigeneFarben = EigeneFarbenEintraege(zurueck);
    return gewaehlt ? AlsFarbe(dialog.selectedColor()) : farbe;
}
