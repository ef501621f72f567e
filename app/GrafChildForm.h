#pragma once

#include <QString>
#include <QWidget>

class TMainForm;

// The window of one open document, a child of the frame's document area.
class tGrafChildForm : public QWidget {
    Q_OBJECT
public:
    tGrafChildForm(TMainForm& hauptfenster, int fensternummer, QWidget* eltern = nullptr);

    int Fensternummer() const { return fensternummer_; }
    bool Mehrfachwahl() const { return mehrfachwahl_; }

    QString Dateiname;
    bool Geaendert = false;

    // Prepares a new, empty document and places the window; the window must
    // already sit in the frame's document area.
    void FormShow();

    // Asks whether to save a modified document; false keeps the window open.
    bool FormCloseQuery();
    // The question was already answered for this window (program end).
    void AbfrageErledigt() { abfrageErledigt_ = true; }

    // Closes the window together with its frame in the document area.
    bool Schliessen();

signals:
    void Geschlossen(tGrafChildForm* fenster);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void Platzieren();

    TMainForm& haupt_;
    int fensternummer_;
    bool mehrfachwahl_ = false;
    bool abfrageErledigt_ = false;
    bool geschlossen_ = false;
};
