// The exact form of a measured value ("Wurzeln exakt ausgeben"), as each
// measurement message and list hint asks for it: a root found early, and a
// value with no form, which tries every radicand up to 1000.

#include <benchmark/benchmark.h>

#include "kernel/Wurzelform.h"
#include "kernel/Zahlhilfen.h"

#include <cmath>

static void BM_Wurzelform(benchmark::State& state)
{
    const Real werte[] = {8 / std::sqrt(Real(3)), Pi};
    const Real x = werte[state.range(0)];
    for (auto _ : state) {
        const TWurzelform w = Wurzelform(x, 100);
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_Wurzelform)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
