// CDualFmc: the instructor's repositions along the active route (to a
// cruise waypoint, the T/C or the T/D), which sequence the plan to the
// waypoint before the chosen one and run the outputs once per waypoint, the
// data at which the aircraft is placed, the situation file name and the
// getters of the shell.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CDualFmc.h"
#include "FiniteField.h"
#include "GenericBlockMap.h"
#include "BlockField.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

namespace {
constexpr int kSequenceInhibitSteps = 25;
constexpr double kTocPlacementDrop = 500.0;  // m below the T/C altitude
// The T/D reposition leaves at least this much (m) to fly to the T/D: a
// waypoint is sequenced within 1100 m of it, so an aircraft put nearer would
// find the T/D sequenced as the reposition completes, in the descent at once.
constexpr double kTodLeadDistance = 1.5 * 1852.0;
constexpr int kNameField = 9;                // characters of each name field

// A fix of the route the file can be named after: no point the predictions
// compute (T/C, T/D, steps, speed changes, the speed limit, the ETP) and no
// discontinuity.
bool NamesTheRoute(const CWayPoint& w) {
    if (w.IsDiscontinuity() || CRouteManager::IsVerticalPseudoWayPoint(&w)) return false;
    switch (w.GetType()) {
        case STEP_CLIMB_WAYPOINT: case STEP_DESCENT_WAYPOINT: case TEMP_DECCEL_WAYPOINT: case DECCEL_WAYPOINT:
        case ILS_DECEL_WAYPOINT: case ETP_WAYPOINT: case SPEED_LIMIT_WAYPOINT: return false;
        default: return true;
    }
}

const char* PhaseFileName(std::uint32_t phase) {
    static const char* const names[] = {"UNKNOWN", "PREFLT", "TO", "CLB", "CRZ", "DES", "APP", "GA", "DONE"};
    return phase < sizeof names / sizeof names[0] ? names[phase] : "UNKNOWN";
}
}  // namespace

void CDualFmc::MakeRouteFileName(char* out, int capacity) {
    if (!out || capacity <= 0) return;
    const FmcSharedData& d = active_->data;
    char origin[sizeof d.Origin + 1], destination[sizeof d.Destination + 1];
    CopyText(origin, d.Origin, sizeof origin);
    CopyText(destination, d.Destination, sizeof destination);
    // The TO waypoint, or the first fix after it when a computed point
    // stands in its slot.
    char to[kNameField + 1] = "X";
    const int count = active_->route.GetNumberOfWayPoints();
    for (int slot = 1; slot < count; ++slot) {
        const CWayPoint* w = active_->route.GetWayPoint(slot);
        if (!w || !NamesTheRoute(*w)) continue;
        CopyText(to, w->GetIdent(), sizeof to);
        for (char* c = to; *c; ++c)
            if (*c == '/') *c = 'O';
        break;
    }
    const std::uint32_t phase = block_ ? FmgsPhase() : d.FmsInput.fmgsPhase;
    std::snprintf(out, static_cast<std::size_t>(capacity), "%s_%s_%s_%s_%u.ktf", origin, destination,
                  PhaseFileName(phase), to, static_cast<unsigned>(frameCounter_));
}

bool CDualFmc::HasToc() { return active_->route.GetTocSlot() > 0; }
bool CDualFmc::HasTod() { return active_->route.GetTodSlot() > 0; }

void CDualFmc::RunOutputPass() {
    LateralSteering();
    FmsToHsi(10);
    AltitudeTarget();
    AtsCommands();
    OutputPulses();
    mcdu_[0].Update();
    mcdu_[1].Update();
}

// Consumes TO waypoints until the waypoint of the id is FROM; false when it never is.
bool CDualFmc::SequenceTo(int uniqueId, const char* caller, bool logConsume) {
    CRouteManager& route = active_->route;
    route.SetSequenceInhibit(kSequenceInhibitSteps);
    const int passes = route.GetNumberOfWayPoints();
    for (int i = 0; i <= passes; ++i) {
        if (route.GetUniqueIdOfSlot(0) == uniqueId) return true;
        // A waypoint that is not (or no longer) ahead is never reached: the
        // plan is not consumed to its end looking for it.
        if (i == passes || route.GetNumberOfWayPoints() < 2 || route.GetSlotOfUniqueId(uniqueId) <= 0) break;
        if (logConsume) log_.Log("%s->request TheRoute.ConsumeWaypoint", caller);
        route.ConsumeWaypoint();
        route.UpdateAllLegs();
        RunOutputPass();
    }
    return false;
}

