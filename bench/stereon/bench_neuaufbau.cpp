// The scene rebuild that follows every change of a document: a full list of
// 100 elements, a third of them dependent, whose scene nearly fills the 100
// scene objects.

#include <benchmark/benchmark.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "document/Dokument.h"
#include "kernel/Projektion.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"
#include "scene/Umwandlung.h"

namespace {

constexpr Real R = 4;

struct TBeispiel {
    TDokument dok;
    tGSzene szene;
    TGraphBoxAbbildung box;

    template <class T>
    T* neu()
    {
        auto* e = Als<T>(dok.Anhaengen(T::Art));
        e->Name = dok.Liste().NeuerName(T::Art);
        return e;
    }
    TfrPunkt* punkt(TKoord3D p)
    {
        auto* e = neu<TfrPunkt>();
        e->Koord = p;
        e->Punktform = 0;
        return e;
    }
    TVektor* vektor(TKoord3D v)
    {
        auto* e = neu<TVektor>();
        e->Komponenten = v;
        return e;
    }
    template <class T>
    T* abgeleitet(int art, std::initializer_list<TDreiDBasisElement*> bezuege, TDreiDBasisElement* urbild = nullptr)
    {
        auto* e = neu<T>();
        e->Entstehung.Entstehungsart = static_cast<std::uint8_t>(art);
        e->Entstehung.Originalelement = urbild;
        int k = 0;
        for (auto* b : bezuege) e->Entstehung.Entstehungselemente[k++] = b;
        if constexpr (std::is_same_v<T, TfrPunkt>) e->Punktform = 0;
        return e;
    }
    TGerade* geradePP(TDreiDBasisElement* a, TDreiDBasisElement* b)
    {
        auto* g = neu<TGerade>();
        g->Festlegung = TGerade::fGPP;
        g->Punkt1 = a;
        g->Punkt2 = b;
        return g;
    }

    TBeispiel()
    {
        CoordinateSystemSettings ks = dok.Koordinatensystem();
        for (auto& a : ks.Achse) a = TAchse{-R, R, true};
        Darstellungsbereichanpassen(ks);
        ks.Ebene[EbeneXY].Zeichnen = true;
        ks.Ebene[EbeneYZ].Zeichnen = ks.Ebene[EbeneZX].Zeichnen = false;
        dok.KoordinatensystemSetzen(ks);
        szene.SetRange(Nullvektor, R);
        const TKoord2D a = Schraegbild({R, -R, -R}), b = Schraegbild({-R, R, R});
        const Real hx = std::fabs(b.x - a.x) * 0.75L, hy = std::fabs(b.y - a.y) * 0.75L;
        box.SetWorldWindow({(a.x + b.x) / 2 - hx, (a.y + b.y) / 2 - hy, (a.x + b.x) / 2 + hx, (a.y + b.y) / 2 + hy});

        auto* Z = punkt({0.2L, 0.1L, 0.3L});
        Z->Abbildungsrollen.IstStreckungszentrum = true;
        Z->Abbildungsrollen.Streckungsfaktor = 0.5L;
        std::vector<TfrPunkt*> p;
        for (int k = 0; k < 20; ++k)
            p.push_back(punkt({2.5L * std::sin(1.3L * k + 0.4L), 2.5L * std::cos(0.7L * k + 1.1L),
                               0.3L + 2.2L * std::sin(0.9L * k + 2.0L)}));
        for (int k = 0; k < 10; ++k) abgeleitet<TfrPunkt>(eaMittelpunkt, {p[k], p[k + 10]});
        for (int k = 0; k < 5; ++k) {
            auto* s = neu<TStrecke>();
            s->Anfang = p[2 * k];
            s->Ende = p[2 * k + 1];
        }
        std::vector<TGerade*> g;
        for (int k = 0; k < 4; ++k) g.push_back(geradePP(p[10 + k], p[15 + k]));
        std::vector<TEbene*> e;
        for (int k = 0; k < 2; ++k) {
            auto* ebene = neu<TEbene>();
            ebene->Festlegung = TEbene::fEPPP;
            ebene->Punkt1 = p[3 * k];
            ebene->Punkt2 = p[3 * k + 7];
            ebene->Punkt3 = p[3 * k + 12];
            e.push_back(ebene);
        }
        for (int k = 0; k < 4; ++k) abgeleitet<TfrPunkt>(eaSchnitt, {g[k], e[k % 2]});
        for (int k = 0; k < 2; ++k) {
            auto* d = neu<TDreieck>();
            d->Punkt1 = p[k];
            d->Punkt2 = p[k + 5];
            d->Punkt3 = p[k + 13];
        }
        for (int k = 0; k < 8; ++k) abgeleitet<TfrPunkt>(eaPSpiegelung, {Z}, p[k])->Hilfslinien = true;
        std::vector<TVektor*> v;
        for (int k = 0; k < 15; ++k) v.push_back(vektor({1.0L + k % 3, 0.5L * (k % 4) - 0.7L, 0.3L * k - 2}));
        for (int k = 0; k < 5; ++k) abgeleitet<TVektor>(eaAdd2, {v[k], v[k + 5]});
        for (int k = 0; k < 5; ++k) abgeleitet<TVektor>(eaGegenvektor, {v[k + 10]});
        for (int k = 0; k < 5; ++k) abgeleitet<TVektor>(eaVProdukt, {v[k], v[k + 1]});
        for (int k = 0; k < 5; ++k) {
            auto* pf = neu<TPfeil>();
            pf->Festlegung = TPfeil::fPfPV;
            pf->Anfangspunkt = p[k + 5];
            pf->Vektor = v[k];
        }
        for (int k = 0; k < 5; ++k) abgeleitet<TfrPunkt>(eaStreckung, {Z}, p[k + 10])->Hilfslinien = false;
        abgeleitet<TGerade>(eaSchnitt, {e[0], e[1]});
        abgeleitet<TGerade>(eaMittelgerade, {g[0], g[1]});
        abgeleitet<TGerade>(eaLotPE, {p[19], e[0]});
        abgeleitet<TGerade>(eaLotPG, {p[18], g[2]});
    }
};

}  // namespace

static void BM_Neuaufbau(benchmark::State& state)
{
    TBeispiel b;
    const TMatrix4 drehung = b.szene.GetRotation();
    const QStringList erste = RebuildScene(b.dok, b.szene, b.box, drehung);
    int sichtbar = 0;
    for (int i = 1; i <= b.dok.Liste().Anzahl; ++i) sichtbar += b.dok.Liste().Element(i)->sichtbar;
    if (b.dok.Liste().Anzahl != 100 || !erste.isEmpty() || sichtbar != 70) {
        state.SkipWithError("the sample document does not convert without messages");
        return;
    }
    for (auto _ : state) {
        QStringList meldungen = RebuildScene(b.dok, b.szene, b.box, drehung);
        benchmark::DoNotOptimize(meldungen);
    }
    state.counters["Objekte"] = b.szene.Objektzahl();
    state.counters["Stuecke"] = b.szene.Stueckzahl();
}
BENCHMARK(BM_Neuaufbau)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
