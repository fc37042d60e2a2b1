// CRouteManager: route editing. Origin and destination, database and user
// waypoints, procedure legs, discontinuities and the route end, deletions
// and the temporary plan.
#include <algorithm>
#include <cstring>

#include "CRouteManager.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
// Position for entries that have no real place: discontinuities, and the present-position waypoint
// until its data is copied in.
constexpr double kDiscontinuityLatitude = 88.0;
constexpr double kPlaceholderLongitude = 1.0;
// Bounds in metres to which SetCruiseAltitude clips any requested altitude.
constexpr double kMinCruiseAltitude = 1523.6952000060949;   // 4,999 ft
constexpr double kMaxCruiseAltitude = 12497.104800049989;  // 41,001 ft
constexpr int kDestinationEntrySlot = 999;

// Accepts a null ident and stores an empty name for it.
void SetIdent(waypoint* block, const char* ident) { CopyText(block->ident, ident ? ident : "", sizeof(block->ident)); }
}  // namespace

// The shared way into the plan for most insertions. A slot equal to the number of waypoints
// appends. Returns the new waypoint count, not a slot or an id; callers that need the waypoint
// pass placed, which is null after any failure. The block must not be null.
int CRouteManager::PlaceNewWayPoint(waypoint* block, int slot, bool forSlot, CWayPoint** placed) {
    if (placed) *placed = nullptr;
    if (slot < 0 || slot > GetNumberOfWayPoints()) {
        routeLog_.Log("CRouteManager::InsertWayPoint->Slot %d outside the plan of %d waypoints for %s", slot,
                      GetNumberOfWayPoints(), block->ident);
        return -1;
    }
    if (IsPlanFull()) {
        routeLog_.Log("CRouteManager::InsertWayPoint->Flight plan full, %s not inserted", block->ident);
        return -1;
    }
    // Created before the slots are touched, so a failed creation leaves the plan as it was.
    CWayPoint* w = forSlot ? CreateWayPointForSlot(block, slot) : CreateNewWayPoint(block);
    if (!w) return -1;
    // The gap must be open before the pointer is written, or the waypoint now in this slot would
    // be overwritten.
    OpenSlotGap(slot);
    SetSlotPointer(slot, w);
    IncrementWayPointCount();
    if (placed) *placed = w;
    return count_;
}

// ---- Origin, destination and plan -----------------------------------------------------

void CRouteManager::AddOriginWayPoint(const char* ident) {
    // Looks the airport up and inserts it at slot 0, pushing an existing first waypoint back. For
    // a null or unknown ident the plan stays unchanged, although the route change has already been
    // announced.
    SetRouteChange("AddOriginWayPoint", true);
    AirportRecord airport;
    if (!ident || !airports_.GetAirportInfo(ident, &airport)) return;
    ProcedureLegRecord leg{};
    leg.slot = 0;
    CopyText(leg.ident, airport.ident, sizeof(leg.ident));
    leg.dataBaseIndex = wptindex::kAirport;
    leg.latitude = airport.latitude;
    leg.longitude = airport.longitude;
    // Slot 0 makes InsertSidWayPoint choose the permanent SID type, so the origin does not count
    // as temporary. The phase it sets is corrected on the next line.
    InsertSidWayPoint(&leg);
    if (CWayPoint* first = GetWayPoint(0)) first->SetPhase(POF_RUNWAY);
    originDestinationSet_ = 1;
    RefreshReferenceSlot(0);
    RefreshReferenceId(0);
    SetReferencePoint(0, airport.ident, airport.latitude, airport.longitude, airport.elevation);
}

// Inserts the destination airport at the given slot. The stored elevation is zeroed first, so a
// failed lookup leaves 0 and not the elevation of an earlier destination.
void CRouteManager::AddDestinationWayPoint(const FmcSharedData* entry, int slot) {
    destinationElevation_ = 0.0;
    SetRouteChange("AddDestinationWayPoint", true);
    AirportRecord airport;
    if (!entry || !airports_.GetAirportInfo(entry->Destination, &airport)) return;
    ProcedureLegRecord leg{};
    leg.slot = slot;
    CopyText(leg.ident, airport.ident, sizeof(leg.ident));
    leg.dataBaseIndex = wptindex::kAirport;
    leg.latitude = airport.latitude;
    leg.longitude = airport.longitude;
    InsertStarWayPoint(&leg);
    // InsertStarWayPoint marks the waypoint as a STAR leg, temporary in any slot but 1. It needs
    // the end type so that DeleteTemporaryWayPoints does not remove it.
    if (CWayPoint* end = GetWayPoint(slot)) {
        end->SetPhase(POF_RUNWAY);
        end->SetType(END_WAYPOINT);
        end->SetTgtAlt(airport.elevation, CSTR_AT);
        end->SetPredictedAlt(airport.elevation);
    }
    destinationElevation_ = airport.elevation;
    RefreshReferenceSlot(1);
    RefreshReferenceId(1);
    SetReferencePoint(1, airport.ident, airport.latitude, airport.longitude, airport.elevation);
}

