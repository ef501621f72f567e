#pragma once

#include "elements/Elementarten.h"
#include "kernel/Einstellungen.h"
#include "kernel/Typen.h"

#include <QString>

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// The element records of a document. The kind code Elementart selects all
// behaviour; the classes only add the data of their definition forms.
//
// References between elements are non-owning pointers to elements of the same
// list (TListe owns them all). A null pointer means "no reference"; the list
// clears every reference to an element it frees, so none dangles.

class TDreiDBasisElement;

// How a constructed or mapped element came about.
struct TEntstehung {
    std::uint8_t Entstehungsart = eaKeine;
    TDreiDBasisElement* Originalelement = nullptr;                 // pre-image of a mapping
    std::array<TDreiDBasisElement*, 3> Entstehungselemente = {};   // operands, in the order of the origin kind
    Real Entstehungswert = 0;                                      // factor, ratio or scalar
};

// Which mapping this element currently defines.
struct TAbbildungsrollen {
    bool IstSpiegelzentrum = false;
    bool IstSpiegelAchse = false;
    bool IstSpiegelEbene = false;
    bool IstStreckungszentrum = false;
    bool IstO_Projektionsebene = false;
    bool IstP_Projektionsebene = false;
    bool IstP_ProjektionsVektor = false;
    Real Streckungsfaktor = 1;
    TDreiDBasisElement* Projektionsvektor = nullptr;   // direction of the parallel projection
};

class TDreiDBasisElement {
public:
    virtual ~TDreiDBasisElement() = default;
    TDreiDBasisElement& operator=(const TDreiDBasisElement&) = delete;

    std::uint8_t Elementart;
    QString Name;                         // at most 12 characters
    std::uint16_t Nummer = 0;             // creation stamp of the list
    TFarbe Farbe;
    std::int32_t Transparenz = 0;         // plane fill, 0 = opaque
    std::uint16_t Dicke = 1;              // 1 thin, any other value thick
    bool fest = false;
    bool sichtbar = true;
    bool markiert = false;
    bool NameSichtbar;
    bool Hilfslinien;
    TEntstehung Entstehung;
    TAbbildungsrollen Abbildungsrollen;

protected:
    // Defaults of every new element come from the settings handed in.
    TDreiDBasisElement(std::uint8_t art, const TEinstellungen& vorgaben);
    TDreiDBasisElement(const TDreiDBasisElement&) = default;
};

class TfrPunkt : public TDreiDBasisElement {
public:
    static constexpr std::uint8_t Art = DfrPunkt;
    enum : std::uint8_t { fKoord = 0, fPV = 1 };

    explicit TfrPunkt(const TEinstellungen& vorgaben);
    TfrPunkt(const TfrPunkt&) = default;

    std::uint8_t Festlegung = fKoord;
    TKoord3D Koord;                                   // form 0
    TDreiDBasisElement* Anfangspunkt = nullptr;       // form 1: Anfangspunkt + Verschiebung
    TDreiDBasisElement* Verschiebung = nullptr;
    std::uint8_t Punktform;                           // 0 … 4, TPunktForm
};

class TVektor : public TDreiDBasisElement {
public:
    static constexpr std::uint8_t Art = DVektor;
    enum : std::uint8_t { fV = 0, fV2P = 1, fVG = 2, fVE = 3, fVPf = 4 };

    explicit TVektor(const TEinstellungen& vorgaben);
    TVektor(const TVektor&) = default;

    std::uint8_t Festlegung = fV;
    TKoord3D Komponenten;                             // form 0
    TDreiDBasisElement* VonPunkt = nullptr;           // form 1: BisPunkt − VonPunkt
    TDreiDBasisElement* BisPunkt = nullptr;
    TDreiDBasisElement* Gerade = nullptr;             // form 2: direction of the line
    TDreiDBasisElement* Ebene = nullptr;              // form 3: normal of the plane
    TDreiDBasisElement* Pfeil = nullptr;              // form 4: vector of the arrow
};

class TPfeil : public TDreiDBasisElement {
public:
    static constexpr std::uint8_t Art = DPfeil;
    enum : std::uint8_t { fPfPP = 0, fPfPV = 1 };

    explicit TPfeil(const TEinstellungen& vorgaben);
    TPfeil(const TPfeil&) = default;

    std::uint8_t Festlegung = fPfPP;
    TDreiDBasisElement* Anfangspunkt = nullptr;       // both forms
    TDreiDBasisElement* Endpunkt = nullptr;           // form 0
    TDreiDBasisElement* Pfeilvektor = nullptr;        // form 0: companion vector of form 4
    TDreiDBasisElement* Vektor = nullptr;             // form 1
};

class TStrecke : public TDreiDBasisElement {
public:
    static constexpr std::uint8_t Art = DStrecke;

    explicit TStrecke(const TEinstellungen& vorgaben);
    TStrecke(const TStrecke&) = default;

    TDreiDBasisElement* Anfang = nullptr;
    TDreiDBasisElement* Ende = nullptr;
};

class TGerade : public TDreiDBasisElement {
public:
    static constexpr std::uint8_t Art = DGerade;
    enum : std::uint8_t { fGPAR = 0, fGPP = 1, fGPV = 2 };

