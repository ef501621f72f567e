// Files made to break the reader: ranges beyond anything the program makes,
// more elements than a document holds, names the file cannot keep, pipes
// in the place of files, and bytes that are no document at all.

#include "test_dokumentdatei_hilfen.h"

#include "document/Elementeingabe.h"
#include "persistence/Dokumentabschnitte.h"
#include "persistence/TEnhIniFile.h"

#include <sys/stat.h>
#include <sys/types.h>

namespace {

QByteArray Datei(const QByteArray& elemente)
{
    return QByteArray("[Version]\r\nVersName=Stereon-Analytische Geometrie\r\nVersNummer=1.1\r\n") + elemente;
}

QByteArray Punkte(int anzahl, const char* vorsilbe = "P")
{
    QByteArray text;
    for (int i = 1; i <= anzahl; ++i)
        text += "[" + QByteArray(vorsilbe) + QByteArray::number(i) + "]\r\nElementart=0|DfrPunkt\r\nKoord=" +
                QByteArray::number(i) + "|0|0\r\n";
    return text;
}

}  // namespace

TEST_F(Dokumentdatei, AchsenbereicheDerDateiBleibenInDenGrenzenDesDialogs)
{
    const struct {
        const char* x;
        Real unten, oben;
    } faelle[] = {
        {"-10000000|10000000", -256, 256},
        {"-1e12|1e12", -256, 256},
        {"-1e99|1e99", -256, 256},
        {"5|-3", -1, 3},          // as the dialog corrects it
        {"0|1", -1, 3},           // too short and not around 0
        {"-2,5|300", -2.5L, 256},
        {"-1|7", -1, 7},          // what the program writes stays as it is
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.x);
        auto d = Oeffnen(Schreiben("achsen.orx", Datei(QByteArray("[Koord-Achsen]\r\nSkalierung=2\r\nX=") + fall.x + "\r\n")));
        ASSERT_TRUE(d);
        const TAchse& x = d->Koordinatensystem().Achse[AchseX];
        EXPECT_EQ(x.Unten, fall.unten);
        EXPECT_EQ(x.Oben, fall.oben);
        EXPECT_LE(d->Koordinatensystem().R, 256);
    }
}

TEST_F(Dokumentdatei, MehrElementeAlsEinDokumentFasstWerdenGemeldet)
{
    const QString pfad = Schreiben("viele.orx", Datei(Punkte(150)));
    TOeffnenErgebnis offen = DokumentOeffnen(pfad, 1, TEinstellungen{});
    ASSERT_TRUE(offen.Dokument);
    EXPECT_TRUE(offen.Laden.Erfolg);
    EXPECT_EQ(offen.Dokument->Liste().Anzahl, TListe::MaxElemente);
    EXPECT_EQ(offen.Dokument->Liste().Element(100)->Name, QStringLiteral("P100"));
    EXPECT_TRUE(offen.Laden.Hinweis.contains(QStringLiteral("höchstens 100 Elemente"))) << offen.Laden.Hinweis.toStdString();

    // Exactly 100 elements fit without a word.
    TOeffnenErgebnis hundert = DokumentOeffnen(Schreiben("hundert.orx", Datei(Punkte(100))), 1, TEinstellungen{});
    ASSERT_TRUE(hundert.Dokument);
    EXPECT_EQ(hundert.Dokument->Liste().Anzahl, 100);
    EXPECT_TRUE(hundert.Laden.Hinweis.isEmpty());

    // Inserting fills the free slots and says what was left.
    TDokument d;
    TAufbau a{d};
    for (int i = 1; i <= 97; ++i)
        a.Neu<TfrPunkt>(QStringLiteral("A%1").arg(i));
    const TLadeErgebnis e = DokumentEinfuegen(d, Schreiben("fuenf.orx", Datei(Punkte(5))));
    EXPECT_TRUE(e.Erfolg);
    EXPECT_EQ(d.Liste().Anzahl, 100);
    EXPECT_EQ(e.NeueElemente, 3);
    EXPECT_FALSE(e.Hinweis.isEmpty());
}

