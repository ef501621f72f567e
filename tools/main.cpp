// stereon-cli: lists, draws and changes stereon documents without a window.

#include "document/Dokument.h"
#include "kernel/Einstellungen.h"
#include "kernel/Zahlenausgabe.h"
#include "persistence/Dokumentdatei.h"
#include "persistence/Dokumentnamen.h"
#include "scene/Dokumentansicht.h"
#include "tools/Ausfuehren.h"
#include "tools/Export.h"
#include "tools/Liste.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// Usage text. Aufruffehler appends it to stderr after every call error, while the help commands
// print it alone to stdout.
const char* const hilfe =
    "Aufruf:\n"
    "  stereon-cli liste DATEI.orx [--json]\n"
    "  stereon-cli export DATEI.orx BILD.png|BILD.svg|BILD.pdf|BILD.wmf [--breite PIXEL] [--hoehe PIXEL]\n"
    "  stereon-cli ausfuehren DATEI.orx [SCHRITT ...] [--speichern ZIEL.orx]\n"
    "  stereon-cli --help\n"
    "\n"
    "liste   lädt das Dokument wie \"Öffnen...\", berechnet abgeleitete Elemente neu und gibt\n"
    "        jedes Element in Listenreihenfolge aus: Name, Art, Sichtbarkeit, Beschreibung, Wert;\n"
    "        Zahlen wie im Programm angezeigt (Brüche, Standardstellen).\n"
    "        Mit --json als ein JSON-Objekt {\"elemente\": [...], \"meldungen\": [...]},\n"
    "        Zahlen in voller Genauigkeit.\n"
    "export  zeichnet das Dokument in der gespeicherten Ansicht (ohne eine: in der Ausgangslage)\n"
    "        mit Achsen, Koordinatenebenen, Beschriftungen und Sphärenkreis als PNG-, SVG- oder\n"
    "        PDF-Datei; Vorgabe 800 x 600 Pixel. Elemente, die\n"
    "        nicht gezeichnet werden können, werden auf der Fehlerausgabe gemeldet.\n"
    "ausfuehren  lädt das Dokument wie liste, ohne Markierungen, und führt die Schritte der\n"
    "        Reihe nach aus wie ein Benutzer im Hauptfenster:\n"
    "          markiere=NAME,...  markiert genau diese Elemente; markiere= hebt alle auf.\n"
    "          BEFEHL             wählt den Menüpunkt für die markierten Objekte: ErzPunkt,\n"
    "                             ErzGerade, ErzEbene, ErzStrecke, ErzPfeil, ErzVektor, ErzDreieck,\n"
    "                             ErzPyramide, Schneiden, Loteerzeugen, Mittebilden, VSumme, VGegen,\n"
    "                             MVProdukt, MessWinkel, MessLaenge, MessFlaeche, MessVolumen,\n"
    "                             Spiegelung, Projektion, Pspiegeln, Gspiegeln, Espiegeln,\n"
    "                             Strecken, Oprojezieren, Pprojezieren.\n"
    "          Rueckgaengig       nimmt die letzte Änderung zurück.\n"
    "          Wiederholen        führt die zuletzt zurückgenommene Änderung wieder aus.\n"
    "          Loeschen           löscht die markierten Objekte mit allem, was von ihnen abhängt\n"
    "                             (die Frage wird mit \"Ja\" beantwortet).\n"
    "          MStreckung=ZAHL    wählt \"Streckung festlegen...\" für einen markierten Punkt und\n"
    "                             bestätigt den Dialog mit dieser Zahl (auch als Bruch a/b):\n"
    "                             der Punkt wird Streckungszentrum. Eine falsche Zahl oder 0\n"
    "                             ergibt die Warnung des Dialogs, und er wird abgebrochen.\n"
    "          LotMitFusspunkt=an|aus  schaltet \"Lot mit Fußpunkt\" im Menü Konstruieren: mit an\n"
    "                             erzeugt Loteerzeugen (und eingabe=Lot(...)) für einen Punkt und\n"
    "                             eine Gerade oder Ebene auch den Lotfußpunkt. Vorgabe: aus.\n"
    "          AlleNamen=an|aus   wie \"Alle Namen anzeigen\" im Menü Ansicht: zeigt die Namen\n"
    "                             aller Elemente außer den Vektoren, oder verbirgt alle.\n"
    "          eingabe=ZEILE      führt eine Zeile der Eingabezeile aus, z. B. \"A(4|0|0)\",\n"
    "                             \"g: X = (0|0|0) + t*(1|2|3)\", \"E: x + y + z = 4\",\n"
    "                             \"E = Ebene(A, B, C)\", \"Schnitt(g, E)\", \"Abstand(S, E)\"; ihre\n"
    "                             Meldungen kommen in \"meldungen\". Eine nicht verstandene\n"
    "                             Zeile oder ein unbekannter Name beendet den Lauf. Ein Blatt:\n"
    "                             ausfuehren leer.orx \"eingabe=A(4|0|0)\" \"eingabe=B(0|4|0)\"\n"
    "                             \"eingabe=C(0|0|4)\" \"eingabe=S(4|4|4)\" \"eingabe=E: x+y+z=4\"\n"
    "                             \"eingabe=D = Dreieck(A, B, C)\" \"eingabe=P = Pyramide(D, S)\"\n"
    "                             \"eingabe=Lot(S, E)\" \"eingabe=Volumen(P)\" --speichern blatt.orx\n"
    "        Ausgabe als JSON-Objekt: \"elemente\" wie bei liste --json, je mit \"markiert\";\n"
    "        \"beim_oeffnen\" mit den Meldungen beim Öffnen des Dokuments; \"meldungen\" mit allen\n"
    "        Meldungen der Schritte ({\"art\", \"text\"}), auch denen der Auswertung nach jeder\n"
    "        Änderung; \"signaturen\" und \"angebot\" (wählbare Menüpunkte mit Titel) für die\n"
    "        Markierung nach dem letzten Schritt; \"rueckgaengig\" und \"wiederholen\" mit den\n"
    "        Titeln der beiden Menüpunkte oder null. --speichern sichert das Ergebnis wie\n"
    "        \"Speichern unter...\" (Endung .orx). Ein unbekanntes Element oder ein für die\n"
    "        Markierung nicht wählbarer Befehl bricht mit Rückgabewert 2 ab; ein Befehl, der mit\n"
    "        einer Meldung ablehnt, gilt als ausgeführt.\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 bei einer fehlenden, unlesbaren oder abgelehnten Datei,\n"
    "2 bei falschem Aufruf.\n";

