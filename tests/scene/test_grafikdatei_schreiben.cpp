// Writing a picture over an older one: a complete new file or the old one
// untouched, and every failure reported.

#include "SzenenHilfe.h"
#include "document/Dokument.h"
#include "scene/Dokumentansicht.h"
#include "scene/Grafikdatei.h"
#include "testbau/Dateigroessengrenze.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Yields an empty array when the file can't be opened, so a missing file never equals the
// non-empty old content.
QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PDF carries the second it was made in: two writings are compared without it.
QByteArray OhneZeitstempel(QByteArray daten)
{
    // Built once for all calls; only the digits-then-Z form is matched, and every match becomes
    // the same fixed date, so two PDFs made in different seconds compare equal.
    static const QRegularExpression datum(QStringLiteral("/CreationDate \\(D:[0-9]+Z\\)"));
    return QString::fromLatin1(daten).replace(datum, QStringLiteral("/CreationDate (D:0Z)")).toLatin1();
}

// Takes the coordinate system of a fresh document and adds the X, Y and Z axes from 4 to -4, so
// every written picture has content.
void Einrichten(TDokumentansicht& ansicht)
{
    TDokument dok;
    ansicht.Einrichten(dok.Koordinatensystem());
    for (char achse : {'X', 'Y', 'Z'})
        ansicht.Szene().AddAxis(achse, 4, -4);
}

// One pixel per point: 400 px are 400 / 72 inch, 400 * 25.4 / 72 ≈ 141.1 mm, so page and raster
// have the same 4:3 shape.
TGrafikauftrag Auftrag()
{
    TGrafikauftrag auftrag;
    auftrag.pixel = QSize(400, 300);
    auftrag.seiteMm = QSizeF(400 * 25.4 / 72, 300 * 25.4 / 72);
    return auftrag;
}

}  // namespace

TEST(GrafikdateiSchreiben, VollePlatteLaesstDasAlteBildUndMeldetEs)
{
    AnwendungSicherstellen();
    TDokumentansicht ansicht;
    Einrichten(ansicht);
    QTemporaryDir ordner;
    const QByteArray alt = "altes Bild";
    // The format follows from the extension; the file is removed at the end of each pass, so each
    // pass starts from a freshly written old picture.
    for (const char* endung : {"png", "svg", "pdf", "wmf"}) {
        SCOPED_TRACE(endung);
        const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("bild.") + QLatin1String(endung));
        {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(alt);
        }
        QString fehler;
        {
            // Only while this guard lives do writes past 200 bytes fail; checking Gesetzt keeps
            // the test from passing without a limit in force.
            const TDateigroessengrenze grenze(200);
            ASSERT_TRUE(grenze.Gesetzt());
            fehler = GrafikSchreiben(ansicht, pfad, Auftrag());
        }
        EXPECT_EQ(fehler, QStringLiteral("Das Bild kann nicht nach %1 geschrieben werden.").arg(pfad));
        EXPECT_EQ(Inhalt(pfad), alt);
        // Exactly one file: the old picture, with nothing left from the failed attempt.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 1) << "no temporary file stays";

        // With the limit released the same call succeeds with an empty message, and the file must
        // hold the bytes GrafikErzeugen makes for that format.
        EXPECT_TRUE(GrafikSchreiben(ansicht, pfad, Auftrag()).isEmpty());
        EXPECT_EQ(OhneZeitstempel(Inhalt(pfad)),
                  OhneZeitstempel(GrafikErzeugen(ansicht, *GrafikformatAusEndung(pfad), Auftrag())));
        QFile::remove(pfad);
    }
}

TEST(GrafikdateiSchreiben, RohrOderOrdnerStattDateiWirdAbgewiesen)
{
    AnwendungSicherstellen();
    TDokumentansicht ansicht;
    Einrichten(ansicht);
    QTemporaryDir ordner;
    const QString rohr = QDir(ordner.path()).filePath(QStringLiteral("rohr.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    EXPECT_FALSE(GrafikSchreiben(ansicht, rohr, Auftrag()).isEmpty());
    // The pipe must not have been replaced by a regular file.
    EXPECT_FALSE(QFileInfo(rohr).isFile());
    const QString unterordner = QDir(ordner.path()).filePath(QStringLiteral("ordner.svg"));
    ASSERT_TRUE(QDir().mkpath(unterordner));
    EXPECT_FALSE(GrafikSchreiben(ansicht, unterordner, Auftrag()).isEmpty());
    // The directory must still stand after the refused write.
    EXPECT_TRUE(QFileInfo(unterordner).isDir());
}
