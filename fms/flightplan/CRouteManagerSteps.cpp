// CRouteManager: geographic steps of the cruise altitude, and the route
// manager's debug texts (the waypoint dump of the route log and the short
// texts of the FMGS debug page).
#include <cmath>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
// The FCU altitude counts hundreds of feet: 350 gives 10668 m.
constexpr double kFcuCountToMetres = 100.0 * 0.3048000000012192;
// In metres, and less than one FCU count of 30.48 m, so a selection one count short of the step
// altitude is still noticed.
constexpr double kStepTolerance = 20.0;

// Says after which waypoint types a step may be placed. The last comparison has no upper end, so a
// type added behind TEMP_ALTN_WAYPOINT is accepted as well.
bool StepMayFollow(int type) {
    return type == STANDARD_WAYPOINT || type == STEP_CLIMB_WAYPOINT || type == STEP_DESCENT_WAYPOINT ||
           type == XING_WAYPOINT || type == PRESENT_POS_WAYPOINT || type == ETP_WAYPOINT ||
           (type >= COMPUTED_WAYPOINT && type <= MAPP_FIX_WAYPOINT) || type >= TEMP_ALTN_WAYPOINT;
}
}  // namespace

// Places a step climb or descent at the given distance behind the waypoint in slot, as a new
// waypoint in slot + 1. The new point keeps the level of the waypoint before it; the altitude
// argument is the one the step leads to, in metres, and is kept for the check on passing. A
// refusal up to the insertion leaves the plan unchanged.
bool CRouteManager::InsertGeograqphicStep(int line, bool climb, int slot, double distance, double altitude) {
    CWayPoint* w = slot >= 0 && slot < GetNumberOfWayPoints() ? slots_[slot] : nullptr;
    if (!w) {
        routeLog_.Log("CRouteManager::InsertGeograqphicStep->Invalid Waypoint returned for index %d", slot);
        return false;
    }
    if (!StepMayFollow(w->GetType())) {
        routeLog_.Log("CRouteManager::InsertGeograqphicStep->Previous Waypoint is not a standard waypoint (%d)",
                      w->GetType());
        char text[128];
        const char* typeText = CWayPoint::TypeText(w->GetType());
        FormatText(text, sizeof(text), "Sorry Cannot insert a step just infront of this type of waypoint : %s",
                   typeText ? typeText : "");
        PostStatusText(text);
        return false;
    }
    // Forward from W on the course at which the leg leaves it.
    const double course = GetLegStartCourse(slot);
    const LonLat start = w->GetPosition();
    LonLat position{};
    // A negative course means that the leg has no usable one. This test and the finite test on the
    // distance come before anything is inserted.
    if (!std::isfinite(distance) || course < 0.0 || !ComputeDestination(&start, course, distance, &position)) {
        routeLog_.Log("CRouteManager::InsertGeograqphicStep->Could not compute a position to insert S/C for offset %f",
                      distance);
        return false;
    }
    const PseudoWayPointEntry entry{slot + 1, position.latitude, position.longitude, w->GetPredictedAlt(), course,
                                    w->GetRawTgtVtas()};
    const int type = climb ? STEP_CLIMB_WAYPOINT : STEP_DESCENT_WAYPOINT;
    if (InsertPesudoWaypint(climb ? "S/C" : "S/D", type, &entry) < 0) return false;
    // The slot is checked again because the count and the pointers may have changed with the
    // insertion.
    CWayPoint* n = slot + 1 < GetNumberOfWayPoints() ? slots_[slot + 1] : nullptr;
    // The insertion may have moved W: take it again by its slot's neighbour.
    w = slots_[slot];
    if (!n || !w) {
        routeLog_.Log("CRouteManager::InsertGeograqphicStep->Unable to set S/C waypoint Alt at %d", slot + 1);
        return false;
    }
    // There are four step lines, 0 to 3; a line of 5 is taken as 3 so that Steps is not indexed
    // beyond them.
    const int stepLine = LimitInt(0, line, 3);
    n->SetType(type);
    n->SetTgtVtas(w->GetRawTgtVtas());
    // The step point is itself reached at the old level, so target, flight level and predicted
    // altitude all come from w.
    n->SetTgtAlt(w->GetTgtAlt(), POF_CRUISE);
    n->SetPhase(POF_CRUISE);
    n->SetFlightLevelAlt(w->GetTgtAlt());
    n->SetPredictedAlt(w->GetPredictedAlt());
    n->SetStep(stepLine, w->GetTgtAlt());
    n->SetStepFcuAltitude(0, altitude);
    // Ties the step line to its waypoint by unique id, which still holds when slots shift.
    if (fmc_) fmc_->Steps[stepLine].WaypointId = n->GetUniqueId();
    return true;
}

