// One step of each APU and utility model from a settled, named state: the APU
// while it starts, the ice protection, fire protection, doors, clock, radio
// communications and DDRMI interface with their supplies on.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "AirDataArea.h"
#include "ArincBusArea.h"
#include "CComms.h"
#include "DdrmiInterface.h"
#include "Doors.h"
#include "ElecConsumerPower.h"
#include "ElexBusTable.h"
#include "FireSystemModel.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "NavRadioArea.h"
#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "PhaseOfFlightOut.h"
#include "UndercarriageOut.h"
#include "Z26_Apu.h"
#include "Z26_ApuOut.h"
#include "Z26_Clock.h"
#include "Z26_IceProt.h"

namespace {

// At 4/60 s a step, 15 steps make one second of model time, which is how the step counts of the
// settling loops below turn into seconds.
constexpr double kGroupStep = 4.0 / 60.0;

// A block with every bus and consumer supply on, the annunciators supplied,
// parked at sea level with fuel at the APU.
struct PoweredBlock {
    // Value-initialised to zero, so each input the constructor leaves alone reads 0. The models
    // take a raw pointer into this storage when they are built and get no block in Iterate, so the
    // vector must outlive them and must not be resized.
    std::vector<unsigned char> bytes = std::vector<unsigned char>(GenericBlock::kSize, 0);

    PoweredBlock() {
        void* b = bytes.data();
        auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(b);
        for (ElexBusRecord& r : buses->bus) r.powered = 1;
        for (std::uint8_t& s : GenericBlock::AreaAt<ElecConsumerPower>(b)->supplied) s = 1;
        auto* a = GenericBlock::AreaAt<AnnunciatorSupplyArea>(b);
        a->bankSys1 = a->bankSys2 = a->bankStInv = a->bankEss = 2;
        for (std::uint8_t& u : a->unit) u = 1;
        SetField<double>(b, 42368, 288.15);
        SetField<double>(b, AirDataArea::kDensity, 1.2);
        SetField<double>(b, 42432, 15.0);
        SetField<std::int32_t>(b, phase_of_flight::kEcamPhase, 1);
        SetField<float>(b, 57456, 28.84f);
        SetField<double>(b, GenericBlock::kSpeedFactor, 1.0);
        SetField<std::uint32_t>(b, GenericBlock::kSimUtcTime, 1700000000u);
        bytes[48378] = 1;
        // The braced list needs one element type, so the bare offset is spelled as std::size_t to
        // match the named ones.
        for (std::size_t g : {undercarriage_fields::kOnGroundSaved, undercarriage_fields::kOnGround, std::size_t{49110}}) bytes[g] = 1;
    }
    void* Block() { return bytes.data(); }
};

// Times one step of a model per iteration.
template <class Step>
void TimeSteps(benchmark::State& state, Step step) {
    // The step comes in by value, but the lambdas capture their model by reference, so the copy
    // still advances the caller's model and its state carries over from one iteration to the next.
    for (auto _ : state) {
        step();
        // Makes the compiler assume that memory is read here, so that the stores a step makes into
        // the block can't be dropped as dead.
        benchmark::ClobberMemory();
    }
}

// The APU from MASTER SW to the starter engaged, 30 s in.
struct StartingApu {
    // Declared before apu, so it is destroyed after it: the model never outlives the block when
    // the rig goes away.
    PoweredBlock block;
    std::unique_ptr<Z26_Apu> apu;

