#pragma once

#include "document/Aufloesung.h"
#include "kernel/Schnitt.h"

// Intersections and constructed values of elements, computed from their
// current definitions like every resolution.

// Intersection of two elements (points, segments, lines, planes). Outcome 6
// when a has no value, 7 when b has none (7 wins); otherwise the kernel's
// outcome with the kind (point or line) and value of the common part.
TSchnittErgebnis Schnittbilden(const TDreiDBasisElement& a, const TDreiDBasisElement& b);

// The value of an element built by the construction of the origin kind from
// up to three elements (LotPE, LotPG, LotGG, Mittelpunkt, Schwerpunkt,
// Mittelgerade, MittelEbene, Add2, Add3, Gegenvektor, VProdukt). A nonzero
// code means there is no result: a code of an input, 30, 31, 32, or
// rcUnaufloesbar for other origin kinds and unsuitable inputs.
TAufgeloest Konstruktionswert(int entstehungsart, const TDreiDBasisElement* a, const TDreiDBasisElement* b = nullptr,
                              const TDreiDBasisElement* c = nullptr);

// Componentwise average of two points.
TKoord3D Mittelpunkt2(const TKoord3D& a, const TKoord3D& b);

// The point where the line Q + t·d2 meets the plane through P spanned by d1
// and n; rcKeinLotfusspunkt when it runs parallel to that plane.
struct TLotfuss {
    TAuflCode Code = rcWertVorhanden;
    TKoord3D Punkt;
};
TLotfuss Lotfusspunkt(const TKoord3D& P, const TKoord3D& d1, const TKoord3D& Q, const TKoord3D& d2,
                      const TKoord3D& n);

// The point coincides with A or lies exactly on the line A + t·d.
bool PunktaufGerade(const TKoord3D& punkt, const TKoord3D& A, const TKoord3D& d);
