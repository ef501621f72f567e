#pragma once

#include "dialogs/KoerperDLG.h"

class QLabel;

// "Festlegen einer Strecke": start and end point, each an existing point or
// a new name with coordinates, and the length shown as it is typed.
class TStreckenDLG : public TKoerperDLG {
    Q_OBJECT
public:
    TStreckenDLG(TFarbwahl& farbwahl, QWidget* eltern = nullptr);

protected:
    void Neuvorbereiten() override;
    void Elementzeigen() override;
    TPruefergebnis Pruefen() override;
    int Elementuebernehmen() override;
    void FuerNaechstesVorbereiten() override;
    void Geaendert(int box) override;

private:
    QLabel* laenge_ = nullptr;
};