bool CDualFmc::SequenceToBefore(const CWayPoint& before, const char* caller, const char* what, bool weights) {
    double fuel = FiniteOr(before.GetFuelOnBoard(), 0.0);
    if (fuel <= 0.0) fuel = RefreshedFuelOnBoard(before.GetUniqueId());
    // A plan without fuel predictions there leaves the fuel as it is, rather
    // than an aircraft in the cruise with empty tanks.
    const bool fuelKnown = fuel > 0.0;
    const double weight = fuel + FiniteOr(active_->data.ZeroFuelWeight, 0.0);
    const int id = before.GetUniqueId();
    log_.Log("%s->Waypoint Before%s is %s Id %d", caller, what, before.GetIdent(), id);
    if (!SequenceTo(id, caller, weights)) return false;
    if (weights && fuelKnown) {
        // The fuel first: the gross weight then keeps the zero-fuel weight as it is.
        active_->performance.SetBlockFuelUnlimited(fuel / 1000.0);
        active_->performance.SetGrossWeight(weight / 1000.0);
    }
    return true;
}

// On the ground the fuel predictions are not kept up with the plan: a
// pseudo waypoint made since the last of them has none. They are taken again
// from the fuel on board for it.
double CDualFmc::RefreshedFuelOnBoard(int uniqueId) {
    active_->performance.UpdateFuelOnBoardPredictions();
    const CWayPoint* w = active_->route.GetWayPoint(active_->route.GetSlotOfUniqueId(uniqueId));
    return w ? FiniteOr(w->GetFuelOnBoard(), 0.0) : 0.0;
}

bool CDualFmc::JumpTo(const char* name) {
    CRouteManager& route = active_->route;
    if (!name || !route.IsCruiseWayPointName(name)) {
        log_.Log("CDualFmc::JumpTo->Waypoint %s is not part of the cruise segment", name ? name : "");
        return false;
    }
    const int slot = route.GetSlotByName(name);
    const CWayPoint* before = slot >= 1 ? GetWayPointCopy(slot - 1) : nullptr;
    if (!before) {
        log_.Log("CDualFmc::JumpTo->No Waypoint exists before %s ", name);
        return false;
    }
    if (SequenceToBefore(*before, "CDualFmc::JumpTo", "", true)) return true;
    log_.Log("CDualFmc::JumpTo->Unable to sequence through waypoints to %s", name);
    return false;
}

bool CDualFmc::JumpToTod() {
    // A T/D that is the TO waypoint has the FROM waypoint before it: nothing
    // is sequenced.
    const int slot = active_->route.GetTodSlot();
    const CWayPoint* before = slot > 0 ? GetWayPointCopy(slot - 1) : nullptr;
    return before && SequenceToBefore(*before, "CDualFmc::JumpToTod", " T/D", true);
}

bool CDualFmc::JumpToToc() {
    const int slot = active_->route.GetTocSlot();
    const CWayPoint* before = slot > 1 ? GetWayPointCopy(slot - 1) : nullptr;
    return before && SequenceToBefore(*before, "CDualFmc::JumpToToc", " T/C", false);
}

namespace {
bool FillReposition(const CWayPoint& w, double altitude, double distance, CDualFmc::RepositionData* out) {
    const LonLat start = w.GetPosition();
    LonLat point{};
    const double course = FiniteOr(w.GetCourse(), 0.0);
    if (!ComputeDestination(&start, course, FiniteOr(distance, 0.0), &point)) return false;
    if (!std::isfinite(point.latitude) || !std::isfinite(point.longitude)) return false;
    out->Altitude = altitude;
    out->Speed = FiniteOr(w.GetTgtSpeed(), 0.0);
    out->Course = course;
    out->Latitude = point.latitude;
    out->Longitude = point.longitude;
    return true;
}
}  // namespace

