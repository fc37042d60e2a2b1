// CRouteManager: the points the system computes. Top of climb and descent,
// place/bearing/distance and place/distance points, the ILS intercept and
// approach deceleration points, the V2 point, computed points and the abeam
// points a DIRECT TO leaves along the new track.
#include <cmath>

#include "CRouteManager.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
// Creates the waypoints that are calculated rather than picked from a database, and moves existing
// ones onto a new direct track. The insert methods check their input, fill a waypoint block
// through PseudoBlock, place it in a slot, then set targets on the new waypoint and report a route
// change. Points lying on an existing leg split that leg's fuel through ShareLegFuel, and
// GiveBackLegFuel undoes the split. The member computed_ carries the last calculated position
// between steps. Inserting or deleting shifts later slots, so slot numbers obtained earlier must
// not be reused afterwards.
constexpr double kZeroPosition = 0.0001;
constexpr double kTocTolerance = 20.0;
constexpr double kShortFinalHeight = 650.0;
constexpr double kGlidePathDistance = 14000.0;
constexpr double kGlidePathSlope = 0.052407779283041196;  // tan 3 degrees

bool IsFinitePosition(double latitude, double longitude) {
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90.0 &&
           std::fabs(longitude) <= 180.0;
}

// Waypoints that a DIRECT TO leaves where they are.
bool IsFixedForAbeam(int type) {
    // These ranges depend on the numeric order of the waypoint types, so a type added between the
    // named limits becomes fixed as well. STANDARD_WAYPOINT is taken out of the first range so
    // that ordinary points can still move.
    return type == HOLD_WAYPOINT || (type >= DISC_WAYPOINT && type <= ILS_INCPT_WAYPOINT && type != STANDARD_WAYPOINT) ||
           (type >= STEP_CLIMB_WAYPOINT && type <= CLB_ACCELL_WAYPOINT) || type == ILS_DECEL_WAYPOINT ||
           type == END_OF_ALTN_RTE_WPT;
}
}  // namespace

// Returns the new unique id, or -1 on refusal. All input checks come before CreateNewWayPoint, so
// a refused entry leaves the plan as it was.
int CRouteManager::InsertPesudoWaypint(const char* name, int type, const PseudoWayPointEntry* e) {
    if (!e || !IsFinitePosition(e->latitude, e->longitude)) return -1;
    // Only the origin of the coordinates is no place for a point.
    if (std::fabs(e->latitude) <= kZeroPosition && std::fabs(e->longitude) <= kZeroPosition) {
        routeLog_.Log("CRouteManager::InsertPesudoWaypint->%s refused at 0 N 0 E", name ? name : "");
        return -1;
    }
    // A slot equal to the waypoint count is allowed and appends the point at the end.
    if (e->slot < 0 || e->slot > GetNumberOfWayPoints() || IsPlanFull()) {
        routeLog_.Log("CRouteManager::InsertPesudoWaypint->Slot %d refused for %s", e->slot, name ? name : "");
        return -1;
    }
    waypoint block;
    PseudoBlock(&block, name, "", type, POF_CLIMB, {e->longitude, e->latitude}, 0.0, 0.0);
    block.constraintKind = CSTR_NONE;
    block.entrySlot = e->slot;
    CWayPoint* w = CreateNewWayPoint(&block);
    if (!w) return -1;
    if (e->altitude > 0.0) {
        w->SetTgtAlt(e->altitude);
        w->SetFlightLevelAlt(e->altitude);
        w->SetPredictedAlt(e->altitude);
    }
    if (std::isfinite(e->trueAirspeed) && e->trueAirspeed >= 1.0) w->SetTgtVtas(e->trueAirspeed);
    // The gap must be opened before the pointer is stored, or the waypoint already in that slot
    // would be overwritten. ShareLegFuel comes last because it checks the slot against the count
    // and reads the times of both halves of the leg.
    OpenSlotGap(e->slot);
    SetSlotPointer(e->slot, w);
    IncrementWayPointCount();
    UpdateAllLegs();
    ShareLegFuel(e->slot);
    LogWayPointCount();
    SetRouteChange("InsertPesudoWaypint", false);
    return w->GetUniqueId();
}

