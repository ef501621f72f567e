#pragma once

#include <QString>

// Everything that waits for the user in a modal dialog of the system goes
// through these interfaces, so that commands and dialogs ask without knowing
// any window and tests answer from a script. The window layers implement them
// with message boxes and file dialogs.

// The messages and yes/no questions: all a dialog asks while it is open.
class TMeldungsfrage {
public:
    enum class Antwort { Ja, Nein, Abbrechen };

    virtual ~TMeldungsfrage() = default;

    // Warning icon, buttons "Ja", "Nein", "Abbrechen".
    virtual Antwort JaNeinAbbrechen(const QString& titel, const QString& text) = 0;
    // Warning icon, buttons "Ja" and "Nein".
    virtual Antwort JaNein(const QString& titel, const QString& text) = 0;
    // Warning icon, one "OK" button.
    virtual void Warnung(const QString& titel, const QString& text) = 0;
    // Information icon, one "OK" button.
    virtual void Information(const QString& titel, const QString& text) = 0;
};

// What the commands ask: the messages and the choice of a document file.
class TRueckfrage : public TMeldungsfrage {
public:

    // Choosing a document to read: the path, empty when cancelled.
    // schreibgeschuetzt tells whether the user asked to open it read-only.
    virtual QString DokumentWaehlen(const QString& titel, const QString& ordner, bool& schreibgeschuetzt) = 0;
    // Choosing where to save a document: the path, empty when cancelled.
    // Overwriting an existing file has been confirmed.
    virtual QString SpeicherortWaehlen(const QString& titel, const QString& ordner, const QString& vorschlag) = 0;
};