TEST_F(Dokumentdatei, ZeilenUndAbschnitteOhneEndeKostenNurIhreBytes)
{
    // A line far longer than a piece of the reader, a section of endless
    // foreign keys and many sections that are no elements: the elements
    // around them are read as if they were not there.
    QByteArray text = Datei("[A]\r\nElementart=0|DfrPunkt\r\nKoord=1|2|3\r\n");
    text += "[Lang]\r\nName=" + QByteArray(200 * 1024, 'x') + "\r\n";
    text += "[Schluessel]\r\n";
    for (int i = 0; i < 5000; ++i)
        text += "K" + QByteArray::number(i) + "=1\r\n";
    for (int i = 0; i < 5000; ++i)
        text += "[Leer" + QByteArray::number(i) + "]\r\n";
    text += "[B]\r\nElementart=0|DfrPunkt\r\nNotiz=" + QByteArray(100 * 1024, 'y') + "\r\nKoord=4|5|6\r\n";
    text += "[C]\r\nElementart=0|DfrPunkt\r\nKoord=7|8|9";   // no line end at the end
    auto d = Oeffnen(Schreiben("lang.orx", text));
    ASSERT_TRUE(d);
    EXPECT_EQ(Namen(*d), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(Als<TfrPunkt>(Element(*d, "B"))->Koord, (TKoord3D{4, 5, 6}));
    EXPECT_EQ(Als<TfrPunkt>(Element(*d, "C"))->Koord, (TKoord3D{7, 8, 9}));
}

TEST(Dokumentabschnitte, NimmtNurDieFestenUndDieElementabschnitte)
{
    const QByteArray text = "vorne=1\n[Version]\nVersName=X\n[Fremd]\nA=1\n[P]\nRGB=1\nElementart=0|DfrPunkt\n"
                            "[version]\nVersName=Y\n[p]\nElementart=2|DVektor\n[Q]\nelementart= 2 |DVektor\n"
                            "[R]\nElementart=-1\n[ ]\nElementart=0\n";
    const auto inhalt = DokumentabschnitteLesen(text, 100);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt->Elemente, (QStringList{"P", "Q"}));
    EXPECT_EQ(inhalt->Ini.Sections(), (QStringList{"Version", "P", "Q"}));
    EXPECT_EQ(inhalt->Ini.ReadString("Version", "VersName", {}), QStringLiteral("X"));
    EXPECT_EQ(inhalt->Ini.ReadString("P", "RGB", {}), QStringLiteral("1"));
    EXPECT_FALSE(inhalt->Abgeschnitten);

    const auto zwei = DokumentabschnitteLesen(text, 1);
    ASSERT_TRUE(zwei);
    EXPECT_EQ(zwei->Elemente, QStringList{"P"});
    EXPECT_TRUE(zwei->Abgeschnitten);
}

