#pragma once

#include <QColor>

#include "scene/SzenenTypen.h"

// Colours are kept as 0x00BBGGRR; only the drawing code turns them into QColor.
inline QColor AlsQColor(TFarbe f) { return QColor(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF)); }
inline TFarbe AlsFarbe(const QColor& c) { return FarbeAusRGB(unsigned(c.red()), unsigned(c.green()), unsigned(c.blue())); }
