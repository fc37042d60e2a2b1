// CRouteManager: the alternate route behind the destination, the diversion
// to the alternate and the route revision, and the speed-limit and approach
// deceleration points.
#include <cmath>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
// Stored as the alternate origin's dataBaseIndex in InsertAlternateOrigin, where a real airport
// gets wptindex::kAirport.
constexpr int kAlternateOriginIndex = 99996;
// Size of the id list in SetNewDestination. The scan there stops when the list is full, so later
// alternate waypoints are not copied.
constexpr int kMaxDiversionIds = 50;
constexpr int kMaxStandardCopies = 48;
constexpr int kMaxConverted = 28;
constexpr double kMetresToNm = 0.0005400722438832728;
constexpr double kFeetPerMetre = 3.280839895;
// These two bound the climb point's target true airspeed, in m/s, in InsertClbSpdLim.
constexpr double kMinLimitSpeed = 113.17803934480203;  // 220 kt
constexpr double kMaxLimitSpeed = 154.33369001563915;  // 300 kt
// Metres of altitude past the limit before UpdateSpeedLimitWayPoints drops a speed point, so that
// small altitude changes around the limit do not remove it.
constexpr double kSpeedPointMargin = 100.0;
constexpr double kMinDecelLeg = 2000.0;
constexpr double kMinDecelTurn = 5000.0;
constexpr double kDefaultDecelTurn = 6000.0;
}  // namespace

// ---- Alternate route --------------------------------------------------------------------------

void CRouteManager::DeleteAlternateRoute() {
    // Both ids are collected before anything is deleted: each deletion shifts the slots behind it,
    // but a unique id still finds its waypoint. An id left at -1 is ignored by DeleteThisWayPoint.
    int origin = -1, end = -1;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        if (!slots_[i]) continue;
        if (slots_[i]->GetType() == ALTN_ORIGIN_WAYPOINT) origin = slots_[i]->GetUniqueId();
        if (slots_[i]->GetType() == END_OF_ALTN_RTE_WPT) end = slots_[i]->GetUniqueId();
    }
    DeleteWayPointsOfType(ALTN_ROUTE_WAYPOINT);
    DeleteWayPointsOfType(ALTERNATE_WAYPOINT);
    DeleteThisWayPoint(origin);
    DeleteThisWayPoint(end);
}

// Puts a copy of the destination directly behind the route end marker, as the start of the
// alternate route. It borrows InsertSidWayPoint and then corrects what that method sets for a
// procedure leg. Does nothing without a destination.
void CRouteManager::InsertAlternateOrigin() {
    const CWayPoint* d = GetDestinationWayPoint();
    if (!d) return;
    ProcedureLegRecord leg{};
    leg.slot = GetRouteEndSlot() + 1;
    CopyText(leg.ident, d->GetIdent(), sizeof(leg.ident));
    leg.dataBaseIndex = kAlternateOriginIndex;
    leg.latitude = d->GetLatitude();
    leg.longitude = d->GetLongitude();
    leg.constraintKind = CSTR_NONE;
    const double predicted = d->GetPredictedAlt();
    if (InsertSidWayPoint(&leg) < 0) return;
    // InsertSidWayPoint leaves the waypoint as a temporary SID leg in the takeoff phase. Without
    // the new type, DeleteTemporaryWayPoints would remove it and MakeTemporaryPermanent would turn
    // it into a SID waypoint. The altitudes are set here because the leg record carried none.
    if (CWayPoint* w = slots_[leg.slot]) {
        w->SetPhase(POF_RUNWAY);
        w->SetType(ALTN_ORIGIN_WAYPOINT);
        w->SetTgtAlt(predicted);
        w->SetPredictedAlt(predicted);
        w->SetAltConstraintKind(CSTR_AT);
    }
}

// Places the selected alternate airport two slots behind the route end, leaving the slot between
// for the alternate origin: with the route end in slot 12, the origin is in 13 and the alternate
// goes to 14. Returns the slot, or -1 when the insertion is refused.
int CRouteManager::AddAlnernateWayPoint() {
    SetRouteChange("AddAlnernateWayPoint", false);
    if (!fmc_) return -1;
    const AlternateAirport& a = fmc_->Alternate.Selected;
    const int slot = GetRouteEndSlot() + 2;
    waypoint block;
    PseudoBlock(&block, a.Ident, "", ALTERNATE_WAYPOINT, POF_APPROACH, {a.Longitude, a.Latitude}, 0.0,
                FiniteOr(a.Elevation));
    block.entrySlot = slot;
    if (PlaceNewWayPoint(&block, slot, false, nullptr) < 0) return -1;
    LogWayPointCount();
    return slot;
}

