// One typed line of the input line, read and run on a document of 99
// elements, its evaluation included; the step is taken back between the runs.

#include <benchmark/benchmark.h>

#include "Beispieldokument.h"
#include "document/Dokument.h"
#include "document/Eingabezeile.h"
#include "elements/Liste.h"

static void BM_Eingabezeile(benchmark::State& state)
{
    const QString zeilen[] = {QStringLiteral("Qz(1|-3/4|2,5)"), QStringLiteral("Ez: 2x - 3,5z = 1"),
                              QStringLiteral("gz: X = (0|0|0) + t·(1|2|3)")};
    const QString& zeile = zeilen[state.range(0)];
    TDokument dok;
    BeispielAufbauen(dok, 4, false);
    if (dok.Liste().Anzahl != 99) {
        state.SkipWithError("the sample document does not hold 99 elements");
        return;
    }
    for (auto _ : state) {
        const TEingabeergebnis r = EingabezeileAusfuehren(dok, zeile);
        state.PauseTiming();
        if (r.Fehler || !r.Meldungen.empty() || r.Neu.empty()) {
            state.SkipWithError("the line did not run");
            break;
        }
        dok.Rueckgaengig();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Eingabezeile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
