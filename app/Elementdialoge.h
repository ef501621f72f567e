#pragma once

#include "dialogs/Farbwahl.h"

#include <vector>

class QWidget;
class TDokument;
class TElementDLG;
class TDreieckDLG;
class TEbenenDLG;
class TGeradenDLG;
class TPfeilDLG;
class TPyramide3DLG;
class TStreckenDLG;
class THilfe;
class TPunktDLG;
class TVektorDLG;

// The element dialogs of the program: made once at start and prepared anew
// for every use, all sharing the program's colour choice and help. Menus, popups, the drawing
// and the list window open them through the two operations below.
class TElementdialoge {
public:
    TElementdialoge(TFarbwahl& farbwahl, THilfe* hilfe, QWidget* eltern);

    // "durch &Neueingabe": new elements of the kind in the document; the
    // number written (0 when cancelled or the kind has no dialog).
    int Neueingabe(int art, TDokument& dokument);
    // The edit action: the element in the slot in its kind's dialog; true
    // when it was written.
    bool Bearbeiten(TDokument& dokument, int slot);

    // The dialog of a kind, or none.
    TElementDLG* Dialog(int art) const;
    void HilfeSetzen(THilfe* hilfe);
    void FarbwahlSetzen(TFarbwahl& farbwahl);

private:
    std::vector<TElementDLG*> alle() const;

    TPunktDLG* punkt_ = nullptr;
    TVektorDLG* vektor_ = nullptr;
    TGeradenDLG* gerade_ = nullptr;
    TPfeilDLG* pfeil_ = nullptr;
    TStreckenDLG* strecke_ = nullptr;
    TDreieckDLG* dreieck_ = nullptr;
    TPyramide3DLG* pyramide_ = nullptr;
    TEbenenDLG* ebene_ = nullptr;
};
