// One engines step of one core of each type, running at a mid lever: the
// engine-state step, the input record, the type's step and the output record.
#include <benchmark/benchmark.h>

#include <vector>

#include "Cf6Engine.h"
#include "GenericBlockMap.h"
#include "Pw4000Engine.h"
#include "Trent700Engine.h"

namespace {

constexpr double kStep = 2.0 / 60.0;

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

template <class Core>
void CoreStep(benchmark::State& state, bool ratedOnN1) {
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    Core core;
    core.Initialise(0, 0.9, block.data());
    core.SetDefaultParameters();
    EngineInputRecord in = RunningInputs();
    in.thrustRatingMode = ratedOnN1;
    EngineOutputRecord out{};
    core.SetInputs(in);  // the state step reads the inputs of the step before
    core.SetRunning();
    for (int i = 0; i < 3000; ++i) {  // settle at the lever
        core.UpdateEngineState();
        core.SetInputs(in);
        core.Iterate(kStep);
    }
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

}  // namespace

BENCHMARK(BM_Trent700Step);
BENCHMARK(BM_Cf6Step);
BENCHMARK(BM_Pw4000Step);