// Writes the text as UTF-8 bytes straight through fwrite, with no locale conversion and no added
// line end; callers supply their own newlines.
void Ausgeben(FILE* ziel, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), ziel);
}

// One line on the error output; a message's line breaks become blanks.
void Hinweis(const QString& text)
{
    // Only the two-character \r\n sequence is replaced, so a lone \n inside a message still breaks
    // the line.
    Ausgeben(stderr, QStringLiteral("stereon-cli: ") + QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) +
                         QLatin1Char('\n'));
}

// Prints the message and yields exit status 1, which the help text reserves for a missing,
// unreadable or refused file.
int Fehler(const QString& text)
{
    Hinweis(text);
    return 1;
}

// Prints the message, a blank line and the full help text on stderr, then returns 2, the status
// for a wrong call.
int Aufruffehler(const QString& text)
{
    Ausgeben(stderr, QStringLiteral("stereon-cli: ") + text + QStringLiteral("\n\n") + QString::fromUtf8(hilfe));
    return 2;
}

// Loads as "Öffnen..." does; null with the message printed when it fails.
std::unique_ptr<TDokument> Laden(const QString& datei, int& status)
{
    // A path that is missing or is not a regular file, such as a directory, is reported here with
    // status 1 before any loading is tried.
    if (!QFileInfo(datei).isFile()) {
        status = Fehler(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(datei));
        return nullptr;
    }
    TOeffnenErgebnis e = DokumentOeffnen(datei, 1, TEinstellungen{});
    if (!e.Laden.Erfolg) {
        // When Einlesefehler is set, the message is prefixed with the file path; otherwise the
        // message is printed on its own.
        status = Fehler(e.Laden.Einlesefehler ? datei + QStringLiteral(": ") + e.Laden.Meldung : e.Laden.Meldung);
        return nullptr;
    }
    // A non-empty hint from loading is printed on stderr, but the load still counts as a success.
    if (!e.Laden.Hinweis.isEmpty())
        Hinweis(e.Laden.Hinweis);
    return std::move(e.Dokument);
}

// Accepts only whole numbers from 1 to 10000. Text such as "12.5" or "abc" fails toInt, and "0"
// parses but fails the range check. wert is written even when the result is false.
bool Pixel(const QString& text, int& wert)
{
    bool ok = false;
    wert = text.toInt(&ok);
    return ok && wert >= 1 && wert <= 10000;
}

int Liste(const QStringList& args)
{
    // Accepts either the file alone or the file followed by exactly --json; "liste --json a.orx"
    // is rejected because the file must come first.
    if (args.size() < 1 || args.size() > 2 || (args.size() == 2 && args[1] != QLatin1String("--json")))
        return Aufruffehler(QStringLiteral("liste erwartet eine Datei und höchstens --json."));
    int status = 0;
    auto dokument = Laden(args[0], status);
    if (!dokument)
        return status;
    // What the window shows on opening the document.
    const QStringList meldungen = dokument->MeldungenAbholen();
    // The JSON is already UTF-8 bytes and goes out unchanged, while the text form is encoded by
    // Ausgeben.
    if (args.size() == 2) {
        const QByteArray json = ListeAlsJson(*dokument, meldungen);
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    } else {
        Ausgeben(stdout, ListeAlsText(*dokument, meldungen));
    }
    return 0;
}

