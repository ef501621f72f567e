#pragma once

#include <QString>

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
};

}  // namespace bogenzeit