// Fills the separate origin_ record, not a slot of the plan. The caller's block gets entrySlot 0
// even when its type does not match and origin_ stays as it was.
int CRouteManager::SetStartWayPoint(waypoint* block) {
    SetRouteChange("SetStartWayPoint", true);
    if (!block) return 0;
    block->entrySlot = 0;
    if (block->type == FIRST_WAYPOINT) origin_.SetWayPointInfo(block);
    return 0;
}

int CRouteManager::SetEndWayPoint(waypoint* block) {
    if (!block) return 0;
    block->entrySlot = kDestinationEntrySlot;
    if (block->type == END_WAYPOINT) destination_.SetWayPointInfo(block);
    // Runs for any block type, so the destination's target altitude changes even when the rest of
    // the record does not.
    destination_.SetTgtAlt(block->tgtAlt, POF_RUNWAY);
    return 0;
}

// Keeps the two descriptions of the origin in step: the origin_ record and the waypoint in slot 0.
// The latter is changed only while it is a SID or runway waypoint.
int CRouteManager::UpdateStartWayPoint(waypoint* block) {
    SetRouteChange("UpdateStartWayPoint", true);
    if (!block) return 0;
    block->entrySlot = 0;
    if (block->type == RUNWAY_WAYPOINT) origin_.SetFromRunwayInfo(false, block);
    if (CWayPoint* first = GetWayPoint(0); first && (first->GetType() == SID_WAYPOINT || first->GetType() == RUNWAY_WAYPOINT))
        first->SetFromRunwayInfo(false, block);
    return 0;
}

// Applies a runway to the destination_ record and to the end waypoint in the plan. Returns the
// place of the destination waypoint.
int CRouteManager::UpdateEndWayPoint(waypoint* block) {
    SetRouteChange("UpdateEndWayPoint", true);
    if (!block) return 0;
    block->entrySlot = 0;
    if (block->type == RUNWAY_WAYPOINT) {
        destination_.SetFromRunwayInfo(true, block);
        // The altitude is set again after the runway data, from the elevation
        // AddDestinationWayPoint stored. That method must therefore have run first.
        destination_.SetTgtAlt(destinationElevation_, POF_RUNWAY);
    }
    const int place = GetDestinationWaypointPlace();
    if (CWayPoint* end = GetWayPoint(place);
        end && (end->GetType() == END_WAYPOINT || end->GetType() == END_RWY_WAYPOINT)) {
        end->SetFromRunwayInfo(true, block);
        end->SetTgtAlt(destinationElevation_, CSTR_AT);
    }
    return place;
}

// The result points into nameBuffer_, shared with GetDestinationName: the next call of either
// overwrites it, so a caller that needs both names must copy the first.
const char* CRouteManager::GetOriginName() {
    CopyText(nameBuffer_, origin_.IsInUse() ? origin_.GetIdent() : "", sizeof(nameBuffer_));
    return nameBuffer_;
}

const char* CRouteManager::GetDestinationName() {
    CopyText(nameBuffer_, destination_.IsInUse() ? destination_.GetIdent() : "", sizeof(nameBuffer_));
    return nameBuffer_;
}

void CRouteManager::ClearFlightPlan() {
    ClearAllSlots();
    // Cleared along with the slots, since these pointers would otherwise refer to waypoints that
    // have left the plan.
    from_ = to_ = nullptr;
    count_ = 0;
    originDestinationSet_ = 0;
    if (fmc_) {
        for (SlotTableEntry& e : fmc_->SlotTable) e.Word = -1;
        fmc_->Log.Index = 0;
    }
}

