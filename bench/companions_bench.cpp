// The companion programs' own work, without their windows: the Malfunctions
// program's list over the 120 record slots.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "MalfunctionList.h"
#include "MalfunctionRecord.h"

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
}  // namespace
