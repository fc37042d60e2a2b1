// One step of the display-management computers' model with the three DMCs
// powered and the sensors on the buses: every formatter of every DMC, the
// switching and the six display units' copies.
#include <benchmark/benchmark.h>

#include <vector>

#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "Z26_DisplaySystem.h"

namespace {
struct Powered {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    KTP0001_02_ArincBus bus1{1, ArincBusArea::InBlock(block.data(), 1)};
    Z26_DisplaySystem model{block.data()};

    Powered() {
        model.Initialise();
        model.SetAircraftFit(8);
        for (std::size_t b : {55312u, 55392u, 55552u, 55952u, 56192u, 97696u, 97697u, 97704u, 97705u, 97795u, 97796u})
            block[b] = 1;
        auto signal = [this](int s, double v, int firstLri) {
            for (int slot = 0; slot < 3; ++slot) {
                bus1.SetSource(s, slot, firstLri + slot);
                bus1.SetLriPowered(true, firstLri + slot);
                bus1.WriteSignal(s, v, 1, firstLri + slot, slot, true);
            }
        };
        for (auto [s, v] : {std::pair{40, 3048.0}, {42, 1013.25}, {43, 0.5}, {44, 128.6}, {47, 0.0}, {48, 150.0}})
            signal(s, v, 1);
        for (auto [s, v] : {std::pair{19, 0.0}, {20, 90.0}, {21, 2.0}, {22, 1.0}, {23, 150.0}, {29, 91.0}, {17, 51.5},
                            {18, -0.4}})
            signal(s, v, 4);
        for (int i = 0; i < 600; ++i) model.Iterate(1.0 / 60.0);  // settled filters and a full TCAS cycle
    }
};
}  // namespace

static void BM_Z26_DisplaySystemStep(benchmark::State& state) {
    Powered p;
    for (auto _ : state) {
        p.model.Iterate(1.0 / 60.0);
        benchmark::DoNotOptimize(p.block.data());
    }
    state.counters["dmc1_valid"] = p.model.GetData().dmc[0].valid;
}
BENCHMARK(BM_Z26_DisplaySystemStep)->Unit(benchmark::kMicrosecond);