    explicit TGerade(const TEinstellungen& vorgaben);
    TGerade(const TGerade&) = default;

    std::uint8_t Festlegung = fGPAR;
    TKoord3D Aufpunkt;                                // form 0
    TKoord3D Richtung;
    TDreiDBasisElement* Punkt1 = nullptr;             // forms 1 and 2
    TDreiDBasisElement* Punkt2 = nullptr;             // form 1
    TDreiDBasisElement* Vektor = nullptr;             // form 2
    bool mitRand;                                     // drawn with a white border
};

class TDreieck : public TDreiDBasisElement {
public:
    static constexpr std::uint8_t Art = DDreieck;

    explicit TDreieck(const TEinstellungen& vorgaben);
    TDreieck(const TDreieck&) = default;

    TDreiDBasisElement* Punkt1 = nullptr;
    TDreiDBasisElement* Punkt2 = nullptr;
    TDreiDBasisElement* Punkt3 = nullptr;
};

class TPyramide3 : public TDreiDBasisElement {
public:
    static constexpr std::uint8_t Art = DPyramide3;

    explicit TPyramide3(const TEinstellungen& vorgaben);
    TPyramide3(const TPyramide3&) = default;

    TDreiDBasisElement* Grundflaeche = nullptr;       // a triangle
    TDreiDBasisElement* Spitze = nullptr;             // a point
};

// The references of a plane by form, in their order:
//   EPPP Punkt1, Punkt2, Punkt3    EPVV Punkt1, Vektor1, Vektor2
//   EPG  Punkt1, Gerade1           EGG  Gerade1, Gerade2
//   EPV  Punkt1, Vektor1 (normal)  EGV  Gerade1, Vektor1
class TEbene : public TDreiDBasisElement {
public:
    static constexpr std::uint8_t Art = DEbene;
    enum : std::uint8_t { fEPAR = 0, fENOR = 1, fEPPP = 2, fEPVV = 3, fEPG = 4, fEGG = 5, fEPV = 6, fEGV = 7 };

    explicit TEbene(const TEinstellungen& vorgaben);
    TEbene(const TEbene&) = default;

    std::uint8_t Festlegung = fEPAR;
    TKoord3D Aufpunkt;                                // form 0
    TKoord3D Richtung1;
    TKoord3D Richtung2;
    TKoord3D Normale;                                 // form 1: Normale·X + d = 0
    Real d = 0;
    TDreiDBasisElement* Punkt1 = nullptr;
    TDreiDBasisElement* Punkt2 = nullptr;
    TDreiDBasisElement* Punkt3 = nullptr;
    TDreiDBasisElement* Vektor1 = nullptr;
    TDreiDBasisElement* Vektor2 = nullptr;
    TDreiDBasisElement* Gerade1 = nullptr;
    TDreiDBasisElement* Gerade2 = nullptr;
};

// The element as its class, or nullptr when the kind does not match (or e is null).
template <class T>
T* Als(TDreiDBasisElement* e)
{
    return e && e->Elementart == T::Art ? static_cast<T*>(e) : nullptr;
}
template <class T>
const T* Als(const TDreiDBasisElement* e)
{
    return e && e->Elementart == T::Art ? static_cast<const T*>(e) : nullptr;
}

// A new element of the kind's class with the defaults of the settings;
// nullptr for kinds without a class.
std::unique_ptr<TDreiDBasisElement> NeuesElement(int art, const TEinstellungen& vorgaben);

// An exact copy of every field, references included (they still point to the
// elements the original refers to).
std::unique_ptr<TDreiDBasisElement> ElementKopie(const TDreiDBasisElement& e);

// Every reference field of one element: at most 12 (five of origin and
// roles, seven of a plane's definition forms). Held in place, because every
// step of a document's history re-links each copied element through it.
class TVerweisfelder {
public:
    static constexpr std::size_t Hoechstzahl = 12;
    TDreiDBasisElement** const* begin() const { return felder_.data(); }
    TDreiDBasisElement** const* end() const { return felder_.data() + anzahl_; }
    void Hinzufuegen(std::initializer_list<TDreiDBasisElement**> felder)
    {
        assert(anzahl_ + felder.size() <= Hoechstzahl);
        for (TDreiDBasisElement** feld : felder) felder_[anzahl_++] = feld;
    }

private:
    std::array<TDreiDBasisElement**, Hoechstzahl> felder_{};
    std::size_t anzahl_ = 0;
};

// Every reference field of the element: origin, roles and all definition
// forms, whether used or not. For re-linking copies and clearing references.
TVerweisfelder Verweisfelder(TDreiDBasisElement& e);
// The elements referred to, in the order of the fields (null fields included).
std::vector<TDreiDBasisElement*> Verweise(const TDreiDBasisElement& e);

// The definition form, or 0 for the classes that have a single form.
int FestlegungVon(const TDreiDBasisElement& e);

// The reference fields that the element's current definition form uses, in
// their order (a reader sets them by position after setting the form; the
// texts name them in this order). Empty for forms given by coordinates.
std::vector<TDreiDBasisElement**> Festlegungsfelder(TDreiDBasisElement& e);

// The same references as values; entries may be null.
std::vector<TDreiDBasisElement*> Festlegungsbezuege(const TDreiDBasisElement& e);
