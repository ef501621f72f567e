#pragma once

#include "document/Elementeingabe.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TDokument;
class TListe;

// The rules of the dialogs for the elements built on points, without their
// windows: the arrow ("Festlegen eines Pfeils"), the segment ("Festlegen
// einer Strecke"), the triangle ("Festlegen eines Dreiecks") and the pyramid
// ("Erzeugen einer Pyramide"). Each defining point or vector is a name field
// with three edits: an existing element locks them, a new name creates a
// point or vector from the typed values.

// A name field with its three edits.
struct TNamenfeld {
    QString Name;
    std::array<QString, 3> Werte;
    bool Gesperrt = false;    // the name stands for an existing element

    bool Ausgefuellt() const;          // name and edits, blanks removed
    bool WerteLeer() const;            // the three edits exactly empty
    void Leeren();
};

// The user typed a name: the values of the element it stands for fill the
// edits and lock them; a name that no suitable element has unlocks them and
// keeps the shown values; an empty name changes nothing.
void NamenfeldKoppeln(const TListe& liste, TNamenfeldart art, TNamenfeld& feld);

// An element being edited shows its point or vector by name, with the
// values in the coordinate format, locked.
void NamenfeldZeigen(const TListe& liste, TNamenfeldart art, const TDreiDBasisElement* e, TNamenfeld& feld);

// --- live values

// "5 LE": |end − start| rounded to two decimals; empty while an edit does not read.
QString Streckenlaengetext(const TNamenfeld& anfang, const TNamenfeld& ende);

struct TDreieckwerte {
    QString Flaeche;                      // "6 FE"
    std::array<QString, 3> Winkel;        // "90°", …
};
// Area and the three angles; all empty while an edit does not read.
TDreieckwerte Dreieckwerte(const TNamenfeld& p1, const TNamenfeld& p2, const TNamenfeld& p3);

// "12 VE" for the apex over the triangle of that name; empty while the apex
// does not read or no element has the name.
QString Pyramidenvolumentext(const TListe& liste, const TNamenfeld& spitze, const QString& dreieck);

// --- entries

// What a dialog of this file hands to its check and its writing.
struct TKoerpereingabe {
    QString Name;                  // cleaned
    QString Eroeffnungsname;       // empty for a new element
    int Slot = 0;                  // the element edited, 0 for a new one
    bool Abgeleitet = false;       // derived: only name and properties are written
    std::vector<TNamenfeld> Felder;   // in the dialog's order
    QString Dreieck;               // pyramid: the chosen base triangle
    int Form = 0;                  // arrow: 0 "Punkt-Punkt", 1 "Punkt-Vektor"
};

// The checks, each with its codes in their order of precedence; the name
// rule shared by all dialogs has the lowest. The "OK" rules come first: an
// entry left empty closes without a message, an incomplete one is refused
// with "Eingabefenster nicht vollständig ausgefüllt!".
// Segment: Felder = start, end point.
TPruefergebnis StreckeAuswerten(const TListe& liste, const TKoerpereingabe& e);
// Triangle: Felder = 1st, 2nd, 3rd point.
TPruefergebnis DreieckAuswerten(const TListe& liste, const TKoerpereingabe& e);
// Pyramid: Felder = apex.
TPruefergebnis PyramideAuswerten(const TListe& liste, const TKoerpereingabe& e);
// Arrow: Felder = foot, tip (form 0) or foot, vector (form 1); vollstaendig
// is the dialog's form-complete flag.
TPruefergebnis PfeilAuswerten(const TListe& liste, const TKoerpereingabe& e, bool vollstaendig);

// Writes the checked entry (slot 0: a new element, then its new points in
// order; a new arrow of two points also gets its own vector, named with the
// next free vector name). Returns the slot, 0 when the list is full.
int StreckeSchreiben(TDokument& dokument, const TKoerpereingabe& e, const TEigenschaften& eig);
int DreieckSchreiben(TDokument& dokument, const TKoerpereingabe& e, const TEigenschaften& eig);
int PyramideSchreiben(TDokument& dokument, const TKoerpereingabe& e, const TEigenschaften& eig);
int PfeilSchreiben(TDokument& dokument, const TKoerpereingabe& e, const TEigenschaften& eig);

// The triangles a pyramid can stand on, sorted.
QStringList Dreiecksliste(const TListe& liste);

// The arrow's form buttons and form-complete flag, run on every change of a
// field of form 0 ("Punkt-Punkt") or 1 ("Punkt-Vektor"): a complete form
// locks the other button and, for a new arrow, becomes the arrow's form; an
// edited arrow keeps its form and stays complete.
struct TPfeilformstand {
    std::array<bool, 2> Waehlbar = {true, true};
    bool Vollstaendig = false;
    int Form = 0;
    bool Neu = true;
};
void PfeilformPruefen(TPfeilformstand& stand, int form, bool ausgefuellt);
