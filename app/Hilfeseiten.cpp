/*
 * Turns help topic keys into page URLs inside the resource folder :/hilfe/, lists the contents
 * tree and the page files, and registers that resource. Hilfeseite looks a key up in a fixed table
 * first. Failing that, it derives a dialog page name from the key and returns it only if that file
 * exists. The help window builds its tree from Hilfeinhalt and its search from Hilfedateien. Each
 * table is a function-local static built on the first call. HilfeseitenLaden makes the resource
 * registration happen once, whichever entry point asks first.
 */
#include "app/Hilfeseiten.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace {

// datei may carry an anchor such as "datei.html#neu". It stays in the URL, so the browser scrolls
// to that part of the page.
QUrl Seite(const QString& datei)
{
    return QUrl(QStringLiteral("qrc:/hilfe/") + datei);
}

const QMap<QString, QString>& Themenseiten()
{
    // Lookup is by exact, case-sensitive key. Several keys may share a page: IDH_Menue_Festlegen
    // and IDH_Festlegen_Neueingabe both give festlegen_eingabe.html. A key found here wins over
    // the derived name, so IDH_Dialog_Ausgabe gives dlg_ausgabe.html without the derivation below.
    // Unlike derived names, these entries are not checked for an existing file.
    static const QMap<QString, QString> tabelle = {
        {QStringLiteral("IDH_Inhalt"), QStringLiteral("inhalt.html")},
        {QStringLiteral("IDH_Hilfe_verwenden"), QStringLiteral("hilfe_verwenden.html")},
        {QStringLiteral("IDH_Programm_Info"), QStringLiteral("programm.html#info")},
        {QStringLiteral("IDH_Menue_Datei"), QStringLiteral("datei.html")},
        {QStringLiteral("IDH_Datei_Neu"), QStringLiteral("datei.html#neu")},
        {QStringLiteral("IDH_Datei_Oeffnen"), QStringLiteral("datei.html#oeffnen")},
        {QStringLiteral("IDH_Datei_Einfuegen"), QStringLiteral("datei.html#einfuegen")},
        {QStringLiteral("IDH_Datei_Schliessen"), QStringLiteral("datei.html#schliessen")},
        {QStringLiteral("IDH_Datei_Speichern"), QStringLiteral("datei.html#speichern")},
        {QStringLiteral("IDH_Datei_Speichern_unter"), QStringLiteral("datei.html#speichern_unter")},
        {QStringLiteral("IDH_Datei_Beenden"), QStringLiteral("datei.html#beenden")},
        {QStringLiteral("IDH_Grafik_speichern"), QStringLiteral("ausgabe.html#grafik")},
        {QStringLiteral("IDH_Grafik_drucken"), QStringLiteral("ausgabe.html#drucken")},
        {QStringLiteral("IDH_Druckereinstellungen"), QStringLiteral("ausgabe.html#druckereinstellungen")},
        {QStringLiteral("IDH_Kopieren"), QStringLiteral("ausgabe.html#kopieren")},
        {QStringLiteral("IDH_Dialog_Ausgabe"), QStringLiteral("dlg_ausgabe.html")},
        {QStringLiteral("IDH_Menue_Bearbeiten"), QStringLiteral("bearbeiten.html")},
        {QStringLiteral("IDH_Rueckgaengig"), QStringLiteral("bearbeiten.html#rueckgaengig")},
        {QStringLiteral("IDH_Loeschen"), QStringLiteral("bearbeiten.html#loeschen")},
        {QStringLiteral("IDH_Einstellungen"), QStringLiteral("einstellungen.html")},
        {QStringLiteral("IDH_Menue_Festlegen"), QStringLiteral("festlegen_eingabe.html")},
        {QStringLiteral("IDH_Festlegen_Neueingabe"), QStringLiteral("festlegen_eingabe.html")},
        {QStringLiteral("IDH_Festlegen_Markiert"), QStringLiteral("festlegen_markiert.html")},
        {QStringLiteral("IDH_Eingabezeile"), QStringLiteral("eingabezeile.html")},
        {QStringLiteral("IDH_Markiert_Punkt"), QStringLiteral("festlegen_markiert.html#punkt")},
        {QStringLiteral("IDH_Markiert_Gerade"), QStringLiteral("festlegen_markiert.html#gerade")},
        {QStringLiteral("IDH_Markiert_Ebene"), QStringLiteral("festlegen_markiert.html#ebene")},
        {QStringLiteral("IDH_Markiert_Strecke"), QStringLiteral("festlegen_markiert.html#strecke")},
        {QStringLiteral("IDH_Markiert_Pfeil"), QStringLiteral("festlegen_markiert.html#pfeil")},
        {QStringLiteral("IDH_Markiert_Vektor"), QStringLiteral("festlegen_markiert.html#vektor")},
        {QStringLiteral("IDH_Markiert_Dreieck"), QStringLiteral("festlegen_markiert.html#dreieck")},
        {QStringLiteral("IDH_Pyramide"), QStringLiteral("festlegen_markiert.html#pyramide")},
        {QStringLiteral("IDH_Menue_Konstruieren"), QStringLiteral("konstruieren.html")},
        {QStringLiteral("IDH_Schneiden"), QStringLiteral("konstruieren.html#schneiden")},
        {QStringLiteral("IDH_Lot"), QStringLiteral("konstruieren.html#lot")},
        {QStringLiteral("IDH_Lot_Fusspunkt"), QStringLiteral("konstruieren.html#fusspunkt")},
        {QStringLiteral("IDH_Mitte"), QStringLiteral("konstruieren.html#mitte")},
        {QStringLiteral("IDH_Verknuepfen"), QStringLiteral("konstruieren.html#verknuepfen")},
        {QStringLiteral("IDH_Vektorsumme"), QStringLiteral("konstruieren.html#summe")},
        {QStringLiteral("IDH_Gegenvektor"), QStringLiteral("konstruieren.html#gegenvektor")},
        {QStringLiteral("IDH_Vektorprodukt"), QStringLiteral("konstruieren.html#produkt")},
        {QStringLiteral("IDH_Menue_Abbilden"), QStringLiteral("abbilden.html")},
        {QStringLiteral("IDH_Spiegelung_festlegen"), QStringLiteral("abbilden.html#spiegelung")},
        {QStringLiteral("IDH_Projektion_festlegen"), QStringLiteral("abbilden.html#projektion")},
        {QStringLiteral("IDH_Spiegeln"), QStringLiteral("abbilden.html#spiegeln")},
        {QStringLiteral("IDH_Strecken"), QStringLiteral("abbilden.html#strecken")},
        {QStringLiteral("IDH_Projizieren"), QStringLiteral("abbilden.html#projizieren")},
        {QStringLiteral("IDH_Menue_Messen"), QStringLiteral("messen.html")},
        {QStringLiteral("IDH_Messen_Winkel"), QStringLiteral("messen.html#winkel")},
        {QStringLiteral("IDH_Messen_Laenge"), QStringLiteral("messen.html#laenge")},
        {QStringLiteral("IDH_Messen_Flaeche"), QStringLiteral("messen.html#flaeche")},
        {QStringLiteral("IDH_Messen_Volumen"), QStringLiteral("messen.html#volumen")},
        {QStringLiteral("IDH_Menue_Ansicht"), QStringLiteral("koordinatensystem.html")},
        {QStringLiteral("IDH_Zoom"), QStringLiteral("koordinatensystem.html#zoom")},
        {QStringLiteral("IDH_Ausgangslage"), QStringLiteral("koordinatensystem.html#ausgangslage")},
        {QStringLiteral("IDH_Standardansichten"), QStringLiteral("koordinatensystem.html#standardansichten")},
        {QStringLiteral("IDH_Alle_Namen"), QStringLiteral("koordinatensystem.html#namen")},
        {QStringLiteral("IDH_Menue_Fenster"), QStringLiteral("bildschirm.html#fenster")},
        {QStringLiteral("IDH_Listenfenster"), QStringLiteral("liste.html")},
        {QStringLiteral("IDH_Dokumentfenster"), QStringLiteral("bildschirm.html#dokumentfenster")},
        {QStringLiteral("IDH_Dialog_Vektor"), QStringLiteral("dlg_vektor.html")},
        {QStringLiteral("IDH_Dialog_Streckung"), QStringLiteral("dlg_streckung.html")},
        {QStringLiteral("IDH_Dialog_Koordinatensystem_Achsen"), QStringLiteral("dlg_koord_achsen.html")},
        {QStringLiteral("IDH_Dialog_Koordinatensystem_Ebenen"), QStringLiteral("dlg_koord_ebenen.html")},
    };
    // Built on the first call only; C++ makes the initialisation of a local static happen once,
    // even with several threads.
    return tabelle;
}

}  // namespace

