/*
 * Resolves an element to its geometric value plus a code telling whether that value holds,
 * following references to the points, vectors, lines and planes it is built from. Each entry such
 * as Punkt or Ebene goes through geschuetzt, which checks the kind, reuses a value already
 * computed by this TAufloeser and refuses cycles. The ...Berechnen methods then handle each
 * definition kind and call back into the entries for their parts. Even on failure a value is built
 * from what the parts gave, so callers get a code and a best-effort geometry. The free functions
 * at the end each use a fresh resolver.
 */
#include "document/Aufloesung.h"

#include "kernel/Ganzzahl.h"
#include "kernel/Lage.h"
#include "kernel/Schnitt.h"
#include "kernel/Toleranz.h"
#include "kernel/Vektor.h"

#include <algorithm>

namespace {

// A failed result: the code, with an optional partial value that defaults to an empty geometry.
TAufgeloest fehler(TAuflCode code, TGeometrie wert = {}) { return {code, wert}; }

// Exact test without tolerance: true when the vectors are parallel or either is null.
bool kreuzNull(const TKoord3D& a, const TKoord3D& b) { return IstExaktNullvektor(Vektorprodukt(a, b)); }

}  // namespace

template <class F>
TAufgeloest TAufloeser::geschuetzt(const TDreiDBasisElement* e, int art, F berechne)
{
    // A null reference or the wrong kind is unresolvable, and is checked before the cache.
    if (!e || e->Elementart != art)
        return fehler(rcUnaufloesbar);
    for (const TFertig& f : fertig)
        if (f.Element == e)
            return f.Wert;
    // An element met again while its own value is being computed closes a cycle. It resolves as
    // unresolvable instead of recursing, and that code then flows into the outer element's result.
    if (std::find(inArbeit.begin(), inArbeit.end(), e) != inArbeit.end())
        return fehler(rcUnaufloesbar);
    // inArbeit is used as a stack, pushed here and popped once berechne returns, so it holds only
    // the current chain.
    inArbeit.push_back(e);
    const TAufgeloest wert = berechne(*e);
    inArbeit.pop_back();
    // Shared references (a point used by several elements of one chain) are
    // then computed once, which keeps deep chains from growing exponentially.
    fertig.push_back({e, wert});
    return wert;
}

TAufgeloest TAufloeser::Punkt(const TDreiDBasisElement* e)
{
    return geschuetzt(e, DfrPunkt, [this](const TDreiDBasisElement& x) { return punktBerechnen(x); });
}
TAufgeloest TAufloeser::Vektor(const TDreiDBasisElement* e)
{
    return geschuetzt(e, DVektor, [this](const TDreiDBasisElement& x) { return vektorBerechnen(x); });
}
TAufgeloest TAufloeser::Gerade(const TDreiDBasisElement* e)
{
    return geschuetzt(e, DGerade, [this](const TDreiDBasisElement& x) { return geradeBerechnen(x); });
}
TAufgeloest TAufloeser::Pfeil(const TDreiDBasisElement* e)
{
    return geschuetzt(e, DPfeil, [this](const TDreiDBasisElement& x) { return pfeilBerechnen(x); });
}
TAufgeloest TAufloeser::Strecke(const TDreiDBasisElement* e)
{
    return geschuetzt(e, DStrecke, [this](const TDreiDBasisElement& x) { return streckeBerechnen(x); });
}
TAufgeloest TAufloeser::Ebene(const TDreiDBasisElement* e)
{
    return geschuetzt(e, DEbene, [this](const TDreiDBasisElement& x) { return ebeneBerechnen(x); });
}

TAufgeloest TAufloeser::punktBerechnen(const TDreiDBasisElement& e)
{
    const auto& p = static_cast<const TfrPunkt&>(e);
    // Only fPV points are derived; any other point is its stored coordinates and always holds.
    if (p.Festlegung != TfrPunkt::fPV)
        return {rcWertVorhanden, Punktgeometrie(p.Koord)};
    const TAufgeloest anfang = Punkt(p.Anfangspunkt);
    const TAufgeloest verschiebung = Vektor(p.Verschiebung);
    const TGeometrie wert = Punktgeometrie(anfang.Wert.A + verschiebung.Wert.A);
    // The start point's failure is passed on with its own code.
    if (anfang.Code != rcWertVorhanden)
        return fehler(anfang.Code, wert);
    // Geometric failures of the vector are not reported, broken references are.
    if (verschiebung.Code == rcUnaufloesbar)
        return fehler(rcUnaufloesbar, wert);
    return {rcWertVorhanden, wert};
}

