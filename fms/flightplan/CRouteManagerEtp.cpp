// CRouteManager: the equi-time point between two references (by default the
// origin and destination airports), placed at the moment halfway in time
// between them by the waypoints' ETAs, with the bearings, distances and
// times of the ETP page.
#include <cmath>

#include "CRouteManager.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
// ETAs closer together than this are refused by ComputeEpt: a gap of 9 fails, a gap of 10 passes
// if the start is the earlier one.
constexpr int kMinEtaGap = 10;

// The mask drops the top bit, so the result is always in 0 to 2147483647 and the cast cannot give
// a negative time.
int ClockNow(const FmcSharedData& d) { return static_cast<int>(d.FmsInput.clockTime & 0x7fffffffu); }

// Converting a double outside the range of int is undefined behaviour, so the value is limited
// before the cast. The cast then cuts the fraction: 12.9 becomes 12.
int Seconds(double t) { return static_cast<int>(Limit(-2147483647.0, t, 2147483647.0)); }
}  // namespace

// An index other than 0 or 1 is ignored silently. WaypointId is not touched here, so a caller that
// changes the slot also has to refresh the id, as SetReferenceSlotAndId does.
void CRouteManager::SetReferenceSlot(int n, int slot) {
    if (fmc_ && n >= 0 && n <= 1) fmc_->EquiTimePoint.Reference[n].Slot = slot;
}

void CRouteManager::SetReferenceSlotAndId(int n, int slot) {
    SetReferenceSlot(n, slot);
    RefreshReferenceId(n);
}

// Airports are tried first, so an ident that is both an airport and a waypoint becomes an airport
// reference. Each refusal returns before a field of the reference is written, which leaves the
// previous reference in force.
void CRouteManager::SetReferenceWaypoint(const char* ident, int n) {
    if (!fmc_ || !ident || n < 0 || n > 1) return;
    EquiTimePointData& e = fmc_->EquiTimePoint;
    EtpReference& r = e.Reference[n];
    char text[160];
    if (airports_.FindAirport(ident)) {
        const int index = airports_.FindAirportIndex(ident);
        AirportRecord airport;
        if (!airports_.GetAirportRecord(index, &airport)) {
            FormatText(text, sizeof(text), "CRouteManager::SetReferenceWaypoint->%s ", airports_.GetErrorText());
            LogText(text);
            return;
        }
        // An airport counts only as origin, destination or selected alternate; being in the
        // database is not enough.
        if (index != fmc_->OriginIndex && index != fmc_->DestinationIndex && index != fmc_->Alternate.Selected.Index) {
            FormatText(text, sizeof(text), "CRouteManager::SetReferenceWaypoint->%s Not in flightplan", ident);
            LogText(text);
            return;
        }
        CopyText(r.Ident, ident, sizeof(r.Ident));
        r.Set = 1;
        r.Longitude = airport.longitude;
        r.Latitude = airport.latitude;
        SetReferenceSlot(n, GetSlotByName(ident));
        RefreshReferenceId(n);
        // One flag serves both references, so the latest successful call decides it. ComputeEpt
        // reads it to choose whether the ETA of reference 0 is refreshed.
        e.ReferenceIsAirport = 1;
        // With Passed at 0, GetReferenceEta reads the waypoint's current ETA again instead of the
        // stored one.
        r.Passed = 0;
        return;
    }
    const int slot = GetSlotByName(ident);
    if (slot < 0) {
        FormatText(text, sizeof(text), "CRouteManager::SetReferenceWaypoint-> No slot for this waypoint >%s< ", ident);
        LogText(text);
        return;
    }
    const CWayPoint* w = slots_[slot];
    if (!w) {
        FormatText(text, sizeof(text), "CRouteManager::SetReferenceWaypoint->Failed to aquire waypoint  >%s<  for slot %d",
                   ident, slot);
        LogText(text);
        return;
    }
    CopyText(r.Ident, ident, sizeof(r.Ident));
    r.Set = 1;
    r.Longitude = w->GetLongitude();
    r.Latitude = w->GetLatitude();
    SetReferenceSlot(n, slot);
    RefreshReferenceId(n);
    e.ReferenceIsAirport = 0;
    r.Passed = 0;
}

// Set at 0 is what stops UpdateEtp from placing a point. Ident, coordinates and Eta keep their old
// values, so they mean nothing unless Set is checked first.
void CRouteManager::ClearEtpReferences() {
    if (!fmc_) return;
    for (EtpReference& r : fmc_->EquiTimePoint.Reference) {
        r.Set = 0;
        r.Slot = 0;
        r.WaypointId = -1;
        r.Passed = 1;
    }
}

