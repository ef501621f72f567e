#pragma once

#include "document/Koordinatensystem.h"

class TEnhIniFile;

// [Koord-Achsen] and [Koord-Ebenen] of a document file. The plane ranges are
// not stored: they follow from the axes.
void KoordinatensystemSchreiben(TEnhIniFile& ini, const CoordinateSystemSettings& ks);

// Reads both sections into ks; absent or malformed keys take their read
// defaults. The derived display range is recomputed.
void KoordinatensystemLesen(const TEnhIniFile& ini, CoordinateSystemSettings& ks);
