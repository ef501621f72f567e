/*
 * Drives TDateibefehle through new, open, open a given path, save, close and insert, with TSkript
 * answering every question and dialog. Each test queues answers in skript.antworten and file names
 * in skript.dateien, then runs a command. It then checks the returned document, the logged
 * questions, warnings and dialogs, and the folders remembered in einstellungen. Datei writes files
 * into a temporary folder, optionally with a last section that makes reading fail. Later tests
 * cover a file changed by another document, a file already open elsewhere and collected warnings.
 */
#include "document/Dokument.h"
#include "document/Rueckfrage.h"
#include "elements/Element.h"
#include "persistence/Dateibefehle.h"
#include "persistence/Dokumentdatei.h"
#include "SkriptRueckfrage.h"
#include "testbau/Dateigroessengrenze.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Antwort = TRueckfrage::Antwort;

using TSkript = TSkriptRueckfrageAuf<TRueckfrage>;

class Dateibefehle : public ::testing::Test {
protected:
    // The test stops if the temporary folder could not be made, since every path comes from it.
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }

    QString Pfad(const QString& name) const { return ordner.filePath(name); }
    // Ordner ends with '/', the form the tests expect in PfadSzenen and PfadEinfuegeSzenen.
    QString Ordner() const { return ordner.path() + QLatin1Char('/'); }

    // A file holding the point P; with kaputt a reference to an element that
    // is not there ends its reading.
    QString Datei(const QString& name, bool kaputt = false)
    {
        // The document holds the one point P, so a file read in full gives one element.
        TDokument d;
        auto* p = Als<TfrPunkt>(d.Anhaengen(DfrPunkt));
        p->Name = QStringLiteral("P");
        const QString pfad = Pfad(name);
        EXPECT_TRUE(SaveDocument(d, pfad).Erfolg);
        // The QFile is closed by its destructor at the end of this block, so the appended section
        // is on disk before the path is returned.
        if (kaputt) {
            QFile f(pfad);
            EXPECT_TRUE(f.open(QIODevice::Append));
            f.write("[Q]\r\nElementart=0\r\nProjektionsvektor=Gibtsnicht\r\n");
        }
        return pfad;
    }

    // Declaration order matters here: befehle takes references to skript and einstellungen, which
    // are built first because they are declared earlier.
    QTemporaryDir ordner;
    TSkript skript;
    TEinstellungen einstellungen;
    TDateibefehle befehle{skript, einstellungen};
};

TEST_F(Dateibefehle, NeuNimmtNummerUndVorgaben)
{
    einstellungen.ElementFarbe = FarbeAusRGB(1, 2, 3);
    // The number passed to Neu gives the name neu4.orx, and elements appended later take the
    // settings' element colour.
    auto dok = befehle.Neu(4);
    EXPECT_EQ(dok->Dateiname(), "neu4.orx");
    EXPECT_EQ(dok->Anhaengen(DfrPunkt)->Farbe, FarbeAusRGB(1, 2, 3));
}

