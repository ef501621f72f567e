#pragma once

#include "app/Einstellungsablage.h"

// The settings file "Stereon.INI", found through the configuration file in
// the program's folder.
class TIniEinstellungsablage : public TEinstellungsablage {
public:
    explicit TIniEinstellungsablage(QString programmverzeichnis)
        : programmverzeichnis_(std::move(programmverzeichnis)) {}
    void Laden() override;
    void Speichern() override;

private:
    QString programmverzeichnis_;
};
