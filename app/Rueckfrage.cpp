#include "app/Rueckfrage.h"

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