// Closes the alternate route with a marker directly behind the given slot, normally the one
// AddAlnernateWayPoint returned. The position is longitude 0, latitude 89, a placeholder and not a
// place on the route.
int CRouteManager::AddAltnEndOf(int slot) {
    SetRouteChange("AddAltnEndOf", false);
    waypoint block;
    PseudoBlock(&block, "-- END OF ALTN F-PLN --", "", END_OF_ALTN_RTE_WPT, POF_APPROACH, {0.0, 89.0}, 0.0, 0.0);
    block.entrySlot = slot + 1;
    if (PlaceNewWayPoint(&block, slot + 1, false, nullptr) < 0) return -1;
    LogWayPointCount();
    return slot + 1;
}

// More than a query: each call also resets firstStandardSlot_ to 0.
int CRouteManager::GetAlternateSlot() {
    firstStandardSlot_ = 0;
    return GetLastSlotOfType(ALTERNATE_WAYPOINT);
}

// Adds a user-defined point with its airway name to the alternate route. Type, phase and index are
// filled in by InsertAltRouteWayPointInfo. Returns the new unique id, or -1.
int CRouteManager::InsertAltRouteWayPoint(int slot, const AltRouteUserPoint* r) {
    if (!r) return -1;
    waypoint block;
    ClearBlock(&block);
    CopyText(block.ident, r->name, sizeof(block.ident));
    CopyText(block.airway, r->airway, sizeof(block.airway));
    block.latitude = r->latitude;
    block.longitude = r->longitude;
    routeLog_.Log("CRouteManager::InsertAltRouteWayPoint->Inserting Awy Alt Wpt %s at slot %d", block.ident, slot);
    return InsertAltRouteWayPointInfo(slot, &block);
}

// Same as InsertAltRouteWayPoint, but for a database waypoint. The record supplies name and
// position; the index from MakeWayPointInfo does not survive, because InsertAltRouteWayPointInfo
// replaces it with kLatLong.
int CRouteManager::InsertAltRouteWayPointByIndex(int slot, int index) {
    SetRouteChange("InsertWayPoint", true);
    NavAid record;
    if (!waypoints_.GetWayPointInfo(index, &record)) {
        routeLog_.Log("CRouteManager::InsertAltRouteWayPoint->No database waypoint for index %d", index);
        LogWayPointCount();
        return -1;
    }
    waypoint block;
    MakeWayPointInfo(&block, record, index, count_);
    block.airway[0] = '\0';
    routeLog_.Log("CRouteManager::InsertAltRouteWayPoint->Inserting Alt Wpt %s at slot %d", block.ident, slot);
    return InsertAltRouteWayPointInfo(slot, &block);
}

// Common last step of both alternate route insertions. It overwrites type, phase, constraint,
// targets and index in the caller's block, so values set there beforehand are lost. Returns the
// unique id, not the slot or the count.
int CRouteManager::InsertAltRouteWayPointInfo(int slot, waypoint* block) {
    if (!block) return -1;
    block->entrySlot = -1;
    block->constraintKind = CSTR_NONE;
    block->type = ALTN_ROUTE_WAYPOINT;
    block->phase = POF_CRUISE;
    block->tgtSpeed = block->tgtAlt = 0.0;
    block->dataBaseIndex = wptindex::kLatLong;
    CWayPoint* w = nullptr;
    if (PlaceNewWayPoint(block, slot, false, &w) < 0) return -1;
    // The waypoint carries its own slot number besides its place in slots_.
    // InsertTemporaryWaypoints refuses to retype a waypoint whose own number is 0.
    w->SetSlot(static_cast<std::uint16_t>(slot));
    return w->GetUniqueId();
}

