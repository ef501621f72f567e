#pragma once

#include "elements/Element.h"
#include "kernel/Typen.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TDokument;
class TListe;

// What every element dialog shares, without its window: the name rule,
// the name fields that stand for a point or a vector, the properties page,
// and writing a confirmed entry into the document together with the points
// and vectors its new names stand for.

// --- names

enum class TNamenbefund { Ok, Leer, Vergeben, Unzulaessig };

// The name as a dialog takes it: every blank removed.
QString NameBereinigt(const QString& getippt);

// The document file keeps one section per name and cuts a value at some
// characters, so a name survives saving and reopening only without them, without
// blanks at its ends and line breaks, and when it is none of the file's own
// section names (in any case).
bool NameSpeicherbar(const QString& name);

// The name rule of every dialog, on the cleaned name: empty, not storable,
// or taken by an element of any kind other than the one being edited
// (eroeffnungsname, empty for a new element).
TNamenbefund NamePruefen(const TListe& liste, const QString& name, const QString& eroeffnungsname);

// "Name nicht festgelegt!", "Name bereits vergeben!", "Name nicht zulässig!";
// empty for Ok.
QString Namenmeldung(TNamenbefund befund);

// The label left of the coordinates that echoes the name: its first six
// characters and " " for a point, " =" for a vector.
QString Namenecho(const QString& name, bool vektor);

// The origin description begins with the element's name; a renamed element
// shows the new name in its place (texts of one character stay).
QString EntstehungUmbenannt(const QString& entstehung, const QString& name);

// The warning of a dialog whose element (with its new points and vectors)
// does not fit into the list any more.
QString VolleListeMeldung();

// --- name fields beside three coordinate edits

enum class TNamenfeldart { Punkt, Vektor };

// The names of the elements a name field lists, sorted: the point kinds
// (0 and 1) or the vectors.
QStringList Namenfeldliste(const TListe& liste, TNamenfeldart art, const QString& ohne = {});

// The values an entered name stands for: the coordinates of the last element
// of a point kind with that name (a point given by start point and vector
// yields their sum), or the components of the last vector; nothing when no
// such element has the name or its value cannot be computed.
std::optional<TKoord3D> Namenfeldwert(const TListe& liste, TNamenfeldart art, const QString& name);

// A value as a locked name field shows it: the general format with the
// display precision.
QString Namenfeldtext(Real wert);

// A coordinate as the dialogs show it (fraction or decimal, at most 12 characters).
QString Koordinatentext(Real wert);

// Not empty once every blank is removed.
bool Ausgefuellt(const QString& text);

// --- properties page

struct TEigenschaften {
    bool Duenn = true;
    TFarbe Farbe = 0;
    bool Hilfslinien = false;
    int Punktform = 0;    // points
    bool MitRand = false; // lines
};

// The thin/thick pair: clicking one box leaves exactly one checked. Given
// the states after the click of the box "geklickt", the other box's state.
bool AndereDickeBox(bool geklicktNachher, bool andereVorher);

// The line width written for the thin or thick choice.
inline int DickeVon(bool duenn, int dickeVorgabe) { return duenn ? 1 : dickeVorgabe; }

// --- writing a confirmed dialog

// A point or vector that a new name in a name field stands for.
struct THilfselement {
    QString Name;       // cut to 12 characters when written
    int Art = DfrPunkt; // DfrPunkt or DVektor
    TKoord3D Werte;     // coordinates or components as entered
};

// The list can take the element (a new one when slot is 0) and every
// auxiliary element whose name no element has yet.
bool EingabePasst(const TListe& liste, int slot, const std::vector<THilfselement>& hilfselemente);

// Writes a confirmed dialog into the document as one change. For a new
// element (slot 0) the element of the kind is appended first, then each
// auxiliary element whose name no element has yet, in the given order; when
// an element is edited its missing auxiliary elements are appended at the
// end. Then schreiben sets up the element; it finds the auxiliary elements
// by name. Returns the element's slot, or 0 with nothing written when the
// list cannot take all new elements.
int EingabeSchreiben(TDokument& dokument, int slot, int art, const std::vector<THilfselement>& hilfselemente,
                     const std::function<void(TDreiDBasisElement&, TListe&)>& schreiben);

// Where a check leaves the dialog.
enum class TPruefausgang {
    Gueltig,            // the entry may be written
    Meldung,            // show the warning and stay open
    SchliessenOhneMeldung,  // the entry was left empty: close, write nothing
};

struct TPruefergebnis {
    TPruefausgang Ausgang = TPruefausgang::Gueltig;
    int Code = 0;
    QString Meldung;

    bool Gueltig() const { return Ausgang == TPruefausgang::Gueltig; }
};
