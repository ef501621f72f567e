#pragma once

#include "dialogs/Meldungsboxen.h"

#include "persistence/Einstellungswerte.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QLabel;
class TFarbwahl;
class THilfe;

// "Standard-Einstellungen": the defaults of new elements, auxiliary lines,
// new coordinate systems and the number output, on seven pages. "OK" takes
// the values back through persistence/Einstellungswerte.h; the two colour
// panels write their colour into the settings as soon as it is chosen.
class TEinstDLG : public QDialog, public TDialogfragen {
    Q_OBJECT
public:
    TEinstDLG(TEinstellungen& einstellungen, TZahlenausgabe& zahlenausgabe, TFarbwahl& farbwahl, THilfe* hilfe,
              QWidget* eltern = nullptr);

    // The help topic of the page shown.
    QString Hilfethema() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* Seite(QWidget* inhalt);
    QWidget* AllgemeinSeite();
    QWidget* PunkteSeite();
    QWidget* GeradenSeite();
    QWidget* EbenenSeite();
    QWidget* HilfslinienSeite();
    QWidget* KoordinatensystemSeite();
    QWidget* ZahlenausgabeSeite();
    QLabel* Farbpanel(const char* name);
    void PanelZeigen(QLabel* panel, TFarbe farbe);
    void FormShow();
    void OkClick();

    TEinstellungen& einstellungen_;
    TZahlenausgabe& zahlenausgabe_;
    TFarbwahl& farbwahl_;
    THilfe* hilfe_;

    QTabWidget* seiten_ = nullptr;
    QLabel* standardfarbe_ = nullptr;
    QButtonGroup* namesichtbar_ = nullptr;
    QComboBox* punktform_ = nullptr;
    QSpinBox* punktdicke_ = nullptr;
    QSpinBox* geradendicke_ = nullptr;
    QButtonGroup* weisslinie_ = nullptr;
    QSpinBox* ebenenrand_ = nullptr;
    QSpinBox* ebenentransparenz_ = nullptr;
    int gespeicherteTransparenz_ = 1;   // the grade the record held when shown
    QLabel* hilfslinienfarbe_ = nullptr;
    QComboBox* hilfslinienstil_ = nullptr;
    QButtonGroup* hilfslinien_ = nullptr;
    QButtonGroup* skalierung_ = nullptr;
    QSpinBox* halbseite_ = nullptr;
    QSpinBox* koordtransparenz_ = nullptr;
    QCheckBox *exy_ = nullptr, *eyz_ = nullptr, *exz_ = nullptr;
    QCheckBox* brueche_ = nullptr;
    QLineEdit* maxNenner_ = nullptr;
    QSpinBox* nachkomma_ = nullptr;
    QCheckBox* wurzeln_ = nullptr;
};
