#include "app/Elementdialoge.h"

#include "dialogs/GeradenDLG.h"
#include "dialogs/PunktDLG.h"
#include "dialogs/VektorDLG.h"
#include "document/Dokument.h"

TElementdialoge::TElementdialoge(TEinstellungen& einstellungen, QWidget* eltern)
    : farbwahl_(einstellungen),
      punkt_(new TPunktDLG(farbwahl_, eltern)),
      vektor_(new TVektorDLG(farbwahl_, eltern)),
      gerade_(new TGeradenDLG(farbwahl_, eltern))
{
}

TElementDLG* TElementdialoge::Dialog(int art) const
{
    switch (art) {
    case DfrPunkt: return punkt_;
    case DVektor: return vektor_;
    case DGerade: return gerade_;
    default: return nullptr;
    }
}

int TElementdialoge::Neueingabe(int art, TDokument& dokument)
{
    TElementDLG* dialog = Dialog(art);
    return dialog ? dialog->Neu(dokument) : 0;
}

bool TElementdialoge::Bearbeiten(TDokument& dokument, int slot)
{
    const TDreiDBasisElement* e = dokument.Liste().Element(slot);
    TElementDLG* dialog = e ? Dialog(e->Elementart) : nullptr;
    if (!dialog) return false;
    dokument.AktuellesElement = static_cast<std::uint16_t>(slot);
    return dialog->Bearbeiten(dokument, slot);
}

void TElementdialoge::HilfeSetzen(THilfe* hilfe)
{
    for (TElementDLG* d : {static_cast<TElementDLG*>(punkt_), static_cast<TElementDLG*>(vektor_),
                           static_cast<TElementDLG*>(gerade_)})
        d->HilfeSetzen(hilfe);
}
