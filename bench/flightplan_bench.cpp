// The flight plan's full leg update over a plan of 249 waypoints, a company
// route with its departure and arrival loaded into a new plan from the sample
// files, one route frame of an active and a secondary plan while flying, and
// a plan of 249 waypoints written into a situation file and read back.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CFltPlanAccess.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "SettingsFileClass.h"
#include "RunwayManager.h"
#include "TextFunctions.h"

namespace {

const std::string kNavData = NAVDATA_SAMPLE_DIR;
const std::string kRoutes = COMPANY_ROUTES_DIR;

// A flight plan with its shared records and databases. The constructor loads the sample data, so
// that reading stays outside the timed loops. The route is handed the addresses of the sibling
// members fmc and perf, so a Plan is built in place and passed by pointer or reference, not
// copied.
struct Plan {
    Plan() {
        // The two records have no initialiser, so they are zeroed before the route is given them;
        // a flag or text that is not set later reads as zero.
        std::memset(&fmc, 0, sizeof(fmc));
        std::memset(&perf, 0, sizeof(perf));
        RunwayManager runways;
        runways.ReadDataBase((kNavData + "/KtRnwy.Dat").c_str());
        route.ReadAirportDataBase((kNavData + "/KPXAPT.dat").c_str());
        route.ReadNavDataBase(kNavData.c_str());
        route.ReadFixDataBase((kNavData + "/FixesList.dat").c_str());
        route.InitialiseRouteManagement({&fmc, &perf});
    }

    // Lays out the frame of a plan: origin in slot 0, discontinuity in 1, destination in 2 and
    // route end in 3. The discontinuity goes in last, at slot 1, and moves the other two up. A
    // null argument takes the airport from the access object, so ReadCompanyRoute has to run
    // before Init is called without arguments.
    void Init(const char* origin = nullptr, const char* destination = nullptr) {
        route.AddOriginWayPoint(origin ? origin : access.GetOrigin());
        // AddDestination is given the record, not a name, so the ident has to be in the record
        // first.
        CopyText(fmc.Destination, destination ? destination : access.GetDestination(), sizeof(fmc.Destination));
        route.AddDestination(&fmc);
        route.InsertRouteEnd(2);
        route.InsertDiscontinuity(1);
    }

    // A zig-zag of lat/long waypoints after slot `first`, up to n waypoints.
    void ZigZag(int first, int n) {
        // The loop counts the whole plan, not its own insertions: with the four entries left by
        // Init and n = 60 it adds 56, Z000 to Z055.
        for (int i = 0; route.GetNumberOfWayPoints() < n; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof(e.ident), "Z%03d", i);
            // Odd waypoints are shifted 0.15 degrees north, so the track bends at each one: Z000
            // is at 50.00, Z001 at 50.17 and Z002 at 50.04.
            e.latitude = 50.0 + 0.02 * i + (i % 2 ? 0.15 : 0.0);
            e.longitude = -1.0 + 0.07 * i;
            // A refused insertion would leave the count below n, and the loop would go on for ever
            // without this break.
            if (route.InsertLatLongWayPoint(first + i, e) < 0) break;
        }
        route.MakeTemporaryPermanent();
        for (int s = 0; s < route.GetNumberOfWayPoints(); ++s) route.GetWayPoint(s)->SetTgtVtas(230.0);
    }

    // The records are declared before the route, so they are destroyed after it.
    FmcSharedData fmc;
    RoutePerfData perf;
    CRouteManager route;
    CFltPlanAccess access;
};

// Searches the list that access holds at the time of the call, for departures and arrivals alike,
// so it has to follow the matching GetSidList or GetStarList. The first entry with both the name
// and the transition wins; a matching name without the transition does not end the search. The
// result is -1 when nothing matches.
int ProcedureIndex(CFltPlanAccess& access, const char* name, const char* transition) {
    ProcedureName names[SidStarReader::kMaxNames];
    const int n = access.GetSidStarList(names, SidStarReader::kMaxNames);
    for (int i = 0; i < n; ++i)
        if (std::strcmp(names[i].name, name) == 0)
            for (int t = 0; t < names[i].transitionCount; ++t)
                if (std::strcmp(names[i].transitions[t].name, transition) == 0) return names[i].transitions[t].procedureIndex;
    return -1;
}