// Called by ConsumeWaypoint when a step has been passed, to see whether the FCU was set for it. A
// climb to 11277.6 m with the FCU at 350 (10668 m) has failed, and the step is cleared; with 370
// it stands. A descent is tested the other way round, failing when the FCU is still above the step
// altitude.
void CRouteManager::CheckSequencedStep(CWayPoint* t) {
    if (!t) {
        routeLog_.Log("CRouteManager::CheckSequencedStep : invalid step waypoint  pointer passed in");
        return;
    }
    if (!fmc_) return;
    const double a = t->GetStepFcuAltitude();
    const double fcu = fmc_->FmsInput.fcuAltitude * kFcuCountToMetres;
    const bool failed = t->GetType() == STEP_CLIMB_WAYPOINT ? a - kStepTolerance > fcu : a + kStepTolerance < fcu;
    // keepSequencedSteps_ lets a step stand even when the FCU was not changed.
    if (!failed || keepSequencedSteps_) return;
    routeLog_.Log("CRouteManager::CheckSequencedStep : Step deleted due to no FCU Alt change");
    // This can remove the waypoint behind t, so t must not be read after it. The caller compares
    // its pointer with from_ before using it again.
    if (performance_) performance_->ClearStep(0, t->GetTgtAlt(), true);
    fmc_->StepSequenced = 1;
}

bool CRouteManager::HasStepDescent() const { return GetFirstSlotOfType(STEP_DESCENT_WAYPOINT) >= 0; }

// Numbers the steps in plan order. The line stops at 3, so a fifth step replaces the id of the
// fourth; lines without a step keep the id they had.
void CRouteManager::StoreStepIds() {
    if (!fmc_) return;
    int line = 0;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        const CWayPoint* w = slots_[i];
        if (!w || (w->GetType() != STEP_CLIMB_WAYPOINT && w->GetType() != STEP_DESCENT_WAYPOINT)) continue;
        fmc_->Steps[line].WaypointId = w->GetUniqueId();
        if (line < 3) ++line;
    }
}

void CRouteManager::DumpWayPoints() {
    if (!dumpWayPoints_) return;
    const char* header = "<=========================== Waypoint Dump ===========================>";
    routeLog_.WriteLine(header);
    routeLog_.WriteLine("|");
    routeLog_.WriteLine(" ");
    routeLog_.Log("Number Of Waypoint is % d", GetNumberOfWayPoints());
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        // Empty slots are reported and do not end the dump, so slot numbers in the log match the
        // plan.
        if (slots_[i])
            slots_[i]->LogDebugLine();
        else
            routeLog_.Log("Invalid waypoint for slot % d", i);
    }
    routeLog_.WriteLine(" ");
    routeLog_.WriteLine("|");
    routeLog_.WriteLine(header);
}

// The text lies in textBuffer_, which the other name functions share: copy it before calling one
// of them again.
const char* CRouteManager::GetFromWayPointName() {
    CopyText(textBuffer_, from_ ? from_->GetIdent() : "NULL", sizeof(textBuffer_));
    return textBuffer_;
}

const char* CRouteManager::GetToWayPointName() {
    CopyText(textBuffer_, to_ ? to_->GetIdent() : "NULL", sizeof(textBuffer_));
    return textBuffer_;
}

// With a waypoint the text comes from the waypoint itself; only the fallback uses textBuffer_.
const char* CRouteManager::GetFromWayPointTypeText() {
    if (from_) return from_->GetTypeText();
    CopyText(textBuffer_, "-X-", sizeof(textBuffer_));
    return textBuffer_;
}

const char* CRouteManager::GetToWayPointTypeText() {
    if (to_) return to_->GetTypeText();
    CopyText(textBuffer_, "-X-", sizeof(textBuffer_));
    return textBuffer_;
}

const char* CRouteManager::GetWayPointNameOfSlot(int slot) {
    // The range is settled before slots_ is read. With 12 waypoints slot 12 gives "> INDEX" and -1
    // gives "< ZERO".
    const char* text = slot >= GetNumberOfWayPoints() ? "> INDEX" : slot < 0 ? "< ZERO" : nullptr;
    if (!text) text = slots_[slot] ? slots_[slot]->GetIdent() : "NULL";
    CopyText(textBuffer_, text, sizeof(textBuffer_));
    return textBuffer_;
}

const char* CRouteManager::GetWayPointTypeTextOfSlot(int slot) {
    const char* text = slot >= GetNumberOfWayPoints() ? "> INDEX" : slot < 0 ? "< ZERO" : nullptr;
    // Reached only for a slot in range, so the array access below is valid.
    if (!text) {
        if (slots_[slot]) return slots_[slot]->GetTypeText();
        text = "-X-";
    }
    CopyText(textBuffer_, text, sizeof(textBuffer_));
    return textBuffer_;
}
