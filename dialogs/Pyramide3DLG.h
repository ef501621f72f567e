#pragma once

#include "dialogs/KoerperDLG.h"

class QComboBox;
class QGroupBox;
class QLabel;

// "Erzeugen einer Pyramide": an apex over an existing triangle, the volume
// shown as it is typed.
class TPyramide3DLG : public TKoerperDLG {
    Q_OBJECT
public:
    TPyramide3DLG(TFarbwahl& farbwahl, QWidget* eltern = nullptr);

protected:
    void Neuvorbereiten() override;
    void Elementzeigen() override;
    TPruefergebnis Pruefen() override;
    int Elementuebernehmen() override;
    void FuerNaechstesVorbereiten() override;
    void Geaendert(int box) override;

private:
    TKoerpereingabe eingabe() const;

    QGroupBox* dreieckBox_ = nullptr;
    QComboBox* dreieck_ = nullptr;
    QLabel* volumen_ = nullptr;
};
