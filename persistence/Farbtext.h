#pragma once

#include "kernel/Einstellungen.h"

#include <QString>
#include <QStringList>

#include <vector>

// Colours in settings and document files: "r|g|b", decimal 0..255.
QString FarbeAlsText(TFarbe farbe);

// A missing or unreadable field counts as 0; values outside 0..255 are
// clipped, so a damaged file still gives a valid colour.
TFarbe FarbeAusText(const QString& text);

// The custom colours of the colour dialog as the settings keep them, one
// entry "FarbeA=BBGGRR" … "FarbeP=BBGGRR" each (the colour value in hex).
// Entries that do not read are left out.
std::vector<TFarbe> EigeneFarbenWerte(const QStringList& eintraege);
QStringList EigeneFarbenEintraege(const std::vector<TFarbe>& farben);