    StartingApu() { Restart(); }
    void Restart() {
        // The move assignment takes over the new vector's storage, so Block() returns another
        // address afterwards. The APU has to be built again on it, and the panel bytes set again,
        // since the fresh block has both switches at 0.
        block = PoweredBlock();
        apu = std::make_unique<Z26_Apu>(block.Block());
        block.bytes[apu_out::kPanel + apu_out::kPanelMasterSwitch] = 1;
        block.bytes[apu_out::kPanel + apu_out::kPanelStart] = 1;
        // 450 steps of 4/60 s are 30 s with both panel bytes set; the start byte is cleared only
        // after them, while the master switch stays on.
        for (int i = 0; i < 450; ++i) apu->Iterate(kGroupStep);
        block.bytes[apu_out::kPanel + apu_out::kPanelStart] = 0;
    }
    // Tells the timed loop whether the model is still in the state being measured.
    bool Starting() const { return apu->GetCore().GetState() == ApuCore::kStarting; }
};

void BM_ApuStarting(benchmark::State& state) {
    StartingApu rig;
    for (auto _ : state) {
        // A start ends by itself, so this model can't be settled once and stepped for ever as the
        // others are. The test comes before the step: the step that leaves kStarting is still
        // timed, and the restart, with its 450 steps, waits for the next iteration and runs with
        // the clock paused.
        if (!rig.Starting()) {
            state.PauseTiming();
            rig.Restart();
            state.ResumeTiming();
        }
        rig.apu->Iterate(kGroupStep);
        benchmark::ClobberMemory();
    }
    // Read after the last timed step, so it shows how far that start had got, which depends on the
    // iteration count.
    state.counters["N"] = rig.apu->GetCore().GetOutputs().n;
}

void BM_IceProtStep(benchmark::State& state) {
    PoweredBlock block;
    Z26_IceProt ice(block.Block());
    block.bytes[97192 + 11] = block.bytes[97192 + 12] = block.bytes[97192 + 13] = 1;
    // 64 steps are about 4.3 s of model time, run untimed so that the transients after switching
    // on don't weigh on the mean.
    for (int i = 0; i < 64; ++i) ice.Iterate(kGroupStep);
    TimeSteps(state, [&] { ice.Iterate(kGroupStep); });
}

void BM_FireStep(benchmark::State& state) {
    PoweredBlock block;
    FireSystemModel fire(block.Block());
    for (int i = 0; i < 64; ++i) fire.Iterate(kGroupStep);
    TimeSteps(state, [&] { fire.Iterate(kGroupStep); });
}

void BM_DoorsStep(benchmark::State& state) {
    PoweredBlock block;
    Doors doors(block.Block());
    block.bytes[97744] = 1;  // parked: the opening sequence runs
    // 600 steps are 40 s, against 4.3 s for the ice and fire models, to let the door sequence run
    // before timing.
    for (int i = 0; i < 600; ++i) doors.Iterate(kGroupStep);
    TimeSteps(state, [&] { doors.Iterate(kGroupStep); });
}

void BM_ClockStep(benchmark::State& state) {
    PoweredBlock block;
    Z26_Clock clock(block.Block());
    block.bytes[97678 + 3] = 1;  // ET running
    // 8 s of elapsed time pass before the chronometer byte is set; the single step after it takes
    // the change in untimed, so the timed steps have both running.
    for (int i = 0; i < 120; ++i) clock.Iterate(kGroupStep);
    block.bytes[97678 + 2] = 1;  // chronometer started
    clock.Iterate(kGroupStep);
    TimeSteps(state, [&] { clock.Iterate(kGroupStep); });
}

void BM_CommsStep(benchmark::State& state) {
    PoweredBlock block;
    CComms comms(block.Block());
    // The same byte, at offset 3, is set in each of three records: 97831, 97911 and 97375.
    for (std::size_t rmp : {97828, 97908, 97372}) block.bytes[rmp + 3] = 1;
    for (int i = 0; i < 16; ++i) comms.Iterate();
    TimeSteps(state, [&] { comms.Iterate(); });
}

void BM_DdrmiStep(benchmark::State& state) {
    PoweredBlock block;
    KTP0001_02_ArincBus bus(1, ArincBusArea::InBlock(block.Block(), 1));
    bus.SetSource(20, 0, 4);
    bus.SetLriPowered(true, 4);
    bus.WriteValue(20, 45.0, ArincBus::kDouble, 4, 0);
    // The value and its validity are given by separate calls with the same signal and source
    // numbers (20, 0, 4), so a change to one must be made in the other.
    bus.SetValid(20, 0, 4, true);
    auto* radios = GenericBlock::AreaAt<NavRadioArea>(block.Block());
    // The two receivers get different values, 100 and 150 for the bearings and 30000 and 60000 for
    // the distances.
    for (int i = 0; i < 2; ++i) {
        radios->vorStatus[i].bearing = 100.0 + 50.0 * i;
        radios->vorStatus[i].bearingValid = 1;
        radios->dmeStatus[i].distance = 30000.0 * (i + 1);
        radios->dmeStatus[i].bearingValid = 1;
    }
    DdrmiInterface ddrmi(block.Block());
    for (int i = 0; i < 16; ++i) ddrmi.Iterate(kGroupStep);
    TimeSteps(state, [&] { ddrmi.Iterate(kGroupStep); });
}

}  // namespace

// Registration happens during static initialisation, and it can name the functions of the unnamed
// namespace because it stands in the same translation unit.
BENCHMARK(BM_ApuStarting);
BENCHMARK(BM_IceProtStep);
BENCHMARK(BM_FireStep);
BENCHMARK(BM_DoorsStep);
BENCHMARK(BM_ClockStep);
BENCHMARK(BM_CommsStep);
BENCHMARK(BM_DdrmiStep);
