#pragma once

#include "dialogs/KoerperDLG.h"

#include <array>

class QRadioButton;
class QStackedWidget;

// "Festlegen eines Pfeils" in "Punkt-Punkt" (foot and tip; the arrow gets
// its own vector) or "Punkt-Vektor" (foot and direction vector).
class TPfeilDLG : public TKoerperDLG {
    Q_OBJECT
public:
    TPfeilDLG(TFarbwahl& farbwahl, QWidget* eltern = nullptr);

    const TPfeilformstand& Formstand() const { return stand_; }

protected:
    void Neuvorbereiten() override;
    void Elementzeigen() override;
    TPruefergebnis Pruefen() override;
    int Elementuebernehmen() override;
    void FuerNaechstesVorbereiten() override;
    void Geaendert(int box) override;

private:
    void FormZeigen(int form);
    void KnoepfeZeigen();
    TKoerpereingabe eingabe() const;

    std::array<QRadioButton*, 2> formKnopf_{};
    QStackedWidget* formen_ = nullptr;   // one page of boxes per form
    TPfeilformstand stand_;
    int gezeigt_ = 0;
};
