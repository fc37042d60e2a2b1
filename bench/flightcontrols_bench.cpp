// The flight controls over the block of an aircraft flying at 10,000 ft and
// 250 kt, with a stick input:
//  - BM_ComputersStep: one step of all five computers (PRIM 1 to 3, SEC 1 and
//    2), OPERATIVE in NORMAL law: bus reading, sensor selection, status,
//    characteristic speeds, the pitch, roll, spoiler and yaw laws, servo
//    drive and trim;
//  - BM_FltCtlsIterate: one step of the flight-control model with its
//    computers, concentrators, surfaces, jacks, THS actuator, rudder trim
//    unit and backup module, the debug page not selected;
//  - BM_FlapSysIterate: one step of the slat/flap system;
//  - BM_FlightModelStep: one step of the flight rig (the flight model with
//    the real flight controls, slat/flap system, ADIRS and radio altimeters)
//    trimmed at 10,000 ft and 250 kt.
// The sensor stand-ins of the tests source the buses once before the first
// three; their timing is of the models alone. Allocations during the timed
// steps are counted, through a replaced global operator new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "AirDataArea.h"
#include "AtmosphereStructures.h"
#include "BlockField.h"
#include "CAtmosphere.h"
#include "ComputerRig.h"
#include "ElecConsumerPower.h"
#include "FlightRig.h"
#include "SimManager.h"
#include "TerrainOut.h"
#include "Z26_FlapSys.h"
#include "Z26_FltCtls.h"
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
    std::memcpy(static_cast<unsigned char*>(block) + AirDataArea::kOffset, &air, sizeof air);
    SetField<double>(block, 42608, h);
    SetField<double>(block, kAirspeed, air.trueAirspeed);
    SetField<double>(block, kRecordPitch, 3.0);
    SetField<double>(block, kTrueAlpha, 3.0 / 57.29577951308232);
    SetField<double>(block, kLoadFactor, 1.0);
    SetField<double>(block, terrain_out::kHeightAboveTerrain, h);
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

// The block of the flying aircraft with every supply and the F/CTL push
// buttons in, the sensors' buses sourced once.
struct ModelBlock {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize, 0);
    ModelBlock() {
        FlyingBlock(block.data());
        for (std::uint8_t& c : GenericBlock::AreaAt<ElecConsumerPower>(block.data())->supplied) c = 1;
        for (std::size_t b : {97263, 97264, 97265, 97275, 97276, 97277}) block[b] = 1;
        SetField<double>(block.data(), kGreenPressure, 206.84);
        SetField<double>(block.data(), kBluePressure, 206.84);
        SetField<double>(block.data(), kYellowPressure, 206.84);
        SetField<std::uint32_t>(block.data(), 97804, 1);
        standin::AdiruStandIn adirus(block.data());
        standin::SfccStandIn sfcc(block.data());
        adirus.Update();
        sfcc.Update();
    }
};

void BM_FltCtlsIterate(benchmark::State& state) {
    ModelBlock b;
    Z26_FltCtls model(b.block.data());
    model.Initialise();
    SetField<double>(b.block.data(), 88400, 10.0);
    SetField<double>(b.block.data(), 88408, 5.0);
    for (int i = 0; i < 600; ++i) model.Iterate(1.0 / 60.0);  // operative, the laws settled
    const long before = g_allocations.load();
    for (auto _ : state) {
        model.Iterate(1.0 / 60.0);
        benchmark::DoNotOptimize(model.Out());
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["law"] = model.Out().pitchLaw;
    state.counters["status"] = model.Out().computers[kRecordPrim1].status;
}
BENCHMARK(BM_FltCtlsIterate);

void BM_FlapSysIterate(benchmark::State& state) {
    ModelBlock b;
    Z26_FlapSys flaps(b.block.data());
    flaps.Initialise();
    b.block[97750] = 1;  // lever 1
    for (int i = 0; i < 300; ++i) flaps.Iterate(4.0 / 60.0);
    const long before = g_allocations.load();
    for (auto _ : state) {
        flaps.Iterate(4.0 / 60.0);
        benchmark::DoNotOptimize(flaps.Data());
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["config"] = GetField<std::int32_t>(b.block.data(), 44412);
}
BENCHMARK(BM_FlapSysIterate);

void BM_FlightModelStep(benchmark::State& state) {
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    FlightRig rig(block.data(), 50000.0);
    SimManager manager(block.data());
    constexpr double kKnot = 0.5144456333854638;
    manager.RepositionInAir({45.7, 0.0, 90.0, 3048.0, 50000.0, 250.0 * kKnot, 2.0, 0.0, 0.0, 0.0});
    rig.SetThrust(127000.0);
    for (int i = 0; i < 60 * 300 && block[GenericBlock::kRepositionInProgress]; ++i) rig.Step();
    SetField<std::int32_t>(block.data(), GenericBlock::kSimStateWord, 3);
    rig.Run(12.0);
    const long before = g_allocations.load();
    for (auto _ : state) {
        rig.Step();
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["law"] = rig.Controls().Out().pitchLaw;
}
BENCHMARK(BM_FlightModelStep);
}  // namespace
