#pragma once

#include <QString>

class QWidget;
class QPrinter;

// Everything that waits for the user in a modal system dialog goes through
// this interface, so the windows can be driven by tests with scripted answers.
class TRueckfrage {
public:
    enum class Antwort { Ja, Nein, Abbrechen };

    virtual ~TRueckfrage() = default;

    // Warning icon, buttons "Ja", "Nein", "Abbrechen".
    virtual Antwort JaNeinAbbrechen(QWidget* eltern, const QString& titel, const QString& text) = 0;
    // Warning icon, buttons "Ja" and "Nein".
    virtual Antwort JaNein(QWidget* eltern, const QString& titel, const QString& text) = 0;
    // Warning icon, one "OK" button.
    virtual void Warnung(QWidget* eltern, const QString& titel, const QString& text) = 0;
    // Printer set-up on the program's printer; false when cancelled.
    virtual bool Druckereinstellungen(QWidget* eltern, QPrinter& drucker) = 0;

    // Choosing a document to read: the path, empty when cancelled.
    // schreibgeschuetzt tells whether the user asked to open it read-only.
    virtual QString DokumentWaehlen(QWidget* eltern, const QString& titel, const QString& ordner,
                                    bool& schreibgeschuetzt) = 0;
    // Choosing where to save a document: the path, empty when cancelled.
    // Overwriting an existing file has been confirmed.
    virtual QString SpeicherortWaehlen(QWidget* eltern, const QString& titel, const QString& ordner,
                                       const QString& vorschlag) = 0;
};

// The real dialogs: QMessageBox and QPageSetupDialog.
class TDialogRueckfrage : public TRueckfrage {
public:
    Antwort JaNeinAbbrechen(QWidget* eltern, const QString& titel, const QString& text) override;
    Antwort JaNein(QWidget* eltern, const QString& titel, const QString& text) override;
    void Warnung(QWidget* eltern, const QString& titel, const QString& text) override;
    bool Druckereinstellungen(QWidget* eltern, QPrinter& drucker) override;
    QString DokumentWaehlen(QWidget* eltern, const QString& titel, const QString& ordner,
                            bool& schreibgeschuetzt) override;
    QString SpeicherortWaehlen(QWidget* eltern, const QString& titel, const QString& ordner,
                               const QString& vorschlag) override;
};
