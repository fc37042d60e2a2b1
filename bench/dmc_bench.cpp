// One step of the display-management computers' model with the three DMCs
// powered and the sensors on the buses: every formatter of every DMC, the
// switching and the six display units' copies.
#include <benchmark/benchmark.h>

#include "PoweredDmcs.h"

static void BM_Z26_DisplaySystemStep(benchmark::State& state) {
    PoweredDmcs p;  // settled filters and a full TCAS cycle
    for (auto _ : state) {
        p.model.Iterate(1.0 / 60.0);
        benchmark::DoNotOptimize(p.block.data());
    }
    state.counters["dmc1_valid"] = p.model.GetData().dmc[0].valid;
}
BENCHMARK(BM_Z26_DisplaySystemStep)->Unit(benchmark::kMicrosecond);
