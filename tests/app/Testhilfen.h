#pragma once

#include "app/Einstellungsablage.h"
#include "app/Rueckfrage.h"
#include "tests/persistence/SkriptRueckfrage.h"

#include <QList>
#include <QString>
#include <QStringList>

// The script's answers for the windows, which also set up the printer.
class TSkriptRueckfrage : public TSkriptRueckfrageAuf<TFensterRueckfrage> {
public:
    int druckereinstellungen = 0;
    bool Druckereinstellungen(QPrinter&) override
    {
        ++druckereinstellungen;
        return false;
    }
};

// Counts loading and saving of the settings instead of touching any file.
class TZaehlEinstellungsablage : public TEinstellungsablage {
public:
    int geladen = 0;
    int gespeichert = 0;
    void Laden() override { ++geladen; }
    void Speichern() override { ++gespeichert; }
};
