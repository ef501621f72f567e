#pragma once

#include "curves/fenster/Bildausgabe.h"

#include <QString>

class QPrinter;

namespace bogenzeit {

// Everything the window has to ask or tell the user in a modal box.
// The program answers through real dialogs; tests script the answers.
class Rueckfrage {
public:
    virtual ~Rueckfrage() = default;

    virtual void Fehler(const QString& text) = 0;       // error, OK
    virtual bool FrageJaNein(const QString& text) = 0;  // warning, Yes / No
    virtual void Info(const QString& text) = 0;         // the info box
    // File names; empty when the dialog was cancelled.
    virtual QString OeffnenDatei() = 0;
    virtual QString SpeichernDatei() = 0;  // asks before overwriting
    // A file for the picture, PNG, SVG or PDF; asks before overwriting.
    virtual QString ExportDatei() = 0;
    // The size in cm, background and picture area of a printed or exported
    // picture; comes in with the values to offer. False when cancelled.
    virtual bool Ausgabe(Ausgabewahl& wahl) = 0;
    // The printer set-up; false when cancelled.
    virtual bool DruckerWaehlen(QPrinter& drucker) = 0;
};

}  // namespace bogenzeit