TAufgeloest TAufloeser::vektorBerechnen(const TDreiDBasisElement& e)
{
    const auto& v = static_cast<const TVektor&>(e);
    switch (v.Festlegung) {
    case TVektor::fV:
        return {rcWertVorhanden, Vektorgeometrie(v.Komponenten)};
    case TVektor::fV2P: {
        const TAufgeloest von = Punkt(v.VonPunkt);
        const TAufgeloest bis = Punkt(v.BisPunkt);
        // The first failing point's code wins: von before bis.
        return {von.Code ? von.Code : bis.Code, Vektorgeometrie(bis.Wert.A - von.Wert.A)};
    }
    case TVektor::fVG: {
        const TAufgeloest g = Gerade(v.Gerade);
        // The line's direction goes through Ganzzahlrichtung rather than being used as is; a
        // failing line's code is passed on with that value.
        return {g.Code, Vektorgeometrie(Ganzzahlrichtung(g.Wert.u))};
    }
    case TVektor::fVE: {
        const TAufgeloest eb = Ebene(v.Ebene);
        // The plane's normal is d1 × d2, again through Ganzzahlrichtung.
        return {eb.Code, Vektorgeometrie(Ganzzahlrichtung(Vektorprodukt(eb.Wert.d1, eb.Wert.d2)))};
    }
    case TVektor::fVPf: {
        const auto* pf = Als<TPfeil>(v.Pfeil);
        if (!pf)
            return fehler(rcUnaufloesbar);
        // An arrow given by a point and a vector has no tip point: its vector
        // is the one it was given.
        if (pf->Festlegung == TPfeil::fPfPV) {
            const TAufgeloest vektor = Vektor(pf->Vektor);
            return {vektor.Code, Vektorgeometrie(vektor.Wert.A)};
        }
        // Any arrow definition other than the two handled kinds is unresolvable.
        if (pf->Festlegung != TPfeil::fPfPP)
            return fehler(rcUnaufloesbar);
        const TAufgeloest fuss = Punkt(pf->Anfangspunkt);
        const TAufgeloest spitze = Punkt(pf->Endpunkt);
        return {fuss.Code ? fuss.Code : spitze.Code, Vektorgeometrie(spitze.Wert.A - fuss.Wert.A)};
    }
    default:
        return fehler(rcUnaufloesbar);
    }
}

TAufgeloest TAufloeser::geradeBerechnen(const TDreiDBasisElement& e)
{
    const auto& g = static_cast<const TGerade&>(e);
    switch (g.Festlegung) {
    case TGerade::fGPAR:
        return {rcWertVorhanden, Geradengeometrie(g.Aufpunkt, g.Richtung)};
    case TGerade::fGPP: {
        const TAufgeloest a = Punkt(g.Punkt1);
        const TAufgeloest b = Punkt(g.Punkt2);
        const TGeometrie wert = Geradengeometrie(a.Wert.A, b.Wert.A - a.Wert.A);
        if (a.Code || b.Code)
            return fehler(a.Code ? a.Code : b.Code, wert);
        // Parts that hold but coincide give rcGeradePunkteGleich: Punkt1 = Punkt2 = (1,2,3) gives
        // u = (0,0,0).
        return {IstExaktNullvektor(wert.u) ? rcGeradePunkteGleich : rcWertVorhanden, wert};
    }
    case TGerade::fGPV: {
        const TAufgeloest a = Punkt(g.Punkt1);
        const TAufgeloest d = Vektor(g.Vektor);
        const TGeometrie wert = Geradengeometrie(a.Wert.A, d.Wert.A);
        if (a.Code || d.Code)
            return fehler(a.Code ? a.Code : d.Code, wert);
        return {IstExaktNullvektor(wert.u) ? rcGeradeRichtungNull : rcWertVorhanden, wert};
    }
    default:
        return fehler(rcUnaufloesbar);
    }
}