// Sets target and predicted altitude on the waypoints in the cruise phase. A request of 0 becomes
// the lower bound, about 1524 m. Alternate route points are inserted with the cruise phase too, so
// they are not exempt.
void CRouteManager::SetCruiseAltitude(double metres) {
    const double altitude = Limit(kMinCruiseAltitude, metres, kMaxCruiseAltitude);
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        CWayPoint* w = slots_[i];
        if (!w || w->GetPhase() != POF_CRUISE) continue;
        w->SetTgtAlt(altitude, POF_CRUISE);
        w->SetPredictedAlt(altitude);
    }
}

void CRouteManager::SetFlyOverOfUniqueId(int id) {
    if (CWayPoint* w = AcquireWayPoint(id)) w->SetFlyOver();
}

// Index 0 is the origin, 1 the destination; other values are ignored. The destination entry also
// gives the route end marker its position.
void CRouteManager::SetReferencePoint(int which, const char* name, double latitude, double longitude, double elevation) {
    if (which < 0 || which > 1) return;
    ReferencePoint& r = references_[which];
    r.latitude = latitude;
    r.longitude = longitude;
    r.elevation = elevation;
    CopyText(r.name, name ? name : "", sizeof(r.name));
}

LonLat CRouteManager::GetReferencePoint(int which) const {
    if (which < 0 || which > 1) return {0.0, 0.0};
    // LonLat takes longitude first, the reverse of the order in SetReferencePoint's arguments.
    return {references_[which].longitude, references_[which].latitude};
}

// ---- Waypoints ------------------------------------------------------------------------------

int CRouteManager::InsertWayPoint(int slot, int index) {
    // Inserts a database waypoint and, where the route would otherwise run on unasked, a
    // discontinuity behind it. Returns the count from the insertion itself, before any
    // discontinuity is added, or -1.
    SetRouteChange("InsertWayPoint", true);
    bool wanted = false;
    if (slot > 1) {
        const CWayPoint* before = slot - 1 < GetNumberOfWayPoints() ? slots_[slot - 1] : nullptr;
        // No discontinuity is wanted near the start, behind an existing discontinuity or behind a
        // missed approach waypoint.
        wanted = before && !before->IsDiscontinuity() && !(before->GetType() >= MAPP_WAYPOINT && before->GetType() <= MAPP_FIX_WAYPOINT);
    }
    NavAid record;
    if (!waypoints_.GetWayPointInfo(index, &record)) {
        routeLog_.Log("CRouteManager::InsertWayPoint->No database waypoint for index %d", index);
        LogWayPointCount();
        return -1;
    }
    waypoint block;
    MakeWayPointInfo(&block, record, index, count_);
    const int result = InsertWayPointInfo(&block, slot);
    // Checked after the insertion, when slot + 1 holds what used to be in this slot. With a new
    // waypoint in slot 5, the old one is in 6 and moves to 7 if a discontinuity goes between; if
    // it is a discontinuity itself, a second one is not added.
    if (slot + 1 < GetNumberOfWayPoints() && slots_[slot + 1] && slots_[slot + 1]->IsDiscontinuity()) wanted = false;
    if (wanted) InsertDiscontinuity(slot + 1);
    LogWayPointCount();
    return result;
}

int CRouteManager::InsertWayPointWithType(int slot, int index, int type) {
    SetRouteChange("InsertWayPoint", true);
    const int result = InsertWayPoint(slot, index);
    // The type goes to the first waypoint in slot order that has this database index; the search
    // stops there.
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] && slots_[i]->GetDataBaseIndex() == index) {
            slots_[i]->SetType(type);
            break;
        }
    return result;
}

int CRouteManager::InsertWayPointInfo(waypoint* block, int slot) {
    SetRouteChange("InsertWayPoint", true);
    if (!block) return -1;
    return PlaceNewWayPoint(block, slot, true, nullptr);
}

// Unlike InsertWayPointInfo, this returns the unique id. If the destination follows directly, a
// discontinuity goes between, so the new waypoint is not joined to it unasked.
int CRouteManager::InsertThisWayPoint(waypoint* block, int slot) {
    SetRouteChange("InsertThisWayPoint", true);
    if (!block) return -1;
    CWayPoint* w = nullptr;
    if (PlaceNewWayPoint(block, slot, true, &w) < 0) return -1;
    const int id = w->GetUniqueId();
    if (slot + 1 < GetNumberOfWayPoints() && slots_[slot + 1] && slots_[slot + 1]->GetType() == END_WAYPOINT)
        InsertDiscontinuity(slot + 1);
    return id;
}

