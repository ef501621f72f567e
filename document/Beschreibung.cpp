/*
 * Builds one-line German texts describing an element. Entstehungstext uses its origin record
 * (kind, pre-image and up to three operands). Festlegungstext uses its kind and definition form
 * with the names of its definition references. Artname names a kind code. Absent references become
 * empty names rather than failing, and a point given by coordinates is described by its current
 * resolved value, formatted as the point dialog shows it.
 */
#include "document/Beschreibung.h"

#include "document/Aufloesung.h"
#include "kernel/Wurzelform.h"
#include "kernel/Zahlen.h"
#include "kernel/Zahlenausgabe.h"

#include <cmath>

namespace {

// A null element gives an empty name, so a text with an unset pre-image or operand keeps its
// wording and only lacks that name.
QString name(const TDreiDBasisElement* e) { return e ? e->Name : QString(); }

// Two decimals with "." whatever the locale, right-aligned in five characters.
QString faktorText(Real k) { return QString::number(static_cast<double>(k), 'f', 2).rightJustified(5, u' '); }

// "( a , b , c )" of the first n references of the definition.
QString klammer(const TDreiDBasisElement& e, std::size_t n)
{
    // Positions beyond the references present stay empty: n = 3 with references P1 and P2 gives "(
    // P1 , P2 ,  )".
    const std::vector<TDreiDBasisElement*> bezuege = Festlegungsbezuege(e);
    QStringList namen;
    for (std::size_t i = 0; i < n; ++i)
        namen << name(i < bezuege.size() ? bezuege[i] : nullptr);
    return QStringLiteral("( ") + namen.join(QStringLiteral(" , ")) + QStringLiteral(" )");
}

// A coordinate as the point dialog shows it, with the exact form in front
// on request. After "≈" stands the decimal: the display's fraction of a
// root is only near the value (99/35 for 2·√2).
QString koordinate(Real x)
{
    const QString angezeigt = ZahlText(x);
    // Values within 1e-6 of zero, and values that the exact form would not change, are shown
    // exactly as displayed.
    if (std::fabs(x) <= 1e-6L || MitExakterForm(x, angezeigt) == angezeigt) return angezeigt;
    // Otherwise the exact form goes in front of a general-format decimal with the output's digit
    // count, cut to 12 characters, instead of the display text.
    return MitExakterForm(x, FormatG(Zahlenausgabe().Stellen, x).left(12));
}

}  // namespace

QString Entstehungstext(const TDreiDBasisElement& e)
{
    const TEntstehung& ent = e.Entstehung;
    const QString N = e.Name;
    const QString O = name(ent.Originalelement);
    const QString E1 = name(ent.Entstehungselemente[0]);
    const QString E2 = name(ent.Entstehungselemente[1]);
    const QString E3 = name(ent.Entstehungselemente[2]);
    // Each text uses only the fields its origin kind fills; a kind with no case gives an empty
    // string.
    switch (ent.Entstehungsart) {
    case eaSchnitt: return N + " = " + E1 + " geschnitten mit " + E2;
    case eaASpiegelung: return N + " = " + O + " gespiegelt an der Achse " + E1;
    case eaPSpiegelung: return N + " = " + O + " gespiegelt am Punkt " + E1;
    case eaESpiegelung: return N + " = " + O + " gespiegelt an der Ebene " + E1;
    case eaStreckung:
        // The padding of faktorText supplies the space after "Faktor": factor 2.5 reads "Faktor
        // 2.50".
        return N + " = " + O + " gestreckt vom Punkt " + E1 + " aus mit dem Faktor" + faktorText(ent.Entstehungswert);
    case eaO_Projektion: return N + " = " + O + " senkrecht projiziert auf die Ebene " + E1;
    case eaP_Projektion: return N + " = " + O + " projiziert auf die Ebene " + E1 + " in Richtung " + E2;
    // Both perpendicular kinds share one text.
    case eaLotPE:
    case eaLotPG: return N + " ist das Lot von " + E1 + " auf " + E2;
    case eaLotGG: return N + " ist das gemeinsame Lot von " + E1 + " und " + E2;
    case eaMittelpunkt: return N + " ist der Mittelpunkt von " + E1 + " und " + E2;
    case eaSchwerpunkt: return N + " ist der Schwerpunkt der Punkte " + E1 + ", " + E2 + " und " + E3;
    case eaMittelgerade: return N + " ist die Mittelgerade von " + E1 + " und " + E2;
    case eaMittelEbene: return N + " ist die Mittelebene von " + E1 + " und " + E2;
    case eaAdd2: return N + " = " + E1 + " + " + E2;
    case eaAdd3: return N + " = " + E1 + " + " + E2 + " + " + E3;
    case eaGegenvektor: return N + " = -" + E1;
    case eaVProdukt: return N + " = " + E1 + " x " + E2;
    default: return {};
    }
}

QString Festlegungstext(const TDreiDBasisElement& e)
{
    const QString N = e.Name;
    // The definition form chooses between the bare kind word, the coordinates and a bracket of one
    // to three reference names.
    const int form = FestlegungVon(e);
    switch (e.Elementart) {
    case DfrPunkt: {
        // Form fPV names two references; every other point form shows its current coordinates.
        if (form == TfrPunkt::fPV)
            return N + " = P" + klammer(e, 2);
        // The three numbers come from the A coordinate of the resolved value and are joined by "
        // ;  ".
        const TKoord3D p = Punktwert(e).Wert.A;
        return N + " = (" + koordinate(p.x) + "  ;  " + koordinate(p.y) + "  ;  " + koordinate(p.z) + ")";
    }
    case DVektor:
        if (form == TVektor::fV)
            return N + " = Vektor";
        // fV2P names two references, and any other form except fV names one.
        return N + " = Vektor" + klammer(e, form == TVektor::fV2P ? 2 : 1);
    case DPfeil: return N + " = Pfeil" + klammer(e, 2);
    case DStrecke: return N + " = Strecke" + klammer(e, 2);
    case DGerade:
        if (form == TGerade::fGPAR)
            return N + " = Gerade";
        return N + " = Gerade" + klammer(e, 2);
    case DDreieck: return N + " = Dreieck" + klammer(e, 3);
    case DPyramide3: return N + " = Pyramide" + klammer(e, 2);
    case DEbene:
        if (form == TEbene::fEPAR || form == TEbene::fENOR)
            return N + " = Ebene";
        // fEPPP and fEPVV name three references and the other forms two; fEPAR and fENOR show only
        // the bare word.
        return N + " = Ebene" + klammer(e, form == TEbene::fEPPP || form == TEbene::fEPVV ? 3 : 2);
    default: return {};
    }
}

QString Artname(int art)
{
    switch (art) {
    case DfrPunkt: return QStringLiteral("Punkt");
    case DVektor: return QStringLiteral("Vektor");
    case DPfeil: return QStringLiteral("Pfeil");
    case DStrecke: return QStringLiteral("Strecke");
    case DGerade: return QStringLiteral("Gerade");
    case DDreieck: return QStringLiteral("Dreieck");
    case DPyramide3: return QStringLiteral("Pyramide");
    case DEbene: return QStringLiteral("Ebene");
    // A kind without a name comes back as its code in decimal.
    default: return QString::number(art);
    }
}