TAufgeloest TAufloeser::pfeilBerechnen(const TDreiDBasisElement& e)
{
    const auto& pf = static_cast<const TPfeil&>(e);
    // The foot is set before the branches, so even a failing arrow carries its start.
    TGeometrie wert{DPfeil, {}, {}, {}, {}};
    const TAufgeloest fuss = Punkt(pf.Anfangspunkt);
    wert.A = fuss.Wert.A;
    if (pf.Festlegung == TPfeil::fPfPP) {
        const TAufgeloest spitze = Punkt(pf.Endpunkt);
        wert.u = spitze.Wert.A - fuss.Wert.A;
        if (fuss.Code || spitze.Code)
            return fehler(fuss.Code ? fuss.Code : spitze.Code, wert);
        return {IstExaktNullvektor(wert.u) ? rcPfeilPunkteGleich : rcWertVorhanden, wert};
    }
    if (pf.Festlegung == TPfeil::fPfPV) {
        const TAufgeloest v = Vektor(pf.Vektor);
        wert.u = v.Wert.A;
        if (fuss.Code || v.Code)
            return fehler(fuss.Code ? fuss.Code : v.Code, wert);
        return {IstExaktNullvektor(wert.u) ? rcPfeilVektorNull : rcWertVorhanden, wert};
    }
    return fehler(rcUnaufloesbar);
}

TAufgeloest TAufloeser::streckeBerechnen(const TDreiDBasisElement& e)
{
    const auto& s = static_cast<const TStrecke&>(e);
    const TAufgeloest a = Punkt(s.Anfang);
    const TAufgeloest b = Punkt(s.Ende);
    const TGeometrie wert = Streckengeometrie(a.Wert.A, b.Wert.A - a.Wert.A);
    if (a.Code || b.Code)
        return fehler(a.Code ? a.Code : b.Code, wert);
    // As with lines, part failures come first; two equal end points give rcStreckePunkteGleich.
    return {IstExaktNullvektor(wert.u) ? rcStreckePunkteGleich : rcWertVorhanden, wert};
}

TAufgeloest TAufloeser::ebeneBerechnen(const TDreiDBasisElement& e)
{
    const auto& eb = static_cast<const TEbene&>(e);
    switch (eb.Festlegung) {
    case TEbene::fEPAR:
        return {rcWertVorhanden, Ebenengeometrie(eb.Aufpunkt, eb.Richtung1, eb.Richtung2)};
    case TEbene::fENOR: {
        // Built from the stored normal and d alone, with no parts to resolve.
        const TSpannVektoren s = SpannVektoren(eb.Normale);
        return {rcWertVorhanden, Ebenengeometrie(EbenenPunkt(eb.Normale, eb.d), s.d1, s.d2)};
    }
    case TEbene::fEPPP: {
        const TAufgeloest a = Punkt(eb.Punkt1);
        const TAufgeloest b = Punkt(eb.Punkt2);
        const TAufgeloest c = Punkt(eb.Punkt3);
        const TGeometrie wert = Ebenengeometrie(a.Wert.A, b.Wert.A - a.Wert.A, c.Wert.A - a.Wert.A);
        // Codes are taken in the order Punkt1, Punkt2, Punkt3; the first failure wins.
        if (TAuflCode code = a.Code ? a.Code : b.Code ? b.Code : c.Code)
            return fehler(code, wert);
        // Collinear points make d1 × d2 zero: (0,0,0), (1,1,1), (2,2,2) give d1 = (1,1,1) and d2 =
        // (2,2,2).
        return {kreuzNull(wert.d1, wert.d2) ? rcEbenePunkteKollinear : rcWertVorhanden, wert};
    }
    case TEbene::fEPVV: {
        const TAufgeloest p = Punkt(eb.Punkt1);
        const TAufgeloest u = Vektor(eb.Vektor1);
        const TAufgeloest v = Vektor(eb.Vektor2);
        const TGeometrie wert = Ebenengeometrie(p.Wert.A, u.Wert.A, v.Wert.A);
        if (TAuflCode code = p.Code ? p.Code : u.Code ? u.Code : v.Code)
            return fehler(code, wert);
        return {kreuzNull(wert.d1, wert.d2) ? rcEbeneVektorenAbhaengig : rcWertVorhanden, wert};
    }
    case TEbene::fEPG:
        return ebeneDurchPunktUndGerade(eb.Punkt1, eb.Gerade1);
    case TEbene::fEGG:
        return ebeneDurchZweiGeraden(eb.Gerade1, eb.Gerade2);
    case TEbene::fEPV: {
        const TAufgeloest p = Punkt(eb.Punkt1);
        const TAufgeloest n = Vektor(eb.Vektor1);
        // The vector is the normal, and the spanning vectors come from it. A null normal is
        // reported only after any failure of the parts.
        const TSpannVektoren s = SpannVektoren(n.Wert.A);
        const TGeometrie wert = Ebenengeometrie(p.Wert.A, s.d1, s.d2);
        if (TAuflCode code = p.Code ? p.Code : n.Code)
            return fehler(code, wert);
        return {IstExaktNullvektor(n.Wert.A) ? rcEbeneNormaleNull : rcWertVorhanden, wert};
    }
    case TEbene::fEGV:
        return ebeneDurchGeradeUndVektor(eb.Gerade1, eb.Vektor1);
    default:
        return fehler(rcUnaufloesbar);
    }
}

