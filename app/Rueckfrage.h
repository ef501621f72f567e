#pragma once

#include "document/Rueckfrage.h"

#include <QSize>

class QDialog;
class QPrinter;

// The questions of the windows: those of the commands plus the printer set-up.
class TFensterRueckfrage : public TRueckfrage {
public:
    // Printer set-up on the program's printer; false when cancelled.
    virtual bool Druckereinstellungen(QPrinter& drucker) = 0;
    // Qt's print dialog before a printout; false when cancelled.
    virtual bool Drucken(QPrinter& drucker) = 0;
    // A window's own modal dialog, made ready by the caller; true when
    // accepted.
    virtual bool DialogAusfuehren(QDialog& dialog) = 0;
    // "Grafik-Datei speichern unter": a file for a graphic, the kind chosen
    // by its filter; empty when cancelled.
    virtual QString GrafikdateiWaehlen(const QString& titel, const QString& ordner) = 0;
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
    bool Drucken(QPrinter& drucker) override;
    bool DialogAusfuehren(QDialog& dialog) override;
    QString GrafikdateiWaehlen(const QString& titel, const QString& ordner) override;
    QString DokumentWaehlen(const QString& titel, const QString& ordner, bool& schreibgeschuetzt) override;
    QString SpeicherortWaehlen(const QString& titel, const QString& ordner, const QString& vorschlag) override;
};

// The size the next file dialog opens at: the last one the user gave a file
// dialog in this run, at first one that shows names and dates uncut.
QSize Dateidialoggroesse();
