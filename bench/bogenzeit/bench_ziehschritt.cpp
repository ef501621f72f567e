// One mouse-move step of a drag as the window runs it: the model moves the
// grabbed point and recomputes, then the screen's picture is painted anew
// in a screen-sized buffer: the background put back where the last figure
// was, the graphs, the characteristic points with their labels; also in
// the projector mode.
#include "curves/Kurvenbild.h"
#include "curves/Kurvenmodell.h"
#include "curves/Wertetabelle.h"
#include "curves/Zahltext.h"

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

void Ziehschritte(benchmark::State& state, bool besonderePunkte, bool projektor = false, bool tangenteUndTabelle = false)
{
    SorgeFuerAnwendung();
    QImage puffer(1920, 1080, QImage::Format_RGB32);
    TKurvenmodell modell;
    modell.BildgroesseSetzen(puffer.width(), puffer.height());
    modell.ProjektorSetzen(projektor);
    modell.BesonderePunkteSetzen(besonderePunkte);
    modell.SchaubildUmschalten(1);
    modell.SchaubildUmschalten(2);
    modell.NeueKurvenart(4);
    for (auto [x, y] : {std::pair{-2.0, 1.0}, {-1.0, -1.0}, {0.0, 0.5}, {1.0, -1.0}, {2.0, 1.5}})
        modell.Druecken(x, y);
    modell.DeformierenSetzen(true);
    modell.Bewegen(0, 0.5, false);
    modell.Druecken(0, 0.5);
    QFont schrift;
    schrift.setPixelSize(projektor ? 24 : 16);
    schrift.setBold(projektor);
    Bildschirmbild bildschirm;
    const Abbildung& abb = modell.Bildabbildung();
    if (tangenteUndTabelle) {
        // A tangent fixed with its equation (and the normal's) beside the
        // point, which follows the drag.
        modell.BeendeZiehen();
        modell.NormaleSetzen(true);
        modell.LesemodusStarten(Lesemodus::Tangente);
        modell.LesestelleSetzen(-1.5);
        modell.TangenteFestlegen();
        modell.LesemodusBeenden();
        modell.Bewegen(0, 0.5, false);
        modell.Druecken(0, 0.5);
    }
    // The value table as its window fills it on every picture: the rows of
    // −5 … 5 in steps of 0,5 with f, f′, f″, each cell's text.
    const Wertebereich bereich = PruefeWertebereich(QStringLiteral("-5"), QStringLiteral("5"), QStringLiteral("0,5"));

    int bild = 0;
    for (auto _ : state) {
        // The mouse wanders up and down one pixel row at a time.
        const int py = abb.UrsprungY - 100 + (bild++ % 200);
        modell.Bewegen(abb.WeltX(abb.UrsprungX), abb.WeltY(py), true);
        bildschirm.Male(puffer, BildinhaltAus(modell, schrift));
        benchmark::DoNotOptimize(puffer.constBits());
        if (tangenteUndTabelle) {
            QString zellen;
            for (const Wertezeile& z : Wertetabelle(modell.AktuelleKurve(), bereich))
                for (double w : {z.x, z.f, z.f1, z.f2})
                    zellen += ZahlFest2(w, modell.Dezimal());
            benchmark::DoNotOptimize(zellen.constData());
        }
    }
}

void BM_Bogenzeit_Ziehschritt(benchmark::State& state)
{
    Ziehschritte(state, false);
}

// With a fixed tangent (and its normal) and the value table open.
void BM_Bogenzeit_Ziehschritt_TangenteTabelle(benchmark::State& state)
{
    Ziehschritte(state, false, false, true);
}

void BM_Bogenzeit_Ziehschritt_BesonderePunkte(benchmark::State& state)
{
    Ziehschritte(state, true);
}

// The projector's thick lines cost more to stroke.
void BM_Bogenzeit_Ziehschritt_Projektor(benchmark::State& state)
{
    Ziehschritte(state, true, true);
}

}  // namespace

BENCHMARK(BM_Bogenzeit_Ziehschritt)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Bogenzeit_Ziehschritt_TangenteTabelle)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Bogenzeit_Ziehschritt_BesonderePunkte)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Bogenzeit_Ziehschritt_Projektor)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
