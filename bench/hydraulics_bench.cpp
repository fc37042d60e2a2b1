// One call of the landing gear (a half step of the flight model): the
// aircraft standing on its three legs, and rolling with the brakes on.
#include <benchmark/benchmark.h>

#include <vector>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LandingGearFields.h"
#include "Z26_LndGear.h"

namespace {

constexpr double kHalfStep = 1.0 / 120.0;

void GearStep(benchmark::State& state, double speed, bool braking) {
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    SetField<double>(block.data(), GenericBlock::kTerrainAltitude, 78.3);
    FlightModelOutputArea& motion = *GenericBlock::AreaAt<FlightModelOutputArea>(block.data());
    motion.altitude = 78.3 + Z26_LndGear::kGearHeight - 0.2;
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
