#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QString>

#include "kernel/Darstellungsbereich.h"
#include "kernel/Einstellungen.h"  // TFarbe, FarbeAusRGB
#include "kernel/Typen.h"

// Records of the 3D scene: scene objects (what an element draws, already cut
// to the display range) and scene pieces (the units of depth ordering).


// A point of the graph box's logical coordinate system (y grows upward).
struct TLogPunkt {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const TLogPunkt&, const TLogPunkt&) = default;
};

inline constexpr int MaxObjekte = MaxSzenenobjekte;
inline constexpr int MaxStuecke = 250;
inline constexpr int MaxEcken = 10;

// Kinds of scene objects (TSzenenObjekt::Art), by the letters the records
// have always used.
namespace Objektart {
inline constexpr char Punkt = 'P';
inline constexpr char Gerade = 'G';             // a line or a coordinate line
inline constexpr char Strecke = 'S';            // a segment or an arrow
inline constexpr char Achse = 'A';
inline constexpr char Ebene = 'E';
inline constexpr char Koordinatenebene = 'K';
inline constexpr char Rand = 'R';               // an edge of a plane rectangle
}  // namespace Objektart

// Pen styles and the "no hatch" value as the drawing code understands them.
namespace Stiftstil {
inline constexpr int Voll = 0;
inline constexpr int Gestrichelt = 1;
inline constexpr int Gepunktet = 2;
inline constexpr int Keiner = 5;
}  // namespace Stiftstil
inline constexpr int KeineSchraffur = -1;

// One scene object. Kinds: 'P' point, 'G' line or coordinate line, 'S'
// segment or arrow, 'A' axis, 'E' plane, 'K' coordinate plane, 'R' edge of a
// plane rectangle. Fields after the common part only mean something for the
// kinds named in their comment.
struct TSzenenObjekt {
    TKoord3D B;  // base point
    TFarbe Stiftfarbe = 0;
    int Stiftstil = Stiftstil::Voll;
    int Stiftbreite = 1;  // logical units
    TFarbe Fuellfarbe = 0xFFFFFF;
    int Schraffur = KeineSchraffur;
    QString Beschriftung;  // at most 8 characters
    TFarbe Beschriftungsfarbe = 0;
    Real Beschriftungsgroesse = 0.025L;  // fraction of the view size
    TKoord3D Beschriftungsanker;
    TLogPunkt Beschriftungspunkt;  // projected anchor
    bool BeschriftungSichtbar = false;
    bool Pickbar = true;
    bool Markiert = false;  // drawn to stand out on the screen
    char Art = Objektart::Punkt;

    // 'P'
    int Punktform = 0;
    int Punktgroesse = 0;  // 0 = not set
    int ErsteBoxLinie = 0;  // first of nine coordinate-box objects, 0 = none
    int ErsteWegLinie = 0;  // first of three coordinate-path objects, 0 = none

    // 'G', 'R', 'S', 'A': the set B + t*v, tmin <= t <= tmax
    TKoord3D v;
    Real tmin = 0;
    Real tmax = 0;
    int Besitzer = 0;  // 'R': index of the plane object
    bool Pfeilspitze = false;
    bool Skala = false;
    bool SkalaZahlen = false;
    bool WeisserRand = false;

    // 'A', 'S': tip, left barb, right barb
    std::array<TKoord3D, 3> Pfeil{};
    std::array<TLogPunkt, 3> PfeilProj{};

    // 'A': ticks; Marken holds foot and outer end of every tick in turn
    Real ErsteMarke = 0;
    Real Markenschritt = 0;
    int Markenzahl = 0;
    std::vector<TKoord3D> Marken;
    std::vector<TLogPunkt> MarkenProj;

    // 'E', 'K': spanning vectors, normal n = u x w, plane n.X = d with d >= 0
    TKoord3D u;
    TKoord3D w;
    TKoord3D n;
    Real d = 0;
    int Transparenz = 0;  // 0 opaque ... 5 invisible fill

    // Set by Order for 'E' and 'K': the plane is seen nearly edge-on.
    bool Kantenansicht = false;
};

// Kinds of scene pieces: a point, a part of a line-like object ('G', 'R',
// 'S', 'A') over [t1, t2], a convex polygon part of a plane rectangle ('E', 'K').
enum class TStueckart : std::uint8_t { Punkt, Linie, Flaeche };

// One scene piece, the unit of depth ordering.
struct TSzenenStueck {
    int Objekt = 0;  // 1-based object index
    TStueckart Art = TStueckart::Punkt;
    Real t1 = 0;  // Linie
    Real t2 = 0;
    int Eckenzahl = 0;
    int Kapazitaet = 1;  // 1 for Punkt, 2 for Linie, MaxEcken for Flaeche
    std::array<TKoord3D, MaxEcken> Ecken{};
    TKoord3D Bezug;  // reference point
    std::array<TLogPunkt, MaxEcken> Proj{};
    TLogPunkt BezugProj;
};
