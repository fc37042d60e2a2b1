// The flight management's steps over an in-process generic block: the
// flight-management object powered with two plans of 60 waypoints (averaged
// over its six-slot rotation), the FMGS interface model filling the input
// block and autotuning over the sample navaids near London, one pass of
// the phase-of-flight machines in flight, and the performance manager: one
// step of its rotation, the segment fuel of a full plan, one blended look-up
// of the climb-rate tables.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "CDualFmc.h"
#include "CNavAidManager.h"
#include "CPerformanceManager.h"
#include "CPhaseOfFlight.h"
#include "FlightModelOutputArea.h"
#include "FmsInputBlock.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "KTP0001_02_Fms.h"
#include "PhaseOfFlightOut.h"
#include "StartupPause.h"
#include "TerrainOut.h"
#include "TextFunctions.h"

namespace {

// One thirtieth of a second of simulated time for each update.
constexpr double kDt = 2.0 / 60.0;

// Stands in for the startup pause: it ignores its argument and returns at once, so building the
// models costs no waiting time.
void NoPause(int) {}

// A zeroed generic block with a position near London. The storage is made of doubles for their
// alignment, and its size is rounded up by one element. The models keep working on this memory, so
// the Block has to outlive them. The pause hook is set through a free function and not per Block:
// the first Block destroyed removes it for any other still alive.
struct Block {
    std::vector<double> storage = std::vector<double>(GenericBlock::kSize / 8 + 1, 0.0);
    void* data() { return storage.data(); }
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(storage.data()); }
    Block() {
        SetStartupPause(NoPause);
        SetField<std::uint32_t>(data(), GenericBlock::kModelStepCounter, 1000);
        SetField<double>(data(), flight_model_out::kLatitude, 51.47);
        SetField<double>(data(), flight_model_out::kLongitude, -0.46);
    }
    ~Block() { SetStartupPause(nullptr); }
};

// A plan of n latitude/longitude waypoints eastward from London.
void BuildPlan(CRouteManager& route, int n, double latitude) {
    // Spacing is 0.1 degrees on one parallel: with n = 60 the longitudes run from -0.4 to 5.5.
    for (int i = 0; i < n; ++i) {
        UserWayPointEntry e{};
        FormatText(e.ident, sizeof e.ident, "W%02d", i);
        e.latitude = latitude;
        e.longitude = -0.4 + 0.1 * i;
        route.InsertLatLongWayPoint(i, e);
        // The slot is tested because GetWayPoint can give null, for example where an insertion was
        // refused.
        if (CWayPoint* w = route.GetWayPoint(i)) w->SetType(STANDARD_WAYPOINT);
    }
    // The TO and FROM are chosen before the legs are computed; PerformancePlan below keeps the
    // same order.
    route.SetToFromWayPoints();
    route.UpdateAllLegs();
}

