// The AFCS step with both channels powered, AP 1 in ALT and HDG and both
// flight directors on (also with the autopilot's page 42 selected), the FCU
// step with both EFIS panels, managed altitude and a Mach target, and the
// autothrust step ACTIVE in SPEED, each over a real generic block.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "AfcsSensors.h"
#include "ApMain.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "CAts.h"
#include "Fcu.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"

namespace {
// Atomic, because a replaced operator new serves every thread of the process.
std::atomic<long> g_allocations{0};
}  // namespace

// Allocations in the timed steps are counted through a replaced operator new.
void* operator new(std::size_t n) {
    // The standard array and nothrow forms of new forward here by default, so they are counted
    // too.
    ++g_allocations;
    // malloc(0) may return null without having failed. Asking for at least one byte makes null
    // mean out of memory only.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

static void BM_AfcsIterate(benchmark::State& state) {
    const bool page = state.range(0) != 0;
    // The process id gives each run a namespace of its own, so two runs at once do not meet in one
    // block. It must be set before the block is created.
    setenv("VELTRANE_SHM_NAMESPACE", ("bench_afcs_" + std::to_string(getpid()) + "_").c_str(), 1);
    {
        KT_P_0001_02_Shm shm;
        void* block = shm.GetView();
        AfcsSensors sensors(block);
        CAfcs afcs(block);
        afcs.SetAircraftFit(8);
        AfcsFlightState flight;
        sensors.Fcu(250.0, 10000.0, 90.0);
        sensors.FlightDirectors(true, true);
        // Three seconds of steps with the sensors published afresh each time. The later loops only
        // iterate, on the values published last.
        for (int i = 0; i < 180; ++i) {
            sensors.Publish(flight);
            afcs.Iterate(1.0 / 60.0);
        }
        // The key is held for two steps and then released, as a press on the panel would be.
        sensors.Panel(5, 1);
        for (int i = 0; i < 2; ++i) afcs.Iterate(1.0 / 60.0);
        sensors.Panel(5, 0);
        for (int i = 0; i < 600; ++i) afcs.Iterate(1.0 / 60.0);  // V/S 0 captures ALT
        // Pitch mode 3 is ALT and lateral mode 1 is HDG. If they were not reached, the error makes
        // the timed loop run no iterations, so no time is reported for the wrong state.
        if (afcs.Channel(0).GetPitchMode() != 3 || afcs.Channel(0).GetLateralMode() != 1)
            state.SkipWithError("AP 1 is not in ALT and HDG");
        // Selected only now, so both arguments go through an identical set-up and differ in the
        // timed loop alone.
        if (page) SetField<std::int16_t>(block, GenericBlock::kDebugSelectedPage, 42);
        // Taken after the set-up, whose allocations must not count. The counter divides the
        // difference by the iterations: 500 allocations in 1,000 steps show as 0.5.
        const long before = g_allocations.load();
        for (auto _ : state) {
            afcs.Iterate(1.0 / 60.0);
            benchmark::ClobberMemory();
        }
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    }
    // The inner scope has ended by here, so the models and the view of the block are gone before
    // the block is removed by name.
    SharedBlock::Remove(KT_P_0001_02_Shm::kName);
}
BENCHMARK(BM_AfcsIterate)->Arg(0)->Arg(1)->ArgName("page42");

// The step time of one model over its own block: the set-up runs it into its
// state, the timed loop steps it.
template <class Model, class SetUp, class StepFn>
static void TimeModel(benchmark::State& state, const char* name, SetUp setUp, StepFn step) {
    setenv("VELTRANE_SHM_NAMESPACE", (std::string("bench_") + name + "_" + std::to_string(getpid()) + "_").c_str(), 1);
    {
        KT_P_0001_02_Shm shm;
        void* block = shm.GetView();
        AfcsSensors sensors(block);
        Model model(block);
        model.SetAircraftFit(8);
        if (!setUp(block, sensors, model)) state.SkipWithError("the model is not in its state");
        const long before = g_allocations.load();
        for (auto _ : state) {
            step(model);
            benchmark::ClobberMemory();
        }
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    }
    SharedBlock::Remove(KT_P_0001_02_Shm::kName);
}

static void BM_FcuIterate(benchmark::State& state) {
    TimeModel<Fcu>(
        state, "fcu",
        [](void* block, AfcsSensors&, Fcu& fcu) {
            fcu.Initialise();
            for (std::size_t b : {50568, 50569, 55312, 55472}) SetField<std::uint8_t>(block, b, 1);
            SetField<std::uint16_t>(block, 97512 + 18, 780);  // Mach 0.78
            SetField<std::uint16_t>(block, 97512 + 22, 350);
            SetField<std::uint16_t>(block, 95296, 310);
            SetField<std::uint16_t>(block, 95370, 330);
            SetField<double>(block, 50208, 9000.0);
            // The push is held for three steps and released, then one second of steps lets the
            // model settle.
            SetField<std::uint8_t>(block, 97512 + 14, 1);  // ALT pushed: managed
            for (int i = 0; i < 3; ++i) fcu.Iterate(1.0 / 60.0);
            SetField<std::uint8_t>(block, 97512 + 14, 0);
            for (int i = 0; i < 60; ++i) fcu.Iterate(1.0 / 60.0);
            // The Mach comparison is exact: it passes only if the 780 written above comes out as
            // the double nearest to 0.78, as 780 / 1000.0 does.
            return fcu.IsAltitudeManaged() && GetField<double>(block, 50064) == 0.78 && fcu.IsSidePowered(1);
        },
        [](Fcu& fcu) { fcu.Iterate(1.0 / 60.0); });
}
BENCHMARK(BM_FcuIterate);

static void BM_AtsIterate(benchmark::State& state) {
    TimeModel<CAts>(
        state, "ats",
        [](void* block, AfcsSensors& sensors, CAts& ats) {
            for (std::size_t b : {50563, 50564, 47418, 47642, 47423, 47647}) SetField<std::uint8_t>(block, b, 1);
            SetField<double>(block, 50008, 250.0);
            SetField<std::uint8_t>(block, 50088, 1);
            // The detents of both thrust levers.
            for (std::size_t d : {47936, 47940}) SetField<std::int32_t>(block, d, 6);
            AfcsFlightState flight;
            // The flight state takes m/s: 240 kt is about 123.5.
            flight.cas = 240.0 * 0.5144456333854638;
            // Publishes before every iteration, unlike the timed step, which runs on the last
            // values. Each step is 2/60 s, so 90 of them make three seconds.
            auto step = [&](int n) {
                for (int i = 0; i < n; ++i) {
                    sensors.Publish(flight);
                    ats.Iterate(2.0 / 60.0);
                }
            };
            step(90);
            // Set for exactly one step and then cleared, so the model sees a short press and not a
            // key held down.
            SetField<std::uint8_t>(block, 97512 + 7, 1);
            step(1);
            SetField<std::uint8_t>(block, 97512 + 7, 0);
            step(30);
            return ats.GetState() == kAthrActive && ats.GetMode() == kModeSpeed;
        },
        [](CAts& ats) { ats.Iterate(2.0 / 60.0); });
}
BENCHMARK(BM_AtsIterate);
