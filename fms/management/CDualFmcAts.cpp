// CDualFmc: the managed speed target of each FMGS phase for the autothrust
// (a CAS or a Mach number, limited between green dot and VMO/MMO), the
// descent speed and its window, the preselected climb and cruise speeds, the
// FLEX temperature and the climb derate.
#include <algorithm>
#include <cmath>

#include "CDualFmc.h"
#include "CPhaseOfFlight.h"
#include "FiniteField.h"
#include "FmsTargetBlock.h"
#include "LimitFunctions.h"

namespace {
// Turns the flight phase, the plan's TO waypoint, the lever or flap configuration and the crew's
// preselections into one speed for the autothrust, held as a Mach word or a CAS word. AtsCommands
// refreshes the configuration speeds, lets an active preselection end the pass, then has
// PhaseTarget choose and FinalSpeedLimits clamp the words. DescentSpeed works out the descent
// speed and its window from speedLimit_, greenDotKnots_ and appliedLimits_, which the AtsCommands
// path leaves in members. The result comes back through descentTarget_, which PhaseTarget reads in
// the descent. Speeds are in m/s inside and in knots for the window and the display value.
constexpr double kKnotsPerMs = 1.94384;
// The reciprocal of kKnotsPerMs, so a speed taken to knots and back keeps its value apart from
// rounding.
constexpr double kMsPerKnot = 0.5144456333854638;
constexpr double kChangeoverAltitude = 7620.0;  // m: CAS below, Mach above
constexpr double kNoSpeedLimit = 1000.0;
constexpr double kOneEngineMargin = 7.716684500781957;   // 15 kt
constexpr double kBothEnginesMargin = 12.861140834636595;  // 25 kt
constexpr double kLowCasMargin = 3.0;  // m/s above green dot
constexpr double kWindowHalf = 15.0;   // kt
constexpr double kDecelCountdown = 180.0;  // s
constexpr double kPreselectDelay = 0.5;    // s
constexpr int kGoAroundPitchMode = 10;
constexpr int kDesDecelType = 24;
constexpr int kApproachDecelType = 33;
constexpr int kHoldType = 1;

// These values index the name table of SpeedModeName on the debug pages, so a code and its text
// have to move together. 6 and 13 have a text there but no code here.
enum SpeedCode : int {
    kClimbLimit = 0, kClimbConstraint = 1, kClimbWaypoint = 2, kClimbExpedite = 3, kClimbMach = 4, kClimbCas = 5,
    kCruiseConstraint = 7, kCruiseWaypoint = 8, kCruiseMach = 9, kCruiseCas = 10, kTakeOff = 11, kDescent = 12,
    kApproach = 14, kGoAround = 15, kNoTarget = 16, kPhaseRule = 17,
};

// The cast drops the fraction, so a caller that wants rounding adds 0.5 first: 128.6 gives 128,
// and 129 with the half added. Negative values go out as 0.
std::uint16_t Word(double v) { return static_cast<std::uint16_t>(Limit(0.0, FiniteOr(v, 0.0), 65535.0)); }
}  // namespace

// The altitude is floored at the changeover, so below 7,620 m a Mach number still converts as if
// at 7,620 m and gives one constant CAS instead of a rising one.
double CDualFmc::MachToCasAbove(double mach, double h) const {
    const double a = std::max(h, kChangeoverAltitude);
    return atmosphere_.TasToCas(atmosphere_.MachToTas(mach, a), a);
}

// v below 1.0 is a Mach number, else a CAS in m/s rounded to the metre per second.
void CDualFmc::SpeedWords(double v) {
    // The word that is not used is zeroed, because readers tell Mach from CAS by which word is
    // set: 0.8 gives 800 and 0, 128.6 m/s gives 0 and 129.
    if (v < 1.0) {
        speedWords_[0] = Word(v * 1000.0);
        speedWords_[1] = 0;
    } else {
        speedWords_[0] = 0;
        speedWords_[1] = Word(v + 0.5);
    }
}

