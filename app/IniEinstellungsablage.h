#pragma once

#include "app/Einstellungsablage.h"

struct TEinstellungen;

// The settings file "Stereon.INI", found through the configuration file in
// the program's folder.
class TIniEinstellungsablage : public TEinstellungsablage {
public:
    TIniEinstellungsablage(TEinstellungen& einstellungen, QString programmverzeichnis)
        : einstellungen_(einstellungen), programmverzeichnis_(std::move(programmverzeichnis)) {}
    void Laden() override;
    void Speichern() override;

private:
    TEinstellungen& einstellungen_;
    QString programmverzeichnis_;
};
