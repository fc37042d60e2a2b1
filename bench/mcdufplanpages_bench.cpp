// The MCDU lateral pages over the flight-management object's active plan on
// an in-process block with the sample navigation data: one F-PLN cycle on a
// 60-waypoint plan, one DIR TO with abeam points over 60 waypoints, each
// AIRWAYS entry of the sample flight (M185 from BPK, UL620 joined at CLN by
// the intercept file, TO REDFA; on the sample's airway file and on ones of
// 4 and 12 MB made from it) and one NEXT
// WPT ident entry; the procedure pages: a DEPARTURE and an ARRIVAL cycle
// on their lists, the EGLL SID and EHAM STAR list loads (files read each
// time), a CO RTE entry over a folder of 1,000 route files and a VERT REV
// cycle on a cruise waypoint with a constant-Mach segment.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <fstream>
#include <memory>
#include <vector>

#include "AirwayIndex.h"
#include "CAirwaysPage.h"
#include "CArivalPage.h"
#include "CArivalStarPage.h"
#include "CDeparturePage.h"
#include "CRouteSelectionPage.h"
#include "CVerticalRevisionPage.h"
#include "CWayPoint.h"
#include "CDirPage.h"
#include "CDualFmc.h"
#include "FmsBenchRig.h"
#include "CFlightPlanPage.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "RunwayManager.h"
#include "StartupPause.h"
#include "TextFunctions.h"
#include "WayPointEntry.h"

namespace {

// The airway file the rig's path slot names.
std::string g_airwayFile = NAVDATA_SAMPLE_DIR "/Kpxawy.dat";

struct Rig : FmsBenchRig {
    Rig()
        : FmsBenchRig([](char* slots) {
              SetPath(slots, offsetof(PathSlotArea, airways), g_airwayFile.c_str());
              SetPath(slots, offsetof(PathSlotArea, airwaysIntercept), NAVDATA_SAMPLE_DIR "/awyintercept.dat");
          }) {
        FmcSharedData& d = Data();
        d.FmsInput.latitude = 51.55;
        d.FmsInput.longitude = -0.45;
        d.FmsInput.heading = 45.0f;
        for (FmsIrsRecord& irs : d.FmsInput.irs) irs.powered = 1;
    }
    CRouteManager& Plan() { return fmc->Active().route; }
    // PPOS and n lat/long waypoints north-east of it.
    void BuildPlan(int n) {
        Plan().ClearFlightPlan();
        Plan().InsertFromWayPoint();
        for (int i = 0; i < n; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof e.ident, "W%02d", i);
            e.latitude = 51.6 + 0.05 * i;
            e.longitude = -0.4 + 0.07 * i + (i % 2 ? 0.02 : -0.02);
            Plan().InsertLatLongWayPoint(1 + i, e);
        }
        Plan().MakeTemporaryPermanent();
        Plan().UpdateAllLegs();
    }
    void DirectToBpk() {
        Plan().ClearFlightPlan();
        Plan().InsertFromWayPoint();
        Plan().InsertWayPoint(1, Plan().GetWayPointManager().FindWayPoint("BPK"));
        Plan().UpdateAllLegs();
    }
};

void BM_FlightPlanCycle60(benchmark::State& state) {
    Rig rig;
    rig.BuildPlan(60);
    CFlightPlanPage page;
    page.Initialise(rig.block, rig.Binding());
    CMcduBasePage::SetLastPageId(26);
    for (int i = 0; i < 5; ++i) page.Process(0, "", 26);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 26));
        benchmark::ClobberMemory();
    }
    state.counters["waypoints"] = rig.Plan().GetWayPointCount();
}
BENCHMARK(BM_FlightPlanCycle60);

void BM_DirToAbeam60(benchmark::State& state) {
    Rig rig;
    CDirPage page;
    page.Initialise(rig.block, rig.Binding());
    for (auto _ : state) {
        state.PauseTiming();
        rig.BuildPlan(61);
        page.SelectPlanWaypoint(61);
        state.ResumeTiming();
        benchmark::DoNotOptimize(page.DoAbeamWaypoint());
    }
}
BENCHMARK(BM_DirToAbeam60)->Unit(benchmark::kMicrosecond);