// Handles one slot of the alternate route and is meant to be called slot by slot: route and
// alternate legs add to a running sum, the origin publishes it, and the end marker turns the
// published distance into fuel and time.
void CRouteManager::UpdateAlternateLeg(int slot) {
    // Slot 0 is excluded because a leg needs the waypoint before it as its start.
    if (slot < 1 || slot >= kSlots || slot >= GetNumberOfWayPoints() || !slots_[slot] || !slots_[slot - 1]) return;
    if (!GetWayPointInfo(slot, &toInfo_) || !GetWayPointInfo(slot - 1, &fromInfo_)) return;
    CWayPoint* w = slots_[slot];
    w->SetSlot(static_cast<std::uint16_t>(slot));
    switch (w->GetType()) {
        case ALTN_ROUTE_WAYPOINT:
        case ALTERNATE_WAYPOINT: {
            LegRecord leg{0.0, &toInfo_, &fromInfo_, 0.0, 0.0, 0};
            ComputeLegDistanceAndCourse(&leg);
            alternateAccumulator_ += leg.legDistance;
            w->SetLegDistance(leg.legDistance);
            w->SetCourseRad(leg.course);
            break;
        }
        // The origin publishes the sum and restarts it. In an upward walk over the slots the
        // alternate's legs come after the origin, so the distance published is the one summed in
        // the pass before.
        case ALTN_ORIGIN_WAYPOINT:
            alternateDistance_ = alternateAccumulator_;
            alternateDistanceKm_ = alternateAccumulator_ / 1000.0;
            alternateDistanceNm_ = alternateAccumulator_ * kMetresToNm;
            alternateAccumulator_ = 0.0;
            break;
        case END_OF_ALTN_RTE_WPT:
            if (performance_) performance_->EstimateAlternateFuel(alternateDistance_);
            if (fmc_) {
                // Time is packed as hours times 100 plus minutes: 125 means 1 h 25 min and gives
                // 3600 + 1500 = 5100 seconds.
                const int t = fmc_->AlternateFuel.Time;
                fmc_->Alternate.FuelDisplay = fmc_->AlternateFuel.Fuel / 1000.0;
                fmc_->Alternate.TimeSeconds = (t / 100) * 3600 + (t % 100) * 60;
            }
            break;
        default: break;
    }
}

// ---- Diversion ---------------------------------------------------------------------------------

void CRouteManager::SetNewDestination(int slot) {
    // Starts a diversion: the alternate route is copied as temporary waypoints directly behind the
    // given slot, while the old route to the destination stays in the plan behind the copies.
    // RemoveOldDestination and InsertNewDestination complete the change.
    diversionSlot_ = slot;
    // Ids rather than slots are collected, since each copy inserted below shifts the waypoints
    // still to be copied.
    int ids[kMaxDiversionIds];
    int n = 0, alternate = -1;
    for (int i = 0; i < GetNumberOfWayPoints() && n < kMaxDiversionIds; ++i) {
        const CWayPoint* w = slots_[i];
        if (!w) continue;
        const int t = w->GetType();
        if (t == ALTN_ORIGIN_WAYPOINT) {
            // The alternate origin leads the list.
            for (int k = n; k > 0; --k) ids[k] = ids[k - 1];
            // The shift moved the alternate's entry as well. With a route point and the alternate
            // listed as 0 and 1, adding the origin in front makes them 1 and 2, so the index must
            // follow or the wrong copy becomes the destination.
            if (alternate >= 0) ++alternate;
            ids[0] = w->GetUniqueId();
            ++n;
        } else if (t == ALTN_ROUTE_WAYPOINT || t == ALTERNATE_WAYPOINT) {
            if (t == ALTERNATE_WAYPOINT) alternate = n;
            ids[n++] = w->GetUniqueId();
        }
    }
    if (n == 0) return;
    // The position advances only after a successful insertion, so the copies stay next to each
    // other even when one is refused.
    int insertion = slot + 1;
    for (int k = 0; k < n; ++k) {
        if (InsertTemporaryAlternateCopy(k == alternate, ids[k], insertion) >= 0) ++insertion;
    }
    // Separates the copied route from the old route that still follows it.
    InsertDiscontinuityAt(insertion, true);
}

// Copies one alternate waypoint into the active part of the plan; the original stays. The copy of
// the alternate itself becomes the temporary destination, the others ordinary temporary waypoints.
// Returns the slot, or -1.
int CRouteManager::InsertTemporaryAlternateCopy(bool destination, int id, int slot) {
    const CWayPoint* w = AcquireWayPoint(id);
    if (!w) return -1;
    SetRouteChange("AlnernateTempAltn", false);
    waypoint block;
    PseudoBlock(&block, w->GetIdent(), "", destination ? TEMP_DEST_WAYPOINT : TEMPORAY_WAYPOINT, POF_APPROACH,
                w->GetPosition(), 0.0, 0.0);
    block.entrySlot = slot;
    CWayPoint* copy = nullptr;
    if (PlaceNewWayPoint(&block, slot, false, &copy) < 0) return -1;
    // The id is what later steps use to find this copy, since edits can move it. The slot is kept
    // as a fallback for RemoveOldDestination.
    if (destination) {
        temporaryDestinationId_ = copy->GetUniqueId();
        temporaryDestinationSlot_ = slot;
    }
    return slot;
}

