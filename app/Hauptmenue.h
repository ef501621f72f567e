#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QString;

// The main menu of the frame. Field names are the item names; every action
// carries its help context number as data(), the window commands their tag
// in the property "Tag".
struct THauptmenue {
    // "&Datei"
    QMenu* Datei = nullptr;
    QAction *Neu = nullptr, *Oeffnen = nullptr, *Einfuegen = nullptr, *Schliessen = nullptr,
            *Speichern = nullptr, *Speichern_unter = nullptr, *Grafik_speichern = nullptr,
            *Grafik_Drucken = nullptr, *Druckereinstellungen = nullptr, *Beenden = nullptr;
    // "&Bearbeiten"
    QMenu* Bearbeiten = nullptr;
    QAction *Rueckgaengig = nullptr, *Wiederholen = nullptr, *Kopieren = nullptr, *Loeschen = nullptr, *Einstellungen = nullptr;
    // "F&estlegen"
    QMenu* Objekte = nullptr;
    QMenu* Festlegen = nullptr;
    QAction *Punkt = nullptr, *Gerade = nullptr, *Ebene = nullptr, *Strecke = nullptr, *Pfeil = nullptr,
            *Vektor = nullptr, *Dreieck = nullptr, *Pyramide3seitig1 = nullptr;
    QMenu* Erzeugen = nullptr;
    QAction *ErzPunkt = nullptr, *ErzGerade = nullptr, *ErzEbene = nullptr, *ErzStrecke = nullptr,
            *ErzPfeil = nullptr, *ErzVektor = nullptr, *ErzDreieck = nullptr, *ErzPyramide = nullptr;
    // "&Konstruieren"
    QMenu* Konstruieren = nullptr;
    QAction *Schneiden = nullptr, *Loteerzeugen = nullptr, *Mittebilden = nullptr;
    // Check item, the program's setting: "&Lot erzeugen" also builds the foot point.
    QAction* LotMitFusspunkt = nullptr;
    QMenu* Verknuepfen = nullptr;
    QAction *VSumme = nullptr, *VGegen = nullptr, *MVProdukt = nullptr;
    // "&Abbilden"
    QMenu* Abbildungen = nullptr;
    QAction *Spiegelung = nullptr, *MStreckung = nullptr, *Projektion = nullptr, *N12 = nullptr,
            *Pspiegeln = nullptr, *Gspiegeln = nullptr, *Espiegeln = nullptr, *Strecken = nullptr,
            *Oprojezieren = nullptr, *Pprojezieren = nullptr;
    // "&Messen"
    QMenu* Messen = nullptr;
    QAction *MessWinkel = nullptr, *MessLaenge = nullptr, *MessFlaeche = nullptr, *MessVolumen = nullptr;
    // "An&sicht"
    QMenu* Ansicht = nullptr;
    QAction *Koordinatenachsen = nullptr, *Koordinatenebenen = nullptr, *Zoomout = nullptr,
            *ZoomIn = nullptr, *BereichZuruecksetzen = nullptr, *Ausgangszustand = nullptr;
    // "&Standardansichten"; its last item is Ausgangszustand again.
    QMenu* Standardansichten = nullptr;
    QAction *Schraegbild = nullptr, *Draufsicht = nullptr, *Vorderansicht = nullptr, *Seitenansicht = nullptr;
    // Check item: every element's name is shown.
    QAction* AlleNamen = nullptr;
    // "&Fenster"; the list of open documents follows FensterlisteTrenner
    QMenu* Fenster = nullptr;
    QAction *AnordnenHorizontal = nullptr, *AnordnenVertikal = nullptr, *Ueberlappend = nullptr,
            *AlleFensterschliessen = nullptr, *FensterlisteTrenner = nullptr;
    // "&Hilfe"
    QMenu* Hilfe = nullptr;
    QAction *HilfeInhalt = nullptr, *Hilfeverwenden = nullptr, *Info_ueber = nullptr;

    // Builds every menu with captions, short cuts, separators, help numbers
    // and start states into the menu bar.
    void Aufbauen(QMenuBar* leiste);
};

// Help context number of a menu item (0 when it has none).
int Hilfekontext(const QAction* eintrag);
