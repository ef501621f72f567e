// A command chosen from the menu on a lesson's document: "Schneiden" on the
// two marked planes appends their intersection line, and the document window
// rebuilds its scene, as it does when told of the new element.

#include <benchmark/benchmark.h>

#include "Beispieldokument.h"
#include "document/Befehle.h"
#include "document/Dokument.h"
#include "scene/Dokumentansicht.h"

namespace {

constexpr Real R = 4;

}  // namespace

static void BM_Befehl(benchmark::State& state)
{
    // 99 elements: the line makes the list full, one more would be refused.
    TDokument dok;
    const TBeispielebenen ebenen = BeispielAufbauen(dok, R, false);
    dok.Markieren(dok.Liste().SlotVon(ebenen.erste), true);
    dok.Markieren(dok.Liste().SlotVon(ebenen.zweite), true);
    TDokumentansicht ansicht;
    ansicht.Einrichten(dok.Koordinatensystem());
    ansicht.Neuaufbau(dok, Startdrehung());
    if (dok.Liste().Anzahl != 99 || !dok.MeldungenAbholen().isEmpty()) {
        state.SkipWithError("the sample document does not convert without messages");
        return;
    }
    for (auto _ : state) {
        const TBefehlsergebnis ergebnis = BefehlAusfuehren(dok, TBefehl::Schneiden);
        ansicht.Neuaufbau(dok);
        QStringList meldungen = dok.MeldungenAbholen();
        benchmark::DoNotOptimize(meldungen);

        // The line goes again, unmeasured, so every run starts from 99 elements.
        state.PauseTiming();
        const bool geschnitten = ergebnis.Neu.size() == 1 && ergebnis.Meldungen.empty() && meldungen.isEmpty() &&
                                 dok.Liste().Element(ergebnis.Neu.front())->Elementart == DGerade;
        if (geschnitten) dok.Entfernen(ergebnis.Neu.front());
        state.ResumeTiming();
        if (!geschnitten) {
            state.SkipWithError("the planes were not cut into a line that can be drawn");
            break;
        }
    }
    state.counters["Objekte"] = ansicht.Szene().Objektzahl();
}
BENCHMARK(BM_Befehl)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
