/*
 * Reads a file's device, inode, size and modification time with POSIX stat, and checks whether two
 * paths name the same file after links are resolved.
 */
#include "persistence/Dateistand.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

TDateistand DateistandVon(const QString& pfad)
{
    TDateistand stand;
    struct stat info {};
    // An empty path or a failed stat returns the default state, with vorhanden false.
    if (pfad.isEmpty() || ::stat(QFile::encodeName(pfad).constData(), &info) != 0) return stand;
    stand.vorhanden = true;
    stand.geraet = info.st_dev;
    stand.knoten = info.st_ino;
    stand.groesse = info.st_size;
    stand.sekunden = info.st_mtim.tv_sec;
    stand.nanosekunden = info.st_mtim.tv_nsec;
    return stand;
}

bool GleicheDatei(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return false;
    const QString ka = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath is empty for a missing file, so two missing paths never count as the same
    // file.
    return !ka.isEmpty() && ka == QFileInfo(b).canonicalFilePath();
}