// The line is not resolved as a whole: its own definition decides which test
// names the failure (the point on the stored line, on the line of two points,
// or a null direction vector).
TAufgeloest TAufloeser::ebeneDurchPunktUndGerade(const TDreiDBasisElement* punkt, const TDreiDBasisElement* gerade)
{
    // The point is resolved before the line reference is checked, so it enters the cache even when
    // that reference is no line.
    const TAufgeloest p = Punkt(punkt);
    const auto* g = Als<TGerade>(gerade);
    if (!g)
        return fehler(rcUnaufloesbar);
    const TKoord3D P = p.Wert.A;
    switch (g->Festlegung) {
    case TGerade::fGPAR: {
        // d1 runs from the point to the line's Aufpunkt and d2 is the stored direction; parallel
        // ones mean the point lies on the line.
        const TGeometrie wert = Ebenengeometrie(P, g->Aufpunkt - P, g->Richtung);
        if (p.Code)
            return fehler(p.Code, wert);
        return {kreuzNull(wert.d1, wert.d2) ? rcEbenePunktAufGerade : rcWertVorhanden, wert};
    }
    case TGerade::fGPP: {
        const TAufgeloest a = Punkt(g->Punkt1);
        const TAufgeloest b = Punkt(g->Punkt2);
        const TGeometrie wert = Ebenengeometrie(P, a.Wert.A - P, b.Wert.A - P);
        if (TAuflCode code = p.Code ? p.Code : a.Code ? a.Code : b.Code)
            return fehler(code, wert);
        return {kreuzNull(wert.d1, wert.d2) ? rcEbenePunktUndGeradenpunkteKollinear : rcWertVorhanden, wert};
    }
    case TGerade::fGPV: {
        const TAufgeloest a = Punkt(g->Punkt1);
        const TAufgeloest d = Vektor(g->Vektor);
        const TGeometrie wert = Ebenengeometrie(P, a.Wert.A - P, d.Wert.A);
        if (TAuflCode code = p.Code ? p.Code : a.Code ? a.Code : d.Code)
            return fehler(code, wert);
        // A null direction is named first. With d2 = 0 the cross product is zero as well, so the
        // on-line test would claim it otherwise.
        if (IstExaktNullvektor(wert.d2))
            return fehler(rcEbeneGeradenrichtungNull, wert);
        return {kreuzNull(wert.d1, wert.d2) ? rcEbenePunktAufGerade : rcWertVorhanden, wert};
    }
    default:
        return fehler(rcUnaufloesbar);
    }
}