// An airway file of about the given size: the sample's airways, then copies
// of them under other names (so that every answer stays the sample's), as
// old as an installed file so that the index of it is kept.
std::string WorldSizedAirwayFile(std::size_t megabytes) {
    static std::map<std::size_t, std::string> made;
    if (made.count(megabytes)) return made[megabytes];
    static std::string folder;
    if (folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "airways-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return NAVDATA_SAMPLE_DIR "/Kpxawy.dat";
        folder = pattern;
        std::atexit([] { std::filesystem::remove_all(folder); });
    }
    std::ifstream in(NAVDATA_SAMPLE_DIR "/Kpxawy.dat");
    std::string header, line;
    std::getline(in, header);
    std::vector<std::string> lines;
    while (std::getline(in, line)) lines.push_back(line);
    const std::string path = folder + "/Kpxawy" + std::to_string(megabytes) + ".dat";
    std::ofstream out(path);
    out << header << "\n";
    std::size_t written = header.size() + 1;
    for (int copy = 0; written < megabytes * 1000000; ++copy) {
        for (const std::string& l : lines) {
            std::string renamed = l;
            const std::size_t a = l.find(',');
            const std::size_t b = a == std::string::npos ? a : l.find(',', a + 1);
            if (copy > 0 && b != std::string::npos) renamed.insert(b, "Z" + std::to_string(copy));
            out << renamed << "\n";
            written += renamed.size() + 1;
        }
    }
    out.close();
    const auto old = std::filesystem::last_write_time(path) - std::chrono::hours(1);
    std::filesystem::last_write_time(path, old);
    return made[megabytes] = path;
}

// Entry 0: VIA M185 at 1L; 1: VIA UL620 at 2L (intercept file); 2: TO REDFA at
// 2R (legs inserted). Second argument: the airway file, 0 the sample's, else
// one of that many megabytes.
void BM_AirwaysEntry(benchmark::State& state) {
    g_airwayFile = state.range(1) == 0 ? std::string(NAVDATA_SAMPLE_DIR "/Kpxawy.dat")
                                       : WorldSizedAirwayFile(static_cast<std::size_t>(state.range(1)));
    Rig rig;
    rig.DirectToBpk();
    rig.Data().RevisionSlot = 1;
    CAirwaysPage page;
    page.Initialise(rig.block, rig.Binding());
    struct Step {
        int key;
        const char* text;
    };
    const Step steps[] = {{1, "M185"}, {2, "UL620"}, {8, "REDFA"}};
    const int measured = static_cast<int>(state.range(0));
    auto prepare = [&] {
        rig.DirectToBpk();
        CMcduBasePage::SetLastPageId(26);
        page.Process(0, "", 43);
        CMcduBasePage::SetLastPageId(43);
        for (int i = 0; i < measured; ++i) {
            page.Process(steps[i].key, steps[i].text, 43);
            page.Process(0, "", 43);
        }
    };
    // One entry first, untimed: the first one reads the file into its index
    // (BM_AirwayIndexBuild times that).
    prepare();
    page.Process(steps[measured].key, steps[measured].text, 43);
    page.Process(0, "", 43);
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        page.Process(steps[measured].key, steps[measured].text, 43);
        state.PauseTiming();
        page.Process(0, "", 43);
        state.ResumeTiming();
    }
    state.counters["waypoints"] = rig.Plan().GetWayPointCount();
}
BENCHMARK(BM_AirwaysEntry)->ArgsProduct({{0, 1, 2}, {0, 4, 12}})->Unit(benchmark::kMillisecond);

// The one reading of an airway file into its index (at the first entry).
void BM_AirwayIndexBuild(benchmark::State& state) {
    const std::string path = state.range(0) == 0 ? std::string(NAVDATA_SAMPLE_DIR "/Kpxawy.dat")
                                                 : WorldSizedAirwayFile(static_cast<std::size_t>(state.range(0)));
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(AirwayIndex::Build(path.c_str(), &error));
}
BENCHMARK(BM_AirwayIndexBuild)->Arg(0)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_WaypointIdentEntry(benchmark::State& state) {
    Rig rig;
    WayPointEntry entry;
    entry.Initialise(rig.block, rig.Binding());
    for (auto _ : state) {
        state.PauseTiming();
        rig.DirectToBpk();
        state.ResumeTiming();
        benchmark::DoNotOptimize(entry.EnterIdent(2, {2, 1, 0, "TOTRI"}));
    }
}
BENCHMARK(BM_WaypointIdentEntry)->Unit(benchmark::kMicrosecond);

// ---- Procedure pages -----------------------------------------------------------------------------

struct ProcedureRig : Rig {
    ProcedureRig() {
        runways.ReadDataBase(NAVDATA_SAMPLE_DIR "/KtRnwy.Dat");
        auto* slots = static_cast<char*>(block) + PathSlotArea::kOffset;
        CopyText(slots + offsetof(PathSlotArea, sidData), NAVDATA_SAMPLE_DIR "/KPXSID.DAT", GenericBlock::kPathSlotSize);
        CopyText(slots + offsetof(PathSlotArea, starData), NAVDATA_SAMPLE_DIR "/KPXSTAR.DAT",
                 GenericBlock::kPathSlotSize);
        FmcSharedData& d = Data();
        CopyText(d.FromTo.Text, "EGLL/EHAM", sizeof d.FromTo.Text);
        d.FromTo.Valid = 1;
        CopyText(d.Origin, "EGLL", sizeof d.Origin);
        CopyText(d.Destination, "EHAM", sizeof d.Destination);
    }
};

