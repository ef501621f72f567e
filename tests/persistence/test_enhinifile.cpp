/*
 * Checks the INI reader and writer TEnhIniFile. It covers lookups that ignore case and surrounding
 * blanks, integer and boolean parsing, and writing that keeps key order and foreign lines. It also
 * covers the cut of values at 1023 characters, the choice between Windows-1252 and UTF-8, and
 * saving that leaves the old file whole on failure. Most cases build an object with LoadFromBytes
 * or WriteString calls, then compare what the Read methods, ToText or ToBytes give back. File
 * cases work inside a QTemporaryDir and also test the refusal of input above
 * TEnhIniFile::MaxDateiGroesse.
 */
#include "persistence/TEnhIniFile.h"
#include "testbau/Dateigroessengrenze.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function, and a failed open ends only this helper, not the calling
// test.
void Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Ignores the result of LoadFromBytes; the callers look only at what was parsed.
TEnhIniFile Aus(const char* text)
{
    TEnhIniFile ini;
    ini.LoadFromBytes(QByteArray(text));
    return ini;
}

} // namespace

TEST(TEnhIniFile, FindetAbschnitteUndSchluesselOhneRuecksichtAufGrossschreibung)
{
    // The last line has blanks around the key, the equals sign and the value, which lookups drop:
    // it reads back as key "Länge der pos. Achsen" with value "17".
    const TEnhIniFile ini = Aus("[Zahlenausgabe]\r\nStandardStellen=3\r\n"
                                "[Koordinatensystem]\r\n"
                                "Skalierungs-Striche (keine,nur bei 1,alle 0,5,alle 1,alle 2,alle 5):=alle 5\r\n"
                                "  Länge der pos. Achsen  =  17  \r\n");
    struct Fall {
        const char* abschnitt;
        const char* schluessel;
        const char* erwartet;
    };
    // Case is ignored for section and key, umlauts included (LÄNGE matches Länge), but a prefix of
    // a name ("Länge", "Zahlen") is no match and gives the default "fehlt".
    const Fall faelle[] = {
        {"Zahlenausgabe", "Standardstellen", "3"},
        {"ZAHLENAUSGABE", "standardstellen", "3"},
        {"zahlenausgabe", "STANDARDSTELLEN", "3"},
        {"koordinatensystem", "SKALIERUNGS-STRICHE (KEINE,NUR BEI 1,ALLE 0,5,ALLE 1,ALLE 2,ALLE 5):", "alle 5"},
        {"Koordinatensystem", "LÄNGE DER POS. ACHSEN", "17"},
        {"Koordinatensystem", "Länge der pos. Achsen", "17"},
        {"Koordinatensystem", "Länge", "fehlt"},
        {"Zahlen", "StandardStellen", "fehlt"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ini.ReadString(QString::fromUtf8(f.abschnitt), QString::fromUtf8(f.schluessel),
                                 QStringLiteral("fehlt")),
                  QString::fromUtf8(f.erwartet))
            << f.abschnitt << " / " << f.schluessel;
}

TEST(TEnhIniFile, LiestGanzzahlenDezimalUndHexadezimal)
{
    struct Fall {
        const char* wert;
        int erwartet;
    };
    // Hex needs 0x or 0X and is taken as 32 bits, so 0xFFFFFFFF wraps to -1. Anything beyond 32
    // bits, trailing characters, a bare or signed hex prefix, an empty value or a decimal comma
    // returns the default -99.
    const Fall faelle[] = {
        {"42", 42}, {"-7", -7}, {" 12 ", 12}, {"0x1F", 31}, {"0X1f", 31}, {"0xFFFFFFFF", -1},
        {"0x", -99}, {"0x-5", -99}, {"0xZZ", -99}, {"12abc", -99}, {"", -99}, {"abc", -99},
        {"99999999999", -99}, {"0x1FFFFFFFF", -99}, {"1,5", -99},
    };
    for (const Fall& f : faelle) {
        TEnhIniFile ini;
        // Written under "A"/"k" and read as "a"/"K", so every case also checks that integer
        // lookups ignore case.
        ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QString::fromUtf8(f.wert));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("a"), QStringLiteral("K"), -99), f.erwartet)
            << '"' << f.wert << '"';
    }
    // An empty object has no sections, so the default comes back.
    EXPECT_EQ(TEnhIniFile().ReadInteger(QStringLiteral("A"), QStringLiteral("k"), 5), 5);
}

