/*
 * Test helpers for building list elements. PrintTo lets gtest print a coordinate and Nahe compares
 * two of them. TAufbau appends elements of each kind to a TListe through one private factory,
 * which gives every element a fresh name for its kind. The factory calls then set the definition
 * form and the referenced elements. Calls that set no Festlegung leave the element's own default
 * form.
 */
#pragma once

#include "elements/Liste.h"

#include <cmath>
#include <ostream>

inline void PrintTo(const TKoord3D& v, std::ostream* os)
{
    *os << "(" << static_cast<double>(v.x) << ", " << static_cast<double>(v.y) << ", " << static_cast<double>(v.z)
        << ")";
}

inline bool Nahe(const TKoord3D& a, const TKoord3D& b, Real eps = 1e-12L)
{
    // Each component is compared on its own against eps, so this is a per-axis test and not a
    // Euclidean distance.
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

// Builds elements of a list for the resolution tests, one call per definition form.
class TAufbau {
public:
    // Only a reference is kept, so the list has to outlive the builder.
    explicit TAufbau(TListe& liste) : l(liste) {}

    TfrPunkt* Punkt(Real x, Real y, Real z)
    {
        auto* p = neu<TfrPunkt>();
        p->Koord = {x, y, z};
        return p;
    }
    TfrPunkt* PunktPV(TDreiDBasisElement* a, TDreiDBasisElement* v)
    {
        auto* p = neu<TfrPunkt>();
        p->Festlegung = TfrPunkt::fPV;
        p->Anfangspunkt = a;
        p->Verschiebung = v;
        return p;
    }
    TVektor* Vektor(Real x, Real y, Real z)
    {
        auto* v = neu<TVektor>();
        v->Komponenten = {x, y, z};
        return v;
    }
    TVektor* Vektor2P(TDreiDBasisElement* von, TDreiDBasisElement* bis)
    {
        auto* v = neu<TVektor>();
        v->Festlegung = TVektor::fV2P;
        v->VonPunkt = von;
        v->BisPunkt = bis;
        return v;
    }
    TVektor* VektorAus(TDreiDBasisElement* bezug)
    {
        auto* v = neu<TVektor>();
        // The form follows the kind of the referenced element: a line gives fVG and a plane gives
        // fVE. Any other kind is taken as an arrow.
        switch (bezug->Elementart) {
        case DGerade: v->Festlegung = TVektor::fVG; v->Gerade = bezug; break;
        case DEbene: v->Festlegung = TVektor::fVE; v->Ebene = bezug; break;
        default: v->Festlegung = TVektor::fVPf; v->Pfeil = bezug; break;
        }
        return v;
    }
    TGerade* GeradePAR(TKoord3D a, TKoord3D d)
    {
        auto* g = neu<TGerade>();
        g->Aufpunkt = a;
        g->Richtung = d;
        return g;
    }
    TGerade* GeradePP(TDreiDBasisElement* p, TDreiDBasisElement* q)
    {
        auto* g = neu<TGerade>();
        g->Festlegung = TGerade::fGPP;
        g->Punkt1 = p;
        g->Punkt2 = q;
        return g;
    }
    TGerade* GeradePV(TDreiDBasisElement* p, TDreiDBasisElement* v)
    {
        auto* g = neu<TGerade>();
        g->Festlegung = TGerade::fGPV;
        g->Punkt1 = p;
        g->Vektor = v;
        return g;
    }
    TPfeil* PfeilPP(TDreiDBasisElement* a, TDreiDBasisElement* b)
    {
        auto* pf = neu<TPfeil>();
        pf->Anfangspunkt = a;
        pf->Endpunkt = b;
        return pf;
    }
    TPfeil* PfeilPV(TDreiDBasisElement* a, TDreiDBasisElement* v)
    {
        auto* pf = neu<TPfeil>();
        pf->Festlegung = TPfeil::fPfPV;
        pf->Anfangspunkt = a;
        pf->Vektor = v;
        return pf;
    }
    TStrecke* Strecke(TDreiDBasisElement* a, TDreiDBasisElement* b)
    {
        auto* s = neu<TStrecke>();
        s->Anfang = a;
        s->Ende = b;
        return s;
    }
    TEbene* EbenePAR(TKoord3D a, TKoord3D u, TKoord3D v)
    {
        auto* e = neu<TEbene>();
        e->Aufpunkt = a;
        e->Richtung1 = u;
        e->Richtung2 = v;
        return e;
    }
    TEbene* EbeneNOR(TKoord3D n, Real d)
    {
        auto* e = neu<TEbene>();
        e->Festlegung = TEbene::fENOR;
        e->Normale = n;
        e->d = d;
        return e;
    }
    // Any referencing form: the references in the order of the form.
    TEbene* Ebene(std::uint8_t form, std::initializer_list<TDreiDBasisElement*> bezuege)
    {
        auto* e = neu<TEbene>();
        e->Festlegung = form;
        // Festlegungsfelder yields pointers to the reference slots in the order of the form. The
        // loop stops at the shorter side, so extra references are ignored and slots without a
        // reference stay untouched.
        auto felder = Festlegungsfelder(*e);
        auto it = bezuege.begin();
        for (std::size_t i = 0; i < felder.size() && it != bezuege.end(); ++i, ++it)
            *felder[i] = *it;
        return e;
    }

private:
    template <class T>
    T* neu()
    {
        // Anhaengen appends an element of kind T::Art with the default settings, and Als turns the
        // result into a T*.
        auto* e = Als<T>(l.Anhaengen(T::Art, vorgaben));
        e->Name = l.NeuerName(T::Art);
        return e;
    }

    TListe& l;
    // The same default-built settings are used for every element.
    const TEinstellungen vorgaben;
};
