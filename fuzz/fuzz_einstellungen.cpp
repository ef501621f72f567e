// Any bytes as the settings file and as the configuration file that names
// where the settings live: read, written back and read again.
#include "Fuzzdatei.h"

#include "kernel/Zahlenausgabe.h"
#include "persistence/Programmeinstellungen.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::ProgrammEinrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QString ini = fuzz::AlsDatei(daten, groesse, "INI");
    TEinstellungen einstellungen;
    einstellungen.IniDatei = ini;
    einstellungen.IniPfad = QFileInfo(ini).absolutePath() + QLatin1Char('/');
    TZahlenausgabe zahlen;
    LoadSettings(einstellungen, zahlen);
    SaveSettings(einstellungen, zahlen);
    LoadSettings(einstellungen, zahlen);

    // The same bytes as the configuration file beside the program.
    const QString cfg = fuzz::AlsDatei(daten, groesse, "cfg");
    QFile::remove(QFileInfo(cfg).absolutePath() + QLatin1Char('/') + KonfigurationsDateiname);
    QFile::rename(cfg, QFileInfo(cfg).absolutePath() + QLatin1Char('/') + KonfigurationsDateiname);
    TEinstellungen gesucht;
    LocateIniFile(gesucht, QFileInfo(cfg).absolutePath());
    return 0;
}
