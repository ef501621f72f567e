/*
 * Builds, copies and inspects element records. The constructors take their defaults from the
 * settings. NeuesElement and ElementKopie dispatch on the kind code to the matching class.
 * Verweisfelder and Festlegungsfelder hand out the addresses of an element's reference pointers,
 * so callers can re-link or clear them in place. Verweise and Festlegungsbezuege read those same
 * tables to return the elements pointed to.
 */
#include "elements/Element.h"

// A vector starts with colour TFarbe{0} instead of the settings' element colour; every other kind
// takes ElementFarbe.
TDreiDBasisElement::TDreiDBasisElement(std::uint8_t art, const TEinstellungen& vorgaben)
    : Elementart(art),
      Farbe(art == DVektor ? TFarbe{0} : vorgaben.ElementFarbe),
      NameSichtbar(vorgaben.NameSichtbar),
      Hilfslinien(vorgaben.HilfslinienEinzeichnen)
{
}

// The point's display form is narrowed from the setting to one byte.
TfrPunkt::TfrPunkt(const TEinstellungen& vorgaben)
    : TDreiDBasisElement(Art, vorgaben), Punktform(static_cast<std::uint8_t>(vorgaben.PunktForm))
{
}
TVektor::TVektor(const TEinstellungen& vorgaben) : TDreiDBasisElement(Art, vorgaben) {}
TPfeil::TPfeil(const TEinstellungen& vorgaben) : TDreiDBasisElement(Art, vorgaben) {}
TStrecke::TStrecke(const TEinstellungen& vorgaben) : TDreiDBasisElement(Art, vorgaben) {}
// Besides the point's form, the line's white-border flag is the only further setting a subclass
// takes from the settings.
TGerade::TGerade(const TEinstellungen& vorgaben) : TDreiDBasisElement(Art, vorgaben), mitRand(vorgaben.MitWeissrand) {}
TDreieck::TDreieck(const TEinstellungen& vorgaben) : TDreiDBasisElement(Art, vorgaben) {}
TPyramide3::TPyramide3(const TEinstellungen& vorgaben) : TDreiDBasisElement(Art, vorgaben) {}
TEbene::TEbene(const TEinstellungen& vorgaben) : TDreiDBasisElement(Art, vorgaben) {}

// An unknown kind code returns nullptr, so callers must check the result before use.
std::unique_ptr<TDreiDBasisElement> NeuesElement(int art, const TEinstellungen& vorgaben)
{
    switch (art) {
    case DfrPunkt: return std::make_unique<TfrPunkt>(vorgaben);
    case DVektor: return std::make_unique<TVektor>(vorgaben);
    case DPfeil: return std::make_unique<TPfeil>(vorgaben);
    case DStrecke: return std::make_unique<TStrecke>(vorgaben);
    case DGerade: return std::make_unique<TGerade>(vorgaben);
    case DDreieck: return std::make_unique<TDreieck>(vorgaben);
    case DPyramide3: return std::make_unique<TPyramide3>(vorgaben);
    case DEbene: return std::make_unique<TEbene>(vorgaben);
    default: return nullptr;
    }
}

namespace {

// The static_cast is reached only after ElementKopie has matched the kind code, so e really is a
// T; the copy keeps every pointer as it is.
template <class T>
std::unique_ptr<TDreiDBasisElement> kopie(const TDreiDBasisElement& e)
{
    return std::make_unique<T>(static_cast<const T&>(e));
}

}  // namespace

// Copies by switching on Elementart rather than through a virtual call; a kind that is not listed
// gives nullptr.
std::unique_ptr<TDreiDBasisElement> ElementKopie(const TDreiDBasisElement& e)
{
    switch (e.Elementart) {
    case DfrPunkt: return kopie<TfrPunkt>(e);
    case DVektor: return kopie<TVektor>(e);
    case DPfeil: return kopie<TPfeil>(e);
    case DStrecke: return kopie<TStrecke>(e);
    case DGerade: return kopie<TGerade>(e);
    case DDreieck: return kopie<TDreieck>(e);
    case DPyramide3: return kopie<TPyramide3>(e);
    case DEbene: return kopie<TEbene>(e);
    default: return nullptr;
    }
}

TVerweisfelder Verweisfelder(TDreiDBasisElement& e)
{
    TVerweisfelder f;
    // These five common fields come first for every kind; a plane adds seven more, which reaches
    // the limit of 12 that Hinzufuegen asserts.
    f.Hinzufuegen({&e.Entstehung.Originalelement, &e.Entstehung.Entstehungselemente[0],
                   &e.Entstehung.Entstehungselemente[1], &e.Entstehung.Entstehungselemente[2],
                   &e.Abbildungsrollen.Projektionsvektor});
    // The fields of all forms are listed whatever Festlegung holds, so unused null fields are
    // included too.
    if (auto* p = Als<TfrPunkt>(&e)) {
        f.Hinzufuegen({&p->Anfangspunkt, &p->Verschiebung});
    } else if (auto* v = Als<TVektor>(&e)) {
        f.Hinzufuegen({&v->VonPunkt, &v->BisPunkt, &v->Gerade, &v->Ebene, &v->Pfeil});
    } else if (auto* pf = Als<TPfeil>(&e)) {
        f.Hinzufuegen({&pf->Anfangspunkt, &pf->Endpunkt, &pf->Pfeilvektor, &pf->Vektor});
    } else if (auto* s = Als<TStrecke>(&e)) {
        f.Hinzufuegen({&s->Anfang, &s->Ende});
    } else if (auto* g = Als<TGerade>(&e)) {
        f.Hinzufuegen({&g->Punkt1, &g->Punkt2, &g->Vektor});
    } else if (auto* dr = Als<TDreieck>(&e)) {
        f.Hinzufuegen({&dr->Punkt1, &dr->Punkt2, &dr->Punkt3});
    } else if (auto* py = Als<TPyramide3>(&e)) {
        f.Hinzufuegen({&py->Grundflaeche, &py->Spitze});
    } else if (auto* eb = Als<TEbene>(&e)) {
        f.Hinzufuegen({&eb->Punkt1, &eb->Punkt2, &eb->Punkt3, &eb->Vektor1, &eb->Vektor2, &eb->Gerade1, &eb->Gerade2});
    }
    return f;
}

