// CRouteManager: putting hold waypoints into the plan (HOLD page and
// procedures), making them permanent and erasing them.
#include <algorithm>
#include <cmath>

#include "CRouteManager.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
constexpr double kKnotsToMs = 0.5144456333854638;
constexpr double kHighHoldAltitude = 4267.2;  // 14,000 ft
// Metres per second, about 97 knots.
constexpr double kProcedureHoldSpeed = 50.0;
constexpr double kMinDecelDistance = 3000.0;

// Seconds, from an altitude in metres. Exactly 14,000 ft still gives 60.
double HoldLegTime(double altitude) { return altitude > kHighHoldAltitude ? 90.0 : 60.0; }
}  // namespace

// Finds where to begin slowing from v to vh before the fix. InsertHoldWayPointAt takes the
// position from computed_ afterwards, so nothing may overwrite that in between.
bool CRouteManager::FindDeccelPoint(double v, double vh, int id) {
    const CWayPoint* fix = AcquireWayPoint(id);
    if (!fix) {
        routeLog_.Log("CRouteManager::FindDeccelPoint->No such waypoint with Unique Id %d ", id);
        return false;
    }
    const int s = GetSlotOfUniqueId(id);
    if (v - 1.0 >= vh) {
        // One second for each knot to lose, flown at the higher speed: from 150 to 110 m/s is 77.8
        // knots, so about 11,660 m. If 80 percent of the straight part before the fix is 8000 m,
        // the distance is cut to 8000.
        const double d = (v - vh) / kKnotsToMs * v;
        const CWayPoint* before = s >= 1 ? slots_[s - 1] : nullptr;
        const CWayPoint* twoBefore = s >= 2 ? slots_[s - 2] : nullptr;
        // No straight part known before the fix: the bound is the least distance.
        const double bound = std::max(kMinDecelDistance, 0.8 * GetAuxDistance(before, twoBefore));
        return ComputeGeogPosition(s, Limit(kMinDecelDistance, d, bound));
    }
    return ComputeGeogPositionOld(s, kMinDecelDistance);
}

int CRouteManager::InsertHoldBlock(const CWayPoint* fix, int slot, const char* ident, int type, int phase, double speed,
                                   const char* label, const LonLat& position, CWayPoint** placed) {
    waypoint block;
    PseudoBlock(&block, ident, label, type, phase, position, speed, fix->GetTgtAlt());
    // The field is an unsigned 16-bit number, in which a slot of -1 would turn into 65535.
    block.slot = static_cast<std::uint16_t>(LimitInt(0, slot, kSlots - 1));
    SetRouteChange("InsertWayPoint", true);
    return PlaceNewWayPoint(&block, slot, true, placed);
}

// Gives the hold the fix's position, name and altitude-dependent leg time, but no turn direction.
// Callers that know the side set it afterwards with SetHoldCourseAndTurn.
void CRouteManager::SetHoldPattern(CWayPoint* hold, const CWayPoint* fix, double course, double speed) {
    HoldRequestRecord r{};
    r.course = course;
    r.legTime = HoldLegTime(fix->GetTgtAlt());
    r.speed = speed;
    r.latitude = fix->GetLatitude();
    r.longitude = fix->GetLongitude();
    CopyText(r.ident, fix->GetIdent(), sizeof(r.ident));
    hold->SetHoldFromRecordNoTurn(&r);
}

// Places a deceleration point and then the hold itself, both as temporary waypoints that
// MakeTemporaryHoldPermanent or DeleteTemporaryHold deals with later. When no deceleration point
// can be found, no hold is inserted either.
void CRouteManager::InsertHoldWayPointAt(int id) {
    CWayPoint* fix = AcquireWayPoint(id);
    if (!fix) {
        routeLog_.Log("CRouteManager::InsertHoldWayPoint->No such waypoint with Unique Id %d ", id);
        return;
    }
    fix->SetAuxPosition2({-99.0, -99.0});
    if (!FindDeccelPoint(fix->GetTgtVtas(), kHoldSpeed, id)) return;
    CWayPoint* decel = nullptr;
    if (InsertHoldBlock(fix, GetSlotOfUniqueId(id), fix->GetIdent(), TEMP_DECCEL_WAYPOINT, POF_NONE, kHoldSpeed, " ",
                        computed_, &decel) < 0)
        return;
    decel->SetTgtVtas(kHoldSpeed);
    decel->ClearAuxPositions();
    CWayPoint* hold = nullptr;
    // The slot is looked up again because inserting the deceleration point can have moved the fix.
    if (InsertHoldBlock(fix, GetSlotOfUniqueId(id), "HOLD", TEMP_HOLD_WAYPOINT, POF_NONE, kHoldSpeed, " ",
                        fix->GetPosition(), &hold) < 0)
        return;
    SetHoldPattern(hold, fix, fix->GetCourse(), kHoldSpeed);
    hold->SetTgtVtas(kHoldSpeed);
    // The link is a unique id and not a slot number, since slots shift with each insertion.
    fix->SetAssociatedHoldId(hold->GetUniqueId());
    routeLog_.Log("CRouteManager::InsertHoldWayPoint->Associated Hold Id is %d ", hold->GetUniqueId());
    LogWayPointCount();
}