// One pass of the speed target. An active preselected speed ends it early, and then the target
// words, speedLimit_ and the go-around reference keep their values from the pass before.
void CDualFmc::AtsCommands() {
    FmsTargetBlock* t = Target();
    if (!t) return;
    FmcSharedData& d = active_->data;
    const FmsInputBlock& in = d.FmsInput;
    const double h = FiniteOr(in.standardAltitude, 0.0);
    const std::uint32_t phase = in.fmgsPhase;

    // Has to run before GetSpeedPlus15, which needs this pass's narrowFlapCode_. The configuration
    // speeds in turn use speedPlus15_ and slatRetractionSpeed_ as the previous pass left them.
    ConfigurationSpeeds();
    const double weight = FiniteOr(d.GrossWeight, 0.0);
    speedPlus15_ = active_->performance.GetSpeedPlus15(weight, narrowFlapCode_ == 3);
    slatRetractionSpeed_ = active_->performance.GetSlatRetractionSpeed(weight);
    if (PreselectedSpeeds()) return;

    const SpeedLimitData& limits = d.SpeedLimits;
    if (phase <= CPhaseOfFlight::FMS_POF_CLIMB) {
        // Up to the climb phase the limit is V2 below the acceleration altitude, then the climb
        // limit speed, then none. V2 is held in knots, so 140 becomes 72.0 m/s. DescentSpeed later
        // caps its target with speedLimit_.
        if (h >= d.AccAlt) speedLimit_ = h < limits.ClimbAltitude ? limits.ClimbSpeed : kNoSpeedLimit;
        else speedLimit_ = d.V2 * kMsPerKnot;
    } else {
        speedLimit_ = h < limits.DescentAltitude ? limits.DescentSpeed : kNoSpeedLimit;
    }
    // Despite its name this is characteristic speed 5, which the debug page prints as VLS. The
    // green dot CAS is GreenDot[2], with its TAS in [0] and its Mach number in [1]. Here it serves
    // as the lower bound of the speed targets, and both plans' performance get it as their minimum
    // speed.
    greenDotSpeed_ = static_cast<double>(in.characteristicSpeeds[5]);
    greenDotKnots_ = greenDotSpeed_ * kKnotsPerMs;
    active_->performance.SetMinimumSpeed(greenDotSpeed_);
    secondary_->performance.SetMinimumSpeed(greenDotSpeed_);

    speedWords_[0] = t->targetMach;
    speedWords_[1] = t->targetCas;
    double display = t->targetCas;
    PhaseTarget(h, &display);
    t->targetMach = speedWords_[0];
    t->targetCas = speedWords_[1];
    t->managedValid = t->managedValidCopy = speedValid_;
    t->speedTarget = static_cast<float>(FiniteOr(display, 0.0));
    // Follows the airspeed until the go-around phase begins and is then frozen, so PhaseTarget
    // works from the speed at which the go-around started.
    if (phase != CPhaseOfFlight::FMS_POF_GO_AROUND) gaReferenceCas_ = FiniteOr(in.calibratedAirspeed, 0.0);
}

// A case that returns has set its words. One that breaks out of the switch, like a phase without a
// case, ends at the bottom with both words zero and the speed invalid.
void CDualFmc::PhaseTarget(double h, double* display) {
    const FmcSharedData& d = active_->data;
    const FmsInputBlock& in = d.FmsInput;
    speedValid_ = 1;
    switch (in.fmgsPhase) {
        case CPhaseOfFlight::FMS_POF_PREFLIGHT:
        case CPhaseOfFlight::FMS_POF_TAKEOFF: {
            atsSpeedCode_ = kTakeOff;
            const double v = FiniteOr(Target()->v2, -1.0);
            // A missing or non-numeric V2 reads as -1 and leaves the switch, so no target is sent
            // instead of a speed near zero.
            if (v < 10.0) break;
            speedWords_[0] = 0;
            speedWords_[1] = Word(v + 0.5);
            return;  // no final limits before the climb
        }
        case CPhaseOfFlight::FMS_POF_CLIMB: ClimbCruiseTarget(h, true); FinalSpeedLimits(h); return;
        case CPhaseOfFlight::FMS_POF_CRUISE: ClimbCruiseTarget(h, false); FinalSpeedLimits(h); return;
        case CPhaseOfFlight::FMS_POF_DESCENT:
            atsSpeedCode_ = kDescent;
            // descentTarget_ is the work of DescentSpeed. It is 0 until that has run in this
            // descent, and FinalSpeedLimits then raises the CAS word to its lower limit.
            SpeedWords(descentTarget_);
            FinalSpeedLimits(h);
            return;
        case CPhaseOfFlight::FMS_POF_APPROACH: {
            const double v = configKind_ == 0 ? d.GreenDot[2] : configTargetSpeed_;
            speedWords_[0] = 0;
            speedWords_[1] = Word(v);
            atsSpeedCode_ = kApproach;
            *display = d.Vapp * kKnotsPerMs;
            FinalSpeedLimits(h);
            return;
        }
        case CPhaseOfFlight::FMS_POF_GO_AROUND: {
            atsSpeedCode_ = kGoAround;
            // The go-around speed is the frozen airspeed, at least Vapp and at most 15 kt (one
            // engine out) or 25 kt above greenDotSpeed_. With Vapp 70, a lower speed of 68 and 85
            // m/s at the start, the top is 80.86 and the word becomes 80.
            const double upper = greenDotSpeed_ + (in.oneEngineOut ? kOneEngineMargin : kBothEnginesMargin);
            const double base = gaReferenceCas_ >= d.Vapp ? gaReferenceCas_ : d.Vapp;
            const bool goAround = in.pitchMode == kGoAroundPitchMode;
            // Outside the go-around pitch mode the aircraft accelerates to the green dot CAS
            // instead.
            const double v = goAround ? Limit(d.Vapp, base, upper) : d.GreenDot[2];
            speedWords_[0] = 0;
            speedWords_[1] = Word(v);
            *display = (goAround ? d.Vapp : d.GreenDot[2]) * kKnotsPerMs;
            FinalSpeedLimits(h);
            return;
        }
        default: break;
    }
    speedWords_[0] = speedWords_[1] = 0;
    speedValid_ = 0;
    atsSpeedCode_ = kNoTarget;
}

