// CRouteManager: the life cycle of the waypoint objects, the direct-to-fix
// turn and the background tasks of the FIX INFO pages.
#include <algorithm>
#include <cmath>
#include <new>

#include "CRouteManager.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"

namespace {
// Degrees on either side of zero. A position counts as unset only when both coordinates are this
// close: 0.00005/0.00005 is refused, while 0.0/10.0 is an ordinary place on the equator.
constexpr double kZeroPosition = 0.0001;
constexpr int kSequencingPause = 100;
constexpr double kDirectToStart = 3703.2082701;  // 2 NM
// Last value of the task counter. The cycle therefore takes 17 calls, 0 to 16, and those from 9 on
// do no work.
constexpr int kTaskCycleEnd = 16;

// These types may be created at 0/0: discontinuity (4), the end markers (5, 7, 45) and 37. They
// are excused from the zero test only; a non-finite or out-of-range position is refused for them
// too.
bool AlwaysAccepted(int type) { return type == 4 || type == 5 || type == 7 || type == 37 || type == 45; }
}  // namespace

// Returns a borrowed pointer: the object belongs to wayPoints_ and lives until DeleteWayPoint
// removes it. Placing it in a slot is left to the caller. On success the caller's block has been
// changed as well, since it receives the new id. Null means that nothing was added to the pool.
CWayPoint* CRouteManager::CreateNewWayPoint(waypoint* block) {
    if (!block) return nullptr;
    // Tested separately because a NaN passes the range checks: comparing it with 90.0 or 180.0
    // gives false.
    const bool finite = std::isfinite(block->latitude) && std::isfinite(block->longitude);
    if (!finite || std::fabs(block->latitude) > 90.0 || std::fabs(block->longitude) > 180.0) {
        routeLog_.Log("CRouteManager::CreateNewWayPoint -> Unable to create waypoint for %.9s: no valid position",
                      block->ident);
        return nullptr;
    }
    if (!AlwaysAccepted(block->type) && std::fabs(block->latitude) <= kZeroPosition &&
        std::fabs(block->longitude) <= kZeroPosition)
        return nullptr;
    // After a wrap the counter would meet ids still in the plan: they are passed over.
    for (int tries = 0; tries < 65536 && IsIdInUse(nextUniqueId_); ++tries) ++nextUniqueId_;
    // The id has to be in the block before SetWayPointInfo, which copies the whole block into the
    // new object.
    block->uniqueId = nextUniqueId_;
    std::unique_ptr<CWayPoint> owned(new (std::nothrow) CWayPoint());
    if (!owned) {
        routeLog_.Log("CRouteManager::CreateNewWayPoint -> Unable to create waypoint for %.9s", block->ident);
        return nullptr;
    }
    // Taken before the move, which leaves owned empty. The pool may reallocate its pointers later,
    // but the waypoint itself stays at this address.
    CWayPoint* w = owned.get();
    wayPoints_.push_back(std::move(owned));
    w->SetWayPointInfo(block);
    routeLog_.Log("CRouteManager::CreateNewWayPoint ->Created waypoint for %s with Unique Id of %d", w->GetIdent(),
                  w->GetUniqueId());
    // Advanced only after success, so a failed allocation does not use up an id.
    ++nextUniqueId_;
    AdjustForOffset(1, w);
    // Looked up after AdjustForOffset, so that the variation belongs to the position the waypoint
    // holds once that call is done.
    w->SetMagneticVariation(terrain_.GetMagVar(w->GetLatitude(), w->GetLongitude()));
    sequencingPause_ = kSequencingPause;
    return w;
}

// Derives the building flags from where the slot lies in the plan; CreateWayPointForSlot turns
// them into waypoint types. Normal mode is set only when neither of the other two applies.
void CRouteManager::SetBuildingModes(int slot) {
    UpdatePlanIndexes();
    const PlanSectionRange& alternate = summary_.Alternate;
    const PlanSectionRange& missed = summary_.MissedApproach;
    // The later of the two possible destination entries. With it in slot 7, slot 8 is missed
    // approach even if that section is still absent, and slot 6 is not, whatever the ranges say.
    const int end = GetLastSlotOfType(END_WAYPOINT) > GetLastSlotOfType(END_RWY_WAYPOINT) ? GetLastSlotOfType(END_WAYPOINT)
                                                                                         : GetLastSlotOfType(END_RWY_WAYPOINT);
    const bool alternateMode = !alternate.Absent && alternate.First <= slot && slot <= alternate.Last;
    bool missedMode = !missed.Absent && slot >= missed.First && (alternate.Absent || slot <= alternate.First);
    // The slot right after the destination opens the missed approach; without a
    // destination there is no such slot.
    if (end >= 0 && slot == end + 1) missedMode = true;
    if (slot < end) missedMode = false;
    alternateMode_ = alternateMode ? 1 : 0;
    missedApproachMode_ = missedMode ? 1 : 0;
    normalMode_ = !alternateMode && !missedMode ? 1 : 0;
    buildingSlot_ = slot;
}