TEST(TEnhIniFile, LiestBoolescheWerteAlsGanzzahl)
{
    // ReadBool goes through the integer parser: any non-zero number, hex included, is true. A
    // value that is no number ("wort") gives whatever default is passed, as the two reads of it
    // show.
    const TEnhIniFile ini = Aus("[A]\nnull=0\neins=1\nzwei=2\nhex=0x10\nwort=ja\n");
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("null"), true));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("eins"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("zwei"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("hex"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("wort"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("wort"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("fehlt"), true));
}

TEST(TEnhIniFile, SchreibtWerteUndBehaeltDieReihenfolge)
{
    TEnhIniFile ini;
    ini.WriteString(QStringLiteral("Version"), QStringLiteral("VersName"), QStringLiteral("x"));
    ini.WriteInteger(QStringLiteral("Koord-Achsen"), QStringLiteral("Skalierung"), 4);
    ini.WriteBool(QStringLiteral("Koord-Achsen"), QStringLiteral("beschriften"), false);
    // With false, WriteBoolIfTrue writes nothing, so "fest" never appears in the output.
    ini.WriteBoolIfTrue(QStringLiteral("Koord-Achsen"), QStringLiteral("fest"), false);
    ini.WriteBoolIfTrue(QStringLiteral("Koord-Achsen"), QStringLiteral("markiert"), true);
    // Writing to an existing section and key in other case changes only the value; the first
    // spellings "Version" and "VersName" stay and no second entry is made.
    ini.WriteString(QStringLiteral("version"), QStringLiteral("VERSNAME"), QStringLiteral("y"));
    // Sections are parted by an empty line and every line ends in CR LF; no empty line follows the
    // last section.
    EXPECT_EQ(ini.ToText(), QStringLiteral("[Version]\r\nVersName=y\r\n\r\n"
                                           "[Koord-Achsen]\r\nSkalierung=4\r\nbeschriften=0\r\n"
                                           "markiert=1\r\n"));
    // The section is found in other case and its keys come back in the order they were written.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("KOORD-ACHSEN")),
              (QStringList{QStringLiteral("Skalierung"), QStringLiteral("beschriften"),
                           QStringLiteral("markiert")}));
}

TEST(TEnhIniFile, ZeilenumbruchImWertErzeugtKeineNeuenSchluessel)
{
    TEnhIniFile ini;
    // CR and LF in a value are each written as a blank, so the CR LF pair becomes two blanks. The
    // value reads back as "a  [Boese] fest=1", and the section and key inside it never exist.
    ini.WriteString(QStringLiteral("Pfade"), QStringLiteral("Szenen"),
                    QStringLiteral("a\r\n[Boese]\nfest=1"));
    TEnhIniFile wieder;
    wieder.LoadFromBytes(ini.ToBytes());
    EXPECT_FALSE(wieder.SectionExists(QStringLiteral("Boese")));
    EXPECT_EQ(wieder.ReadSection(QStringLiteral("Pfade")), QStringList{QStringLiteral("Szenen")});
    EXPECT_EQ(wieder.ReadString(QStringLiteral("Pfade"), QStringLiteral("Szenen"), {}),
              QStringLiteral("a  [Boese] fest=1"));
}

TEST(TEnhIniFile, WerteWerdenBis1023ZeichenGelesen)
{
    TEnhIniFile ini;
    // 5000 characters, far above the cut.
    const QString lang(5000, QLatin1Char('x'));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), lang);
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), {}).size(), 1023);
    // A default longer than the limit is cut the same way.
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("fehlt"), lang).size(), 1023);
    // Exactly 1023 characters stay whole.
    ini.WriteString(QStringLiteral("A"), QStringLiteral("kurz"), QString(1023, QLatin1Char('y')));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("kurz"), {}).size(), 1023);
}