void CRouteManager::RemoveOldDestination() {
    // Temporary alternate waypoints become alternate route waypoints first, so that
    // DeleteAlternateRoute at the end removes them too.
    InsertTemporaryWaypoints(TEMP_ALTN_WAYPOINT, ALTN_ROUTE_WAYPOINT);
    // The copy's slot now, wherever edits moved it.
    const int copySlot = GetSlotOfUniqueId(temporaryDestinationId_);
    if (copySlot >= 0) temporaryDestinationSlot_ = copySlot;
    // The cut starts behind the new destination's copy and stops before the route end marker. With
    // the copy in slot 6 and the marker in 11, slots 7 to 10 go and the marker moves to 7. If
    // either place is unknown, the alternate route is left alone too.
    const int a = temporaryDestinationSlot_ >= 0 ? temporaryDestinationSlot_ + 1 : -1;
    const int e = GetRouteEndSlot();
    if (a < 0 || e < 0) return;
    CutBetween(e, a);
    RemoveEtp();
    DeleteAlternateRoute();
}

// Turns the temporary destination copy into the real destination. Name and position come from the
// copy, airport index and elevation from the first entry of the alternate list.
void CRouteManager::InsertNewDestination() {
    CWayPoint* w = AcquireWayPoint(temporaryDestinationId_);
    if (!w || !fmc_) return;
    // Taken before the copy is retyped; SetDestinationFromRevision needs the slot only if it finds
    // no destination waypoint and has to add one.
    const int s = GetSlotOfUniqueId(temporaryDestinationId_);
    const AlternateAirport& first = fmc_->Alternate.List[0];
    const double elevation = FiniteOr(first.Elevation);
    SetInitDestination(w->GetIdent(), first.Index, elevation);
    // Must come before UpdateRouteEndPosition, which moves the route end marker to reference point
    // 1.
    SetReferencePoint(1, w->GetIdent(), w->GetLatitude(), w->GetLongitude(), elevation);
    // The revision record is filled first because SetDestinationFromRevision reads its values from
    // there and not from arguments.
    RouteRevision& r = fmc_->Revision;
    CopyText(r.Ident, w->GetIdent(), sizeof(r.Ident));
    r.Latitude = w->GetLatitude();
    r.Longitude = w->GetLongitude();
    r.Elevation = elevation;
    InsertTemporaryWaypoints(TEMP_DEST_WAYPOINT, END_WAYPOINT);
    SetDestinationFromRevision(s);
    UpdateRouteEndPosition();
    DeleteWayPointsOfType(END_RWY_WAYPOINT);
    UpdateAllLegs();
    SetToFromWayPoints();
    fmc_->RouteChanged = 1;
    r.Applied = 1;
}

// ---- Route revision ----------------------------------------------------------------------------

void CRouteManager::SetInitDestination(const char* ident, int airportIndex, double value) {
    // Writes the destination into the shared data and raises both flags that report the change.
    // The flight plan itself is not touched. A null ident is stored as an empty name.
    if (!fmc_) return;
    CopyText(fmc_->Destination, ident ? ident : "", sizeof(fmc_->Destination));
    fmc_->DestinationIndex = airportIndex;
    fmc_->DestinationElevation = value;
    fmc_->DestinationUpdated = 1;
    fmc_->NewDestinationInserted = 1;
}

// Takes name and index from the revision record, so it has to run before Revision.Ident is
// cleared. The shared destination elevation becomes 0.
void CRouteManager::RestoreInitDestination() {
    if (!fmc_) return;
    SetInitDestination(fmc_->Revision.Ident, fmc_->Revision.AirportIndex, 0.0);
}

// Resets the revision to "none", with -1 for index and slots, and removes its waypoint from the
// plan. An id that is negative or no longer in the plan does no harm here.
void CRouteManager::ClearRouteRevision() {
    if (!fmc_) return;
    RouteRevision& r = fmc_->Revision;
    r.AirportIndex = -1;
    r.Applied = r.Pending = 0;
    r.Slot = r.SecondSlot = -1;
    r.Ident[0] = '\0';
    DeleteThisWayPoint(r.WaypointId);
}

