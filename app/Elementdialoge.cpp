/*
 * Creates one dialog per element kind at construction. All of them are parented to the given
 * widget and share the colour choice. Requests are then routed by element kind: Neueingabe and
 * Bearbeiten find their dialog through Dialog, while HilfeSetzen and FarbwahlSetzen pass one
 * setting to every dialog in the list alle returns.
 */
#include "app/Elementdialoge.h"

#include "dialogs/DreieckDLG.h"
#include "dialogs/EbenenDLG.h"
#include "dialogs/GeradenDLG.h"
#include "dialogs/PfeilDLG.h"
#include "dialogs/Pyramide3DLG.h"
#include "dialogs/StreckenDLG.h"
#include "dialogs/PunktDLG.h"
#include "dialogs/VektorDLG.h"
#include "document/Dokument.h"

TElementdialoge::TElementdialoge(TFarbwahl& farbwahl, THilfe* hilfe, QWidget* eltern)
    : punkt_(new TPunktDLG(farbwahl, eltern)),
      vektor_(new TVektorDLG(farbwahl, eltern)),
      gerade_(new TGeradenDLG(farbwahl, eltern)),
      pfeil_(new TPfeilDLG(farbwahl, eltern)),
      strecke_(new TStreckenDLG(farbwahl, eltern)),
      dreieck_(new TDreieckDLG(farbwahl, eltern)),
      pyramide_(new TPyramide3DLG(farbwahl, eltern)),
      ebene_(new TEbenenDLG(farbwahl, eltern))
{
    // The help reaches all eight dialogs through the same loop that later help changes use.
    HilfeSetzen(hilfe);
}

std::vector<TElementDLG*> TElementdialoge::alle() const
{
    // The order matches the cases in Dialog. A dialog missing from this list would get neither
    // help nor colour changes.
    return {punkt_, vektor_, gerade_, pfeil_, strecke_, dreieck_, pyramide_, ebene_};
}

TElementDLG* TElementdialoge::Dialog(int art) const
{
    switch (art) {
    case DfrPunkt: return punkt_;
    case DVektor: return vektor_;
    case DGerade: return gerade_;
    case DPfeil: return pfeil_;
    case DStrecke: return strecke_;
    case DDreieck: return dreieck_;
    case DPyramide3: return pyramide_;
    case DEbene: return ebene_;
    // Any other kind gives nullptr, which Neueingabe turns into 0 and Bearbeiten into false.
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
    // An empty slot, or an element whose kind has no dialog, returns false before the document's
    // current element is changed.
    const TDreiDBasisElement* e = dokument.Liste().Element(slot);
    TElementDLG* dialog = e ? Dialog(e->Elementart) : nullptr;
    if (!dialog) return false;
    // The current element is set to the slot only once a dialog exists for it. The cast to 16 bits
    // truncates larger slot numbers.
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
