// The system display: one paint of the SD unit on the C/B page with ten
// breakers at scale 1, the blank paint alone (a code without a page), and
// one step of the SD formatter of the DMC that keeps the inoperative list,
// on STATUS with 40 faults posted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "CSystemFaultReporter.h"
#include "Canvas.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "SdInputs.h"
#include "SdPageData.h"
#include "SystemDisplay.h"

namespace {

struct SdUnit {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{804, 806};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    SystemDisplay unit;
    SdDuRecord record{};

    explicit SdUnit(std::int32_t code) {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        DisplayHeadPlacement p;
        p.scale = 1.0;
        p.left = p.top = 2;
        p.right = p.bottom = 802;
        p.display = &display;
        p.block = block.data();
        unit.Initialise(p);
        record.header.page = code;
        for (int i = 0; i < sdpage::kCbEntryCount; ++i) {
            char* entry = reinterpret_cast<char*>(record.page + i * sdpage::kCbEntrySize);
            std::snprintf(entry, sdpage::kCbDescriptionSize, "FUEL PUMP %d SUPPLY", i + 1);
            std::snprintf(entry + sdpage::kCbReference, sdpage::kCbReferenceSize, "%dQA-%d", 40 + i, i);
        }
        DuRecord::WriteRecord(block.data(), DuRecord::kSd, record);
    }
};

void BM_SdCbPage(benchmark::State& state) {
    SdUnit sd(sdpage::kCb);
    for (auto _ : state) sd.unit.Update(sd.record, &sd.canvas);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SdCbPage)->Unit(benchmark::kMicrosecond);

void BM_SdBlankPaint(benchmark::State& state) {
    SdUnit sd(5);
    for (auto _ : state) sd.unit.Update(sd.record, &sd.canvas);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SdBlankPaint)->Unit(benchmark::kMicrosecond);

void BM_DmcSdIterate(benchmark::State& state) {
    std::vector<unsigned char> block(GenericBlock::kSize);
    DisplaySystemData data;
    data.wiring = dmc::kZ26Wiring;
    data.firstValidDmc = 0;
    data.ecamPanel.keyWord = -1;
    CSystemFaultReporter faults(block.data());
    char text[16];
    for (int i = 0; i < 40; ++i) {
        std::snprintf(text, sizeof text, "SYS %d", i);
        faults.PostFault(text, 1000 + i, 1);
    }
    // STATUS called up by the warning logic, phase 6.
    const std::int32_t status = DmcSd::kStatusPage, phase = 6;
    std::memcpy(block.data() + sdinputs::kCallUpPage, &status, sizeof status);
    std::memcpy(block.data() + sdinputs::kEcamPhase, &phase, sizeof phase);
    block[sdinputs::kCallUpFlag] = 1;
    DmcSd formatter(0, block.data(), &data);
    SdPageData record{};
    formatter.SetDisplayRecord(&record);
    for (auto _ : state) {
        formatter.Iterate(0, 0, 1.0 / 60.0);
        benchmark::DoNotOptimize(record);
    }
    if (record.header.page != sdpage::kStatus) state.SkipWithError("not on STATUS");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DmcSdIterate)->Unit(benchmark::kMicrosecond);

}  // namespace
