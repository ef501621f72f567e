#pragma once

#include <QString>

#include <cstdint>

// Kind codes of elements as stored in the byte Elementart and written to the
// document file ("code|name"). Only DfrPunkt and DVektor … DEbene have classes;
// the other codes are names only and never occur in a list.
enum TElementart : std::uint8_t {
    DfrPunkt = 0,
    DgebPunkt = 1,
    DVektor = 2,
    DPfeil = 3,
    DStrecke = 4,
    DGerade = 5,
    DDreieck = 6,
    DPyramide3 = 7,
    DEbene = 8,
    DWinkel = 9,
    DPllgr = 10,
    DSpat = 11,
    DKugel = 12,
    DKreis = 13,
    DPSchar = 14,
    DVschar = 15,
    DGschar = 16,
    DEschar = 17,
};

inline constexpr int AnzahlElementarten = 18;

// True for the codes that have an element class (0 and 2 … 8).
constexpr bool HatElementklasse(int art) { return art == DfrPunkt || (art >= DVektor && art <= DEbene); }

// "DfrPunkt" … "DEschar"; empty for codes outside 0 … 17.
QString ElementartName(int art);

// Prefix of default names: "P", "V", "Pf", "S", "g", "D", "DP", "E"; empty for
// kinds without a class.
QString NamensPraefix(int art);

// Origin kinds of the record Entstehung, as stored and written to files.
enum TEntstehungsart : std::uint8_t {
    eaKeine = 0,
    eaSchnitt = 1,
    eaASpiegelung = 2,
    eaPSpiegelung = 3,
    eaESpiegelung = 4,
    eaStreckung = 5,
    eaDrehung = 6,
    eaTranslation = 7,
    eaO_Projektion = 8,
    eaP_Projektion = 9,
    eaLotPE = 10,
    eaLotPG = 11,
    eaLotGG = 12,
    eaTeilPunkt = 13,
    eaMittelpunkt = 14,
    eaSchwerpunkt = 15,
    eaMittelgerade = 16,
    eaMittelEbene = 17,
    eaAdd2 = 18,
    eaAdd3 = 19,
    eaGegenvektor = 20,
    eaVProdukt = 21,
    eaSMult = 22,
    eaAntragen = 23,
};

inline constexpr int AnzahlEntstehungsarten = 24;

// "keine" … "Antragen"; empty outside 0 … 23.
QString EntstehungsartName(int entstehungsart);

// Origin kinds that are mappings and therefore keep a pre-image (2–5, 8, 9).
constexpr bool HatOriginalelement(int entstehungsart)
{
    return (entstehungsart >= eaASpiegelung && entstehungsart <= eaStreckung) ||
           entstehungsart == eaO_Projektion || entstehungsart == eaP_Projektion;
}

// How many of the three Entstehungselemente the origin kind uses (0 … 3).
int AnzahlEntstehungselemente(int entstehungsart);

// Origin kinds that carry a number in Entstehungswert (5, 13, 22).
constexpr bool HatEntstehungswert(int entstehungsart)
{
    return entstehungsart == eaStreckung || entstehungsart == eaTeilPunkt || entstehungsart == eaSMult;
}

// Name of a definition form as the document file uses it as key ("Koord",
// "V2P", "EGV", …); segment, triangle and pyramid have the single forms
// "VonBis", "P1_P2_P3" and "G_S". Empty for an unknown kind or form.
QString FestlegungsName(int art, int festlegung);
