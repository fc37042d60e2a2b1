// CPerformanceManager: the step climbs and descents of the STEP ALTS page and
// the constant-Mach segment of the VERT REV page.
// A step line becomes a STEPUP or STEPDN waypoint at its place waypoint plus
// its distance along the route, and a label (line and altitude) on every
// waypoint from there to the next step; moving, cancelling and deleting a
// step give the waypoints the altitude that applies without it.
#include <cmath>
#include <cstring>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FiniteField.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"

namespace {
constexpr int kStepLines = 4;
constexpr double kMinimumStepDistance = 3703.2082701;  // m: 2 NM at 1851.60413505 m to the mile
constexpr double kNoDistance = 10.0;                   // m from the start of the route
constexpr int kStepDescentFlag = 2;

bool IsStepType(int type) { return type == STEP_CLIMB_WAYPOINT || type == STEP_DESCENT_WAYPOINT; }
}  // namespace

bool CPerformanceManager::EnterStep(int line) {
    if (!EnterGeographicStep(line)) return false;
    PropagateStep(stepSlot_, line);
    stepChanged_ = 1;
    return true;
}

bool CPerformanceManager::EnterGeographicStep(int line) {
    if (line < 0 || line >= kStepLines) {
        log_.Log("CPerformanceManager::EnterGeographicStep -> Given Line >%d< invalid", line);
        return false;
    }
    if (!fmc_ || !route_) return false;
    const StepEntry& step = fmc_->Steps[line];
    double offset = FiniteOr(step.Distance);
    if (offset > -kMinimumStepDistance && offset < kMinimumStepDistance) offset = kMinimumStepDistance;
    CWayPoint* place = route_->AcquireWayPoint(step.PlaceId);
    if (!place) return false;
    const double d = place->GetDistanceFromStart();
    if (!(d >= kNoDistance)) {
        log_.Log("CPerformanceManager::EnterGeographicStep ->No distance value for %s", place->GetIdent());
        return false;
    }
    const double target = d + offset;
    stepSlot_ = route_->FindWaypointFromStart(target);
    if (stepSlot_ < 1) {
        log_.Log("CPerformanceManager::EnterGeographicStep -> No slot found for %f ", target);
        return false;
    }
    const CWayPoint* before = route_->GetWayPoint(stepSlot_);
    if (!before) return false;
    return route_->InsertGeograqphicStep(line, step.Flags != kStepDescentFlag, stepSlot_,
                                         target - before->GetDistanceFromStart(), step.Altitude);
}

void CPerformanceManager::PropagateStep(int slot, int line) {
    if (!fmc_ || !route_ || line < 0 || line >= kStepLines) return;
    const double altitude = fmc_->Steps[line].Altitude;
    for (int k = slot + 1; k < route_->GetNumberOfWayPoints(); ++k) {
        CWayPoint* w = route_->GetWayPoint(k);
        if (!w) continue;
        if (IsStepType(w->GetType())) {
            if (k > slot + 1) break;
            continue;
        }
        w->SetStep(line, altitude);
    }
    UpdateDisplayedCruiseAltitude();
}

void CPerformanceManager::UpdateStepAtWaypoint(int line) {
    if (!fmc_ || !route_ || line < 0 || line >= kStepLines) return;
    const int slot = route_->GetSlotOfUniqueId(fmc_->Steps[line].WaypointId);
    PropagateStep(slot < 0 ? 0 : slot, line);
    stepChanged_ = 1;
}