// Builds a standard waypoint block from a database record. Below kFixBase the record's ident and
// own index are used, from kFixBase upwards its name and the caller's index.
void CRouteManager::MakeWayPointInfo(waypoint* block, const NavAid& record, int index, int count) {
    ClearBlock(block);
    if (index < WayPointManager::kFixBase) {
        SetIdent(block, record.ident);
        block->dataBaseIndex = record.index;
    } else {
        SetIdent(block, record.name);
        block->dataBaseIndex = index;
    }
    block->entrySlot = count;
    block->type = STANDARD_WAYPOINT;
    block->phase = POF_NONE;
    block->latitude = record.latitude;
    block->longitude = record.longitude;
}

// Inserts a user point by coordinates. As a temporary waypoint it becomes standard in
// MakeTemporaryPermanent or goes in DeleteTemporaryWayPoints. Returns the new count, or -1.
int CRouteManager::InsertLatLongWayPoint(int slot, const UserWayPointEntry& entry) {
    waypoint block;
    ClearBlock(&block);
    SetIdent(&block, entry.ident);
    CopyText(block.airway, entry.airway, sizeof(block.airway));
    block.entrySlot = -1;
    block.type = TEMPORAY_WAYPOINT;
    block.phase = POF_CRUISE;
    block.tgtAlt = 1.0;
    block.tgtSpeed = 1.0;
    block.dataBaseIndex = wptindex::kLatLong;
    block.latitude = entry.latitude;
    block.longitude = entry.longitude;
    CWayPoint* w = nullptr;
    const int result = PlaceNewWayPoint(&block, slot, true, &w);
    // Stored in the waypoint too, because InsertTemporaryWaypoints does not convert one whose own
    // slot number is 0.
    if (w) w->SetSlot(static_cast<std::uint16_t>(slot));
    return result;
}

// Duplicates a waypoint at another slot under a new unique id, which is returned. It does not use
// PlaceNewWayPoint, since the source's remaining data has to be copied in before the slot is
// filled.
int CRouteManager::CopyWayPoint(const CWayPoint* source, int slot) {
    SetRouteChange("CopyWayPoint", true);
    if (!source) return -1;
    waypoint block;
    ClearBlock(&block);
    SetIdent(&block, source->GetIdent());
    block.dataBaseIndex = source->GetDataBaseIndex();
    block.type = source->GetType();
    block.phase = source->GetPhase();
    block.constraintKind = source->GetAltConstraintKind();
    block.latitude = source->GetSavedLatitude(true);
    block.longitude = source->GetSavedLongitude(true);
    block.tgtAlt = source->GetTgtAlt();
    block.tgtSpeed = source->GetTgtSpeed();
    block.entrySlot = -1;
    block.slot = static_cast<std::uint16_t>(slot);
    CWayPoint* w = nullptr;
    // Creation is the last condition, so no waypoint is created when the slot is out of range or
    // the plan is full.
    if (slot < 0 || slot > GetNumberOfWayPoints() || IsPlanFull() || !(w = CreateNewWayPoint(&block))) return -1;
    w->CopyFrom(source);
    w->SetType(source->GetType());
    w->SetPhase(source->GetPhase());
    w->SetTgtAlt(source->GetTgtAlt(), static_cast<waypoint_pof>(source->GetPhase()));
    OpenSlotGap(slot);
    SetSlotPointer(slot, w);
    IncrementWayPointCount();
    return w->GetUniqueId();
}

// Puts a present-position waypoint into slot 0, replacing what is there. Its data comes from
// work_, which the caller must have prepared; the position in the block is just a placeholder.
int CRouteManager::InsertFromWayPoint() {
    SetRouteChange("InsertFromWayPoint", true);
    waypoint block;
    ClearBlock(&block);
    SetIdent(&block, "PPOS");
    block.type = STANDARD_WAYPOINT;
    block.phase = POF_CLIMB;
    block.entrySlot = 1;
    block.slot = 0;
    block.latitude = kDiscontinuityLatitude;
    block.longitude = kPlaceholderLongitude;
    CWayPoint* w = CreateNewWayPoint(&block);
    if (!w) return -1;
    w->CopyFrom(&work_);
    // Must be read before ReplaceSlot fills the slot. A replacement leaves the number of waypoints
    // unchanged; filling an empty slot adds one.
    const bool wasEmpty = slots_[0] == nullptr;
    ReplaceSlot(0, w);
    if (wasEmpty) IncrementWayPointCount();
    SetToFromWayPoints();
    return w->GetUniqueId();
}

