#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Colour as 0x00BBGGRR: red in the lowest byte, as the document files and the
// colour dialog of the platform expect it.
using TFarbe = std::uint32_t;

constexpr TFarbe FarbeAusRGB(unsigned r, unsigned g, unsigned b)
{
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr unsigned RotAnteil(TFarbe f) { return f & 0xFFu; }
constexpr unsigned GruenAnteil(TFarbe f) { return (f >> 8) & 0xFFu; }
constexpr unsigned BlauAnteil(TFarbe f) { return (f >> 16) & 0xFFu; }

// Point forms of new points, in the order of their codes.
enum class TPunktForm : int { Kreis = 0, Kreuz = 1, Dreibein = 2, DreibeinXYZ = 3, Zickzack = 4 };

// Styles of auxiliary lines.
enum class TStrichart : int { Durchgezogen = 0, Gestrichelt = 1, Punktiert = 2 };

// User defaults of the geometry program, kept in "Stereon.INI". The elements
// take their defaults from here, so the record sits in the kernel; reading and
// writing the file is done by the persistence layer. The program keeps one
// record from its start and hands it to whatever needs defaults. The three number-output
// settings live in Zahlenausgabe() and are not repeated here.
struct TEinstellungen {
    // [Alle Elemente]
    TFarbe ElementFarbe = FarbeAusRGB(0, 0, 200);
    bool NameSichtbar = true;

    // [Punkte]
    int PunktForm = static_cast<int>(TPunktForm::Kreis);   // 0..4
    int DickpunktDicke = 2;                                 // 2..4

    // [Geraden]
    int DickgeradenDicke = 75;   // logical units: 75, 100, 125, 150
    bool MitWeissrand = true;

    // [Ebenen]
    int EbenenRandDicke = 100;   // logical units
    int EbenenTransparenz = 1;   // 0..4

    // [Hilfslinien]
    TFarbe HilfslinienFarbe = FarbeAusRGB(144, 144, 144);
    int HilfslinienStrichart = static_cast<int>(TStrichart::Gestrichelt);   // 0..2
    bool HilfslinienEinzeichnen = true;

    // [Koordinatensystem]
    int Skalierung = 4;              // 0..5: keine, nur bei 1, alle 0,5, alle 1, alle 2, alle 5
    int AchsenLaenge = 11;           // "Länge der pos. Achsen"
    int KoordEbenenTransparenz = 1;
    bool ZeichneXYEbene = true;
    bool ZeichneYZEbene = false;
    bool ZeichneZXEbene = false;

    // [Konstruieren] "&Lot erzeugen" for a point and a line or a plane also
    // builds the foot point ("Lot mit Fußpunkt"). Off: the command does what
    // it always did, the user turns it on once and it stays.
    bool LotMitFusspunkt = false;

    // [Pfade]
    QString PfadSzenen;
    QString PfadEinfuegeSzenen;
    QString PfadGrafiken;

    // Custom colours of the colour dialog, entries "FarbeA=BBGGRR" .. "FarbeP=...".
    QStringList EigeneFarben;

    // Configuration file beside the program, section [Ini-Datei].
    bool SaveIniDatei = true;
    QString IniPfad;       // INIPATH as read (after "HOME" was resolved)
    QString IniDatei;      // full path of Stereon.INI, set by LocateIniFile
};
