#include "persistence/Dokumentnamen.h"

#include <QFileInfo>

bool GiltAlsUngespeichert(const QString& dateiname)
{
    return dateiname.isEmpty() || QFileInfo(dateiname).fileName().startsWith(QStringLiteral("neu"));
}

QString MitEndungOrx(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString name = info.fileName();
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    const QString stamm = punkt > 0 ? name.left(punkt) : name;
    const QString ordner = pfad.left(pfad.size() - name.size());
    return ordner + stamm + QStringLiteral(".orx");
}

bool IstSchreibgeschuetzt(const QString& pfad)
{
    // Without the owner's write permission a file counts as read-only even
    // for a user who could write it anyway.
    const QFileInfo info(pfad);
    return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable() || info.isHidden();
}