// ---- Procedures, discontinuities and route end ----------------------------------------

int CRouteManager::InsertSidWayPoint(const ProcedureLegRecord* r) {
    // Inserts one departure leg and returns its unique id. Slot 0 gives a permanent SID waypoint,
    // any other slot a temporary one. AddOriginWayPoint and InsertAlternateOrigin use it as well
    // and then adjust the phase or type.
    SetRouteChange("InsertSidWayPoint", true);
    if (!r) return -1;
    waypoint block;
    ClearBlock(&block);
    SetIdent(&block, r->ident);
    // Limited just to fit the 16-bit field. A slot outside the plan is still refused below, where
    // the unlimited value is tested.
    block.slot = static_cast<std::uint16_t>(LimitInt(0, r->slot, kSlots - 1));
    block.entrySlot = r->slot;
    block.dataBaseIndex = r->dataBaseIndex;
    block.type = r->slot == 0 ? SID_WAYPOINT : TEMP_SID_WAYPOINT;
    block.phase = POF_TAKEOFF;
    block.constraintKind = r->constraintKind;
    block.latitude = r->latitude;
    block.longitude = r->longitude;
    if (r->slot < 0 || r->slot > GetNumberOfWayPoints() || IsPlanFull()) {
        routeLog_.Log("CRouteManager::InsertSidWayPoint->Slot %d refused for %s", r->slot, block.ident);
        return -1;
    }
    CWayPoint* w = CreateNewWayPoint(&block);
    if (!w) return -1;
    // A speed of 10 or less counts as not given, as does an altitude of 0 or less. The speed is
    // calibrated and is converted to true airspeed at the leg's altitude.
    if (r->speed > 10.0) w->SetTgtVtas(atmosphere_.CasToTas(r->speed, r->altitude));
    if (r->altitude > 0.0) {
        w->SetTgtAlt(r->altitude, POF_CLIMB);
        w->SetFlightLevelAlt(r->altitude);
        w->SetPredictedAlt(r->altitude);
    }
    OpenSlotGap(r->slot);
    SetSlotPointer(r->slot, w);
    IncrementWayPointCount();
    return w->GetUniqueId();
}

// Arrival counterpart of InsertSidWayPoint, with the approach phase and kHoldSpeed as the initial
// target speed. Here slot 1 gives the permanent type. The predicted altitude is not set, so
// AddDestinationWayPoint does that itself.
int CRouteManager::InsertStarWayPoint(const ProcedureLegRecord* r) {
    SetRouteChange("InsertStarWayPoint", true);
    if (!r) return -1;
    waypoint block;
    ClearBlock(&block);
    SetIdent(&block, r->ident);
    block.slot = static_cast<std::uint16_t>(LimitInt(0, r->slot, kSlots - 1));
    block.entrySlot = r->slot;
    block.dataBaseIndex = r->dataBaseIndex;
    block.type = r->slot == 1 ? STAR_WAYPOINT : TEMP_STAR_WAYPOINT;
    block.phase = POF_APPROACH;
    block.tgtSpeed = kHoldSpeed;
    block.constraintKind = r->constraintKind;
    block.latitude = r->latitude;
    block.longitude = r->longitude;
    CWayPoint* w = nullptr;
    if (PlaceNewWayPoint(&block, r->slot, true, &w) < 0 || !w) return -1;
    if (r->speed > 10.0) w->SetTgtVtas(atmosphere_.CasToTas(r->speed, r->altitude));
    if (r->altitude > 0.0) {
        w->SetTgtAlt(r->altitude, POF_APPROACH);
        w->SetFlightLevelAlt(r->altitude);
    }
    return w->GetUniqueId();
}

