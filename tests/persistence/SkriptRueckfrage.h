/*
 * Replaces the interactive dialogs of the base class with queues and logs, so tests can drive file
 * commands without a user. Every question, warning, information and file dialog call is appended
 * to a public list in call order. Answers are taken from antworten and dateien, so a test fills
 * these before a command and reads the logs after it. Entries are consumed, so each call sees the
 * next answer or the default.
 */
#pragma once

#include "document/Rueckfrage.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers the program's questions from a script and remembers what was asked.
template <class Basis>
class TSkriptRueckfrageAuf : public Basis {
public:
    using Antwort = TRueckfrage::Antwort;

    // mitAbbrechen tells a JaNeinAbbrechen question from a JaNein one.
    struct Frage {
        QString titel;
        QString text;
        bool mitAbbrechen;
    };
    QList<Antwort> antworten;   // taken from the front; empty means "Nein"
    QList<Frage> gefragt;

    Antwort JaNeinAbbrechen(const QString& titel, const QString& text) override
    {
        gefragt.append({titel, text, true});
        return naechste();
    }
    Antwort JaNein(const QString& titel, const QString& text) override
    {
        gefragt.append({titel, text, false});
        return naechste();
    }
    QStringList warnungen;
    void Warnung(const QString&, const QString& text) override { warnungen.append(text); }
    QStringList informationen;
    void Information(const QString&, const QString& text) override { informationen.append(text); }

    // Answers of the file dialogs, taken from the front; empty means cancelled.
    QStringList dateien;
    struct Dateidialog {
        QString titel;
        QString ordner;
        QString vorschlag;
    };
    QList<Dateidialog> dateidialoge;
    // This value is copied into the read-only out-parameter on each DokumentWaehlen call.
    bool schreibschutzAnkreuzen = false;

    QString DokumentWaehlen(const QString& titel, const QString& ordner, bool& schreibgeschuetzt) override
    {
        // The open dialog has no suggested name, so vorschlag stays empty.
        dateidialoge.append({titel, ordner, {}});
        schreibgeschuetzt = schreibschutzAnkreuzen;
        return dateien.isEmpty() ? QString() : dateien.takeFirst();
    }
    QString SpeicherortWaehlen(const QString& titel, const QString& ordner, const QString& vorschlag) override
    {
        dateidialoge.append({titel, ordner, vorschlag});
        return dateien.isEmpty() ? QString() : dateien.takeFirst();
    }

private:
    Antwort naechste() { return antworten.isEmpty() ? Antwort::Nein : antworten.takeFirst(); }
};
