#pragma once

#include "kernel/Einstellungen.h"

#include <QString>

// Colours in settings and document files: "r|g|b", decimal 0..255.
QString FarbeAlsText(TFarbe farbe);

// A missing or unreadable field counts as 0; values outside 0..255 are
// clipped, so a damaged file still gives a valid colour.
TFarbe FarbeAusText(const QString& text);