// Fills a block for a waypoint that does not come from the database. The label goes into the
// airway field. Fields not named here are left as ClearBlock set them, so callers add entrySlot or
// another index afterwards.
void CRouteManager::PseudoBlock(waypoint* block, const char* ident, const char* label, int type, int phase,
                                const LonLat& position, double speed, double altitude) {
    ClearBlock(block);
    SetIdent(block, ident);
    CopyText(block->airway, label, sizeof(block->airway));
    block->type = type;
    block->phase = phase;
    block->latitude = position.latitude;
    block->longitude = position.longitude;
    block->tgtSpeed = speed;
    block->tgtAlt = altitude;
    block->dataBaseIndex = wptindex::kPseudo;
}

// Block for entries that mark a break or the end and are not flown to, shown as "---".
void CRouteManager::MarkerBlock(waypoint* block, int type, int slot, double latitude, double longitude) {
    ClearBlock(block);
    SetIdent(block, "---");
    block->type = type;
    block->phase = POF_TAKEOFF;
    block->slot = static_cast<std::uint16_t>(LimitInt(0, slot, kSlots - 1));
    block->latitude = latitude;
    block->longitude = longitude;
}

// Depending on returnId, the result is the unique id of the discontinuity or the new waypoint
// count; -1 means it was refused.
int CRouteManager::InsertDiscontinuityAt(int slot, bool returnId) {
    waypoint block;
    MarkerBlock(&block, DISC_WAYPOINT, slot, kDiscontinuityLatitude, 0.0);
    block.entrySlot = slot;
    CWayPoint* w = nullptr;
    const int result = PlaceNewWayPoint(&block, slot, false, &w);
    if (result < 0) return -1;
    return returnId ? w->GetUniqueId() : result;
}

// The marker takes the destination's reference position as it is now. When the destination changes
// later, UpdateRouteEndPosition has to move it.
int CRouteManager::InsertRouteEnd(int slot) {
    waypoint block;
    MarkerBlock(&block, END_OF_ROUTE_WAYPOINT, slot, references_[1].latitude, references_[1].longitude);
    return PlaceNewWayPoint(&block, slot, false, nullptr);
}

void CRouteManager::UpdateRouteEndPosition() {
    const int slot = GetRouteEndSlot();
    if (slot < 0 || !slots_[slot]) return;
    CWayPoint* w = slots_[slot];
    const LonLat p = GetReferencePoint(1);
    w->SetLatitude(p.latitude);
    w->SetLongitude(p.longitude);
    // The auxiliary positions still belong to the old place, so all three are set to the new point
    // along with the main position.
    w->ClearAuxPositions();
    w->SetAuxPosition1(p);
    w->SetAuxPosition2(p);
    w->SetAuxPosition3(p);
}

// Separates a temporary SID from the plan behind it, unless nothing follows, a discontinuity is
// already there or the SID ends at the very fix the plan continues from.
void CRouteManager::InsertDiscontinuityAfterTemporarySid() {
    const int last = GetLastSlotOfType(TEMP_SID_WAYPOINT);
    if (last < 0) return;
    const int next = last + 1;
    if (next >= GetNumberOfWayPoints() || !slots_[next] || slots_[next]->IsDiscontinuity()) return;
    // A SID that ends at the fix the plan goes on from leads there.
    if (JoinsAt(last, next)) return;
    InsertDiscontinuity(next);
}

void CRouteManager::JoinProcedures() {
    // Where a SID or a STAR meets the plan at its own end or start fix, the
    // plan goes on through the fix: the repeated fix and a discontinuity
    // between the two go. The procedure's record, with its constraints, is
    // kept, unless the other one is the FROM waypoint. A climb or descent
    // point the predictions placed between the two stays where it is: the
    // next prediction pass moves it.
    for (int b = 2; b < GetNumberOfWayPoints(); ++b) {
        // Starts at 2, so the pair compared first can be slots 1 and 2, or 0 and 2 when a climb or
        // descent point lies between.
        int discontinuity = -1;
        const int a = PreviousFixSlot(b, &discontinuity);
        // Also rejects a negative slot, so slots_[a] can be read below.
        if (!JoinsAt(a, b)) continue;
        const bool procedureA = IsProcedureType(slots_[a]->GetType());
        const bool procedureB = IsProcedureType(slots_[b]->GetType());
        // Exactly one side must belong to a procedure; two procedure legs or two plan fixes are
        // left as they are.
        if (procedureA == procedureB) continue;
        const bool keepA = procedureA || a == 0;
        // The higher slot first, so that the lower one stays where it was found.
        if (keepA) DeleteWayPointAtSlot(b);
        if (discontinuity >= 0) DeleteWayPointAtSlot(discontinuity);
        if (!keepA) DeleteWayPointAtSlot(a);
        // Goes back to the joint, as the slots behind it have moved. With a = 3, the discontinuity
        // in 4 and b = 5, slots 5 and 4 go, and the loop continues at 4 with what used to be in 6.
        b = std::max(1, a);
    }
}

