// What follows every change of a document: its evaluation (recomputation
// and the check of what can be shown) and the scene converted from it, for
// a full list of 100 elements, a third of them dependent, whose scene nearly
// fills the 100 scene objects.

#include <benchmark/benchmark.h>

#include "Beispieldokument.h"
#include "document/Auswertung.h"
#include "document/Dokument.h"
#include "elements/Liste.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"
#include "scene/Umwandlung.h"
#include "testbau/Dokumentfenster.h"

namespace {

constexpr Real R = 4;

struct TBeispiel {
    TDokument dok;
    TGSzene szene;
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
    // The document evaluated itself when it was built; the benchmark
    // evaluates a copy of its list again and again.
    TListe liste;
    TListe::Zustandskopie(b.dok.Liste(), liste);
    int sichtbar = 0;
    for (int i = 1; i <= liste.Anzahl; ++i) sichtbar += liste.Element(i)->sichtbar;
    if (liste.Anzahl != 100 || !b.dok.MeldungenAbholen().isEmpty() || sichtbar != 70) {
        state.SkipWithError("the sample document does not convert without messages");
        return;
    }
    for (auto _ : state) {
        TAuswertung auswertung = ListeAuswerten(liste, b.dok.Koordinatensystem());
        TSzenenzuordnung zuordnung =
            SzeneAufbauen(liste, b.dok.Koordinatensystem(), b.dok.Vorgaben(), b.szene, b.box, drehung);
        benchmark::DoNotOptimize(auswertung);
        benchmark::DoNotOptimize(zuordnung);
    }
    state.counters["Objekte"] = b.szene.Objektzahl();
    state.counters["Stuecke"] = b.szene.Stueckzahl();
}
BENCHMARK(BM_Neuaufbau)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
