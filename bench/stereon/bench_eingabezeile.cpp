// One typed line of the input line, read and run on a document of 99
// elements, its evaluation included; the step is taken back between the runs.
// The forms by coordinates fill a dialog's form, the calls run a command on
// the named elements; the measurement writes its value exactly on request.

#include <benchmark/benchmark.h>

#include "Beispieldokument.h"
#include "document/Dokument.h"
#include "document/Eingabezeile.h"
#include "elements/Liste.h"
#include "kernel/Zahlenausgabe.h"

static void BM_Eingabezeile(benchmark::State& state)
{
    const struct {
        const char* zeile;
        bool messung;   // a message and no step
    } zeilen[] = {
        {"Qz(1|-3/4|2,5)", false},
        {"Ez: 2x - 3,5z = 1", false},
        {"gz: X = (0|0|0) + t·(1|2|3)", false},
        {"Schnitt(g2, E1)", false},
        {"Abstand(P1, E1)", true},
    };
    const auto& f = zeilen[state.range(0)];
    const QString zeile = QString::fromUtf8(f.zeile);
    const TZahlenausgabe gemerkt = Zahlenausgabe();
    Zahlenausgabe().WurzelnExakt = true;
    TDokument dok;
    BeispielAufbauen(dok, 4, false);
    if (dok.Liste().Anzahl != 99) {
        state.SkipWithError("the sample document does not hold 99 elements");
        return;
    }
    for (auto _ : state) {
        const TEingabeergebnis r = EingabezeileAusfuehren(dok, zeile);
        state.PauseTiming();
        const bool gelaufen = f.messung ? r.Meldungen.size() == 1 && r.Neu.empty() : r.Meldungen.empty() && !r.Neu.empty();
        if (r.Fehler || !gelaufen) {
            const QString grund = r.Fehler ? r.Fehler->Text
                                  : r.Meldungen.empty() ? QStringLiteral("the line did not run")
                                                        : r.Meldungen[0].Text;
            state.SkipWithError(grund.toStdString().c_str());
            break;
        }
        if (!f.messung) dok.Rueckgaengig();
        state.ResumeTiming();
    }
    Zahlenausgabe() = gemerkt;
}
BENCHMARK(BM_Eingabezeile)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