// Finds the fix in front of a slot, passing over climb and descent points and at most one
// discontinuity, whose slot is reported separately. Returns -1 when the start of the plan is
// reached.
int CRouteManager::PreviousFixSlot(int slot, int* discontinuity) const {
    *discontinuity = -1;
    int a = slot - 1;
    while (a >= 0 && IsVerticalPseudoWayPoint(slots_[a])) --a;
    if (a >= 0 && slots_[a] && slots_[a]->IsDiscontinuity()) {
        *discontinuity = a--;
        while (a >= 0 && IsVerticalPseudoWayPoint(slots_[a])) --a;
    }
    return a;
}

// Temporary and permanent procedure legs count alike, so a join works before and after the
// procedure is made permanent.
bool CRouteManager::IsProcedureType(int type) {
    return type == SID_WAYPOINT || type == STAR_WAYPOINT || type == TEMP_SID_WAYPOINT || type == TEMP_STAR_WAYPOINT;
}

// Decides whether two slots hold the same fix. The name alone is not enough, since distant fixes
// can share one; the positions must also be less than 1852 m apart. Holds do not join, because
// they are more than a passage over the fix.
bool CRouteManager::JoinsAt(int end, int slot) const {
    constexpr double kSameFix = 1852.0;  // m: one fix of two records
    if (end < 0 || slot <= end || slot >= GetNumberOfWayPoints()) return false;
    const CWayPoint* a = slots_[end];
    const CWayPoint* b = slots_[slot];
    if (!a || !b || a->IsNonFlyable() || b->IsNonFlyable() || a->IsHoldType() || b->IsHoldType()) return false;
    if (!EqualIgnoringBlanks(a->GetIdent(), b->GetIdent())) return false;
    const LonLat pa = a->GetPosition(), pb = b->GetPosition();
    return GetGreatCircleDistance(&pa, &pb) < kSameFix;
}

// ---- Deletion ---------------------------------------------------------------------------------

void CRouteManager::CutBetween(int end, int first) {
    // Removes the slots from first up to, but not including, end; note that end is the first
    // argument. CutBetween(8, 5) removes 5, 6 and 7, and the old slot 8 becomes 5. A range outside
    // the plan or in reverse order is ignored; an empty one just updates the legs.
    const int count = GetNumberOfWayPoints();
    if (first < 0 || first >= kSlots || end < 0 || end >= kSlots || first > count || end < first || end > count) return;
    // The whole range goes, whether or not it ends at the last waypoint.
    if (slots_[first] && slots_[first]->GetType() == ETP_WAYPOINT && fmc_) fmc_->EquiTimePoint.RemovedByEdit = 1;
    SetRouteChange("CutBetween", true);
    // Done for a single removed waypoint and before it is deleted, while its leg data can still be
    // read.
    if (end == first + 1) GiveBackLegFuel(first);
    if (end > first) {
        for (int i = first; i < end; ++i) {
            CWayPoint* w = slots_[i];
            // The slot is emptied before the waypoint is deleted, so slots_ does not refer to it
            // during the deletion.
            slots_[i] = nullptr;
            DeleteWayPoint(w);
        }
        // Moves the waypoints behind the range down by its length, so the plan has no holes.
        // DeleteTypeRange relies on this: its scan stops at the first empty slot.
        CloseSlotGap(end, end - first);
    }
    UpdateAllLegs();
}

void CRouteManager::DeleteWayPointAtSlot(int slot) {
    SetRouteChange("DeleteWayPoint", true);
    CutBetween(slot + 1, slot);
}

// An id that is negative or not in the plan is ignored, so callers can pass the result of a search
// without checking it.
void CRouteManager::DeleteThisWayPoint(int id) {
    if (id < 0) return;
    const int slot = GetSlotOfUniqueId(id);
    if (slot < 0) return;
    routeLog_.Log("CRouteManager::DeleteThisWayPoint->Deleting waypoint with Unique Id %d ", id);
    SetRouteChange("DeleteThisWayPoint", true);
    CutBetween(slot + 1, slot);
}

