/*
 * Scans one folder for files whose names look like the leftover of an interrupted save and deletes
 * each one that fully matches the pattern, is no symbolic link, was last changed more than 60
 * seconds ago and begins like a document of this program. It returns how many deletions succeeded.
 */
#include "persistence/Sicherungsreste.h"

#include "kernel/Dateizugriff.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// What every document file of this program begins with.
bool IstEigenesDokument(const QString& pfad)
{
    QFile datei;
    if (!RegulaereDateiOeffnen(datei, pfad)) return false;
    const QByteArray anfang = datei.read(256);
    return anfang.startsWith("[Version]\r\nVersName=Stereon");
}

}  // namespace

int SicherungsresteEntfernen(const QString& ordner)
{
    if (ordner.isEmpty()) return 0;
    static const QRegularExpression muster(QStringLiteral("^.+\\.orx\\.[A-Za-z0-9]{6}$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QDateTime frist = QDateTime::currentDateTimeUtc().addSecs(-60);
    int entfernt = 0;
    // The wildcard only narrows the listing, since "?" also matches characters other than letters
    // and digits. The regular expression decides.
    const QFileInfoList eintraege = QDir(ordner).entryInfoList({QStringLiteral("*.orx.??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : eintraege) {
        if (!muster.match(info.fileName()).hasMatch() || info.isSymLink()) continue;
        // A file changed within the last minute may still be written by a save in progress, so it
        // stays.
        if (info.lastModified().toUTC() > frist) continue;
        if (!IstEigenesDokument(info.filePath())) continue;
        if (QFile::remove(info.filePath())) ++entfernt;
    }
    return entfernt;
}
