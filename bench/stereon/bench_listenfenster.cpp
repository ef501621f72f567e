// The list window after a change on a full lesson's document: the display
// data of all rows is built anew and the whole grid painted, as the window
// does when a document tells it of a change.

#include <benchmark/benchmark.h>

#include "Anwendung.h"
#include <QImage>
#include <QPainter>

#include "Beispieldokument.h"
#include "scene/Listenbilder.h"
#include "scene/Listenzellen.h"
#include "document/Listenzeilen.h"

namespace {

// The grid as the window lays it out: 20-pixel cells and a line after each.
constexpr int Zelle = ListenbildGroesse + 1;
constexpr int Spaltenbreiten[4] = {Zelle, 71, Zelle, Zelle};

void GitterZeichnen(QPainter& p, const std::vector<TListenzeile>& zeilen, qreal dichte)
{
    p.fillRect(p.window(), Qt::white);
    static const char* const kopf[] = {"Art", "Name", "s", "B"};
    int x = 0;
    for (int s = 0; s < 4; ++s) {
        p.drawText(QRect(x + 1, 2, Spaltenbreiten[s], Zelle), QString::fromLatin1(kopf[s]));
        x += Spaltenbreiten[s];
    }
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        const int y = static_cast<int>(r + 1) * Zelle;
        x = 0;
        for (int s = 0; s < 4; ++s) {
            ZelleZeichnen(p, QRect(x, y, Spaltenbreiten[s] - 1, Zelle - 1), zeilen[r],
                          static_cast<TListenspalte>(s), dichte);
            x += Spaltenbreiten[s];
        }
        p.setPen(Qt::lightGray);
        p.drawLine(0, y + Zelle - 1, x, y + Zelle - 1);
    }
}

}  // namespace

static void BM_Listenfenster(benchmark::State& state)
{
    Anwendung();
    const qreal dichte = static_cast<qreal>(state.range(0));
    TDokument dok;
    BeispielAufbauen(dok, 4);
    for (int i = 1; i <= dok.Liste().Anzahl; i += 3) dok.Markieren(i, true);
    if (dok.Liste().Anzahl != TListe::MaxElemente) {
        state.SkipWithError("the sample document does not hold 100 elements");
        return;
    }
    QImage bild(QSize(145, (TListe::MaxElemente + 1) * Zelle) * dichte, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dichte);
    for (auto _ : state) {
        const std::vector<TListenzeile> zeilen = Listenzeilen(dok.Liste());
        QPainter p(&bild);
        GitterZeichnen(p, zeilen, dichte);
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["Zeilen"] = static_cast<double>(dok.Liste().Anzahl);
}
BENCHMARK(BM_Listenfenster)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
