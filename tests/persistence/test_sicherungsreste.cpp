#include "persistence/Sicherungsreste.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

void Anlegen(const QString& pfad, const QByteArray& inhalt, bool alt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    ASSERT_TRUE(f.flush());
    if (alt) {
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
}

}  // namespace

// The new file of a save cut short between writing and renaming goes; every
// other file stays.
TEST(Sicherungsreste, NurVerwaisteEigeneSicherungenWerdenEntfernt)
{
    QTemporaryDir ordner;
    const QByteArray dokument = "[Version]\r\nVersName=Stereon-Analytische Geometrie\r\n";
    const QDir d(ordner.path());
    Anlegen(d.filePath("Haus.orx"), dokument, true);
    Anlegen(d.filePath("Haus.orx.a1B2c3"), dokument, true);          // left by a cut save
    Anlegen(d.filePath("Haus.orx.Zz9yY8"), dokument, false);         // a save under way elsewhere
    Anlegen(d.filePath("Brief.orx.a1B2c3"), "Liebe Anna", true);     // someone else's file
    Anlegen(d.filePath("Haus.orx.a1B2c"), dokument, true);           // not the form of the name
    Anlegen(d.filePath("Haus.orx.a1B2c3.txt"), dokument, true);
    Anlegen(d.filePath("Haus.txt.a1B2c3"), dokument, true);
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath("Rohr.orx.a1B2c3")).constData(), 0600), 0);

    EXPECT_EQ(SicherungsresteEntfernen(ordner.path()), 1);
    EXPECT_EQ(d.entryList(QDir::Files | QDir::System, QDir::Name),
              (QStringList{"Brief.orx.a1B2c3", "Haus.orx", "Haus.orx.Zz9yY8", "Haus.orx.a1B2c", "Haus.orx.a1B2c3.txt",
                           "Haus.txt.a1B2c3", "Rohr.orx.a1B2c3"}));
    EXPECT_EQ(SicherungsresteEntfernen(QString()), 0);
}
