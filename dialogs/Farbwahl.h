#pragma once

#include "kernel/Einstellungen.h"

class QWidget;

// The one colour choice of the element dialogs: the platform's colour
// dialog of Qt, in the program's language, offering the custom colours of
// the settings and writing the user's custom colours back into them.
class TFarbwahl {
public:
    explicit TFarbwahl(TEinstellungen& einstellungen) : einstellungen_(einstellungen) {}
    virtual ~TFarbwahl() = default;

    // The chosen colour, or the given one when the user cancels.
    virtual TFarbe Waehlen(QWidget* eltern, TFarbe farbe);

private:
    TEinstellungen& einstellungen_;
};
