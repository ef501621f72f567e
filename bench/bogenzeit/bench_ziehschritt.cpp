// One mouse-move step of a drag: remove the drawn graphs by painting them
// again under not-xor, move the grabbed point, recompute, paint anew; also
// with the characteristic points and their labels, which move along, and in
// the projector mode.
#include "curves/Kurvenbild.h"
#include "curves/Rasten.h"
#include "curves/Ziehen.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace bogenzeit;

namespace {

// Hintergrund writes text, which needs the font machinery of a GUI application.
void SorgeFuerAnwendung()
{
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bogenzeit-bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

void Ziehschritte(benchmark::State& state, bool besonderePunkte, const Darstellung& darstellung = Darstellung())
{
    SorgeFuerAnwendung();
    QImage puffer(1920, 1080, QImage::Format_RGB32);
    Abbildung abb;
    abb.Zentriere(puffer.width(), puffer.height());
    Kurve kurve;
    kurve.Modus = 4;
    kurve.PunktX = {-2, -1, 0, 1, 2};
    kurve.PunktY = {1, -1, 0.5, -1, 1.5};
    kurve.BerechneKoeff();
    const Schaubilder alle{true, true, true};
    const int schritt = 3 * darstellung.Schrittfaktor;
    auto graphen = [&] {
        Figur figur = GraphenFigur(kurve, abb, puffer.width(), schritt, alle, 0, false, darstellung);
        if (besonderePunkte) {
            const Figur punkte = BesonderePunkteFigur(kurve, abb, QLatin1Char(','), darstellung);
            figur.Teile.insert(figur.Teile.end(), punkte.Teile.begin(), punkte.Teile.end());
        }
        return figur;
    };

    QPainter maler(&puffer);
    Hintergrund(maler, puffer.size(), abb, QLatin1Char(','));
    maler.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    Figur gezeichnet = graphen();
    ZeichneFigur(maler, gezeichnet);

    int bild = 0;
    for (auto _ : state) {
        // The mouse wanders up and down one pixel row at a time.
        const int py = abb.UrsprungY - 100 + (bild++ % 200);
        ZeichneFigur(maler, gezeichnet);
        SetzePunkt(kurve, 2, abb.WeltX(abb.UrsprungX), abb.WeltY(py), EinrastenZehntel);
        kurve.BerechneKoeff();
        gezeichnet = graphen();
        ZeichneFigur(maler, gezeichnet);
        benchmark::DoNotOptimize(puffer.constBits());
    }
}

void BM_Bogenzeit_Ziehschritt(benchmark::State& state)
{
    Ziehschritte(state, false);
}

void BM_Bogenzeit_Ziehschritt_BesonderePunkte(benchmark::State& state)
{
    Ziehschritte(state, true);
}

// The projector's thick lines are stroked as outlines, which costs more.
void BM_Bogenzeit_Ziehschritt_Projektor(benchmark::State& state)
{
    Ziehschritte(state, true, Projektordarstellung());
}

}  // namespace

BENCHMARK(BM_Bogenzeit_Ziehschritt)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Bogenzeit_Ziehschritt_BesonderePunkte)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Bogenzeit_Ziehschritt_Projektor)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
