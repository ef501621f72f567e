#pragma once

#include "elements/Element.h"

#include <QString>

// One-line German descriptions of an element for the dialogs' "Entstehung"
// box and the hints of the list window. They sit beside the resolution
// because a point given by coordinates is described by its current value.

// How a constructed or mapped element came about, e.g. "P3 = P1 gespiegelt an
// der Ebene E1"; empty for elements without origin and for origin kinds
// without a text (6, 7, 13, 22, 23).
QString Entstehungstext(const TDreiDBasisElement& e);

// How the element is defined, e.g. "g1 = Gerade( P1 , P2 )" or
// "P1 = (1/2  ;  2  ;  -1)".
QString Festlegungstext(const TDreiDBasisElement& e);

// The kind's name as the menus say it ("Punkt" … "Ebene"); the code for a
// kind without a class.
QString Artname(int art);