void CRouteManager::SetDestinationFromRevision(int slot) {
    if (!fmc_) return;
    const RouteRevision& r = fmc_->Revision;
    // An existing destination is changed in place, which keeps its slot and its unique id.
    if (CWayPoint* d = GetDestinationWayPoint()) {
        d->SetName(r.Ident);
        d->SetLatitude(r.Latitude);
        d->SetLongitude(r.Longitude);
        d->SetTgtAlt(r.Elevation);
        return;
    }
    // AddDestinationWayPoint reads the airport name from a shared-data record, so it gets a local
    // copy with the revised name. The position then comes from the airport database, not from the
    // revision.
    FmcSharedData entry = *fmc_;
    CopyText(entry.Destination, r.Ident, sizeof(entry.Destination));
    AddDestinationWayPoint(&entry, slot);
}

// Replaces the route from the revision's slot onwards with the revised destination, then works out
// the cruise altitude again and brings in the alternate route. The argument is not used.
void CRouteManager::ApplyRouteRevision(int) {
    if (!fmc_) return;
    RouteRevision& r = fmc_->Revision;
    const int s = r.Slot;
    // The cut removes slots s up to, but not including, e. With s = 5 and the last end waypoint in
    // slot 9, slots 5 to 8 go and that waypoint moves to 5. When the end waypoint is missing or
    // lies before s, the route end marker is the limit instead.
    int e = GetLastEndSlot();
    if (e < 0) e = 0;
    if (e < s) e = GetRouteEndSlot();
    CutBetween(e, s);
    // Searched after the cut, so altitudes of removed waypoints do not count. If no target
    // altitude above zero is left, the present altitude is used.
    double cruise = 0.0;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] && slots_[i]->GetTgtAlt() > cruise) cruise = slots_[i]->GetTgtAlt();
    if (!(cruise > 0.0)) cruise = FiniteOr(fmc_->FmsInput.standardAltitude);
    fmc_->CruiseAltitude = cruise;
    fmc_->CruiseFlightLevelText.Valid = 1;
    // The text holds whole feet, cut off and not rounded: 10000 m gives 32808. The limits keep the
    // value within the range of int for the cast.
    FormatText(fmc_->CruiseFlightLevelText.Text, sizeof(fmc_->CruiseFlightLevelText.Text), "%d",
               static_cast<int>(Limit(-1.0e8, cruise * kFeetPerMetre, 1.0e8)));
    RestoreInitDestination();
    SetDestinationFromRevision(s);
    r.Pending = 0;
    // Cleared only now, because the two destination calls above still read the name.
    r.Ident[0] = '\0';
    RemoveEtp();
    if (fmc_->Alternate.RouteFlags[0] && fmc_->Alternate.RouteFlags[1])
        if (const CWayPoint* d = GetDestinationWayPoint()) InsertAlternateRouteAsStandard(SlotOf(d));
    ConvertAlternateRouteToStandard(s - 1);
    DeleteAlternateRoute();
    UpdateAllLegs();
    fmc_->RouteChanged = 1;
    r.Applied = 1;
}

// Copies the alternate route as standard cruise waypoints starting at the given slot. Whatever was
// there, such as the destination, moves behind the copies. The originals stay in the plan.
void CRouteManager::InsertAlternateRouteAsStandard(int slot) {
    if (slot < 0 || slot > GetNumberOfWayPoints()) return;
    int ids[kMaxStandardCopies];
    int n = 0;
    for (int i = 0; i < GetNumberOfWayPoints() && n < kMaxStandardCopies; ++i)
        if (slots_[i] && slots_[i]->GetType() == ALTN_ROUTE_WAYPOINT) ids[n++] = slots_[i]->GetUniqueId();
    int insertion = slot;
    const double speed = fmc_ ? FiniteOr(fmc_->FmsInput.trueAirspeed) : 0.0;
    for (int k = 0; k < n; ++k) {
        const CWayPoint* w = AcquireWayPoint(ids[k]);
        if (!w || w->GetType() != ALTN_ROUTE_WAYPOINT) continue;
        waypoint block;
        PseudoBlock(&block, w->GetIdent(), "", STANDARD_WAYPOINT, POF_CRUISE, w->GetPosition(), speed, 0.0);
        block.entrySlot = insertion;
        block.dataBaseIndex = 0;
        if (InsertWayPointInfo(&block, insertion) >= 0) ++insertion;
    }
}