// From here on GetReferenceEta returns the stored Eta, so the midpoint can still be computed once
// the aircraft is beyond the reference. Both entries are tested, as they may hold the same id.
void CRouteManager::MarkReferencePassed(int id) {
    if (!fmc_) return;
    for (EtpReference& r : fmc_->EquiTimePoint.Reference)
        if (r.WaypointId == id) r.Passed = 1;
}

void CRouteManager::RemoveEtp() {
    if (!fmc_) return;
    EquiTimePointData& e = fmc_->EquiTimePoint;
    // In this case Exists stays as it was, because the point is still in the route.
    if (from_ && from_->GetUniqueId() == e.WaypointId && from_->GetType() == ETP_WAYPOINT) {
        LogText("CRouteManager::RemoveEtp-> XXXX Cant remove the ETP as it is the FROM waypoint");
        return;
    }
    // Only the ETP itself goes; its removal here is no edit of the crew's.
    const CWayPoint* w = e.Exists ? AcquireWayPoint(e.WaypointId) : nullptr;
    // The type is tested as well as the id, so that a stored id that leads to some other kind of
    // waypoint never deletes it.
    if (w && w->GetType() == ETP_WAYPOINT) {
        // UpdateEtp returns at once while RemovedByEdit is set. If the deletion left it set, the
        // point would not be placed again.
        const std::uint8_t removedByEdit = e.RemovedByEdit;
        DeleteThisWayPoint(e.WaypointId);
        e.RemovedByEdit = removedByEdit;
    }
    e.Exists = 0;
}

void CRouteManager::UpdateEtp() {
    if (!fmc_ || fmc_->EquiTimePoint.RemovedByEdit) return;
    // The point moves along its leg and changes no path: its removal and
    // insertion neither ask for new predictions nor take back a change of
    // the crew's that waits for them at the end of this pass.
    const std::uint8_t pending = routeChange_;
    // The old point goes first, so that the slot search in ComputeEpt runs over the route without
    // it. If a reference is unset, the pass ends with the removal.
    RemoveEtp();
    const EquiTimePointData& e = fmc_->EquiTimePoint;
    if (e.Reference[0].Set && e.Reference[1].Set) {
        EstimateEtpDistance();
        ComputeEpt();
    }
    routeChange_ = pending;
}

// A result of 0 means that no ETA is known; ComputeEpt refuses values below 1.
int CRouteManager::GetReferenceEta(int n) {
    if (!fmc_ || n < 0 || n > 1) return 0;
    const EtpReference& r = fmc_->EquiTimePoint.Reference[n];
    if (r.Passed) return r.Eta;
    const CWayPoint* w = r.WaypointId >= 0 ? AcquireWayPoint(r.WaypointId) : nullptr;
    return w ? w->GetEta() : 0;
}