// Bytes that hold no document would open as an empty one, which a save then
// writes over the file.
TEST_F(Dokumentdatei, DateienOhneDokumentGebenDieMeldung)
{
    QByteArray utf16;
    for (const char c : QByteArray("[Version]\r\nVersName=Stereon\r\n[P]\r\nElementart=0|DfrPunkt\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    QByteArray zufall;
    quint32 z = 12345;
    for (int i = 0; i < 4096; ++i) {
        z = z * 1103515245u + 12345u;
        zufall += static_cast<char>(z >> 24);
    }
    const struct {
        const char* fall;
        QByteArray bytes;
    } faelle[] = {
        {"leer", QByteArray()},
        {"UTF-16", QByteArray("\xFF\xFE", 2) + utf16},
        {"nur CR", "[Version]\rVersName=Stereon\r[P]\rElementart=0|DfrPunkt\rKoord=1|2|3\r"},
        {"Zufall", zufall},
        {"Text", "Liebe Eltern,\r\nam Freitag ist schulfrei.\r\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const QString pfad = Schreiben("nichts.orx", fall.bytes);
        TOeffnenErgebnis e = DokumentOeffnen(pfad, 1, TEinstellungen{});
        EXPECT_FALSE(e.Dokument);
        EXPECT_EQ(e.Laden.Meldung, QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(pfad));
    }
    // A document without elements is still one.
    TDokument leer;
    ASSERT_TRUE(SaveDocument(leer, Pfad("leer.orx")).Erfolg);
    EXPECT_TRUE(Oeffnen(Pfad("leer.orx")));
}

TEST_F(Dokumentdatei, RohrStattDateiWirdAbgewiesenOhneZuWarten)
{
    const QString rohr = Pfad("rohr.orx");
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    // Reading: the document, the insert and an INI file of settings.
    TOeffnenErgebnis e = DokumentOeffnen(rohr, 1, TEinstellungen{});
    EXPECT_FALSE(e.Dokument);
    EXPECT_EQ(e.Laden.Meldung, QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(rohr));
    TDokument d;
    EXPECT_FALSE(DokumentEinfuegen(d, rohr).Erfolg);
    TEnhIniFile ini;
    EXPECT_FALSE(ini.LoadFromFile(rohr));
    // Writing: the pipe stays a pipe.
    EXPECT_FALSE(SaveDocument(d, rohr).Erfolg);
    ini.WriteString("A", "B", "C");
    EXPECT_FALSE(ini.SaveToFile(rohr));
    EXPECT_FALSE(QFileInfo(rohr).isFile());
    // A folder is no file either.
    EXPECT_FALSE(DokumentOeffnen(ordner.path(), 1, TEinstellungen{}).Dokument);
}

// Names the dialogs refuse because the file cannot keep them: reading gives
// them the kind's next name and says so once, and every reference follows,
// so that a save and a reopening keep all elements.
TEST_F(Dokumentdatei, UnspeicherbareNamenWerdenUmbenanntUndBleibenErhalten)
{
    const QByteArray text = Datei("[A|B]\r\nElementart=0|DfrPunkt\r\nKoord=1|0|0\r\n"
                                  "[@]\r\nElementart=0|DfrPunkt\r\nKoord=0|1|0\r\n"
                                  "[P1]\r\nElementart=0|DfrPunkt\r\nKoord=0|0|1\r\n"
                                  "[Koord-ebenen]\r\nElementart=0|DfrPunkt\r\n"
                                  "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\n"
                                  "Entstehungselemente=P1|P1\r\n"
                                  "[S]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=3|PSpiegelung\r\n"
                                  "Originalelement=A|B\r\nEntstehungselemente=P1\r\n");
    TOeffnenErgebnis offen = DokumentOeffnen(Schreiben("namen.orx", text), 1, TEinstellungen{});
    ASSERT_TRUE(offen.Dokument);
    const TDokument& d = *offen.Dokument;
    // "[Koord-ebenen]" is the section of the coordinate planes, never an element.
    EXPECT_EQ(Namen(d), (QStringList{"P2", "P3", "P1", "M", "S"}));
    for (int i = 1; i <= d.Liste().Anzahl; ++i)
        EXPECT_TRUE(NameSpeicherbar(d.Liste().Element(i)->Name));
    EXPECT_EQ(d.Liste().Element(5)->Entstehung.Originalelement, Element(d, "P2"));
    EXPECT_EQ(offen.Laden.Hinweis, QStringLiteral("Diese Namen kann eine Datei nicht aufnehmen, die Elemente wurden "
                                                  "umbenannt:\r\n\"A|B\" → P2\r\n\"\" → P3"));

    ASSERT_TRUE(SaveDocument(d, Pfad("wieder.orx")).Erfolg);
    TOeffnenErgebnis wieder = DokumentOeffnen(Pfad("wieder.orx"), 1, TEinstellungen{});
    ASSERT_TRUE(wieder.Dokument);
    EXPECT_EQ(Namen(*wieder.Dokument), Namen(d));
    EXPECT_TRUE(wieder.Laden.Hinweis.isEmpty());
    EXPECT_EQ(wieder.Dokument->Liste().Element(5)->Entstehung.Originalelement, Element(*wieder.Dokument, "P2"));
}

TEST_F(Dokumentdatei, NamenWerdenZwischenZeichenGekuerzt)
{
    // Eleven letters and a character of two UTF-16 units: cutting at 12
    // units would keep half of it.
    const QString lang = QStringLiteral("ABCDEFGHIJK") + QString::fromUcs4(U"\U0001D400") + QStringLiteral("Z");
    const QByteArray text = Datei("[" + lang.toUtf8() + "]\r\nElementart=0|DfrPunkt\r\nKoord=1|2|3\r\n"
                                  "[M]\r\nElementart=0|DfrPunkt\r\nEntstehungsart=14|Mittelpunkt\r\n"
                                  "Entstehungselemente=ABCDEFGHIJK|ABCDEFGHIJK\r\n");
    auto d = Oeffnen(Schreiben("kurz.orx", text));
    ASSERT_TRUE(d);
    EXPECT_EQ(Namen(*d), (QStringList{"ABCDEFGHIJK", "M"}));
    ASSERT_TRUE(SaveDocument(*d, Pfad("kurz2.orx")).Erfolg);
    auto wieder = Oeffnen(Pfad("kurz2.orx"));
    ASSERT_TRUE(wieder);
    EXPECT_EQ(Namen(*wieder), (QStringList{"ABCDEFGHIJK", "M"}));
}

// Found by fuzzing: a name cut to 12 characters ended in blanks (here
// vertical tabs), which the reader trims from a section name, so the saved
// element came back under another name; a carriage return inside a name is
// written as a blank.
TEST_F(Dokumentdatei, NamenMitLeerraumAmEndeWerdenUmbenannt)
{
    const QByteArray text = Datei("[F\v\v\v\v\v\v\v\v\v\v\v\v\v\v\x9d\x9d]\r\nElementart=0|DfrPunkt\r\nKoord=200|0|0\r\n"
                                  "[A\rB]\r\nElementart=0|DfrPunkt\r\n");
    TOeffnenErgebnis offen = DokumentOeffnen(Schreiben("leerraum.orx", text), 1, TEinstellungen{});
    ASSERT_TRUE(offen.Dokument);
    EXPECT_EQ(Namen(*offen.Dokument), (QStringList{"P1", "P2"}));
    ASSERT_TRUE(SaveDocument(*offen.Dokument, Pfad("leerraum2.orx")).Erfolg);
    auto wieder = Oeffnen(Pfad("leerraum2.orx"));
    ASSERT_TRUE(wieder);
    EXPECT_EQ(Namen(*wieder), Namen(*offen.Dokument));
}
