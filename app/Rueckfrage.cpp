#include "app/Rueckfrage.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>

TRueckfrage::Antwort TDialogRueckfrage::JaNeinAbbrechen(QWidget* eltern, const QString& titel,
                                                        const QString& text)
{
    const auto knopf = QMessageBox::warning(eltern, titel, text,
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                            QMessageBox::Yes);
    if (knopf == QMessageBox::Yes) return Antwort::Ja;
    if (knopf == QMessageBox::No) return Antwort::Nein;
    return Antwort::Abbrechen;
}

TRueckfrage::Antwort TDialogRueckfrage::JaNein(QWidget* eltern, const QString& titel, const QString& text)
{
    const auto knopf = QMessageBox::warning(eltern, titel, text, QMessageBox::Yes | QMessageBox::No,
                                            QMessageBox::Yes);
    // Closing the box with Escape or its frame counts as "Nein".
    return knopf == QMessageBox::Yes ? Antwort::Ja : Antwort::Nein;
}

void TDialogRueckfrage::Warnung(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox::warning(eltern, titel, text, QMessageBox::Ok);
}

bool TDialogRueckfrage::Druckereinstellungen(QWidget* eltern, QPrinter& drucker)
{
    QPageSetupDialog dialog(&drucker, eltern);
    return dialog.exec() == QDialog::Accepted;
}

QString TDialogRueckfrage::DokumentWaehlen(QWidget* eltern, const QString& titel, const QString& ordner,
                                           bool& schreibgeschuetzt)
{
    // Qt's file dialog has no read-only box; write-protected files are
    // recognised by their attributes instead.
    schreibgeschuetzt = false;
    QFileDialog dialog(eltern, titel, ordner, QStringLiteral("Analytische Geometrie (*.orx)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("orx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString TDialogRueckfrage::SpeicherortWaehlen(QWidget* eltern, const QString& titel, const QString& ordner,
                                              const QString& vorschlag)
{
    QFileDialog dialog(eltern, titel, ordner, QStringLiteral("*.orx"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("orx"));
    if (!vorschlag.isEmpty()) dialog.selectFile(vorschlag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}
