#pragma once

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

// The readers take file names, so every input is written to one file in a
// private folder first; drawing needs fonts and therefore a platform, the
// offscreen one.
namespace fuzz {

inline void ProgrammEinrichten()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

inline QString AlsDatei(const std::uint8_t* daten, std::size_t groesse, const char* endung)
{
    static const QString ordner = [] {
        const QString pfad = QDir::temp().filePath(QStringLiteral("stereon-fuzz-%1").arg(QCoreApplication::applicationPid()));
        QDir().mkpath(pfad);
        return pfad;
    }();
    const QString pfad = ordner + QStringLiteral("/eingabe.") + QLatin1String(endung);
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    return pfad;
}

}  // namespace fuzz