// Copies first, deletes afterwards: the second loop removes the originals by id, also those whose
// copy was refused. Route points beyond kMaxConverted are neither copied nor deleted here.
void CRouteManager::ConvertAlternateRouteToStandard(int slot) {
    int ids[kMaxConverted];
    int n = 0;
    for (int i = 0; i < GetNumberOfWayPoints() && n < kMaxConverted; ++i)
        if (slots_[i] && slots_[i]->GetType() == ALTN_ROUTE_WAYPOINT) ids[n++] = slots_[i]->GetUniqueId();
    int insertion = slot;
    for (int k = 0; k < n; ++k)
        if (const CWayPoint* w = AcquireWayPoint(ids[k]); w && InsertStandardCopy(insertion, w) >= 0) ++insertion;
    for (int k = 0; k < n; ++k)
        if (const CWayPoint* w = AcquireWayPoint(ids[k]); w && w->GetType() == ALTN_ROUTE_WAYPOINT) DeleteThisWayPoint(ids[k]);
}

int CRouteManager::InsertStandardCopy(int slot, const CWayPoint* w) {
    if (!w) return -1;
    waypoint block;
    PseudoBlock(&block, w->GetIdent(), " ", STANDARD_WAYPOINT, POF_NONE, w->GetPosition(), 0.0, 0.0);
    return InsertWayPointInfo(&block, slot);
}

// ---- Speed-limit points ------------------------------------------------------------------------

void CRouteManager::ResetSpeedLimitIds() { descentSpeedLimitId_ = climbSpeedLimitId_ = -1; }

// Distance from the higher end of a leg back to where a straight altitude profile crosses the
// limit. From 4000 m to 2000 m over 20000 m with a limit of 3000 m, it is 1000 / 2000 * 20000 =
// 10000 m. Returns 0 for non-finite input, a limit under the lower end or ends in reverse order;
// the tiny addend prevents a division by zero on a level leg.
double CRouteManager::ComputeSpeedLimitDistance(double above, double below, double length, double limit) {
    if (!std::isfinite(above) || !std::isfinite(below) || !std::isfinite(length) || !std::isfinite(limit)) return 0.0;
    if (limit < below || above < below) return 0.0;
    const double d = (above - limit) / (above - below + 1e-10) * length;
    return Limit(500.0, d, length);
}

// Places the point where the climb crosses the speed-limit altitude. The leg runs from a, the last
// waypoint before the crossing, to b, the first one predicted above the limit; without both,
// nothing is changed.
void CRouteManager::InsertClbSpdLim() {
    if (!fmc_) return;
    const double limit = fmc_->SpeedLimits.ClimbAltitude;
    CWayPoint* a = nullptr;
    CWayPoint* b = nullptr;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        CWayPoint* w = slots_[i];
        if (!w) continue;
        if (w->GetPredictedAlt() > limit) {
            b = w;
            break;
        }
        a = w;
    }
    if (!a || !b) {
        routeLog_.Log("CRouteManager::InsertClbSpdLim->Null waypoint for Prev");
        return;
    }
    if (b->GetPredictedAlt() - limit < 0.0) {
        routeLog_.Log("CRouteManager::InsertClbSpdLim->Bad Spd Lim position for %s at %f", a->GetIdent(),
                      b->GetPredictedAlt());
        return;
    }
    const double d = ComputeSpeedLimitDistance(b->GetPredictedAlt(), a->GetPredictedAlt(), b->GetLegDistance(), limit);
    // The distance counts back from b, but the position is computed forward from a, hence the
    // subtraction: 20000 m leg less 9000 m gives 11000 m from a.
    const double after = a->ClampToLegWindow(b->GetLegDistance() - d);
    if (!ComputeGeogPositionFwd(SlotOf(a), after)) {
        routeLog_.Log("CRouteManager::InsertClbSpdLim->Position invalid for %s from %f", a->GetIdent(), after);
        return;
    }
    // Everything needed from a and b is copied before DeleteClbAccel. That deletion updates the
    // legs and shifts slots, and the old point it removes may be a or b itself.
    const LonLat position = computed_;
    const int aId = a->GetUniqueId();
    const double bTgtAlt = b->GetTgtAlt();
    const double bVtas = b->GetRawTgtVtas();
    DeleteClbAccel();
    // The slot is looked up again because the deletion may have moved a. If a was the old point,
    // no slot is found and the method ends.
    const int aSlot = GetSlotOfUniqueId(aId);
    if (aSlot < 0) return;
    const PseudoWayPointEntry entry{aSlot + 1, position.latitude, position.longitude, limit, 0.0,
                                    fmc_->SpeedLimits.ClimbSpeed};
    climbSpeedLimitId_ = InsertPesudoWaypint("(LIM)", SPEED_LIMIT_WAYPOINT, &entry);
    CWayPoint* w = climbSpeedLimitId_ >= 0 ? AcquireWayPoint(climbSpeedLimitId_) : nullptr;
    if (!w) return;
    // DeleteClbAccel, and through it UpdateSpeedLimitWayPoints, finds the point by this type, not
    // by the stored id.
    w->SetType(CLB_ACCELL_WAYPOINT);
    w->SetTgtAlt(bTgtAlt);
    w->SetPredictedAltForSpeedPoint(limit);
    w->SetTgtVtas(Limit(kMinLimitSpeed, bVtas, kMaxLimitSpeed));
    w->SetAirway("(SPD)");
}

