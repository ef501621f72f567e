#pragma once

#include "curves/fenster/Rueckfrage.h"

class QWidget;

namespace bogenzeit {

// Message boxes and file dialogs of the running program.
class DialogRueckfrage : public Rueckfrage {
public:
    explicit DialogRueckfrage(QWidget* eltern) : eltern_(eltern) {}

    void Fehler(const QString& text) override;
    bool FrageJaNein(const QString& text) override;
    void Info(const QString& text) override;
    QString OeffnenDatei() override;
    QString SpeichernDatei() override;
    QString ExportDatei() override;
    bool Ausgabe(Ausgabewahl& wahl) override;
    bool DruckerWaehlen(QPrinter& drucker) override;

private:
    QWidget* eltern_;
    QString ordner_;  // the folder of the last file, for the next dialog
    QString bildordner_;  // the same for pictures
};

}  // namespace bogenzeit
