// One update of the electrical network on external power (with and without
// its debug page selected) and one of the lights model, settled first.
#include <benchmark/benchmark.h>

#include <vector>

#include "DebugPageArea.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "ElexInputFields.h"
#include "GenericBlockMap.h"
#include "Z26_Elex.h"
#include "Z26_Lights.h"

namespace {

// A step of 4/60 s is about 66.7 ms of simulated time, so the 600 settling steps in the
// constructor cover 40 s.
constexpr double kGroupStep = 4.0 / 60.0;

// A block on the ground with the ELEC panel normal and external power A selected.
struct OnExternalPower {
    // The block is declared before the two models because members are built in declaration order
    // and both constructors take its address. It must keep its size afterwards, since a
    // reallocation would leave them with a dangling pointer.
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize, 0);
    Z26_Elex elex{block.data()};
    Z26_Lights lights{block.data()};

    // Sets the switches first, then initialises and settles both models. A negative debugSubPage
    // leaves the page selection at zero.
    explicit OnExternalPower(int debugSubPage) {
        auto* b = block.data();
        b[elex_fields::kGearLeftOnGround] = b[elex_fields::kGearRightOnGround] = 1;
        b[GenericBlock::kGroundPowerConnected] = 1;
        auto* s = GenericBlock::AreaAt<ElecPanelSwitches>(b);
        for (std::uint8_t* p : {&s->bat1, &s->bat2, &s->apuBat, &s->galley, &s->commercial, &s->acEssFeed,
                                &s->busTie, &s->idg1, &s->idg2, &s->gen1, &s->gen2, &s->apuGen})
            *p = 1;
        s->extA = 1;
        if (debugSubPage >= 0) {
            auto* page = GenericBlock::AreaAt<DebugPageArea>(b);
            page->selectedPage = Z26_Elex::kDebugPageId;
            page->selectedSubPage = static_cast<std::int16_t>(debugSubPage);
        }
        elex.Initialise();
        lights.Initialise();
        // The network steps before the lights, so each lights step follows the bus state of the
        // same pass.
        for (int i = 0; i < 600; ++i) {
            elex.Iterate(kGroupStep);
            lights.Iterate(kGroupStep);
        }
    }
};

// Reads the bus table after the timing, so the counters show the state in which the run ended.
void Report(benchmark::State& state, const std::vector<unsigned char>& block) {
    const auto* table = GenericBlock::AreaAt<ElexBusTableArea>(block.data());
    state.counters["AC1source"] = table->bus[kBusAc1].sourceId;
    state.counters["DCESSpowered"] = table->bus[kBusDcEss].powered;
}

void BM_ElexOnExternalPower(benchmark::State& state) {
    OnExternalPower rig(-1);
    for (auto _ : state) {
        rig.elex.Iterate(kGroupStep);
        benchmark::ClobberMemory();
    }
    Report(state, rig.block);
}

// The benchmark argument is the debug sub-page, selected before settling.
void BM_ElexWithDebugPage(benchmark::State& state) {
    OnExternalPower rig(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rig.elex.Iterate(kGroupStep);
        benchmark::ClobberMemory();
    }
    Report(state, rig.block);
}

// Only the lights are stepped in the timed loop; the network stays as the constructor settled it.
void BM_LightsStep(benchmark::State& state) {
    OnExternalPower rig(-1);
    for (auto _ : state) {
        rig.lights.Iterate(kGroupStep);
        benchmark::ClobberMemory();
    }
    Report(state, rig.block);
}

}  // namespace

BENCHMARK(BM_ElexOnExternalPower);
// DenseRange includes both ends, giving eleven runs, for sub-pages 0 to 10.
BENCHMARK(BM_ElexWithDebugPage)->DenseRange(0, 10);
BENCHMARK(BM_LightsStep);