// Order of precedence: the lever's speed, the waypoint's constraint, the waypoint's own target,
// the speed under afcsStatus1 in the climb, then the schedule's CAS or Mach. The climb limit is
// applied to the choice afterwards.
void CDualFmc::ClimbCruiseTarget(double h, bool climb) {
    const FmcSharedData& d = active_->data;
    // selectedConfigSpeed_ is -1 when the lever position has no speed. This branch leaves
    // atsSpeedCode_ as it was, so the debug page goes on showing the last mode.
    if (!narrowBody_ && selectedConfigSpeed_ > 0.0) {
        speedWords_[0] = 0;
        speedWords_[1] = Word(selectedConfigSpeed_);
        return;
    }
    const CWayPoint* to = active_->route.GetToWayPoint();
    // -1 means none, and the tests below ask for more than 0, so a speed of 0 from the waypoint
    // also falls through to the next source.
    double a = -1.0, b = -1.0;
    if (to) {
        const int kind = to->GetAltConstraintKind();
        if (kind >= 8 && kind <= 11) a = to->GetSpeedConstraint();
        if (to->IsMachTarget() || to->HasTimeConstraint() || to->GetType() == kHoldType || to->IsHoldExitArmed())
            b = to->GetTgtSpeed();
    }
    const double* targets = climb ? d.ClimbSpeedTargets : d.CruiseSpeedTargets;
    double v;
    if (a > 0.0) {
        atsSpeedCode_ = climb ? kClimbConstraint : kCruiseConstraint;
        v = a;
    } else if (b > 0.0) {
        atsSpeedCode_ = climb ? kClimbWaypoint : kCruiseWaypoint;
        v = b;
    } else if (climb && d.FmsInput.afcsStatus1) {
        atsSpeedCode_ = kClimbExpedite;
        // The call fills the speed words itself, so v is not used, and the return passes over the
        // climb limit. PhaseTarget still applies the final limits.
        v = SelectedDescentSpeed(h);
        return;
    } else if (h <= kChangeoverAltitude) {
        atsSpeedCode_ = climb ? kClimbCas : kCruiseCas;
        v = targets[2];
    } else {
        atsSpeedCode_ = climb ? kClimbMach : kCruiseMach;
        v = targets[1];
    }
    // A Mach number is below 1 and so never exceeds a limit in m/s; the cap bites on CAS values.
    // With a limit of 128.6 a schedule CAS of 154 becomes 128.6, and the word 129.
    if (climb && h < d.SpeedLimits.ClimbAltitude && v > d.SpeedLimits.ClimbSpeed) {
        atsSpeedCode_ = kClimbLimit;
        v = d.SpeedLimits.ClimbSpeed;
    }
    // Written as a negation so that a non-number is caught along with a negative speed. The words
    // are still filled by PhaseSpeedRule, but the speed stays invalid and FinalSpeedLimits leaves
    // it alone.
    if (!(v >= 0.0)) {
        speedValid_ = 0;
        PhaseSpeedRule(h);
        return;
    }
    SpeedWords(v);
}

