#pragma once

#include "dialogs/ElementDLG.h"
#include "document/Geradeneingabe.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

// "Festlegen einer Geraden" in "Parameterform", "Punkt-Punkt" or
// "Punkt-Vektor". The form and its rules live in TGeradenformular; the
// window passes on what the user does and shows the form's state.
class TGeradenDLG : public TElementDLG {
    Q_OBJECT
public:
    TGeradenDLG(TFarbwahl& farbwahl, QWidget* eltern = nullptr);

    const TGeradenformular& Formular() const { return formular_; }

protected:
    void Neuvorbereiten() override;
    void Elementzeigen() override;
    TPruefergebnis Pruefen() override;
    int Elementuebernehmen() override;
    void FuerNaechstesVorbereiten() override;
    void NameGeaendert(const QString& name) override;

private:
    void Zeigen();
    void FormKlick(int form);

    TGeradenformular formular_;
    std::array<QRadioButton*, 3> formKnopf_{};
    QStackedWidget* formen_ = nullptr;
    std::array<QGroupBox*, 5> boxen_{};   // parameter, 1. point, 2. point, start point, direction vector
    std::array<QLineEdit*, AnzahlGeradenfelder> felder_{};
    std::array<QComboBox*, AnzahlGeradennamenfelder> namen_{};
    QCheckBox* rand_ = nullptr;
    QCheckBox* hilfslinien_ = nullptr;
    bool zeigt_ = false;
};