void BM_FmcUpdate(benchmark::State& state) {
    Block block;
    // This is a view into the block, not a copy: what is written here is what the
    // flight-management object finds at that offset.
    auto* in = reinterpret_cast<FmsInputBlock*>(block.bytes() + FmsInputBlock::kOffset);
    in->mcdu1Active = in->mcdu2Active = 1;
    in->fmgsPhase = CPhaseOfFlight::FMS_POF_CRUISE;
    in->latitude = 51.47;
    in->longitude = -0.46;
    in->groundSpeed = 200.0f;
    in->irs[0].irsValid = 1;
    // The phase is stored in two places, the input block and the phase-of-flight output, and both
    // have to agree.
    SetField<std::uint32_t>(block.data(), phase_of_flight::kFmgsPhase, CPhaseOfFlight::FMS_POF_CRUISE);
    auto fmc = std::make_unique<CDualFmc>(block.data(), 0);
    // The 40 updates, about 1.3 simulated seconds, let the object power up before the plans go in.
    // The 60 after them let it take up the new plans before timing starts.
    for (int i = 0; i < 40; ++i) fmc->Update(kDt);
    BuildPlan(fmc->Active().route, 60, 51.5);
    BuildPlan(fmc->Secondary().route, 60, 52.0);
    for (int i = 0; i < 60; ++i) fmc->Update(kDt);
    // SkipWithError does not leave the function; it marks the run as failed and keeps the timed
    // loop below from running.
    if (!fmc->IsPowered()) state.SkipWithError("the FMC is not powered");
    for (auto _ : state) {
        // One iteration runs a complete rotation, so each slot has the same weight in the average.
        // The item count is multiplied by the slots to match.
        for (int slot = 0; slot < CDualFmc::kTaskSlots; ++slot) fmc->Update(kDt);
    }
    state.SetItemsProcessed(state.iterations() * CDualFmc::kTaskSlots);
    // The inverted rate is seconds per update, and the report adds the prefix. With six slots,
    // 1000 iterations in 0.03 s are 6000 updates, or 200000 a second, which inverts to 5e-6 and
    // prints as 5u.
    state.counters["us_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations() * CDualFmc::kTaskSlots),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["waypoints"] = fmc->GetNumberOfWaypoints();
}
BENCHMARK(BM_FmcUpdate)->Unit(benchmark::kMicrosecond);

// A powered FMC on the cruise plan, set up for the guidance benchmarks.
struct GuidedFmc {
    // The block is declared before the object that works on it, so it is destroyed last.
    Block block;
    std::unique_ptr<CDualFmc> fmc;
    explicit GuidedFmc(std::uint32_t phase) {
        auto* in = reinterpret_cast<FmsInputBlock*>(block.bytes() + FmsInputBlock::kOffset);
        in->mcdu1Active = in->mcdu2Active = 1;
        in->fmgsPhase = phase;
        in->latitude = 51.5;
        // Halfway between the first two waypoints of the active plan, at -0.4 and -0.3 on the same
        // parallel, so the aircraft is on its first leg.
        in->longitude = -0.35;
        in->groundSpeed = 200.0f;
        // Preflight is at ground level; the other phases are at 10668 m, which is 35,000 ft and
        // matches the cruise altitude set below.
        in->standardAltitude = phase == CPhaseOfFlight::FMS_POF_PREFLIGHT ? 0.0f : 10668.0f;
        in->characteristicSpeeds[5] = 110;
        in->irs[0].irsValid = in->irs[0].trackValid = 1;
        in->irs[0].track = 92.0f;
        SetField<std::uint32_t>(block.data(), phase_of_flight::kFmgsPhase, phase);
        fmc = std::make_unique<CDualFmc>(block.data(), 0);
        for (int i = 0; i < 40; ++i) fmc->Update(kDt);
        BuildPlan(fmc->Active().route, 60, 51.5);
        BuildPlan(fmc->Secondary().route, 20, 52.0);
        fmc->Active().data.CruiseAltitude = 10668.0;
        for (int i = 0; i < 60; ++i) fmc->Update(kDt);
    }
};

// One powered update: steering, the altitude and speed targets and the ND
// feed run on every one; averaged over the rotation.
void BM_FmcGuidanceUpdate(benchmark::State& state) {
    GuidedFmc g(CPhaseOfFlight::FMS_POF_CRUISE);
    if (!g.fmc->IsPowered()) state.SkipWithError("the FMC is not powered");
    // One update per iteration here, so the average over the rotation comes from the large number
    // of iterations, not from an inner loop as in BM_FmcUpdate.
    for (auto _ : state) g.fmc->Update(kDt);
    state.counters["navValid"] = GetField<std::uint8_t>(g.block.data(), 95284);
}
BENCHMARK(BM_FmcGuidanceUpdate)->Unit(benchmark::kMicrosecond);

// A full calculation of the performance manager in PREFLIGHT on the plan,
// ended by a route end, climbing to and descending from FL200.
void BM_PreflightRecompute(benchmark::State& state) {
    GuidedFmc g(CPhaseOfFlight::FMS_POF_PREFLIGHT);
    CRouteManager& route = g.fmc->Active().route;
    for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) route.GetWayPoint(i)->SetTgtVtas(200.0);
    // BuildPlan makes standard waypoints throughout, so the last one is turned into the route end
    // here. The legs are then updated again with the new type.
    route.GetWayPoint(route.GetNumberOfWayPoints() - 1)->SetType(END_WAYPOINT);
    route.UpdateAllLegs();
    FmcSharedData& d = g.fmc->Active().data;
    d.TakeOffWeight = 210000.0;
    d.ZeroFuelWeight = 170000.0;
    d.CruiseAltitude = 6096.0;
    // The remembered altitude is set to the same 6096 m as the shared record, so that the two
    // agree when the calculation starts.
    g.fmc->Active().performance.SetRememberedCruiseAltitude(6096.0);
    CPerformanceManager& perf = g.fmc->Active().performance;
    bool ok = true;
    for (auto _ : state) {
        // The flag is raised again in each pass, so that each calculation starts from a finished
        // route update, whatever the last one left in it.
        route.SetRouteUpdateDone(true);
        // The call stands to the left of && so that it runs even after a failure. The other way
        // round, one false result would skip the later calculations and the loop would time almost
        // nothing.
        ok = perf.DoPerformanceCalculations(0) && ok;
    }
    if (!ok) state.SkipWithError("no full calculation");
    state.counters["toc"] = route.GetTocSlot();

    state.counters["tod"] = route.GetTodSlot();

}
BENCHMARK(BM_PreflightRecompute)->Unit(benchmark::kMicrosecond);