// The fallback when no usable target was found: the schedule's Mach above the changeover, its CAS
// between there and the limit altitude, and the limit speed below that. Exactly at 7,620 m it is
// still a CAS, as in ClimbCruiseTarget.
void CDualFmc::PhaseSpeedRule(double h) {
    const FmcSharedData& d = active_->data;
    atsSpeedCode_ = kPhaseRule;
    const std::uint32_t phase = d.FmsInput.fmgsPhase;
    const double* targets = nullptr;
    double limit = 0.0;
    // Cruise has no limit speed of its own and limit stays 0 there, so this flag keeps a low
    // cruise from being sent a target of 0.
    bool alwaysCas = false;
    switch (phase) {
        case CPhaseOfFlight::FMS_POF_CLIMB: targets = d.ClimbSpeedTargets; limit = d.SpeedLimits.ClimbSpeed; break;
        case CPhaseOfFlight::FMS_POF_CRUISE: targets = d.CruiseSpeedTargets; alwaysCas = true; break;
        case CPhaseOfFlight::FMS_POF_DESCENT: targets = d.DescentSpeedTargets; limit = d.SpeedLimits.DescentSpeed; break;
        default: break;
    }
    if (!targets) {
        // In the remaining phases the words stay as the caller left them; these two clear them.
        if (phase == CPhaseOfFlight::FMS_POF_UNDETERMINED || phase == CPhaseOfFlight::FMS_POF_DONE) {
            speedWords_[0] = speedWords_[1] = 0;
            speedValid_ = 0;
        }
        return;
    }
    const double limitAltitude =
        phase == CPhaseOfFlight::FMS_POF_CLIMB ? d.SpeedLimits.ClimbAltitude : d.SpeedLimits.DescentAltitude;
    double v;
    if (h > kChangeoverAltitude) v = targets[1];
    else if (alwaysCas || h >= limitAltitude) v = targets[2];
    else v = limit;
    SpeedWords(v);
}

// Also used in the climb. It writes the speed words and returns the matching CAS in m/s, for
// DescentSpeed's window. Above the selected altitude it aims at the upper limit, MMO or half a
// metre per second under VMO, and otherwise at the green dot CAS that GreenDotOutputs put in the
// block.
double CDualFmc::SelectedDescentSpeed(double h) {
    double v;
    if (aboveSelectedAltitude_) {
        if (h > kChangeoverAltitude) {
            speedWords_[0] = Word(mmo_ * 1000.0);
            speedWords_[1] = 0;
            return Limit(greenDotSpeed_, MachToCasAbove(mmo_, h), vmoMs_);
        }
        v = Limit(greenDotSpeed_, vmoMs_ - 0.5, vmoMs_);
    } else {
        v = static_cast<double>(Target()->greenDot[0]);
    }
    speedWords_[0] = 0;
    speedWords_[1] = Word(v);
    return v;
}

// Clamps whichever word is in use. The CAS ceiling is the lower of VMO and the CAS of MMO at this
// altitude; the Mach floor is the higher of the green dot Mach and the Mach of the CAS floor.
void CDualFmc::FinalSpeedLimits(double h) {
    if (!speedValid_) return;
    const double casOfMmoKnots = atmosphere_.MachToCas(mmo_, h) * kKnotsPerMs;
    const double casLimitKnots = std::min(vmoKts_, casOfMmoKnots);
    const double casLimit = casLimitKnots * kMsPerKnot;
    const double lowCas = greenDotSpeed_ + kLowCasMargin;
    const double lowMach = std::max(atmosphere_.TasToMach(atmosphere_.CasToTas(lowCas, h), h), active_->data.GreenDot[1]);
    // Kept in the order low CAS, high CAS, low Mach, high Mach, which DescentSpeed and the debug
    // pages rely on. An invalid speed returns above, so the limits of the last valid pass stay.
    appliedLimits_[0] = lowCas;
    appliedLimits_[1] = casLimit;
    appliedLimits_[2] = lowMach;
    appliedLimits_[3] = mmo_;
    const double mach = speedWords_[0] / 1000.0;
    // A Mach word of 0 means the target is a CAS. Word cuts the fraction, so the result stays at
    // or under the upper limit: 181 against 180.06 gives 180.
    if (mach > 0.1) speedWords_[0] = Word(Limit(lowMach, mach, mmo_) * 1000.0);
    else speedWords_[1] = Word(Limit(lowCas, speedWords_[1], casLimit));
}

