// The scene rebuild that follows every change of a document: a full list of
// 100 elements, a third of them dependent, whose scene nearly fills the 100
// scene objects.

#include <benchmark/benchmark.h>

#include "Beispieldokument.h"
#include "document/Dokument.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"
#include "scene/Umwandlung.h"
#include "testbau/Dokumentfenster.h"

namespace {

constexpr Real R = 4;

struct TBeispiel {
    TDokument dok;
    tGSzene szene;
    TGraphBoxAbbildung box;

    TBeispiel()
    {
        BeispielAufbauen(dok, R);
        szene.SetRange(Nullvektor, R);
        DokumentFenster(box, R);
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
