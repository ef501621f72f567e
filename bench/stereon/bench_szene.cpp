// Hot path of a document window: one mouse-drag step on a full scene.

#include <benchmark/benchmark.h>

#include "Anwendung.h"
#include "Beispieldokument.h"
#include <QImage>
#include <QPainter>

#include <cmath>

#include "kernel/Matrix.h"
#include "kernel/Projektion.h"
#include "scene/Dokumentansicht.h"
#include "scene/Drehsphaere.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"
#include "testbau/Dokumentfenster.h"

namespace {

// Half-width of the scene's range: the axes and coordinate planes run from -R to R, and the sphere
// is fit to the cube's corners at ±R.
constexpr Real R = 5;

// A full scene built straight into TGSzene with no document, then projected and ordered once so
// that each benchmark below starts from a drawable picture. box is declared before szene, so it is
// constructed first and its address can be handed to szene.
struct TVolleSzene {
    TGraphBoxAbbildung box;
    TGSzene szene{&box};
    TDrehSphaere sphaere;

    TVolleSzene()
    {
        DokumentFenster(box, R);
        const TKoord3D ecken[2] = {{R, -R, -R}, {-R, R, R}};
        // The sphere is fit to two opposite corners of the cube, and its radius is then divided by
        // √2, to about 0.71 of the fitted value.
        sphaere.FitToPoints(ecken, 2, 1);
        sphaere.Radius /= std::sqrt(2.0L);
        sphaere.PlaceOnScreen(box, 0, Nullvektor, 0);

        szene.SetRange(Nullvektor, R);
        for (char c : {'X', 'Y', 'Z'}) {
            const int i = szene.AddAxis(c, R, -R);
            szene.SetAxisScale(i, 3);
            szene.ShowAxisNumbers(i, true);
            szene.ShowLabel(i, true);
        }
        for (char c : {'X', 'Y', 'Z'}) szene.AddCoordinatePlane(c, R, -R, R, -R);
        for (int i = 0; i < 16; ++i) {
            // The angle steps by 0.39 rad, so the 16 planes spread over 0 to 5.85 rad, a little
            // less than one turn, while the transparency cycles through 0, 1, 2, 3.
            const Real w = i * 0.39L;
            const int e = szene.AddPlane({std::cos(w), std::sin(2 * w), 0.5L * std::sin(w)},
                                         {std::cos(w), std::sin(w), 0.3L}, {-0.2L, std::cos(2 * w), 1});
            szene.SetTransparency(e, i % 4);
            szene.SetLabel(e, QStringLiteral("E%1").arg(i + 1), 1, 0);
            szene.ShowLabel(e, true);
        }
        // Objects are added by the current count: an even n adds a point and an odd n a line, with
        // coordinates cycling by n % 5, n % 3 and n % 4. A result of zero or less means the object
        // was refused, and the break keeps the loop from running forever.
        while (szene.Objektzahl() < 100) {
            const int n = szene.Objektzahl();
            const int p = (n % 2 == 0) ? szene.AddPoint({Real(n % 5) - 2, Real(n % 3) - 1, 1})
                                       : szene.AddLine({0, Real(n % 4) - 2, 0}, {1, 0.5L, Real(n % 3)});
            if (p <= 0) break;
            szene.SetLabel(p, QStringLiteral("P"), 1, 0);
            szene.ShowLabel(p, true);
            // Lines are labelled as well, but only points get a point form.
            if (szene.Objekt(p).Art == 'P') szene.SetPointForm(p, 0, 1);
        }
        // A fixed start rotation after the reset, followed by projection and ordering in the same
        // order that each drag step uses.
        szene.ResetRotation();
        szene.Rotate(DrehmatrixZ(-0.3490658503988659154L));
        szene.Project(box);
        szene.Order();
    }
};

void BM_Ziehschritt(benchmark::State& state)
{
    Anwendung();
    TVolleSzene v;
    QImage bild(1000, 800, QImage::Format_RGB32);
    const QTransform T = v.box.LogischZuGeraet(1000, 800);
    const TLogPunkt c = v.sphaere.Bildzentrum;
    // The drag covers 120 by 60 logical pixels, starting 300 and 200 away from the sphere's image
    // centre.
    TLogPunkt von{c.x + 300, c.y + 200}, nach{c.x + 420, c.y + 260};
    for (auto _ : state) {
        const TMatrix4 M = v.sphaere.DragRotation(von, nach);
        std::swap(von, nach);  // back and forth: the view stays in range
        v.szene.Rotate(M);
        v.szene.Project(v.box);
        v.szene.Order();
        // Each frame is cleared and redrawn through T, the logical-to-device transform for the
        // 1000 x 800 image.
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setTransform(T);
        v.szene.Draw(p);
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["Objekte"] = v.szene.Objektzahl();
    state.counters["Stuecke"] = v.szene.Stueckzahl();
    state.counters["Beschriftungen"] = double(v.szene.Beschriftungskaesten().size());
}
BENCHMARK(BM_Ziehschritt)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// A click that marks or unmarks: the view is redrawn as it stands, every
// other object marked in turn, on a halo of the screen's marking colour.
void BM_Markieren(benchmark::State& state)
{
    Anwendung();
    TVolleSzene v;
    QImage bild(1000, 800, QImage::Format_RGB32);
    const QTransform T = v.box.LogischZuGeraet(1000, 800);
    bool an = false;
    for (auto _ : state) {
        an = !an;
        // Objects 1, 3, 5 and so on get the same state, so with 100 objects 50 change on each run,
        // marked on one run and unmarked on the next.
        for (int i = 1; i <= v.szene.Objektzahl(); i += 2) v.szene.SetMarked(i, an);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setTransform(T);
        v.szene.Draw(p, QColor(48, 140, 198));
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_Markieren)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same step on the sample lesson of 100 elements with every name shown:
// the placement of its labels is part of each frame.
void BM_ZiehschrittBeispiel(benchmark::State& state)
{
    Anwendung();
    TBeispielansicht beispiel(R);
    TDokumentansicht& ansicht = beispiel.ansicht;
    QImage bild(1000, 800, QImage::Format_RGB32);
    const TLogPunkt c = ansicht.Sphaere().Bildzentrum;
    TLogPunkt von{c.x + 300, c.y + 200}, nach{c.x + 420, c.y + 260};
    for (auto _ : state) {
        ansicht.Drehen(ansicht.Sphaere().DragRotation(von, nach));
        std::swap(von, nach);
        QPainter p(&bild);
        ansicht.Zeichnen(p, bild.rect(), TAusgabemedium::Bildschirm, true, true);
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
    const TGSzene& s = ansicht.Szene();
    state.counters["Beschriftungen"] = double(s.Beschriftungskaesten().size());
    // The overlapping pairs of the label boxes from the call with false and from the default call
    // are reported as before and after.
    state.counters["UeberlappendVorher"] = UeberlappendePaare(s.Beschriftungskaesten(false));
    state.counters["UeberlappendNachher"] = UeberlappendePaare(s.Beschriftungskaesten());
}
BENCHMARK(BM_ZiehschrittBeispiel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The placement alone in that lesson's scene: a projection with and
// without the labels placed after it.
void BM_Beschriftungsplatz(benchmark::State& state)
{
    Anwendung();
    TBeispielansicht beispiel(R);
    TDokumentansicht& ansicht = beispiel.ansicht;
    TGSzene& s = ansicht.Szene();
    // Arg 0 measures the projection alone, and Arg 1 adds the label location of object 1, so the
    // difference between them is the cost of the placement.
    const bool platzieren = state.range(0) != 0;
    for (auto _ : state) {
        s.Project(ansicht.Abbildung());
        if (platzieren) benchmark::DoNotOptimize(s.Beschriftungsort(1));
    }
}
BENCHMARK(BM_Beschriftungsplatz)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Ordnen(benchmark::State& state)
{
    Anwendung();
    TVolleSzene v;
    // Only the ordering runs here, repeated on the scene as the constructor projected it, so
    // rotation and projection add nothing to the time.
    for (auto _ : state) v.szene.Order();
    state.counters["Stuecke"] = v.szene.Stueckzahl();
}
BENCHMARK(BM_Ordnen)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The reference order with every pair compared, to show what the pruning saves.
void BM_OrdnenVollstaendig(benchmark::State& state)
{
    Anwendung();
    TVolleSzene v;
    for (auto _ : state) v.szene.OrderVollstaendig();
}
BENCHMARK(BM_OrdnenVollstaendig)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
