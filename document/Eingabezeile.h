#pragma once

#include "document/Befehle.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

class TDokument;
class TRueckfrage;

// The input line: a figure typed in school notation, one line at a time.
// A line is read into what a dialog or a command would do (EingabezeileLesen)
// and then run through exactly that dialog's window-free check and writer or
// that command on the named elements (EingabezeileAusfuehren), so a typed
// line gives the same elements and the same messages as the dialog or menu.
//
// The forms (blanks anywhere; numbers as the dialogs read them):
//   A(4|0|0)   A = (4|0|0)   (4|0|0)          point by coordinates
//   v = (1|2|3)                                vector (name with a small first letter)
//   g: X = (0|0|0) + t·(1|2|3)                 line in parametric form (· or *, any letter)
//   E: X = (4|0|0) + r·(-4|4|0) + s·(-4|0|4)   plane in parametric form
//   E: 2x - 3,5z = 1  (x1, x2, x3 for x, y, z) plane in coordinate form
//   Name = Art(a, b, …)   Art(a, b, …)         an element defined by the named
//       ones, a construction or a measurement (see Eingabezeilenaufrufe).

// A piece of the line and its place in it (in UTF-16 code units), so that a
// window can select it.
struct TZeilenteil {
    QString Text;
    int Anfang = 0;
    int Laenge = 0;

    bool operator==(const TZeilenteil&) const = default;
};

// A line that was not understood, or a name that stands for no element.
struct TEingabefehler {
    QString Text;
    int Anfang = 0;   // the faulty part
    int Laenge = 0;

    bool operator==(const TEingabefehler&) const = default;
};

enum class TZeilenart { Punkt, Vektor, GeradeParameter, EbeneParameter, EbeneKoordinaten, Aufruf };

struct TEingabezeile {
    TZeilenart Art = TZeilenart::Punkt;
    TZeilenteil Name;              // empty text: the kind's default name
    // Punkt, Vektor: x, y, z. GeradeParameter: point, direction.
    // EbeneParameter: point, two directions. EbeneKoordinaten: the texts a,
    // b, c, d of the plane dialog's normal form a·x + b·y + c·z + d = 0.
    std::vector<QString> Werte;
    TZeilenteil Aufruf;            // Aufruf: the word before "(" …
    std::vector<TZeilenteil> Argumente;   // … and the names in the brackets
};

// Reads one line; the error names the place and what was expected there.
std::variant<TEingabezeile, TEingabefehler> EingabezeileLesen(const QString& zeile);

// The words of the calls, as the help lists them.
QStringList Eingabezeilenaufrufe();

struct TEingabeergebnis {
    std::optional<TEingabefehler> Fehler;   // nothing ran
    std::vector<TBefehlsmeldung> Meldungen; // the dialog's or command's messages, in order
    std::vector<int> Neu;                   // slots of the elements made
};

// Reads and runs one line on the document as one change (one undo step,
// named as the dialog or command names its step). The marks of the document
// are the same afterwards. A typed point outside the display range asks the
// point dialog's question (also returned as a message of kind Frage): "Ja"
// widens the range, "Nein" (or no rueckfrage) adds the point hidden.
TEingabeergebnis EingabezeileAusfuehren(TDokument& dokument, const QString& zeile,
                                        TRueckfrage* rueckfrage = nullptr);
