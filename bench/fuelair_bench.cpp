// One step of each fuel and air model from a settled, named state: the fuel
// system burning from 60,000 kg with its pumps on (with and without its debug
// page selected), the pneumatic system with both engines bleeding into the
// packs, the weight and balance computer and the oxygen model.
#include <benchmark/benchmark.h>

#include <vector>

#include "BlockField.h"
#include "COxygen.h"
#include "DebugPageArea.h"
#include "FuelAirInputs.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_FuelSystem.h"
#include "KTP0001_02_PneumaticSystem.h"
#include "KTP0001_02_Wbc.h"
#include "PneumaticSystemOut.h"
#include "StartupPause.h"

namespace {
constexpr double kGroupStep = 4.0 / 60.0;
using namespace fuelair_inputs;

void NoPause(int) {}

// A block powered on the ground, engines running, fuel panel normal.
struct Powered {
    // The bytes start at zero, so a switch or input not set below is off. The vector is not
    // resized later, which keeps the pointers held by the models valid.
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize, 0);
    Powered() {
        SetStartupPause(NoPause);
        unsigned char* b = block.data();
        for (int bus : {kAc1, kAc2, kAcEss, kDc1, kDc2, kBatBus}) b[BusPowered(bus)] = 1;
        b[kApuFuelSupply] = 1;
        b[kGearOnGround0] = b[kGearOnGround1] = b[kGearOnGround2] = 1;
        auto& panel = *reinterpret_cast<FuelPanelSwitches*>(b + FuelPanelSwitches::kOffset);
        // The values are assigned by position, so they depend on the order of the fields in
        // FuelPanelSwitches; a field added or moved there changes what this line sets.
        panel = {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0};
        b[kEngineMaster] = b[kEngineMaster + 1] = 1;
        for (int e = 0; e < 2; ++e) {
            // Two engines at 720 kg/h draw 0.4 kg/s, or about 0.027 kg in a step of 4/60 s.
            SetField<double>(b, ForEngine(kEngineFuelFlow, e), 720.0);  // kg/h: the tanks outlast the benchmark
            SetField<double>(b, ForEngine(kEngineSpeed, e), 80.0);
            b[ForEngine(kEngineRunning, e)] = 1;
        }
        // Static and total pressure are equal, which means no dynamic pressure: the aircraft is
        // standing still at sea level.
        SetField<double>(b, kStaticPressure, 101325.0);
        SetField<double>(b, kTotalPressure, 101325.0);
        SetField<double>(b, kStaticAirTemperature, 15.0);
        SetField<double>(b, kSpeedFactor, 1.0);
        SetField<double>(b, kGrossMass, 200000.0);
        auto& air = *GenericBlock::AreaAt<AirPanelSwitches>(b);
        air.pack1 = air.pack2 = air.eng1Bleed = air.eng2Bleed = air.hotAir1 = air.hotAir2 = 1;
    }
    ~Powered() { SetStartupPause(nullptr); }
};

// The base class is constructed first, so the block is already powered when the fuel model is
// built on it. On destruction the model goes first and the block after it.
struct Burning : Powered {
    KTP0001_02_FuelSystem fuel{block.data()};
    explicit Burning(bool debug) {
        const int record = GenericBlock::InitialConditionRecord(GenericBlock::kIcFuel);
        // The fuel load is entered as an initial condition, a value with its valid flag, and both
        // are in place before the first step.
        SetField<double>(block.data(), GenericBlock::InitialConditionValueOffset(record), 60000.0);
        block[GenericBlock::InitialConditionValidOffset(record)] = 1;
        if (debug) GenericBlock::AreaAt<DebugPageArea>(block.data())->selectedPage = KTP0001_02_FuelSystem::kDebugPageId;
        // 1800 steps of 4/60 s are 120 simulated seconds, enough to be past the filling and the
        // start of the pumps.
        for (int i = 0; i < 15 * 120; ++i) fuel.Iterate(kGroupStep);
    }
};

// Shared by both fuel benchmarks. The debug page is the one difference between them, so the gap
// between their times is the cost of that page.
void FuelStep(benchmark::State& state, bool debug) {
    Burning rig(debug);
    for (auto _ : state) {
        rig.fuel.Iterate(kGroupStep);
        // Makes the compiler treat the block as read here, so the stores of the step cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
    state.counters["fuelKg"] = GenericBlock::AreaAt<FuelQuantityArea>(rig.block.data())->totalFuel;
}

void BM_FuelSystemIterate(benchmark::State& state) { FuelStep(state, false); }
void BM_FuelSystemIterateWithDebugPage(benchmark::State& state) { FuelStep(state, true); }

void BM_PneumaticSystemIterate(benchmark::State& state) {
    Powered rig;
    KTP0001_02_PneumaticSystem air(rig.block.data());
    // The same 120 simulated seconds as for the fuel, so that flows and pressures have built up
    // before timing.
    for (int i = 0; i < 15 * 120; ++i) air.Iterate(kGroupStep);
    for (auto _ : state) {
        air.Iterate(kGroupStep);
        benchmark::ClobberMemory();
    }
    const auto* out = GenericBlock::AreaAt<PneumaticArea>(rig.block.data());
    state.counters["pack1Flow"] = out->pack[0].flow;
    state.counters["mixerFlow"] = out->node[PneumaticArea::kMixer].flow;
}

void BM_WbcIterate(benchmark::State& state) {
    // The fuel rig is used for the quantities its model has left in the block. That model is not
    // stepped in the loop, so the computer works on a constant load.
    Burning rig(false);
    KTP0001_02_Wbc wbc(rig.block.data());
    wbc.SetAircraftFit(8);
    for (int i = 0; i < 100; ++i) wbc.Iterate(kGroupStep);
    for (auto _ : state) {
        wbc.Iterate(kGroupStep);
        benchmark::ClobberMemory();
    }
    state.counters["cg"] = wbc.GetCg();
}

void BM_OxygenIterate(benchmark::State& state) {
    Powered rig;
    COxygen oxygen(rig.block.data());
    // Initialise comes before the aircraft fit, and both before the 100 settling steps, about 6.7
    // simulated seconds.
    oxygen.Initialise();
    oxygen.SetAircraftFit(8);
    for (int i = 0; i < 100; ++i) oxygen.Iterate(kGroupStep);
    for (auto _ : state) {
        oxygen.Iterate(kGroupStep);
        benchmark::ClobberMemory();
    }
    state.counters["pressurePa"] = oxygen.GetPressure();
}
}  // namespace

BENCHMARK(BM_FuelSystemIterate);
BENCHMARK(BM_FuelSystemIterateWithDebugPage);
BENCHMARK(BM_PneumaticSystemIterate);
BENCHMARK(BM_WbcIterate);
BENCHMARK(BM_OxygenIterate);