// Lists the types that sit on a leg without bending the route. GiveBackLegFuel relies on it, so
// for a type left out the fuel share is not handed back.
bool CRouteManager::IsPointOnLeg(int type) {
    switch (type) {
        case TOC_WAYPOINT:
        case TOD_WAYPOINT:
        case STEP_CLIMB_WAYPOINT:
        case STEP_DESCENT_WAYPOINT:
        case CLB_ACCELL_WAYPOINT:
        case DES_DECCEL_WAYPOINT:
        case SPEED_LIMIT_WAYPOINT:
        case ETP_WAYPOINT: return true;
        default: return false;
    }
}

void CRouteManager::ShareLegFuel(int slot) {
    if (slot < 1 || slot >= GetNumberOfWayPoints()) return;
    CWayPoint* before = slots_[slot - 1];
    CWayPoint* w = slots_[slot];
    if (!before || !w) return;
    const double fuel = FiniteOr(before->GetLegFuelBurn());
    const double first = FiniteOr(before->GetTimeToNext()), second = FiniteOr(w->GetTimeToNext());
    // Fuel is split by flying time. A leg burning 600 with times of 10 and 20 gives a share of one
    // third: 200 stays with the point before and 400 goes to the new one. If the times add up to
    // zero, the share is 1.0 and all the fuel stays with the point before, which also avoids
    // dividing by zero.
    const double share = first + second > 0.0 ? Limit(0.0, first / (first + second), 1.0) : 1.0;
    before->SetLegFuelBurn(fuel * share);
    w->SetLegFuelBurn(fuel - fuel * share);
    // Fuel on board at the new point is what the previous point had, less the part burnt on the
    // way to it.
    w->SetFuelOnBoard(FiniteOr(before->GetFuelOnBoard()) - fuel * share);
}

// Must run while the point is still in its slot, since its share is read from there. The point
// itself is not changed, so a second call would add the same fuel again.
void CRouteManager::GiveBackLegFuel(int slot) {
    if (slot < 1 || slot >= GetNumberOfWayPoints()) return;
    CWayPoint* before = slots_[slot - 1];
    const CWayPoint* w = slots_[slot];
    if (!before || !w || !IsPointOnLeg(w->GetType())) return;
    before->SetLegFuelBurn(FiniteOr(before->GetLegFuelBurn()) + FiniteOr(w->GetLegFuelBurn()));
}

void CRouteManager::InsertTopOfClimb(const PseudoWayPointEntry* e) {
    if (!fmc_ || HasDiscontinuity()) return;
    // The old point goes first, so e->slot must count slots in a plan without it. With a
    // discontinuity the method has already returned and the old point stays.
    DeleteTopOfClimb();
    const double gap = std::fabs(fmc_->FmsInput.standardAltitude - fmc_->CruiseAltitude);
    // If the two altitudes are less than 20 apart there is no real climb left to mark. The old
    // point has then been removed and no new one takes its place.
    if (gap >= kTocTolerance) InsertPesudoWaypint("T/C", TOC_WAYPOINT, e);
}

void CRouteManager::DeleteTopOfClimb() {
    for (int i = 1; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] && slots_[i]->GetType() == TOC_WAYPOINT) {
            DeleteWayPointAtSlot(i);
            // Deleting shifts the slots behind it, so the loop stops after one removal. The route
            // change below is reported even if nothing was found.
            break;
        }
    SetRouteChange("DeleteTopOfClimb", false);
    LogWayPointCount();
}

// Does not remove an earlier top of descent, so call DeleteTopOfDescent first when replacing one.
void CRouteManager::InsertTopOfDescent(const PseudoWayPointEntry* e) {
    if (!e || HasDiscontinuity() || !IsFinitePosition(e->latitude, e->longitude)) return;
    waypoint block;
    PseudoBlock(&block, "(T/D)", "", TOD_WAYPOINT, POF_CRUISE, {e->longitude, e->latitude}, 0.0, 0.0);
    block.entrySlot = e->slot;
    CWayPoint* w = nullptr;
    if (PlaceNewWayPoint(&block, e->slot, false, &w) < 0) return;
    if (e->altitude > 0.0) {
        w->SetTgtAlt(e->altitude);
        w->SetFlightLevelAlt(e->altitude);
        w->SetPredictedAlt(e->altitude);
    }
    if (std::isfinite(e->trueAirspeed) && e->trueAirspeed >= 1.0) w->SetTgtVtas(e->trueAirspeed);
    LogWayPointCount();
    SetRouteChange("InsertTopOfDescent", false);
}

