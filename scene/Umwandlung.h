#pragma once

#include "kernel/Typen.h"

#include <QString>
#include <QStringList>

class TDokument;
class TDreiDBasisElement;
class TGraphBoxAbbildung;
class TListe;
class tGSzene;
struct CoordinateSystemSettings;
struct TEinstellungen;

// Conversion of a document's elements into the objects of its scene.
//
// Nothing here shows a message: every text the user must see is appended to
// the list handed back, in the order it arose, one warning box each. An
// element produces at most one text per rebuild.

// Clears the scene and fills it anew from the document: dependent elements
// are recomputed first (document/Neuberechnung.h), then come axes and
// coordinate planes and every element in list order (visible flags and
// object sets are written back into the elements). Then the scene is brought
// to the given rotation, projected through the box and ordered. An element
// whose recomputation had something to say reports that instead of its own
// conversion text.
QStringList RebuildScene(TDokument& dokument, tGSzene& szene, const TGraphBoxAbbildung& box,
                         const TMatrix4& drehung);
// The same, keeping the rotation the scene has now.
QStringList RebuildScene(TDokument& dokument, tGSzene& szene, const TGraphBoxAbbildung& box);

// The drawn axes (x, y, z) and coordinate planes (xy, yz, zx) of a
// coordinate system; without labels the axes carry neither their letters
// nor their numbers (the preview of the coordinate system dialog).
void AddCoordinateSystem(tGSzene& szene, const CoordinateSystemSettings& ks, bool beschriftet = true);

// Converts the element in slot index of the list into scene objects; its
// text is appended to meldungen. Auxiliary lines take the colour and style
// of the settings.
void ConvertElement(TListe& liste, tGSzene& szene, int index, QStringList& meldungen,
                    const TEinstellungen& vorgaben);

// The element becomes invisible because the scene refused it with code
// (-1 full, 0 outside the display range); the text to show, empty for other
// codes.
QString ReportInvisible(int code, TDreiDBasisElement& element);
