// The MIME types of data/mime name the files the programs write: by the
// extension, and a Stereon document also by its content. The declarations
// are read from a data folder of their own in front of the system's, as a
// desktop reads them after the installation.
#include "curves/Kurve.h"
#include "curves/KurvenDatei.h"
#include "document/Dokument.h"
#include "persistence/Dokumentdatei.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Type names looked up in the database and expected for the written files.
const QString Stereon = QStringLiteral("application/x-stereon");
const QString Bogenzeit = QStringLiteral("application/x-bogenzeit");

class Dateitypen : public ::testing::Test {
protected:
    // Runs before the first look-up: the MIME database reads the folders once.
    static void SetUpTestSuite()
    {
        // The folder lives for the whole suite, because the database reads it on the first
        // look-up. It is freed in TearDownTestSuite.
        daten_ = new QTemporaryDir;
        // QMimeDatabase reads declarations from mime/packages under each XDG data folder.
        const QString pakete = daten_->filePath(QStringLiteral("mime/packages"));
        ASSERT_TRUE(QDir().mkpath(pakete));
        for (const char* name : {"stereon.xml", "bogenzeit.xml"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(MIME_QUELLEN "/") + QLatin1String(name),
                                    pakete + QLatin1Char('/') + QLatin1String(name)));
        // An unset XDG_DATA_DIRS means the XDG default. The default is written out so that putting
        // the test folder first keeps system types such as text/plain, which the inheritance check
        // needs.
        QByteArray system = qgetenv("XDG_DATA_DIRS");
        if (system.isEmpty())
            system = "/usr/local/share:/usr/share";
        qputenv("XDG_DATA_DIRS", daten_->path().toLocal8Bit() + ':' + system);
    }

    static void TearDownTestSuite()
    {
        delete daten_;
        daten_ = nullptr;
    }

    // Each test writes into its own temporary folder.
    QString Pfad(const char* name) const { return ordner_.filePath(QLatin1String(name)); }

    static QTemporaryDir* daten_;
    QTemporaryDir ordner_;
};

QTemporaryDir* Dateitypen::daten_ = nullptr;

void Schreibe(const QString& pfad, const QByteArray& inhalt)
{
    // An ASSERT in a void helper only leaves the helper, so a failed write is reported and the
    // calling test goes on.
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
}

void DokumentSpeichern(const QString& pfad)
{
    // Saves an empty document, giving a file exactly as the program writes it.
    const TDokument dokument;
    ASSERT_TRUE(SaveDocument(dokument, pfad).Erfolg);
}

void KurveSchreiben(const QString& pfad)
{
    // The coefficients must compute before the curve can be saved. The curve is written with ','
    // as decimal separator.
    bogenzeit::Kurve kurve;
    kurve.Modus = 2;
    kurve.PunktX = {-1, 0, 1};
    kurve.PunktY = {1, 0, 1};
    ASSERT_EQ(kurve.BerechneKoeff(), bogenzeit::Berechnung::Ok);
    ASSERT_TRUE(bogenzeit::KurveSpeichern(kurve, pfad, QLatin1Char(',')).Ok);
}

TEST_F(Dateitypen, FilesAreKnownByExtensionAndStereonDocumentsByContent)
{
    struct Fall {
        const char* name;
        std::function<void(const QString&)> schreiben;
        const QString& typ;
        bool erwartet;
    };
    // Wraps fixed bytes as a writer, so literal files and saved files share one table.
    const auto text = [](QByteArray inhalt) { return [inhalt](const QString& p) { Schreibe(p, inhalt); }; };
    // An empty .orx file is still named by its extension. The LF file shows that content matching
    // does not need CR LF. A foreign [Version] file without an extension is not taken for a
    // Stereon document.
    const Fall faelle[] = {
        {"gespeichert.orx", DokumentSpeichern, Stereon, true},
        // Saved with CR LF, a file from elsewhere with LF: both without extension.
        {"gespeichert", DokumentSpeichern, Stereon, true},
        {"zeilenvorschub", text("[Version]\nVersName=Stereon-Analytische Geometrie\nVersNummer=1.1\n"), Stereon, true},
        {"fremd", text("[Version]\r\nVersName=Anderes Programm\r\n"), Stereon, false},
        {"leer.orx", text(""), Stereon, true},
        {"gespeichert.kur", KurveSchreiben, Bogenzeit, true},
        // A curve file has no signature: only its extension names it.
        {"kurve", KurveSchreiben, Bogenzeit, false},
    };
    const QMimeDatabase datenbank;
    for (const Fall& fall : faelle) {
        const QString pfad = Pfad(fall.name);
        fall.schreiben(pfad);
        const std::string gefunden = datenbank.mimeTypeForFile(pfad).name().toStdString();
        // Negative rows only exclude the named type, so any other guess passes.
        if (fall.erwartet)
            EXPECT_EQ(gefunden, fall.typ.toStdString()) << fall.name;
        else
            EXPECT_NE(gefunden, fall.typ.toStdString()) << fall.name;
    }
}

TEST_F(Dateitypen, TypesAreTextWithGermanAndEnglishNames)
{
    struct Fall {
        const QString& typ;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {Stereon, "Stereon-Dokument", "Stereon document"},
        {Bogenzeit, "Bogenzeit-Kurve", "Bogenzeit curve"},
    };
    const QMimeDatabase datenbank;
    for (const Fall& fall : faelle) {
        const QMimeType typ = datenbank.mimeTypeForName(fall.typ);
        ASSERT_TRUE(typ.isValid()) << fall.typ.toStdString();
        EXPECT_TRUE(typ.inherits(QStringLiteral("text/plain"))) << fall.typ.toStdString();
        // comment() follows QLocale's default, so the locale is switched before each read and
        // reset to C after the loop, keeping later tests unaffected.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(typ.comment().toStdString(), fall.deutsch);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(typ.comment().toStdString(), fall.englisch);
    }
    QLocale::setDefault(QLocale::c());
}

}  // namespace
