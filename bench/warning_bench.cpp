// The warning engine's cycle and the fault pages of the STATUS logic, over a
// generic block in memory: a door open and forward cargo smoke standing in
// flight phase 6, then the same with RCL held; the fault page of four full
// level lists. allocs counts the heap allocations made inside the timed part.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "AuralCallouts.h"
#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CEcamWarningRecord.h"
#include "CSystemFaultReporter.h"
#include "EcamDataCollector.h"
#include "EcamInputReader.h"
#include "EcamInterfaceData.h"
#include "EcamMain.h"
#include "GenericBlockMap.h"
#include "SoundResources.h"
#include "SoundSink.h"
#include "WaveClip.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kDt = 1.0 / 60.0;

struct Block {
    Block() : bytes(static_cast<unsigned char*>(std::aligned_alloc(4096, kRounded))) {
        std::fill(bytes, bytes + kRounded, 0);
    }
    ~Block() { std::free(bytes); }
    static constexpr std::size_t kRounded = (GenericBlock::kSize + 4095) / 4096 * 4096;
    unsigned char* bytes;
};

// The warning computer's inputs and engine, stepped as the warning logic does.
struct WarningPipeline {
    WarningPipeline() {
        unsigned char* b = block.bytes;
        b[60038] = b[60039] = 1;  // BSCU channels
        b[97504] = 1;             // A/SKID and N/W STRG
        b[97469] = 1;             // GPWS TERR
        SetField<std::int32_t>(b, 97784 + 4, -1);
        SetField<std::int32_t>(b, 52264, 6);
        b[50184] = 1;  // door L FRONT
        b[50206] = 1;  // door AVIONICS
        b[96376] = 1;  // forward cargo smoke
        b[52274] = 1;  // engine 1 fire
        SetField<double>(b, 59336, 207.0);  // green normal, blue and yellow lost
        SetField<double>(b, 59416, 50.0);
        SetField<double>(b, 59496, 50.0);
        b[55472] = 1;  // AC ESS on, AC 1 and AC 2 lost
        b[48379] = 1;  // fuel below 2000 and 1000 kg
        b[48380] = 1;
        data.TopRecord = &blank;
        reader.Initialise(b, &data);
        collector.Initialise(b, &data);
        collector.SetEnabled(true);
        engine.Initialise(b, &data);
        for (int i = 0; i < 64; ++i) Frame();
    }
    void Frame() {
        reader.Read(kDt, engine.IsApOffPresented());
        collector.Collect(kDt);
        EcamInputReader::SetPhaseFlags(data);
        engine.HandleClr();
        engine.Run(kDt);
    }

    Block block;
    EcamInterfaceData data{};
    CEcamWarningRecord blank;
    EcamInputReader reader;
    EcamDataCollector collector;
    CEcamWarningEngine engine;
};

void BM_WarningEngineCycle(benchmark::State& state) {
    auto p = std::make_unique<WarningPipeline>();
    const long before = g_allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i) {
            p->engine.HandleClr();
            p->engine.Run(kDt);
        }
        benchmark::DoNotOptimize(p->block.bytes[91540]);
    }
    state.counters["allocs"] = static_cast<double>(g_allocations.load() - before);
    state.counters["lines"] = p->engine.GetLineCount();
}
BENCHMARK(BM_WarningEngineCycle)->Unit(benchmark::kMicrosecond);

void BM_WarningEngineRclFrame(benchmark::State& state) {
    auto p = std::make_unique<WarningPipeline>();
    p->block.bytes[97784 + 9] = 1;  // RCL held
    p->Frame();
    const long before = g_allocations.load();
    for (auto _ : state) {
        p->engine.HandleClr();
        p->engine.Run(kDt);
        benchmark::DoNotOptimize(p->block.bytes[91540]);
    }
    state.counters["allocs"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_WarningEngineRclFrame)->Unit(benchmark::kMicrosecond);

void BM_FaultPage(benchmark::State& state) {
    Block block;
    CSystemFaultReporter reporter(block.bytes);
    for (int level = 0; level < 4; ++level)
        for (int i = 0; i < 68; ++i) reporter.PostFault("INOP SYSTEM", 1000 * (level + 1) + i, level);
    unsigned char lines[17 * 24];
    int page = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(reporter.GetFaultPage(page, lines, sizeof lines, block.bytes));
        page = (page + 1) & 3;
    }
    state.counters["allocs"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_FaultPage)->Unit(benchmark::kMicrosecond);

// A healthy triplex unit reported as the models do at every step (its three
// fault ids cleared) beside a dozen standing faults in the four lists.
void BM_HealthyUnitReported(benchmark::State& state) {
    Block block;
    CSystemFaultReporter reporter(block.bytes);
    for (int i = 0; i < 12; ++i) reporter.PostFault("INOP SYSTEM", 1000 + i, i % 4);
    for (auto _ : state) reporter.PostTriplexFault(true, true, true, "ADR", 5000);
}
BENCHMARK(BM_HealthyUnitReported)->Unit(benchmark::kNanosecond);

// The flight-warning computers powered with a red warning, a caution and
// memos standing; the time of one 16-frame cycle divided by 16 is the mean
// model step.
void BM_EcamMainIterate(benchmark::State& state) {
    Block block;
    unsigned char* b = block.bytes;
    b[60038] = b[60039] = 1;
    b[97504] = 1;
    b[97469] = 1;
    SetField<std::int32_t>(b, 97784 + 4, -1);
    SetField<std::int32_t>(b, 52264, 6);
    b[55472] = b[55392] = 1;  // FWC power
    b[52671] = 1;             // audio
    b[50206] = 1;             // door
    b[96376] = 1;             // cargo smoke
    b[97744] = 1;             // parking brake memo
    b[44440] = 1;             // speed brakes
    b[98540] = 1;             // ignition
    auto ecam = std::make_unique<EcamMain>(b, 8);
    for (int i = 0; i < 11 * 60; ++i) ecam->Iterate(kDt);
    const long before = g_allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i) ecam->Iterate(kDt);
        benchmark::DoNotOptimize(b[52296]);
    }
    state.counters["allocs"] = static_cast<double>(g_allocations.load() - before);
    state.counters["step_us"] = benchmark::Counter(16.0 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EcamMainIterate)->Unit(benchmark::kMicrosecond);

// A channel that is always busy, as while a sound plays.
class BusySink : public platform::SoundSink {
public:
    bool Play(const platform::WaveClip*, bool) override { return false; }
    void Stop() override {}
    bool IsPlaying() const override { return true; }
};

void BM_AuralUpdate(benchmark::State& state) {
    BusySink sink;
    AuralCallouts player(&sink);
    static const platform::SoundResources resources;
    AuralResourceTable table{};
    for (int i = 0; i < 28; ++i) table.Entries[i] = {static_cast<std::uint32_t>(207 + i), 1, 0};
    player.SetSoundResources(&resources, table);
    const std::uint8_t enables[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    player.Update(0, 4, enables);
    const long before = g_allocations.load();
    for (auto _ : state) player.Update(0, 4, enables);
    state.counters["allocs"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_AuralUpdate);

}  // namespace
