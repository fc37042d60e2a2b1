// CDualFmc: the lateral guidance of the active plan (the steering course,
// NAV valid, the deviation flag, the point flown to and the course deviation
// that fades in after each waypoint passage) for a hold, a direct-to-fix leg
// and an ordinary leg, and the IRS alignment position.
#include <algorithm>
#include <cmath>

#include "CDualFmc.h"
#include "FiniteField.h"
#include "FmsTargetBlock.h"
#include "LegCourse.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"

namespace {
constexpr double kNoCourse = 999.0;           // a desired course above this means none
constexpr double kSequenceRange = 3703.2082701;  // m: 2 NM at 1851.60413505 m to the mile
constexpr double kTurnStep = 15.0;            // degrees per step of the direct-to-fix turn
constexpr double kTurnTrigger = 100.0;        // degrees off the track that need a turn
constexpr double kMinFlyByDistance = 1100.0;  // m: the route's own shortest sequencing distance
constexpr double kMaxFlyByTurn = 150.0;       // degrees: a sharper turn is anticipated as this one
constexpr double kPassedBand = 5000.0;        // m beyond the fly-by distance a fix behind counts as passed
constexpr double kAbeam = 90.0;               // degrees off the track: the fix is behind
constexpr double kDeviationFadeRate = 0.1;    // per second: full deviation 10 s after a passage
constexpr int kIrsAlignSteps = 40;            // calls before the alignment request is dropped
}  // namespace

void CDualFmc::LateralSteering() {
    Plan& a = *active_;
    FmsTargetBlock* t = Target();
    if (!t) return;
    if (a.route.IsInHold()) {
        ComputeHoldNavValues();
        return;
    }
    holdCircuitWatch_.SetInt(0);
    CWayPoint* to = a.route.GetToWayPoint();
    if (to && to->IsDirectToFixLeg()) {
        DirectToFixSteering();
        return;
    }

    ResetDirectTo();
    const double course = a.route.GetActiveLegCourse();
    if (!(course <= kNoCourse)) {
        t->navValid = t->deviationValid = 0;
        return;
    }
    t->desiredCourse = static_cast<float>(course);
    const bool legExists = to && a.route.GetNumberOfWayPoints() >= 2;
    bool valid = legExists;
    double latitude = 0.0, longitude = 0.0;
    if (valid && a.route.GetToWayPointPosition(&latitude, &longitude)) {
        t->legLatitude = latitude;
        t->legLongitude = longitude;
    } else {
        valid = false;
    }
    t->navValid = t->deviationValid = valid ? 1 : 0;

    atWaypointEdge_.SetBool(a.data.AtNextWaypoint != 0);
    deviationRamp_ += kDeviationFadeRate * dt_;
    if (atWaypointEdge_.Rose()) deviationRamp_ = 0.0;

    double deviation = 0.0;
    if (legExists) deviation = a.route.GetCourseErrorToTo(course) * Limit(0.0, deviationRamp_, 1.0);
    if (!std::isfinite(deviation)) deviation = 0.0;
    steeringDeviation_ = deviation;
    a.data.SteeringCourse = course;
    a.data.SteeringDeviation = deviation;
}

void CDualFmc::ComputeHoldNavValues() {
    Plan& a = *active_;
    FmsTargetBlock* t = Target();
    const double course = a.route.GetHoldCourse(dt_);
    if (t->navValid && course <= -1.0) {
        log_.Log("CDualFmc::ComputeHoldNavValues->Hold Course just went invalid %f", course);
        log_.Log("CDualFmc::ComputeHoldNavValues->NAV Valid will now be false");
    }
    t->desiredCourse = static_cast<float>(course);
    t->navValid = course > -1.0 ? 1 : 0;
    // The hold steers on its course alone: no cross-track deviation is flown.
    t->deviationValid = 0;
    double latitude = t->legLatitude, longitude = t->legLongitude;
    a.route.GetHoldLegPoint(&latitude, &longitude);
    t->legLatitude = latitude;
    t->legLongitude = longitude;
    a.data.SteeringCourse = course;
    a.data.SteeringDeviation = 0.0;
    for (CMcduManagement& m : mcdu_) m.ResetRtaPage();
    initialHeading_ = a.data.Hold.Track;

    holdCircuitWatch_.SetInt(a.route.GetHoldCircuit());
    if (holdCircuitWatch_.Changed()) a.performance.UpdateFuelOnBoardPredictions();
}

void CDualFmc::ResetDirectTo() {
    turnState_ = 0;
    inTurnControl_ = 0;
    turnLatched_ = 0;
    fixWasAhead_ = 0;
    directToFixId_ = -1;
    initialHeading_ = active_->data.Hold.Track;
}

void CDualFmc::DirectToFixSteering() {
    Plan& a = *active_;
    const CWayPoint* to = a.route.GetToWayPoint();
    if (!to) return;
    // A direct-to-fix leg right after another starts its own turn afresh.
    if (to->GetUniqueId() != directToFixId_) ResetDirectTo();
    directToFixId_ = to->GetUniqueId();
    inTurnControl_ = 1;
    currentTrack_ = FiniteOr(a.data.Hold.Track, 0.0);
    const LonLat fix = to->GetPosition();
    rangeToFix_ = a.route.DistanceFromPresentPosition(fix);
    bearingToFix_ = a.route.BearingFromPresentPosition(fix);
    bearingToFixDeg_ = Normalise360(bearingToFix_ * 57.29577951308232);
    relativeBearing_ = GetSignedAngleDifference(bearingToFixDeg_, currentTrack_);
    if (std::fabs(relativeBearing_) < kAbeam) fixWasAhead_ = 1;
    flyByDistance_ = DirectToFlyByDistance();
    switch (turnState_) {
        case 0: DirectToBegin(*to); break;
        case 1: DirectToTurning(*to); break;
        default: DirectToDirect(); break;
    }
    if (FmsTargetBlock* t = Target()) {
        t->desiredCourse = static_cast<float>(commandCourse_);
        t->deviationValid = 0;
    }
    steeringDeviation_ = 0.0;
}

