// The AFCS step with both channels powered, AP 1 in ALT and HDG and both
// flight directors on, over a real generic block.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "AfcsSensors.h"
#include "ApMain.h"
#include "CAfcs.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Allocations in the timed steps are counted through a replaced operator new.
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

static void BM_AfcsIterate(benchmark::State& state) {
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
        for (int i = 0; i < 180; ++i) {
            sensors.Publish(flight);
            afcs.Iterate(1.0 / 60.0);
        }
        sensors.Panel(5, 1);
        for (int i = 0; i < 2; ++i) afcs.Iterate(1.0 / 60.0);
        sensors.Panel(5, 0);
        for (int i = 0; i < 600; ++i) afcs.Iterate(1.0 / 60.0);  // V/S 0 captures ALT
        if (afcs.Channel(0).GetPitchMode() != 3 || afcs.Channel(0).GetLateralMode() != 1)
            state.SkipWithError("AP 1 is not in ALT and HDG");
        const long before = g_allocations.load();
        for (auto _ : state) {
            afcs.Iterate(1.0 / 60.0);
            benchmark::ClobberMemory();
        }
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    }
    SharedBlock::Remove(KT_P_0001_02_Shm::kName);
}
BENCHMARK(BM_AfcsIterate);