void CRouteManager::DeleteTopOfDescent() {
    // Searches from the end, so with several top of descent points the one in the highest slot is
    // removed.
    for (int i = GetNumberOfWayPoints() - 1; i >= 1; --i)
        if (slots_[i] && slots_[i]->GetType() == TOD_WAYPOINT) {
            DeleteWayPointAtSlot(i);
            break;
        }
    SetRouteChange("DeleteTopOfDescent", false);
}

bool CRouteManager::InsertPdWaypint(NavAid record, int slot, const char* ident, double bearing, double distance,
                                    bool temporary) {
    // The record is passed by value, so ending the name here does not touch the caller's copy. The
    // name is printed with %s below and needs a terminator.
    record.name[sizeof(record.name) - 1] = '\0';
    const LonLat place{record.longitude, record.latitude};
    // The entered bearing is magnetic, so the local variation is added to get a true course.
    // Bearing 350 with variation 15 gives 365, which is normalised to 5.
    const double course = Normalise360(bearing + terrain_.GetMagVar(record.latitude, record.longitude));
    LonLat position{};
    if (!std::isfinite(distance) || !std::isfinite(course) || !ComputeDestination(&place, course, distance, &position)) {
        char text[128];
        FormatText(text, sizeof(text), "Internal Error can not find position %f from %s ", distance, record.name);
        PostStatusText(text);
        routeLog_.Log("CRouteManager::InsertPdWaypint->Could not compute a new position");
        return false;
    }
    computed_ = position;
    waypoint block;
    PseudoBlock(&block, ident, "", temporary ? TEMPORAY_WAYPOINT : STANDARD_WAYPOINT, POF_CLIMB, position, 0.0, 0.0);
    return PlacePlacePoint(&block, slot);
}

// Shared last step of both InsertPdWaypint and InsertPdWaypintAtPlace. If the point cannot be
// placed, no legs are updated and no route change is reported.
bool CRouteManager::PlacePlacePoint(waypoint* block, int slot) {
    block->entrySlot = slot;
    if (PlaceNewWayPoint(block, slot, true, nullptr) < 0) return false;
    UpdateAllLegs();
    LogWayPointCount();
    SetRouteChange("InsertPesudoWaypint", true);
    return true;
}

bool CRouteManager::InsertPdWaypintFromRecord(const PlaceBearingDistanceEntry* e) {
    if (!e) return false;
    // Zeroed first because only the name and position are filled in. The entry's ident serves both
    // as the reference name in error texts and as the name of the new point.
    NavAid record{};
    CopyText(record.name, e->ident, sizeof(record.name));
    record.latitude = e->latitude;
    record.longitude = e->longitude;
    return InsertPdWaypint(record, e->slot, e->ident, e->bearing, e->distance, e->temporary != 0);
}

bool CRouteManager::InsertPdWaypintByIndex(int slot, const char* ident, int index, double bearing, double distance,
                                           bool temporary) {
    NavAid record;
    if (!waypoints_.GetWayPointInfo(index, &record)) return false;
    return InsertPdWaypint(record, slot, ident, bearing, distance, temporary);
}

bool CRouteManager::InsertPdWaypintAtPlace(int slot, const char* ident, const PlaceDistanceEntry* e, bool temporary) {
    if (!e) return false;
    char text[128];
    const int s = GetSlotByName(e->place);
    // Slot 0 is refused together with -1, so the first waypoint cannot serve as the reference
    // place.
    if (s < 1) {
        FormatText(text, sizeof(text), "%s is not in the flight plan", e->place);
        PostStatusText(text);
        routeLog_.Log("CRouteManager::InsertPdWaypint->Place name not in flight plan");
        return false;
    }
    const CWayPoint* w = slots_[s];
    if (!w) {
        FormatText(text, sizeof(text), "Internal Error can not find %s is in the flight plan", e->place);
        PostStatusText(text);
        routeLog_.Log("CRouteManager::InsertPdWaypint->Wpt %s returned NULL pointer", e->place);
        return false;
    }
    // Forward from the place on the course at which its leg leaves it.
    const LonLat place{w->GetSavedLongitude(true), w->GetSavedLatitude(true)};
    // A negative course means that the leg has none, and it is rejected below before a position is
    // calculated. No magnetic variation is added here, unlike in InsertPdWaypint.
    const double course = GetLegStartCourse(s, true);
    LonLat position{};
    if (course < 0.0 || !std::isfinite(e->distance) || !ComputeDestination(&place, course, e->distance, &position)) {
        FormatText(text, sizeof(text), "Internal Error can not find position %f from %s ", e->distance, e->place);
        PostStatusText(text);
        routeLog_.Log("CRouteManager::InsertPdWaypint->Could not compute a new position");
        return false;
    }
    computed_ = position;
    waypoint block;
    // The new point takes its target speed and altitude from the reference place, where
    // InsertPdWaypint passes zero for both.
    PseudoBlock(&block, ident, "", temporary ? TEMPORAY_WAYPOINT : STANDARD_WAYPOINT, POF_CLIMB, position,
                w->GetTgtSpeed(), w->GetTgtAlt());
    return PlacePlacePoint(&block, slot);
}