TEST(TEnhIniFile, ReadSectionsLiestDenTextZeilenweise)
{
    struct Fall {
        const char* text;
        QStringList erwartet;
    };
    // ReadSections scans every line for a bracket pair, not only section headers. Blanks are
    // dropped even inside the name ("[ Koord Ebenen ]" gives "KoordEbenen"), text around the
    // brackets is ignored, a value like "[x]" counts, and empty or unclosed brackets give nothing.
    const Fall faelle[] = {
        {"[Version]\n[Koord-Achsen]\n", {"Version", "Koord-Achsen"}},
        {"[ Koord Ebenen ]\nx=1\n", {"KoordEbenen"}},
        {"[]\n[a]\n", {"a"}},
        {"] [\n", {}},
        {"vorher [P@u@n@k@t] nachher\n", {"P@u@n@k@t"}},
        {"[A]\nName=[x]\n", {"A", "x"}},
        {"[Offen\n[B]\r\n", {"B"}},
        {"", {}},
    };
    for (const Fall& f : faelle) {
        // The list starts with "alt" to show that ReadSections replaces its content instead of
        // appending.
        QStringList liste{QStringLiteral("alt")};
        Aus(f.text).ReadSections(liste);
        EXPECT_EQ(liste, f.erwartet) << f.text;
    }
}

TEST(TEnhIniFile, GleichnamigeAbschnitteUndSchluesselLiefernDenErsten)
{
    // Two keys and two sections differ only in case; each lookup lands on the first.
    TEnhIniFile ini = Aus("[A]\nk=1\nK=2\n[a]\nk=3\n");
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), 0), 1);
    // The write also goes to the first "k" of the first section, so reading "A"/"k" then gives 9.
    ini.WriteInteger(QStringLiteral("a"), QStringLiteral("K"), 9);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), 0), 9);
    // For ValueExists to be false afterwards, the delete must take both k and K out of [A].
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("k"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("k")));
    // Likewise [a] must be gone along with [A] for SectionExists to be false.
    ini.EraseSection(QStringLiteral("A"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("a")));
}

TEST(TEnhIniFile, FremdeZeilenBleibenErhalten)
{
    // Comment lines and a line without an equals sign are kept in place when a value is changed.
    const char* text = "; Kommentar\r\n[A]\r\n; noch einer\r\nMuell ohne Gleich\r\nk=1\r\n";
    TEnhIniFile ini = Aus(text);
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("k"), 2);
    // ToText puts an empty line before a section header that follows other lines, so one appears
    // after the leading comment that the input did not have.
    EXPECT_EQ(ini.ToText(), QStringLiteral("; Kommentar\r\n\r\n[A]\r\n; noch einer\r\n"
                                           "Muell ohne Gleich\r\nk=2\r\n"));
}

// ä ö ü ß and the euro sign, which Windows-1252 keeps at 0x80.
TEST(TEnhIniFile, KodierungenImKreis)
{
    const QString wert = QString::fromUtf8("Äpfel öl Übung süß ß €");
    struct Fall {
        TTextkodierung kodierung;
        QByteArray erwartetTeil;
    };
    // Automatisch writes Windows-1252 when every character fits, so it expects the same bytes as
    // the explicit choice.
    const Fall faelle[] = {
        {TTextkodierung::Automatisch, QByteArray("\xC4pfel \xF6l \xDC" "bung s\xFC\xDF \xDF \x80")},
        {TTextkodierung::Windows1252, QByteArray("\xC4pfel \xF6l \xDC" "bung s\xFC\xDF \xDF \x80")},
        {TTextkodierung::Utf8, wert.toUtf8()},
    };
    for (const Fall& f : faelle) {
        TEnhIniFile ini;
        ini.SetKodierung(f.kodierung);
        // Section and key names with umlauts are encoded too; the read-back uses other case
        // ("schlüssel", "GRÖßE") to check that folding works after decoding.
        ini.WriteString(QString::fromUtf8("Schlüssel"), QString::fromUtf8("Größe"), wert);
        const QByteArray bytes = ini.ToBytes();
        EXPECT_TRUE(bytes.contains(f.erwartetTeil)) << bytes.toHex().constData();
        TEnhIniFile wieder;
        wieder.LoadFromBytes(bytes);
        EXPECT_EQ(wieder.ReadString(QString::fromUtf8("schlüssel"), QString::fromUtf8("GRÖßE"), {}),
                  wert);
    }
}

