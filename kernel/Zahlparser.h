#pragma once

#include "kernel/Typen.h"

#include <QString>
#include <optional>

// Reading the numbers that the user types. Nothing here throws; a text that
// cannot be read gives a code. Decimal texts follow the system syntax of
// Zahlenausgabe(): blanks around the number, an optional sign, digits with
// at most one system decimal separator (and at least one digit), an optional
// exponent E or e with optional sign and digits.

// Codes of the readers.
inline constexpr int LiesOk = 0;
inline constexpr int LiesUnlesbar = 1;        // empty or not a real
inline constexpr int LiesAusserBereich = 3;   // zero denominator or outside -256 ... 256

struct TGelesen {
    Real Wert = 0;
    int Code = LiesUnlesbar;  // when not LiesOk, Wert means nothing
};

// The text without any blank " ".
QString OhneLeerzeichen(const QString& s);

// A decimal real in the system syntax; code 0 or 1. A value too large for a
// real is code 1, one too small to tell from 0 reads as 0.
TGelesen LiesReal(const QString& s);

// The first 80 characters as a decimal real; nothing when they are not one,
// which the caller reports.
std::optional<Real> TextZuReal(const QString& s);

// The entry parser: a decimal real or a quotient a/b of two, limited to
// -256 ... 256. Codes 0, 1 and 3.
TGelesen LiesZahl(const QString& s);

// Reads x, y and z with LiesZahl; true ("fehlerhaft") when any code is not 0.
// LiesVektor starts from the zero vector, so a failed component is 0;
// LiesVektorBehalten leaves the components of failed texts as they were.
bool LiesVektor(const QString& x, const QString& y, const QString& z, TKoord3D& v);
bool LiesVektorBehalten(const QString& x, const QString& y, const QString& z, TKoord3D& v);

struct TNullvektorPruefung {
    bool fehlerhaft = true;
    bool null = false;  // all three values exactly 0; only meaningful when not fehlerhaft
};
TNullvektorPruefung LiesNullvektor(const QString& x, const QString& y, const QString& z);

// True when the three texts of each triple read without error and the values
// of the first, second and third texts are exactly equal.
bool GleicheEintraege(const QString& x1, const QString& y1, const QString& z1,
                      const QString& x2, const QString& y2, const QString& z2);

// FormatG(display precision, value(s) - value(t)), or "Mist" when either
// text does not read.
QString Differenztext(const QString& s, const QString& t);

// The character a number edit receives for a typed one: the alternate
// decimal key (AltDezimaltaste) becomes the system decimal separator, every
// other character passes unchanged.
QChar ZahlTastenfilter(QChar getippt);