void CRouteManager::InsertIlsWayPoint(const UserPointEntry* e, bool shortFinal) {
    SetRouteChange("InsertIlsWayPoint", true);
    if (!e || !fmc_) return;
    const int place = GetDestinationWaypointPlace();
    // The height is either the fixed 650 or the rise of a 3 degree path over 14000, about 733.7.
    // With a destination elevation of 300, the point is constrained to 950 or 1033.7.
    const double height = shortFinal ? kShortFinalHeight : kGlidePathSlope * kGlidePathDistance;
    const double elevation = FiniteOr(fmc_->DestinationElevation);
    waypoint block;
    PseudoBlock(&block, e->ident, " ", ILS_INCPT_WAYPOINT, POF_APPROACH, {e->longitude, e->latitude},
                routePerf_ ? routePerf_->IlsValue : 0.0, elevation + height);
    block.dataBaseIndex = wptindex::kLatLong;
    CWayPoint* w = nullptr;
    if (PlaceNewWayPoint(&block, place, false, &w) < 0) return;
    if (routePerf_ && routePerf_->IlsValue >= 1.0) w->SetTgtVtas(routePerf_->IlsValue);
    w->SetTgtAlt(elevation + height, CSTR_AT);
    w->SetSlot(static_cast<std::uint16_t>(place));
    LogWayPointCount();
    // A STAR leads on to the approach; anything else ends in a discontinuity.
    const CWayPoint* before = place > 0 ? slots_[place - 1] : nullptr;
    const bool star = before && (before->GetType() == STAR_WAYPOINT || before->GetType() == TEMP_STAR_WAYPOINT);
    if (!star && !(slots_[place] && slots_[place]->IsDiscontinuity())) InsertDiscontinuity(place);
}

// Unlike InsertIlsWayPoint, the caller chooses the slot, and the height is fixed at 650 above the
// destination elevation. Returns the new unique id, or -1 if the point was not placed.
int CRouteManager::InsertILSDecelWaypint(const UserPointEntry* e, int slot) {
    SetRouteChange("Insert(DECEL)WayPoint", true);
    if (!e || !fmc_) return -1;
    const double elevation = FiniteOr(fmc_->DestinationElevation);
    waypoint block;
    PseudoBlock(&block, "(DECEL)", " ", ILS_DECEL_WAYPOINT, POF_APPROACH, {e->longitude, e->latitude}, e->speed,
                elevation + kShortFinalHeight);
    block.constraintKind = CSTR_AT;
    block.dataBaseIndex = wptindex::kLatLong;
    CWayPoint* w = nullptr;
    if (PlaceNewWayPoint(&block, slot, false, &w) < 0) return -1;
    if (std::isfinite(e->speed) && e->speed >= 1.0) w->SetTgtVtas(e->speed);
    w->SetTgtAlt(elevation + kShortFinalHeight, CSTR_AT);
    w->SetSlot(static_cast<std::uint16_t>(slot));
    UpdateAllLegs();
    LogWayPointCount();
    SetRouteChange("InsertILSDecelWaypint", false);
    return w->GetUniqueId();
}

