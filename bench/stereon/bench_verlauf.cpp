// The history of a document: undo and redo of a mapping of 30 elements in a
// document of 100, each with the evaluation that follows, and the memory
// that 100 steps of a 100-element document hold.

#include <benchmark/benchmark.h>

#include "document/Befehle.h"
#include "document/Dokument.h"
#include "elements/Liste.h"
#include "testbau/Aufbau.h"

#include <malloc.h>

namespace {

// 70 elements: the centre Z, 30 marked points to map, 39 more points; the
// mapping makes the document full.
void Abbildbar(TDokument& dok)
{
    TAufbau bau(dok);
    bau.Punkt(0, 0, 0, "Z")->Abbildungsrollen.IstSpiegelzentrum = true;
    for (int i = 0; i < 69; ++i) bau.Punkt(0.05L * i - 1.5L, 0.03L * i, 1 - 0.02L * i)->markiert = i < 30;
}

std::size_t Belegt()
{
    return mallinfo2().uordblks;
}

}  // namespace

static void BM_Rueckgaengig(benchmark::State& state)
{
    TDokument dok;
    Abbildbar(dok);
    const TBefehlsergebnis ergebnis = BefehlAusfuehren(dok, TBefehl::Pspiegeln);
    if (ergebnis.Neu.size() != 30 || dok.Liste().Anzahl != 100 || !dok.RueckgaengigMoeglich()) {
        state.SkipWithError("the 30 marked points were not mapped");
        return;
    }
    for (auto _ : state) {
        dok.Rueckgaengig();
        dok.Wiederholen();
    }
    if (dok.Liste().Anzahl != 100) state.SkipWithError("undo and redo did not come back to the images");
}
BENCHMARK(BM_Rueckgaengig)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// Memory of a full history: 100 steps, each a change of one point of a
// 100-element document (each step keeps the whole document before it).
static void BM_Verlaufsspeicher(benchmark::State& state)
{
    double mb = 0;
    for (auto _ : state) {
        const std::size_t vorher = Belegt();
        {
            TDokument dok;
            Abbildbar(dok);
            BefehlAusfuehren(dok, TBefehl::Pspiegeln);
            for (int i = 0; i < TDokument::MaxSchritte; ++i)
                dok.ElementAendern(2, [i](TDreiDBasisElement& e) { static_cast<TfrPunkt&>(e).Koord.x = i; });
            if (dok.Schrittzahl() != TDokument::MaxSchritte) state.SkipWithError("fewer steps were kept");
            mb = static_cast<double>(Belegt() - vorher) / (1024.0 * 1024.0);
        }
    }
    state.counters["MB"] = mb;
}
BENCHMARK(BM_Verlaufsspeicher)->Unit(benchmark::kMillisecond)->Iterations(1);
