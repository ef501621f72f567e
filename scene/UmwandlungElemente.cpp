/*
 * Turns one visible element into scene objects by dispatching on its kind to a helper. Each helper
 * resolves the element's coordinates, adds objects to the scene and gives them the element's pen.
 * It returns their indices, or an empty list when resolution fails or the scene refuses an object
 * (an index below 1). A constructed point may also add an auxiliary segment that is left out of
 * the returned list. Triangles and pyramids become plain edge segments, added all or nothing.
 */
#include "scene/Umwandlung.h"

#include "document/Aufloesung.h"
#include "document/Auswertung.h"
#include "elements/Element.h"
#include "kernel/Einstellungen.h"
#include "kernel/Farben.h"
#include "kernel/Vektor.h"
#include "scene/Szene.h"

#include <array>
#include <utility>

namespace {

using TKanten = std::vector<std::pair<TKoord3D, TKoord3D>>;

// A segment or arrow from A along v with the element's pen.
std::vector<int> StreckeHinzufuegen(const TDreiDBasisElement& e, const TKoord3D& A, const TKoord3D& v,
                                    bool pfeilspitze, TGSzene& szene)
{
    const int i = szene.AddSegment(A, v, 1, 0);
    // On refusal nothing is styled and the element gets no objects.
    if (i < 1) return {};
    szene.SetPen(i, e.Farbe, e.Dicke, Stiftstil::Voll);
    if (pfeilspitze) szene.ShowArrowhead(i, true);
    return {i};
}

// The segments start -> end in order, all or none: the ones made before a
// refusal are hidden again.
std::vector<int> KantenHinzufuegen(const TDreiDBasisElement& e, const TKanten& kanten, TGSzene& szene)
{
    std::vector<int> gemacht;
    for (const auto& [anfang, ende] : kanten) {
        const int i = szene.AddSegment(anfang, ende - anfang, 1, 0);
        if (i < 1) {
            // Earlier segments stay in the scene but are hidden, so a triangle never shows only
            // some of its edges.
            for (int k : gemacht) szene.HideObject(k);
            return {};
        }
        gemacht.push_back(i);
    }
    // Pens are set only once every edge exists, so a rolled-back edge never gets the element's
    // pen.
    for (int k : gemacht) szene.SetPen(k, e.Farbe, e.Dicke, Stiftstil::Voll);
    return gemacht;
}

std::vector<int> Punkt(const TfrPunkt& p, TGSzene& szene, const TEinstellungen& vorgaben)
{
    const TAufgeloest w = Punktwert(p);
    // Any nonzero resolution code drops the point, whereas lines and segments are dropped only on
    // rcUnaufloesbar.
    if (w.Code) return {};
    if (p.Entstehung.Entstehungsart != eaKeine) {
        // The auxiliary segment takes the settings' colour and dash and is not returned, so
        // ElementVon attributes it to no element.
        if (const auto hilfe = Hilfsstrecke(p, w.Wert.A)) {
            const int i = szene.AddSegment(hilfe->first, hilfe->second - hilfe->first, 1, 0);
            szene.SetPen(i, vorgaben.HilfslinienFarbe, 1, vorgaben.HilfslinienStrichart);
        }
    }
    const int i = szene.AddPoint(w.Wert.A);
    if (i < 1) return {};
    szene.SetPointForm(i, p.Punktform, p.Dicke);
    szene.SetPen(i, p.Farbe, p.Dicke, Stiftstil::Voll);
    return {i};
}

std::vector<int> Gerade(const TGerade& g, TGSzene& szene)
{
    const TAufgeloest w = Geradenwert(g);
    // Only rcUnaufloesbar drops the line; other codes still draw it from the resolved value.
    if (w.Code == rcUnaufloesbar) return {};
    const int i = szene.AddLine(w.Wert.A, w.Wert.u);
    if (i < 1) return {};
    szene.SetPen(i, g.Farbe, g.Dicke, Stiftstil::Voll);
    szene.SetWhiteBorder(i, g.mitRand);
    return {i};
}

std::vector<int> Dreieck(const TDreieck& d, TGSzene& szene)
{
    std::array<TKoord3D, 3> p;
    if (!EckenAufloesen({d.Punkt1, d.Punkt2, d.Punkt3}, p)) return {};
    const auto& [A, B, C] = p;
    // Three edges AB, AC and BC; the element's name label goes on the first, AB.
    return KantenHinzufuegen(d, {{A, B}, {A, C}, {B, C}}, szene);
}

std::vector<int> Pyramide(const TPyramide3& py, TGSzene& szene)
{
    // Als gives null when the base is not a triangle, and then the pyramid draws nothing.
    const auto* grund = Als<TDreieck>(py.Grundflaeche);
    std::array<TKoord3D, 3> p;
    const TAufgeloest spitze = TAufloeser().Punkt(py.Spitze);
    if (!grund || spitze.Code || !EckenAufloesen({grund->Punkt1, grund->Punkt2, grund->Punkt3}, p)) return {};
    const auto& [A, B, C] = p;
    const TKoord3D S = spitze.Wert.A;
    // Six edges: the three of the base, then one from each base corner to the apex S.
    return KantenHinzufuegen(py, {{A, B}, {A, C}, {B, C}, {A, S}, {B, S}, {C, S}}, szene);
}

std::vector<int> Ebene(const TEbene& e, TGSzene& szene)
{
    const TAufgeloest w = Ebenenwert(e);
    const int i = szene.AddPlane(w.Wert.A, w.Wert.d1, w.Wert.d2);
    if (i < 1) return {};
    // The outline is the fill colour darkened by 0.3; the fill itself has no hatch.
    szene.SetPen(i, Abdunkeln(e.Farbe, 0.3L), e.Dicke, Stiftstil::Voll);
    szene.SetFill(i, e.Farbe, KeineSchraffur);
    szene.SetTransparency(i, e.Transparenz);
    return {i};
}

}  // namespace

std::vector<int> ElementUmwandeln(const TDreiDBasisElement& e, TGSzene& szene, const TEinstellungen& vorgaben)
{
    // Hidden elements add nothing, not even an auxiliary segment.
    if (!e.sichtbar) return {};
    switch (e.Elementart) {
    case DfrPunkt: return Punkt(static_cast<const TfrPunkt&>(e), szene, vorgaben);
    case DPfeil: {
        const TAufgeloest w = Pfeilwert(e);
        return w.Code == rcUnaufloesbar ? std::vector<int>{} : StreckeHinzufuegen(e, w.Wert.A, w.Wert.u, true, szene);
    }
    case DStrecke: {
        const TAufgeloest w = Streckenwert(e);
        return w.Code == rcUnaufloesbar ? std::vector<int>{} : StreckeHinzufuegen(e, w.Wert.A, w.Wert.u, false, szene);
    }
    case DGerade: return Gerade(static_cast<const TGerade&>(e), szene);
    case DDreieck: return Dreieck(static_cast<const TDreieck&>(e), szene);
    case DPyramide3: return Pyramide(static_cast<const TPyramide3&>(e), szene);
    case DEbene: return Ebene(static_cast<const TEbene&>(e), szene);
    // Every other kind, vectors included, returns an empty list, which leaves its slot with no
    // objects.
    default: return {};   // vectors are never drawn
    }
}
