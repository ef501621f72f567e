/*
 * Builds the main menu bar. Each submenu and most items get an object name, a caption and a help
 * context number stored as the action's data, which Hilfekontext reads back. Items passed aus
 * start disabled, and the mapping placeholders with their separator start hidden. The Fenster
 * items store 0 as help and carry their numbers in a Tag property instead. Aufbauen fills every
 * pointer member, so it must run before any of them is used.
 */
#include "app/Hauptmenue.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The help number is stored only when it is nonzero. Items given 0 keep an empty data variant,
// which Hilfekontext reads as 0.
QAction* Eintrag(QMenu* menue, const char* name, const QString& titel, int hilfe, bool an = true)
{
    auto* a = menue->addAction(titel);
    a->setObjectName(QString::fromLatin1(name));
    if (hilfe) a->setData(hilfe);
    a->setEnabled(an);
    return a;
}

// oben must be a QMenuBar or a QMenu: anything that is not a menu bar is treated as a menu.
QMenu* Untermenue(QWidget* oben, const char* name, const QString& titel, int hilfe)
{
    QMenu* m = nullptr;
    if (auto* leiste = qobject_cast<QMenuBar*>(oben))
        m = leiste->addMenu(titel);
    else
        m = static_cast<QMenu*>(oben)->addMenu(titel);
    m->setObjectName(QString::fromLatin1(name));
    // The menu and its action share one name. The help number goes on the action, which is the
    // entry shown in the bar or the parent menu, so Hilfekontext finds it there.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setData(hilfe);
    return m;
}

}  // namespace

int Hilfekontext(const QAction* eintrag)
{
    // A null action, an action without data, and data that is not a number all give 0.
    return eintrag ? eintrag->data().toInt() : 0;
}

