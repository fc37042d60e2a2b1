// The MCDU software over an in-process generic block: one side's manager
// running the MCDU MENU (keys, page run, function keys, status copies), and
// the scratch-pad messages evaluating one condition group and showing the
// queue head (averaged over the nine groups). The memory of the two managers
// with all their pages is reported as a counter.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstring>
#include <memory>
#include <vector>

#include "BlockField.h"
#include "CDualFmc.h"
#include "CMessages.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "StartupPause.h"
#include "TextFunctions.h"

namespace {

void NoPause(int) {}

struct Block {
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* data() { return storage.data(); }
    Block() { SetStartupPause(NoPause); }
    ~Block() { SetStartupPause(nullptr); }
};

void BM_McduUpdate(benchmark::State& state) {
    Block block;
    const std::size_t before = mallinfo2().uordblks;
    auto fmc = std::make_unique<CDualFmc>(block.data(), 0);
    const std::size_t after = mallinfo2().uordblks;
    FmcSharedData& d = fmc->Active().data;
    d.McduPowered[0] = d.McduPowered[1] = 1;
    CMcduManagement& left = fmc->Mcdu(0);
    for (int i = 0; i < 10; ++i) left.Update();
    for (auto _ : state) {
        left.Update();
        benchmark::ClobberMemory();
    }
    state.counters["page"] = left.GetPageId();
    state.counters["two_managers_kB"] = 2.0 * sizeof(CMcduManagement) / 1024.0;
    state.counters["page_B"] = sizeof(CMcduPage);
    state.counters["fmc_heap_kB"] = static_cast<double>(after - before) / 1024.0;
}
BENCHMARK(BM_McduUpdate);

void BM_DoMessages(benchmark::State& state) {
    Block block;
    auto data = std::make_unique<FmcSharedData>();
    std::memset(data.get(), 0, sizeof *data);
    data->FmsInput.fmgsPhase = 4;
    data->FmsInput.groundSpeed = 200.0f;  // A/C POSITION INVALID stands
    data->CruiseAltitude = 10668.0;
    CopyText(data->CruiseFlightLevelText.Text, "FL350", 25);
    CMessages messages;
    if (!messages.InitialiseMcduManager(block.data(), data.get(), 0)) state.SkipWithError(messages.GetErrorText());
    for (auto _ : state) {
        messages.DoMessages(true);
        benchmark::ClobberMemory();
    }
    state.counters["queued"] = CMessages::GetQueue().Count;
}
BENCHMARK(BM_DoMessages);

}  // namespace
