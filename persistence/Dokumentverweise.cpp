/*
 * Decides whether an element read from a file can be resolved. Every origin operand must be set,
 * every definition reference must be set and of the expected kind, and no chain of definition or
 * origin references may lead back to the element. ErwarteteArten lists the expected kinds per
 * definition form, Abhaengigkeiten gathers what a value is computed from, and ErreichtSich walks
 * those links depth-first. Unaufloesbar runs the completeness checks before the walk.
 */
#include "persistence/Dokumentverweise.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Short aliases for element-kind codes, used only to keep the expectation table compact.
constexpr int P = DfrPunkt, V = DVektor, Pf = DPfeil, G = DGerade, D = DDreieck, E = DEbene;

// Kinds of the definition references in the order of Festlegungsfelder.
std::vector<int> ErwarteteArten(const TDreiDBasisElement& e)
{
    const int form = FestlegungVon(e);
    switch (e.Elementart) {
    // An empty list means the form takes no references. FestlegungVollstaendig then requires
    // Festlegungsbezuege to be empty as well.
    case DfrPunkt: return form == TfrPunkt::fPV ? std::vector<int>{P, V} : std::vector<int>{};
    case DVektor:
        switch (form) {
        case TVektor::fV2P: return {P, P};
        case TVektor::fVG: return {G};
        case TVektor::fVE: return {E};
        case TVektor::fVPf: return {Pf};
        default: return {};
        }
    // A two-point arrow expects point, point, vector, where the vector is its companion. Every
    // other arrow form expects point, vector.
    case DPfeil: return form == TPfeil::fPfPP ? std::vector<int>{P, P, V} : std::vector<int>{P, V};
    case DStrecke: return {P, P};
    case DGerade:
        switch (form) {
        case TGerade::fGPP: return {P, P};
        case TGerade::fGPV: return {P, V};
        default: return {};
        }
    case DDreieck: return {P, P, P};
    case DPyramide3: return {D, P};
    case DEbene:
        switch (form) {
        case TEbene::fEPPP: return {P, P, P};
        case TEbene::fEPVV: return {P, V, V};
        case TEbene::fEPG: return {P, G};
        case TEbene::fEGG: return {G, G};
        case TEbene::fEPV: return {P, V};
        case TEbene::fEGV: return {G, V};
        default: return {};
        }
    default: return {};
    }
}

// The references the value of e is computed from: its definition and its
// origin (the pre-image of a mapping, the operands of a construction), which
// the recomputation evaluates alike. The companion vector of an arrow refers
// back to the arrow but is not part of its value.
std::vector<const TDreiDBasisElement*> Abhaengigkeiten(const TDreiDBasisElement& e)
{
    std::vector<TDreiDBasisElement*> bezuege = Festlegungsbezuege(e);
    // Without this pop, every two-point arrow whose companion refers back to it would count as
    // reaching itself.
    if (auto* pf = Als<TPfeil>(&e); pf && pf->Festlegung == TPfeil::fPfPP && bezuege.size() == 3)
        bezuege.pop_back();
    std::vector<const TDreiDBasisElement*> alle(bezuege.begin(), bezuege.end());
    const TEntstehung& ent = e.Entstehung;
    // An origin kind adds its pre-image only if it has one. Operand slots may be null;
    // ErreichtSich skips these.
    if (HatOriginalelement(ent.Entstehungsart))
        alle.push_back(ent.Originalelement);
    const int n = AnzahlEntstehungselemente(ent.Entstehungsart);
    for (int k = 0; k < n; ++k)
        alle.push_back(ent.Entstehungselemente[static_cast<std::size_t>(k)]);
    return alle;
}

// Depth-first search with an explicit stack. besucht stops endless loops on cycles that do not
// pass through start, such as A to B to C to B when start is A. The linear find makes the walk
// quadratic in the number of elements reached.
bool ErreichtSich(const TDreiDBasisElement* start)
{
    std::vector<const TDreiDBasisElement*> offen = Abhaengigkeiten(*start);
    std::vector<const TDreiDBasisElement*> besucht;
    while (!offen.empty()) {
        const TDreiDBasisElement* e = offen.back();
        offen.pop_back();
        if (!e)
            continue;
        // Checked before the visited test, so reaching start again returns at once.
        if (e == start)
            return true;
        if (std::find(besucht.begin(), besucht.end(), e) != besucht.end())
            continue;
        besucht.push_back(e);
        for (const TDreiDBasisElement* n : Abhaengigkeiten(*e))
            offen.push_back(n);
    }
    return false;
}

}  // namespace

bool EntstehungVollstaendig(const TEntstehung& entstehung)
{
    const int n = AnzahlEntstehungselemente(entstehung.Entstehungsart);
    for (int k = 0; k < n; ++k)
        if (!entstehung.Entstehungselemente[static_cast<std::size_t>(k)])
            return false;
    return true;
}

bool FestlegungVollstaendig(const TDreiDBasisElement& e)
{
    const std::vector<TDreiDBasisElement*> bezuege = Festlegungsbezuege(e);
    const std::vector<int> arten = ErwarteteArten(e);
    // A count mismatch fails before any kind is compared, for example a plane of form fEPG that
    // holds three references.
    if (bezuege.size() != arten.size())
        return false;
    for (std::size_t k = 0; k < bezuege.size(); ++k)
        if (!bezuege[k] || bezuege[k]->Elementart != arten[k])
            return false;
    return true;
}

bool Unaufloesbar(const TListe& liste, int i)
{
    const TDreiDBasisElement* e = liste.Element(i);
    // Short-circuit order: a null element, then the two completeness checks, and the cycle walk
    // only for an element whose own references are all set.
    return !e || !EntstehungVollstaendig(e->Entstehung) || !FestlegungVollstaendig(*e) || ErreichtSich(e);
}
