#pragma once

#include "curves/Bruch.h"
#include "curves/Kurve.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace bogenzeit {

// One condition a curve is built from ("Steckbrief").
enum class Bedingungsart {
    Wert,                // f(a) = b
    Steigung,            // f′(a) = b
    Kruemmung,           // f″(a) = b
    Extremum,            // f′(a) = 0
    Wendepunkt,          // f″(a) = 0
    SymmetrischY,        // no odd powers
    SymmetrischUrsprung, // no even powers
};

struct Bedingung {
    Bedingungsart Art = Bedingungsart::Wert;
    Bruch a;  // the place (not for the symmetries)
    Bruch b;  // the value (Wert, Steigung, Kruemmung)
    bool operator==(const Bedingung&) const = default;
};

// Whether a condition takes a place a, and a value b.
bool HatStelle(Bedingungsart art);
bool HatWert(Bedingungsart art);

// The degree and the conditions a curve was made from; Grad 0 for a curve
// made otherwise.
struct Steckbrief {
    int Grad = 0;
    std::vector<Bedingung> Liste;
    bool Leer() const { return Grad == 0; }
    bool operator==(const Steckbrief&) const = default;
};

// "f(1) = 2", "f′(1) = 0", "f″(0) = −1/2", "Extremum bei x = 1",
// "Wendepunkt bei x = 0", "symmetrisch zur y-Achse", "symmetrisch zum Ursprung".
QString Bedingungstext(const Bedingung& bedingung);

// Whether the curve meets the condition (within rounding): after a drag
// the list shows which conditions still hold.
bool Erfuellt(const Bedingung& bedingung, const Kurve& kurve);

enum class Steckbrieffehler {
    Keiner,
    GradUngueltig,      // not 2, 3 or 4
    Symmetrie,          // the symmetry drops the top power of the degree
    Widerspruch,        // condition `Stelle` contradicts the ones before it
    ZuWenige,           // `Fehlend` more conditions are needed
    GradKleiner,        // the only solution has a lower degree
    Ueberlauf,          // the numbers outgrow exact arithmetic
};

struct Steckbriefloesung {
    Steckbrieffehler Fehler = Steckbrieffehler::Keiner;
    int Stelle = -1;     // the condition in question (0-based), where there is one
    int Fehlend = 0;     // ZuWenige: how many more are needed
    int Unbekannte = 0;  // the coefficients left after the symmetries
    std::vector<int> Ueberfluessig;  // conditions that follow from the ones before
    std::array<Bruch, 5> Koeff{};    // x⁰ … x⁴, exact
};

// Solves for the coefficients exactly: each condition is a linear equation
// in them, a symmetry one per dropped power.
Steckbriefloesung LoeseSteckbrief(const Steckbrief& steckbrief);

// The message for a refusal, in German; empty when solved.
QString Steckbriefmeldung(const Steckbriefloesung& loesung, const Steckbrief& steckbrief);

// The section of the curve file that keeps the conditions, and reading it
// back: "[Bedingungen]", "Grad 3", then one line per condition such as
// "Wert 1 2", "Steigung 1/2 -3", "Extremum 1", "SymmetrischY".
QStringList SteckbriefZeilen(const Steckbrief& steckbrief);
// `zeilen` are the lines after "[Bedingungen]"; false, with the 0-based
// line in `fehlerzeile`, where one is not understood.
bool LiesSteckbrief(const QStringList& zeilen, Steckbrief& steckbrief, int& fehlerzeile);
inline const QString SteckbriefKopf = QStringLiteral("[Bedingungen]");

}  // namespace bogenzeit