QUrl Hilfeseite(const QString& schluessel)
{
    const auto& tabelle = Themenseiten();
    // The table takes the first turn; only keys it lacks reach the derivation.
    if (auto it = tabelle.find(schluessel); it != tabelle.end()) return Seite(*it);
    // The element dialogs and the settings dialog: one page per dialog page,
    // named after the key ("IDH_Dialog_Punkt_Bestimmung" ->
    // dlg_punkt_bestimmung.html, "IDH_Dialog_Einstellungen_KSystem" ->
    // dlg_einst_ksystem.html).
    static const QString element = QStringLiteral("IDH_Dialog_");
    // The settings prefix itself begins with the element prefix, so it must be tested first.
    // Otherwise "IDH_Dialog_Einstellungen_KSystem" would become dlg_einstellungen_ksystem.html
    // instead of dlg_einst_ksystem.html. The rest of the key is lowercased, so "Punkt_Bestimmung"
    // becomes "punkt_bestimmung".
    static const QString einst = QStringLiteral("IDH_Dialog_Einstellungen_");
    QString datei;
    if (schluessel.startsWith(einst))
        datei = QStringLiteral("dlg_einst_") + schluessel.mid(einst.size()).toLower();
    else if (schluessel.startsWith(element))
        datei = QStringLiteral("dlg_") + schluessel.mid(element.size()).toLower();
    // A key with neither prefix leaves datei empty and gives no page. A name with a slash would
    // point into a subfolder of :/hilfe, and such keys also give none. The caller then falls back
    // to the contents page.
    if (datei.isEmpty() || datei.contains(QLatin1Char('/'))) return {};
    datei += QStringLiteral(".html");
    // QFile::exists reads the resource, which must be registered first. Without this check a
    // derived name for an unknown dialog would give a URL that does not load.
    HilfeseitenLaden();
    if (!QFile::exists(QStringLiteral(":/hilfe/") + datei)) return {};
    return Seite(datei);
}

