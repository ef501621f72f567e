#pragma once

#include "kernel/Einstellungen.h"
#include "kernel/Typen.h"

// The coordinate system of one document: three axes, their common style and
// three coordinate planes. The display cube and the plane ranges are derived
// from the axes by Darstellungsbereichanpassen.

enum TAchsenIndex : int { AchseX = 0, AchseY = 1, AchseZ = 2 };

// First and second coordinate: xy-plane x, y; yz-plane y, z; zx-plane z, x.
enum TKoordEbenenIndex : int { EbeneXY = 0, EbeneYZ = 1, EbeneZX = 2 };

struct TAchse {
    Real Unten = 0;
    Real Oben = 0;
    bool Zeichnen = false;
};

struct TKoordEbene {
    Real ErsteUnten = 0;
    Real ErsteOben = 0;
    Real ZweiteUnten = 0;
    Real ZweiteOben = 0;
    int Transparenz = 0;
    TFarbe Farbe = 0;
    bool Zeichnen = false;
};

struct CoordinateSystemSettings {
    // display cube [-R, R]^3
    TKoord3D UntereEcke;
    TKoord3D ObereEcke;
    Real R = 0;

    TAchse Achse[3];

    // for all axes
    TFarbe AchsenFarbe = 0;
    unsigned char Skalierung = 0;   // 0..5, tick steps
    bool Achsenbeschriftung = false;

    TKoordEbene Ebene[3];

    bool GleicheGrenzen = false;
};

// The two axes that span a coordinate plane, first and second coordinate.
TAchsenIndex ErsteAchse(TKoordEbenenIndex ebene);
TAchsenIndex ZweiteAchse(TKoordEbenenIndex ebene);

// R := largest absolute axis end (drawn or not), cube [-R, R]^3, and every
// coordinate plane spans the ranges of its two axes.
void Darstellungsbereichanpassen(CoordinateSystemSettings& ks);

// Every axis from -0.2*L to L and drawn, then the derived values; the
// default button of the coordinate system dialog does the same.
void AchsenAufVorgabe(CoordinateSystemSettings& ks, int achsenLaenge);

// The coordinate system of a new document from the program settings.
CoordinateSystemSettings NeuesDokumentKoordinatensystem(const TEinstellungen& einstellungen);

// Zooming: every axis end times the factor, then the derived values.
// Enlarging stops once the half range is above 256, shrinking once it is
// below 5; false when the axes stay as they were.
bool AchsenSkalieren(CoordinateSystemSettings& ks, Real faktor);

// Brings an axis range into -256..256 with a span of at least 4 around 0;
// true when anything had to be changed.
bool CorrectAxisRange(Real& unten, Real& oben);
