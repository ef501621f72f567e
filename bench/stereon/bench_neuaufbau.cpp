// The scene rebuild that follows every change of a document: a full list of
// 100 elements, a third of them dependent, whose scene nearly fills the 100
// scene objects.

#include <benchmark/benchmark.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "document/Dokument.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"
#include "scene/Umwandlung.h"
#include "testbau/Aufbau.h"
#include "testbau/Dokumente.h"
#include "testbau/Dokumentfenster.h"

namespace {

constexpr Real R = 4;

struct TBeispiel {
    TDokument dok;
    tGSzene szene;
    TGraphBoxAbbildung box;

    TBeispiel()
    {
        Darstellungswuerfel(dok, R, true, {true, false, false});
        szene.SetRange(Nullvektor, R);
        DokumentFenster(box, R);

        TAufbau a{dok};
        auto punkt = [&](TKoord3D k) {
            auto* p = a.Punkt(k.x, k.y, k.z);
            p->Punktform = 0;
            return p;
        };
        auto abgeleitet = [&]<class T>(T* e, int art, std::initializer_list<TDreiDBasisElement*> bezuege,
                                       TDreiDBasisElement* urbild = nullptr) {
            Entstanden(e, art, bezuege, urbild);
            if constexpr (std::is_same_v<T, TfrPunkt>) e->Punktform = 0;
            return e;
        };

        auto* Z = punkt({0.2L, 0.1L, 0.3L});
        Z->Abbildungsrollen.IstStreckungszentrum = true;
        Z->Abbildungsrollen.Streckungsfaktor = 0.5L;
        std::vector<TfrPunkt*> p;
        for (int k = 0; k < 20; ++k)
            p.push_back(punkt({2.5L * std::sin(1.3L * k + 0.4L), 2.5L * std::cos(0.7L * k + 1.1L),
                               0.3L + 2.2L * std::sin(0.9L * k + 2.0L)}));
        for (int k = 0; k < 10; ++k) abgeleitet(a.Neu<TfrPunkt>(), eaMittelpunkt, {p[k], p[k + 10]});
        for (int k = 0; k < 5; ++k) a.Strecke(p[2 * k], p[2 * k + 1]);
        std::vector<TGerade*> g;
        for (int k = 0; k < 4; ++k) g.push_back(a.GeradePP(p[10 + k], p[15 + k]));
        std::vector<TEbene*> e;
        for (int k = 0; k < 2; ++k) e.push_back(a.Ebene(TEbene::fEPPP, {p[3 * k], p[3 * k + 7], p[3 * k + 12]}));
        for (int k = 0; k < 4; ++k) abgeleitet(a.Neu<TfrPunkt>(), eaSchnitt, {g[k], e[k % 2]});
        for (int k = 0; k < 2; ++k) a.Dreieck(p[k], p[k + 5], p[k + 13]);
        for (int k = 0; k < 8; ++k) abgeleitet(a.Neu<TfrPunkt>(), eaPSpiegelung, {Z}, p[k])->Hilfslinien = true;
        std::vector<TVektor*> v;
        for (int k = 0; k < 15; ++k) v.push_back(a.Vektor(1.0L + k % 3, 0.5L * (k % 4) - 0.7L, 0.3L * k - 2));
        for (int k = 0; k < 5; ++k) abgeleitet(a.Neu<TVektor>(), eaAdd2, {v[k], v[k + 5]});
        for (int k = 0; k < 5; ++k) abgeleitet(a.Neu<TVektor>(), eaGegenvektor, {v[k + 10]});
        for (int k = 0; k < 5; ++k) abgeleitet(a.Neu<TVektor>(), eaVProdukt, {v[k], v[k + 1]});
        for (int k = 0; k < 5; ++k) a.PfeilPV(p[k + 5], v[k]);
        for (int k = 0; k < 5; ++k) abgeleitet(a.Neu<TfrPunkt>(), eaStreckung, {Z}, p[k + 10])->Hilfslinien = false;
        abgeleitet(a.Neu<TGerade>(), eaSchnitt, {e[0], e[1]});
        abgeleitet(a.Neu<TGerade>(), eaMittelgerade, {g[0], g[1]});
        abgeleitet(a.Neu<TGerade>(), eaLotPE, {p[19], e[0]});
        abgeleitet(a.Neu<TGerade>(), eaLotPG, {p[18], g[2]});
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