// ---- Descent speed and its window --------------------------------------------------------------

double CDualFmc::DescentTargetSpeed(double h) {
    const CWayPoint* to = active_->route.GetToWayPoint();
    if (!to) {
        // With no TO waypoint the floor of the window is set to at least 210 kt: a greenDotKnots_
        // of 190 gives 210 kt, or 108.0 m/s. DescentSpeed uses it as the bottom of both window
        // edges.
        descentMinSpeed_ = Limit(greenDotKnots_, 210.0, 500.0) * kMsPerKnot;
        PhaseSpeedRule(h);
        return speedWords_[0] ? speedWords_[0] / 1000.0 : static_cast<double>(speedWords_[1]);
    }
    const int type = to->GetType();
    if ((type == kDesDecelType || type == kApproachDecelType) &&
        active_->data.FmsInput.fmgsPhase == CPhaseOfFlight::FMS_POF_DESCENT) {
        // The first pass on a deceleration point takes its speed and time once; later passes only
        // count down by dt_. Until fewer than 180 s are left the previous TO waypoint's speed is
        // held, so a point taken with 300 s to run changes the target after about 120 s.
        if (!decelLatch_) {
            decelLatch_ = 1;
            decelSpeed_ = to->GetTgtSpeed();
            decelCountdown_ = to->GetTimeToNext();
        } else {
            decelCountdown_ -= dt_;
        }
        return decelCountdown_ < kDecelCountdown ? decelSpeed_ : previousToSpeed_;
    }
    // Any other TO waypoint, or another phase, rearms the latch and records the speed to hold when
    // the next deceleration point comes up.
    decelLatch_ = 0;
    previousToSpeed_ = to->GetTgtSpeed();
    return previousToSpeed_;
}

// The descent speed limit's point (DES DECEL) ahead on the plan, where the
// predicted path crosses the limit altitude: its speed from the moment the
// aircraft is within the deceleration countdown's time of it, else 0.
// Measured from the aircraft along the plan, whichever waypoint is the TO:
// the countdown of a TO waypoint starts only when the waypoint before the
// point is sequenced, and that waypoint can stand just above the limit
// altitude (the sample's ARTIP, at FL102). The point's own countdown as
// the TO waypoint counts too. Once passed (the FROM waypoint) the point
// still gives its speed: an aircraft levelled at the limit altitude itself,
// as on the sample's ARTIP (at or above FL100), is not below it.
double CDualFmc::SpeedLimitAhead() {
    CRouteManager& route = active_->route;
    for (int slot = 0; slot < route.GetNumberOfWayPoints(); ++slot) {
        const CWayPoint* w = route.GetWayPoint(slot);
        if (!w || w->GetType() != kDesDecelType) continue;
        if (slot == 0) limitDecelLatch_ = 1;  // passed, the aircraft not yet below the limit altitude
        // The floor of 50 m/s avoids dividing by zero and sets the smallest reach of the countdown
        // at 9 km; at 120 m/s it is 21.6 km.
        const double groundSpeed = std::max(FiniteOr(active_->data.FmsInput.groundSpeed, 0.0), 50.0);
        const bool counted = slot == 1 && decelLatch_ && decelCountdown_ < kDecelCountdown;
        if (counted || FiniteOr(route.GetDistanceFromSlot(slot), 0.0) / groundSpeed < kDecelCountdown)
            limitDecelLatch_ = 1;
        // The latch holds once set, so a falling ground speed cannot bring the higher target back.
        // It is cleared when no such point is on the plan, outside the descent and by ResetAts.
        return limitDecelLatch_ ? w->GetTgtSpeed() : 0.0;
    }
    limitDecelLatch_ = 0;
    return 0.0;
}