// Counterpart of InsertClbSpdLim, searching from the end of the plan: a is the last waypoint above
// the limit and b the one behind it. Slot 0 is not examined.
void CRouteManager::InsertDescentSpdLim() {
    if (!fmc_) return;
    const double limit = fmc_->SpeedLimits.DescentAltitude;
    CWayPoint* a = nullptr;
    CWayPoint* b = nullptr;
    for (int i = GetNumberOfWayPoints() - 1; i >= 1; --i) {
        CWayPoint* w = slots_[i];
        if (!w) continue;
        if (w->GetPredictedAlt() > limit) {
            a = w;
            break;
        }
        b = w;
    }
    if (!b) {
        routeLog_.Log("CRouteManager::InsertDescentSpdLim-> No valid waypoint to use ");
        return;
    }
    // The waypoint behind the crossing must be at least 1 m under the limit; otherwise the
    // existing point is kept and nothing is inserted.
    if (!a || limit - b->GetPredictedAlt() < 1.0) {
        routeLog_.Log("CRouteManager::InsertDescentSpdLim->Bad Spd Lim position for %s at %f", b->GetIdent(),
                      b->GetPredictedAlt());
        return;
    }
    const double d = a->ClampToLegWindow(
        ComputeSpeedLimitDistance(a->GetPredictedAlt(), b->GetPredictedAlt(), a->GetDistanceToNext(), limit));
    // Here the distance counts forward from a, while the position is computed backwards from b, so
    // the rest of the leg is passed.
    const double back = a->GetDistanceToNext() - d;
    if (!ComputeGeogPosition(SlotOf(b), back)) {
        routeLog_.Log("CRouteManager::InsertDescentSpdLim->Position invalid for %s from %f", b->GetIdent(), d);
        return;
    }
    const LonLat position = computed_;
    const int bId = b->GetUniqueId();
    const double aTgtAlt = a->GetTgtAlt();
    DeleteDesDecel();
    const int bSlot = GetSlotOfUniqueId(bId);
    if (bSlot < 0) return;
    // The new point takes b's slot and pushes b back, which puts it between a and b.
    const PseudoWayPointEntry entry{bSlot, position.latitude, position.longitude, limit, 0.0,
                                    fmc_->SpeedLimits.DescentSpeed};
    descentSpeedLimitId_ = InsertPesudoWaypint("(LIM)", SPEED_LIMIT_WAYPOINT, &entry);
    CWayPoint* w = descentSpeedLimitId_ >= 0 ? AcquireWayPoint(descentSpeedLimitId_) : nullptr;
    if (!w) return;
    w->SetType(DES_DECCEL_WAYPOINT);
    w->SetTgtAlt(aTgtAlt);
    w->SetPredictedAltForSpeedPoint(limit);
    // The descent limit is a calibrated speed; the waypoint stores true airspeed, so it is
    // converted at the limit altitude.
    w->SetTgtVtas(atmosphere_.CasToTas(fmc_->SpeedLimits.DescentSpeed, limit));
    w->SetAirway("(SPD)");
    w->SetPhase(POF_DESCENT);
}

