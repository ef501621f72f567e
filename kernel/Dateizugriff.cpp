#include "kernel/Dateizugriff.h"

#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IstKeineRegulaereDatei(const QString& pfad)
{
    struct stat info {};
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0) return false;
    return !S_ISREG(info.st_mode);
}

bool RegulaereDateiOeffnen(QFile& datei, const QString& pfad)
{
    // Without O_NONBLOCK the open itself would wait on a pipe; whether the
    // path is a regular file is asked of what was opened, so nothing can be
    // swapped in between.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool DateiErsetzen(const QString& pfad, const QByteArray& bytes)
{
    // QSaveFile would rename its new file over a pipe or a device node.
    if (IstKeineRegulaereDatei(pfad)) return false;
    QSaveFile datei(pfad);
    // Unbuffered, a short write (disk full, file size limit) shows in the
    // count written; through the buffer it would be lost at commit, which
    // then replaces the old file with a truncated one and reports success.
    const bool ok = datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && datei.write(bytes) == bytes.size() &&
                    datei.commit();
    if (!ok) datei.cancelWriting();
    return ok;
}
