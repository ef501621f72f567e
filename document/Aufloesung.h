#pragma once

#include "elements/Element.h"
#include "kernel/Geometrie.h"
#include "kernel/Kleinliste.h"

#include <cstdint>
#include <utility>
#include <vector>

// Resolution of elements into geometric values. An element stores only its
// definition; its value is computed on demand by following its references,
// which all lie in the element's own list, so no document is needed here.
// Nothing is kept between calls: an element follows at once when an element
// it depends on changes.

using TAuflCode = std::uint8_t;

// Why a value does not exist. 1 … 11 are the intersection outcomes of the kernel.
enum : TAuflCode {
    rcWertVorhanden = 0,
    rcErstesOhneWert = 6,              // intersection: the first element has no value
    rcZweitesOhneWert = 7,             // intersection: the second element has no value
    rcGeradePunkteGleich = 12,
    rcGeradeRichtungNull = 13,
    rcProjektionsrichtungNull = 14,
    rcPfeilPunkteGleich = 15,
    rcPfeilVektorNull = 16,
    rcEbenePunkteKollinear = 17,
    rcEbeneVektorenAbhaengig = 18,
    rcEbenePunktAufGerade = 19,
    rcEbenePunktUndGeradenpunkteKollinear = 20,
    rcEbeneGeradenrichtungNull = 21,
    rcEbeneGeradenWindschief = 22,
    rcEbeneGeradenIdentisch = 23,
    rcEbeneErsteGeradeOhneWert = 25,
    rcEbeneZweiteGeradeOhneWert = 26,
    rcEbeneNormaleNull = 27,
    rcEbeneGeradeVektorAbhaengig = 28,
    rcStreckePunkteGleich = 29,
    rcKeinLotfusspunkt = 30,
    rcLotPunktAufGerade = 31,
    rcLotGeradenParallel = 32,
    rcProjektionsrichtungParallel = 33,
    // The definition cannot be followed: a missing reference, a reference to
    // an element of the wrong kind, an unknown definition form or a chain of
    // references that leads back to itself. Only damaged files produce it.
    rcUnaufloesbar = 34,
};

// A value with its code. Wert.Art is the kind of the value (a point, vector,
// arrow, segment, line or plane kind); the fields are those of TGeometrie,
// an arrow using A for its foot and u for its direction.
struct TAufgeloest {
    TAuflCode Code = rcWertVorhanden;
    TGeometrie Wert;
};

// Resolves several elements and reuses what it has computed; it follows the
// references with a guard against cycles. Keep one only as long as no element
// changes (the free functions below use a fresh one per call).
class TAufloeser {
public:
    TAufgeloest Punkt(const TDreiDBasisElement* e);
    TAufgeloest Vektor(const TDreiDBasisElement* e);
    TAufgeloest Gerade(const TDreiDBasisElement* e);
    TAufgeloest Pfeil(const TDreiDBasisElement* e);
    TAufgeloest Strecke(const TDreiDBasisElement* e);
    TAufgeloest Ebene(const TDreiDBasisElement* e);

private:
    template <class F>
    TAufgeloest geschuetzt(const TDreiDBasisElement* e, int art, F berechne);

    TAufgeloest punktBerechnen(const TDreiDBasisElement& e);
    TAufgeloest vektorBerechnen(const TDreiDBasisElement& e);
    TAufgeloest geradeBerechnen(const TDreiDBasisElement& e);
    TAufgeloest pfeilBerechnen(const TDreiDBasisElement& e);
    TAufgeloest streckeBerechnen(const TDreiDBasisElement& e);
    TAufgeloest ebeneBerechnen(const TDreiDBasisElement& e);
    TAufgeloest ebeneDurchPunktUndGerade(const TDreiDBasisElement* punkt, const TDreiDBasisElement* gerade);
    TAufgeloest ebeneDurchZweiGeraden(const TDreiDBasisElement* g, const TDreiDBasisElement* h);
    TAufgeloest ebeneDurchGeradeUndVektor(const TDreiDBasisElement* gerade, const TDreiDBasisElement* vektor);

    // Most resolutions touch a handful of elements, and the free functions
    // below make a resolver per call: both lists start inside the object.
    struct TFertig {
        const TDreiDBasisElement* Element;
        TAufgeloest Wert;
    };
    TKleinliste<const TDreiDBasisElement*, 16> inArbeit;
    TKleinliste<TFertig, 8> fertig;
};

// The point; fails only with rcUnaufloesbar (a failing vector of form 1 is
// not reported, its components as computed are added).
TAufgeloest Punktwert(const TDreiDBasisElement& e);
// The vector; no form tests for the null vector.
TAufgeloest Vektorwert(const TDreiDBasisElement& e);
// Point and direction; 12, 13 or the code of a referenced vector.
TAufgeloest Geradenwert(const TDreiDBasisElement& e);
// Foot and direction; 15, 16 or the code of a referenced vector.
TAufgeloest Pfeilwert(const TDreiDBasisElement& e);
// First point and the vector to the second; 29.
TAufgeloest Streckenwert(const TDreiDBasisElement& e);
// Point and two spanning vectors; 17 … 28.
TAufgeloest Ebenenwert(const TDreiDBasisElement& e);
