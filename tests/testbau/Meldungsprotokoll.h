#pragma once

#include "document/Rueckfrage.h"

#include <QStringList>

#include <functional>

// Answers a dialog's questions from a script and keeps every text it showed.
class TMeldungsprotokoll : public TMeldungsfrage {
public:
    QStringList Texte;
    Antwort Antwort_ = Antwort::Ja;
    // Runs on every warning after it is kept (e.g. to show a real box).
    std::function<void(const QString&)> BeiWarnung;

    Antwort JaNeinAbbrechen(const QString&, const QString& text) override { return Merken(text); }
    Antwort JaNein(const QString&, const QString& text) override { return Merken(text); }
    void Warnung(const QString&, const QString& text) override
    {
        Texte << text;
        if (BeiWarnung) BeiWarnung(text);
    }
    void Information(const QString&, const QString& text) override { Texte << text; }

private:
    Antwort Merken(const QString& text)
    {
        Texte << text;
        return Antwort_;
    }
};
