#pragma once

#include "kernel/Typen.h"

#include <vector>

class TDreiDBasisElement;
class TGraphBoxAbbildung;
class TListe;
class TGSzene;
struct CoordinateSystemSettings;
struct TEinstellungen;

// Conversion of a document's elements into the objects of its scene.
//
// The document has evaluated its elements before (document/Auswertung.h):
// what is visible can be shown, and the conversion only draws it, from a
// const list. Nothing here writes to an element or has anything to tell.

// Which scene objects draw which element, per slot; the first one carries
// the element's name label. The scene's own objects (axes, coordinate
// planes, auxiliary segments) belong to no element.
class TSzenenzuordnung {
public:
    void Zuruecksetzen(int anzahl);
    void Setzen(int slot, std::vector<int> objekte);
    const std::vector<int>& Objekte(int slot) const;
    // The first object of the element, 0 when it has none.
    int ErstesObjekt(int slot) const;
    // The element the object draws, 0 for none.
    int ElementVon(int objekt) const;

private:
    std::vector<std::vector<int>> objekte_;   // index: slot
};

// Clears the scene and fills it anew from the evaluated list: axes and
// coordinate planes, then every visible element in list order. Then the
// scene is brought to the given rotation, projected through the box and
// ordered.
TSzenenzuordnung SzeneAufbauen(const TListe& liste, const CoordinateSystemSettings& ks,
                               const TEinstellungen& vorgaben, TGSzene& szene, const TGraphBoxAbbildung& box,
                               const TMatrix4& drehung);

// The drawn axes (x, y, z) and coordinate planes (xy, yz, zx) of a
// coordinate system; without labels the axes carry neither their letters
// nor their numbers (the preview of the coordinate system dialog).
void KoordinatensystemHinzufuegen(TGSzene& szene, const CoordinateSystemSettings& ks, bool beschriftet = true);

// The scene objects of one visible element (none for a vector or a hidden
// element). Auxiliary segments of a mapped point are added with the pen of
// the settings and are not the point's.
std::vector<int> ElementUmwandeln(const TDreiDBasisElement& e, TGSzene& szene, const TEinstellungen& vorgaben);
