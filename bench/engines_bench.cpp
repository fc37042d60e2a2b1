// One engines step of one core of each type, running at a mid lever: the
// engine-state step, the input record, the type's step and the output record.
// Then one step of the whole engines model (both engines with their FADECs,
// EIUs and reversers) per type, and one throttle-box step.
#include <benchmark/benchmark.h>

#include <vector>

#include "Cf6Engine.h"
#include "GenericBlockMap.h"
#include "Pw4000Engine.h"
#include "AdiruOutputFields.h"
#include "AirDataArea.h"
#include "BlockField.h"
#include "EngineFeedFields.h"
#include "EnginePanelFields.h"
#include "EngineSupplyFields.h"
#include "EngineTypeWord.h"
#include "JoystickLeverFields.h"
#include "ReverserHydraulicFields.h"
#include "ThrottleBox.h"
#include "ThrottleBoxOut.h"
#include "Trent700Engine.h"
#include "UndercarriageOut.h"
#include "Z26_Engines.h"
#include "Z26_EnginesOut.h"

namespace {

// A step of 2/60 s is about 33.3 ms, so 3000 settling steps make 100 s of simulated time.
constexpr double kStep = 2.0 / 60.0;

// The braces zero the whole record first, so a field not named below goes in as 0.
EngineInputRecord RunningInputs() {
    EngineInputRecord in{};
    in.airDensity = 1.225;
    in.ambientTemperature = 15.0;
    in.n1Limit = 100.0;
    in.eprLimit = 1.8;
    in.reverserThrustVector = 1.0;
    in.engineSupplied = 1;
    in.masterLever = in.masterLeverCopy = in.masterLeverTrent = in.masterOrManStart = 1;
    in.ignStartSelected = 1;
    in.perEngineConstant = 0.94635;
    in.leverDemand = 60.0;
    in.idleN1 = 21.88;
    in.idleN2 = 50.37;
    in.idleN3 = 60.03;
    in.startAirArea.fuelPermitted = 1;
    return in;
}

// Runs the same sequence on each engine type. Core only has to offer the methods called here; no
// common base class is required. The block is declared before the core and so outlives it.
template <class Core>
void CoreStep(benchmark::State& state, bool ratedOnN1) {
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    Core core;
    core.Initialise(0, 0.9, block.data());
    core.SetDefaultParameters();
    EngineInputRecord in = RunningInputs();
    // The CF6 run passes true and gets mode 1; the Trent 700 and PW4000 runs pass false and get 0.
    in.thrustRatingMode = ratedOnN1;
    EngineOutputRecord out{};
    core.SetInputs(in);  // the state step reads the inputs of the step before
    core.SetRunning();
    for (int i = 0; i < 3000; ++i) {  // settle at the lever
        core.UpdateEngineState();
        core.SetInputs(in);
        core.Iterate(kStep);
    }
    // Repeats the order of the settling loop and adds GetOutputs, which the settling leaves out.
    // The record is therefore first filled here, and the counters below show the last timed step.
    for (auto _ : state) {
        core.UpdateEngineState();
        core.SetInputs(in);
        core.Iterate(kStep);
        core.GetOutputs(out);
        benchmark::DoNotOptimize(out);
    }
    state.counters["N1"] = out.n1;
    state.counters["state"] = out.engineState;
}

void BM_Trent700Step(benchmark::State& state) { CoreStep<Trent700Engine>(state, false); }
void BM_Cf6Step(benchmark::State& state) { CoreStep<Cf6Engine>(state, true); }
void BM_Pw4000Step(benchmark::State& state) { CoreStep<Pw4000Engine>(state, false); }

// A block with the aircraft at the gate: power, fuel, on ground, both ADIRUs,
// masters on, sea-level ISA air, the engine type given.
std::vector<unsigned char> GateBlock(std::int32_t type) {
    // Everything not set below stays zero, so a model input needed for a running engine has to be
    // added to this function.
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    void* b = block.data();
    using namespace engine_supply_fields;
    // Each entry is the offset of a one-byte flag. The entries with + 1 address the byte following
    // the named one, which for the master levers is the second lever. A wider field must not be
    // listed here, as only its first byte would be written.
    for (std::size_t f : {kReverserSupply2, kEiu2Bus, kEiu1Bus, kEiuSelected, kIgnitionB1, kIgnitionA, kIgnitionB2,
                          kEiuSupply2Engine2, kEiuSupply2Engine1, engine_feed_fields::kFuelAvailable,
                          engine_feed_fields::kFuelAvailable + 1, hydraulic_fields::kGearOutputsValid,
                          hydraulic_fields::kBothMainGearsOnGround, undercarriage_fields::kOnGroundSaved,
                          adiru_output_fields::Transmitting(0), adiru_output_fields::Transmitting(1),
                          engine_panel_fields::kMasterLever, engine_panel_fields::kMasterLever + 1,
                          engine_panel_fields::kModeIgnStart})
        block[f] = 1;
    SetField<std::int32_t>(b, EngineTypeWord::kOffset, type);
    SetField<double>(b, AirDataArea::kStaticPressure, 101325.0);
    SetField<double>(b, AirDataArea::kDensity, 1.225);
    // The area offset gives the start of the record and offsetof the place of the field in it, so
    // the write follows a change in the record's layout.
    SetField<double>(b, AirDataArea::kOffset + offsetof(AirDataRecord, staticTemperatureC), 15.0);
    SetField<double>(b, AirDataArea::kOffset + offsetof(AirDataRecord, totalTemperatureC), 15.0);
    SetField<double>(b, GenericBlock::kSpeedFactor, 1.0);
    SetField<double>(b, joystick_lever_fields::CockpitLever(0), 60.0);
    SetField<double>(b, joystick_lever_fields::CockpitLever(1), 60.0);
    return block;
}

// Brings both engines from the gate block to a settled lever, then times the engines model alone.
// The benchmark library may call this function several times while it looks for an iteration
// count, and each call builds and settles a new block.
void ModelStep(benchmark::State& state, std::int32_t type) {
    std::vector<unsigned char> block = GateBlock(type);
    Z26_Engines engines(block.data());
    engines.Initialise();
    ThrottleBox levers(block.data());
    levers.Initialise();
    // The quick-start flag is raised after Initialise and held for four steps, 4 x 2/60 = 0.13 s,
    // then dropped so that the settling and the timed steps run without it.
    block[GenericBlock::kQuickEngineStart] = 1;
    for (int i = 0; i < 4; ++i) engines.Iterate(kStep);
    block[GenericBlock::kQuickEngineStart] = 0;
    for (int i = 0; i < 3000; ++i) {  // settle at the lever
        // The levers run on even passes with a doubled step: 1500 steps of 4/60 s cover the same
        // 100 s as 3000 engine steps of 2/60 s. They go first, so the engines step after the lever
        // update of that pass.
        if (i % 2 == 0) levers.Iterate(2.0 * kStep);
        engines.Iterate(kStep);
    }
    for (auto _ : state) {
        // The levers are not stepped here, so the timing holds the engines model only and the
        // lever outputs stay as the settling left them.
        engines.Iterate(kStep);
        benchmark::ClobberMemory();
    }
    // Index 0 selects the first engine's outputs; the second engine is stepped as well but not
    // reported.
    const EngineOutputArea* a = engines_out::OutputArea(block.data(), 0);
    state.counters["N1"] = a->n1;
    state.counters["thrust_kN"] = a->thrust / 1000.0;
    state.counters["running"] = a->running;
}

void BM_Z26EnginesStepTrent700(benchmark::State& state) { ModelStep(state, EngineTypeWord::kTrent700); }
void BM_Z26EnginesStepCf6(benchmark::State& state) { ModelStep(state, EngineTypeWord::kCf6); }
void BM_Z26EnginesStepPw4000(benchmark::State& state) { ModelStep(state, EngineTypeWord::kPw4000); }

// There is no settling here: timing starts with the first step after Initialise, with both cockpit
// levers constant at 60.
void BM_ThrottleBoxStep(benchmark::State& state) {
    std::vector<unsigned char> block = GateBlock(EngineTypeWord::kTrent700);
    ThrottleBox levers(block.data());
    levers.Initialise();
    for (auto _ : state) {
        levers.Iterate(2.0 * kStep);
        benchmark::ClobberMemory();
    }
    state.counters["TLA"] = GetField<double>(block.data(), lever_fields::Field(0, offsetof(LeverArea, angle)));
}

}  // namespace

BENCHMARK(BM_Z26EnginesStepTrent700);
BENCHMARK(BM_Z26EnginesStepCf6);
BENCHMARK(BM_Z26EnginesStepPw4000);
BENCHMARK(BM_ThrottleBoxStep);
BENCHMARK(BM_Trent700Step);
BENCHMARK(BM_Cf6Step);
BENCHMARK(BM_Pw4000Step);