// Builds a speed correction that steers the aircraft back to the path: faster when above it,
// slower when below. speedGains_ holds the look-ahead on the deviation rate, the change per second
// and the largest offset.
void CDualFmc::UpdateDescentPathOffset() {
    const FmsTargetBlock* t = Target();
    const double dev = FiniteOr(t->verticalDeviation, 0.0);
    const double rate = FiniteOr(active_->data.DescentMonitor.Rate, 0.0);
    // Two thresholds, 550 ft and 75 ft below the path, keep the latch from flickering. While it is
    // set the offset runs back to 0, and the max and min stop it there instead of crossing over.
    if (dev < -167.64) descentPathLatch_ = 1;
    else if (dev > -22.86) descentPathLatch_ = 0;
    const double step = speedGains_[1] * dt_;
    if (descentPathLatch_) {
        if (descentPathOffset_ > 0.0) descentPathOffset_ = std::max(0.0, descentPathOffset_ - step);
        else descentPathOffset_ = std::min(0.0, descentPathOffset_ + step);
        return;
    }
    // The deviation expected after the look-ahead, with a dead band of 50 either way in which the
    // offset holds. With a look-ahead of 10, a deviation of 60 closing at 2 gives 40 and no
    // change.
    const double x = rate * speedGains_[0] + dev;
    if (x < -50.0) descentPathOffset_ -= step;
    else if (x > 50.0) descentPathOffset_ += step;
    descentPathOffset_ = Limit(-speedGains_[2], descentPathOffset_, speedGains_[2]);
}

void CDualFmc::DescentSpeed() {
    FmsTargetBlock* t = Target();
    if (!t) return;
    FmcSharedData& d = active_->data;
    // Each descent starts without an offset, a latch or a target left over from an earlier one.
    if (d.FmsInput.fmgsPhase != CPhaseOfFlight::FMS_POF_DESCENT) {
        descentPathLatch_ = 0;
        descentPathOffset_ = 0.0;
        descentTarget_ = 0.0;
        limitDecelLatch_ = 0;
        return;
    }
    const double h = FiniteOr(d.FmsInput.standardAltitude, 0.0);
    speedWords_[0] = t->targetMach;
    speedWords_[1] = t->targetCas;
    double target = DescentTargetSpeed(h);
    // Catches a non-number, 0 and Mach numbers under 0.4. The phase rule's words go out directly,
    // and the window and descentTarget_ keep their last values.
    if (!(target >= 0.4)) {
        PhaseSpeedRule(h);
        t->targetMach = speedWords_[0];
        t->targetCas = speedWords_[1];
        return;
    }
    if (target < 1.0) {
        target = MachToCasAbove(target, h);
    } else if (h > kChangeoverAltitude) {
        // A waypoint estimated below 25,000 ft has a CAS target, and the
        // descent schedule flies its Mach above that altitude: on the way
        // down to such a waypoint the CAS is held to the descent Mach's.
        const double mach = d.DescentSpeedTargets[1];
        if (mach >= 0.1 && mach < 1.0) target = std::min(target, MachToCasAbove(mach, h));
    }
    // Within the countdown of the speed limit's point the limit's speed is
    // the target and the top of the window: the aircraft slows down to it
    // before the limit altitude, not 15 kt above it there.
    double limit = speedLimit_;
    const double ahead = SpeedLimitAhead();
    // 0 means the point is not yet in reach, and asking for at least 1 also keeps a Mach number
    // from being taken as a limit in m/s.
    if (ahead >= 1.0) limit = std::min(limit, ahead);
    target = Limit(0.0, target, limit);

    // The window is in knots: so is its lower bound.
    const double tk = target * kKnotsPerMs;
    const double lk = limit * kKnotsPerMs;
    const double m = descentMinSpeed_ * kKnotsPerMs;
    // The applied limit is 0 until FinalSpeedLimits has run on a valid speed; VMO stands in until
    // then.
    const double casLimitKnots = appliedLimits_[1] > 0.0 ? appliedLimits_[1] * kKnotsPerMs : vmoKts_;
    // With a target and limit of 250 kt and a floor of 210, the window runs from 235 to 250. With
    // a target of 300 and no limit below VMO it runs from 285 to 315.
    double upper = Limit(m, tk + kWindowHalf, lk);
    upper = Limit(m, upper, casLimitKnots);
    double lower = Limit(m, tk - kWindowHalf, upper);
    if (lower > upper) lower = upper - 1.0;
    if (lower < greenDotKnots_) lower = greenDotKnots_;
    // To the nearest knot: the limit of 250 kt comes back from m/s as 249.9998.
    t->descentWindow[0] = Word(upper + 0.5);
    t->descentWindow[1] = Word(lower + 0.5);

    UpdateDescentPathOffset();
    // The path offset may move the speed within the window but not out of it.
    double v = Limit(lower, (target + descentPathOffset_) * kKnotsPerMs, upper) * kMsPerKnot;
    speedValid_ = 1;
    if (d.FmsInput.afcsStatus1) {
        v = SelectedDescentSpeed(h);
        // Here the window closes to 1 kt around the speed: 180 m/s is 349.9 kt and gives 350 and
        // 349.
        t->descentWindow[0] = Word(v * kKnotsPerMs + 0.5);
        t->descentWindow[1] = Word(v * kKnotsPerMs - 0.5);
        t->descentSelectedSpeed = static_cast<float>(v);
        return;
    }
    // A speed from the lever replaces the path-controlled one, so flaps or slats end the path
    // correction.
    if (selectedConfigSpeed_ > 0.0) v = selectedConfigSpeed_;
    t->descentSelectedSpeed = static_cast<float>(v);
    t->targetMach = 0;
    t->targetCas = Word(v);
    // Handed to PhaseTarget, which in the descent builds its words from this value.
    descentTarget_ = v;
}

