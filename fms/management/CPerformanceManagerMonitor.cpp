// CPerformanceManager: the descent monitor (the vertical deviation from the
// predicted profile on the present leg, filtered with its rate), the point
// where the aircraft rejoins the profile, the descent re-estimate, the
// required time of arrival at one waypoint with the speed adjusters it acts
// through, and the climb and descent speed-limit pseudo waypoints.
#include <algorithm>
#include <cmath>

#include "CPerformanceManager.h"
#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"
#include "FiniteField.h"

namespace {
constexpr double kDeviationLimit = 10000.0;   // m
constexpr double kInterceptDeadBand = 30.48;  // m (100 ft)
constexpr double kInterceptMargin = 1000.0;   // m added ahead of the intercept
constexpr double kRtaDeadBand = 0.01;
constexpr double kLimitMargin = 100.0;  // m about the speed-limit altitudes
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kKnotsPerMs = 1.94384;
constexpr float kNoLongitude = -181.0f;
constexpr float kNoLatitude = -91.0f;

// The turn from one course to another, degrees, -180..180 (positive to the right).
double TurnDegrees(double from, double to) {
    double d = std::fmod(to - from, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

}  // namespace

// ---- Vertical deviation -------------------------------------------------------------------------

void CPerformanceManager::UpdateVerticalDeviation() {
    if (!fmc_) return;
    const double dt = fmc_->PoweredTime - lastFilterTime_;
    // A plan whose powered time does not advance (the secondary) has no rate to give.
    if (!(dt > 0.0)) return;
    DescentMonitorRecord& m = fmc_->DescentMonitor;
    const double filtered = deviationFilter_.Filter(rawDeviation_, dt);
    const double rate = (filtered - lastFilteredDeviation_) / dt;
    m.Rate = rateFilter_.Filter(rate, dt);
    lastFilterTime_ = fmc_->PoweredTime;
    lastFilteredDeviation_ = filtered;
    m.Deviation = filtered;
}

void CPerformanceManager::ResetVerticalDeviation() {
    deviationFilter_.SetOutput(0.0);
    rateFilter_.SetOutput(0.0);
    rawDeviation_ = 0.0;
    lastFilteredDeviation_ = 0.0;
    lastFilterTime_ = fmc_ ? FiniteOr(fmc_->PoweredTime) : 0.0;
    monitorTurn_ = MonitorTurn{};
    monitorLastToGo_ = -1.0;
    monitorLastCourse_ = kNoCourse;
}

void CPerformanceManager::SetDescentMonitorValid(bool valid) {
    if (fmc_) fmc_->DescentMonitor.Valid = valid ? 1 : 0;
}

void CPerformanceManager::MonitorDescent() {
    if (!fmc_ || !route_) return;
    const CWayPoint* from = route_->GetFromWayPoint();
    const CWayPoint* to = route_->GetToWayPoint();
    if (!from || !to) {
        SetDescentMonitorValid(false);
        return;
    }
    SetDescentMonitorValid(!fmc_->Hold.InHold);
    // Just after a waypoint is sequenced the route's distance to go is still
    // that to the waypoint passed, which puts the aircraft at the end of the
    // new leg: the first call after a sequencing measures nothing.
    const int toId = to->GetUniqueId();
    const bool newLeg = monitorToId_ >= 0 && toId != monitorToId_;
    const bool firstOnLeg = monitorToId_ < 0 || newLeg || monitorTurn_.startAlong < 0.0;
    monitorToId_ = toId;
    if (newLeg) {
        // The old leg's last measure, kept for the turn onto the new one.
        monitorTurn_ = MonitorTurn{};
        monitorTurn_.startAlong = -1.0;
        return;
    }
    const double leg = from->GetFrozenDistanceToNext();
    const double toGo = route_->GetDistanceToToWayPoint();
    const double a = from->GetPredictedAlt();
    const double b = to->GetPredictedAlt();
    const FmsInputBlock& in = fmc_->FmsInput;
    const double heading = in.heading;
    const bool headingValid = std::isfinite(heading) && std::fabs(heading) <= 360.0;
    // A fly-by turn of more than about 90 degrees sequences its waypoint
    // well before it: measured along the new leg the profile would drop at
    // once by the old leg's descent over the distance still to the
    // waypoint, and through the first part of the turn the distance to go
    // grows beyond the leg's length (frozen at the sequencing), where
    // nothing could be measured. The turn's arc is flown in place of both
    // those pieces of leg, so through the turn the profile runs from where
    // the old leg was left onto the new leg's, by the share of the turn
    // flown: the share of the course change turned, or of the distance
    // along the new leg to where the turn ends (as far past the waypoint as
    // it was sequenced before it), whichever is the larger.
    if (firstOnLeg && monitorLastToGo_ > 0.0 && std::isfinite(monitorLastProfile_) && b <= a) {
        monitorTurn_ = MonitorTurn{};
        monitorTurn_.active = true;
        monitorTurn_.startAlong = 0.0;
        monitorTurn_.startToGo = -1.0;
        monitorTurn_.span = monitorLastToGo_;
        monitorTurn_.startProfile = monitorLastProfile_;
        monitorTurn_.startHeading = headingValid ? heading : 0.0;
        monitorTurn_.courseChange =
            headingValid && monitorLastCourse_ != kNoCourse ? TurnDegrees(monitorLastCourse_, from->GetCourse()) : 0.0;
    }
    // A leg not measurable yet outside a turn (its length is frozen again a
    // step after the sequencing, so the distance to go can still exceed it)
    // leaves the first measure on the leg, and so the turn onto it, to the
    // next step.
    if (!(toGo <= leg) && !monitorTurn_.active) {
        if (!firstOnLeg) monitorTurn_.startAlong = 0.0;
        SetDescentMonitorValid(false);
        return;
    }
    if (!(b <= a)) {
        monitorTurn_.active = false;
        if (!firstOnLeg) monitorTurn_.startAlong = 0.0;
        SetDescentMonitorValid(false);
        return;
    }
    if (firstOnLeg && !monitorTurn_.active) monitorTurn_.startAlong = 0.0;
    const double along = Limit(0.0, leg - toGo, std::max(leg, 0.0));
    // The profile of the leg at a distance along it from the FROM waypoint.
    auto onLeg = [&](double x) { return leg <= 0.0 ? b : a - (a - b) * x / leg; };
    double profile = onLeg(along);
    if (monitorTurn_.active) {
        MonitorTurn& turn = monitorTurn_;
        // Where the turn began is held by its distance to go, from the
        // first step that measures the new leg: the leg's length is frozen
        // again a step after the sequencing.
        if (turn.startToGo < 0.0 && toGo <= leg) turn.startToGo = toGo;
        const bool measured = turn.startToGo >= 0.0;
        const double start = measured ? Limit(0.0, leg - turn.startToGo, std::max(leg, 0.0)) : along;
        double share = !measured ? 0.0 : turn.span > 0.0 ? (turn.startToGo - toGo) / turn.span : 1.0;
        if (headingValid && std::fabs(turn.courseChange) >= 1.0)
            share = std::max(share, TurnDegrees(turn.startHeading, heading) / turn.courseChange);
        share = Limit(0.0, share, 1.0);
        if (share >= 1.0) {
            monitorTurn_.active = false;
        } else {
            // From the old leg's profile to the new leg's, the step between
            // them taken off by the share of the turn.
            const double step = turn.startProfile - onLeg(start);
            profile += step * (1.0 - share);
        }
    }
    monitorLastToGo_ = toGo;
    monitorLastProfile_ = profile;
    monitorLastCourse_ = from->GetCourse();
    const double deviation = FiniteOr(in.standardAltitude) - profile;
    if (fmc_->DescentMonitor.Valid && std::isfinite(deviation))
        rawDeviation_ = Limit(-kDeviationLimit, deviation, kDeviationLimit);
    if (monitorCalls_++ % 5 != 0) return;
    const double toFeetPerMinute = kFeetPerMetre * 60.0;
    log_.Log("        =========== Descent Monitor =====================");
    log_.Log(" ==>Predicted  From %s Alt %8.2f ft %8.2f/%8.2f ft/min %8.2f Knt %8.2f ft", from->GetIdent(),
             profile * kFeetPerMetre, from->GetVerticalSpeed() * toFeetPerMinute, to->GetVerticalSpeed() * toFeetPerMinute,
             FiniteOr(atmosphere_.CasToTas(from->GetTgtCas(), profile)) * kKnotsPerMs,
             fmc_->DescentMonitor.Deviation * kFeetPerMetre);
    log_.Log(" ==>Actual     From %s Alt %8.2f ft    %8.2f ft/min     %8.2f Knt ", from->GetIdent(),
             FiniteOr(in.standardAltitude) * kFeetPerMetre, FiniteOr(in.altitudeRate) * toFeetPerMinute,
             FiniteOr(in.groundSpeed) * kKnotsPerMs);
}

void CPerformanceManager::ComputeDescentIntercept() {
    if (!fmc_ || !route_ || fmc_->Hold.InHold) return;
    float* point = fmc_->DescentIntercept;
    point[0] = kNoLongitude;
    point[1] = kNoLatitude;
    const double deviation = fmc_->DescentMonitor.Deviation;
    if (Phase() != CPhaseOfFlight::FMS_POF_DESCENT || !(std::fabs(deviation) >= kInterceptDeadBand)) return;
    const bool below = deviation < 0.0;
    const FmsInputBlock& in = fmc_->FmsInput;
    double altitude = FiniteOr(in.standardAltitude);
    const double verticalSpeed = FiniteOr(in.altitudeRate);
    double distance = 0.0;
    int leg = -1;
    double endAltitude = 0.0;
    const int last = GetLastPredictionSlot();
    for (int i = 0; i <= last - 2; ++i) {
        const CWayPoint* w = route_->GetWayPoint(i);
        const CWayPoint* n = route_->GetWayPoint(i + 1);
        if (!w || !n || w->GetType() == ILS_INCPT_WAYPOINT || n->GetType() == ILS_INCPT_WAYPOINT) continue;
        distance += i == 0 ? route_->GetDistanceToToWayPoint() : w->GetLegDistance();
        const double tas = w->GetTgtVtas();
        altitude += verticalSpeed * (tas > 0.0 ? w->GetDistanceToNext() / tas : 0.0);
        endAltitude = n->GetPredictedAlt();
        if (below ? altitude > endAltitude : altitude < endAltitude) {
            leg = i;
            break;
        }
    }
    const double rate = fmc_->DescentMonitor.Rate;
    const bool closing = below ? rate >= 0.0 : rate <= 0.0;
    const double time = closing && rate != 0.0 ? std::fabs(deviation / rate) : -1.0;
    if (leg < 0 || !(time >= 0.0)) return;
    double along = FiniteOr(in.groundSpeed) * time - (leg == 0 ? 0.0 : distance);
    if (!(along >= 0.0)) return;
    along += kInterceptMargin;
    const CWayPoint* start = route_->GetWayPoint(leg);
    const LonLat origin = leg == 0 ? LonLat{in.longitude, in.latitude} : start->GetPosition();
    LonLat p{};
    log_.Log(" ");
    log_.Log("================= Descent intercept Found =========================");
    log_.Log("Vdev    Rate      From      End         To         AcAlt      IsBelow       Dist       XoverT      Time");
    log_.Log("%f   %f   %s   %f   %s   %f   %c   %f    %f   %f", deviation, rate, start->GetIdent(), endAltitude,
             route_->GetWayPointNameOfSlot(leg + 1), FiniteOr(in.standardAltitude), below ? 'T' : 'F', distance, time,
             time);
    log_.Log(" ");
    log_.Log("================= Descent intercept Found =========================");
    if (!ComputeDestination(&origin, start->GetCourse(), along, &p)) return;
    if (!std::isfinite(p.longitude) || !std::isfinite(p.latitude)) return;
    point[0] = static_cast<float>(p.longitude);
    point[1] = static_cast<float>(p.latitude);
}

void CPerformanceManager::DoDescentPerformance() {
    if (!fmc_ || !route_) return;
    log_.Log("<---------- START ------- CPerformanceManager::DoDescentPerformance ----------->");
    const int last = GetLastPredictionSlot();
    if (last < 2 || !route_->GetDestinationWayPoint()) return;
    const double present = FiniteOr(fmc_->FmsInput.standardAltitude);
    predictionCruiseAltitude_ = present;
    const double ceiling = present;
    const double deviation = FiniteOr(fmc_->DescentMonitor.Deviation);
    for (int i = 1; i < route_->GetNumberOfWayPoints(); ++i) {
        CWayPoint* w = route_->GetWayPoint(i);
        if (!w || w->GetType() == DES_DECCEL_WAYPOINT) continue;
        const double target = w->GetTgtAlt();
        double estimate = Limit(target, w->GetPredictedAlt() + deviation, predictionCruiseAltitude_);
        estimate = Limit(target, estimate, ceiling);
        switch (w->GetAltConstraintKind()) {
            // Altitudes the crew fixed keep their estimate.
            case 3: case 4: case 9: case 10: case 14: case 15: continue;
            default: break;
        }
        log_.Log("     Modifying Est Alt of %8.1f by %8.1f to %8.1f for %s", w->GetPredictedAlt() * kFeetPerMetre,
                 deviation * kFeetPerMetre, estimate * kFeetPerMetre, w->GetIdent());
        w->SetPredictedAlt(estimate);
    }
    log_.Log("<---------- END ------- CPerformanceManager::DoDescentPerformance ----------->");
}

// ---- Required time of arrival ----------------------------------------------------------------------

void CPerformanceManager::SetRta(const RtaRecord& record) {
    if (route_ && route_->AcquireWayPoint(record.uniqueId)) {
        rta_ = record;
    } else {
        rta_ = RtaRecord{};
    }
    settingRta_.SetBool(false);
    AdjustClimbSpeedForRta(0.0, 0.0);
    AdjustCruiseSpeedForRta(0.0, 0.0);
    AdjustDescentSpeedForRta(0.0, 0.0);
}

void CPerformanceManager::ClearRta() {
    SetRta(RtaRecord{});
}

void CPerformanceManager::UpdateRta() {
    if (!fmc_ || !route_ || !rta_.waypointEntered || !rta_.timeEntered) return;
    const CWayPoint* w = route_->AcquireWayPoint(rta_.uniqueId);
    if (!w || !w->HasTimeConstraint() || w->IsTimeConstraintMet() || w == route_->GetToWayPoint()) return;
    const bool wasSetting = settingRta_.GetBool();
    settingRta_.SetBool(true);
    if (!wasSetting) PostScratchPadMessage("SETTING RTA");
    const double error = static_cast<double>(w->GetEta()) - static_cast<double>(w->GetRequiredTime());
    const bool climbing = Phase() == CPhaseOfFlight::FMS_POF_CLIMB;
    const bool cruising = Phase() == CPhaseOfFlight::FMS_POF_CRUISE;
    bool atLimit = false;
    switch (w->GetPhase()) {
        case POF_TAKEOFF:
        case POF_RUNWAY:
        case POF_CLIMB:
        case POF_CLIMB_LEVEL: atLimit = AdjustClimbSpeedForRta(error, 1.0); break;
        case POF_CRUISE: {
            const bool a = AdjustClimbSpeedForRta(error, 0.2);
            atLimit = AdjustCruiseSpeedForRta(error, 0.8) && (a || !climbing);
            break;
        }
        case POF_DESCENT:
        case POF_DESCENT_LEVEL: {
            const bool a = AdjustClimbSpeedForRta(error, 0.1);
            const bool b = AdjustCruiseSpeedForRta(error, 0.5);
            atLimit = AdjustDescentSpeedForRta(error, 0.4) && (a || !climbing) && (b || !cruising);
            break;
        }
        default: break;
    }
    timeError_.SetBool(atLimit);
    if (timeError_.Rose()) {
        char text[24];
        FormatText(text, sizeof text, "TIME ERR AT WPT %s", w->GetIdent());
        PostScratchPadMessage(text);
    }
}

namespace {
bool InRtaDeadBand(double error) { return error > -kRtaDeadBand && error < kRtaDeadBand; }

// One adjuster step: false with the adjustment reset inside the dead band or
// without a speed; otherwise the step unless the tested speed is at its bound.
bool AdjustStep(double error, double gain, double step, double speed, double unset, double upper, double lower,
                double* adjustment) {
    if (InRtaDeadBand(error) || !(speed >= unset)) {
        *adjustment = 0.0;
        return false;
    }
    if (error > 0.0) {
        if (speed >= upper) return true;
        *adjustment += step * gain;
    } else {
        if (speed <= lower) return true;
        *adjustment -= step * gain;
    }
    return false;
}
}  // namespace

bool CPerformanceManager::AdjustClimbSpeedForRta(double error, double gain) {
    if (!fmc_) return false;
    // The Mach of the climb tells whether there is a climb speed at all.
    const double mach = fmc_->ClimbSpeedTargets[1];
    const double cas = fmc_->ClimbSpeedTargets[2];
    if (!(mach >= 0.1)) {
        climbSpeedAdjustment_ = 0.0;
        return false;
    }
    if (InRtaDeadBand(error)) {
        climbSpeedAdjustment_ = 0.0;
        return false;
    }
    const bool atBound =
        AdjustStep(error, gain, 1.0, cas, 0.0, scheduleDefaults_[4], scheduleDefaults_[2], &climbSpeedAdjustment_);
    ComputeClimbSpeeds();
    // The climb waypoints above the speed-limit altitude fly the adjusted
    // speed; after a time-constrained waypoint they go back to the schedule.
    if (route_) {
        bool passedConstraint = false;
        const int end = std::min(route_->GetTocSlot(), kDescentSlots);
        for (int slot = 1; slot < end; ++slot) {
            CWayPoint* w = route_->GetWayPoint(slot);
            if (!w || w->GetPhase() != POF_CLIMB) continue;
            const double h = w->GetPredictedAlt();
            if (!(h >= fmc_->SpeedLimits.ClimbAltitude)) continue;
            if (passedConstraint) w->SetTgtVtas(atmosphere_.CasToTas(scheduledClimbCas_, h));
            else w->SetTgtVtas(h >= scheduleDefaults_[3] ? atmosphere_.MachToTas(climbMach_, h)
                                                         : atmosphere_.CasToTas(climbCas_, h));
            if (w->HasTimeConstraint()) passedConstraint = true;
        }
    }
    return atBound;
}

bool CPerformanceManager::AdjustCruiseSpeedForRta(double error, double gain) {
    if (!fmc_) return false;
    const double mach = fmc_->CruiseSpeedTargets[1];
    if (InRtaDeadBand(error) || !(mach >= 0.1)) {
        cruiseSpeedAdjustment_ = 0.0;
        return false;
    }
    const bool atBound =
        AdjustStep(error, gain, 0.01, mach, 0.1, scheduleDefaults_[5], greenDotMach_, &cruiseSpeedAdjustment_);
    ComputeCruiseSpeeds();
    if (route_) {
        bool passedConstraint = false;
        int first = 0, end = 0;
        GetCruiseSlots(&first, &end);
        for (int slot = first; slot < end; ++slot) {
            CWayPoint* w = route_->GetWayPoint(slot);
            if (!w || w->GetPhase() != POF_CRUISE) continue;
            w->SetTgtVtas(passedConstraint ? unadjustedCruiseTas_ : cruiseTas_);
            if (w->HasTimeConstraint()) passedConstraint = true;
        }
    }
    return atBound;
}

bool CPerformanceManager::AdjustDescentSpeedForRta(double error, double gain) {
    if (!fmc_) return false;
    const bool atBound = AdjustStep(error, gain, 0.01, descentMach_, 0.1, scheduleDefaults_[0] - 0.02,
                                    fmc_->GreenDot[1], &rtaMachAdjustment_);
    ComputeDescentSpeeds();
    // The descent waypoints fly the adjusted Mach; after a time-constrained
    // waypoint they go back to the economy schedule.
    if (route_) {
        bool passedConstraint = false;
        const int last = GetLastPredictionSlot();
        for (int slot = route_->GetTodSlot() + 1; slot < last; ++slot) {
            CWayPoint* w = route_->GetWayPoint(slot);
            if (!w || w->GetPhase() != POF_DESCENT) continue;
            w->SetTgtVtas(passedConstraint ? econDescentTasRef_ : descentTasRef_);
            if (w->HasTimeConstraint()) passedConstraint = true;
        }
    }
    return atBound;
}

// ---- Speed-limit pseudo waypoints ------------------------------------------------------------------

void CPerformanceManager::UpdateClimbSpeedLimitWaypoint() {
    if (!fmc_ || !route_) return;
    route_->DeleteClbAccel();
    const int phase = Phase();
    const bool phaseOk = phase >= static_cast<int>(CPhaseOfFlight::FMS_POF_PREFLIGHT) &&
                         phase <= static_cast<int>(CPhaseOfFlight::FMS_POF_CRUISE);
    const double h = FiniteOr(fmc_->FmsInput.standardAltitude);
    if (phaseOk && h - kLimitMargin <= fmc_->SpeedLimits.ClimbAltitude && !route_->HasDiscontinuity())
        route_->InsertClbSpdLim();
}

void CPerformanceManager::UpdateDescentSpeedLimitWaypoint() {
    if (!fmc_ || !route_) return;
    route_->DeleteDesDecel();
    const int phase = Phase();
    const double h = FiniteOr(fmc_->FmsInput.standardAltitude);
    switch (phase) {
        case CPhaseOfFlight::FMS_POF_PREFLIGHT:
        case CPhaseOfFlight::FMS_POF_TAKEOFF:
        case CPhaseOfFlight::FMS_POF_CLIMB: route_->InsertDescentSpdLim(); break;
        case CPhaseOfFlight::FMS_POF_CRUISE:
        case CPhaseOfFlight::FMS_POF_DESCENT:
        case CPhaseOfFlight::FMS_POF_APPROACH:
        case CPhaseOfFlight::FMS_POF_GO_AROUND:
            if (!(h + kLimitMargin < fmc_->SpeedLimits.DescentAltitude)) route_->InsertDescentSpdLim();
            break;
        default: break;
    }
}
