// The flight plan's full leg update over a plan of 249 waypoints, and a
// company route with its departure and arrival loaded into a new plan from
// the sample files.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "CFltPlanAccess.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "RunwayManager.h"
#include "TextFunctions.h"

namespace {

const std::string kNavData = NAVDATA_SAMPLE_DIR;
const std::string kRoutes = COMPANY_ROUTES_DIR;

struct Plan {
    Plan() {
        std::memset(&fmc, 0, sizeof(fmc));
        std::memset(&perf, 0, sizeof(perf));
        RunwayManager runways;
        runways.ReadDataBase((kNavData + "/KtRnwy.Dat").c_str());
        route.ReadAirportDataBase((kNavData + "/KPXAPT.dat").c_str());
        route.ReadNavDataBase(kNavData.c_str());
        route.ReadFixDataBase((kNavData + "/FixesList.dat").c_str());
        route.InitialiseRouteManagement({&fmc, &perf});
    }

    void Init() {
        route.AddOriginWayPoint(access.GetOrigin());
        CopyText(fmc.Destination, access.GetDestination(), sizeof(fmc.Destination));
        route.AddDestination(&fmc);
        route.InsertRouteEnd(2);
        route.InsertDiscontinuity(1);
    }

    FmcSharedData fmc;
    RoutePerfData perf;
    CRouteManager route;
    CFltPlanAccess access;
};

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
    p.fmc.FmsInput.latitude = 51.47;
    p.fmc.FmsInput.longitude = -0.46;
    p.fmc.FmsInput.fmgsPhase = 4;
    for (auto _ : state) {
        p.route.UpdateAllLegs();
        benchmark::DoNotOptimize(p.route.GetWayPoint(100)->GetTurnDistance());
    }
    state.counters["waypoints"] = p.route.GetNumberOfWayPoints();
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

}  // namespace
