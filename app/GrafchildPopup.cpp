/*
 * Builds the document window's popup menu. Each item forwards its triggered signal to the matching
 * main-menu action, so the main menu's handler runs and the popup needs no handlers of its own.
 * The three new-input items start visible. The two separators and every item for marked objects or
 * constructions start hidden, leaving their showing to whoever evaluates the marks.
 */
#include "app/GrafchildPopup.h"

#include "app/Hauptmenue.h"

#include <QAction>
#include <QMenu>

namespace {

// Adds a titled item under the given object name, visible only when sichtbar is true. Triggering
// the item triggers befehl, so both lead to one command.
QAction* Eintrag(QMenu* menue, const char* name, const QString& titel, QAction* befehl, bool sichtbar)
{
    auto* a = menue->addAction(titel);
    a->setObjectName(QString::fromLatin1(name));
    a->setVisible(sichtbar);
    QObject::connect(a, &QAction::triggered, befehl, &QAction::trigger);
    return a;
}

// A separator gets an object name like the items and always starts hidden.
QAction* Trenner(QMenu* menue, const char* name)
{
    auto* a = menue->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    a->setVisible(false);
    return a;
}

}  // namespace

void TGrafchildPopup::Aufbauen(QWidget* eltern, const THauptmenue& m)
{
    // The menu is parented to eltern, so Qt deletes it with that widget. Every pointer in the
    // struct stays null until this runs.
    Menue = new QMenu(eltern);
    Menue->setObjectName(QStringLiteral("GrafchildPopupMenu"));
    // These three items run the same actions as the main menu's "durch &Neueingabe" submenu.
    PUPunktfestlegen = Eintrag(Menue, "PUPunktfestlegen", QStringLiteral("Punkt durch Neueingabe festlegen..."), m.Punkt, true);
    PUGeradefestlegen =
        Eintrag(Menue, "PUGeradefestlegen", QStringLiteral("Gerade durch Neueingabe festlegen..."), m.Gerade, true);
    PUEbenefestlegen = Eintrag(Menue, "PUEbenefestlegen", QStringLiteral("Ebene durch Neueingabe festlegen..."), m.Ebene, true);
    PUStrich1 = Trenner(Menue, "PUStrich1");
    // From here on the items mirror the main menu's "durch &markierte Objekte" submenu, in the
    // same order and with the same separator place.
    PUPunkterzeugen =
        Eintrag(Menue, "PUPunkterzeugen", QStringLiteral("Punkt durch markierte Objekte festlegen"), m.ErzPunkt, false);
    PUGeradeerzeugen =
        Eintrag(Menue, "PUGeradeerzeugen", QStringLiteral("Gerade durch markierte Objekte festlegen"), m.ErzGerade, false);
    PUEbeneerzeugen =
        Eintrag(Menue, "PUEbeneerzeugen", QStringLiteral("Ebene durch markierte Objekte festlegen"), m.ErzEbene, false);
    PUStreckeerzeugen = Eintrag(Menue, "PUStreckeerzeugen", QStringLiteral("Strecke durch markierte Objekte festlegen"),
                                m.ErzStrecke, false);
    PUPfeilerzeugen =
        Eintrag(Menue, "PUPfeilerzeugen", QStringLiteral("Pfeil durch markierte Objekte festlegen"), m.ErzPfeil, false);
    PUVektorerzeugen =
        Eintrag(Menue, "PUVektorerzeugen", QStringLiteral("Vektor durch markierte Objekte festlegen"), m.ErzVektor, false);
    PUDreieckerzeugen = Eintrag(Menue, "PUDreieckerzeugen", QStringLiteral("Dreieck durch markierte Objekte festlegen"),
                                m.ErzDreieck, false);
    PUPyramideerzeugen = Eintrag(Menue, "PUPyramideerzeugen",
                                 QStringLiteral("Pyramide durch markierte Objekte festlegen"), m.ErzPyramide, false);
    PUStrich2 = Trenner(Menue, "PUStrich2");
    // The last three items trigger the main menu's construction actions Schneiden, Loteerzeugen
    // and Mittebilden.
    PUSchneiden = Eintrag(Menue, "PUSchneiden", QStringLiteral("Schneiden"), m.Schneiden, false);
    PULoterzeugen = Eintrag(Menue, "PULoterzeugen", QStringLiteral("Lot erzeugen"), m.Loteerzeugen, false);
    PUMittebilden = Eintrag(Menue, "PUMittebilden", QStringLiteral("Mitte bilden"), m.Mittebilden, false);
}
