#pragma once

#include "dialogs/ElementDLG.h"
#include "document/Ebeneneingabe.h"

#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TNamenbox;

// "Festlegen einer Ebene" in eight forms. The form and its rules live in
// TEbenenformular; the window passes on what the user does and shows the
// form's state.
class TEbenenDLG : public TElementDLG {
    Q_OBJECT
public:
    TEbenenDLG(TFarbwahl& farbwahl, QWidget* eltern = nullptr);

    const TEbenenformular& Formular() const { return formular_; }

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
    QGroupBox* Geradenbox(const QString& titel, const char* boxname, int geradenfeld, const char* listenname);
    void Feldverbinden(QLineEdit* feld, int index);

    TEbenenformular formular_;
    std::array<QRadioButton*, AnzahlEbenenformen> formKnopf_{};
    std::array<std::vector<QWidget*>, AnzahlEbenenformen> boxen_{};
    QStackedWidget* formen_ = nullptr;   // one page of boxes per form
    std::array<QLineEdit*, AnzahlEbenenfelder> felder_{};
    std::array<TNamenbox*, AnzahlEbenennamenfelder> namen_{};
    std::array<QComboBox*, AnzahlEbenengeradenfelder> geraden_{};
    QSpinBox* transparenz_ = nullptr;
    bool zeigt_ = false;
};
