#include "app/Elementdialoge.h"

#include "dialogs/GeradenDLG.h"
#include "dialogs/PunktDLG.h"
#include "dialogs/VektorDLG.h"
#include "document/Dokument.h"

TElementdialoge::TElementdialoge(TFarbwahl& farbwahl, THilfe* hilfe, QWidget* eltern)
    : punkt_(new TPunktDLG(farbwahl, eltern)),
      vektor_(new TVektorDLG(farbwahl, eltern)),
      gerade_(new TGeradenDLG(farbwahl, eltern))
{
    HilfeSetzen(hilfe);
}

std::vector<TElementDLG*> TElementdialoge::alle() const
{
    return {punkt_, vektor_, gerade_};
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
    for (TElementDLG* d : alle()) d->HilfeSetzen(hilfe);
}

void TElementdialoge::FarbwahlSetzen(TFarbwahl& farbwahl)
{
    for (TElementDLG* d : alle()) d->FarbwahlSetzen(farbwahl);
}
