// One frame of a drag in a document window, as the window makes it: the
// scene turned one step, projected and ordered, the whole picture painted
// into the window's buffer (TFensterpuffer: background, page frame and
// rotation sphere as kept since the drag began, labels and scene) at the
// screen's pixel ratio, and the buffer drawn onto the window's backing
// store. The argument is the pixel ratio.

#include <benchmark/benchmark.h>

#include "Anwendung.h"
#include "Beispieldokument.h"
#include "kernel/Matrix.h"
#include "scene/Dokumentansicht.h"
#include "scene/Fensterpuffer.h"

#include <QImage>
#include <QPainter>

static void BM_Fensterbild(benchmark::State& state)
{
    Anwendung();
    const qreal dichte = qreal(state.range(0));
    TBeispielansicht beispiel(4);
    TDokumentansicht& ansicht = beispiel.ansicht;
    // a document window of 1000 x 760 device-independent pixels
    const QSize groesse(1000, 760);
    TFensterpuffer puffer;
    puffer.Zeichnen(ansicht, groesse, dichte, true, false);  // the window before the drag
    QImage fenster(groesse * dichte, QImage::Format_RGB32);
    fenster.setDevicePixelRatio(dichte);
    const TMatrix4 hin = DrehmatrixZ(0.02L), zurueck = DrehmatrixZ(-0.02L);
    bool vor = true;
    for (auto _ : state) {
        ansicht.Drehen(vor ? hin : zurueck);
        vor = !vor;
        puffer.Zeichnen(ansicht, groesse, dichte, true, true);
        QPainter w(&fenster);
        w.drawImage(0, 0, puffer.Bild());
        w.end();
        benchmark::DoNotOptimize(fenster.constBits());
    }
    state.counters["Stuecke"] = ansicht.Szene().Stueckzahl();
}
BENCHMARK(BM_Fensterbild)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