// Removes the whole stretch from the first to the last waypoint of the type, including other types
// in between: with matches in slots 4 and 7, slots 5 and 6 go as well. DeleteAllOfType removes the
// matches alone.
void CRouteManager::DeleteTypeRange(int type) {
    int first = -1, last = -1;
    for (int i = 0; i < kSlots && slots_[i]; ++i)
        if (slots_[i]->GetType() == type) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return;
    CutBetween(last + 1, first);
    UpdateAllLegs();
}

void CRouteManager::DeleteAllOfType(int type) {
    int i = 0;
    // After a deletion the next waypoint has moved into slot i, so the index stays; advancing
    // would skip the second of two neighbouring matches.
    while (i < GetNumberOfWayPoints()) {
        if (slots_[i] && slots_[i]->GetType() == type) {
            const int before = count_;
            DeleteWayPointAtSlot(i);
            if (count_ == before) ++i;  // nothing was removed: do not ask again
        } else {
            ++i;
        }
    }
}

// ---- Temporary plan ---------------------------------------------------------------------

void CRouteManager::InsertTemporaryWaypoints(int fromType, int toType) {
    // Inserts nothing despite the name: it changes the type of the matching waypoints where they
    // stand, so slots and ids stay the same.
    SetRouteChange("InsertTemporaryWaypoints", true);
    char text[128];
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        CWayPoint* w = slots_[i];
        if (!w || w->GetType() != fromType) continue;
        // A waypoint whose own slot number is 0 is logged and keeps its temporary type. Code that
        // places temporary waypoints must see that this number is set.
        if (w->GetSlot() != 0) {
            if (CWayPoint* same = AcquireWayPoint(w->GetUniqueId())) same->SetType(toType);
            FormatText(text, sizeof(text), "Inserting Temp Waypoint %s in slot %d", w->GetIdent(), i);
        } else {
            FormatText(text, sizeof(text), "CRouteManager::InsertTemporaryWaypoints invalid slot of %d for %s ",
                       w->GetSlot(), w->GetIdent());
        }
        LogText(text);
    }
}

// Accepts the whole temporary plan by giving each temporary type its lasting one. Present-position
// waypoints become standard ones. A temporary destination is not converted here but in
// InsertNewDestination.
void CRouteManager::MakeTemporaryPermanent() {
    InsertTemporaryWaypoints(TEMP_SID_WAYPOINT, SID_WAYPOINT);
    InsertTemporaryWaypoints(TEMPORAY_WAYPOINT, STANDARD_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_STAR_WAYPOINT, STAR_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_HOLD_WAYPOINT, HOLD_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_DECCEL_WAYPOINT, DECCEL_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_PPOS_WAYPOINT, STANDARD_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_ALTN_WAYPOINT, ALTN_ROUTE_WAYPOINT);
    // Comes last, so that the TO and FROM waypoints are chosen with the final types in place.
    SetToFromWayPoints();
}

void CRouteManager::MakeTemporarySidPermanent() {
    InsertTemporaryWaypoints(TEMP_SID_WAYPOINT, SID_WAYPOINT);
    SetToFromWayPoints();
}

void CRouteManager::MakeTemporaryStarPermanent() {
    InsertTemporaryWaypoints(TEMP_STAR_WAYPOINT, STAR_WAYPOINT);
    // A hold accepted with a STAR becomes a database hold, whereas MakeTemporaryPermanent makes
    // the same temporary type a plain hold.
    InsertTemporaryWaypoints(TEMP_HOLD_WAYPOINT, DATABASE_HOLD_WYPT);
    SetToFromWayPoints();
}

void CRouteManager::DeleteTemporaryWayPoints() {
    // Works by ranges, so a permanent waypoint between two temporary ones of the same type is
    // removed with them. The temporary flag is updated once all ranges are gone.
    for (int type : {TEMP_STAR_WAYPOINT, TEMPORAY_WAYPOINT, TEMP_SID_WAYPOINT, TEMP_DECCEL_WAYPOINT,
                     TEMP_HOLD_WAYPOINT, TEMP_PPOS_WAYPOINT, TEMP_ALTN_WAYPOINT})
        DeleteTypeRange(type);
    UpdateTemporaryFlag();
}
