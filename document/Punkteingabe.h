#pragma once

#include "document/Elementeingabe.h"
#include "document/Koordinatensystem.h"

#include <QString>
#include <QStringList>

class TDokument;
class TListe;

// The rules of the point dialog "Festlegen eines Punktes" and of the vector
// dialog "Festlegen eines Vektors", without their windows.

// --- point

enum TPunktform : int { pfKoordinaten = 0, pfAnfangspunktVektor = 1 };

// What the point dialog shows when it is prepared.
struct TPunktanzeige {
    QString Name;
    QString Eroeffnungsname;          // empty for a new point
    std::optional<TKoord3D> Wert;     // the point's coordinates, when they can be computed
    int Form = pfKoordinaten;
    bool FormWaehlbar = true;         // "Darstellungsart" enabled
    QString X, Y, Z;
    bool KoordinatenGesperrt = false; // derived points: only name and properties change
    QStringList Anfangspunkte;        // entries of the two fixed lists, sorted
    QStringList Vektoren;
    QString Anfangspunkt;             // the selected entries
    QString Vektor;
    QString Entstehung;               // origin description; the box is hidden while empty
    TEigenschaften Eigenschaften;
};
TPunktanzeige PunktNeu(const TListe& liste, const TEinstellungen& vorgaben);
// The point in the slot, for editing.
TPunktanzeige PunktZeigen(const TListe& liste, int slot);

// "Koordinaten" chosen again while both lists have a selection: the
// coordinates of start point plus vector, locked; nothing when one is empty.
std::optional<TKoord3D> PunktAusAnfangspunktUndVektor(const TListe& liste, const QString& anfangspunkt,
                                                      const QString& vektor);

// What the user entered.
struct TPunkteingabe {
    QString Name;                 // cleaned
    QString Eroeffnungsname;
    int Form = pfKoordinaten;     // the chosen "Darstellungsart"
    QString X, Y, Z;
    QString Anfangspunkt, Vektor; // selections of the fixed lists
    // Locked coordinates are not read back from their texts (which are
    // rounded for display): the point they show.
    std::optional<TKoord3D> Gesperrt;
};

struct TPunktpruefung : TPruefergebnis {
    TKoord3D P;                   // the new point's coordinates when valid
};
// The check of "OK" and "Übernehmen" with its codes 1 … 5 and their order
// (a coordinate problem wins over a name problem). An entry with nothing
// given closes the dialog without a message. Locked coordinates are not
// checked: the user cannot change them.
TPunktpruefung PunktPruefen(const TListe& liste, const TPunkteingabe& eingabe);

// The point lies outside the scene's display range: farther from its centre
// than √3 times its half range.
bool AusserhalbDarstellungsbereich(const CoordinateSystemSettings& ks, const TKoord3D& p);
// The question asked then, with the buttons Yes and No.
QString DarstellungsbereichFrage();
// Yes: every axis limit times r / R, r the point's distance from the origin
// (at most 256) and R the half range; the display range follows.
CoordinateSystemSettings DarstellungsbereichErweitert(const CoordinateSystemSettings& ks, const TKoord3D& p);

// Writes the checked entry into the point in the slot (0: a new point) and
// stamps it with the list's creation counter; a derived point keeps its
// definition. Returns the slot, 0 when the list is full.
int PunktSchreiben(TDokument& dokument, int slot, const TPunkteingabe& eingabe, const TEigenschaften& eigenschaften,
                   bool sichtbar);

// --- vector

struct TVektoranzeige {
    QString Name;
    QString Eroeffnungsname;
    QString X, Y, Z;
    bool KomponentenGesperrt = false; // derived or defined by other elements
    QString Entstehung;               // the box is hidden while empty
};
TVektoranzeige VektorNeu(const TListe& liste);
TVektoranzeige VektorZeigen(const TListe& liste, int slot);

struct TVektoreingabe {
    QString Name;                 // cleaned
    QString Eroeffnungsname;
    QString X, Y, Z;
    bool KomponentenGesperrt = false;
};
// Codes 1 (empty name), 2 (taken) and 3 (components, winning over the
// name; locked components are not read, the user cannot change them).
TPruefergebnis VektorPruefen(const TListe& liste, const TVektoreingabe& eingabe);

// A confirmed vector: its name always; its components (form 0, hidden,
// stamped with the creation counter) only when they could be edited.
int VektorSchreiben(TDokument& dokument, int slot, const TVektoreingabe& eingabe);
