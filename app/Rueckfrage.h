#pragma once

#include "document/Rueckfrage.h"

class QPrinter;

// The questions of the windows: those of the commands plus the printer set-up.
class TFensterRueckfrage : public TRueckfrage {
public:
    // Printer set-up on the program's printer; false when cancelled.
    virtual bool Druckereinstellungen(QPrinter& drucker) = 0;
};

// The real dialogs: QMessageBox, QFileDialog and QPageSetupDialog, over the
// program's active window.
class TDialogRueckfrage : public TFensterRueckfrage {
public:
    Antwort JaNeinAbbrechen(const QString& titel, const QString& text) override;
    Antwort JaNein(const QString& titel, const QString& text) override;
    void Warnung(const QString& titel, const QString& text) override;
    void Information(const QString& titel, const QString& text) override;
    bool Druckereinstellungen(QPrinter& drucker) override;
    QString DokumentWaehlen(const QString& titel, const QString& ordner, bool& schreibgeschuetzt) override;
    QString SpeicherortWaehlen(const QString& titel, const QString& ordner, const QString& vorschlag) override;
};
