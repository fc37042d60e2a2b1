// The MCDU look-up, report and maintenance pages over the flight-management
// object's active plan on an in-process block with the sample navigation
// data: one AIRPORTS cycle (a data-base query each), one FIX INFO cycle with
// three radials entered, one DEBUG cycle over twenty dotted lines, and the
// end-of-flight report with 250 actual values and 100 waypoints (one FMC
// frame's work when the phase becomes DONE).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CCfdsDebugPage.h"
#include "CDualFmc.h"
#include "CFixInfoPage.h"
#include "CNearestAirportPage.h"
#include "CPrintPage.h"
#include "AirportManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "RunwayManager.h"
#include "StartupPause.h"
#include "TextFunctions.h"

namespace {

// Installed as the startup-pause hook by the Rig, so that code which pauses through the hook
// returns at once instead of waiting.
void NoPause(int) {}

// The block, the dual FMC built on it and the inputs the pages read. Block is a raw pointer into
// storage, so storage must never be resized while the rig lives. It is declared before fmc and is
// therefore destroyed after it.
struct Rig {
    // Doubles give the block 8-byte alignment, and the extra element covers a size that is not a
    // multiple of 8: 17 bytes would give 3 doubles, or 24 bytes.
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* block = storage.data();
    std::unique_ptr<CDualFmc> fmc;
    RunwayManager runways;
    std::string folder;
    Rig() {
        SetStartupPause(NoPause);
        // The airport and runway tables are the process's, read once.
        static AirportManager airports;
        // A static initialiser runs only for the first Rig built, so later benchmarks do not pay
        // for the file reads again. The casts to void only keep the compiler quiet about unused
        // results.
        static const bool airportsRead = airports.ReadDataBase(NAVDATA_SAMPLE_DIR "/KPXAPT.dat");
        static const bool runwaysRead = runways.ReadDataBase(NAVDATA_SAMPLE_DIR "/KtRnwy.Dat");
        static_cast<void>(airportsRead);
        static_cast<void>(runwaysRead);
        char pattern[] = "/tmp/mcdulookup_bench_XXXXXX";
        // mkdtemp overwrites the six X characters in place, which is why pattern is a writable
        // array. On failure it returns null and folder stays empty.
        if (const char* made = mkdtemp(pattern)) folder = made;
        auto* slots = static_cast<char*>(block) + PathSlotArea::kOffset;
        // The paths go into their slots before the CDualFmc is constructed on the block, so they
        // are already there whenever it first looks for them.
        CopyText(slots + offsetof(PathSlotArea, navData), NAVDATA_SAMPLE_DIR, GenericBlock::kPathSlotSize);
        CopyText(slots + offsetof(PathSlotArea, fixData), NAVDATA_SAMPLE_DIR "/FixesList.dat",
                 GenericBlock::kPathSlotSize);
        CopyText(slots + offsetof(PathSlotArea, logFilePath), folder.c_str(), GenericBlock::kPathSlotSize);
        fmc = std::make_unique<CDualFmc>(block, 0);
        FmcSharedData& d = Data();
        d.FmsInput.latitude = 51.55;
        d.FmsInput.longitude = -0.45;
        d.FmsInput.groundSpeed = 130.0f;
        d.FmsInput.clockTime = 36000;
        d.FmsInput.fmgsPhase = 4;
    }
    // The report is deleted before its folder because std::remove takes a directory only when it
    // is empty. Clearing the hook keeps one rig's setting from reaching the next benchmark.
    ~Rig() {
        SetStartupPause(nullptr);
        std::remove((folder + "/EndFltReport.txt").c_str());
        std::remove(folder.c_str());
    }
    FmcSharedData& Data() { return fmc->Active().data; }
    // The record holds pointers into the active plan and this rig's runway manager, so a bound
    // page must not outlive the rig. The benchmarks declare the rig first, which destroys the page
    // first.
    CMcduBasePage::BindRecord Binding() {
        CDualFmc::Plan& p = fmc->Active();
        return {0, 0, &p.data, &p.route.GetWayPointManager(), &p.route.GetAirportManager(), &runways, &p.route,
                &p.performance};
    }
};

void BM_NearestAirportsCycle(benchmark::State& state) {
    Rig rig;
    CNearestAirportPage page;
    page.Initialise(rig.block, rig.Binding());
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 16));
        benchmark::ClobberMemory();
    }
    // Queried after the timed loop, at the latitude and longitude the rig sets, so the counter
    // tells whether there were airports for the page to show. The list has room for four.
    NearestAirport list[4] = {};
    state.counters["shown"] = rig.fmc->Active().route.GetAirportManager().GetNearestAirports(51.55, -0.45, list, 4);
}
BENCHMARK(BM_NearestAirportsCycle);

