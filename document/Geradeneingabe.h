#pragma once

#include "document/Elementeingabe.h"

#include <QString>
#include <QStringList>

#include <array>

class TDokument;
class TListe;

// The line dialog "Festlegen einer Geraden" without its window: the state of
// its fields and the rules that run on every change, so that the window
// only passes on what the user does and shows the state again.

enum TGeradenform : int { gfParameter = 0, gfPunktPunkt = 1, gfPunktVektor = 2 };

// The coordinate edits, three per point or vector.
enum TGeradenfeld : int {
    gParPX, gParPY, gParPZ, gParVX, gParVY, gParVZ,   // "Parameterform": point, direction
    gPP1X, gPP1Y, gPP1Z, gPP2X, gPP2Y, gPP2Z,         // "Punkt-Punkt"
    gPV1X, gPV1Y, gPV1Z, gPV2X, gPV2Y, gPV2Z,         // "Punkt-Vektor": start point, vector
    AnzahlGeradenfelder
};
// The name fields, in the order their new names become points and vectors.
enum TGeradennamenfeld : int { gnPP1, gnPP2, gnPV1, gnPV2, AnzahlGeradennamenfelder };

class TGeradenformular {
public:
    // A new line: the next default name, "Parameterform", empty fields,
    // the name lists filled, properties from the settings.
    void Neuvorbereiten(const TListe& liste, const TEinstellungen& vorgaben);
    // The line in the slot, after Neuvorbereiten.
    void Elementzeigen(const TListe& liste, int slot);

    // The user typed into an edit or a name field; the form rules follow.
    void FeldAendern(int feld, const QString& text);
    void NamenfeldAendern(const TListe& liste, int namenfeld, const QString& text);
    // A form button clicked. "Parameterform" on a complete entry checks it
    // first; a failed check is returned for showing and the previous
    // form's boxes come back.
    TPruefergebnis FormWaehlen(const TListe& liste, int form);

    // The check with its codes 1 … 15 and their order; valid or a warning.
    TPruefergebnis Pruefen(const TListe& liste) const;
    // "OK" and "Übernehmen": an empty form closes without a message, an
    // incomplete one is refused, a complete one checked.
    TPruefergebnis Auswerten(const TListe& liste) const;

    // Writes the checked line into the slot (0: a new line) with the points
    // and vectors of the new names; returns the slot, 0 when the list is full.
    int Schreiben(TDokument& dokument, int slot, const TEigenschaften& eigenschaften) const;
    // After "Übernehmen": the next default name, every field empty and
    // editable, the lists refilled; form and checked button stay.
    void FuerNaechsteVorbereiten(const TListe& liste);

    // The three edits of a point or vector: locked (read-only) or not.
    bool Gesperrt(int feld) const { return gesperrt_[static_cast<std::size_t>(feld / 3)]; }

    QString Name;
    QString Eroeffnungsname;
    std::array<QString, AnzahlGeradenfelder> Feld;
    std::array<QString, AnzahlGeradennamenfelder> Namenfeld;
    std::array<QStringList, AnzahlGeradennamenfelder> Namenliste;
    int Form = gfParameter;         // the form the line is written in
    int Gewaehlt = gfParameter;     // the checked form button
    int Gezeigt = gfParameter;      // whose boxes are shown
    std::array<bool, 3> Waehlbar = {true, true, true};   // form buttons enabled
    bool Vollstaendig = false;
    bool Neu = true;
    QString Entstehung;             // origin description; hidden while empty
    TEigenschaften Eigenschaften;

private:
    void setzen(int feld, const QString& text);
    void sperren(int gruppe, bool gesperrt) { gesperrt_[static_cast<std::size_t>(gruppe)] = gesperrt; }
    void formSperren(int form, bool gesperrt);
    void namenfeldKoppeln(const TListe& liste, int namenfeld);
    void zweiPunkteTest();
    void punktVektorTest();
    void parameterTest();
    void formAnklicken(const TListe* liste, int form);
    void formZeigen(int form);
    bool ausgefuellt(int von, int bis) const;
    std::vector<THilfselement> hilfselemente() const;

    std::array<bool, 6> gesperrt_ = {};   // per group of three edits
};