// The slot only selects the type here; slots_ is not changed. The modes stay set after the call,
// even when creation fails.
CWayPoint* CRouteManager::CreateWayPointForSlot(waypoint* block, int slot) {
    SetBuildingModes(slot);
    CWayPoint* w = CreateNewWayPoint(block);
    if (!w) return nullptr;
    // A temporary waypoint gets the temporary alternate type, so that it can still be told from a
    // fixed one.
    if (alternateMode_) w->SetType(w->GetType() == TEMPORAY_WAYPOINT ? TEMP_ALTN_WAYPOINT : ALTN_ROUTE_WAYPOINT);
    // Missed approach holds and fixes keep their own, more specific types.
    if (missedApproachMode_ && w->GetType() != MAPP_HOLD_WAYPOINT && w->GetType() != MAPP_FIX_WAYPOINT)
        w->SetType(MAPP_WAYPOINT);
    return w;
}

// Drops the manager's FROM and TO references before the object is destroyed. slots_ is not
// searched, so a caller that deletes a waypoint still in a slot must empty that slot itself, as
// DeleteLastWayPoint does. The pointer must refer to a live object, because it is read before the
// pool is searched.
void CRouteManager::DeleteWayPoint(CWayPoint* w) {
    if (!w) return;
    if (w->IsHoldType() && w->IsHoldExitArmed()) ResetHoldFlags();
    routeLog_.Log("CRouteManager::DeleteWayPoint->Deleting waypoint %s ", w->GetIdent());
    if (from_ == w) ClearFromWayPoint();
    if (to_ == w) ClearToWayPoint();
    const auto owned = std::find_if(wayPoints_.begin(), wayPoints_.end(),
                                    [w](const std::unique_ptr<CWayPoint>& p) { return p.get() == w; });
    if (owned == wayPoints_.end()) return;
    // The pool's order means nothing: the last one takes the freed place.
    std::swap(*owned, wayPoints_.back());
    // This destroys the waypoint; from here on w must not be used.
    wayPoints_.pop_back();
}

void CRouteManager::ClearAllSlots() {
    for (int i = 0; i < kSlots; ++i) {
        FreeSlot(i);
        slotWatch_[i].SetInt(-1).Acknowledge();
    }
    from_ = to_ = nullptr;
    // Numbering starts over. CreateNewWayPoint still steps over an id that is in use.
    nextUniqueId_ = FirstUniqueId();
}

void CRouteManager::DeleteLastWayPoint() {
    const int last = count_ - 1;
    if (last < 0 || last >= kSlots || !slots_[last]) return;
    CWayPoint* w = slots_[last];
    // The slot is emptied first, so that it does not point to a destroyed object while the calls
    // below run.
    slots_[last] = nullptr;
    DeleteWayPoint(w);
    DecrementWayPointCount();
    ClearSlotsFromCount();
    SetToFromWayPoints();
}

// Passes values from slot - 1 on to slot, depending on the type of the earlier waypoint. True
// means only that both waypoints exist: for a type not listed in the switch nothing is copied and
// the result is still true.
bool CRouteManager::InheritPreviousSlot(int slot) {
    if (slot < 1) {
        routeLog_.Log("CRouteManager::InheritPreviousSlot -> Cant inherit from FROM to TO WAYPPOINT Slot %d", slot);
        return false;
    }
    // A slot at or beyond the waypoint count is treated like an empty one.
    CWayPoint* w = slot < GetNumberOfWayPoints() ? slots_[slot] : nullptr;
    if (!w) {
        routeLog_.Log("CRouteManager::InheritPreviousSlot -> Null waypoint for Slot %d", slot);
        return false;
    }
    const CWayPoint* p = slots_[slot - 1];
    if (!p) {
        routeLog_.Log("CRouteManager::InheritPreviousSlot -> Null waypoint for previous to Slot %d", slot);
        return false;
    }
    switch (p->GetType()) {
        // These types hand on the step data only; the group below adds target altitude, speed and
        // wind.
        case HOLD_WAYPOINT:
        case TEMP_HOLD_WAYPOINT:
        case TEMP_DECCEL_WAYPOINT:
        case HOLD_FIX_WAYPOINT: p->InheritStep(w); break;
        case STANDARD_WAYPOINT:
        case XING_WAYPOINT:
        case COMPUTED_WAYPOINT:
            p->InheritStep(w);
            p->InheritTgtAlt(w);
            p->InheritSpeedAndWind(w);
            break;
        default: break;
    }
    return true;
}

