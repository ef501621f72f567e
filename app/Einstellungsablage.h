#pragma once

#include <QString>

// Where the main window gets its program settings from and writes them back
// to. The program uses the settings file beside the executable; tests use a
// recorder so that no file of the user is touched.
class TEinstellungsablage {
public:
    virtual ~TEinstellungsablage() = default;
    // Locates the settings file and loads the settings record.
    virtual void Laden() = 0;
    // Writes the settings record back (when the configuration allows it).
    virtual void Speichern() = 0;
};