// The T/D reposition: the plan sequenced to the waypoint before a T/D 40
// waypoints on, the outputs run once per waypoint.
void BM_JumpToTod(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // The jump moves the plan on, so each iteration needs a fresh rig. It is built, and later
        // destroyed, with the timer paused.
        auto g = std::make_unique<GuidedFmc>(CPhaseOfFlight::FMS_POF_CRUISE);
        CRouteManager& route = g->fmc->Active().route;
        const CWayPoint* w = route.GetWayPoint(40);
        // The entry goes into slot 41, just after waypoint 40. Its longitude is 0.05 degrees
        // further east, half the spacing: 3.65, between 3.6 and 3.7.
        const CRouteManager::PseudoWayPointEntry e{41, w->GetLatitude(), w->GetLongitude() + 0.05, 10668.0, 90.0, 230.0};
        route.InsertTopOfDescent(&e);
        route.UpdateAllLegs();
        state.ResumeTiming();
        benchmark::DoNotOptimize(g->fmc->JumpToTod());
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}
// The iteration count is fixed because the untimed set-up is far longer than the jump; left to
// itself, the library would choose a count from the timed part alone.
BENCHMARK(BM_JumpToTod)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FmsInterfaceUpdate(benchmark::State& state) {
    Block block;
    CNavAidManager navaids;
    if (!navaids.ReadDataBase(NAVDATA_SAMPLE_DIR)) state.SkipWithError("no navaids");
    KTP0001_02_ArincBus bus1(1, ArincBusArea::InBlock(block.data(), 1));
    KTP0001_02_ArincBus bus3(3, ArincBusArea::InBlock(block.data(), 3));
    for (int i = 0; i < 3; ++i) {
        // The three units 4, 5 and 6 feed systems 0, 1 and 2. Each is powered and made the source
        // of its signals before it writes them.
        const int lri = 4 + i;
        bus1.SetLriPowered(true, lri);
        for (int signal : {17, 18, 20, 23, 26, 29, 30}) bus1.SetSource(signal, i, lri);
        // Signals 17 and 18 carry the same position as the Block, so bus and flight model agree.
        bus1.WriteSignal(17, 51.47, ArincBus::kDouble, lri, i, true);
        bus1.WriteSignal(18, -0.46, ArincBus::kDouble, lri, i, true);
        bus1.WriteSignal(20, 90.0, ArincBus::kDouble, lri, i, true);
        bus1.WriteSignal(23, 200.0, ArincBus::kDouble, lri, i, true);
        bus1.WriteSignal(26, 0.0, ArincBus::kDouble, lri, i, true);
        bus1.WriteSignal(29, 92.0, ArincBus::kDouble, lri, i, true);
        // Signal 30 is sent as a single bit and not as a number, so its validity is set by a call
        // of its own.
        bus1.SetValid(30, i, lri, true);
        bus1.SetDiscreteBit(30, 3, 1, lri, i);
    }
    bus1.SetLriPowered(true, 1);
    for (int signal : {40, 41, 44, 46, 47, 48}) {
        bus1.SetSource(signal, 0, 1);
        bus1.WriteSignal(signal, 100.0, ArincBus::kDouble, 1, 0, true);
    }
    for (int signal : {51, 52, 53, 54, 91, 119, 120}) {
        bus3.SetLriPowered(true, 34);
        bus3.SetSource(signal, 0, 34);
        bus3.WriteSignal(signal, 10.0, ArincBus::kDouble, 34, 0, true);
    }
    block.bytes()[56272] = block.bytes()[56112] = 1;  // both FMGCs supplied
    // The interface model is built after the buses are filled, and its 20 untimed runs work on
    // complete inputs.
    KTP0001_02_Fms fms(block.data());
    for (int i = 0; i < 20; ++i) fms.Update(kDt);
    for (auto _ : state) {
        for (int run = 0; run < KTP0001_02_Fms::kRotation; ++run) fms.Update(kDt);
    }
    state.SetItemsProcessed(state.iterations() * KTP0001_02_Fms::kRotation);
    state.counters["us_per_run"] =
        benchmark::Counter(static_cast<double>(state.iterations() * KTP0001_02_Fms::kRotation),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["tuned"] = fms.GetTunedIndex(0);
}
BENCHMARK(BM_FmsInterfaceUpdate)->Unit(benchmark::kMicrosecond);

void BM_PhaseOfFlight(benchmark::State& state) {
    Block block;
    CPhaseOfFlight pof(block.data());
    SetField<double>(block.data(), GenericBlock::kFlightModelOutputArea, 11000.0);
    SetField<double>(block.data(), terrain_out::kHeightAboveTerrain, 11000.0);
    SetField<double>(block.data(), flight_model_out::kPubTrueAirspeed, 230.0);
    // Two records 224 bytes apart get the same values: the flags are at 47418 and 47642, the
    // doubles at 47320 and 47544.
    for (std::size_t e : {std::size_t{0}, std::size_t{224}}) {
        block.bytes()[47418 + e] = 1;
        SetField<double>(block.data(), 47320 + e, 80.0);
    }
    pof.SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_CRUISE);
    // 200 steps are about 13 simulated seconds, time for the machines to settle in the phase just
    // set, so the loop measures a steady state.
    for (int i = 0; i < 200; ++i) pof.Iterate(4.0 / 60.0);
    for (auto _ : state) pof.Iterate(4.0 / 60.0);
    state.counters["general"] = GetField<std::uint32_t>(block.data(), phase_of_flight::kGeneralPhase);
}
BENCHMARK(BM_PhaseOfFlight)->Unit(benchmark::kMicrosecond);

