#pragma once

class QAction;
class QMenu;
class QWidget;
struct THauptmenue;

// The popup menu of a document window. Its items run the commands of the
// main menu, so they follow the main menu's handlers and enabled states. The
// items below PUStrich1 are shown by the mark evaluation when it opens; with
// nothing marked only the three "durch Neueingabe" items remain.
struct TGrafchildPopup {
    QMenu* Menue = nullptr;
    QAction *PUPunktfestlegen = nullptr, *PUGeradefestlegen = nullptr, *PUEbenefestlegen = nullptr,
            *PUStrich1 = nullptr;
    QAction *PUPunkterzeugen = nullptr, *PUGeradeerzeugen = nullptr, *PUEbeneerzeugen = nullptr,
            *PUStreckeerzeugen = nullptr, *PUPfeilerzeugen = nullptr, *PUVektorerzeugen = nullptr,
            *PUDreieckerzeugen = nullptr, *PUPyramideerzeugen = nullptr, *PUStrich2 = nullptr;
    QAction *PUSchneiden = nullptr, *PULoterzeugen = nullptr, *PUMittebilden = nullptr;

    void Aufbauen(QWidget* eltern, const THauptmenue& hauptmenue);
};