const QList<THilfeinhalt>& Hilfeinhalt()
{
    // Order here is display order in the tree. Level 0 entries are top-level; a level 1 entry
    // belongs to the nearest level 0 entry above it. "Die Dialoge" points to inhalt.html like the
    // first entry, and both "Objekte festlegen" and "durch Neueingabe" point to
    // festlegen_eingabe.html. When such a page is shown, the window marks only the first of them.
    static const QList<THilfeinhalt> inhalt = {
        {QStringLiteral("Inhalt"), QStringLiteral("inhalt.html"), 0},
        {QStringLiteral("Die Hilfe verwenden"), QStringLiteral("hilfe_verwenden.html"), 0},
        {QStringLiteral("Wozu Stereon dient"), QStringLiteral("programm.html"), 0},
        {QStringLiteral("Der Bildschirm"), QStringLiteral("bildschirm.html"), 0},
        {QStringLiteral("Objekte festlegen"), QStringLiteral("festlegen_eingabe.html"), 0},
        {QStringLiteral("durch Neueingabe"), QStringLiteral("festlegen_eingabe.html"), 1},
        {QStringLiteral("durch markierte Objekte"), QStringLiteral("festlegen_markiert.html"), 1},
        {QStringLiteral("durch die Eingabezeile"), QStringLiteral("eingabezeile.html"), 1},
        {QStringLiteral("Konstruieren"), QStringLiteral("konstruieren.html"), 0},
        {QStringLiteral("Abbilden"), QStringLiteral("abbilden.html"), 0},
        {QStringLiteral("Messen"), QStringLiteral("messen.html"), 0},
        {QStringLiteral("Rückgängig und Löschen"), QStringLiteral("bearbeiten.html"), 0},
        {QStringLiteral("Das Listenfenster"), QStringLiteral("liste.html"), 0},
        {QStringLiteral("Das Koordinatensystem"), QStringLiteral("koordinatensystem.html"), 0},
        {QStringLiteral("Die Standard-Einstellungen"), QStringLiteral("einstellungen.html"), 0},
        {QStringLiteral("Dateien"), QStringLiteral("datei.html"), 0},
        {QStringLiteral("Drucken und Grafik"), QStringLiteral("ausgabe.html"), 0},
        {QStringLiteral("Die Dialoge"), QStringLiteral("inhalt.html"), 0},
        {QStringLiteral("Punkt: Bestimmung"), QStringLiteral("dlg_punkt_bestimmung.html"), 1},
        {QStringLiteral("Punkt: Eigenschaften"), QStringLiteral("dlg_punkt_eigenschaften.html"), 1},
        {QStringLiteral("Vektor"), QStringLiteral("dlg_vektor.html"), 1},
        {QStringLiteral("Gerade: Bestimmung"), QStringLiteral("dlg_gerade_bestimmung.html"), 1},
        {QStringLiteral("Gerade: Eigenschaften"), QStringLiteral("dlg_gerade_eigenschaften.html"), 1},
        {QStringLiteral("Ebene: Bestimmung"), QStringLiteral("dlg_ebene_bestimmung.html"), 1},
        {QStringLiteral("Ebene: Eigenschaften"), QStringLiteral("dlg_ebene_eigenschaften.html"), 1},
        {QStringLiteral("Pfeil: Bestimmung"), QStringLiteral("dlg_pfeil_bestimmung.html"), 1},
        {QStringLiteral("Pfeil: Eigenschaften"), QStringLiteral("dlg_pfeil_eigenschaften.html"), 1},
        {QStringLiteral("Strecke: Bestimmung"), QStringLiteral("dlg_strecke_bestimmung.html"), 1},
        {QStringLiteral("Strecke: Eigenschaften"), QStringLiteral("dlg_strecke_eigenschaften.html"), 1},
        {QStringLiteral("Dreieck: Bestimmung"), QStringLiteral("dlg_dreieck_bestimmung.html"), 1},
        {QStringLiteral("Dreieck: Eigenschaften"), QStringLiteral("dlg_dreieck_eigenschaften.html"), 1},
        {QStringLiteral("Pyramide: Bestimmung"), QStringLiteral("dlg_pyramide_bestimmung.html"), 1},
        {QStringLiteral("Pyramide: Eigenschaften"), QStringLiteral("dlg_pyramide_eigenschaften.html"), 1},
        {QStringLiteral("Streckungsfaktor"), QStringLiteral("dlg_streckung.html"), 1},
        {QStringLiteral("Koordinatenachsen"), QStringLiteral("dlg_koord_achsen.html"), 1},
        {QStringLiteral("Koordinatenebenen"), QStringLiteral("dlg_koord_ebenen.html"), 1},
        {QStringLiteral("Einstellungen: Allgemein"), QStringLiteral("dlg_einst_allgemein.html"), 1},
        {QStringLiteral("Einstellungen: Punkte"), QStringLiteral("dlg_einst_punkte.html"), 1},
        {QStringLiteral("Einstellungen: Geraden"), QStringLiteral("dlg_einst_geraden.html"), 1},
        {QStringLiteral("Einstellungen: Ebenen"), QStringLiteral("dlg_einst_ebenen.html"), 1},
        {QStringLiteral("Einstellungen: Hilfslinien"), QStringLiteral("dlg_einst_hilfslinien.html"), 1},
        {QStringLiteral("Einstellungen: Koordinatensystem"), QStringLiteral("dlg_einst_ksystem.html"), 1},
        {QStringLiteral("Einstellungen: Zahlenausgabe"), QStringLiteral("dlg_einst_zahlenausgabe.html"), 1},
        {QStringLiteral("Ausgabeoptionen"), QStringLiteral("dlg_ausgabe.html"), 1},
    };
    return inhalt;
}

QStringList Hilfedateien()
{
    // The folder can only be listed once the resource is registered.
    HilfeseitenLaden();
    // Only .html files lying directly in :/hilfe are listed. Sorting orders them by character
    // code, case-sensitive, so search hits appear in that file-name order, for example
    // abbilden.html before ausgabe.html.
    QStringList dateien = QDir(QStringLiteral(":/hilfe")).entryList({QStringLiteral("*.html")}, QDir::Files);
    dateien.sort();
    return dateien;
}

// Q_INIT_RESOURCE must stand outside any namespace.
static void HilfeRessourcen()
{
    // Registers the resource compiled under the name hilfe, which provides :/hilfe/.
    Q_INIT_RESOURCE(hilfe);
}

void HilfeseitenLaden()
{
    // The comma expression runs HilfeRessourcen and then yields true. Because it initialises a
    // local static, it runs only on the first call, and later calls do nothing. The cast to void
    // marks the value as deliberately unused.
    static const bool geladen = (HilfeRessourcen(), true);
    (void)geladen;
}