TAufgeloest TAufloeser::ebeneDurchZweiGeraden(const TDreiDBasisElement* g, const TDreiDBasisElement* h)
{
    const TAufgeloest erste = Gerade(g);
    const TAufgeloest zweite = Gerade(h);
    const TKoord3D Pg = erste.Wert.A, dg = erste.Wert.u;
    const TKoord3D Ph = zweite.Wert.A, dh = zweite.Wert.u;
    const TGeometrie wert = Ebenengeometrie(Pg, dg, dh);
    // The second line's failure is named before the first's. Both map to codes of their own rather
    // than passing the line's code on.
    if (zweite.Code)
        return fehler(rcEbeneZweiteGeradeOhneWert, wert);
    if (erste.Code)
        return fehler(rcEbeneErsteGeradeOhneWert, wert);
    if (SindIdentisch(erste.Wert, zweite.Wert))
        return fehler(rcEbeneGeradenIdentisch, wert);
    // Lines that meet give the plane of Pg, dg and dh; skew lines span none.
    const TSchnittCode lage = SchnittGeradeGerade(Pg, dg, Ph, dh, false).Code;
    if (lage == scWindschief)
        return fehler(rcEbeneGeradenWindschief, wert);
    if (lage == scParallel) {
        // Parallel lines where Ph lies on the first line also count as identical.
        if (PunktAufGerade(Ph, Pg, dg, false))
            return fehler(rcEbeneGeradenIdentisch, wert);
        // Parallel lines span their plane with the step from one to the other.
        return {rcWertVorhanden, Ebenengeometrie(Pg, dg, Ph - Pg)};
    }
    return {rcWertVorhanden, wert};
}

TAufgeloest TAufloeser::ebeneDurchGeradeUndVektor(const TDreiDBasisElement* gerade, const TDreiDBasisElement* vektor)
{
    // The vector is resolved first and its code leads; a line part's code only counts when the
    // vector holds.
    const TAufgeloest u = Vektor(vektor);
    const auto* g = Als<TGerade>(gerade);
    if (!g)
        return fehler(rcUnaufloesbar);
    TKoord3D P, v;
    TAuflCode code = u.Code;
    switch (g->Festlegung) {
    case TGerade::fGPAR:
        // A stored line has nothing to resolve and adds no code.
        P = g->Aufpunkt;
        v = g->Richtung;
        break;
    case TGerade::fGPP: {
        const TAufgeloest a = Punkt(g->Punkt1);
        const TAufgeloest b = Punkt(g->Punkt2);
        P = a.Wert.A;
        v = b.Wert.A - a.Wert.A;
        code = code ? code : a.Code ? a.Code : b.Code;
        break;
    }
    case TGerade::fGPV: {
        const TAufgeloest a = Punkt(g->Punkt1);
        const TAufgeloest d = Vektor(g->Vektor);
        P = a.Wert.A;
        v = d.Wert.A;
        code = code ? code : a.Code ? a.Code : d.Code;
        break;
    }
    default:
        return fehler(rcUnaufloesbar);
    }
    const TGeometrie wert = Ebenengeometrie(P, u.Wert.A, v);
    if (code)
        return fehler(code, wert);
    // A vector parallel to the line's direction, or either being null, gives
    // rcEbeneGeradeVektorAbhaengig.
    return {kreuzNull(wert.d1, wert.d2) ? rcEbeneGeradeVektorAbhaengig : rcWertVorhanden, wert};
}

// Each call starts a fresh TAufloeser, so the cache and the cycle stack cover exactly one query.
TAufgeloest Punktwert(const TDreiDBasisElement& e) { return TAufloeser().Punkt(&e); }
TAufgeloest Vektorwert(const TDreiDBasisElement& e) { return TAufloeser().Vektor(&e); }
TAufgeloest Geradenwert(const TDreiDBasisElement& e) { return TAufloeser().Gerade(&e); }
TAufgeloest Pfeilwert(const TDreiDBasisElement& e) { return TAufloeser().Pfeil(&e); }
TAufgeloest Streckenwert(const TDreiDBasisElement& e) { return TAufloeser().Strecke(&e); }
TAufgeloest Ebenenwert(const TDreiDBasisElement& e) { return TAufloeser().Ebene(&e); }
