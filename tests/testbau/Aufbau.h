#pragma once

#include "document/Dokument.h"
#include "elements/Liste.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

// Builds elements for tests and benchmarks, one call per definition form.
// On a list the elements get the factory defaults; on a document they are
// appended through it, with its defaults and its signals. An empty name gives
// the list's next free name for the kind.
//
// The builders fill in an element after appending it, so on a document
// everything built until Fertig() (or the builder's end) is one change: the
// document evaluates itself once, with every element complete.
class TAufbau {
public:
    explicit TAufbau(TListe& liste) : liste_(&liste) {}
    explicit TAufbau(TDokument& dok) : dok_(&dok) {}
    ~TAufbau() { Fertig(); }
    TAufbau(const TAufbau&) = delete;
    TAufbau& operator=(const TAufbau&) = delete;

    // Ends the change of what was built so far. The document starts from
    // there as from a file just opened: with no history.
    void Fertig()
    {
        if (!sammeln_) return;
        sammeln_.reset();
        dok_->VerlaufLeeren();
    }

    // An element already in the list, writable as part of the change built.
    TDreiDBasisElement* Element(int slot)
    {
        if (dok_ && !sammeln_) sammeln_.emplace(*dok_);
        return dok_ ? dok_->Bearbeitbar(slot) : liste_->Element(slot);
    }

    template <class T>
    T* Neu(const QString& name = {})
    {
        if (dok_ && !sammeln_) sammeln_.emplace(*dok_);
        auto* e = Als<T>(dok_ ? dok_->Anhaengen(T::Art) : liste_->Anhaengen(T::Art, vorgaben_));
        e->Name = name.isEmpty() ? (dok_ ? dok_->Liste() : *liste_).NeuerName(T::Art) : name;
        return e;
    }

    TfrPunkt* Punkt(Real x, Real y, Real z, const QString& name = {})
    {
        auto* p = Neu<TfrPunkt>(name);
        p->Koord = {x, y, z};
        return p;
    }
    TfrPunkt* PunktPV(TDreiDBasisElement* a, TDreiDBasisElement* v, const QString& name = {})
    {
        auto* p = Neu<TfrPunkt>(name);
        p->Festlegung = TfrPunkt::fPV;
        p->Anfangspunkt = a;
        p->Verschiebung = v;
        return p;
    }
    TVektor* Vektor(Real x, Real y, Real z, const QString& name = {})
    {
        auto* v = Neu<TVektor>(name);
        v->Komponenten = {x, y, z};
        return v;
    }
    TVektor* Vektor2P(TDreiDBasisElement* von, TDreiDBasisElement* bis, const QString& name = {})
    {
        auto* v = Neu<TVektor>(name);
        v->Festlegung = TVektor::fV2P;
        v->VonPunkt = von;
        v->BisPunkt = bis;
        return v;
    }
    // The direction vector of a line, the normal of a plane or the vector of an arrow.
    TVektor* VektorAus(TDreiDBasisElement* bezug, const QString& name = {})
    {
        auto* v = Neu<TVektor>(name);
        switch (bezug->Elementart) {
        case DGerade: v->Festlegung = TVektor::fVG; v->Gerade = bezug; break;
        case DEbene: v->Festlegung = TVektor::fVE; v->Ebene = bezug; break;
        default: v->Festlegung = TVektor::fVPf; v->Pfeil = bezug; break;
        }
        return v;
    }
    TGerade* Gerade(TKoord3D a, TKoord3D d, const QString& name = {})
    {
        auto* g = Neu<TGerade>(name);
        g->Aufpunkt = a;
        g->Richtung = d;
        return g;
    }
    TGerade* GeradePP(TDreiDBasisElement* p, TDreiDBasisElement* q, const QString& name = {})
    {
        auto* g = Neu<TGerade>(name);
        g->Festlegung = TGerade::fGPP;
        g->Punkt1 = p;
        g->Punkt2 = q;
        return g;
    }
    TGerade* GeradePV(TDreiDBasisElement* p, TDreiDBasisElement* v, const QString& name = {})
    {
        auto* g = Neu<TGerade>(name);
        g->Festlegung = TGerade::fGPV;
        g->Punkt1 = p;
        g->Vektor = v;
        return g;
    }
    TPfeil* PfeilPP(TDreiDBasisElement* a, TDreiDBasisElement* b, const QString& name = {})
    {
        auto* pf = Neu<TPfeil>(name);
        pf->Anfangspunkt = a;
        pf->Endpunkt = b;
        return pf;
    }
    TPfeil* PfeilPV(TDreiDBasisElement* a, TDreiDBasisElement* v, const QString& name = {})
    {
        auto* pf = Neu<TPfeil>(name);
        pf->Festlegung = TPfeil::fPfPV;
        pf->Anfangspunkt = a;
        pf->Vektor = v;
        return pf;
    }
    TStrecke* Strecke(TDreiDBasisElement* a, TDreiDBasisElement* b, const QString& name = {})
    {
        auto* s = Neu<TStrecke>(name);
        s->Anfang = a;
        s->Ende = b;
        return s;
    }
    TDreieck* Dreieck(TDreiDBasisElement* a, TDreiDBasisElement* b, TDreiDBasisElement* c, const QString& name = {})
    {
        auto* d = Neu<TDreieck>(name);
        d->Punkt1 = a;
        d->Punkt2 = b;
        d->Punkt3 = c;
        return d;
    }
    TPyramide3* Pyramide(TDreiDBasisElement* grundflaeche, TDreiDBasisElement* spitze, const QString& name = {})
    {
        auto* py = Neu<TPyramide3>(name);
        py->Grundflaeche = grundflaeche;
        py->Spitze = spitze;
        return py;
    }
    TEbene* Ebene(TKoord3D a, TKoord3D u, TKoord3D w, const QString& name = {})
    {
        auto* e = Neu<TEbene>(name);
        e->Aufpunkt = a;
        e->Richtung1 = u;
        e->Richtung2 = w;
        return e;
    }
    TEbene* EbeneNOR(TKoord3D n, Real d, const QString& name = {})
    {
        auto* e = Neu<TEbene>(name);
        e->Festlegung = TEbene::fENOR;
        e->Normale = n;
        e->d = d;
        return e;
    }
    // Any referencing form: the references in the order of the form.
    TEbene* Ebene(std::uint8_t form, std::initializer_list<TDreiDBasisElement*> bezuege, const QString& name = {})
    {
        auto* e = Neu<TEbene>(name);
        e->Festlegung = form;
        auto felder = Festlegungsfelder(*e);
        auto it = bezuege.begin();
        for (std::size_t i = 0; i < felder.size() && it != bezuege.end(); ++i, ++it)
            *felder[i] = *it;
        return e;
    }

private:
    TListe* liste_ = nullptr;
    TDokument* dok_ = nullptr;
    const TEinstellungen vorgaben_{};
    std::optional<TDokument::Sammeln> sammeln_;
};

// Gives e the origin art with the references in order (and a pre-image for
// the mappings).
inline void Entstanden(TDreiDBasisElement* e, int art, std::initializer_list<TDreiDBasisElement*> bezuege,
                       TDreiDBasisElement* urbild = nullptr)
{
    e->Entstehung.Entstehungsart = static_cast<std::uint8_t>(art);
    e->Entstehung.Originalelement = urbild;
    int k = 0;
    for (auto* b : bezuege) e->Entstehung.Entstehungselemente[k++] = b;
}
