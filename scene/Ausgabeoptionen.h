#pragma once

#include "kernel/Real.h"

#include <QString>

#include <optional>

class TGraphBoxAbbildung;
struct TLogRechteck;

// Program-wide options of every output of a drawing, kept while the program
// runs. Sizes in hundredths of a millimetre.
struct TAusgabeoptionen {
    int Breite = 10000;
    int Hoehe = 7500;
    bool GanzeSeite = false;   // always false: the output shows the visible part
    bool MitSphaere = true;    // "Mit Sphäre zeichnen": the dotted circle of the rotation sphere
};

// Largest output: 19 cm x 12.85 cm, which is also "Volles DIN A5-Format".
inline constexpr int AusgabeMaxBreite = 19000;
inline constexpr int AusgabeMaxHoehe = 12850;

// A length in centimetres as hundredths of a millimetre, limited to
// 1 ... hoechstens centimetres: Round(clamp(cm, 1, hoechstens) x 1000).
int ZentimeterBegrenzt(Real zentimeter, Real hoechstens);

// The texts and check boxes of the output options dialog.
struct TAusgabeEingabe {
    QString Breite;       // cm
    QString Hoehe;        // cm
    QString XRichtung;    // scale factors of the true-to-scale mode
    QString YRichtung;
    bool Rahmen = false;
    bool MitSphaere = true;
};

// What the dialog shows first: the program-wide size in centimetres, the
// document's scale factors, the check boxes at their defaults.
TAusgabeEingabe AusgabeEingabeZeigen(const TAusgabeoptionen& optionen, const TGraphBoxAbbildung& box);

// The size edits refilled for a size in hundredths of a millimetre.
void AusgabeGroesseZeigen(TAusgabeEingabe& eingabe, int breite, int hoehe);

// "Wie am Bildschirm": the drawing area's client size in pixels times the
// length of a screen pixel (thousandths of a millimetre), divided by 10.
void AusgabeWieAmBildschirm(int pixelBreite, int pixelHoehe, int pixellaengeX, int pixellaengeY, int& breite,
                            int& hoehe);

// OK: reads the four edits in the system's number syntax; a text that is no
// number gives a warning naming its field, and nothing changes. Otherwise the
// size is limited and becomes the program-wide size, the whole-page flag is
// cleared, the document's box gets the output rectangle (0, 0, width,
// height), the scale factors and the frame flag, and the sphere flag is set.
std::optional<QString> AusgabeUebernehmen(const TAusgabeEingabe& eingabe, TAusgabeoptionen& optionen,
                                          TGraphBoxAbbildung& box);

// Fits a natural size (nw x nh) into wo x ho keeping its proportions: the
// full width when that leaves the height within ho, else the full height.
void AusgabeEinpassen(Real wo, Real ho, Real nw, Real nh, int& breite, int& hoehe);

// The rectangle a printout covers on the paper, in hundredths of a
// millimetre from the printable area's top left corner: the output
// rectangle with its left and top edge moved to 90 % of the paper when they
// lie beyond it and its right and bottom edge cut at the paper's edges, then
// fitted to the natural size's proportions.
TLogRechteck Druckrechteck(const TLogRechteck& ausgabe, Real papierBreiteMm, Real papierHoeheMm, Real nw, Real nh);
