// The MCDU navigation and data pages over the flight-management object's
// active plan on an in-process block with the sample navigation data and the
// CLN1 company route: one PROG cycle with a BRG/DIST place (recomputed every
// cycle), one EQUI-TIME POINT cycle with both references and the ETP set,
// and one DUPLICATE NAMES cycle that rebuilds and sorts a list of 50
// candidates after a new reference position.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CChooseNavAidPage.h"
#include "CDualFmc.h"
#include "FmsBenchRig.h"
#include "CEquiTimePointPage.h"
#include "CProgressPage.h"
#include "CZ26InitPage.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "NavAid.h"
#include "RunwayManager.h"
#include "StartupPause.h"
#include "TextFunctions.h"
#include "WayPointManager.h"

namespace {

struct Rig : FmsBenchRig {
    Rig()
        : FmsBenchRig([](char* slots) { SetPath(slots, offsetof(PathSlotArea, companyRoutes), COMPANY_ROUTES_DIR); }) {
        FmcSharedData& d = Data();
        d.FmsInput.latitude = 51.47;
        d.FmsInput.longitude = -0.46;
        d.FmsInput.fmgsPhase = 1;
        d.FmsInput.trueAirspeed = 230.0f;
        CZ26InitPage init;
        init.Initialise(block, Binding());
        init.ResetPage();
        init.Process(1, "CLN1", 2);
        for (int i = 0; i < 8; ++i) init.Process(0, "", 2);
        d.FmsInput.fmgsPhase = 4;
    }
};

void BM_ProgWithBearingDistance(benchmark::State& state) {
    Rig rig;
    CProgressPage page;
    page.Initialise(rig.block, rig.Binding());
    page.Process(0, "", 4);
    page.Process(10, "LON", 4);
    page.Process(0, "", 4);
    double latitude = 51.47;
    for (auto _ : state) {
        latitude = latitude > 52.0 ? 51.47 : latitude + 0.0001;
        rig.Data().FmsInput.latitude = latitude;
        benchmark::DoNotOptimize(page.Process(0, "", 4));
        benchmark::ClobberMemory();
    }
    state.counters["bearingValid"] = page.IsBearingValid() ? 1 : 0;
}
BENCHMARK(BM_ProgWithBearingDistance);

void BM_EquiTimePoint(benchmark::State& state) {
    Rig rig;
    CEquiTimePointPage page;
    page.Initialise(rig.block, rig.Binding());
    page.Process(0, "", 59);
    page.UpdateRef(0, "BPK");
    page.UpdateRef(1, "PAM");
    // The ETP lines shown too: an ETP 10 NM before MATCH.
    EquiTimePointData& e = rig.Data().EquiTimePoint;
    e.Inhibit = 1;
    e.Exists = 1;
    e.Position = LonLat{-0.2, 51.9};
    CopyText(e.NextIdent, "MATCH", sizeof e.NextIdent);
    e.DistanceAfter = 18516.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 59));
        benchmark::ClobberMemory();
    }
    state.counters["etp"] = rig.Data().EquiTimePoint.Exists;
}
BENCHMARK(BM_EquiTimePoint);

void BM_DuplicateNamesRebuild50(benchmark::State& state) {
    Rig rig;
    CChooseNavAidPage page;
    WayPointManager& navAids = rig.fmc->Active().route.GetWayPointManager();
    page.Initialise(rig.block, rig.Binding());
    std::int32_t candidates[CChooseNavAidPage::kCandidates];
    int found = 0;
    for (int i = 0; i < 2000 && found < CChooseNavAidPage::kCandidates; ++i) {
        NavAid r{};
        if (navAids.GetWayPointInfo(i, &r)) candidates[found++] = i;
    }
    for (int i = found; i < CChooseNavAidPage::kCandidates; ++i) candidates[i] = -1;
    double latitude = 51.47;
    for (auto _ : state) {
        latitude = latitude > 52.0 ? 51.47 : latitude + 0.0001;
        page.SetReference(latitude, -0.46);
        benchmark::DoNotOptimize(page.Process(0, &navAids, candidates));
        benchmark::ClobberMemory();
    }
    state.counters["candidates"] = found;
}
BENCHMARK(BM_DuplicateNamesRebuild50);

}  // namespace
