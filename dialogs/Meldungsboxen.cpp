/*
 * Turns the system message boxes into the TMeldungsfrage answers, over the window held in ueber_.
 * Being a QPointer, it yields null once that window is deleted, so the box then opens free.
 */
#include "dialogs/Meldungsboxen.h"

#include <QMessageBox>

// Ja is the default button. Any result other than Yes or No, such as closing the box, counts as
// Abbrechen.
TMeldungsfrage::Antwort TMeldungsboxen::JaNeinAbbrechen(const QString& titel, const QString& text)
{
    const auto knopf = QMessageBox::warning(ueber_.data(), titel, text,
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                            QMessageBox::Yes);
    if (knopf == QMessageBox::Yes) return Antwort::Ja;
    if (knopf == QMessageBox::No) return Antwort::Nein;
    return Antwort::Abbrechen;
}

TMeldungsfrage::Antwort TMeldungsboxen::JaNein(const QString& titel, const QString& text)
{
    const auto knopf =
        QMessageBox::warning(ueber_.data(), titel, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Closing the box with Escape or its frame counts as "Nein".
    return knopf == QMessageBox::Yes ? Antwort::Ja : Antwort::Nein;
}

// Warnings and information offer only OK and give no answer back.
void TMeldungsboxen::Warnung(const QString& titel, const QString& text)
{
    QMessageBox::warning(ueber_.data(), titel, text, QMessageBox::Ok);
}

void TMeldungsboxen::Information(const QString& titel, const QString& text)
{
    QMessageBox::information(ueber_.data(), titel, text, QMessageBox::Ok);
}
