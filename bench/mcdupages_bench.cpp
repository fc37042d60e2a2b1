// The MCDU initialisation pages over the flight-management object's active
// plan on an in-process block with the sample navigation data: one INIT A
// cycle with the CLN1 company route loaded (full screen), one INIT B cycle
// with ZFW, block and the predictions shown, and apart the company-route
// load itself (file listing and read, origin and destination, route
// insertion, discontinuity: the load states 2 to 5); FUEL PRED in cruise
// with the route's destination line, CLIMB WIND with five winds; TAKE OFF,
// CLB with its climb prediction and APPR, each with the CLN1 plan and its
// entries made.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "CApproachPage.h"
#include "CClimbPage.h"
#include "CDualFmc.h"
#include "FmsBenchRig.h"
#include "CFuelPredPage.h"
#include "CInit2Page.h"
#include "CTakeOffPage.h"
#include "CWindClimbPage.h"
#include "CZ26InitPage.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "RunwayManager.h"
#include "StartupPause.h"
#include "TextFunctions.h"

namespace {

struct Rig : FmsBenchRig {
    Rig()
        : FmsBenchRig([](char* slots) { SetPath(slots, offsetof(PathSlotArea, companyRoutes), COMPANY_ROUTES_DIR); }) {
        FmcSharedData& d = Data();
        d.FmsInput.latitude = 51.47;
        d.FmsInput.longitude = -0.46;
        d.FmsInput.fmgsPhase = 1;
    }
};

void LoadCln1(CZ26InitPage& page) {
    page.Process(1, "CLN1", 2);
    for (int i = 0; i < 8; ++i) page.Process(0, "", 2);
}

// INIT B's CG/ZFW and block entries (the block's unit, as the page takes them).
void EnterWeights(CInit2Page& page, const char* zfw, const char* block) {
    page.Process(0, "", 17);
    page.Process(7, zfw, 17);
    page.Process(0, "", 17);
    page.Process(8, block, 17);
    page.Process(0, "", 17);
}

void BM_InitACycleWithRoute(benchmark::State& state) {
    Rig rig;
    CZ26InitPage page;
    page.Initialise(rig.block, rig.Binding());
    page.ResetPage();
    LoadCln1(page);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 2));
        benchmark::ClobberMemory();
    }
    state.counters["waypoints"] = rig.fmc->Active().route.GetWayPointCount();
}
BENCHMARK(BM_InitACycleWithRoute);

void BM_InitBCycle(benchmark::State& state) {
    Rig rig;
    CZ26InitPage init;
    init.Initialise(rig.block, rig.Binding());
    init.ResetPage();
    LoadCln1(init);
    CInit2Page page;
    page.Initialise(rig.block, rig.Binding());
    EnterWeights(page, "25.0/300.0", "80.0");  // thousands of pounds
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 17));
        benchmark::ClobberMemory();
    }
    state.counters["zfw"] = rig.Data().Zfw.Valid;
}
BENCHMARK(BM_InitBCycle);

void BM_CompanyRouteLoad(benchmark::State& state) {
    Rig rig;
    CZ26InitPage page;
    page.Initialise(rig.block, rig.Binding());
    page.ResetPage();
    for (auto _ : state) {
        state.PauseTiming();
        FmcSharedData& d = rig.Data();
        d.CoRoute.Valid = 0;
        d.CoRoute.Text[0] = '\0';
        page.Process(0, "", 2);
        page.Process(1, "CLN1", 2);  // state 1 -> 2
        state.ResumeTiming();
        for (int i = 0; i < 4; ++i) page.Process(0, "", 2);  // states 2 to 5
    }
    state.counters["waypoints"] = rig.fmc->Active().route.GetWayPointCount();
}
BENCHMARK(BM_CompanyRouteLoad)->Unit(benchmark::kMicrosecond);

void BM_FuelPredCruiseCycle(benchmark::State& state) {
    Rig rig;
    CZ26InitPage init;
    init.Initialise(rig.block, rig.Binding());
    init.ResetPage();
    LoadCln1(init);
    CInit2Page initB;
    initB.Initialise(rig.block, rig.Binding());
    EnterWeights(initB, "25.0/400.0", "180.0");  // thousands of pounds
    CFuelPredPage page;
    page.Initialise(rig.block, rig.Binding());
    rig.Data().FmsInput.fmgsPhase = 4;
    page.Process(0, "", 42);
    page.Process(9, "45.2/FF", 42);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 42));
        benchmark::ClobberMemory();
    }
    state.counters["fob"] = rig.Data().FuelOnBoard;
}
BENCHMARK(BM_FuelPredCruiseCycle);

void BM_ClimbWindCycleFiveWinds(benchmark::State& state) {
    Rig rig;
    CWindClimbPage page;
    page.Initialise(rig.block, rig.Binding());
    for (const char* wind : {"200/020/FL250", "100/010/FL050", "300/030/FL350", "150/015/FL150", "120/012/FL100"}) {
        page.Process(1, wind, 61);
        page.Process(0, "", 61);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", 61));
        benchmark::ClobberMemory();
    }
    state.counters["winds"] = rig.Data().WindCount[0];
}
BENCHMARK(BM_ClimbWindCycleFiveWinds);

// A performance page's cycle after its entries, one Process per iteration.
template <class Page>
void PerfCycle(benchmark::State& state, int id, std::uint32_t phase,
               std::initializer_list<std::pair<int, const char*>> entries,
               void (*prepare)(FmcSharedData&) = nullptr) {
    Rig rig;
    CZ26InitPage init;
    init.Initialise(rig.block, rig.Binding());
    init.ResetPage();
    LoadCln1(init);
    init.Process(6, "FL350", 2);
    init.Process(0, "", 2);
    rig.Data().FmsInput.fmgsPhase = phase;
    if (prepare) prepare(rig.Data());
    Page page;
    page.Initialise(rig.block, rig.Binding());
    page.ResetPage();
    page.Process(0, "", id);
    for (const auto& e : entries) {
        page.Process(e.first, e.second, id);
        page.Process(0, "", id);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.Process(0, "", id));
        benchmark::ClobberMemory();
    }
    state.counters["predicted"] = rig.Data().ClimbPredictions[0].Distance > 0.0;
}

void BM_TakeOffCycle(benchmark::State& state) {
    PerfCycle<CTakeOffPage>(state, 18, 1, {{1, "140"}, {2, "145"}, {3, "150"}, {9, "1/UP1.0"}, {10, "55"}, {5, "2000/3000"}});
}
BENCHMARK(BM_TakeOffCycle);

// Each cycle computes one of the three climb predictions in turn: managed
// speed, climbing through 10,000 ft at 180 t.
void BM_ClimbCycle(benchmark::State& state) {
    PerfCycle<CClimbPage>(state, 19, 3, {{8, "FL300"}}, [](FmcSharedData& d) {
        d.FmsInput.fcuSpeedManaged = 1;
        d.FmsInput.standardAltitude = 3048.0f;
        d.ClimbSpeedTargets[2] = 150.0;
        d.GreenDot[2] = 110.0;
        d.ZeroFuelWeight = 140000.0;
        d.FuelOnBoard = 40000.0;
    });
}
BENCHMARK(BM_ClimbCycle);

void BM_ApproachCycle(benchmark::State& state) {
    PerfCycle<CApproachPage>(state, 22, 5, {{1, "1013"}, {2, "15"}, {3, "270/15"}, {8, "500"}, {5, "140"}});
}
BENCHMARK(BM_ApproachCycle);

}  // namespace
