/*
 * Tests KurveSpeichern and KurveLaden on files in a temporary folder. Each file is line based: the
 * mode, then Modus + 1 coefficients, then the x-values of the points, then their y-values, so a
 * mode-1 file has 7 lines and a mode-2 file has 10. Saving writes CRLF lines with the decimal sign
 * it is given. Loading accepts comma or point, LF or CRLF, and a trailing empty line. A rejected
 * load leaves the curve unchanged and returns a message that names the file and the reason. A
 * failed save also leaves an existing file and the folder unchanged.
 */
#include "curves/KurvenDatei.h"
#include "../testbau/Dateigroessengrenze.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>
#include <gtest/gtest.h>

using namespace bogenzeit;

namespace {

class KurvenDateiTest : public testing::Test {
protected:
    QTemporaryDir ordner;

    // Paths inside the temporary folder, which is removed with the fixture.
    QString Pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }

    // QFile closes when f goes out of scope, so the content is on disk before the caller reads it.
    QString Schreibe(const char* name, const QByteArray& inhalt) const
    {
        QFile f(Pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    }

    static QByteArray Lies(const QString& pfad)
    {
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // A loaded curve that must survive a rejected file unchanged.
    static Kurve Bisherige()
    {
        // Builds x² through (0, 0), (1, 1) and (−1, 1), with the unused slots zeroed.
        Kurve k;
        k.Modus = 2;
        k.PunktX = {0, 1, -1, 0, 0, 0};
        k.PunktY = {0, 1, 1, 0, 0, 0};
        k.BerechneKoeff();
        return k;
    }
};

}  // namespace

TEST_F(KurvenDateiTest, SavesOneNumberPerCrLfLine)
{
    Kurve k;
    k.Modus = 1;
    k.PunktX = {1, 2.5};
    k.PunktY = {2, 3};
    k.BerechneKoeff();
    ASSERT_TRUE(KurveSpeichern(k, Pfad("a.kur"), QLatin1Char(',')).Ok);
    // Vertex (1, 2) and point (2.5, 3) give a = 1 / 1.5² = 0,444…, written with 15 significant
    // digits. The second line of the pair is 0, then come the x-values 1 and 2,5 and the y-values
    // 2 and 3.
    EXPECT_EQ(Lies(Pfad("a.kur")), QByteArray("1\r\n0,444444444444444\r\n0\r\n1\r\n2,5\r\n2\r\n3\r\n"));
}

TEST_F(KurvenDateiTest, RoundTripKeepsModeCoefficientsAndPoints)
{
    for (QChar dezimal : {QLatin1Char(','), QLatin1Char('.')}) {
        for (int modus = 0; modus <= 4; ++modus) {
            Kurve k;
            k.Modus = modus;
            for (int i = 0; i <= modus; ++i) {
                // The x-values step by 1.3 and never repeat, and the y-values alternate in sign,
                // so every mode gets a defined curve.
                k.PunktX[i] = i * 1.3 - 2.1;
                k.PunktY[i] = (i % 2 ? -1 : 1) * (0.7 + i);
            }
            k.BerechneKoeff();
            const QString pfad = Pfad("rund.kur");
            ASSERT_TRUE(KurveSpeichern(k, pfad, dezimal).Ok);

            Kurve geladen;
            const DateiErgebnis e = KurveLaden(geladen, pfad);
            ASSERT_TRUE(e.Ok) << e.Meldung.toStdString();
            EXPECT_EQ(geladen.Modus, modus);
            for (int i = 0; i <= modus; ++i) {
                // The tolerance is relative to the coefficient's size, to cover the 15 digits
                // written. The points must come back exactly.
                EXPECT_NEAR(geladen.Koeff[i], k.Koeff[i], 1e-13 * (1 + std::abs(k.Koeff[i])));
                EXPECT_DOUBLE_EQ(geladen.PunktX[i], k.PunktX[i]);
                EXPECT_DOUBLE_EQ(geladen.PunktY[i], k.PunktY[i]);
            }
        }
    }
}

TEST_F(KurvenDateiTest, LoadsCoefficientsAsWrittenWithCommaOrPoint)
{
    // Vertex (1, 2), second point (2, 3); the factor is taken from the file.
    for (const char* inhalt : {"1\r\n1\r\n0\r\n1\r\n2\r\n2\r\n3\r\n", "1\n1,0\n0\n1\n2,0\n2\n3\n\n"}) {
        // Both files give factor 1 with vertex (1, 2), so Wert(3) = 1·(3 − 1)² + 2 = 6.
        Kurve k;
        const DateiErgebnis e = KurveLaden(k, Schreibe("b.kur", inhalt));
        ASSERT_TRUE(e.Ok) << inhalt;
        EXPECT_EQ(k.Modus, 1);
        EXPECT_EQ(k.Koeff[0], 1);
        EXPECT_EQ(k.PunktX[0], 1);
        EXPECT_EQ(k.PunktX[1], 2);
        EXPECT_EQ(k.PunktY[0], 2);
        EXPECT_EQ(k.PunktY[1], 3);
        EXPECT_DOUBLE_EQ(k.Wert(3), 6);
    }
    Kurve k;
    // The coefficients 0.5, −2 and 1 with points (0, 0.5), (1, −0.5) and (2, 0.5) give x² − 2x +
    // 0.5, which is 0.5 at x = 2.
    ASSERT_TRUE(KurveLaden(k, Schreibe("c.kur", "2\n0.5\n-2\n1\n0\n1\n2\n0.5\n-0.5\n0.5\n")).Ok);
    EXPECT_DOUBLE_EQ(k.Wert(2), 0.5);
}

TEST_F(KurvenDateiTest, RejectedFilesLeaveTheCurveAsItWas)
{
    struct Fall {
        const char* name;
        QByteArray inhalt;
        const char* grund;
    };
    // The mode must be a whole number from 0 to 4, so "1,0" fails like text does. Values that
    // overflow, infinity and a 100000-digit line all count as no number.
    const Fall faelle[] = {
        {"leer", "", "erste Zeile"},
        {"modus5", "5\n1\n2\n3\n4\n5\n6\n", "erste Zeile"},
        {"modusNegativ", "-1\n1\n", "erste Zeile"},
        {"modusText", "zwei\n1\n", "erste Zeile"},
        {"modusKomma", "1,0\n1\n0\n1\n2\n2\n3\n", "erste Zeile"},
        {"zuKurz", "2\n1\n0\n0\n0\n1\n", "endet vor Zeile 7"},
        {"keineZahl", "1\n1\n0\n1\nzwei\n2\n3\n", "Zeile 5 ist keine"},
        {"unendlich", "1\n1\n0\ninf\n2\n2\n3\n", "Zeile 4 ist keine"},
        {"ueberlauf", "1\n1e999\n0\n1\n2\n2\n3\n", "Zeile 2 ist keine"},
        {"langeZeile", "1\n1\n" + QByteArray(100000, '1') + "\n1\n2\n2\n3\n", "Zeile 3 ist keine"},
    };
    for (const Fall& fall : faelle) {
        // The case name doubles as the file name, so the message can be checked for it.
        const QString pfad = Schreibe(fall.name, fall.inhalt);
        Kurve k = Bisherige();
        const Kurve vorher = k;
        const DateiErgebnis e = KurveLaden(k, pfad);
        EXPECT_FALSE(e.Ok) << fall.name;
        EXPECT_TRUE(e.Meldung.contains(QString::fromLatin1(fall.name))) << e.Meldung.toStdString();
        EXPECT_TRUE(e.Meldung.contains(QString::fromUtf8(fall.grund))) << e.Meldung.toStdString();
        // The message spreads over more than one line.
        EXPECT_TRUE(e.Meldung.contains(QStringLiteral("\r\n"))) << fall.name;
        // Each field is compared on its own, so the output shows which one changed.
        EXPECT_EQ(k.Modus, vorher.Modus) << fall.name;
        EXPECT_EQ(k.Koeff, vorher.Koeff) << fall.name;
        EXPECT_EQ(k.PunktX, vorher.PunktX) << fall.name;
        EXPECT_EQ(k.PunktY, vorher.PunktY) << fall.name;
    }
}

TEST_F(KurvenDateiTest, MissingFileIsReported)
{
    Kurve k = Bisherige();
    const DateiErgebnis e = KurveLaden(k, Pfad("fehlt.kur"));
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Meldung.contains(QStringLiteral("fehlt.kur")));
    // The failed load keeps the mode of the curve loaded before.
    EXPECT_EQ(k.Modus, 2);
}

