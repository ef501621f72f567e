#pragma once

#include <QString>

#include <vector>

class TListe;
class TDreiDBasisElement;

// Recomputation of dependent elements before they are drawn: an element that
// a construction, an intersection or a mapping produced stores the computed
// coordinates (definition form 0), which follow its origin again here.
//
// Composite images (arrow, segment, triangle, pyramid) map the points of
// their pre-image again and store the images into their own point elements.
//
// A recomputation that fails clears the origin: the element stays where it
// was last computed. The only text that can arise is the warning of a
// parallel projection whose carrier fails; it is handed back (else empty).
QString Neuberechnen(TDreiDBasisElement& element);

// Forgets how the element came about; it keeps its stored coordinates.
void EntstehungLoeschen(TDreiDBasisElement& element);

// A text of the recomputation and the slot of the element it belongs to.
struct TNeuberechnungsmeldung {
    int Slot = 0;
    QString Text;
};

// Recomputes every dependent element of the list in list order: the
// visible ones and every vector (vectors are never drawn, but elements that
// refer to them need current components). Hidden elements keep their values
// until they are shown again. Gives the texts in slot order, at most one per
// element.
std::vector<TNeuberechnungsmeldung> AlleNeuberechnen(TListe& liste);
