#pragma once

#include "document/Rueckfrage.h"

#include <QPointer>
#include <QWidget>

// The message boxes of the system over a window (a free box without one):
// the one form in which the dialogs and the program's windows
// tell and ask the user.
class TMeldungsboxen : public TMeldungsfrage {
public:
    explicit TMeldungsboxen(QWidget* ueber = nullptr) : ueber_(ueber) {}

    Antwort JaNeinAbbrechen(const QString& titel, const QString& text) override;
    Antwort JaNein(const QString& titel, const QString& text) override;
    void Warnung(const QString& titel, const QString& text) override;
    void Information(const QString& titel, const QString& text) override;

private:
    QPointer<QWidget> ueber_;
};

// A dialog's questions go through one interface: message boxes over the
// dialog, unless its creator (or a test) hands it other answers.
class TDialogfragen {
public:
    explicit TDialogfragen(QWidget* dialog) : eigene_(dialog) {}
    void FragenUmleiten(TMeldungsfrage& fragen) { fragen_ = &fragen; }

protected:
    TMeldungsfrage& Fragen() const { return *fragen_; }

private:
    TMeldungsboxen eigene_;
    TMeldungsfrage* fragen_ = &eigene_;
};
