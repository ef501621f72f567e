#pragma once

#include "kernel/Einstellungen.h"

#include <optional>

class QWidget;

// The program's one colour dialog (with the custom colours of the settings).
// Dialogs are handed it, so tests can answer it with a script.
class TFarbwahl {
public:
    virtual ~TFarbwahl() = default;
    // The chosen colour, or nothing when the user cancelled.
    virtual std::optional<TFarbe> FarbeWaehlen(TFarbe aktuell, QWidget* eltern) = 0;
};
