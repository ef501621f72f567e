#pragma once

#include "kernel/Typen.h"

struct CoordinateSystemSettings;
class QPainter;
class TDrehSphaere;
class TGraphBoxAbbildung;
class TListe;
class tGSzene;
struct TLogPunkt;

// The view of a document as its window shows it. The document window, the
// printout and every exported picture go through these, so that they all
// show the same drawing.

// World window, display range and rotation sphere for the document's range.
void AnsichtEinrichten(CoordinateSystemSettings& ks, TGraphBoxAbbildung& abbildung, tGSzene& szene,
                       TDrehSphaere& sphaere);

// The start view: turned by -20 degrees about the z axis.
TMatrix4 Startdrehung();

// Name labels of the visible elements on the first scene object of each.
void BeschriftungenSetzen(const TListe& liste, tGSzene& szene);

// The paint routine: dotted sphere circle (when asked), labels, scene. The
// painter's transform must map logical units onto its device.
void DokumentZeichnen(QPainter& p, const TListe& liste, tGSzene& szene, const TDrehSphaere& sphaere,
                      bool mitSphaere);

// The element under a logical point of the drawing: among the visible
// elements that a picked scene object draws, the one of the smallest kind
// code (the first of equals); 0 when there is none.
int ElementAmPunkt(const TListe& liste, const tGSzene& szene, const TLogPunkt& punkt);
