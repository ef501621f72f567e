/*
 * Maps the help context numbers of menus and windows to topic keys and lists every topic key the
 * program can ask for. Kontexte holds the numbered keys. Dialogthemen builds the keys that dialogs
 * name themselves. KontextThema looks a number up and falls back to the contents page. Hilfethemen
 * merges both sources without repeats, and THilfe::KontextZeigen turns a number into a key before
 * opening it.
 */
#include "dialogs/Hilfe.h"
#include "dialogs/Hilfethemen.h"

#include <QMap>

namespace {

// Context numbers of the main menu (100 ... 930), of the list window (1200)
// and of the document window (1300).
const QMap<int, QString>& Kontexte()
{
    // Built once, on the first call. Several numbers share a key: 730, 740 and 745 all give
    // "IDH_Zoom", and 900 and 910 both give the contents.
    static const QMap<int, QString> tabelle = {
        {100, QStringLiteral("IDH_Menue_Datei")},
        {105, QStringLiteral("IDH_Datei_Neu")},
        {110, QStringLiteral("IDH_Datei_Oeffnen")},
        {115, QStringLiteral("IDH_Datei_Einfuegen")},
        {120, QStringLiteral("IDH_Datei_Schliessen")},
        {125, QStringLiteral("IDH_Datei_Speichern")},
        {130, QStringLiteral("IDH_Datei_Speichern_unter")},
        {135, QStringLiteral("IDH_Grafik_speichern")},
        {140, QStringLiteral("IDH_Grafik_drucken")},
        {145, QStringLiteral("IDH_Druckereinstellungen")},
        {150, QStringLiteral("IDH_Datei_Beenden")},
        {200, QStringLiteral("IDH_Menue_Bearbeiten")},
        {210, QStringLiteral("IDH_Rueckgaengig")},
        {220, QStringLiteral("IDH_Kopieren")},
        {230, QStringLiteral("IDH_Loeschen")},
        {240, QStringLiteral("IDH_Einstellungen")},
        {300, QStringLiteral("IDH_Menue_Festlegen")},
        {305, QStringLiteral("IDH_Festlegen_Neueingabe")},
        {310, QStringLiteral("IDH_Dialog_Punkt_Bestimmung")},
        {311, QStringLiteral("IDH_Dialog_Gerade_Bestimmung")},
        {312, QStringLiteral("IDH_Dialog_Ebene_Bestimmung")},
        {313, QStringLiteral("IDH_Dialog_Strecke_Bestimmung")},
        {314, QStringLiteral("IDH_Dialog_Pfeil_Bestimmung")},
        {315, QStringLiteral("IDH_Dialog_Vektor")},
        {316, QStringLiteral("IDH_Dialog_Dreieck_Bestimmung")},
        {325, QStringLiteral("IDH_Festlegen_Markiert")},
        {330, QStringLiteral("IDH_Markiert_Punkt")},
        {331, QStringLiteral("IDH_Markiert_Gerade")},
        {332, QStringLiteral("IDH_Markiert_Ebene")},
        {333, QStringLiteral("IDH_Markiert_Strecke")},
        {334, QStringLiteral("IDH_Markiert_Pfeil")},
        {335, QStringLiteral("IDH_Markiert_Vektor")},
        {336, QStringLiteral("IDH_Markiert_Dreieck")},
        // "P&yramide..." and the pyramid of marked points share 337.
        {337, QStringLiteral("IDH_Pyramide")},
        {400, QStringLiteral("IDH_Menue_Konstruieren")},
        {410, QStringLiteral("IDH_Schneiden")},
        {420, QStringLiteral("IDH_Lot")},
        {425, QStringLiteral("IDH_Lot_Fusspunkt")},
        {430, QStringLiteral("IDH_Mitte")},
        {440, QStringLiteral("IDH_Verknuepfen")},
        {441, QStringLiteral("IDH_Vektorsumme")},
        {442, QStringLiteral("IDH_Gegenvektor")},
        {443, QStringLiteral("IDH_Vektorprodukt")},
        {500, QStringLiteral("IDH_Menue_Abbilden")},
        {510, QStringLiteral("IDH_Spiegelung_festlegen")},
        {520, QStringLiteral("IDH_Dialog_Streckung")},
        {530, QStringLiteral("IDH_Projektion_festlegen")},
        {540, QStringLiteral("IDH_Spiegeln")},
        {550, QStringLiteral("IDH_Strecken")},
        {560, QStringLiteral("IDH_Projizieren")},
        {600, QStringLiteral("IDH_Menue_Messen")},
        {610, QStringLiteral("IDH_Messen_Winkel")},
        {620, QStringLiteral("IDH_Messen_Laenge")},
        {630, QStringLiteral("IDH_Messen_Flaeche")},
        {640, QStringLiteral("IDH_Messen_Volumen")},
        {700, QStringLiteral("IDH_Menue_Ansicht")},
        {710, QStringLiteral("IDH_Dialog_Koordinatensystem_Achsen")},
        {720, QStringLiteral("IDH_Dialog_Koordinatensystem_Ebenen")},
        {730, QStringLiteral("IDH_Zoom")},
        {740, QStringLiteral("IDH_Zoom")},
        {745, QStringLiteral("IDH_Zoom")},
        {750, QStringLiteral("IDH_Ausgangslage")},
        {760, QStringLiteral("IDH_Standardansichten")},
        {770, QStringLiteral("IDH_Alle_Namen")},
        {800, QStringLiteral("IDH_Menue_Fenster")},
        {900, HilfeInhalt},
        {910, HilfeInhalt},
        {920, HilfeVerwenden},
        {930, QStringLiteral("IDH_Programm_Info")},
        {1200, QStringLiteral("IDH_Listenfenster")},
        {1300, QStringLiteral("IDH_Dokumentfenster")},
    };
    return tabelle;
}

const QList<QString>& Dialogthemen()
{
    // Built once: 7 kinds times 2 pages give 14 keys, such as "IDH_Dialog_Punkt_Bestimmung", then
    // 5 single-page dialogs, then 7 settings pages, for 26 keys in all.
    static const QList<QString> liste = [] {
        QList<QString> l;
        for (const char* art : {"Punkt", "Gerade", "Ebene", "Pfeil", "Strecke", "Dreieck", "Pyramide"})
            for (const char* seite : {"_Bestimmung", "_Eigenschaften"})
                l << QStringLiteral("IDH_Dialog_") + QLatin1String(art) + QLatin1String(seite);
        l << QStringLiteral("IDH_Dialog_Vektor") << QStringLiteral("IDH_Dialog_Streckung")
          << QStringLiteral("IDH_Dialog_Koordinatensystem_Achsen")
          << QStringLiteral("IDH_Dialog_Koordinatensystem_Ebenen") << QStringLiteral("IDH_Dialog_Ausgabe");
        for (const char* seite :
             {"Allgemein", "Punkte", "Geraden", "Ebenen", "Hilfslinien", "KSystem", "Zahlenausgabe"})
            l << QStringLiteral("IDH_Dialog_Einstellungen_") + QLatin1String(seite);
        return l;
    }();
    return liste;
}

}  // namespace

QString KontextThema(int nummer)
{
    // A number missing from the table, for example 999, yields "IDH_Inhalt".
    return Kontexte().value(nummer, HilfeInhalt);
}

QList<int> Hilfekontexte()
{
    // QMap keeps its keys sorted, so the list comes out ascending.
    return Kontexte().keys();
}

QList<QString> Hilfethemen()
{
    // The contents and "Hilfe verwenden" come first; the table's values follow in key order.
    QList<QString> themen{HilfeInhalt, HilfeVerwenden};
    for (const QString& s : Kontexte()) themen << s;
    themen << Dialogthemen();
    // Only the first occurrence of each key is kept. "IDH_Zoom" appears once, and a key such as
    // "IDH_Dialog_Punkt_Bestimmung", which the table and the dialog list both hold, stays where
    // the table put it.
    themen.removeDuplicates();
    return themen;
}

void THilfe::KontextZeigen(int nummer)
{
    // The number is turned into a key first, so ThemaZeigen only ever receives topic keys.
    ThemaZeigen(KontextThema(nummer));
}