TEST(TEnhIniFile, AutomatischWaehltUtf8WennEinZeichenNichtPasst)
{
    TEnhIniFile ini;
    const QString wert = QString::fromUtf8("Dreieck △ ä");
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), wert);
    // One character outside Windows-1252 turns the whole output, ä included, into UTF-8 with no
    // byte order mark.
    EXPECT_EQ(ini.ToBytes(), QString(QStringLiteral("[A]\r\nk=") + wert + QStringLiteral("\r\n")).toUtf8());
    TEnhIniFile wieder;
    wieder.LoadFromBytes(ini.ToBytes());
    EXPECT_EQ(wieder.ReadString(QStringLiteral("A"), QStringLiteral("k"), {}), wert);
}

TEST(TEnhIniFile, LiestUtf8MitBomUndJedesWindows1252Byte)
{
    TEnhIniFile mitBom;
    // A leading UTF-8 byte order mark is skipped and the rest is read as UTF-8.
    mitBom.LoadFromBytes(QByteArray("\xEF\xBB\xBF[A]\nk=\xC3\xA4\n"));
    EXPECT_EQ(mitBom.ReadString(QStringLiteral("A"), QStringLiteral("k"), {}), QString::fromUtf8("ä"));

    QByteArray alle("[A]\nk=");
    // All bytes from 0x21 to 0xFF except 0x7F go into one value. They are no valid UTF-8, and the
    // exact round trip below shows the load reads them as Windows-1252.
    for (int b = 0x21; b <= 0xFF; ++b)
        if (b != 0x7F)
            alle.append(static_cast<char>(b));
    alle.append('\n');
    TEnhIniFile ini;
    ini.LoadFromBytes(alle);
    ini.SetKodierung(TTextkodierung::Windows1252);
    // mid(4) drops the first four bytes, the header [A] and its line feed, leaving "k=" and the
    // value; with LF turned into CR LF this must match the saved bytes exactly.
    EXPECT_EQ(ini.ToBytes(), QByteArray("[A]\r\n") + alle.mid(4).replace('\n', "\r\n"));
}

TEST(TEnhIniFile, SpeichertUndLaedtDatei)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("x.orx"));
    TEnhIniFile ini;
    ini.WriteString(QStringLiteral("Version"), QStringLiteral("VersNummer"), QStringLiteral("1.1"));
    ASSERT_TRUE(ini.SaveToFile(pfad));
    EXPECT_TRUE(ini.Fehlertext().isEmpty());
    // The path constructor loads the file and keeps the path for FileName and UpdateFile.
    TEnhIniFile wieder(pfad);
    EXPECT_EQ(wieder.FileName(), pfad);
    EXPECT_EQ(wieder.ReadString(QStringLiteral("version"), QStringLiteral("versnummer"), {}),
              QStringLiteral("1.1"));
    wieder.WriteInteger(QStringLiteral("Version"), QStringLiteral("n"), 3);
    // UpdateFile writes back to the path the object was loaded from.
    ASSERT_TRUE(wieder.UpdateFile());
    EXPECT_EQ(Lesen(pfad), QByteArray("[Version]\r\nVersNummer=1.1\r\nn=3\r\n"));
}

TEST(TEnhIniFile, FehlgeschlagenesSchreibenMeldetUndLaesstAlteDateiStehen)
{
    QTemporaryDir dir;
    TEnhIniFile ini;
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("k"), 1);

    // A file in a folder that does not exist cannot be opened, and Fehlertext names the path.
    const QString ohneOrdner = dir.filePath(QStringLiteral("fehlt/x.ini"));
    EXPECT_FALSE(ini.SaveToFile(ohneOrdner));
    EXPECT_EQ(ini.Fehlertext(), QStringLiteral("nach %1 kann nicht geschrieben werden").arg(ohneOrdner));

    // A full disk: the new content does not fit, the old file stays whole.
    // (Write protection would not stop root, who runs the tests in CI.)
    const QString pfad = dir.filePath(QStringLiteral("x.ini"));
    Schreiben(pfad, "[Alt]\r\nk=0\r\n");
    // Twenty more keys make the new content longer than the 8-byte limit set below.
    for (int i = 0; i < 20; ++i)
        ini.WriteInteger(QStringLiteral("Neu"), QStringLiteral("k%1").arg(i), i);
    {
        // The limit holds only inside this block, so the last save below runs without it.
        TDateigroessengrenze grenze(8);
        ASSERT_TRUE(grenze.Gesetzt());
        EXPECT_FALSE(ini.SaveToFile(pfad));
    }
    EXPECT_EQ(ini.Fehlertext(), TEnhIniFile::SchreibFehlertext(pfad));
    EXPECT_EQ(Lesen(pfad), QByteArray("[Alt]\r\nk=0\r\n"));
    // Only x.ini is listed, hidden files included, so the failed save leaves no temporary file
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x.ini"});

    // A successful save clears the earlier error text.
    EXPECT_TRUE(ini.SaveToFile(pfad));
    EXPECT_TRUE(ini.Fehlertext().isEmpty());
    EXPECT_EQ(Lesen(pfad), ini.ToBytes());
}

