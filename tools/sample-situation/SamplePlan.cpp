// The sample flight plan, built as the INIT, DEPARTURE and ARRIVAL pages
// would build it (see SamplePlan.h).
#include "SamplePlan.h"

#include <cstring>
#include <vector>

#include "CDualFmc.h"
#include "CFltPlanAccess.h"
#include "RunwayList.h"
#include "RunwayManager.h"
#include "TextFunctions.h"

namespace {
constexpr double kCruiseAltitude = kSampleCruiseLevel * 100.0 * 0.3048;  // m

std::string* problem_ = nullptr;

bool Fail(const char* what, const char* detail) {
    if (problem_) *problem_ = std::string(what) + (detail && *detail ? std::string(": ") + detail : std::string());
    return false;
}

// A procedure's index by name and transition; -1 when there is none.
int FindProcedure(CFltPlanAccess& access, const std::string& tables, const char* file, const char* airport,
                  const char* runway, const char* name, const char* transition) {
    ProcedureRequest request{};
    CopyText(request.path, (tables + "/" + file).c_str(), sizeof request.path);
    request.airport = airport;
    request.runway = runway;
    const bool star = std::strcmp(file, "KPXSTAR.DAT") == 0;
    if (!(star ? access.GetStarList(&request) : access.GetSidList(&request))) return -1;
    std::vector<ProcedureName> names(SidStarReader::kMaxNames);
    const int n = access.GetSidStarList(names.data(), static_cast<int>(names.size()));
    for (int i = 0; i < n; ++i) {
        if (std::strcmp(names[i].name, name) != 0) continue;
        for (int t = 0; t < names[i].transitionCount; ++t)
            if (std::strcmp(names[i].transitions[t].name, transition) == 0) return names[i].transitions[t].procedureIndex;
    }
    return -1;
}

}  // namespace

bool BuildSamplePlan(CDualFmc& fmc, const std::string& tables, const std::string& routes, RunwayRecord* runway,
                     std::string* problem) {
    problem_ = problem;
    CDualFmc::Plan& plan = fmc.Active();
    CRouteManager& route = plan.route;
    FmcSharedData& data = plan.data;
    RunwayManager runways;
    if (!runways.ReadDataBase((tables + "/KtRnwy.Dat").c_str())) return Fail("runways", runways.GetErrorText());
    if (!route.ReadAirportDataBase((tables + "/KPXAPT.dat").c_str())) return Fail("airports", route.GetErrorText());
    CFltPlanAccess access;
    if (!access.ReadCompanyRoute((routes + "/EGLL_EHAM_CLN1.Flp").c_str(), &route))
        return Fail("company route", access.GetErrorText());
    // The INIT page's new plan, then the company route into it.
    route.AddOriginWayPoint(access.GetOrigin());
    CopyText(data.Destination, access.GetDestination(), sizeof data.Destination);
    route.AddDestination(&data);
    route.InsertRouteEnd(2);
    route.InsertDiscontinuity(1);
    access.LoadRouteIntoFlightPlan(&route, &data);
    // The DEPARTURE page: the runway becomes the start of the plan, then its SID.
    const int index = runways.FindRunway("EGLL27R");
    if (index < 0 || !runways.GetRunwayRecord(index, runway)) return Fail("runway EGLL27R", "not in the tables");
    waypoint start{};
    FillRunwayWaypoint(start, "EGLL27R", *runway, data.OriginIndex);
    route.UpdateStartWayPoint(&start);
    data.DepartureExist = 1;
    const char* texts[4] = {"27R", "BPK7F", "", "BPK"};
    for (int i = 0; i < 4; ++i) CopyText(data.DepartureTexts[i], texts[i], sizeof data.DepartureTexts[i]);
    const int sid = FindProcedure(access, tables, "KPXSID.DAT", "EGLL", "27R", "BPK7F", "BPK");
    if (sid < 0 || !access.InsertSid(sid, &route)) return Fail("SID BPK7F", access.GetErrorText());
    // INSERT: each procedure joins the company route at its end fix, the
    // procedure's record (with its constraint) kept, as the pages join them.
    route.MakeTemporarySidPermanent();
    route.DeleteDoubleDiscontinuities();
    route.JoinProcedures();
    route.SetProcedureAirway(true, "BPK7F");
    // The ARRIVAL page: the STAR, from PAM, without an approach.
    const int star = FindProcedure(access, tables, "KPXSTAR.DAT", "EHAM", "18B", "PAM1A", "PAM");
    if (star < 0 || !access.InsertStar(star, &route)) return Fail("STAR PAM1A", access.GetErrorText());
    route.MakeTemporaryStarPermanent();
    route.DeleteDoubleDiscontinuities();
    route.JoinProcedures();
    route.SetProcedureAirway(false, "PAM1A");
    route.SetToFromWayPoints();
    route.UpdateAllLegs();

    // The INIT and PERF entries.
    CopyText(data.Origin, "EGLL", sizeof data.Origin);
    data.FromTo.Valid = 1;
    CopyText(data.FromTo.Text, "EGLL/EHAM", sizeof data.FromTo.Text);
    data.CruiseFlightLevelText.Valid = 1;
    CopyText(data.CruiseFlightLevelText.Text, SampleCruiseLevelText().c_str(), sizeof data.CruiseFlightLevelText.Text);
    data.CruiseAltitude = kCruiseAltitude;
    data.CostIndex.Valid = 1;
    data.CostIndex.Value = 50;
    data.Zfw.Valid = 1;
    data.Zfw.Value = 170.0;
    data.BlockFuel.Valid = 1;
    data.BlockFuel.Value = 40.0;
    plan.performance.SetZeroFuelWeight(170.0);
    plan.performance.SetBlockFuel(40.0);
    data.V2 = 155;
    data.V2Set = 1;
    return true;
}

std::string SampleCruiseLevelText() {
    char text[8];
    FormatText(text, sizeof text, "FL%03d", kSampleCruiseLevel);
    return text;
}