// Returns true only once the point is in the route. A late failure can leave Time, DistanceAfter
// or Position already rewritten, so readers should go by Exists.
bool CRouteManager::ComputeEpt() {
    if (!fmc_) return false;
    EquiTimePointData& e = fmc_->EquiTimePoint;
    char text[160];
    LogText("  ");
    LogText("---- CRouteManager::ComputeEpt-> ETP Computation started ----");
    if (!e.Reference[0].Set) {
        LogText("   XXXX CRouteManager::ComputeEpt->Ref 0 not set");
        return false;
    }
    if (!e.Reference[1].Set) {
        LogText("   XXXX CRouteManager::ComputeEpt->Ref 1 not set");
        return false;
    }
    if (HasDiscontinuity()) {
        LogText("  XXXX CRouteManager::ComputeEpt->Discontinuity present");
        return false;
    }
    // Reference 1 is refreshed on each run. Reference 0 keeps its stored Eta when the references
    // are airports and the phase is not 1.
    if (!e.ReferenceIsAirport || FmgsPhase() == 1) e.Reference[0].Eta = GetReferenceEta(0);
    e.Reference[1].Eta = GetReferenceEta(1);
    const int start = e.Reference[0].Eta;
    const int end = e.Reference[1].Eta;
    // Subtracting as doubles avoids int overflow for ETAs far apart.
    const double gap = static_cast<double>(start) - static_cast<double>(end);
    const char* refusal = nullptr;
    if (std::fabs(gap) < kMinEtaGap) refusal = "  XXXX CRouteManager::ComputeEpt->ETA same time: Start %d > End %d";
    else if (start > end) refusal = "  XXXX CRouteManager::ComputeEpt->ETA : Start %d > End %d";
    if (refusal) {
        FormatText(text, sizeof(text), refusal, start, end);
        LogText(text);
        return false;
    }
    if (start < 1 || end < 1) {
        FormatText(text, sizeof(text), start < 1 ? "  XXXX CRouteManager::ComputeEpt->ETA : Start %d invalid"
                                                 : "  XXXX CRouteManager::ComputeEpt->ETA : End %d invalid",
                   start < 1 ? start : end);
        LogText(text);
        return false;
    }
    // Halving the difference avoids the overflow that start + end could cause. For 3600 and 7201
    // it gives 3600 + 1800 = 5400, the odd half being dropped.
    const int etpTime = start + (end - start) / 2;
    e.Time = etpTime;
    int stop = -1;
    // The first slot at or after the ETP time ends the leg that holds the point. With ETAs 3600,
    // 5000, 6000, 7200 and a time of 5400, stop is 2 and the point belongs after slot 1.
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] && slots_[i]->GetEta() >= etpTime) {
            stop = i;
            break;
        }
    // A stop of 0 means no waypoint lies before the point, so there is no leg to place it on.
    if (stop < 1) {
        if (stop < 0) LogText("   XXXX CRouteManager::ComputeEpt->No waypoint reaches the ETP time");
        return false;
    }
    const int bSlot = stop - 1;
    CWayPoint* b = slots_[bSlot];
    const CWayPoint* next = slots_[stop];
    // The search skips empty slots, so the one before stop may be null although next cannot be.
    if (!b) {
        FormatText(text, sizeof(text), "   XXXX CRouteManager::ComputeEpt->Invalid Waypoint returned for index %d", bSlot);
        LogText(text);
        return false;
    }
    // Time past B multiplied by B's speed gives the distance along the leg: 400 at a speed of 200
    // is 80000. DistanceAfter is taken from this value before it is limited to the leg window.
    const double dt = static_cast<double>(etpTime) - static_cast<double>(b->GetEta());
    double d = b->GetRawTgtVtas() * dt;
    e.DistanceAfter = next->GetLegDistance() - d;
    CopyText(e.NextIdent, next->GetIdent(), sizeof(e.NextIdent));
    FormatText(text, sizeof(text), "  CRouteManager::ComputeEpt->Slot After ETP is %s", next->GetIdent());
    LogText(text);
    FormatText(text, sizeof(text), "  CRouteManager::ComputeEpt->Slot before ETP is %s", b->GetIdent());
    LogText(text);
    d = b->ClampToLegWindow(d);
    // Forward from B on the course at which its leg leaves it.
    const double course = GetLegStartCourse(bSlot);
    const LonLat from = b->GetPosition();
    LonLat position{};
    // A negative course means that none is available, and a distance that is not finite would give
    // a meaningless position.
    if (course < 0.0 || !std::isfinite(d) || !ComputeDestination(&from, course, d, &position)) {
        FormatText(text, sizeof(text),
                   "   XXXX CRouteManager::ComputeEpt->Could not compute a position to insert ETP for offset %f", d);
        LogText(text);
        return false;
    }
    FormatText(text, sizeof(text), "  CRouteManager::ComputeEpt->ETP is Lat %9.6f Long %9.6f ", position.latitude,
               position.longitude);
    LogText(text);
    e.Position = position;
    // This entry takes latitude before longitude, the reverse of LonLat.
    const PseudoWayPointEntry entry{bSlot + 1, position.latitude, position.longitude, b->GetPredictedAlt(), b->GetCourse(),
                                    b->GetRawTgtVtas()};
    InsertPesudoWaypint("(ETP)", ETP_WAYPOINT, &entry);
    // Both pointers are read again from slots_, since the insertion changes the route.
    CWayPoint* w = bSlot + 1 < GetNumberOfWayPoints() ? slots_[bSlot + 1] : nullptr;
    b = slots_[bSlot];
    // The type found in the expected slot is the test of whether the insertion worked. Without it,
    // the steps below could alter an ordinary waypoint.
    if (!w || !b || w->GetType() != ETP_WAYPOINT) {
        FormatText(text, sizeof(text), "XXXX CRouteManager::ComputeEpt->Unable to set ETP waypoint Alt at %d", bSlot + 1);
        LogText(text);
        return false;
    }
    b->InheritStep(w);
    b->InheritTgtAlt(w);
    b->InheritSpeedAndWind(w);
    b->InheritPhase(w);
    // RemoveEtp deletes only a waypoint of this type, so the type is set once more after the
    // inherit calls.
    w->SetType(ETP_WAYPOINT);
    // The id is kept rather than the slot, because slots shift as the route is edited.
    e.WaypointId = w->GetUniqueId();
    e.Exists = 1;
    w->LogDebugLine();
    LogText("---- CRouteManager::ComputeEpt-> ETP Computation Ended ----");
    LogText("  ");
    return true;
}