void BM_DepartureCycle(benchmark::State& state) {
    ProcedureRig rig;
    CDeparturePage page;
    page.Initialise(rig.block, rig.Binding());
    CMcduBasePage::SetLastPageId(26);
    page.Process(0, "", 28);
    CMcduBasePage::SetLastPageId(28);
    page.Process(3, "", 28);  // ILS27R: the SID list
    page.Process(0, "", 28);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 28));
        benchmark::ClobberMemory();
    }
    state.counters["sids"] = page.GetSidCount();
}
BENCHMARK(BM_DepartureCycle)->Unit(benchmark::kMicrosecond);

void BM_ArrivalCycle(benchmark::State& state) {
    ProcedureRig rig;
    CArivalPage page;
    page.Initialise(rig.block, rig.Binding());
    CMcduBasePage::SetLastPageId(26);
    page.Process(0, "", 54);
    CMcduBasePage::SetLastPageId(54);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 54));
        benchmark::ClobberMemory();
    }
    state.counters["approaches"] = page.Family().ApproachCount;
}
BENCHMARK(BM_ArrivalCycle)->Unit(benchmark::kMicrosecond);

void BM_VertRevCycle(benchmark::State& state) {
    Rig rig;
    rig.BuildPlan(20);
    for (int i = 0; i < rig.Plan().GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = rig.Plan().GetWayPoint(i)) w->SetPhase(POF_CRUISE);
    rig.Data().VerticalRevisionSlot = 5;
    CVerticalRevisionPage page;
    page.Initialise(rig.block, rig.Binding());
    CMcduBasePage::SetLastPageId(26);
    page.Process(4, ".78", 50);
    CMcduBasePage::SetLastPageId(50);
    page.Process(10, "W15", 50);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 50));
        benchmark::ClobberMemory();
    }
    state.counters["machSet"] = rig.Data().ConstantMach.MachSet;
}
BENCHMARK(BM_VertRevCycle)->Unit(benchmark::kMicrosecond);

void BM_SidListLoad(benchmark::State& state) {
    ProcedureRig rig;
    CDeparturePage page;
    page.Initialise(rig.block, rig.Binding());
    for (auto _ : state) {
        state.PauseTiming();
        page.ResetPage();  // the list is read again
        CMcduBasePage::SetLastPageId(26);
        page.Process(0, "", 28);
        CMcduBasePage::SetLastPageId(28);
        page.Process(3, "", 28);  // chooses 27R
        state.ResumeTiming();
        page.Process(0, "", 28);  // reads its SIDs
    }
    state.counters["sids"] = page.GetSidCount();
}
BENCHMARK(BM_SidListLoad)->Unit(benchmark::kMillisecond);

void BM_StarListLoad(benchmark::State& state) {
    ProcedureRig rig;
    CopyText(rig.Data().ProcedureSelection.Lists[0].Names[0], "ILS18C", 27);
    CArivalStarPage page;
    page.Initialise(rig.block, rig.Binding());
    for (auto _ : state) benchmark::DoNotOptimize(page.LoadStars());
    state.counters["stars"] = page.Family().StarCount;
}
BENCHMARK(BM_StarListLoad)->Unit(benchmark::kMillisecond);

void BM_CoRouteEntry1000(benchmark::State& state) {
    ProcedureRig rig;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corte_bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (int i = 0; i < 1000; ++i) {
        char name[40];
        FormatText(name, sizeof name, "%s_%04d.Flp", i % 2 ? "EGLL_EHAM" : "LFPG_EDDF", i);
        std::ofstream out(folder / name);
        out << "<Start Of Flight Plan>\nVersion=1\nOrigin=EGLL\nDestination=EHAM\nSummary=EGLL|BPK|L9|CLN|EHAM\n";
    }
    auto* slots = static_cast<char*>(rig.block) + PathSlotArea::kOffset;
    CopyText(slots + offsetof(PathSlotArea, companyRoutes), folder.c_str(), GenericBlock::kPathSlotSize);
    CRouteSelectionPage page;
    page.Initialise(rig.block, rig.Binding());
    for (auto _ : state) {
        CMcduBasePage::SetLastPageId(26);
        benchmark::DoNotOptimize(page.Process(0, "", 46));
    }
    state.counters["routes"] = page.GetRouteCount();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CoRouteEntry1000)->Unit(benchmark::kMillisecond);

}  // namespace
