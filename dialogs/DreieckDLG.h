#pragma once

#include "dialogs/KoerperDLG.h"

#include <array>

class QLabel;

// "Festlegen eines Dreiecks": three points, the area and the three angles
// shown as they are typed.
class TDreieckDLG : public TKoerperDLG {
    Q_OBJECT
public:
    TDreieckDLG(TFarbwahl& farbwahl, QWidget* eltern = nullptr);

protected:
    void Neuvorbereiten() override;
    void Elementzeigen() override;
    TPruefergebnis Pruefen() override;
    int Elementuebernehmen() override;
    void FuerNaechstesVorbereiten() override;
    void Geaendert(int box) override;

private:
    QLabel* flaeche_ = nullptr;
    std::array<QLabel*, 3> winkel_{};
};