// With fromEtp the bearing starts at e.Position, so ComputeEpt must have placed the point before.
// Results are in degrees, and a Bearing of -1 marks an unset reference.
void CRouteManager::ComputeEtpBearing(int n, bool fromEtp) {
    if (!fmc_ || n < 0 || n > 1) return;
    EquiTimePointData& e = fmc_->EquiTimePoint;
    EtpReference& r = e.Reference[n];
    if (!r.Set) {
        r.Bearing = -1.0;
        return;
    }
    const LonLat ref{r.Longitude, r.Latitude};
    if (fromEtp)
        r.BearingFromEtp = GetCourse(&e.Position, &ref) * navgeog::kRadToDeg;
    else
        r.Bearing = BearingFromPresentPosition(ref) * navgeog::kRadToDeg;
}

void CRouteManager::ComputeEtpDistance(int n, bool fromEtp) {
    if (!fmc_ || n < 0 || n > 1) return;
    EquiTimePointData& e = fmc_->EquiTimePoint;
    EtpReference& r = e.Reference[n];
    if (!r.Set) {
        r.Distance = -1.0;
        return;
    }
    const LonLat ref{r.Longitude, r.Latitude};
    if (fromEtp)
        r.DistanceFromEtp = GetGreatCircleDistance(&e.Position, &ref);
    else
        r.Distance = DistanceFromPresentPosition(ref);
}

// Works on the distance that ComputeEtpDistance stored for the same flag, so that must run first.
// The flag also changes the kind of result: EtaViaEtp is a clock time, Time a duration. For 480000
// at speed 240, t is 2000; at clock 36000 EtaViaEtp becomes 38000.
void CRouteManager::ComputeEtpTime(int n, bool fromEtp) {
    if (!fmc_ || n < 0 || n > 1) return;
    EtpReference& r = fmc_->EquiTimePoint.Reference[n];
    if (!r.Set) {
        r.Eta = 0;
        return;
    }
    const double speed = fmc_->FmsInput.trueAirspeed;
    const double distance = fromEtp ? r.DistanceFromEtp : r.Distance;
    // At a speed of 1 or less the time is 0, which avoids dividing by zero or getting a huge value
    // when nearly stationary.
    const double t = speed > 1.0 && std::isfinite(distance) ? distance / speed : 0.0;
    if (fromEtp)
        r.EtaViaEtp = Seconds(ClockNow(*fmc_) + t);
    else
        r.Time = Seconds(t);
}

void CRouteManager::UpdateEtpBearing() {
    if (!fmc_) return;
    EquiTimePointData& e = fmc_->EquiTimePoint;
    // -1 cannot be mistaken for a real bearing, whereas 0 could be north.
    e.Bearing = e.Exists ? BearingFromPresentPosition(e.Position) * navgeog::kRadToDeg : -1.0;
}

void CRouteManager::UpdateEtpDistance() {
    if (!fmc_) return;
    EquiTimePointData& e = fmc_->EquiTimePoint;
    e.Distance = e.Exists ? DistanceFromPresentPosition(e.Position) : 0.0;
}

// Uses e.Distance, so UpdateEtpDistance has to run before it.
void CRouteManager::UpdateEtpTime() {
    if (!fmc_) return;
    EquiTimePointData& e = fmc_->EquiTimePoint;
    if (!e.Exists) {
        e.Distance = 0.0;
        return;
    }
    const double speed = fmc_->FmsInput.trueAirspeed;
    const double t = speed > 1.0 && std::isfinite(e.Distance) ? e.Distance / speed : 0.0;
    // A time below 1, which includes the case without usable speed, gives 0 rather than the
    // current clock time.
    e.Eta = t < 1.0 ? 0 : Seconds(ClockNow(*fmc_) + t);
}

// A purely geometric estimate that needs no ETAs: the distance to reference 0 plus half the great
// circle between the references, so 100 and 600 give 400. UpdateEtp calls it before ComputeEpt, so
// it is there even when no point can be placed.
void CRouteManager::EstimateEtpDistance() {
    if (!fmc_) return;
    EquiTimePointData& e = fmc_->EquiTimePoint;
    if (!e.Reference[0].Set || !e.Reference[1].Set) return;
    const LonLat r0{e.Reference[0].Longitude, e.Reference[0].Latitude};
    const LonLat r1{e.Reference[1].Longitude, e.Reference[1].Latitude};
    e.EstimatedDistance = DistanceFromPresentPosition(r0) + GetGreatCircleDistance(&r0, &r1) / 2.0;
}