void BM_FixInfoThreeRadials(benchmark::State& state) {
    Rig rig;
    CFixInfoPage page;
    page.Initialise(rig.block, rig.Binding());
    // The last page id is static state shared by the pages, so it is set here instead of relying
    // on what an earlier benchmark left behind.
    CMcduBasePage::SetLastPageId(45);
    const std::pair<int, const char*> entries[] = {{1, "LON"}, {2, "090"}, {3, "180"}, {4, "270"}};
    // The fix goes in first and the three radials follow. An empty cycle after each entry lets the
    // page finish with it before the next key arrives.
    for (const auto& [key, text] : entries) {
        page.Process(key, text, 45);
        page.Process(0, "", 45);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 45));
        benchmark::ClobberMemory();
    }
    // Tests only the third radial: the counter is 3 when the last entry was taken and otherwise 0,
    // never a partial count.
    state.counters["radials"] = page.GetFix(0).RadialEntered[2] ? 3 : 0;
}
BENCHMARK(BM_FixInfoThreeRadials);

void BM_DebugCycle(benchmark::State& state) {
    Rig rig;
    CCfdsDebugPage page;
    page.Initialise(rig.block, rig.Binding());
    for (int i = 0; i < GenericBlock::kDebugLineCount; ++i) {
        char line[25];
        // For i = 5 this gives "Value 05 ...    500.0", which is 21 characters, so the text and
        // its terminator fit the 24 bytes copied into the block.
        FormatText(line, sizeof line, "Value %02d ...  %7.1f", i, i * 100.0);
        std::memcpy(static_cast<char*>(rig.block) + GenericBlock::DebugLineOffset(i), line, 24);
    }
    CMcduBasePage::SetLastPageId(1004);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 1004));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DebugCycle);

void BM_EndOfFlightReport(benchmark::State& state) {
    Rig rig;
    CPrintPage page;
    page.Initialise(rig.block, rig.Binding());
    CRouteManager& route = rig.fmc->Active().route;
    // Starts from the points the plan already has, so only the missing ones are added: a plan with
    // 2 points gets 98 more.
    for (int i = route.GetNumberOfWayPoints(); i < 100; ++i) {
        UserWayPointEntry w{};
        FormatText(w.ident, sizeof w.ident, "WP%03d", i);
        w.latitude = 50.0 + i * 0.01;
        w.longitude = -1.0 + i * 0.02;
        // The insertion index is read afresh on each pass, so the new point goes to the end of the
        // route as it stands then.
        route.InsertLatLongWayPoint(route.GetNumberOfWayPoints(), w);
    }
    SequencedWayPointLog& log = rig.Data().Log;
    for (int i = 0; i < 250; ++i) {
        SequencedWayPointRecord& r = log.Records[i];
        FormatText(r.Ident, sizeof r.Ident, "WP%03d", i);
        CopyText(r.Time, "101500", sizeof r.Time);
        r.Altitude = 10000.0;
        r.TrueAirspeed = 230.0;
        // Headwind and tailwind values alternate, 125 of each sign, so they sum to zero over the
        // 250 records.
        r.AlongTrackWind = i % 2 ? -10.0 : 10.0;
    }
    // Index names the last record filled and Count how many there are. Both must follow the loop
    // bound above if it changes.
    log.Index = 249;
    log.Count = 250;
    for (auto _ : state) benchmark::DoNotOptimize(page.WriteReport());
    state.counters["waypoints"] = route.GetNumberOfWayPoints();
}
BENCHMARK(BM_EndOfFlightReport)->Unit(benchmark::kMicrosecond);

}  // namespace
