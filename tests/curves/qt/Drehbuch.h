#pragma once

#include "curves/fenster/Rueckfrage.h"

#include <QPrinter>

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
    QStringList infos;
    void Info(const QString& text) override { infos << text; }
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
    QString export_;
    QString ExportDatei() override { return export_; }
    bool groesseOk = true;
    double breiteCm = 0;  // what the window offered last
    double hoeheCm = 0;
    double neueBreiteCm = 12;
    double neueHoeheCm = 8;
    bool neuerHintergrund = false;  // "Hintergrund wie am Bildschirm"
    bool neuAllePunkte = false;     // "alle besonderen Punkte"
    bool Ausgabe(bogenzeit::Ausgabewahl& wahl) override
    {
        breiteCm = wahl.breiteCm;
        hoeheCm = wahl.hoeheCm;
        wahl.breiteCm = neueBreiteCm;
        wahl.hoeheCm = neueHoeheCm;
        wahl.hintergrundWieBildschirm = neuerHintergrund;
        wahl.allePunkte = neuAllePunkte;
        return groesseOk;
    }
    // Prints into this PDF file instead of a printer; empty cancels.
    QString druckPdf;
    bool DruckerWaehlen(QPrinter& drucker) override;
};

inline bool Drehbuch::DruckerWaehlen(QPrinter& drucker)
{
    if (druckPdf.isEmpty())
        return false;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(druckPdf);
    return true;
}

}  // namespace bogenzeit_test