TEST_F(KurvenDateiTest, FailedSaveIsReported)
{
    Kurve k;
    k.Normalparabel();
    // Writing into a folder that does not exist cannot succeed.
    const DateiErgebnis e = KurveSpeichern(k, Pfad("gibtsnicht/neu.kur"), QLatin1Char(','));
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Meldung.contains(QStringLiteral("neu.kur")));
    // The failed save leaves no file behind under the target name.
    EXPECT_FALSE(QFile::exists(Pfad("gibtsnicht/neu.kur")));
}

TEST_F(KurvenDateiTest, SavingReplacesAnOlderFileCompletely)
{
    const QString pfad = Schreibe("alt.kur", QByteArray(500, 'x'));
    Kurve k;
    k.Normalparabel();
    ASSERT_TRUE(KurveSpeichern(k, pfad, QLatin1Char('.')).Ok);
    // The 500 old bytes are gone completely, with nothing left after the shorter new content.
    EXPECT_EQ(Lies(pfad), QByteArray("1\r\n1\r\n0\r\n0\r\n1\r\n0\r\n1\r\n"));
}

// Saving over a curve file that cannot be replaced: a full disk, a folder in
// its place, a path through a file. The old file stays and the message names it.
TEST_F(KurvenDateiTest, FailedSaveLeavesTheOldFile)
{
    const QByteArray alt("0\r\n1\r\n2\r\n3\r\n");
    const QString pfad = Schreibe("alt.kur", alt);
    Schreibe("datei", "x");
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.kur")));
    Kurve k = Bisherige();
    const struct {
        const char* fall;
        QString ziel;
        bool vollePlatte;
    } faelle[] = {
        {"disk full", pfad, true},
        {"folder", Pfad("ordner.kur"), false},
        {"path through a file", Pfad("datei/alt.kur"), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        DateiErgebnis e;
        {
            // The file size limit is set to the length of the old content and holds only inside
            // these braces. Reading the old file and later cases are therefore not affected.
            std::optional<TDateigroessengrenze> grenze;
            if (f.vollePlatte) {
                grenze.emplace(static_cast<rlim_t>(alt.size()));
                // Without the limit in place, this case would check nothing.
                ASSERT_TRUE(grenze->Gesetzt());
            }
            e = KurveSpeichern(k, f.ziel, QLatin1Char(','));
        }
        EXPECT_FALSE(e.Ok);
        // All three failures give the same message, with the target path in native separators.
        EXPECT_EQ(e.Meldung, QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.")
                                 .arg(QDir::toNativeSeparators(f.ziel)));
        EXPECT_EQ(Lies(pfad), alt);
        EXPECT_TRUE(QFileInfo(Pfad("ordner.kur")).isDir());
        // Only the two prepared files remain, counting hidden ones, so a failed save leaves
        // nothing behind in the folder.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"alt.kur", "datei"}));
    }
}

// A FIFO named as a curve file (on the command line or in the open dialog)
// would block in open() until some writer came; it is refused before that
// with the message of an unreadable file, and so is a device.
TEST_F(KurvenDateiTest, APathThatIsNoRegularFileIsRefusedWithoutOpeningIt)
{
    const QString fifo = Pfad("warte.kur");
    // The FIFO gets no writer, so opening it to read would block.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A FIFO, a device and a directory are each refused.
    for (const QString& pfad : {fifo, QStringLiteral("/dev/zero"), ordner.path()}) {
        Kurve k = Bisherige();
        const DateiErgebnis ergebnis = KurveLaden(k, pfad);
        EXPECT_FALSE(ergebnis.Ok) << pfad.toStdString();
        EXPECT_EQ(ergebnis.Meldung, QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.")
                                        .arg(QDir::toNativeSeparators(pfad)));
        // The whole curve is compared, not just its mode.
        EXPECT_EQ(k, Bisherige());
    }
}