TEST(TEnhIniFile, KaputteDateienGebenVorgaben)
{
    QTemporaryDir dir;
    QByteArray binaer;
    for (int i = 0; i < 70000; ++i)
        binaer.append(static_cast<char>((i * 7919) % 256));
    QByteArray langeZeile("[A]\nk=");
    langeZeile.append(QByteArray(100000, 'z'));
    langeZeile.append("\n[B]\nn=5\n");
    struct Fall {
        const char* name;
        QByteArray inhalt;
        bool anlegen;
    };
    // Only the missing file makes LoadFromFile false. Empty, cut-off, binary, zero-byte and
    // overlong content loads, yet gives the default 100 because the key is absent or cut.
    const Fall faelle[] = {
        {"fehlt", {}, false},
        {"leer", {}, true},
        {"abgeschnitten", QByteArray("[Zahlenausgabe]\nMaximaler Nen"), true},
        {"binaer", binaer, true},
        {"nullbytes", QByteArray(5000, '\0'), true},
        {"lange Zeile", langeZeile, true},
    };
    for (const Fall& f : faelle) {
        const QString pfad = dir.filePath(QString::fromUtf8(f.name));
        if (f.anlegen)
            Schreiben(pfad, f.inhalt);
        TEnhIniFile ini;
        EXPECT_EQ(ini.LoadFromFile(pfad), f.anlegen) << f.name;
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Zahlenausgabe"), QStringLiteral("Maximaler Nenner"), 100),
                  100)
            << f.name;
        (void)ini.Sections();
    }
    // The 100000-character value is cut to 1023 and the section after it is still found.
    TEnhIniFile lang(dir.filePath(QStringLiteral("lange Zeile")));
    EXPECT_EQ(lang.ReadString(QStringLiteral("A"), QStringLiteral("k"), {}).size(), 1023);
    EXPECT_EQ(lang.ReadInteger(QStringLiteral("B"), QStringLiteral("n"), 0), 5);
}

// Nothing above the size limit is read: a regular file is refused from its
// size (sparse here, it would read as a valid file), an endless device once
// the limit is passed.
TEST(TEnhIniFile, UeberDerGrenzeWirdNichtsGelesen)
{
    QTemporaryDir dir;
    const QString gross = dir.filePath(QStringLiteral("gross.ini"));
    Schreiben(gross, QByteArray("[A]\nn=5\n"));
    {
        QFile f(gross);
        // Growing the file past its eight written bytes pads it with zeros and keeps "[A]", "n=5"
        // at the start.
        ASSERT_TRUE(f.resize(TEnhIniFile::MaxDateiGroesse + 1));
    }
    // The first file is refused by its size, /dev/zero once the limit is passed; in both cases
    // FileName is kept and no section is loaded.
    for (const QString& pfad : {gross, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(pfad.toStdString());
        TEnhIniFile ini;
        EXPECT_FALSE(ini.LoadFromFile(pfad));
        EXPECT_TRUE(ini.Sections().isEmpty());
        EXPECT_EQ(ini.FileName(), pfad);
    }
    {
        QFile f(gross);
        // Shrinking keeps the first bytes, so the same file, now under the limit, loads and n
        // reads 5.
        ASSERT_TRUE(f.resize(TEnhIniFile::MaxDateiGroesse / 1024));
    }
    TEnhIniFile ini;
    EXPECT_TRUE(ini.LoadFromFile(gross));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("n"), 0), 5);
}
