#pragma once

#include "kernel/Real.h"

#include <QString>
#include <QStringList>

class TDokument;
class TListe;

// Defining the central dilation: the rules of the dialog "Streckungsfaktor
// festlegen" without its window. The dilation centre is a point that carries
// the role IstStreckungszentrum; its Streckungsfaktor is the factor of the
// mapping.

// What the dialog shows when it opens.
struct TStreckungsvorgabe {
    int Zentrum = 0;           // slot of the current centre (the last with the role), 0 when none
    int Punkt = 0;             // slot of the marked point (the last one), 0 when none
    QString Punktname;         // shown as the new centre
    Real Faktor = 1;           // the marked point's own factor
    QString Faktortext;        // the factor in the general format with the display precision
    QStringList Streckennamen; // names of all vectors and segments, sorted as the boxes show them
};
TStreckungsvorgabe StreckungVorbereiten(const TListe& liste);

// The text of the ratio's result label while no ratio is set.
QString NichtFestgelegt();

// The ratio of two entries, each the name of a segment (its length), of a
// vector (its length) or a number for the entry parser.
struct TVerhaeltnis {
    Real Faktor = 1;
    QString Text;   // "nicht festgelegt!" or "= " and the factor rounded to two decimals
};
// An empty entry leaves the factor as it was (bisher); an invalid one gives
// 1; a denominator of exactly 0 gives 1.
TVerhaeltnis Verhaeltnisberechnen(const TListe& liste, const QString& zaehler, const QString& nenner,
                                  Real bisher);

// The framing "Länge(" … ")" a ratio entry gets when it names an element.
bool Laengenrahmen(const TListe& liste, const QString& eintrag);

enum class TStreckungsmodus { Zahl, Verhaeltnis };

// What "OK" takes: with Zahl the entry parsed, with Verhaeltnis the ratio's
// factor. Warnung is empty when the factor may be taken; otherwise the
// dialog shows it and stays open.
struct TStreckungsfaktor {
    Real Wert = 1;
    QString Warnung;
};
TStreckungsfaktor StreckungsfaktorPruefen(TStreckungsmodus modus, const QString& zahleingabe, Real verhaeltnis);

// "OK" with a checked factor: the document is modified; the centre in slot
// zentrum (if any) loses the role and its factor becomes 1; the point in
// slot punkt becomes the centre with the factor. One change for the windows.
void StreckungFestlegen(TDokument& dokument, int zentrum, int punkt, Real faktor);