TEST_F(Dateibefehle, OeffnenJeNachDatei)
{
    const struct {
        const char* fall;
        QString datei;          // answer of the dialog
        bool dokument;          // a document comes back
        QString name;           // its file name
        int elemente;
        int warnungen;
        bool ordnerGemerkt;
    } faelle[] = {
        {"abgebrochen", {}, false, {}, 0, 0, false},
        {"gelesen", Datei("Haus.orx"), true, Pfad("Haus.orx"), 1, 0, true},
        {"fehlt", Pfad("fehlt.orx"), false, {}, 0, 1, false},
        // A document read in part must not be saved over its file.
        {"Einlesefehler", Datei("Kaputt.orx", true), true, QStringLiteral("neu7.orx"), 0, 1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        skript.warnungen.clear();
        // PfadSzenen is reset on each round, so a folder remembered by an earlier row cannot hide
        // a missing update.
        einstellungen.PfadSzenen = QStringLiteral("/vorher/");
        skript.dateien = f.datei.isEmpty() ? QStringList{} : QStringList{f.datei};
        // The number 7 shows only when the document gets no file name, as in the Einlesefehler row
        // (neu7.orx).
        auto dok = befehle.Oeffnen(7);
        ASSERT_EQ(dok != nullptr, f.dokument);
        EXPECT_EQ(skript.warnungen.size(), f.warnungen);
        EXPECT_EQ(einstellungen.PfadSzenen, f.ordnerGemerkt ? Ordner() : QStringLiteral("/vorher/"));
        if (!dok) continue;
        EXPECT_EQ(dok->Dateiname(), f.name);
        EXPECT_FALSE(dok->Geaendert());
        EXPECT_FALSE(dok->Schreibgeschuetzt());
        EXPECT_EQ(dok->Liste().Anzahl, f.elemente);
    }
    // The first row's dialog started in PfadSzenen, which every row set to /vorher/.
    EXPECT_EQ(skript.dateidialoge.first().titel, "Elemente laden");
    EXPECT_EQ(skript.dateidialoge.first().ordner, "/vorher/");
}

// A path named without the dialog (command line, second start) is read as
// a chosen one: same warnings, same folder memory, same read-only rules.
TEST_F(Dateibefehle, OeffnenPfadWieGewaehlt)
{
    const QString schreibgeschuetzt = Datei("Alt.orx");
    // Only read permissions are left, so this file must open read-only even without the read-only
    // choice.
    ASSERT_TRUE(QFile::setPermissions(schreibgeschuetzt, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const struct {
        const char* fall;
        QString pfad;
        bool schreibschutz;     // the read-only choice
        bool dokument;
        QString name;
        int warnungen;
        bool ordnerGemerkt;
        bool geschuetzt;
    } faelle[] = {
        {"gelesen", Datei("Haus.orx"), false, true, Pfad("Haus.orx"), 0, true, false},
        {"schreibgeschützt gewählt", Pfad("Haus.orx"), true, true, Pfad("Haus.orx"), 0, true, true},
        {"schreibgeschützte Datei", schreibgeschuetzt, false, true, schreibgeschuetzt, 0, true, true},
        {"fehlt", Pfad("fehlt.orx"), false, false, {}, 1, false, false},
        {"Ordner", Ordner(), false, false, {}, 1, false, false},
        {"Einlesefehler", Datei("Kaputt.orx", true), false, true, QStringLiteral("neu3.orx"), 1, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        skript.warnungen.clear();
        einstellungen.PfadSzenen = QStringLiteral("/vorher/");
        // The third argument is the read-only choice. A given path shows no dialog, and a folder
        // fails with one warning just as an absent file does.
        auto dok = befehle.OeffnenPfad(f.pfad, 3, f.schreibschutz);
        EXPECT_TRUE(skript.dateidialoge.isEmpty());
        ASSERT_EQ(dok != nullptr, f.dokument);
        EXPECT_EQ(skript.warnungen.size(), f.warnungen);
        EXPECT_EQ(einstellungen.PfadSzenen, f.ordnerGemerkt ? Ordner() : QStringLiteral("/vorher/"));
        if (!dok) continue;
        EXPECT_EQ(dok->Dateiname(), f.name);
        EXPECT_EQ(dok->Schreibgeschuetzt(), f.geschuetzt);
        EXPECT_FALSE(dok->Geaendert());
    }
}

TEST_F(Dateibefehle, SchreibgeschuetztGeoeffnetWirdNieUeberschrieben)
{
    const QString datei = Datei("Alt.orx");
    skript.dateien = {datei};
    skript.schreibschutzAnkreuzen = true;
    // Ticking read-only in the dialog marks the document and adds the suffix to the window title.
    auto dok = befehle.Oeffnen(2);
    ASSERT_TRUE(dok && dok->Schreibgeschuetzt());
    EXPECT_EQ(dok->Titel(), QStringLiteral("Alt.orx (schreibgeschützt)"));

    dok->Anhaengen(DVektor);
    skript.dateien = {Pfad("Neu")};   // "Speichern" asks for a name instead
    ASSERT_TRUE(befehle.Speichern(*dok));
    ASSERT_EQ(skript.dateidialoge.size(), 2);
    // The name dialog suggests only the file name of the old path, and the answer "Neu" gets the
    // .orx ending.
    EXPECT_EQ(skript.dateidialoge[1].vorschlag, "Alt.orx");
    EXPECT_EQ(dok->Dateiname(), Pfad("Neu.orx"));
    // After saving under the new name the document is writable and unmodified.
    EXPECT_FALSE(dok->Schreibgeschuetzt());
    EXPECT_FALSE(dok->Geaendert());

    TDokument alt;
    ASSERT_TRUE(LoadDocument(alt, datei, false).Erfolg);
    EXPECT_EQ(alt.Liste().Anzahl, 1);   // the old file is as it was
}

TEST_F(Dateibefehle, SpeichernFragtNurWennNoetig)
{
    auto dok = befehle.Neu(1);
    dok->Anhaengen(DfrPunkt);
    EXPECT_FALSE(befehle.Speichern(*dok));   // never saved: the name dialog, cancelled
    ASSERT_EQ(skript.dateidialoge.size(), 1);
    EXPECT_EQ(skript.dateidialoge[0].titel, "ORX-Datei speichern unter");
    EXPECT_EQ(skript.dateidialoge[0].vorschlag, "neu1.orx");
    EXPECT_TRUE(dok->Geaendert());

    // The .txt ending is replaced by .orx, and the folder of the saved file becomes PfadSzenen.
    skript.dateien = {Pfad("haus.txt")};
    ASSERT_TRUE(befehle.Speichern(*dok));
    EXPECT_EQ(dok->Dateiname(), Pfad("haus.orx"));
    EXPECT_EQ(einstellungen.PfadSzenen, Ordner());

    dok->Anhaengen(DfrPunkt);
    ASSERT_TRUE(befehle.Speichern(*dok));   // saved before: written without a question
    // The dialog count stays at two because the third save asked nothing.
    EXPECT_EQ(skript.dateidialoge.size(), 2);
    EXPECT_FALSE(dok->Geaendert());
}

TEST_F(Dateibefehle, FehlgeschlagenesSpeichernWarntUndFragtNachEinemNamen)
{
    auto dok = befehle.Neu(1);
    // The folder "fehlt" does not exist, so writing fails.
    dok->DateinameSetzen(Pfad("fehlt/Haus.orx"));
    dok->GeaendertSetzen(true);
    // After the warning the name dialog offers the old file name. The empty queue cancels it, so
    // the save fails and the name and modified flag stay.
    EXPECT_FALSE(befehle.Speichern(*dok));
    EXPECT_EQ(skript.warnungen.size(), 1);
    ASSERT_EQ(skript.dateidialoge.size(), 1);
    EXPECT_EQ(skript.dateidialoge[0].vorschlag, "Haus.orx");
    EXPECT_TRUE(dok->Geaendert());
    EXPECT_EQ(dok->Dateiname(), Pfad("fehlt/Haus.orx"));
}

// Closing with "Ja" while the disk is full: the user is warned, the name
// dialog (cancelled here) offers another place, and the window stays open
// with the document modified and the saved file as it was.
TEST_F(Dateibefehle, SchliessenBeiVollerPlatteVerliertNichts)
{
    const QString datei = Datei("voll.orx");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The original bytes are read first so that the end of the test can prove the failed save left
    // the file untouched.
    const QByteArray alt = f.readAll();
    f.close();
    skript.dateien = {datei};
    auto dok = befehle.Oeffnen(1);
    ASSERT_TRUE(dok);
    for (int i = 0; i < 5; ++i)
        dok->Anhaengen(DfrPunkt);
    // Ja to the close question makes closing try to save.
    skript.antworten = {Antwort::Ja};
    {
        // The limit is the old file's size, so the file with five more points cannot be written.
        // The limit lasts only for this block and is gone before the file is read back.
        TDateigroessengrenze grenze(static_cast<rlim_t>(alt.size()));
        ASSERT_TRUE(grenze.Gesetzt());
        EXPECT_FALSE(befehle.SchliessenErlaubt(*dok));
    }
    EXPECT_EQ(skript.warnungen, QStringList{QStringLiteral("nach %1 kann nicht geschrieben werden").arg(datei)});
    EXPECT_EQ(skript.dateidialoge.last().titel, "ORX-Datei speichern unter");
    EXPECT_TRUE(dok->Geaendert());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), alt);
}

TEST_F(Dateibefehle, SchliessenFragtNachDenAenderungen)
{
    // Closing is allowed after a successful save or after Nein. A cancelled save dialog or
    // Abbrechen keeps the document open.
    const struct {
        const char* fall;
        Antwort antwort;
        QStringList dateien;
        bool erlaubt;
    } faelle[] = {
        {"Ja, gespeichert", Antwort::Ja, {Pfad("a.orx")}, true},
        {"Ja, Speichern abgebrochen", Antwort::Ja, {}, false},
        {"Nein", Antwort::Nein, {}, true},
        {"Abbrechen", Antwort::Abbrechen, {}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // gefragt is cleared on each row, so the size check sees only this row's question.
        skript.gefragt.clear();
        auto dok = befehle.Neu(1);
        EXPECT_TRUE(befehle.SchliessenErlaubt(*dok));   // unmodified: no question
        EXPECT_TRUE(skript.gefragt.isEmpty());
        dok->Anhaengen(DfrPunkt);
        skript.antworten = {f.antwort};
        skript.dateien = f.dateien;
        EXPECT_EQ(befehle.SchliessenErlaubt(*dok), f.erlaubt);
        ASSERT_EQ(skript.gefragt.size(), 1);
        EXPECT_EQ(skript.gefragt[0].titel, "Stereon");
        // The question names the file in capitals.
        EXPECT_EQ(skript.gefragt[0].text, QStringLiteral("Möchten Sie die Änderungen in NEU1.ORX speichern?"));
        EXPECT_TRUE(skript.gefragt[0].mitAbbrechen);
    }
}

TEST_F(Dateibefehle, EinfuegenMerktSeinenOrdner)
{
    // PfadSzenen is set so that the insert dialog can be seen starting there.
    einstellungen.PfadSzenen = QStringLiteral("/dokumente/");
    auto dok = befehle.Neu(1);
    // No file is queued, so the insert dialog is cancelled and Einfuegen returns false.
    EXPECT_FALSE(befehle.Einfuegen(*dok));
    EXPECT_EQ(skript.dateidialoge[0].titel, QStringLiteral("Elemente einfügen"));
    EXPECT_EQ(skript.dateidialoge[0].ordner, "/dokumente/");   // no insert folder yet

    skript.dateien = {Datei("Teil.orx")};
    ASSERT_TRUE(befehle.Einfuegen(*dok));
    EXPECT_EQ(dok->Liste().Anzahl, 1);
    EXPECT_TRUE(dok->Geaendert());
    // A successful insert stores its folder in PfadEinfuegeSzenen and leaves PfadSzenen as it was.
    EXPECT_EQ(einstellungen.PfadEinfuegeSzenen, Ordner());
    EXPECT_EQ(einstellungen.PfadSzenen, "/dokumente/");
}

}  // namespace

namespace {

// Reads a whole file. A file that cannot be opened gives an empty array, which the later contains
// checks then fail on.
QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Two documents of one file (two programs, or two windows before the
// check): a save over a file that someone else wrote since this document
// read or saved it asks first.
TEST_F(Dateibefehle, SpeichernUeberEineVonAussenGeaenderteDateiFragtErst)
{
    const QString datei = Datei("zwei.orx");
    // Both documents are opened from the same file, as numbers 1 and 2.
    auto erstes = befehle.OeffnenPfad(datei, 1);
    auto zweites = befehle.OeffnenPfad(datei, 2);
    ASSERT_TRUE(erstes && zweites);
    zweites->Anhaengen(DfrPunkt)->Name = QStringLiteral("Z");
    ASSERT_TRUE(befehle.Speichern(*zweites));   // the file is as it was read: no question
    EXPECT_TRUE(skript.gefragt.isEmpty());
    ASSERT_TRUE(befehle.Speichern(*zweites));   // nor after its own save
    EXPECT_TRUE(skript.gefragt.isEmpty());
    const QByteArray vomZweiten = Inhalt(datei);
    ASSERT_TRUE(vomZweiten.contains("[Z]"));

    erstes->Anhaengen(DfrPunkt)->Name = QStringLiteral("E");
    skript.antworten = {Antwort::Abbrechen};
    // The file now holds the second document's save, so the first is asked. Abbrechen stops the
    // save and leaves the file as the second wrote it.
    EXPECT_FALSE(befehle.Speichern(*erstes));
    ASSERT_EQ(skript.gefragt.size(), 1);
    EXPECT_EQ(skript.gefragt[0].text, TDateibefehle::VonAussenGeaendertFrage(datei));
    EXPECT_EQ(Inhalt(datei), vomZweiten);

    // "Nein": saved under another name, the file stays the second's.
    skript.antworten = {Antwort::Nein};
    skript.dateien = {Pfad("anders.orx")};
    // Nein leads to the name dialog, which is answered with anders.orx.
    EXPECT_TRUE(befehle.Speichern(*erstes));
    EXPECT_EQ(erstes->Dateiname(), Pfad("anders.orx"));
    EXPECT_EQ(Inhalt(datei), vomZweiten);

    // "Ja": overwritten, and asked no more after that.
    zweites->Anhaengen(DfrPunkt)->Name = QStringLiteral("Y");
    {
        // Appending by hand makes the file differ from the second document's own save, so its next
        // save asks again.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("; von Hand\r\n");
    }
    skript.antworten = {Antwort::Ja};
    EXPECT_TRUE(befehle.Speichern(*zweites));
    // There are three questions in all: Abbrechen and Nein for the first document, and Ja for the
    // second.
    EXPECT_EQ(skript.gefragt.size(), 3);
    EXPECT_TRUE(Inhalt(datei).contains("[Y]"));
    EXPECT_TRUE(befehle.Speichern(*zweites));
    // The overwrite counts as the second document's own save, so no further question follows.
    EXPECT_EQ(skript.gefragt.size(), 3);
}

TEST_F(Dateibefehle, OffeneDateiWirdNichtZweimalGeoeffnet)
{
    const QString datei = Datei("offen.orx");
    QStringList gezeigt;
    // The callback gets each path before opening. Returning true means the file is already shown,
    // so OeffnenPfad returns no document and gives no warning.
    befehle.OffenesZeigenSetzen([&](const QString& pfad) {
        gezeigt.append(pfad);
        return pfad == datei;
    });
    EXPECT_FALSE(befehle.OeffnenPfad(datei, 1));
    EXPECT_TRUE(skript.warnungen.isEmpty());
    EXPECT_TRUE(befehle.OeffnenPfad(Datei("anderes.orx"), 2));
    // Both paths reached the callback. The second returned false and was then opened normally.
    EXPECT_EQ(gezeigt, (QStringList{datei, Pfad("anderes.orx")}));
}

TEST_F(Dateibefehle, VieleWarnungenWerdenEine)
{
    QStringList meldungen;
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(befehle.OeffnenPfad(Pfad(QStringLiteral("fehlt%1.orx").arg(i)), i, false, &meldungen));
    EXPECT_TRUE(skript.warnungen.isEmpty());
    ASSERT_EQ(meldungen.size(), 12);
    // Sammelwarnung names the first ten paths and sums up the rest, here "… und 2 weitere." for
    // twelve. A single message comes back unchanged.
    const QString text = Sammelwarnung(meldungen);
    EXPECT_TRUE(text.contains(Pfad("fehlt10.orx") + QLatin1Char(' ')));
    EXPECT_FALSE(text.contains(Pfad("fehlt11.orx")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("… und 2 weitere.")));
    EXPECT_EQ(Sammelwarnung({QStringLiteral("eine")}), QStringLiteral("eine"));
}
