#pragma once

#include "dialogs/Meldungsboxen.h"

#include "scene/Ausgabeoptionen.h"

#include <QDialog>
#include <QSize>

#include <functional>

class QCheckBox;
class QLineEdit;
class TGraphBoxAbbildung;
class THilfe;

// " Optionen für die Ausgabe ": size, scale factors, frame and sphere of the
// next printout, graphic file or clipboard copy. The rules live in
// scene/Ausgabeoptionen.h; "O&k" takes the entries only when every edit holds
// a number, otherwise it names the field and the dialog stays open.
class TAusgabeDlg : public QDialog, public TDialogfragen {
    Q_OBJECT
public:
    // optionen: the program's; box: the active document's graph box mapping;
    // flaeche: the document's drawing area in screen pixels (box holds the
    // length of a screen pixel); drucker opens the printer set-up; hilfe may
    // be null.
    TAusgabeDlg(TAusgabeoptionen& optionen, TGraphBoxAbbildung& box, QSize flaeche,
                std::function<void()> drucker, THilfe* hilfe, QWidget* eltern = nullptr);

    static constexpr const char* Hilfethema = "IDH_Dialog_Ausgabe";

    // The entries as the dialog holds them now.
    TAusgabeEingabe Eingabe() const;

private:
    void Zeigen(const TAusgabeEingabe& e);
    void GroesseZeigen(int breite, int hoehe);
    void OKBtnClick();

    TAusgabeoptionen& optionen_;
    TGraphBoxAbbildung& box_;
    QSize flaeche_;
    THilfe* hilfe_;
    QLineEdit* breite_ = nullptr;
    QLineEdit* hoehe_ = nullptr;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QCheckBox* rahmen_ = nullptr;
    QCheckBox* sphaere_ = nullptr;
};
