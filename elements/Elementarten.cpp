/*
 * Maps the numeric element kinds and origin kinds to the names the document file uses, and gives
 * each origin kind its number of operands. Two fixed tables give names by index after a bounds
 * check. Switches cover name prefixes, operand counts and definition forms. A code outside a table
 * or a switch yields an empty string or 0.
 */
#include "elements/Elementarten.h"

#include <array>

namespace {

// The order must match TElementart exactly, since the code is the index: entry 5 is "DGerade"
// because DGerade = 5.
const std::array<const char*, AnzahlElementarten> artNamen = {
    "DfrPunkt", "DgebPunkt", "DVektor", "DPfeil", "DStrecke", "DGerade", "DDreieck", "DPyramide3", "DEbene",
    "DWinkel",  "DPllgr",    "DSpat",   "DKugel", "DKreis",   "DPSchar", "DVschar",  "DGschar",    "DEschar",
};

const std::array<const char*, AnzahlEntstehungsarten> entstehungsNamen = {
    "keine",       "Schnitt",     "ASpiegelung",  "PSpiegelung",  "ESpiegelung", "Streckung",
    "Drehung",     "Translation", "O_Projektion", "P_Projektion", "LotPE",       "LotPG",
    "LotGG",       "TeilPunkt",   "Mittelpunkt",  "Schwerpunkt",  "Mittelgerade", "MittelEbene",
    "Add2",        "Add3",        "Gegenvektor",  "VProdukt",     "SMult",       "Antragen",
};

// Returns the index-th name of a brace list; e.g. index 2 of {"GPAR", "GPP", "GPV"} gives "GPV". A
// negative or too large index gives an empty string, so an unknown form never reads past the list.
QString ausListe(std::initializer_list<const char*> namen, int index)
{
    if (index < 0 || index >= static_cast<int>(namen.size()))
        return {};
    return QString::fromLatin1(*(namen.begin() + index));
}

}  // namespace

QString ElementartName(int art)
{
    if (art < 0 || art >= AnzahlElementarten)
        return {};
    return QString::fromLatin1(artNamen[static_cast<std::size_t>(art)]);
}

QString NamensPraefix(int art)
{
    switch (art) {
    case DfrPunkt: return QStringLiteral("P");
    case DVektor: return QStringLiteral("V");
    case DPfeil: return QStringLiteral("Pf");
    case DStrecke: return QStringLiteral("S");
    case DGerade: return QStringLiteral("g");
    case DDreieck: return QStringLiteral("D");
    case DPyramide3: return QStringLiteral("DP");
    case DEbene: return QStringLiteral("E");
    default: return {};
    }
}

QString EntstehungsartName(int entstehungsart)
{
    if (entstehungsart < 0 || entstehungsart >= AnzahlEntstehungsarten)
        return {};
    return QString::fromLatin1(entstehungsNamen[static_cast<std::size_t>(entstehungsart)]);
}

// Kinds without stored operands, such as eaKeine, eaDrehung, eaTranslation and eaAntragen, fall to
// the default and give 0.
int AnzahlEntstehungselemente(int entstehungsart)
{
    switch (entstehungsart) {
    case eaASpiegelung:
    case eaPSpiegelung:
    case eaESpiegelung:
    case eaStreckung:
    case eaO_Projektion:
    case eaGegenvektor:
    case eaSMult:
        return 1;
    case eaSchnitt:
    case eaP_Projektion:
    case eaLotPE:
    case eaLotPG:
    case eaLotGG:
    case eaTeilPunkt:
    case eaMittelpunkt:
    case eaMittelgerade:
    case eaMittelEbene:
    case eaAdd2:
    case eaVProdukt:
        return 2;
    case eaSchwerpunkt:
    case eaAdd3:
        return 3;
    default:
        return 0;
    }
}

// The form number is read within the kind's own list, so the same number names different forms: 1
// is "PV" for a point but "GPP" for a line.
QString FestlegungsName(int art, int festlegung)
{
    switch (art) {
    case DfrPunkt: return ausListe({"Koord", "PV"}, festlegung);
    case DVektor: return ausListe({"V", "V2P", "VG", "VE", "VPf"}, festlegung);
    case DPfeil: return ausListe({"PfPP", "PfPV"}, festlegung);
    case DStrecke: return ausListe({"VonBis"}, festlegung);
    case DGerade: return ausListe({"GPAR", "GPP", "GPV"}, festlegung);
    case DDreieck: return ausListe({"P1_P2_P3"}, festlegung);
    case DPyramide3: return ausListe({"G_S"}, festlegung);
    case DEbene: return ausListe({"EPAR", "ENOR", "EPPP", "EPVV", "EPG", "EGG", "EPV", "EGV"}, festlegung);
    default: return {};
    }
}
