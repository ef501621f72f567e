/*
 * Carries the colour dialog's custom colours to and from text entries of the form FarbeX=hex, with
 * slot letters A to P. Before the dialog opens, the entries are loaded into the dialog's shared
 * custom colours. Afterwards, they are read back even when the user cancels.
 */
#include "app/DialogFarbwahl.h"

#include "scene/Farbhilfe.h"

#include <QColorDialog>

bool EigeneFarbeLesen(const QString& eintrag, int& platz, TFarbe& farbe)
{
    const qsizetype gleich = eintrag.indexOf(QLatin1Char('='));
    // The '=' must stand at index 6: "Farbe", one slot letter, then '='.
    if (gleich != 6 || !eintrag.startsWith(QLatin1String("Farbe"))) return false;
    // Letters map to slots by their distance from 'A'; "FarbeC=..." gives slot 2. Anything outside
    // A to P is rejected below.
    platz = eintrag.at(5).toLatin1() - 'A';
    bool ok = false;
    const qulonglong wert = eintrag.mid(gleich + 1).toULongLong(&ok, 16);
    if (!ok || platz < 0 || platz > 15 || wert > 0xFFFFFFu) return false;
    farbe = static_cast<TFarbe>(wert);
    return true;
}

QString EigeneFarbeText(int platz, TFarbe farbe)
{
    // The value is written as six upper-case hex digits padded with zeros, so 0xFF becomes
    // "0000FF".
    return QStringLiteral("Farbe") + QChar(QLatin1Char(static_cast<char>('A' + platz))) + QLatin1Char('=') +
           QString::number(farbe & 0xFFFFFFu, 16).rightJustified(6, QLatin1Char('0')).toUpper();
}

std::optional<TFarbe> TDialogFarbwahl::FarbeWaehlen(TFarbe aktuell, QWidget* eltern)
{
    for (const QString& eintrag : eigeneFarben_) {
        int platz = 0;
        TFarbe f = 0;
        if (EigeneFarbeLesen(eintrag, platz, f))
            QColorDialog::setCustomColor(platz, AlsQColor(f));
    }
    QColorDialog dialog(AlsQColor(aktuell), eltern);
    dialog.setWindowTitle(QStringLiteral("Farbe"));
    const bool gewaehlt = dialog.exec() == QDialog::Accepted;

    QStringList neu;
    for (int platz = 0; platz < QColorDialog::customCount(); ++platz) {
        const QColor c = QColorDialog::customColor(platz);
        // Slots the user never set stay white in the dialog and are not kept.
        if (c == QColor(Qt::white) && platz >= 10) continue;
        neu << EigeneFarbeText(platz, AlsFarbe(c));
    }
    eigeneFarben_ = neu;
    if (!gewaehlt) return std::nullopt;
    return AlsFarbe(dialog.selectedColor());
}