// ---- Configuration and preselected speeds -----------------------------------------------------

void CDualFmc::ConfigurationSpeeds() {
    const FmcSharedData& d = active_->data;
    const FmsInputBlock& in = d.FmsInput;
    const std::uint32_t lever = in.leverConfiguration;
    if (!narrowBody_) {
        switch (lever) {
            case 2: configTargetSpeed_ = in.characteristicSpeeds[3]; configKind_ = 1; break;
            case 3:
            case 16: configTargetSpeed_ = in.characteristicSpeeds[2]; configKind_ = 2; break;
            case 4: configTargetSpeed_ = d.Config3 ? d.ApproachSpeeds[0] : in.characteristicSpeeds[2]; configKind_ = 3; break;
            case 5: configTargetSpeed_ = d.ApproachSpeeds[1]; configKind_ = 4; break;
            default: configTargetSpeed_ = d.GreenDot[2]; configKind_ = 0; break;
        }
    } else {
        // The narrow body goes by the measured surfaces and not by the lever, so the target
        // changes as they move: flaps at 0 with slats out give code 1, flaps at 10 code 2, and
        // flaps at 20 code 4.
        const double f = FiniteOr(in.flapPosition, 0.0);
        const double s = FiniteOr(in.slatPosition, 0.0);
        const bool vappEntered = d.VappEntered != 0;
        if (f <= 1.0 && s <= 1.0) {
            narrowFlapCode_ = 0, configTargetSpeed_ = d.GreenDot[2], configKind_ = 0;
        } else if (f <= 1.0) {
            narrowFlapCode_ = 1, configTargetSpeed_ = slatRetractionSpeed_, configKind_ = 5;
        } else if (f <= 11.0) {
            narrowFlapCode_ = 2, configTargetSpeed_ = speedPlus15_, configKind_ = 1;
        } else if (f <= 16.0) {
            narrowFlapCode_ = 3, configTargetSpeed_ = speedPlus15_, configKind_ = 2;
        } else if (f <= 21.0) {
            narrowFlapCode_ = 4, configKind_ = 3;
            // Config3 marks this as the landing configuration. Without it the speed remains
            // speedPlus15_; with it a Vapp entry comes before the computed approach speed.
            configTargetSpeed_ = !d.Config3 ? speedPlus15_ : vappEntered ? d.Vapp : d.ApproachSpeeds[0];
        } else {
            narrowFlapCode_ = 5, configKind_ = 4;
            configTargetSpeed_ = vappEntered ? d.Vapp : d.ApproachSpeeds[1];
        }
    }
    switch (lever) {
        case 2: selectedConfigSpeed_ = slatRetractionSpeed_; break;
        case 3: selectedConfigSpeed_ = speedPlus15_; break;
        case 4:
        case 5: selectedConfigSpeed_ = configTargetSpeed_; break;
        // The mark for no speed; users test for more than 0.
        default: selectedConfigSpeed_ = -1.0; break;
    }
}

