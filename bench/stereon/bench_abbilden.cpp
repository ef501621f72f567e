#include "document/Befehle.h"
#include "document/Dokument.h"
#include "scene/Dokumentansicht.h"
#include "tests/testbau/Aufbau.h"

#include <benchmark/benchmark.h>

// A point reflection of 30 marked elements of a 60-element document, with
// the undo snapshot it takes and the rebuild of the drawing that follows.
static void BM_Abbilden(benchmark::State& state)
{
    TDokument dok;
    {
        const TDokument::Sammeln einmal(dok);
        TAufbau bau(dok);
        bau.Punkt(0, 0, 0, "Z")->Abbildungsrollen.IstSpiegelzentrum = true;
        // The scene holds at most 100 objects: the unmarked half is hidden,
        // so that the 30 images can be drawn besides the 30 marked elements.
        for (int i = 0; i < 39; ++i) {
            auto* p = bau.Punkt(0.1L * i - 2, 0.05L * i, 1 - 0.04L * i);
            p->markiert = i < 20;
            p->sichtbar = p->markiert;
        }
        for (int i = 0; i < 20; ++i) {
            auto* g = bau.Gerade({0.1L * i - 1, 0.2L, 0.3L}, {1, 0.1L * i, 0.5L});
            g->markiert = i < 10;
            g->sichtbar = g->markiert;
        }
    }
    TDokumentansicht ansicht;
    ansicht.Einrichten(dok.Koordinatensystem());
    ansicht.Neuaufbau(dok, Startdrehung());
    if (dok.Liste().Anzahl != 60 || !dok.MeldungenAbholen().isEmpty()) {
        state.SkipWithError("the sample document does not convert without messages");
        return;
    }
    for (auto _ : state) {
        const TBefehlsergebnis ergebnis = BefehlAusfuehren(dok, TBefehl::Pspiegeln);
        ansicht.Neuaufbau(dok);
        QStringList meldungen = dok.MeldungenAbholen();
        benchmark::DoNotOptimize(meldungen);

        // Undo, unmeasured, brings back the 60 elements and their marks.
        state.PauseTiming();
        const bool abgebildet = ergebnis.Neu.size() == 30 && ergebnis.Meldungen.empty() && meldungen.isEmpty();
        dok.Rueckgaengig();
        state.ResumeTiming();
        if (!abgebildet) {
            state.SkipWithError("the 30 marked elements were not mapped cleanly");
            break;
        }
    }
    state.counters["Objekte"] = ansicht.Szene().Objektzahl();
}
BENCHMARK(BM_Abbilden)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
