#pragma once

#include <gtest/gtest.h>

#include "document/Dokument.h"
#include "kernel/Vektor.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"
#include "scene/Umwandlung.h"
#include "SzenenHilfe.h"

// A document with its scene and graph box, set up the way its window does
// (display range R about the origin), and builders for its elements.
class Umwandlungstest : public ::testing::Test {
public:
    static constexpr Real R = 4;

    TDokument dok;
    tGSzene szene;
    TGraphBoxAbbildung box;

    Umwandlungstest()
    {
        Koordinatensystem(false, false);
        szene.SetRange(Nullvektor, R);
        DokumentFenster(box, R);
    }

    // Axes from -R to R and the three coordinate planes over the same ranges.
    void Koordinatensystem(bool achsen, bool ebenen)
    {
        CoordinateSystemSettings ks = dok.Koordinatensystem();
        for (auto& a : ks.Achse) a = TAchse{-R, R, achsen};
        Darstellungsbereichanpassen(ks);
        for (auto& e : ks.Ebene) e.Zeichnen = ebenen;
        dok.KoordinatensystemSetzen(ks);
    }

    QStringList Neuaufbau() { return RebuildScene(dok, szene, box); }

    template <class T>
    T* Neu(const QString& name = {})
    {
        auto* e = Als<T>(dok.Anhaengen(T::Art));
        e->Name = name.isEmpty() ? dok.Liste().NeuerName(T::Art) : name;
        return e;
    }
    TfrPunkt* Punkt(Real x, Real y, Real z, const QString& name = {})
    {
        auto* p = Neu<TfrPunkt>(name);
        p->Koord = {x, y, z};
        return p;
    }
    TVektor* Vektor(Real x, Real y, Real z, const QString& name = {})
    {
        auto* v = Neu<TVektor>(name);
        v->Komponenten = {x, y, z};
        return v;
    }
    TGerade* Gerade(TKoord3D a, TKoord3D d, const QString& name = {})
    {
        auto* g = Neu<TGerade>(name);
        g->Aufpunkt = a;
        g->Richtung = d;
        return g;
    }
    TEbene* Ebene(TKoord3D a, TKoord3D u, TKoord3D w, const QString& name = {})
    {
        auto* e = Neu<TEbene>(name);
        e->Aufpunkt = a;
        e->Richtung1 = u;
        e->Richtung2 = w;
        return e;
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
    // Gives e the origin art with the references in order (and a pre-image
    // for the mappings).
    static void Entstanden(TDreiDBasisElement* e, int art, std::initializer_list<TDreiDBasisElement*> bezuege,
                           TDreiDBasisElement* urbild = nullptr)
    {
        e->Entstehung.Entstehungsart = static_cast<std::uint8_t>(art);
        e->Entstehung.Originalelement = urbild;
        int k = 0;
        for (auto* b : bezuege) e->Entstehung.Entstehungselemente[k++] = b;
    }

    // The scene objects recorded for e, in index order.
    static std::vector<int> Objekte(const TDreiDBasisElement* e)
    {
        std::vector<int> v;
        for (int i = 0; i < 256; ++i)
            if (e->Szenenobjekte.test(i)) v.push_back(i);
        return v;
    }
};

inline void PrintTo(const TKoord3D& v, std::ostream* os)
{
    *os << "(" << double(v.x) << ", " << double(v.y) << ", " << double(v.z) << ")";
}

inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
