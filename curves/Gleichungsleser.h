#pragma once

#include <QString>
#include <array>

namespace bogenzeit {

// Why a typed equation was refused.
enum class Lesefehler {
    Keiner,
    Leer,                  // nothing typed
    FremdesZeichen,        // a character no equation uses
    FremderBuchstabe,      // a letter other than x
    ZahlFehlt,             // an operator or the end where a number, x or "(" belongs
    ZeichenFehlt,          // two terms side by side without an operator ("x 2")
    KlammerOffen,          // a "(" is never closed
    KlammerZuViel,         // a ")" without its "("
    ExponentUngueltig,     // not a whole number 0 … 99 after "^"
    DurchX,                // division by an expression in x: no polynomial
    DurchNull,
    GradZuHoch,            // a polynomial of degree > 4
    ZuGross,               // the coefficients overflow
};

// The result of reading: the coefficient of x^k in Koeff[k] and the degree
// (0 for a constant, also for 0 itself), or the reason and the position
// (0-based, in the typed text) where reading stopped.
struct Gleichungslesung {
    Lesefehler Fehler = Lesefehler::Keiner;
    int Stelle = 0;
    QString Zeichen;  // the character refused (FremdesZeichen, FremderBuchstabe)
    int Grad = 0;     // the degree found (also for GradZuHoch)
    std::array<double, 5> Koeff{};
};

// Reads a polynomial in the usual school notation: "x^3 - 3x", "x³−3x",
// "-0,5x² + 2x + 1", "2(x-1)^2+3", "(x-1)(x+2)", "1/3x^3" (read as
// (1/3)·x³, left to right). Decimal comma or point, "*" "·" or nothing for
// a product, "^" or ², ³, ⁴ for powers, "-" or "−" for minus; a leading
// "f(x) =" or "y =" is skipped.
Gleichungslesung LiesGleichung(const QString& text);

// The message for a refusal, in German, naming the place; empty when read.
QString Lesemeldung(const Gleichungslesung& lesung);

}  // namespace bogenzeit
