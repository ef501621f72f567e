#pragma once

#include "document/Elementeingabe.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TDokument;
class TListe;

// The plane dialog "Festlegen einer Ebene" without its window: the fields of
// its eight forms and the rules that run on every change, so the window only
// passes on what the user does and shows the state again.

enum TEbenenform : int {
    efParameter = 0, efNormale = 1, efPPP = 2, efPVV = 3, efGeradePunkt = 4, efGeradeGerade = 5,
    efPunktNormale = 6, efGeradeVektor = 7, AnzahlEbenenformen
};

// The edits of all forms.
enum TEbenenfeld : int {
    eParPX, eParPY, eParPZ, eParV1X, eParV1Y, eParV1Z, eParV2X, eParV2Y, eParV2Z,   // form 0
    eNorA, eNorB, eNorC, eNorD,                                                     // form 1
    ePPP1X, ePPP1Y, ePPP1Z, ePPP2X, ePPP2Y, ePPP2Z, ePPP3X, ePPP3Y, ePPP3Z,         // form 2
    ePVVPX, ePVVPY, ePVVPZ, ePVV1X, ePVV1Y, ePVV1Z, ePVV2X, ePVV2Y, ePVV2Z,         // form 3
    ePGPX, ePGPY, ePGPZ,                                                            // form 4
    eEPVPX, eEPVPY, eEPVPZ, eEPVVX, eEPVVY, eEPVVZ,                                 // form 6
    eGVVX, eGVVY, eGVVZ,                                                            // form 7
    AnzahlEbenenfelder
};

// The point and vector name fields, in the order their new names become
// points and vectors; each stands before three edits.
enum TEbenennamenfeld : int {
    enPPP1, enPPP2, enPPP3, enPVVP, enPVV1, enPVV2, enPGP, enEPVP, enEPVV, enGVV, AnzahlEbenennamenfelder
};

// The fixed lists of lines.
enum TEbenengeradenfeld : int { egPG, egGG1, egGG2, egGV, AnzahlEbenengeradenfelder };

// New planes take the ten plane colours in turn, program-wide.
class TEbenenfarbfolge {
public:
    TFarbe Weiter();
    int Stelle() const { return stelle_; }

private:
    int stelle_ = -1;
};

class TEbenenformular {
public:
    // A new plane: the next default name, "Parameterform", every field
    // empty, the lists filled, the next colour of the cycle.
    void Neuvorbereiten(const TListe& liste, const TEinstellungen& vorgaben);
    // The plane in the slot, after Neuvorbereiten.
    void Elementzeigen(const TListe& liste, int slot);

    void FeldAendern(int feld, const QString& text);
    void NamenfeldAendern(const TListe& liste, int namenfeld, const QString& text);
    void GeradenfeldAendern(int geradenfeld, const QString& text);
    // A form button clicked. "Normalenform " on a complete entry checks it
    // and shows its normal form; a failed check is returned for showing and
    // the current form's boxes come back.
    TPruefergebnis FormWaehlen(const TListe& liste, int form);

    // The check with its codes 1 … 22 and their order.
    TPruefergebnis Pruefen(const TListe& liste) const;
    // "OK" and "Übernehmen": an empty form closes, an incomplete one is
    // refused, a complete one checked.
    TPruefergebnis Auswerten(const TListe& liste) const;

    int Schreiben(TDokument& dokument, int slot, const TEigenschaften& eigenschaften, int transparenz) const;
    // After "Übernehmen": next name and colour, every field empty, all forms offered.
    void FuerNaechsteVorbereiten(const TListe& liste);

    bool Gesperrt(int feld) const { return gesperrt_[static_cast<std::size_t>(feld)]; }
    // The form whose edits a field belongs to.
    static int FormVon(int feld);
    static int ErstesFeld(int namenfeld);

    QString Name;
    QString Eroeffnungsname;
    std::array<QString, AnzahlEbenenfelder> Feld;
    std::array<QString, AnzahlEbenennamenfelder> Namenfeld;
    std::array<QString, AnzahlEbenengeradenfelder> Geradenfeld;
    QStringList Punktliste, Vektorliste, Geradenliste;
    int Form = efParameter;        // the form the plane is written in
    int Gewaehlt = efParameter;    // the checked form button
    int Gezeigt = efParameter;     // whose boxes are shown
    std::array<bool, AnzahlEbenenformen> Waehlbar{};
    bool Vollstaendig = false;
    bool Neu = true;
    QString Entstehung;
    TEigenschaften Eigenschaften;
    int Transparenz = 0;
    TEbenenfarbfolge Farbfolge;

private:
    void setzen(int feld, const QString& text);
    void formTest(int form);
    bool formAusgefuellt(int form) const;
    void knoepfeZeigen(int form, bool waehlbar);
    void leeren();
    void listenFuellen(const TListe& liste);
    void namenfeldKoppeln(const TListe& liste, int namenfeld);
    std::vector<THilfselement> hilfselemente() const;

    std::array<bool, AnzahlEbenenfelder> gesperrt_{};
};

// Lines given by name, as the plane dialog reads them: the two directions
// are parallel and the point of the first lies on the second / their
// relation is skew. False when a name has no line.
bool Geradenidentisch(const TListe& liste, const QString& g1, const QString& g2);
bool GeradenWindschief(const TListe& liste, const QString& g1, const QString& g2);

// The text of a check code 1 … 22 ("Komponenten nicht richtig festgelegt!"
// for 9), empty for others.
QString Ebenenpruefmeldung(int code);