// Returns true while the phase's own preselected speed is in force, which makes AtsCommands skip
// the managed target. The states are 0 for active, 1 for set for a later phase and 2 for none.
bool CDualFmc::PreselectedSpeeds() {
    FmsTargetBlock* t = Target();
    FmcSharedData& d = active_->data;
    // Fed on every call, before the phase is looked at, so a change to managed speed is seen in
    // the pass in which it happens.
    speedManagedWatch_.SetBool(d.FmsInput.fcuSpeedManaged != 0);
    const bool rose = speedManagedWatch_.Rose();
    t->climbPreselectedState = 2;
    t->cruisePreselectedState = 2;
    auto shown = [](std::uint32_t& state, std::uint16_t& speed, bool set, int value) {
        state = set ? 1 : 2;
        if (set) speed = static_cast<std::uint16_t>(LimitInt(0, value, 65535));
    };
    // The phase's own preselected speed is active; the crew's return to
    // managed speed drops it from the pages.
    auto active = [&](std::uint32_t& state, std::uint16_t& speed, std::uint8_t& mach, bool set, int value,
                      void (CMcduManagement::*dropPage)()) {
        if (!set) return false;
        state = 0;
        speed = static_cast<std::uint16_t>(LimitInt(0, value, 65535));
        // The Mach flag goes up from a value of 401: 250 leaves it at 0 and 780 sets it.
        mach = value >= 401 ? 1 : 0;
        if (!rose) return true;
        // The entry is dropped on every MCDU, and returning false lets the managed target resume
        // in the same pass.
        for (CMcduManagement& m : mcdu_) (m.*dropPage)();
        state = 2;
        return false;
    };
    bool engaged = false;
    switch (d.FmsInput.fmgsPhase) {
        case CPhaseOfFlight::FMS_POF_PREFLIGHT:
        case CPhaseOfFlight::FMS_POF_TAKEOFF:
            shown(t->climbPreselectedState, t->climbPreselectedSpeed, d.ClbSelectedSpeedSet, d.ClbSelectedSpeed);
            break;
        case CPhaseOfFlight::FMS_POF_CLIMB:
            engaged = active(t->climbPreselectedState, t->climbPreselectedSpeed, t->climbPreselectedMach,
                             d.ClbSelectedSpeedSet, d.ClbSelectedSpeed, &CMcduManagement::ResetClimbPage);
            shown(t->cruisePreselectedState, t->cruisePreselectedSpeed, d.CrzSelectedSpeedSet, d.CrzSelectedSpeed);
            break;
        case CPhaseOfFlight::FMS_POF_CRUISE:
            engaged = active(t->cruisePreselectedState, t->cruisePreselectedSpeed, t->cruisePreselectedMach,
                             d.CrzSelectedSpeedSet, d.CrzSelectedSpeed, &CMcduManagement::ResetCrzPage);
            break;
        default: break;
    }
    if (!engaged) {
        preselectedTimer_ = 0.0;
        return false;
    }
    preselectedTimer_ += dt_;
    // The managed speed stays valid for the first half second of a preselection; with a dt_ of 0.2
    // s it drops in the third pass.
    if (preselectedTimer_ > kPreselectDelay) t->managedValid = t->managedValidCopy = 0;
    return true;
}

void CDualFmc::FlexTemperature() {
    FmsTargetBlock* t = Target();
    if (!t) return;
    const FmcSharedData& d = active_->data;
    const std::uint32_t phase = FmgsPhase();
    const bool ground = phase <= CPhaseOfFlight::FMS_POF_TAKEOFF || phase == CPhaseOfFlight::FMS_POF_DONE;
    // 100 stands for no FLEX temperature, and is also sent in the air whatever the crew has
    // entered.
    t->flexTemperature = ground && d.FlexTempSet ? static_cast<std::uint16_t>(LimitInt(0, d.FlexTemp, 65535)) : 100;
}

void CDualFmc::ClimbDerate() {
    FmsTargetBlock* t = Target();
    if (!t) return;
    t->climbDerateSet = active_->data.ClbDerateSet;
    t->climbDerate = active_->data.ClbDerate;
}

// Clearing decelLatch_ makes the next deceleration point load its speed and countdown afresh. The
// path offset is not touched here; DescentSpeed clears it outside the descent.
void CDualFmc::ResetAts() {
    preselectedTimer_ = 0.0;
    decelLatch_ = 0;
    decelSpeed_ = 0.0;
    decelCountdown_ = 0.0;
    limitDecelLatch_ = 0;
}