double CDualFmc::DirectToFlyByDistance() {
    // The turn onto the leg after the fix, of the plan's own turn radius at
    // the present ground speed, starts this far before the fix; a fly-over fix,
    // or one without a flyable leg after it, is flown up to the fix itself.
    Plan& a = *active_;
    const CWayPoint* to = a.route.GetToWayPoint();
    const CWayPoint* next = a.route.GetNumberOfWayPoints() > 2 ? a.route.GetWayPoint(2) : nullptr;
    if (!to || !next || to->IsFlyOver() || next->IsRouteEndOrDisc() || next->IsNonFlyable()) return kMinFlyByDistance;
    const LonLat fix = to->GetPosition();
    const LonLat after = next->GetPosition();
    const double outbound = GetInitialCourse(&fix, &after);
    const double turn = std::fabs(GetSignedAngleDifference(outbound, bearingToFixDeg_));
    const double speed = FiniteOr(a.data.FmsInput.groundSpeed, 0.0);
    if (!std::isfinite(turn) || !(speed > 0.0)) return kMinFlyByDistance;
    const double flown = std::min(turn, kMaxFlyByTurn);
    const double radius = CRouteManager::ComputeTurnRadius(180.0 - flown, speed);
    const double d = radius * std::tan(flown / 2.0 / 57.29577951308232);
    return std::isfinite(d) ? std::max(d, kMinFlyByDistance) : kMinFlyByDistance;
}

bool CDualFmc::DirectToFixReached() const {
    if (active_->data.FmsInput.airGround) return false;
    return rangeToFix_ < flyByDistance_ || DirectToFixPassed();
}

bool CDualFmc::DirectToFixPassed() const {
    // Ahead once on this leg, now behind the aircraft and near: passed abeam
    // (in a selected heading, or inside the turn), so it is sequenced
    // instead of circled. A fix that lay behind from the start is turned to.
    return fixWasAhead_ && std::fabs(relativeBearing_) > kAbeam && rangeToFix_ < flyByDistance_ + kPassedBand;
}

void CDualFmc::DirectToBegin(const CWayPoint&) {
    // The waypoint record has no direct flag of its own: a fix that needs no
    // turn is flown direct from the start.
    commandCourse_ = currentTrack_;
    turnState_ = 2;
    DirectToDirect();
}

void CDualFmc::DirectToTurning(const CWayPoint& to) {
    double candidate = currentTrack_ + (to.GetCodedLegTurn() == 1 ? kTurnStep : -kTurnStep);
    if (candidate >= 360.0) candidate -= 360.0;
    else if (candidate < 0.0) candidate += 360.0;
    const double gap = std::fabs(GetSignedAngleDifference(bearingToFixDeg_, candidate));
    if (gap >= kTurnStep && !turnLatched_) {
        commandCourse_ = candidate;
    } else {
        turnLatched_ = 1;
        commandCourse_ = bearingToFixDeg_;
        turnState_ = 2;
    }
    if (rangeToFix_ < flyByDistance_ && gap < 2.0 * kTurnStep && !active_->data.FmsInput.airGround)
        active_->route.DeleteTurnCtlWaypoint();
}

void CDualFmc::DirectToDirect() {
    // A fix far behind, before the turn toward it has been flown, is turned
    // to in the coded direction first.
    if (!turnLatched_ && std::fabs(relativeBearing_) > kTurnTrigger && rangeToFix_ > kSequenceRange &&
        !DirectToFixPassed()) {
        turnState_ = 1;
        commandCourse_ = currentTrack_;
        return;
    }
    commandCourse_ = bearingToFixDeg_;
    if (DirectToFixReached()) active_->route.DeleteTurnCtlWaypoint();
}

void CDualFmc::FmsToIrs() {
    FmsTargetBlock* t = Target();
    if (!t) return;
    FmcSharedData& d = active_->data;
    const bool request = narrowBody_ ? d.AlignIrsRequest != 0 : d.IrsAlignOnRef != 0;
    if (request) {
        d.IrsAlignSent = 1;
        t->irsAlignValid = 1;
        t->irsAlignLatitude = narrowBody_ ? d.RefLatitude.Value : d.IrsAlignLatitude;
        t->irsAlignLongitude = narrowBody_ ? d.RefLongitude.Value : d.IrsAlignLongitude;
    } else {
        t->irsAlignValid = 0;
        t->irsAlignLatitude = FmsInputBlock::kNoLatitude;
        t->irsAlignLongitude = 0.0;
    }
    irsAlignEdge_.SetBool(d.IrsAlignSent != 0);
    if (irsAlignEdge_.Rose()) irsAlignCounter_ = 0;
    ++irsAlignCounter_;
    if (irsAlignCounter_ > kIrsAlignSteps && d.AlignIrsRequest) {
        d.AlignIrsRequest = 0;
        if (!narrowBody_) d.IrsAlignOnRef = 0;
    }
}