void THauptmenue::Aufbauen(QMenuBar* leiste)
{
    // aus names the false passed as an, marking items that start disabled.
    const bool aus = false;

    Datei = Untermenue(leiste, "Datei", QStringLiteral("&Datei"), 100);
    Neu = Eintrag(Datei, "Neu", QStringLiteral("&Neu"), 105);
    Oeffnen = Eintrag(Datei, "Oeffnen", QStringLiteral("Ö&ffnen..."), 110);
    Einfuegen = Eintrag(Datei, "Einfuegen", QStringLiteral("E&infügen..."), 115);
    Datei->addSeparator();
    // Closing, saving, graphic output and printer setup start disabled. Neu, Öffnen, Einfügen and
    // Beenden start enabled.
    Schliessen = Eintrag(Datei, "Schliessen", QStringLiteral("S&chließen"), 120, aus);
    Speichern = Eintrag(Datei, "Speichern", QStringLiteral("&Speichern"), 125, aus);
    Speichern_unter = Eintrag(Datei, "Speichern_unter", QStringLiteral("Speichern &unter..."), 130, aus);
    Datei->addSeparator();
    Grafik_speichern = Eintrag(Datei, "Grafik_speichern", QStringLiteral("&Grafik speichern..."), 135, aus);
    Datei->addSeparator();
    Grafik_Drucken = Eintrag(Datei, "Grafik_Drucken", QStringLiteral("Grafik &drucken..."), 140, aus);
    Druckereinstellungen =
        Eintrag(Datei, "Druckereinstellungen", QStringLiteral("Drucker&einstellungen..."), 145, aus);
    Datei->addSeparator();
    Beenden = Eintrag(Datei, "Beenden", QStringLiteral("&Beenden"), 150);
    Beenden->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    Bearbeiten = Untermenue(leiste, "Bearbeiten", QStringLiteral("&Bearbeiten"), 200);
    // Rückgängig and Wiederholen both start disabled and share help context 210.
    Rueckgaengig = Eintrag(Bearbeiten, "Rueckgaengig", QStringLiteral("&Rückgängig"), 210, aus);
    // Strg+R as always, and the keys every other program uses.
    Rueckgaengig->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Wiederholen = Eintrag(Bearbeiten, "Wiederholen", QStringLiteral("&Wiederholen"), 210, aus);
    Wiederholen->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Bearbeiten->addSeparator();
    Kopieren = Eintrag(Bearbeiten, "Kopieren", QStringLiteral("&Kopieren (Grafik)..."), 220, aus);
    Kopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Bearbeiten->addSeparator();
    // The Delete key runs Löschen only while the action is enabled.
    Loeschen = Eintrag(Bearbeiten, "Loeschen", QStringLiteral("&Löschen (markierte Objekte)"), 230, aus);
    Loeschen->setShortcut(QKeySequence(Qt::Key_Delete));
    Bearbeiten->addSeparator();
    // Einstellungen is enabled from the start and gets Ctrl+E.
    Einstellungen = Eintrag(Bearbeiten, "Einstellungen", QStringLiteral("&Einstellungen..."), 240);
    Einstellungen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    Objekte = Untermenue(leiste, "Objekte", QStringLiteral("F&estlegen"), 300);
    // Festlegen hangs under Objekte, not under the bar, so Untermenue takes its QMenu branch.
    Festlegen = Untermenue(Objekte, "Festlegen", QStringLiteral("durch &Neueingabe"), 305);
    // The new-input items are enabled from the start and carry help numbers 310 to 316 in menu
    // order.
    Punkt = Eintrag(Festlegen, "Punkt", QStringLiteral("&Punkt..."), 310);
    Gerade = Eintrag(Festlegen, "Gerade", QStringLiteral("&Gerade..."), 311);
    Ebene = Eintrag(Festlegen, "Ebene", QStringLiteral("&Ebene..."), 312);
    Festlegen->addSeparator();
    Strecke = Eintrag(Festlegen, "Strecke", QStringLiteral("&Strecke..."), 313);
    Pfeil = Eintrag(Festlegen, "Pfeil", QStringLiteral("P&feil..."), 314);
    Vektor = Eintrag(Festlegen, "Vektor", QStringLiteral("&Vektor..."), 315);
    Festlegen->addSeparator();
    Dreieck = Eintrag(Festlegen, "Dreieck", QStringLiteral("&Dreieck..."), 316);
    // The pyramid item carries 337, the same help number as ErzPyramide, not the next number 317.
    Pyramide3seitig1 = Eintrag(Festlegen, "Pyramide3seitig1", QStringLiteral("P&yramide..."), 337);

    // The items below are switched by the mark evaluation when their menu
    // opens; with nothing marked none of them is offered.
    Erzeugen = Untermenue(Objekte, "Erzeugen", QStringLiteral("durch &markierte Objekte"), 325);
    // All eight creation items start disabled and carry help numbers 330 to 337.
    ErzPunkt = Eintrag(Erzeugen, "ErzPunkt", QStringLiteral("&Punkt"), 330, aus);
    ErzGerade = Eintrag(Erzeugen, "ErzGerade", QStringLiteral("&Gerade"), 331, aus);
    ErzEbene = Eintrag(Erzeugen, "ErzEbene", QStringLiteral("&Ebene"), 332, aus);
    Erzeugen->addSeparator();
    ErzStrecke = Eintrag(Erzeugen, "ErzStrecke", QStringLiteral("&Strecke"), 333, aus);
    ErzPfeil = Eintrag(Erzeugen, "ErzPfeil", QStringLiteral("P&feil"), 334, aus);
    ErzVektor = Eintrag(Erzeugen, "ErzVektor", QStringLiteral("&Vektor"), 335, aus);
    Erzeugen->addSeparator();
    ErzDreieck = Eintrag(Erzeugen, "ErzDreieck", QStringLiteral("&Dreieck"), 336, aus);
    ErzPyramide = Eintrag(Erzeugen, "ErzPyramide", QStringLiteral("&Pyramide"), 337, aus);

    Konstruieren = Untermenue(leiste, "Konstruieren", QStringLiteral("&Konstruieren"), 400);
    Schneiden = Eintrag(Konstruieren, "Schneiden", QStringLiteral("&Schneiden"), 410, aus);
    Loteerzeugen = Eintrag(Konstruieren, "Loteerzeugen", QStringLiteral("&Lot erzeugen"), 420, aus);
    Mittebilden = Eintrag(Konstruieren, "Mittebilden", QStringLiteral("&Mitte bilden"), 430, aus);
    Verknuepfen = Untermenue(Konstruieren, "Verknuepfen", QStringLiteral("&Verknüpfen"), 440);
    // Disabling the submenu's own action greys out the whole Verknüpfen entry. Its three items are
    // disabled as well.
    Verknuepfen->menuAction()->setEnabled(aus);
    VSumme = Eintrag(Verknuepfen, "VSumme", QStringLiteral("&Vektorsumme"), 441, aus);
    VGegen = Eintrag(Verknuepfen, "VGegen", QStringLiteral("&Gegenvektor"), 442, aus);
    MVProdukt = Eintrag(Verknuepfen, "MVProdukt", QStringLiteral("Vektor&produkt"), 443, aus);
    Konstruieren->addSeparator();
    // Lot mit Fußpunkt is an enabled, checkable toggle, and it starts unchecked.
    LotMitFusspunkt = Eintrag(Konstruieren, "LotMitFusspunkt", QStringLiteral("Lot mit &Fußpunkt"), 425);
    LotMitFusspunkt->setCheckable(true);

    Abbildungen = Untermenue(leiste, "Abbildungen", QStringLiteral("&Abbilden"), 500);
    Spiegelung = Eintrag(Abbildungen, "Spiegelung", QStringLiteral("Spiegelung festlegen"), 510, aus);
    MStreckung = Eintrag(Abbildungen, "MStreckung", QStringLiteral("Streckung festlegen"), 520, aus);
    Projektion = Eintrag(Abbildungen, "Projektion", QStringLiteral("Projektion festlegen"), 530, aus);
    // The separator before the placeholders is kept in N12 so that it can be hidden and shown
    // together with them.
    N12 = Abbildungen->addSeparator();
    N12->setObjectName(QStringLiteral("N12"));
    // Placeholders: their captions name the carrier of a defined mapping and
    // are set before they are ever shown.
    Pspiegeln = Eintrag(Abbildungen, "Pspiegeln", QStringLiteral("Pspiegeln"), 540);
    // The three reflection placeholders share help number 540, and the two projection placeholders
    // share 560.
    Gspiegeln = Eintrag(Abbildungen, "Gspiegeln", QStringLiteral("Gspiegeln"), 540);
    Espiegeln = Eintrag(Abbildungen, "Espiegeln", QStringLiteral("Espiegeln"), 540);
    Strecken = Eintrag(Abbildungen, "Strecken", QStringLiteral("Strecken"), 550);
    Oprojezieren = Eintrag(Abbildungen, "Oprojezieren", QStringLiteral("Oprojezieren"), 560);
    Pprojezieren = Eintrag(Abbildungen, "Pprojezieren", QStringLiteral("Pprojezieren"), 560);
    // All seven entries, the separator included, start hidden, so the Abbilden menu first shows
    // only the three disabled "festlegen" items.
    for (auto* a : {N12, Pspiegeln, Gspiegeln, Espiegeln, Strecken, Oprojezieren, Pprojezieren})
        a->setVisible(false);

    Messen = Untermenue(leiste, "Messen", QStringLiteral("&Messen"), 600);
    // Every measuring item starts disabled.
    MessWinkel = Eintrag(Messen, "MessWinkel", QStringLiteral("&Winkel"), 610, aus);
    MessLaenge = Eintrag(Messen, "MessLaenge", QStringLiteral("&Länge"), 620, aus);
    MessFlaeche = Eintrag(Messen, "MessFlaeche", QStringLiteral("&Fläche"), 630, aus);
    MessVolumen = Eintrag(Messen, "MessVolumen", QStringLiteral("&Volumen"), 640, aus);

    Ansicht = Untermenue(leiste, "Ansicht", QStringLiteral("An&sicht"), 700);
    Koordinatenachsen = Eintrag(Ansicht, "Koordinatenachsen", QStringLiteral("Koordinaten&achsen..."), 710);
    Koordinatenebenen = Eintrag(Ansicht, "Koordinatenebenen", QStringLiteral("Koordinaten&ebenen..."), 720);
    Ansicht->addSeparator();
    // The two zoom items are enabled from the start, and only BereichZuruecksetzen gets a
    // shortcut, Ctrl+0.
    Zoomout = Eintrag(Ansicht, "Zoomout", QStringLiteral("Darstellungsbereich ver&größern"), 730);
    ZoomIn = Eintrag(Ansicht, "ZoomIn", QStringLiteral("Darstellungsbereich ver&kleinern"), 740);
    BereichZuruecksetzen =
        Eintrag(Ansicht, "BereichZuruecksetzen", QStringLiteral("Darstellungsbereich &zurücksetzen"), 745);
    BereichZuruecksetzen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    Ansicht->addSeparator();
    Ausgangszustand = Eintrag(Ansicht, "Ausgangszustand", QStringLiteral("Ausgangs&lage"), 750);
    // Ctrl+O goes to Ausgangslage here, not to Öffnen, which has no shortcut.
    Ausgangszustand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Standardansichten = Untermenue(Ansicht, "Standardansichten", QStringLiteral("&Standardansichten"), 760);
    // The four standard views share help number 760 with their submenu.
    Schraegbild = Eintrag(Standardansichten, "Schraegbild", QStringLiteral("S&chrägbild"), 760);
    Draufsicht = Eintrag(Standardansichten, "Draufsicht", QStringLiteral("&Draufsicht"), 760);
    Vorderansicht = Eintrag(Standardansichten, "Vorderansicht", QStringLiteral("&Vorderansicht"), 760);
    Seitenansicht = Eintrag(Standardansichten, "Seitenansicht", QStringLiteral("S&eitenansicht"), 760);
    // The same action as in "An&sicht": one command, one short cut.
    Standardansichten->addSeparator();
    // Ausgangszustand must already be built when this line runs, since the action created above is
    // added here a second time.
    Standardansichten->addAction(Ausgangszustand);
    Ansicht->addSeparator();
    AlleNamen = Eintrag(Ansicht, "AlleNamen", QStringLiteral("Alle &Namen anzeigen"), 770);
    // Alle Namen anzeigen is an enabled checkable toggle that starts unchecked.
    AlleNamen->setCheckable(true);

    Fenster = Untermenue(leiste, "Fenster", QStringLiteral("&Fenster"), 800);
    // Each Fenster item passes 0, so no help data is set and Hilfekontext gives 0. The arrangement
    // items carry 810, 820 and 830 in the Tag property instead.
    AnordnenHorizontal = Eintrag(Fenster, "AnordnenHorizontal", QStringLiteral("Ne&beneinander anordnen"), 0);
    AnordnenHorizontal->setProperty("Tag", 810);
    AnordnenVertikal = Eintrag(Fenster, "AnordnenVertikal", QStringLiteral("&Übereinander anordnen"), 0);
    AnordnenVertikal->setProperty("Tag", 820);
    Ueberlappend = Eintrag(Fenster, "Ueberlappend", QStringLiteral("Über&lappend"), 0);
    Ueberlappend->setProperty("Tag", 830);
    Fenster->addSeparator();
    // AlleFensterschliessen gets neither help data nor a Tag, and it starts enabled.
    AlleFensterschliessen =
        Eintrag(Fenster, "AlleFensterschliessen", QStringLiteral("&Alle Fenster schließen"), 0);
    // A trailing separator is not drawn, so it shows only with documents open.
    FensterlisteTrenner = Fenster->addSeparator();

    Hilfe = Untermenue(leiste, "Hilfe", QStringLiteral("&Hilfe"), 900);
    // The three help items are enabled from the start and carry 910, 920 and 930.
    HilfeInhalt = Eintrag(Hilfe, "HilfeInhalt", QStringLiteral("Inhalt"), 910);
    Hilfeverwenden = Eintrag(Hilfe, "Hilfeverwenden", QStringLiteral("Hilfe verwenden"), 920);
    Info_ueber = Eintrag(Hilfe, "Info_ueber", QStringLiteral("&Info über..."), 930);
}
