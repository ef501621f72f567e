#pragma once

#include "dialogs/ElementDLG.h"
#include "document/Punkteingabe.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

// "Festlegen eines Punktes": a point by its coordinates or as a start point
// moved by a vector. A new point outside the display range brings the
// question whether the coordinate system is to grow.
class TPunktDLG : public TElementDLG {
    Q_OBJECT
public:
    TPunktDLG(TFarbwahl& farbwahl, QWidget* eltern = nullptr);

protected:
    void Neuvorbereiten() override;
    void Elementzeigen() override;
    TPruefergebnis Pruefen() override;
    int Elementuebernehmen() override;
    void FuerNaechstesVorbereiten() override;
    void NameGeaendert(const QString& name) override;

private:
    void Anzeigen(const TPunktanzeige& a);
    void FormKlick(int form);
    void EditXYZReadonly(bool gesperrt);
    TPunkteingabe Eingabe() const;

    QRadioButton* koordinatenButton_ = nullptr;
    QRadioButton* anfangspunktButton_ = nullptr;
    QGroupBox* formBox_ = nullptr;
    QStackedWidget* formen_ = nullptr;
    QGroupBox* koordinatenBox_ = nullptr;
    QGroupBox* anfangspunktBox_ = nullptr;
    QGroupBox* vektorBox_ = nullptr;
    QLabel* echo_ = nullptr;
    std::array<QLineEdit*, 3> xyz_{};
    QComboBox* anfangspunkt_ = nullptr;
    QComboBox* vektor_ = nullptr;
    QComboBox* darstellung_ = nullptr;
    QCheckBox* hilfslinien_ = nullptr;
    std::optional<TKoord3D> gesperrt_;   // the point the locked edits show
    bool sichtbar_ = true;               // the answer to the display-range question
};
