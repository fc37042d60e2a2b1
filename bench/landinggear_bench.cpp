// One call of the landing-gear model, a half step of the flight model, with
// the aircraft rolling at 30 kt on its gear, braking on the pedals and
// steering with the tiller, every supply powered: the mean over the calls is
// the mean of the eight phases of its cycle.
#include <benchmark/benchmark.h>

#include <vector>

#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "GenericBlockMap.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"
#include "Z26_LndGear.h"

namespace {

constexpr double kHalfStep = 1.0 / 120.0;
constexpr double k30Kt = 30.0 * 0.5144456333854638;

void BM_LndGearIterate(benchmark::State& state) {
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    void* b = block.data();
    for (std::uint8_t& c : GenericBlock::AreaAt<ElecConsumerPower>(b)->supplied) c = 1;
    auto* supplies = GenericBlock::AreaAt<AnnunciatorSupplyArea>(b);
    supplies->bankSys1 = supplies->bankSys2 = supplies->bankStInv = supplies->bankEss = AnnunciatorSupplyArea::kDim;
    for (std::uint8_t& u : supplies->unit) u = AnnunciatorSupplyArea::kDim;
    SetField<double>(b, terrain_out::kHeightAboveTerrain, 4.6);
    SetField<double>(b, 59288, 206.84);
    for (std::size_t f : {59280, 59312, 59392, 59472, 97504, 97757}) SetField<std::uint8_t>(b, f, 1);
    SetField<double>(b, undercarriage_fields::kForwardSpeed, k30Kt);
    SetField<double>(b, undercarriage_fields::kGroundSpeed, k30Kt);
    SetField<double>(b, undercarriage_fields::kYawRate, 0.02);
    SetField<double>(b, 88432, 0.8);   // left pedal
    SetField<double>(b, 88440, 0.8);   // right pedal
    SetField<double>(b, 88416, 30.0);  // tiller
    Z26_LndGear gear(b);
    gear.Initialise();
    for (int i = 0; i < 16; ++i) gear.Iterate(kHalfStep);
    for (auto _ : state) {
        gear.Iterate(kHalfStep);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["onGround"] = gear.IsOnGround() ? 1 : 0;
    state.counters["brakeForce"] = gear.GetData().brakeForce[0];
}
BENCHMARK(BM_LndGearIterate);

}  // namespace