int Export(const QStringList& args)
{
    if (args.size() < 2)
        return Aufruffehler(QStringLiteral("export erwartet ein Dokument und eine Bilddatei."));
    int breite = 800, hoehe = 600;
    // Options follow the document and image arguments and come in pairs, so i steps by 2. Example:
    // "a.orx b.png --hoehe 300" sets hoehe to 300 and keeps breite at 800. A repeated option
    // overrides its earlier value. A trailing option without a value, or any other word, is a call
    // error.
    for (qsizetype i = 2; i < args.size(); i += 2) {
        const bool istBreite = args[i] == QLatin1String("--breite");
        if ((!istBreite && args[i] != QLatin1String("--hoehe")) || i + 1 >= args.size())
            return Aufruffehler(QStringLiteral("Unbekannte Angabe: %1").arg(args[i]));
        // The conditional reference chooses which of breite or hoehe Pixel writes into.
        if (!Pixel(args[i + 1], istBreite ? breite : hoehe))
            return Aufruffehler(QStringLiteral("%1 verlangt eine ganze Zahl von 1 bis 10000.").arg(args[i]));
    }
    // Every argument is checked before the document is loaded, so a wrong call never reads the
    // file.
    int status = 0;
    auto dokument = Laden(args[0], status);
    if (!dokument)
        return status;
    TDokumentansicht ansicht;
    // The view the file kept, as the window opens it.
    const TAnsichtslage& lage = dokument->Ansichtslage();
    ansicht.Einrichten(dokument->Koordinatensystem(), lage.VerschiebungX, lage.VerschiebungY);
    ansicht.Neuaufbau(*dokument, lage.Drehung);
    // What the window shows as warnings on opening goes to the error output;
    // the picture is written all the same.
    for (const QString& m : dokument->MeldungenAbholen())
        Hinweis(m);
    // Only a failed image write gives status 1; warnings from opening never change the exit
    // status.
    const QString fehler = BildExportieren(ansicht, args[1], breite, hoehe);
    return fehler.isEmpty() ? 0 : Fehler(fehler);
}

int Ausfuehren(const QStringList& args)
{
    TAusfuehrauftrag auftrag;
    // AuftragLesen fills the file, the steps and the optional save target; any error it reports is
    // a call error with status 2.
    if (const QString fehler = AuftragLesen(args, auftrag); !fehler.isEmpty())
        return Aufruffehler(fehler);
    int status = 0;
    auto dokument = Laden(auftrag.Datei, status);
    if (!dokument)
        return status;
    const TAusfuehrung ausfuehrung = SchritteAusfuehren(*dokument, auftrag.Schritte);
    // An aborted step returns 2 after printing the reason. Nothing is written to stdout and the
    // document is not saved.
    if (!ausfuehrung.Abbruch.isEmpty()) {
        Hinweis(ausfuehrung.Abbruch);
        return 2;
    }
    // Saving comes before the JSON output, so a failed save ends with status 1 and no JSON on
    // stdout.
    if (!auftrag.Ziel.isEmpty()) {
        const TSpeicherErgebnis gespeichert = DokumentSpeichern(*dokument, MitEndungOrx(auftrag.Ziel));
        if (!gespeichert.Erfolg)
            return Fehler(gespeichert.Meldung);
    }
    const QByteArray json = AusfuehrungAlsJson(*dokument, ausfuehrung);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}

}  // namespace

// The command word is read from raw argv before any application object exists, because it decides
// between QGuiApplication and QCoreApplication, and only one of them can be created.
int main(int argc, char* argv[])
{
    const QString befehl = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Drawing needs fonts and therefore a platform; none with a screen is wanted.
    std::unique_ptr<QCoreApplication> app;
    if (befehl == QLatin1String("export")) {
        // A platform the caller set explicitly is kept. Only when the variable is unset or empty
        // is offscreen chosen, so export also runs without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    DezimaltrennerVomSystemUebernehmen();

    // The arguments come from the application object as QStrings. mid(2) drops the program name
    // and the command word, so each handler sees its own arguments from index 0.
    QStringList args = QCoreApplication::arguments().mid(2);
    // --help, -h and hilfe print the usage to stdout with status 0, unlike a call error, which
    // prints it to stderr with status 2.
    if (befehl == QLatin1String("--help") || befehl == QLatin1String("-h") || befehl == QLatin1String("hilfe")) {
        Ausgeben(stdout, QString::fromUtf8(hilfe));
        return 0;
    }
    if (befehl == QLatin1String("liste"))
        return Liste(args);
    if (befehl == QLatin1String("export"))
        return Export(args);
    if (befehl == QLatin1String("ausfuehren"))
        return Ausfuehren(args);
    // A missing command and an unknown command are both call errors, each with its own message.
    return Aufruffehler(befehl.isEmpty() ? QStringLiteral("Kein Befehl angegeben.")
                                         : QStringLiteral("Unbekannter Befehl: %1").arg(befehl));
}
