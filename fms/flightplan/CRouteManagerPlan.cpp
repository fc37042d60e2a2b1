// CRouteManager: the plan summary and the services that the sequencing, the
// holds and the equi-time point share with the editing.
#include <cstring>

#include "CRouteManager.h"
#include "TextFunctions.h"

namespace {
// Condenses the plan into slot ranges per section, and provides small helpers that reset the work
// waypoint and keep the equi-time point references current. UpdatePlanIndexes walks the slots
// once, notes the first and last slot of each group, then writes the ranges to summary_ and copies
// them to fmc_->Sections. kNone marks a first slot not yet found. The ranges are plain slot
// numbers, so they go stale when waypoints are inserted or removed.
constexpr int kNone = 999;

// First and Last are stored even for an absent section. An empty alternate section, for example,
// holds 999 and -1, so test Absent before using them.
void SetRange(PlanSectionRange& r, bool absent, int first, int last) {
    r.Absent = absent ? 1 : 0;
    r.First = first;
    r.Last = last;
}

bool IsDestinationGroup(int t) { return t == 10 || t == 15 || t == 33; }
bool IsAlternateGroup(int t) { return t == 26 || t == 27 || t == 30 || t == 40 || t == 45; }
bool IsMissedApproachGroup(int t) { return t >= 42 && t <= 44; }
}  // namespace

void CRouteManager::UpdatePlanIndexes() {
    int lastSid = 0, firstSid = kNone;
    int firstStar = kNone, lastStar = 0;
    int firstDest = kNone, lastDest = -1;
    int firstAlt = kNone, lastAlt = -1;
    int firstMapp = kNone, lastMapp = 0;
    int firstArrival = kNone;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        const CWayPoint* w = slots_[i];
        if (!w) continue;
        const int t = w->GetType();
        // Depends on the numeric order of the types: everything from TEMP_ALTN_WAYPOINT upward is
        // left out and cannot move a section boundary.
        if (t >= TEMP_ALTN_WAYPOINT) continue;
        if (t == SID_WAYPOINT) {
            lastSid = i;
            if (firstSid == kNone) firstSid = i;
        }
        if (t == STAR_WAYPOINT) {
            if (firstStar == kNone) firstStar = i;
            lastStar = i;
        }
        if (IsDestinationGroup(t)) {
            if (firstDest == kNone) firstDest = i;
            lastDest = i;
        }
        if (IsAlternateGroup(t)) {
            if (firstAlt == kNone) firstAlt = i;
            lastAlt = i;
        }
        if (IsMissedApproachGroup(t)) {
            if (firstMapp == kNone) firstMapp = i;
            lastMapp = i;
        }
        const bool arrival = t == STAR_WAYPOINT || t == END_WAYPOINT || t == END_OF_ROUTE_WAYPOINT ||
                             IsDestinationGroup(t) || IsAlternateGroup(t) || IsMissedApproachGroup(t);
        if (arrival && firstArrival == kNone) firstArrival = i;
    }
    // Without a SID the departure is taken to end at slot 0. With the first arrival point at slot
    // 6, the en-route section then runs from 1 to 5.
    if (firstArrival != kNone && firstSid == kNone) firstSid = 0;

    // Must come before the SetRange calls. Whatever they do not write is left with all bits set,
    // which reads as -1 in a signed integer.
    std::memset(&summary_, 0xFF, sizeof(summary_));
    SetRange(summary_.Sid, lastSid == 0, 0, lastSid);
    SetRange(summary_.Star, firstStar == 0 && lastStar == 0, firstStar, lastStar);
    SetRange(summary_.Alternate, firstAlt == kNone, firstAlt, lastAlt);
    SetRange(summary_.MissedApproach, firstMapp == kNone, firstMapp, lastMapp);
    SetRange(summary_.EnRoute, firstSid == kNone || firstArrival == kNone, firstSid + 1, firstArrival - 1);
    SetRange(summary_.Destination, firstDest == kNone, firstDest, lastDest);
    if (fmc_) fmc_->Sections = summary_;
}

void CRouteManager::ResetWorkWayPoint() {
    waypoint block;
    // The block starts out uninitialised, so it has to be cleared before the few fields below are
    // set; otherwise work_ would receive indeterminate values.
    ClearBlock(&block);
    CopyText(block.ident, "PPOS", sizeof(block.ident));
    block.type = PRESENT_POS_WAYPOINT;
    block.phase = 9;
    block.entrySlot = 0;
    block.slot = 0;
    work_.SetWayPointInfo(&block);
    work_.SetAuxPosition4(0.0, 0);
}

// Turns the stored name into a slot, with -1 for an empty or unknown name. Run it before
// RefreshReferenceId, which derives the id from this slot.
void CRouteManager::RefreshReferenceSlot(int n) {
    if (!fmc_ || n < 0 || n > 1) return;
    EtpReference& r = fmc_->EquiTimePoint.Reference[n];
    r.Slot = r.Ident[0] ? GetSlotByName(r.Ident) : -1;
}

void CRouteManager::RefreshReferenceId(int n) {
    if (!fmc_ || n < 0 || n > 1) return;
    EtpReference& r = fmc_->EquiTimePoint.Reference[n];
    r.WaypointId = -1;
    if (r.Slot >= 0) r.WaypointId = GetUniqueIdOfSlot(r.Slot);
}