void CRouteManager::InsertHoldWayPointFromPage(int id, bool turnLeft, const char* ident) {
    CWayPoint* fix = AcquireWayPoint(id);
    if (!fix) {
        routeLog_.Log("CRouteManager::InsertHoldWayPoint->No such waypoint with Unique Id %d ", id);
        return;
    }
    fix->SetAuxPosition2({-99.0, -99.0});
    CWayPoint* hold = nullptr;
    if (InsertHoldBlock(fix, GetSlotOfUniqueId(id), ident ? ident : "HOLD", MAPP_HOLD_WAYPOINT, POF_APPROACH,
                        kProcedureHoldSpeed, " ", fix->GetPosition(), &hold) < 0)
        return;
    SetHoldPattern(hold, fix, fix->GetCourse(), kProcedureHoldSpeed);
    // The fix's course has the variation taken off, because this call expects a magnetic course:
    // 100 with a variation of 10 is passed as 90. It follows SetHoldPattern, which has just filled
    // in the unconverted course.
    hold->SetHoldCourseAndTurn(turnLeft, fix->GetCourse() - hold->GetMagneticVariation());
    hold->SetTgtVtas(kProcedureHoldSpeed);
    fix->SetAssociatedHoldId(hold->GetUniqueId());
    routeLog_.Log("CRouteManager::InsertHoldWayPoint->Associated Hold Id is %d ", hold->GetUniqueId());
    LogWayPointCount();
}

// Returns the result of the placement, or -1 when the fix is unknown or the hold cannot be placed.
// At a missed approach fix the given name is ignored: the hold is called HOLD and its label shows
// the turn side.
int CRouteManager::InsertProcedureHoldWayPoint(int id, bool turnLeft, double course, const char* ident) {
    CWayPoint* fix = AcquireWayPoint(id);
    if (!fix) return -1;
    const bool missed = fix->GetType() == MAPP_WAYPOINT || fix->GetType() == MAPP_FIX_WAYPOINT;
    CWayPoint* hold = nullptr;
    const int result =
        InsertHoldBlock(fix, GetSlotOfUniqueId(id), missed ? "HOLD" : (ident ? ident : "HOLD"),
                        missed ? MAPP_HOLD_WAYPOINT : TEMP_HOLD_WAYPOINT, POF_APPROACH, kProcedureHoldSpeed,
                        missed ? (turnLeft ? " L" : " R") : " ", fix->GetPosition(), &hold);
    if (result < 0) return -1;
    SetHoldPattern(hold, fix, course, kProcedureHoldSpeed);
    // The procedure gives the course magnetic.
    hold->SetHoldCourseAndTurn(turnLeft, course);
    char label[12];
    // The limit keeps the number to three digits so that it fits the label; the fraction is
    // dropped, and 87.6 gives C087^.
    FormatText(label, sizeof(label), "C%03d%c", static_cast<int>(Limit(0.0, course, 999.0)), '^');
    hold->SetAirway(label);
    hold->SetTgtVtas(kProcedureHoldSpeed);
    fix->SetAssociatedHoldId(hold->GetUniqueId());
    routeLog_.Log("CRouteManager::InsertHoldWayPoint->Associated Hold Id is %d ", hold->GetUniqueId());
    LogWayPointCount();
    return result;
}

int CRouteManager::InsertHoldWayPoint(int slot, int id, const waypoint* block) {
    CWayPoint* fix = AcquireWayPoint(id);
    if (!fix || !block) return -1;
    const LonLat position{block->longitude, block->latitude};
    CWayPoint* hold = nullptr;
    // The hold goes into the slot after the given one and takes its position from the block, not
    // from the fix.
    const int result = InsertHoldBlock(fix, slot + 1, "HOLD", TEMP_HOLD_WAYPOINT, POF_NONE, kHoldSpeed, " ", position, &hold);
    if (result < 0) return -1;
    // InsertHoldBlock has given the hold the fix's altitude; the block's own replaces it.
    hold->SetTgtAlt(block->tgtAlt, POF_NONE);
    HoldRequestRecord r{};
    r.course = block->course;
    r.legTime = HoldLegTime(block->tgtAlt);
    r.speed = block->tgtVtas;
    r.latitude = block->latitude;
    r.longitude = block->longitude;
    CopyText(r.ident, block->ident, sizeof(r.ident));
    fix->SetHoldFromRecordNoTurn(&r);
    return result;
}

// Turns each temporary type into its lasting one. UpdateHoldPatern accepts the hold from then on,
// as it refuses the temporary type. The TO and FROM waypoints are set last, when types and offsets
// are settled.
void CRouteManager::MakeTemporaryHoldPermanent() {
    InsertTemporaryWaypoints(TEMP_HOLD_WAYPOINT, HOLD_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_DECCEL_WAYPOINT, DECCEL_WAYPOINT);
    InsertTemporaryWaypoints(TEMPORAY_WAYPOINT, STANDARD_WAYPOINT);
    InsertTemporaryWaypoints(TEMP_PPOS_WAYPOINT, STANDARD_WAYPOINT);
    ClearOffsetsFromFirstHold();
    SetToFromWayPoints();
}

void CRouteManager::DeleteTemporaryHold() {
    DeleteAllOfType(TEMP_HOLD_WAYPOINT);
    DeleteAllOfType(TEMP_DECCEL_WAYPOINT);
    DeleteAllOfType(TEMP_PPOS_WAYPOINT);
    // Comes after the deletions so that the flag reflects what is left in the plan.
    UpdateTemporaryFlag();
}

void CRouteManager::ResetHoldFlags() {
    if (!fmc_) return;
    routeLog_.Log("CRouteManager::ResetHoldFlags->Resetting all hold flags");
    // With InHold cleared GetHoldCourse returns -1 from the next step. Hold.State is not touched
    // here; LeaveHold sets it before calling.
    fmc_->Hold.InHold = fmc_->Hold.ExitRequested = fmc_->Hold.ExitNow = 0;
}
