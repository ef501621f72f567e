#include "app/Rueckfrage.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>

namespace {

// Boxes belong to the window the user is working in.
QWidget* Eltern()
{
    return QApplication::activeWindow();
}

}  // namespace

TRueckfrage::Antwort TDialogRueckfrage::JaNeinAbbrechen(const QString& titel, const QString& text)
{
    QWidget* eltern = Eltern();
    const auto knopf = QMessageBox::warning(eltern, titel, text,
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                            QMessageBox::Yes);
    if (knopf == QMessageBox::Yes) return Antwort::Ja;
    if (knopf == QMessageBox::No) return Antwort::Nein;
    return Antwort::Abbrechen;
}

TRueckfrage::Antwort TDialogRueckfrage::JaNein(const QString& titel, const QString& text)
{
    QWidget* eltern = Eltern();
    const auto knopf = QMessageBox::warning(eltern, titel, text, QMessageBox::Yes | QMessageBox::No,
                                            QMessageBox::Yes);
    // Closing the box with Escape or its frame counts as "Nein".
    return knopf == QMessageBox::Yes ? Antwort::Ja : Antwort::Nein;
}

void TDialogRueckfrage::Warnung(const QString& titel, const QString& text)
{
    QMessageBox::warning(Eltern(), titel, text, QMessageBox::Ok);
}

bool TDialogRueckfrage::Druckereinstellungen(QPrinter& drucker)
{
    QPageSetupDialog dialog(&drucker, Eltern());
    return dialog.exec() == QDialog::Accepted;
}

QString TDialogRueckfrage::DokumentWaehlen(const QString& titel, const QString& ordner, bool& schreibgeschuetzt)
{
    // Qt's file dialog has no read-only box; write-protected files are
    // recognised by their attributes instead.
    schreibgeschuetzt = false;
    QFileDialog dialog(Eltern(), titel, ordner, QStringLiteral("Analytische Geometrie (*.orx)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("orx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString TDialogRueckfrage::SpeicherortWaehlen(const QString& titel, const QString& ordner, const QString& vorschlag)
{
    QFileDialog dialog(Eltern(), titel, ordner, QStringLiteral("*.orx"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("orx"));
    if (!vorschlag.isEmpty()) dialog.selectFile(vorschlag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}