void BM_UpdateAllLegs(benchmark::State& state) {
    Plan p;
    CopyText(p.fmc.Destination, "EHAM", sizeof(p.fmc.Destination));
    p.route.AddOriginWayPoint("EGLL");
    p.route.AddDestination(&p.fmc);
    p.route.InsertRouteEnd(2);
    // A zig-zag from the Channel to the Baltic: a turn at every waypoint.
    for (int i = 0; p.route.GetNumberOfWayPoints() < CRouteManager::kMaxWayPoints; ++i) {
        UserWayPointEntry e{};
        FormatText(e.ident, sizeof(e.ident), "Z%03d", i);
        e.latitude = 50.0 + 0.02 * i + (i % 2 ? 0.15 : 0.0);
        e.longitude = -1.0 + 0.07 * i;
        p.route.InsertLatLongWayPoint(1 + i, e);
    }
    p.route.MakeTemporaryPermanent();
    for (int s = 0; s < p.route.GetNumberOfWayPoints(); ++s) p.route.GetWayPoint(s)->SetTgtVtas(230.0);
    // The aircraft stands near the origin, at the western end of the zig-zag.
    p.fmc.FmsInput.latitude = 51.47;
    p.fmc.FmsInput.longitude = -0.46;
    p.fmc.FmsInput.fmgsPhase = 4;
    for (auto _ : state) {
        p.route.UpdateAllLegs();
        // Slot 100 holds Z099, well inside the zig-zag, because the first inserted waypoint is in
        // slot 1.
        benchmark::DoNotOptimize(p.route.GetWayPoint(100)->GetTurnDistance());
    }
    state.counters["waypoints"] = p.route.GetNumberOfWayPoints();
    // With 249 entries, slot 0 is the origin, 1 to 246 the zig-zag, 247 the destination and 248
    // the route end. Slot 247 therefore gives the distance to the destination, divided by 1000 for
    // kilometres.
    state.counters["total_km"] = p.route.GetWayPoint(247)->GetDistanceFromAircraft() / 1000.0;
}
BENCHMARK(BM_UpdateAllLegs)->Unit(benchmark::kMicrosecond);

void BM_LoadCompanyRoute(benchmark::State& state) {
    Plan p;
    const std::string route = kRoutes + "/EGLL_EHAM_CLN1.Flp";
    ProcedureRequest sid{}, star{};
    CopyText(sid.path, (kNavData + "/KPXSID.DAT").c_str(), sizeof(sid.path));
    sid.airport = "EGLL";
    sid.runway = "27R";
    CopyText(star.path, (kNavData + "/KPXSTAR.DAT").c_str(), sizeof(star.path));
    star.airport = "EHAM";
    star.runway = "18C";
    // The same plan is loaded afresh in each pass. The order matters: ReadCompanyRoute supplies
    // the airports that Init takes, Init lays out the frame, and LoadRouteIntoFlightPlan fills it.
    // The departure is made permanent before the arrival list replaces the departure list.
    for (auto _ : state) {
        p.access.ReadCompanyRoute(route.c_str(), &p.route);
        p.Init();
        p.access.LoadRouteIntoFlightPlan(&p.route, &p.fmc);
        p.access.GetSidList(&sid);
        p.access.InsertSid(ProcedureIndex(p.access, "BPK7F", "BPK"), &p.route);
        p.route.MakeTemporarySidPermanent();
        p.access.GetStarList(&star);
        p.access.InsertStar(ProcedureIndex(p.access, "PAM1A", "PAM"), &p.route);
        p.route.MakeTemporaryStarPermanent();
        p.route.UpdateAllLegs();
        benchmark::DoNotOptimize(p.route.GetNumberOfWayPoints());
    }
    state.counters["waypoints"] = p.route.GetNumberOfWayPoints();
}
BENCHMARK(BM_LoadCompanyRoute)->Unit(benchmark::kMicrosecond);

