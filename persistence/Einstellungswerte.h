#pragma once

#include "kernel/Einstellungen.h"
#include "kernel/Zahlenausgabe.h"

#include <QString>

// What the controls of the settings dialog show, and how the settings map
// onto them and back. The two colours are not here: their panels write into
// the settings at once when a colour is chosen.
struct TEinstellungswerte {
    // "Allgemein"; radio items: 0 = yes ("sichtbar"), 1 = no
    int NameSichtbarEintrag = 0;
    // "Punkte"
    int PunktForm = 0;        // combo index 0..4
    int PunktDicke = 2;       // 2..4
    // "Geraden"
    int GeradenDicke = 2;     // spin 2..5: width div 25 - 1
    int WeisslinieEintrag = 0;
    // "Ebenen"
    int EbenenRand = 3;       // spin 2..5: width div 25 - 1
    int EbenenTransparenz = 1;
    // "Hilfslinien"
    int HilfslinienStil = 1;
    int HilfslinienEintrag = 0;
    // "Koordinatensystem"
    int Skalierung = 4;
    int Halbseite = 11;
    int KoordTransparenz = 1;   // 0..4 like every other transparency
    bool XYEbene = true, YZEbene = false, XZEbene = false;
    // "Zahlenausgabe"
    bool Brueche = true;
    QString MaxNenner = QStringLiteral("100");
    int Stellen = 2;
    bool WurzelnExakt = false;
};

// A width in logical units as its spin edit shows it, and back.
int BreiteAlsSpinwert(int breite);
int SpinwertAlsBreite(int wert);

// The controls' values for the settings.
TEinstellungswerte EinstellungswerteZeigen(const TEinstellungen& e, const TZahlenausgabe& z);

// Takes the values back into the settings. The maximal denominator must be
// a whole number of at least 1; otherwise nothing at all is taken and the
// warning for the user is returned (empty when everything was taken).
QString EinstellungswerteUebernehmen(const TEinstellungswerte& w, TEinstellungen& e, TZahlenausgabe& z);
