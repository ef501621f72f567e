#pragma once

#include "dialogs/ElementDLG.h"
#include "document/Punkteingabe.h"

class TPfeilname;
class TSpalte;

// "Festlegen eines Vektors": a free vector by its components. A vector
// given by other elements, or derived, can only be renamed.
class TVektorDLG : public TElementDLG {
    Q_OBJECT
public:
    TVektorDLG(TFarbwahl& farbwahl, QWidget* eltern = nullptr);

protected:
    void Neuvorbereiten() override;
    void Elementzeigen() override;
    TPruefergebnis Pruefen() override;
    int Elementuebernehmen() override;
    void FuerNaechstesVorbereiten() override;
    void NameGeaendert(const QString& name) override;

private:
    void Anzeigen(const TVektoranzeige& a);
    void EditXYZReadonly(bool gesperrt);
    TVektoreingabe Eingabe() const;

    TPfeilname* echo_ = nullptr;
    TSpalte* komponenten_ = nullptr;
    bool gesperrt_ = false;
};