// Drops a speed point once the aircraft is clearly past its altitude. Phases up to 3 check the
// climb point, 4 to 8 the descent point. With a climb limit of 3000 m, the point goes above 3100
// m.
void CRouteManager::UpdateSpeedLimitWayPoints() {
    if (!fmc_) return;
    const double altitude = fmc_->FmsInput.standardAltitude;
    const std::uint32_t phase = fmc_->FmsInput.fmgsPhase;
    if (!std::isfinite(altitude)) return;
    if (phase <= 3) {
        if (altitude > fmc_->SpeedLimits.ClimbAltitude + kSpeedPointMargin) DeleteClbAccel();
    } else if (phase <= 8) {
        if (altitude < fmc_->SpeedLimits.DescentAltitude - kSpeedPointMargin) DeleteDesDecel();
    }
}

void CRouteManager::DeleteClbAccel() {
    const int slot = GetFirstSlotOfType(CLB_ACCELL_WAYPOINT);
    // Greater than 0 covers both "not found" and slot 0, which is never deleted here.
    if (slot > 0) DeleteWayPointAtSlot(slot);
}

void CRouteManager::DeleteDesDecel() {
    const int slot = GetFirstSlotOfType(DES_DECCEL_WAYPOINT);
    if (slot > 0) DeleteWayPointAtSlot(slot);
}

// ---- Approach deceleration point ----------------------------------------------------------------

void CRouteManager::DeleteIlsDecel() {
    // Searches from the end and removes just the last deceleration point. UpdateIlsDecel calls
    // this before it places a new one.
    for (int i = GetNumberOfWayPoints() - 1; i >= 1; --i)
        if (slots_[i] && slots_[i]->GetType() == ILS_DECEL_WAYPOINT) {
            DeleteWayPointAtSlot(i);
            return;
        }
}

void CRouteManager::UpdateIlsDecel() {
    if (!fmc_ || fmc_->ApproachWord != 1) return;
    // The old point goes first, so there is no second one and the slots below are final. If no
    // intercept is found afterwards, the plan is left without a deceleration point.
    DeleteIlsDecel();
    for (int i = GetNumberOfWayPoints() - 1; i >= 1; --i) {
        const CWayPoint* w = slots_[i];
        if (!w) continue;
        // A discontinuity reached before the intercept ends the search: the route in front of it
        // does not lead on to what lies behind.
        if (w->IsDiscontinuity()) return;
        if (w->GetType() == ILS_INCPT_WAYPOINT) {
            PlaceIlsDecel(i, 0);
            return;
        }
    }
}

// Walks back from the intercept and takes the first leg that is long enough, so the point lies as
// late as possible. The index must be at least 2, because the waypoint two slots earlier is read
// as well.
void CRouteManager::PlaceIlsDecel(int from, int to) {
    if (to < 0 || from < to || from >= GetNumberOfWayPoints()) return;
    for (int k = from; k >= to + 1 && k >= 2; --k) {
        const CWayPoint* w = slots_[k];
        const CWayPoint* twoBefore = slots_[k - 2];
        if (!w || !twoBefore) continue;
        double r = twoBefore->GetAuxValue4();
        // A value under 1 counts as not set. The default of 6000 passes the 5000 check, so such a
        // leg is judged by its length alone.
        if (r < 1.0) r = kDefaultDecelTurn;
        if (w->GetLegDistance() > kMinDecelLeg && r > kMinDecelTurn) {
            PlaceDecelPoint(k);
            return;
        }
    }
}

void CRouteManager::PlaceDecelPoint(int k) {
    if (k < 1 || k >= GetNumberOfWayPoints() || !slots_[k] || !slots_[k - 1]) return;
    const CWayPoint* before = slots_[k - 1];
    // Forward from the leg's start on the course at which it leaves it.
    const double course = GetLegStartCourse(k - 1);
    const LonLat start = before->GetPosition();
    LonLat position{};
    // The point lies halfway along the leg. A negative start course means there is no usable
    // course, and nothing is inserted.
    if (course < 0.0 || !ComputeDestination(&start, course, before->GetDistanceToNext() / 2.0, &position)) return;
    UserPointEntry entry{};
    CopyText(entry.airway, " ", sizeof(entry.airway));
    CopyText(entry.ident, "(DECEL)", sizeof(entry.ident));
    entry.latitude = position.latitude;
    entry.longitude = position.longitude;
    // Inserted at k, the point comes between the leg's start and its end waypoint.
    InsertILSDecelWaypint(&entry, k);
}
