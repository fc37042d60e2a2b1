// One step of all five flight-control computers (PRIM 1 to 3, SEC 1 and 2),
// OPERATIVE in NORMAL law over the block of an aircraft flying at 10,000 ft
// and 250 kt, with a stick input: bus reading, sensor selection, status,
// characteristic speeds, the pitch, roll, spoiler and yaw laws, servo drive
// and trim. The sensor stand-ins of the tests source the buses once before;
// the timing is of the computers alone. Allocations during the timed steps
// are counted, through a replaced global operator new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "AtmosphereStructures.h"
#include "BlockField.h"
#include "CAtmosphere.h"
#include "ComputerRig.h"
#include "FccFields.h"
#include "GenericBlockMap.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace fcc_fields;

// The block of steady flight at 10,000 ft and 250 kt CAS, clean, with all
// hydraulic systems and both engines running.
void FlyingBlock(void* block) {
    constexpr double kKnot = 0.5144456333854638;
    const double h = 3048.0;
    CAtmosphere atmosphere(0);
    AirDataRecord air;
    atmosphere.GetAirData(h, atmosphere.CasToTas(250.0 * kKnot, h), air);
    std::memcpy(static_cast<unsigned char*>(block) + GenericBlock::kAirDataRecord, &air, sizeof air);
    SetField<double>(block, 42608, h);
    SetField<double>(block, kAirspeed, air.trueAirspeed);
    SetField<double>(block, kRecordPitch, 3.0);
    SetField<double>(block, kTrueAlpha, 3.0 / 57.29577951308232);
    SetField<double>(block, kLoadFactor, 1.0);
    SetField<double>(block, GenericBlock::kHeightAboveTerrain, h);
    SetField<double>(block, kWeight, 180000.0);
    SetField<double>(block, kEngine1N1, 80.0);
    SetField<double>(block, kEngine2N1, 80.0);
    SetField<double>(block, 98832, 0.5);
    SetField<double>(block, 98864, 0.5);
    SetField<std::int32_t>(block, kFlapConfig, 1);
    for (std::size_t b : {kGreenPressurised, kBluePressurised, kYellowPressurised, kEngine1Running, kEngine2Running,
                          kLgciu1Valid, kLgciu2Valid, kEngineOutYawAssist})
        SetField<std::uint8_t>(block, b, 1);
}

void BM_ComputersStep(benchmark::State& state) {
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    FlyingBlock(block.data());
    ComputerRig rig(block.data());
    rig.SetSticks(2.0, 3.0, 1.0);
    for (int i = 0; i < 600; ++i) rig.Step();  // operative, the laws settled
    rig.SetSensorsRunning(false);
    const long before = g_allocations.load();
    for (auto _ : state) {
        rig.Step();
        benchmark::DoNotOptimize(rig.Out());
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["status"] = rig.Record(kRecordPrim1).status;
    state.counters["law"] = rig.Prim(0).GetPitchLaw();
    state.counters["pitchCmd"] = rig.Prim(0).GetPitchCommand();
}
BENCHMARK(BM_ComputersStep);
}  // namespace
