#pragma once

#include "elements/Element.h"
#include "kernel/Typen.h"

#include <QString>
#include <QStringList>

#include <optional>

class TEnhIniFile;

// The attribute keys of document files and the value forms they share:
// encoded section names, reals, vectors, "code|name" pairs and the keys
// every element carries (colour, style flags, mapping roles).

// Reals whose magnitude lies beyond this are taken as malformed: no document
// built from entries and constructions comes near it, and larger values
// overflow the drawing code.
inline constexpr Real MaxDateiBetrag = 1e100L;

// "@" before every lower-case letter a-z, ä, ö, ü, so that names that differ
// only in case stay distinct under case-insensitive section matching.
QString NameKodieren(const QString& name);
// Removes every "@" and lower-cases the character after it.
QString NameDekodieren(const QString& text);

// Up to 15 significant digits with the decimal separator of the number output.
QString RealText(Real x);
// Accepts "," and "." as decimal separator, blanks around the number and an
// exponent; nothing for an empty, malformed, infinite, undefined or absurdly
// large value.
std::optional<Real> RealAusText(const QString& text);

QString VektorText(const TKoord3D& v);
std::optional<TKoord3D> VektorAusText(const QString& text);

// The fields of a list value, left to right; missing fields are empty.
QStringList Felder(const QString& wert, int anzahl);

// Reads the leading integer of a "code|name" value; the default when the key
// is absent, nothing when the code is no integer.
std::optional<int> CodeLesen(const TEnhIniFile& ini, const QString& abschnitt, const QString& schluessel,
                             int vorgabe);
QString CodeText(int code, const QString& name);

// Reals of a list value ("x|y|z", "unten|oben", six or nine reals).
std::optional<std::vector<Real>> RealsAusText(const QString& text, int anzahl);

// Elementart .. Hilfslinien: the keys written for every element, each only
// when it differs from its read default.
void StilSchreiben(TEnhIniFile& ini, const QString& abschnitt, const TDreiDBasisElement& e);
// RGB .. Hilfslinien, and Punktform for points, "mit Rand" for lines. False
// when a value is malformed (the element is then dropped).
bool StilLesen(const TEnhIniFile& ini, const QString& abschnitt, TDreiDBasisElement& e);

// IstSpiegelzentrum .. Streckungsfaktor (without Projektionsvektor, which
// names an element and is written with the references).
void RollenSchreiben(TEnhIniFile& ini, const QString& abschnitt, const TAbbildungsrollen& r);

// The seven role keys in their order.
inline constexpr int AnzahlRollen = 7;
QString RollenSchluessel(int i);
bool& Rolle(TAbbildungsrollen& r, int i);
bool Rolle(const TAbbildungsrollen& r, int i);
