#pragma once

#include "kernel/Darstellungsbereich.h"
#include "kernel/Typen.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

class TDreiDBasisElement;
class TfrPunkt;
class TListe;
struct CoordinateSystemSettings;

// The evaluation of a document: what its elements are after every change.
//
// Dependent elements are recomputed from their origin (an origin that can no
// longer be computed is dropped), and every element that the drawing cannot
// show is found, with the reason the user is told, and made invisible. The
// rules are those by which the scene takes objects: the display range
// (kernel/Darstellungsbereich.h) and the number of objects a scene holds, in
// list order after the axes and coordinate planes. So the drawing converts
// the evaluated list as it is and refuses nothing.

struct TAuswertung {
    // The texts the user must see, in list order, at most one per element:
    // the recomputation's own text, else the reason it cannot be shown.
    QStringList Meldungen;
    // Some element changed its visible flag or lost its origin.
    bool SichtbarkeitGeaendert = false;
    // Scene objects the drawing of this list makes, auxiliary segments and
    // the objects of elements refused halfway included (for the tests that
    // hold the drawing to this count).
    int Objektzahl = 0;
};

// Evaluates the list in place against the coordinate system.
TAuswertung ListeAuswerten(TListe& liste, const CoordinateSystemSettings& ks);

// The display range of a coordinate system: the cube about the centre of
// its corners (derived from the axes when not yet set).
TDarstellungsbereich Darstellungsbereich(const CoordinateSystemSettings& ks);

// Objects the axes and coordinate planes of the coordinate system take in a
// scene, in the order the drawing adds them: each drawn axis with a range
// one, each drawn coordinate plane with two ranges five (with its edges).
int KoordinatensystemObjekte(const CoordinateSystemSettings& ks);

// The dashed segment of a mapped point at its current value bild, from the
// first end to the second, between the two outermost points of the mapping;
// none when the point shows no auxiliary lines, its mapping has none (a
// line reflection), a point of it has no value or both ends are equal.
std::optional<std::pair<TKoord3D, TKoord3D>> Hilfsstrecke(const TfrPunkt& punkt, const TKoord3D& bild);

// The values of three point references (a triangle's corners); false when
// one cannot be followed (only a damaged definition).
bool EckenAufloesen(const std::array<const TDreiDBasisElement*, 3>& punkte, std::array<TKoord3D, 3>& werte);

// The text for an element the scene cannot take: code -1 when it is full,
// 0 outside the display range; empty for other codes.
QString Unsichtbarkeitstext(int code, const QString& name);