// Builds a turn from a start point, around a centre, to a leaving point, and stores it in the
// waypoint's auxiliary positions. True for direction puts the centre to the left of the course,
// false to the right.
bool CRouteManager::ComputeDirectToFixTurn(bool direction, CWayPoint* w, CWayPoint* p) {
    if (!w || !p || w->IsNonFlyable()) return false;
    // Once the flag is set, later calls stop here and leave the stored positions alone.
    if (w->IsAbeamTaskFlag()) return true;
    LonLat start = p->GetPosition();
    // For the waypoint the aircraft is flying to, the turn starts ahead of the present position on
    // the direct-to course, not at the previous waypoint. If the projection fails, the present
    // position itself is used.
    if (fmc_ && w->GetUniqueId() == fmc_->ToUniqueId) {
        const LonLat here{fmc_->FmsInput.longitude, fmc_->FmsInput.latitude};
        start = here;
        LonLat ahead{};
        if (ComputeDestination(&here, Normalise360(fmc_->DirectToFixCourse), kDirectToStart, &ahead)) start = ahead;
        w->SetAbeamTaskFlag(1);
    } else {
        w->SetAbeamTaskFlag(0);
    }
    const double speed = w->IsToFlag() ? GetCurrentTurnSpeed(2.0) : w->GetRawTgtVtas();
    const double radius = ComputeTurnRadius(90.0, speed);
    if (radius <= 0.0) return false;
    const double c = w->GetAbeamTaskValue();
    LonLat centre{};
    // The centre lies at right angles to the course: for a course of 30 degrees it is at 300 when
    // direction is true and at 120 when it is false.
    if (!ComputeDestination(&start, Normalise360(direction ? c - 90.0 : c + 90.0), radius, &centre)) return false;
    const LonLat target = w->GetPosition();
    const double d = GetGreatCircleDistance(&centre, &target);
    const double b = GetCourseRad(&centre, &target, 1);
    const double a = d > 0.0 ? std::atan(radius / d) : b / 2.0;
    const double leave = direction ? (b + a) * navgeog::kRadToDeg : (b - a) * navgeog::kRadToDeg;
    LonLat leaving{};
    if (!ComputeDestination(&centre, Normalise360(leave), radius, &leaving)) return false;
    // Stored only after the calculations have succeeded; a false return leaves the earlier
    // positions in place.
    w->SetAuxPosition1(start);
    w->SetAuxPosition2(centre);
    w->SetAuxPosition3(leaving);
    w->SetAuxPosition4(radius, direction ? 0 : 1);
    return true;
}

// Collapses the turn to a point: the three positions become the waypoint's own and the radius
// becomes zero.
void CRouteManager::ResetTurnGeometry(CWayPoint* w) {
    if (!w) return;
    const LonLat p = w->GetPosition();
    w->SetAuxPosition1(p);
    w->SetAuxPosition2(p);
    w->SetAuxPosition3(p);
    w->SetTurnDistance(0.0);
    w->SetAuxPosition4(0.0, 0);
    w->SetLegWindowStart(0.0);
}

void CRouteManager::UpdateSmallTurnFlag(CWayPoint* a, CWayPoint* b) {
    if (!a || !b || !b->IsDirectToFixLeg()) return;
    // The sign is dropped, so left and right turns count alike: a change of -60 degrees sets the
    // flag, one of exactly 90 clears it. For a leg that is not direct-to-fix the flag keeps its
    // value.
    b->SetSmallTurnFlag(std::fabs(GetSignedAngleDifference(a->GetCourse(), b->GetCourse())) < 90.0 ? 1 : 0);
}

void CRouteManager::InitialiseBackgroundTasks() {
    for (CBkgAbeam& t : abeamTasks_) t.Setup(fmc_, this);
    for (BkgRadial& t : radialTasks_) t.Setup(fmc_, this);
}

// Does at most one piece of work per call, which spreads the load over the cycle.
void CRouteManager::RunBackgroundTasks() {
    const int value = taskCycle_;
    taskCycle_ = value >= kTaskCycleEnd ? 0 : value + 1;
    if (value == 0 || value == 1) {
        abeamTasks_[value].Service(value);
    } else if (value >= 2 && value <= 7) {
        const int task = value - 2;
        // Six tasks as two groups of three: counter 6 gives task 4, served as group 1, item 1.
        radialTasks_[task].Service(task / 3, task % 3);
    } else if (value == 8) {
        UpdateTemporaryFlag();
    }
}