// A plan of n waypoints with its records, its performance manager bound.
struct PerformancePlan {
    // The records come first and the manager last, so the manager is destroyed before the route
    // and the records it was given. Route and manager hold each other's addresses, so this object
    // is not to be copied or moved.
    FmcSharedData fmc{};
    RoutePerfData perf{};
    CRouteManager route;
    CPerformanceManager manager;
    explicit PerformancePlan(int n) {
        route.InitialiseRouteManagement({&fmc, &perf});
        route.SetPerformanceManagerPtr(&manager);
        manager.Initialise({&route, &perf, &fmc});
        manager.DefaultFuelPlan();
        for (int i = 0; i < n; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof e.ident, "W%03d", i);
            // The latitude climbs by 0.02 degrees and starts again after 100 waypoints: 51.98 at
            // index 99, 50.00 at index 100. The longitude keeps growing, so no two waypoints
            // coincide.
            e.latitude = 50.0 + 0.02 * (i % 100);
            e.longitude = -0.4 + 0.05 * i;
            route.InsertLatLongWayPoint(i, e);
            if (CWayPoint* w = route.GetWayPoint(i)) {
                w->SetType(STANDARD_WAYPOINT);
                // The first third climbs and the rest cruises: with n = 60, slots 0 to 19 are
                // climb at 5000 and 160, slots 20 to 59 cruise at 11000 and 236.
                w->SetPhase(i < n / 3 ? POF_CLIMB : POF_CRUISE);
                w->SetPredictedAlt(i < n / 3 ? 5000.0 : 11000.0);
                w->SetTgtVtas(i < n / 3 ? 160.0 : 236.0);
            }
        }
        route.SetToFromWayPoints();
        route.UpdateAllLegs();
        route.SetRouteUpdateDone(true);
        fmc.FromTo.Valid = fmc.CruiseFlightLevelText.Valid = fmc.CostIndex.Valid = fmc.Zfw.Valid = 1;
        fmc.FmsInput.fmgsPhase = CPhaseOfFlight::FMS_POF_CRUISE;
    }
    // The flight state is the same at each step, so the step itself brings no new reason for a
    // recompute.
    void Step() { manager.Iterate({CPhaseOfFlight::FMS_POF_CRUISE, 230.0, 11000.0, 11000.0}); }
};