void CPerformanceManager::MoveStep(int line) {
    if (!fmc_ || !route_) return;
    const int i = LimitInt(0, line, kStepLines - 1);
    StepEntry& step = fmc_->Steps[i];
    // The new step is placed first: when it cannot be, the old one stays.
    const int oldId = step.WaypointId;
    if (!EnterGeographicStep(i)) {
        step.WaypointId = oldId;
        return;
    }
    const int newId = step.WaypointId;
    if (oldId != newId && route_->AcquireWayPoint(oldId)) route_->DeleteThisWayPoint(oldId);
    const int s = route_->GetSlotOfUniqueId(newId);
    const double altitude = step.Altitude;
    for (int k = 0; k < route_->GetNumberOfWayPoints(); ++k) {
        CWayPoint* w = route_->GetWayPoint(k);
        if (!w || w->GetPhase() != POF_CRUISE) continue;
        if (w->GetStepId() == i && k <= s) {
            CancelStep(i, w);
        } else if (k > s + 1 && IsStepType(w->GetType())) {
            break;
        } else if (k > s) {
            w->SetStep(i, altitude);
        }
    }
}

void CPerformanceManager::CancelStep(int line, CWayPoint* waypoint) {
    if (!waypoint || !fmc_) return;
    if (line <= 0) {
        waypoint->ClearStep();
        waypoint->SetTgtAlt(fmc_->CruiseAltitude);
        log_.Log("CPerformanceManager::CancelStep->Reseting Tgt Alt for %s to Crz FL %f", waypoint->GetIdent(),
                 fmc_->CruiseAltitude);
        return;
    }
    const int i = LimitInt(1, line, kStepLines - 1);
    const double altitude = fmc_->Steps[i - 1].Altitude;
    waypoint->SetStep(i, altitude);
    log_.Log("CPerformanceManager::CancelStep->Reseting Tgt Alt for %s to %f", waypoint->GetIdent(), altitude);
}

void CPerformanceManager::DeleteStep(int line) {
    if (fmc_) ClearStep(line, fmc_->CruiseAltitude, false);
}

void CPerformanceManager::ApplyStepToWaypoints(int target, int source) {
    if (!fmc_ || !route_) return;
    const int t = LimitInt(0, target, kStepLines - 1);
    const int f = LimitInt(0, source, kStepLines - 1);
    for (int k = 0; k < route_->GetNumberOfWayPoints(); ++k)
        if (CWayPoint* w = route_->GetWayPoint(k); w && w->GetStepId() == f) w->SetStep(t, fmc_->Steps[t].Altitude);
}

void CPerformanceManager::UpdateDisplayedCruiseAltitude() {
    if (!fmc_) return;
    predictionCruiseAltitude_ = fmc_->CruiseAltitude;
    for (int i = 0; i < kStepLines; ++i)
        if (fmc_->Steps[i].Altitude >= 1.0 && std::isfinite(fmc_->Steps[i].Altitude))
            predictionCruiseAltitude_ = fmc_->Steps[i].Altitude;
}

void CPerformanceManager::ApplyCruiseSegmentEntry() {
    if (!fmc_ || !route_) return;
    ConstantMachSegment& cms = fmc_->ConstantMach;
    const int count = route_->GetNumberOfWayPoints();
    for (int i = 0; i < count; ++i)
        if (CWayPoint* w = route_->GetWayPoint(i)) w->ClearMachTarget();
    cms.Applied = 0;
    // A Mach outside what the page takes marks no waypoint.
    if (cms.MachSet && cms.StartSet && cms.Mach >= 0.1 && cms.Mach <= 1.0) {
        // From the start waypoint to the end waypoint, or to the end of the cruise.
        bool inside = false;
        for (int i = 0; i < count; ++i) {
            CWayPoint* w = route_->GetWayPoint(i);
            if (!w || w->GetPhase() != POF_CRUISE) {
                if (inside) break;
                continue;
            }
            if (!inside && std::strncmp(w->GetIdent(), cms.StartName, sizeof cms.StartName) == 0) inside = true;
            if (!inside) continue;
            w->SetMachTarget();
            cms.Applied = 1;
            if (cms.EndSet && std::strncmp(w->GetIdent(), cms.EndName, sizeof cms.EndName) == 0) break;
        }
    }
    SetCruiseTargetSpeeds();
    RequestRecompute();
}