void CRouteManager::InsertV2Waypoint(const V2Record* r, double distance) {
    SetRouteChange("InsertV2Waypoint", true);
    CWayPoint* runway = GetNumberOfWayPoints() > 0 ? slots_[0] : nullptr;
    if (!r || !runway || !std::isfinite(r->course) || !std::isfinite(distance)) return;
    runway->SetCourseRad(r->course * navgeog::kDegToRad);
    // Projects from slot 0 along the runway course and leaves the result in computed_, which the
    // block below reads. Nothing may overwrite computed_ in between.
    if (!ComputeGeogPositionFrom(0, distance, Normalise360(r->course))) return;
    waypoint block;
    PseudoBlock(&block, r->ident, "", V2_WAYPOINT, POF_TAKEOFF, computed_, r->speed, r->altitude > 0.0 ? r->altitude : 0.0);
    // The field is unsigned 16-bit, so a slot of -1 would wrap to 65535. The value is therefore
    // limited to the valid slots first, while entrySlot keeps the number as entered.
    block.slot = static_cast<std::uint16_t>(LimitInt(0, r->slot, kSlots - 1));
    block.entrySlot = r->slot;
    block.dataBaseIndex = r->dataBaseIndex;
    CWayPoint* w = nullptr;
    if (PlaceNewWayPoint(&block, r->slot, false, &w) < 0) return;
    const double altitude = r->altitude > 0.0 ? r->altitude : 0.0;
    // The record holds a calibrated airspeed, while the target is a true airspeed, so it is
    // converted at the point's altitude. Speeds of 10 or less are taken as not given.
    if (r->speed > 10.0) w->SetTgtVtas(atmosphere_.CasToTas(r->speed, altitude));
    if (r->altitude > 0.0) {
        w->SetTgtAlt(r->altitude);
        w->SetFlightLevelAlt(r->altitude);
        w->SetPredictedAlt(r->altitude);
    }
    LogWayPointCount();
    w->SetFlyOver();
}

// Stores -1 as entrySlot, where the other insert methods here keep the requested slot. The slot is
// set on the waypoint itself after it has been placed.
int CRouteManager::InsertComputedWayPoint(int slot, const UserPointEntry* e) {
    SetRouteChange("InsertComputedWayPoint", true);
    if (!e) return -1;
    waypoint block;
    PseudoBlock(&block, e->ident, e->airway, COMPUTED_WAYPOINT, POF_NONE, {e->longitude, e->latitude}, e->speed,
                e->altitude);
    block.entrySlot = -1;
    block.dataBaseIndex = wptindex::kLatLong;
    CWayPoint* w = nullptr;
    if (PlaceNewWayPoint(&block, slot, true, &w) < 0) return -1;
    w->SetSlot(static_cast<std::uint16_t>(slot));
    LogWayPointCount();
    SetRouteChangeIn("InsertComputedWayPoint", 100);
    return w->GetUniqueId();
}

// Moves the waypoint in a slot to its abeam position on the track from p1 to p2. Returns false and
// changes nothing for fixed types, empty slots or points with no abeam position.
bool CRouteManager::ComputeAbeamPoints(const LonLat* p1, const LonLat* p2, int slot) {
    if (!p1 || !p2 || slot < 0 || slot >= GetNumberOfWayPoints()) return false;
    CWayPoint* w = slots_[slot];
    if (!w || IsFixedForAbeam(w->GetType())) return false;
    AbeamRecord r{*p1, *p2, w->GetPosition(), {0.0, 0.0}};
    ComputeAbeamPoint(&r);
    // ComputeAbeamPoint signals that there is no result with a latitude below -90, which no real
    // position can have.
    if (r.result.latitude < -90.0) return false;
    CWayPoint* previous = slot >= 1 ? slots_[slot - 1] : nullptr;
    // The point in slot 0 is where the plan starts and must not be moved by the swap below, so
    // slot 1 takes its new position directly.
    if (slot == 1 || !previous) {
        w->SetLatitude(r.result.latitude);
        w->SetLongitude(r.result.longitude);
    } else {
        const LonLat before = previous->GetPosition();
        const double d1 = GetGreatCircleDistance(p1, &before);
        const double d2 = GetGreatCircleDistance(p1, &r.result);
        // Keeps distances from p1 rising with the slot number. If the previous point is 40 from p1
        // and the new abeam position 25, the previous slot takes the position at 25 and this one
        // the position at 40. Only the direct neighbour is compared.
        if (d2 < d1) {
            previous->SetLatitude(r.result.latitude);
            previous->SetLongitude(r.result.longitude);
            w->SetLatitude(before.latitude);
            w->SetLongitude(before.longitude);
        } else {
            w->SetLatitude(r.result.latitude);
            w->SetLongitude(r.result.longitude);
        }
    }
    char name[10];
    // Room for three characters and the terminator, so LIMES becomes ABLIM. Points sharing their
    // first three letters get the same name, and a lookup by name then finds the lower slot.
    char first[4];
    CopyText(first, w->GetIdent(), sizeof(first));
    FormatText(name, sizeof(name), "AB%s", first);
    w->SetName(name);
    w->SetAirway(" ");
    return true;
}
