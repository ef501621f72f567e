#include "document/Neuberechnung.h"

#include "document/Bildwert.h"
#include "document/Dokument.h"
#include "document/Konstruktion.h"
#include "elements/Element.h"

#include <utility>
#include <vector>

namespace {

// The image of x under the mapping that produced element e (its origin kind,
// its carrier as first origin reference).
TBildwert abbilden(const TDreiDBasisElement& e, const TDreiDBasisElement* x)
{
    const TDreiDBasisElement* traeger = e.Entstehung.Entstehungselemente[0];
    if (!traeger || !x) {
        TBildwert fehler;
        fehler.Fehler = true;
        fehler.Code = rcUnaufloesbar;
        return fehler;
    }
    return Bildwert(*traeger, e.Entstehung.Entstehungsart, *x);
}

TAufgeloest konstruieren(const TDreiDBasisElement& e)
{
    const auto& q = e.Entstehung.Entstehungselemente;
    return Konstruktionswert(e.Entstehung.Entstehungsart, q[0], q[1], q[2]);
}

QString punktNeu(TfrPunkt& p)
{
    const int art = p.Entstehung.Entstehungsart;
    bool gelungen = false;
    TKoord3D wert;
    QString warnung;
    if (art == eaSchnitt) {
        const auto& q = p.Entstehung.Entstehungselemente;
        if (!q[0] || !q[1]) return EntstehungLoeschen(p), QString();
        const TSchnittErgebnis s = Schnittbilden(*q[0], *q[1]);
        gelungen = s.Code == scGefunden && IstPunktart(s.Art);
        wert = s.Punkt;
    } else if (HatOriginalelement(art)) {
        const TBildwert b = abbilden(p, p.Entstehung.Originalelement);
        gelungen = !b.Fehler && IstPunktart(b.Bild.Art);
        wert = b.Bild.A;
        warnung = b.Warnung;
    } else if (art == eaMittelpunkt || art == eaSchwerpunkt) {
        const TAufgeloest k = konstruieren(p);
        gelungen = k.Code == rcWertVorhanden && IstPunktart(k.Wert.Art);
        wert = k.Wert.A;
    } else {
        return {};
    }
    if (gelungen)
        p.Koord = wert;
    else
        EntstehungLoeschen(p);
    return warnung;
}

QString vektorNeu(TVektor& v)
{
    const int art = v.Entstehung.Entstehungsart;
    bool gelungen = false;
    TKoord3D wert;
    QString warnung;
    if (HatOriginalelement(art)) {
        const TBildwert b = abbilden(v, v.Entstehung.Originalelement);
        gelungen = !b.Fehler && b.Bild.Art == GArt::Vektor;
        wert = b.Bild.A;
        warnung = b.Warnung;
    } else if (art == eaAdd2 || art == eaAdd3 || art == eaGegenvektor || art == eaVProdukt) {
        const TAufgeloest k = konstruieren(v);
        gelungen = k.Code == rcWertVorhanden && k.Wert.Art == GArt::Vektor;
        wert = k.Wert.A;
    } else {
        return {};
    }
    if (!gelungen)
        EntstehungLoeschen(v);
    else if (v.Festlegung == TVektor::fV)
        v.Komponenten = wert;
    return warnung;
}

// A line whose recomputation yields a point (an intersection that shrank to
// a point, a line projected along its own direction) keeps its origin with a
// null direction: it is reported as not drawable and comes back by itself
// once its inputs give a line again. A kind counts as reported only where the
// routine delivered a value: an intersection always names one, a failed
// mapping or construction none.
QString geradeNeu(TGerade& g)
{
    constexpr int keineArt = -1;
    const int art = g.Entstehung.Entstehungsart;
    TAuflCode code = rcWertVorhanden;
    TGeometrie wert;
    QString warnung;
    if (art == eaSchnitt) {
        const auto& q = g.Entstehung.Entstehungselemente;
        if (!q[0] || !q[1]) return EntstehungLoeschen(g), QString();
        const TSchnittErgebnis s = Schnittbilden(*q[0], *q[1]);
        code = s.Code;
        wert = TGeometrie{IstPunktart(s.Art) ? GArt::Punkt : s.Art, s.Punkt, s.Richtung, {}, {}};
    } else if (HatOriginalelement(art)) {
        const TBildwert b = abbilden(g, g.Entstehung.Originalelement);
        code = !b.Fehler ? TAuflCode(rcWertVorhanden) : b.Code ? b.Code : TAuflCode(rcUnaufloesbar);
        wert = b.Bild;
        if (b.Fehler) wert.Art = keineArt;
        warnung = b.Warnung;
    } else if (art == eaLotPE || art == eaLotPG || art == eaLotGG || art == eaMittelgerade) {
        const TAufgeloest k = konstruieren(g);
        code = k.Code;
        wert = k.Wert;
        if (k.Code) wert.Art = keineArt;
    } else {
        return {};
    }
    if (code == rcWertVorhanden && wert.Art == GArt::Gerade) {
        g.Aufpunkt = wert.A;
        g.Richtung = wert.u;
    } else if (IstPunktart(wert.Art)) {
        g.Aufpunkt = wert.A;
        g.Richtung = Nullvektor;
    } else {
        EntstehungLoeschen(g);
    }
    return warnung;
}

QString ebeneNeu(TEbene& e)
{
    const int art = e.Entstehung.Entstehungsart;
    bool gelungen = false;
    TGeometrie wert;
    QString warnung;
    if (art == eaASpiegelung || art == eaPSpiegelung || art == eaESpiegelung || art == eaStreckung) {
        const TBildwert b = abbilden(e, e.Entstehung.Originalelement);
        gelungen = !b.Fehler && b.Bild.Art == GArt::Ebene;
        wert = b.Bild;
        warnung = b.Warnung;
    } else if (art == eaMittelEbene) {
        const TAufgeloest k = konstruieren(e);
        gelungen = k.Code == rcWertVorhanden && k.Wert.Art == GArt::Ebene;
        wert = k.Wert;
    } else {
        return {};
    }
    if (gelungen) {
        e.Aufpunkt = wert.A;
        e.Richtung1 = wert.d1;
        e.Richtung2 = wert.d2;
    } else {
        EntstehungLoeschen(e);
    }
    return warnung;
}

// Pairs (point of the pre-image, point element of the image that receives
// its image).
using TPunktpaare = std::vector<std::pair<const TDreiDBasisElement*, TDreiDBasisElement*>>;

// Maps every pair; the image points are stored only when all of them could
// be mapped, so a figure is never left half moved.
QString punkteAbbilden(TDreiDBasisElement& bild, const TPunktpaare& paare)
{
    std::vector<TKoord3D> werte;
    for (const auto& [quelle, ziel] : paare) {
        const TBildwert b = abbilden(bild, quelle);
        if (b.Fehler || !IstPunktart(b.Bild.Art) || !Als<TfrPunkt>(ziel)) {
            EntstehungLoeschen(bild);
            return b.Warnung;
        }
        werte.push_back(b.Bild.A);
    }
    for (std::size_t i = 0; i < paare.size(); ++i)
        Als<TfrPunkt>(paare[i].second)->Koord = werte[i];
    return {};
}

// The point pairs of a composite image, or nothing when its pre-image is not
// of its kind or lacks a point.
bool punktpaare(TDreiDBasisElement& bild, TPunktpaare& paare)
{
    const TDreiDBasisElement* urbild = bild.Entstehung.Originalelement;
    if (!urbild || urbild->Elementart != bild.Elementart) return false;
    switch (bild.Elementart) {
    case DPfeil: {
        const auto* x = static_cast<const TPfeil*>(urbild);
        auto& y = static_cast<TPfeil&>(bild);
        paare.push_back({x->Anfangspunkt, y.Anfangspunkt});
        if (y.Festlegung == TPfeil::fPfPP) {
            if (x->Festlegung != TPfeil::fPfPP) return false;
            paare.push_back({x->Endpunkt, y.Endpunkt});
        }
        return true;
    }
    case DStrecke: {
        const auto* x = static_cast<const TStrecke*>(urbild);
        auto& y = static_cast<TStrecke&>(bild);
        paare = {{x->Anfang, y.Anfang}, {x->Ende, y.Ende}};
        return true;
    }
    case DDreieck: {
        const auto* x = static_cast<const TDreieck*>(urbild);
        auto& y = static_cast<TDreieck&>(bild);
        paare = {{x->Punkt1, y.Punkt1}, {x->Punkt2, y.Punkt2}, {x->Punkt3, y.Punkt3}};
        return true;
    }
    case DPyramide3: {
        const auto* x = static_cast<const TPyramide3*>(urbild);
        auto& y = static_cast<TPyramide3&>(bild);
        const auto* xg = Als<TDreieck>(x->Grundflaeche);
        auto* yg = Als<TDreieck>(y.Grundflaeche);
        if (!xg || !yg) return false;
        paare = {{x->Spitze, y.Spitze}, {xg->Punkt1, yg->Punkt1}, {xg->Punkt2, yg->Punkt2}, {xg->Punkt3, yg->Punkt3}};
        return true;
    }
    default: return false;
    }
}

QString zusammengesetztNeu(TDreiDBasisElement& bild)
{
    if (!HatOriginalelement(bild.Entstehung.Entstehungsart)) return {};
    TPunktpaare paare;
    if (!punktpaare(bild, paare)) {
        EntstehungLoeschen(bild);
        return {};
    }
    QString warnung = punkteAbbilden(bild, paare);
    // The vector of an arrow of form 1 is an element of its own that follows
    // the arrow in the list; recomputing it now lets the arrow be drawn with
    // this rebuild's direction rather than the previous one.
    auto* pfeil = Als<TPfeil>(&bild);
    if (pfeil && pfeil->Festlegung == TPfeil::fPfPV)
        if (auto* v = Als<TVektor>(pfeil->Vektor); v && warnung.isEmpty()) warnung = vektorNeu(*v);
    return warnung;
}

}  // namespace

void EntstehungLoeschen(TDreiDBasisElement& element) { element.Entstehung = TEntstehung{}; }

QString Neuberechnen(TDreiDBasisElement& element)
{
    if (element.Entstehung.Entstehungsart == eaKeine) return {};
    switch (element.Elementart) {
    case DfrPunkt: return punktNeu(static_cast<TfrPunkt&>(element));
    case DVektor: return vektorNeu(static_cast<TVektor&>(element));
    case DGerade: return geradeNeu(static_cast<TGerade&>(element));
    case DEbene: return ebeneNeu(static_cast<TEbene&>(element));
    case DPfeil:
    case DStrecke:
    case DDreieck:
    case DPyramide3: return zusammengesetztNeu(element);
    default: return {};
    }
}

std::vector<TNeuberechnungsmeldung> AlleNeuberechnen(TListe& liste)
{
    std::vector<TNeuberechnungsmeldung> meldungen;
    for (int i = 1; i <= liste.Anzahl; ++i) {
        TDreiDBasisElement* e = liste.Element(i);
        if (!e->sichtbar && e->Elementart != DVektor) continue;
        QString text = Neuberechnen(*e);
        if (!text.isEmpty()) meldungen.push_back({i, std::move(text)});
    }
    return meldungen;
}
