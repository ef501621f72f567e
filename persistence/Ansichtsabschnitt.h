#pragma once

#include "document/Ansichtslage.h"

#include <QString>

class TEnhIniFile;

// The view of a document in its file: the section [Koord-Ansicht], which
// readers that do not know it leave aside (a section without "Elementart"
// is no element). It is written only when the view is not the start view, so
// a document looked at as it opened is saved byte for byte as before.
//
//   Drehung=m00|m01|m02|m10|m11|m12|m20|m21|m22   the scene's rotation, row by row
//   Verschiebung=x|y                              the picture's centre moved, in units of R
//   Bereich X=unten|oben (Y, Z likewise)          the axes before zooming, when zoomed
//
// No element can be named so: a name has at most 12 characters (and
// NameSpeicherbar refuses this one).
inline const QString AnsichtsabschnittName = QStringLiteral("Koord-Ansicht");

void AnsichtslageSchreiben(TEnhIniFile& ini, const TAnsichtslage& lage);

// The view the file holds; the start view where the section is missing.
// A key that is missing or damaged keeps its start value (a rotation that is
// none, a shift beyond MaxVerschiebung, an incomplete range).
TAnsichtslage AnsichtslageLesen(const TEnhIniFile& ini);