bool CDualFmc::GetTodRepositionData(RepositionData* out) {
    if (!out) return false;
    // Half way along the leg from the waypoint before the T/D to the T/D:
    // between the FROM and the TO that the T/D jump leaves, short of the T/D.
    // A T/D that lies within a mile or so of the waypoint before it leaves
    // no room there: the point is then the lead distance short of the T/D,
    // on the same leg's line, before its FROM waypoint if need be, so that
    // the plan is flown into the T/D from that FROM.
    const int slot = active_->route.GetTodSlot();
    const CWayPoint* w = slot > 0 ? active_->route.GetWayPoint(slot - 1) : nullptr;
    const CWayPoint* tod = slot > 0 ? active_->route.GetWayPoint(slot) : nullptr;
    if (!w || !tod) return false;
    // The leg from the waypoint before the T/D. A T/D that is the TO
    // waypoint has its leg distance measured from the aircraft: half of
    // that, laid off from the FROM waypoint, fell short of half the leg.
    const LonLat from = w->GetPosition(), to = tod->GetPosition();
    const double leg = FiniteOr(slot == 1 ? GetGreatCircleDistance(&from, &to) : tod->GetLegDistance(), 0.0);
    return FillReposition(*w, FiniteOr(w->GetTgtAlt(), 0.0), std::min(leg / 2.0, leg - kTodLeadDistance), out);
}

bool CDualFmc::GetTocRepositionData(RepositionData* out) {
    const int slot = active_->route.GetTocSlot();
    if (!out || slot <= 0) return false;
    const CWayPoint* w = active_->route.GetWayPoint(slot);
    return w && FillReposition(*w, FiniteOr(w->GetTgtAlt(), 0.0) - kTocPlacementDrop, -w->GetLegDistance() / 2.0, out);
}

double CDualFmc::GetZeroFuelWeight() {
    const double zfw = active_->performance.GetZeroFuelWeight();
    active_->perf.ZeroFuelWeightCache = zfw;
    return zfw;
}

const char* CDualFmc::GetTakeOffDataText() {
    const FmcSharedData& d = active_->data;
    if (d.TakeOffDataValid) CopyText(takeOffText_, d.TakeOffDataText, sizeof takeOffText_);
    else CopyText(takeOffText_, "----", sizeof takeOffText_);
    return takeOffText_;
}

double CDualFmc::GetTakeOffDataValue() const {
    return active_->data.TakeOffDataValid ? active_->data.TakeOffDataValue : 0.0;
}

const char* CDualFmc::GetAirportText() {
    CopyText(airportText_, active_->data.Destination, sizeof active_->data.Destination + 1);
    return airportText_;
}

bool CDualFmc::GetDestinationPosition(LonLat* out) {
    const CWayPoint* w = active_->route.GetDestinationWayPoint();
    if (!out || !w) return false;
    *out = w->GetPosition();
    return true;
}

CDualFmc::DepartureRunway CDualFmc::GetDepartureRunway(char* ident, int size) {
    const FmcSharedData& d = active_->data;
    char origin[sizeof d.Origin + 1];
    CopyText(origin, d.Origin, sizeof origin);
    RemoveBlanks(origin);
    if (!d.FromTo.Valid || !origin[0]) return DepartureRunway::kNoPlan;
    char runway[sizeof d.TakeOffDataText + 1];
    CopyText(runway, d.TakeOffDataText, sizeof runway);
    // The take-off data stay when INIT takes a new FROM/TO: a runway of
    // another airport than the origin is none of this plan's.
    if (!d.TakeOffDataValid || std::strncmp(runway, origin, std::strlen(origin)) != 0 ||
        !runway[std::strlen(origin)])
        return DepartureRunway::kNoRunway;
    // Nor is a runway of the same origin that the plan was built without (a
    // new FROM/TO builds it from the origin airport, with no runway): the
    // plan's FROM waypoint is its runway until the runway is sequenced, and
    // the origin airport itself while none is chosen.
    const CWayPoint* from = active_->route.GetWayPoint(0);
    if (!from) return DepartureRunway::kNoRunway;
    char first[sizeof runway];
    CopyText(first, from->GetIdent(), sizeof first);
    RemoveBlanks(first);
    if (from->GetType() == RUNWAY_WAYPOINT ? std::strcmp(first, runway) != 0 : std::strcmp(first, origin) == 0)
        return DepartureRunway::kNoRunway;
    if (ident && size > 0) CopyText(ident, runway, size);
    return DepartureRunway::kChosen;
}
