// The largest document from its file to the picture: reading the sample of
// 100 elements (a third of them dependent), setting up its view, rebuilding
// the scene, ordering and drawing it into an image of a window's size.

#include <benchmark/benchmark.h>

#include "Anwendung.h"
#include "Beispieldokument.h"
#include "persistence/Dokumentdatei.h"
#include "scene/Dokumentansicht.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

static void BM_DokumentOeffnenUndZeichnen(benchmark::State& state)
{
    Anwendung();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.orx"));
    {
        TDokument dok;
        BeispielAufbauen(dok, 4);
        if (dok.Liste().Anzahl != 100 || !SaveDocument(dok, pfad).Erfolg) {
            state.SkipWithError("the sample document could not be written");
            return;
        }
    }
    QImage bild(800, 600, QImage::Format_RGB32);
    int elemente = 0;
    for (auto _ : state) {
        TOeffnenErgebnis geoeffnet = DokumentOeffnen(pfad, 1, TEinstellungen{});
        if (!geoeffnet.Dokument) {
            state.SkipWithError("the sample document could not be read");
            return;
        }
        TDokumentansicht ansicht;
        ansicht.Einrichten(geoeffnet.Dokument->Koordinatensystem());
        ansicht.Neuaufbau(*geoeffnet.Dokument, Startdrehung());
        QStringList meldungen = geoeffnet.Dokument->MeldungenAbholen();
        QPainter p(&bild);
        ansicht.Zeichnen(p, bild.rect(), TAusgabemedium::Bildschirm, true, true);
        p.end();
        benchmark::DoNotOptimize(meldungen);
        elemente = geoeffnet.Dokument->Liste().Anzahl;
    }
    state.counters["Elemente"] = elemente;
}
BENCHMARK(BM_DokumentOeffnenUndZeichnen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