// One route frame of the active and the secondary plan, 60 waypoints each,
// in cruise: a leg update, the passage test and a background task each.
void BM_RouteFrame(benchmark::State& state) {
    Plan active, secondary;
    // The plan is marked as secondary while it is still empty, before its airports and waypoints
    // go in.
    secondary.route.MakeSecondaryPlan();
    for (Plan* p : {&active, &secondary}) {
        p->Init("EGLL", "EHAM");
        p->ZigZag(2, 60);
        p->route.DeleteWayPointAtSlot(1);  // the discontinuity: the TO is the first waypoint
        // Removing the discontinuity joins the origin to Z000, so the legs are worked out again
        // before the updates start.
        p->route.UpdateAllLegs();
        p->fmc.FmsInput.fmgsPhase = 4;
        p->fmc.FmsInput.groundSpeed = 128.6f;
        p->fmc.FmsInput.trueAirspeed = 128.6f;
        for (int i = 0; i < 120; ++i) p->route.Update();  // past the pause after the creations
    }
    // Flying to and fro along the first leg, short of its TO.
    const LonLat from = active.route.GetWayPoint(0)->GetPosition();
    int frame = 0;
    for (auto _ : state) {
        // The fraction of the leg runs from 0.2 at frame 0 to 0.299 at frame 99 and drops back to
        // 0.2 at frame 100. The aircraft thus stays in the first third of the leg and does not
        // reach the TO, however many iterations the library runs.
        const double f = 0.2 + 0.1 * ((frame++ % 100) / 100.0);
        for (Plan* p : {&active, &secondary}) {
            const LonLat to = p->route.GetWayPoint(1)->GetPosition();
            p->fmc.FmsInput.latitude = from.latitude + f * (to.latitude - from.latitude);
            p->fmc.FmsInput.longitude = from.longitude + f * (to.longitude - from.longitude);
            benchmark::DoNotOptimize(p->route.Update());
        }
    }
    state.counters["waypoints"] = active.route.GetNumberOfWayPoints();
    // The log counts of both plans are added, so a waypoint sequenced during the run would show in
    // the report.
    state.counters["sequenced"] = active.fmc.Log.Count + secondary.fmc.Log.Count;
}
BENCHMARK(BM_RouteFrame)->Unit(benchmark::kMicrosecond);

// Falls back to /tmp when TMPDIR is not set. The store and restore benchmarks share this path, and
// each removes the file at its end.
std::string BenchFile() { return std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/plan_bench.ktf"; }

// Writes the section header first, because RestoreFlightPlan is later asked for the section
// FMGS_ACT by name. The file is closed before the return, so a reader that follows finds the whole
// plan.
void StorePlan(CRouteManager& route, const std::string& path) {
    SettingsFileClass file(path.c_str(), SettingsFileClass::kWrite);
    file.WriteLine("[FMGS_ACT]");
    route.StoreFlightPlan(&file);
    file.CloseFile();
}

void BM_StoreFlightPlan249(benchmark::State& state) {
    Plan p;
    p.Init("EGLL", "EHAM");
    p.ZigZag(2, CRouteManager::kMaxWayPoints);
    const std::string path = BenchFile();
    // Opening and closing the file are part of the measured time.
    for (auto _ : state) StorePlan(p.route, path);
    state.counters["waypoints"] = p.route.GetNumberOfWayPoints();
    std::remove(path.c_str());
}
BENCHMARK(BM_StoreFlightPlan249)->Unit(benchmark::kMillisecond);

void BM_RestoreFlightPlan249(benchmark::State& state) {
    // The restored plan is a full Plan too, so it has its own databases loaded before the first
    // restore.
    Plan p, restored;
    p.Init("EGLL", "EHAM");
    p.ZigZag(2, CRouteManager::kMaxWayPoints);
    const std::string path = BenchFile();
    StorePlan(p.route, path);
    for (auto _ : state) {
        // Clearing is timed with the restore. It makes each pass start from an empty plan instead
        // of adding to the last one.
        restored.route.ClearFlightPlan();
        restored.route.RestoreFlightPlan(path.c_str(), "FMGS_ACT");
        benchmark::DoNotOptimize(restored.route.GetNumberOfWayPoints());
    }
    // This count should equal that of the stored plan; a smaller one shows a restore that stopped
    // early.
    state.counters["waypoints"] = restored.route.GetNumberOfWayPoints();
    std::remove(path.c_str());
}
BENCHMARK(BM_RestoreFlightPlan249)->Unit(benchmark::kMillisecond);

}  // namespace
