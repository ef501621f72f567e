#pragma once

#include "curves/fenster/Rueckfrage.h"

#include <QStringList>
#include <functional>

namespace bogenzeit_test {

// Answers the window's questions from a script and records what it was told.
struct Drehbuch : bogenzeit::Rueckfrage {
    QStringList fehler;
    QStringList fragen;
    bool antwortJa = false;
    QString oeffnen;
    QString speichern;
    int speichernGefragt = 0;

    void Fehler(const QString& text) override { fehler << text; }
    // Runs while the question is open, as a real message box would take
    // the activation from the window.
    std::function<void()> waehrendFrage;

    bool FrageJaNein(const QString& text) override
    {
        fragen << text;
        if (waehrendFrage)
            waehrendFrage();
        return antwortJa;
    }
    void Info(const QString&) override {}
    int oeffnenGefragt = 0;
    QString OeffnenDatei() override
    {
        ++oeffnenGefragt;
        return oeffnen;
    }
    QString SpeichernDatei() override
    {
        ++speichernGefragt;
        return speichern;
    }
};

}  // namespace bogenzeit_test
