#pragma once

#include "kernel/Einstellungen.h"
#include "kernel/Zahlenausgabe.h"

#include <QString>
#include <QStringList>

class TEnhIniFile;

// Where the settings live and how they are read and written. The file
// "stereon.cfg" beside the program names the folder of "Stereon.INI" and
// whether it is written back on exit.

inline const QString KonfigurationsDateiname = QStringLiteral("stereon.cfg");
inline const QString IniDateiname = QStringLiteral("Stereon.INI");
inline const QString SkalierungsSchluessel =
    QStringLiteral("Skalierungs-Striche (keine,nur bei 1,alle 0,5,alle 1,alle 2,alle 5):");

// Texts of the codes as the INI file stores them, index = code.
const QStringList& PunktFormTexte();      // "Kreis" .. "Zickzack"
const QStringList& StrichartTexte();      // "durchgezogen", "gestrichelt", "punktiert"
const QStringList& SkalierungsTexte();    // "keine" .. "alle 5"

// Reads stereon.cfg in the given folder and sets SaveIniDatei, IniPfad and
// IniDatei. INIPATH "HOME" (any case) means the program's folder; an empty
// INIPATH means the user's configuration folder. The INI file name is
// INIPATH followed directly by "Stereon.INI".
void LocateIniFile(TEinstellungen& einstellungen, const QString& programmVerzeichnis);

// The custom colours of the colour dialog from [CustomColors].
QStringList EigeneFarbenLesen(const TEnhIniFile& ini);

void EinstellungenLesen(const TEnhIniFile& ini, TEinstellungen& einstellungen,
                        TZahlenausgabe& zahlenausgabe);
void EinstellungenSchreiben(TEnhIniFile& ini, const TEinstellungen& einstellungen,
                            const TZahlenausgabe& zahlenausgabe);

// Reads IniDatei; what is missing or unreadable keeps its default.
void LoadSettings(TEinstellungen& einstellungen, TZahlenausgabe& zahlenausgabe);

// Writes IniDatei when SaveIniDatei is set, keeping whatever else the file
// holds. Never throws; the result only tells whether the file was written.
bool SaveSettings(const TEinstellungen& einstellungen, const TZahlenausgabe& zahlenausgabe);