void BM_PerformanceIterate(benchmark::State& state) {
    PerformancePlan plan(60);
    for (int i = 0; i < 40; ++i) plan.Step();  // every reason taken
    const int before = plan.manager.GetCalculationCount();
    for (auto _ : state) {
        for (int slot = 0; slot < CPerformanceManager::kRotationSlots; ++slot) plan.Step();
    }
    // A full recompute inside the loop would swamp the cost of the plain rotation, so a changed
    // count turns the result into an error.
    if (plan.manager.GetCalculationCount() != before) state.SkipWithError("a recompute ran");
    state.SetItemsProcessed(state.iterations() * CPerformanceManager::kRotationSlots);
    state.counters["us_per_iterate"] =
        benchmark::Counter(static_cast<double>(state.iterations() * CPerformanceManager::kRotationSlots),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_PerformanceIterate)->Unit(benchmark::kMicrosecond);

void BM_PlanAllWaypoints(benchmark::State& state) {
    PerformancePlan plan(CRouteManager::kMaxWayPoints);
    for (auto _ : state) plan.manager.PlanAllWaypoints();
    state.counters["waypoints"] = plan.route.GetNumberOfWayPoints();
    // Shows how far along the plan the prediction got, to compare with the waypoint count.
    state.counters["planned"] = plan.manager.GetLastPredictionSlot();
}
BENCHMARK(BM_PlanAllWaypoints)->Unit(benchmark::kMicrosecond);

void BM_ClimbRateLookup(benchmark::State& state) {
    Z26_PerformanceTablesRev14 tables;
    double speed = 110.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tables.GetClimbRate({3000.0, speed, 180000.0, 1.0}));
        // The speed changes between look-ups, so the loop does not repeat one table position. It
        // rises from 110 in steps of 0.37 to 200.28, the first value above 200, and then starts
        // again: 245 look-ups a sweep.
        speed = speed > 200.0 ? 110.0 : speed + 0.37;  // across the bands
    }
}
BENCHMARK(BM_ClimbRateLookup)->Unit(benchmark::kNanosecond);

}  // namespace
