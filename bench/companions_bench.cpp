// The companion programs' own work, without their windows: the Malfunctions
// program's list over the 120 record slots; one step of the start-up banner.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "MalfunctionList.h"
#include "MalfunctionRecord.h"
#include "StartBannerStep.h"
#include "StartupStatusArea.h"

namespace {
void BM_MalfunctionList(benchmark::State& state) {
    std::vector<std::uint8_t> block(GenericBlock::kSize, 0);
    MalfunctionList list(block.data());
    list.WriteMalfunctionNames();
    // A dozen active failures and a few armed: every row filled, row 9 overwritten.
    for (int i = 0; i < 12; ++i) SetField<std::uint8_t>(block.data(), MalfunctionRecords::ActiveOffset(i * 9), 1);
    for (int i : {5, 50, 95}) SetField<std::uint8_t>(block.data(), MalfunctionRecords::ActiveOffset(i) + 1, 1);
    for (auto _ : state) {
        list.Refresh(true);
        benchmark::DoNotOptimize(list.GetRow(9).record);
    }
}
BENCHMARK(BM_MalfunctionList);

void BM_StartBannerStep(benchmark::State& state) {
    std::vector<std::uint8_t> block(GenericBlock::kSize, 0);
    auto* area = reinterpret_cast<StartupStatusArea*>(block.data() + StartupStatusArea::kOffset);
    StartBannerStep step;
    int n = 0;
    for (auto _ : state) {
        // A new status line every step: the compare, the append and the copies all run.
        std::snprintf(area->statusText, sizeof(area->statusText), "Initialising model %d of the aircraft", ++n);
        std::snprintf(area->detailText, sizeof(area->detailText), "detail %d", n);
        area->progress = n % 100;
        step.Step(block.data());
        benchmark::DoNotOptimize(step.GetBarPosition());
    }
}
BENCHMARK(BM_StartBannerStep);
}  // namespace