// Segments, triangles and pyramids have no Festlegung field and report 0.
int FestlegungVon(const TDreiDBasisElement& e)
{
    if (auto* p = Als<TfrPunkt>(&e))
        return p->Festlegung;
    if (auto* v = Als<TVektor>(&e))
        return v->Festlegung;
    if (auto* pf = Als<TPfeil>(&e))
        return pf->Festlegung;
    if (auto* g = Als<TGerade>(&e))
        return g->Festlegung;
    if (auto* eb = Als<TEbene>(&e))
        return eb->Festlegung;
    return 0;
}

std::vector<TDreiDBasisElement**> Festlegungsfelder(TDreiDBasisElement& e)
{
    if (auto* p = Als<TfrPunkt>(&e)) {
        // A point in form fKoord falls through to the empty result, since its coordinates need no
        // reference.
        if (p->Festlegung == TfrPunkt::fPV)
            return {&p->Anfangspunkt, &p->Verschiebung};
    } else if (auto* v = Als<TVektor>(&e)) {
        switch (v->Festlegung) {
        case TVektor::fV2P: return {&v->VonPunkt, &v->BisPunkt};
        case TVektor::fVG: return {&v->Gerade};
        case TVektor::fVE: return {&v->Ebene};
        case TVektor::fVPf: return {&v->Pfeil};
        default: break;
        }
    } else if (auto* pf = Als<TPfeil>(&e)) {
        if (pf->Festlegung == TPfeil::fPfPP)
            return {&pf->Anfangspunkt, &pf->Endpunkt, &pf->Pfeilvektor};
        if (pf->Festlegung == TPfeil::fPfPV)
            return {&pf->Anfangspunkt, &pf->Vektor};
    } else if (auto* s = Als<TStrecke>(&e)) {
        // Segments, triangles and pyramids have a single form, so they return their fields without
        // checking any form.
        return {&s->Anfang, &s->Ende};
    } else if (auto* g = Als<TGerade>(&e)) {
        if (g->Festlegung == TGerade::fGPP)
            return {&g->Punkt1, &g->Punkt2};
        if (g->Festlegung == TGerade::fGPV)
            return {&g->Punkt1, &g->Vektor};
    } else if (auto* dr = Als<TDreieck>(&e)) {
        return {&dr->Punkt1, &dr->Punkt2, &dr->Punkt3};
    } else if (auto* py = Als<TPyramide3>(&e)) {
        return {&py->Grundflaeche, &py->Spitze};
    } else if (auto* eb = Als<TEbene>(&e)) {
        // fEPAR and fENOR are given by coordinates and end in the empty list; form fEPG, for
        // example, returns Punkt1 and then Gerade1, the order in which a reader fills them by
        // position.
        switch (eb->Festlegung) {
        case TEbene::fEPPP: return {&eb->Punkt1, &eb->Punkt2, &eb->Punkt3};
        case TEbene::fEPVV: return {&eb->Punkt1, &eb->Vektor1, &eb->Vektor2};
        case TEbene::fEPG: return {&eb->Punkt1, &eb->Gerade1};
        case TEbene::fEGG: return {&eb->Gerade1, &eb->Gerade2};
        case TEbene::fEPV: return {&eb->Punkt1, &eb->Vektor1};
        case TEbene::fEGV: return {&eb->Gerade1, &eb->Vektor1};
        default: break;
        }
    }
    return {};
}

std::vector<TDreiDBasisElement*> Festlegungsbezuege(const TDreiDBasisElement& e)
{
    // Null entries are kept, so each position still matches the form's field order.
    std::vector<TDreiDBasisElement*> bezuege;
    // The fields are only read here; the non-const access merely shares the table above.
    for (TDreiDBasisElement** feld : Festlegungsfelder(const_cast<TDreiDBasisElement&>(e)))
        bezuege.push_back(*feld);
    return bezuege;
}

std::vector<TDreiDBasisElement*> Verweise(const TDreiDBasisElement& e)
{
    // There is one entry per field of Verweisfelder; a segment, for example, gives its 5 common
    // fields plus Anfang and Ende, 7 in all.
    std::vector<TDreiDBasisElement*> ziele;
    // The fields are only read: the writable view is the one way to list them.
    for (TDreiDBasisElement** feld : Verweisfelder(const_cast<TDreiDBasisElement&>(e))) ziele.push_back(*feld);
    return ziele;
}
