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
constexpr double kMinArcTurn = 5.0;           // degrees: a smaller course change is flown as a leg change
constexpr double kMaxArcTurn = 150.0;         // degrees: a near reversal is not flown along an arc
constexpr double kArcGiveUp = 1852.0;         // m off the arc at which it is left for the leg
constexpr double kLawBankPerDegree = 1.5;     // degrees of bank the NAV law gives per degree of track error
constexpr double kLawBankLimit = 30.0;        // degrees: the NAV law's bank limit
constexpr double kLawRateLead = 1.0;          // s: the NAV law's track-rate washout
constexpr double kArcPursuitTime = 15.0;      // s of ground speed ahead at which a radial offset is taken out
constexpr double kMinArcPursuit = 1500.0;     // m
constexpr double kArcRollOut = 10.0;          // degrees of the arc left over which the turn's lead is taken off
constexpr double kGravity = 9.80665;
}  // namespace

void CDualFmc::LateralSteering() {
    Plan& a = *active_;
    FmsTargetBlock* t = Target();
    if (!t) return;
    if (a.route.IsInHold()) {
        flyBy_.active = false;
        lastToId_ = -1;
        ComputeHoldNavValues();
        return;
    }
    holdCircuitWatch_.SetInt(0);
    CWayPoint* to = a.route.GetToWayPoint();
    if (to && to->IsDirectToFixLeg()) {
        flyBy_.active = false;
        lastToId_ = -1;
        DirectToFixSteering();
        return;
    }

    ResetDirectTo();
    const double course = a.route.GetActiveLegCourse();
    if (!(course <= kNoCourse)) {
        t->navValid = t->deviationValid = 0;
        flyBy_.active = false;
        lastToId_ = -1;
        return;
    }
    // A fly-by fix sequenced at its turn: the turn onto the new leg is flown
    // along the arc that joins the two legs.
    const CWayPoint* from = a.route.GetFromWayPoint();
    const int toId = to ? to->GetUniqueId() : -1;
    if (toId != lastToId_) {
        flyBy_.active = false;
        if (to && from && lastToId_ >= 0 && from->GetUniqueId() == lastToId_ && !from->IsFlyOver())
            StartFlyByArc(*from, *to, lastLegCourse_, lastDistanceToGo_);
        lastToId_ = toId;
    }
    lastLegCourse_ = course;
    lastDistanceToGo_ = a.route.GetDistanceFromSlot(1);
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

    double arcCourse = 0.0;
    if (valid && FlyByArcCourse(&arcCourse)) {
        // In the turn the arc is steered on its own: the cross-track to the
        // new leg comes in once the arc has been flown.
        t->desiredCourse = static_cast<float>(arcCourse);
        t->deviationValid = 0;
        deviationRamp_ = 0.0;
        steeringDeviation_ = 0.0;
        a.data.SteeringCourse = arcCourse;
        a.data.SteeringDeviation = 0.0;
        return;
    }

    double deviation = 0.0;
    if (legExists) deviation = a.route.GetCourseErrorToTo(course) * Limit(0.0, deviationRamp_, 1.0);
    if (!std::isfinite(deviation)) deviation = 0.0;
    steeringDeviation_ = deviation;
    a.data.SteeringCourse = course;
    a.data.SteeringDeviation = deviation;
}

void CDualFmc::StartFlyByArc(const CWayPoint& fix, const CWayPoint& to, double inbound, double distance) {
    const LonLat f = fix.GetPosition();
    const LonLat t = to.GetPosition();
    const double outbound = GetInitialCourse(&f, &t);
    const double turn = Normalise180(outbound - inbound);
    const double half = std::fabs(turn) / 2.0 / navgeog::kRadToDeg;
    if (!std::isfinite(turn) || !std::isfinite(distance) || std::fabs(turn) < kMinArcTurn ||
        std::fabs(turn) > kMaxArcTurn || !(distance > kMinFlyByDistance))
        return;
    flyBy_.active = true;
    flyBy_.fixLongitude = f.longitude;
    flyBy_.fixLatitude = f.latitude;
    flyBy_.inbound = inbound;
    flyBy_.distance = distance;
    flyBy_.radius = distance / std::tan(half);
    flyBy_.turn = turn;
}

bool CDualFmc::FlyByArcCourse(double* course) {
    // East and north of the fix: the turn starts on the leg into it and
    // ends on the leg out of it, each at the sequencing distance from it.
    if (!flyBy_.active) return false;
    const FmsInputBlock& in = active_->data.FmsInput;
    const LonLat fix{flyBy_.fixLongitude, flyBy_.fixLatitude};
    const LonLat here{in.longitude, in.latitude};
    const double s = GetGreatCircleDistance(&fix, &here);
    const double b = GetInitialCourse(&fix, &here) / navgeog::kRadToDeg;
    const double px = s * std::sin(b), py = s * std::cos(b);
    const double side = flyBy_.turn > 0.0 ? 1.0 : -1.0;
    const double ci = flyBy_.inbound / navgeog::kRadToDeg;
    const double r = flyBy_.radius;
    const double cx = -flyBy_.distance * std::sin(ci) + side * r * std::cos(ci);
    const double cy = -flyBy_.distance * std::cos(ci) - side * r * std::sin(ci);
    const double rho = std::hypot(px - cx, py - cy);
    // The course of the arc abeam the aircraft, and how much of the turn is left.
    const double tangent = Normalise360(std::atan2(px - cx, py - cy) * navgeog::kRadToDeg + side * 90.0);
    const double turned = side * Normalise180(tangent - flyBy_.inbound);
    const double left = std::fabs(flyBy_.turn) - turned;
    const double offset = rho - r;  // outside the arc positive
    if (!std::isfinite(rho) || !std::isfinite(left) || left <= 0.0 || std::fabs(offset) > kArcGiveUp ||
        active_->data.FmsInput.airGround) {
        flyBy_.active = false;
        return false;
    }
    // Ahead of the tangent by the track error at which the NAV law banks as
    // the arc needs at this ground speed, less its track-rate lead, taken off
    // over the end of the arc; and toward the arc by a radial offset.
    const double speed = std::max(FiniteOr(in.groundSpeed, 0.0), 1.0);
    const double bank = std::min(std::atan(speed * speed / (kGravity * r)) * navgeog::kRadToDeg, kLawBankLimit);
    const double rate = kGravity * std::tan(bank / navgeog::kRadToDeg) / speed * navgeog::kRadToDeg;
    const double lead = std::max(0.0, bank / kLawBankPerDegree - rate * kLawRateLead) *
                        Limit(0.0, left / kArcRollOut, 1.0);
    const double pursuit = std::max(kMinArcPursuit, speed * kArcPursuitTime);
    const double correction = std::atan(offset / pursuit) * navgeog::kRadToDeg;
    *course = Normalise360(tangent + side * (lead + correction));
    return true;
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
    bearingToFixDeg_ = Normalise360(bearingToFix_ * navgeog::kRadToDeg);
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
    const double d = radius * std::tan(flown / 2.0 / navgeog::kRadToDeg);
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
