/*
 * Provides the program's questions and choices through Qt message boxes, file dialogs, a small
 * size-and-section form and the print dialog, each parented to the window given at construction.
 * Message texts pass through Anzeige first, so CR LF breaks show as plain line breaks. The open
 * and save dialogs share ordner_, and the export dialog uses bildordner_. An accepted choice
 * stores the chosen file's folder there, so the next dialog of the same kind starts where the last
 * one ended. A cancelled dialog returns an empty string or false and leaves the folders and the
 * passed Ausgabewahl as they were.
 */
#include "curves/fenster/DialogRueckfrage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>

namespace bogenzeit {

namespace {

const QString Titel = QStringLiteral("Bogenzeit");
const QString Filter = QStringLiteral("Kurvendateien(*.kur)");

// Messages keep CR LF line breaks; the label wants plain line feeds.
QString Anzeige(QString text)
{
    // The text is taken by value, so the replacement works on its own copy; lone line feeds stay
    // as they are.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void DialogRueckfrage::Fehler(const QString& text)
{
    QMessageBox::critical(eltern_, Titel, Anzeige(text), QMessageBox::Ok);
}

bool DialogRueckfrage::FrageJaNein(const QString& text)
{
    // No is the default button, so Enter answers no; only an explicit Yes returns true.
    return QMessageBox::warning(eltern_, Titel, Anzeige(text), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No)
        == QMessageBox::Yes;
}

void DialogRueckfrage::Info(const QString& text)
{
    QMessageBox::about(eltern_, QStringLiteral("Info"), Anzeige(text));
}

QString DialogRueckfrage::OeffnenDatei()
{
    const QString datei = QFileDialog::getOpenFileName(eltern_, QStringLiteral("Öffnen"), ordner_, Filter);
    // Cancelling gives an empty name and keeps the folder. Picking /home/u/kurven/a.kur sets
    // ordner_ to /home/u/kurven.
    if (!datei.isEmpty())
        ordner_ = QFileInfo(datei).absolutePath();
    return datei;
}

QString DialogRueckfrage::SpeichernDatei()
{
    QFileDialog dialog(eltern_, QStringLiteral("Speichern"), ordner_, Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension, such as parabel, is saved as parabel.kur.
    dialog.setDefaultSuffix(QStringLiteral("kur"));
    // A rejected dialog or an empty selection yields an empty string, which stands for cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString datei = dialog.selectedFiles().first();
    ordner_ = QFileInfo(datei).absolutePath();
    return datei;
}

QString DialogRueckfrage::ExportDatei()
{
    const QString png = QStringLiteral("PNG-Bild (*.png)");
    QFileDialog dialog(eltern_, QStringLiteral("Bild exportieren"), bildordner_,
                       png + QStringLiteral(";;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The extension follows the chosen filter when the name has none.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        // Picking "SVG-Grafik (*.svg)" takes the part after "*.", which is "svg)", then the part
        // before ')', which is "svg".
        dialog.setDefaultSuffix(filter.section(QStringLiteral("*."), 1).section(QLatin1Char(')'), 0, 0));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString datei = dialog.selectedFiles().first();
    bildordner_ = QFileInfo(datei).absolutePath();
    return datei;
}

bool DialogRueckfrage::Ausgabe(Ausgabewahl& wahl)
{
    QDialog dialog(eltern_);
    dialog.setWindowTitle(QStringLiteral("Bildgröße und Ausschnitt"));
    auto feld = [&dialog](double wert) {
        auto* f = new QDoubleSpinBox(&dialog);
        // Sizes run from 1 to 100 cm in half-centimetre steps. setValue clamps a stored value
        // outside this range.
        f->setRange(1, 100);
        f->setDecimals(1);
        f->setSingleStep(0.5);
        f->setSuffix(QStringLiteral(" cm"));
        f->setValue(wert);
        return f;
    };
    QDoubleSpinBox* breite = feld(wahl.breiteCm);
    QDoubleSpinBox* hoehe = feld(wahl.hoeheCm);
    auto* ausschnitt = new QComboBox(&dialog);
    ausschnitt->addItems({QStringLiteral("sichtbarer Ausschnitt"), QStringLiteral("alle besonderen Punkte")});
    // Index 0 means the visible section and index 1 all special points. The same mapping is read
    // back after OK.
    ausschnitt->setCurrentIndex(wahl.allePunkte ? 1 : 0);
    auto* hintergrund = new QCheckBox(QStringLiteral("&Hintergrund wie am Bildschirm"), &dialog);
    hintergrund->setChecked(wahl.hintergrundWieBildschirm);
    auto* formular = new QFormLayout(&dialog);
    formular->addRow(QStringLiteral("&Breite:"), breite);
    formular->addRow(QStringLiteral("&Höhe:"), hoehe);
    formular->addRow(QStringLiteral("&Ausschnitt:"), ausschnitt);
    formular->addRow(hintergrund);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    formular->addRow(knoepfe);
    // Wide enough for its title.
    dialog.setMinimumWidth(std::max(320, dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) * 3 / 2 + 120));
    // On cancel the function returns before writing, so wahl keeps its previous values.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    wahl.breiteCm = breite->value();
    wahl.hoeheCm = hoehe->value();
    wahl.allePunkte = ausschnitt->currentIndex() == 1;
    wahl.hintergrundWieBildschirm = hintergrund->isChecked();
    return true;
}

bool DialogRueckfrage::DruckerWaehlen(QPrinter& drucker)
{
    // The dialog works directly on the given printer, so the settings accepted here are the ones
    // the printer carries afterwards.
    QPrintDialog dialog(&drucker, eltern_);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace bogenzeit
