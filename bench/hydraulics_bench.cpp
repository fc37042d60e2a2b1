// One call of the landing gear (a half step of the flight model): the
// aircraft standing on its three legs, and rolling with the brakes on; one
// step of the hydraulic systems.
#include <benchmark/benchmark.h>

#include <vector>

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "ElexBusTable.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LandingGearFields.h"
#include "TerrainOut.h"
#include "Z26_Hyd.h"
#include "Z26_LndGear.h"

namespace {

constexpr double kHalfStep = 1.0 / 120.0;

void GearStep(benchmark::State& state, double speed, bool braking) {
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    SetField<double>(block.data(), terrain_out::kTerrainAltitude, 78.3);
    FlightModelOutputArea& motion = *GenericBlock::AreaAt<FlightModelOutputArea>(block.data());
    motion.altitude = 78.3 + Z26_LndGear::kGearHeight - 0.2;
    SetField<double>(block.data(), terrain_out::kHeightAboveTerrain, Z26_LndGear::kGearHeight - 0.2);
    motion.u = speed;
    SetField<std::uint8_t>(block.data(), landing_gear_fields::kParkBrake, braking ? 1 : 0);
    Z26_LndGear gear(block.data());
    gear.Initialise();
    for (int i = 0; i < 10; ++i) gear.Iterate(kHalfStep);
    for (auto _ : state) {
        gear.Iterate(kHalfStep);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["onGround"] = gear.IsOnGround() ? 1 : 0;
}

void BM_Z26_LndGearStep(benchmark::State& state) { GearStep(state, 0.0, false); }
void BM_Z26_LndGearStepRollingBraked(benchmark::State& state) { GearStep(state, 40.0, true); }

}  // namespace

BENCHMARK(BM_Z26_LndGearStep);
BENCHMARK(BM_Z26_LndGearStepRollingBraked);

// One step of the hydraulic systems in their slot, both engines running and
// the systems settled at 3000 psi; successive iterations cycle through the
// three phases, so the mean is that of the phases. Also with debug page 14
// selected.
namespace {

void HydStep(benchmark::State& state, bool page14) {
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    for (ElexBusRecord& b : GenericBlock::AreaAt<ElexBusTableArea>(block.data())->bus) b.powered = 1;
    for (std::uint8_t& c : GenericBlock::AreaAt<ElecConsumerPower>(block.data())->supplied) c = 1;
    for (std::size_t b = 97178; b <= 97184; ++b) block[b] = 1;
    for (std::size_t e = 0; e < 2; ++e) {
        SetField<double>(block.data(), 47328 + 224 * e, 60.0);
        block[47418 + 224 * e] = 1;
    }
    for (std::size_t b : {49108, 49109, 49110}) block[b] = 1;
    SetField<double>(block.data(), 42328, 101325.0);
    SetField<double>(block.data(), 49416, 300000.0);
    if (page14) SetField<std::int16_t>(block.data(), GenericBlock::kDebugSelectedPage, 14);
    Z26_Hyd hyd(block.data());
    hyd.Initialise();
    for (int i = 0; i < 900; ++i) hyd.Iterate(4.0 / 60.0);
    int subPage = 0;
    for (auto _ : state) {
        if (page14) SetField<std::int16_t>(block.data(), GenericBlock::kDebugSelectedSubPage, subPage++ % 12);
        hyd.Iterate(4.0 / 60.0);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["greenBar"] = GetField<double>(block.data(), 47944);
}

void BM_HydIterate(benchmark::State& state) { HydStep(state, false); }
void BM_HydIteratePage14(benchmark::State& state) { HydStep(state, true); }

}  // namespace

BENCHMARK(BM_HydIterate);
BENCHMARK(BM_HydIteratePage14);
