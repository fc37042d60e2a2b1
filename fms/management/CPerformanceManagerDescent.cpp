// CPerformanceManager: the descent profile. The descent speeds (the table
// Mach corrected for the cost index, the CRZ page speed and the RTA, or the
// DES page entry); the path built backwards from the end of the descent,
// integrating the descent-rate tables in 5 s steps leg by leg under the
// altitude constraints, up to the cruise altitude, where the T/D goes in;
// the level-off point and the CSTR UNABLE marking in descent.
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
constexpr double kChangeover = 7620.00000003048;  // m (25,000 ft)
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kNmPerMetre = 0.0005400722438832728;
constexpr double kCostIndexSpan = 0.025;  // Mach
constexpr double kStartCeiling = 5000.0;  // m: highest starting altitude of the backward pass
constexpr double kStep = 5.0;             // s
constexpr int kMaxSteps = 2000;
constexpr double kSpeedLimitStraddle = 762.0;  // m (2,500 ft)
constexpr double kTodLegMargin = 1000.0;       // m from either end of the leg
constexpr double kCruiseReached = 10.0;        // m: the backward pass stops
constexpr double kAtCruise = 5.0;              // m: a waypoint at cruise altitude
constexpr double kAboveConstraintMargin = 60.96;  // m (200 ft) above an ABOVE constraint
constexpr double kLookBack = 200000.0;         // m
constexpr double kMinimumCruiseTime = 300.0;   // s
constexpr double kLevelOffMargin = 60.96;      // m
constexpr double kUnableMargin = 50.0;         // m
constexpr double kMissingWaypointTas = 50.0;   // m/s

bool IsFlyable(const CWayPoint* w) { return w && !w->IsNonFlyable(); }
}  // namespace

// ---- Descent speeds -----------------------------------------------------------------------------------

void CPerformanceManager::ComputeDescentSpeeds() {
    if (!fmc_) return;
    const double weight = FiniteOr(zfw_ + fuel_);
    const double cruiseFeet = FiniteOr(fmc_->CruiseAltitude) * kFeetPerMetre;
    tableDescentMach_ = narrowBody_ ? narrowTables_.GetDescentMach(weight, cruiseFeet)
                                    : wideTables_.GetDescentMach(weight, cruiseFeet);
    const double c = Limit(0.0, fmc_->CostIndex.Value / 1000.0, 1.0);
    econDescentMach_ = tableDescentMach_ - (1.0 - c) * kCostIndexSpan;
    const double s = Limit(100.0, static_cast<double>(fmc_->CrzPageSpeed), 999.0);
    cruiseSpeedTerm_ = kCostIndexSpan * s / 350.0;
    descentMach_ = econDescentMach_ + rtaMachAdjustment_ + cruiseSpeedTerm_;
    if (manualDescentSpeed_) descentMach_ = manualDescentSpeedValue_;
    descentTasRef_ = atmosphere_.MachToTas(descentMach_, kChangeover);
    descentCas_ = atmosphere_.TasToCas(descentTasRef_, kChangeover);
    econDescentTasRef_ = atmosphere_.MachToTas(econDescentMach_, kChangeover);
    PublishDescentSpeeds();
}

bool CPerformanceManager::PublishDescentSpeeds() {
    if (!fmc_ || fmc_->PredictionsInvalid) return false;
    fmc_->DescentSpeedTargets[0] = descentTasRef_;
    fmc_->DescentSpeedTargets[1] = descentMach_;
    fmc_->DescentSpeedTargets[2] = descentCas_;
    const double cruise = FiniteOr(fmc_->CruiseAltitude);
    const double tas = atmosphere_.MachToTas(descentMach_, cruise);
    fmc_->DescentPredictionWork[0] = atmosphere_.TasToCas(tas, cruise);
    fmc_->DescentPredictionWork[1] = tas;
    return true;
}

void CPerformanceManager::SetDescentSpeed(double mach) {
    if (!std::isfinite(mach) || mach <= 0.0) return;
    manualDescentSpeedValue_ = mach;
    manualDescentSpeed_ = 1;
    ComputeDescentSpeeds();
    RequestRecompute();
}

double CPerformanceManager::GetDescentTas(double h, const CWayPoint* w) {
    if (!w || !fmc_) return kMissingWaypointTas;
    double speed = h >= kChangeover ? atmosphere_.MachToTas(descentMach_, h) : atmosphere_.CasToTas(descentCas_, h);
    if (w->HasSpeedConstraint()) speed = atmosphere_.CasToTas(w->GetSpeedConstraint(), h);
    if (h < fmc_->SpeedLimits.DescentAltitude) speed = atmosphere_.CasToTas(fmc_->SpeedLimits.DescentSpeed, h);
    return speed;
}

double CPerformanceManager::GetDescentScheduleTas(double h) {
    if (fmc_ && h - 1.0 < fmc_->SpeedLimits.DescentAltitude)
        return atmosphere_.CasToTas(fmc_->SpeedLimits.DescentSpeed, h);
    if (h >= kChangeover) return atmosphere_.MachToTas(descentMach_, h);
    return atmosphere_.CasToTas(descentCas_, h);
}

void CPerformanceManager::SetDescentTargetSpeed(int slot, double h) {
    CWayPoint* w = route_ ? route_->GetWayPoint(slot) : nullptr;
    if (!w || w->GetPhase() == POF_DESCENT_LEVEL || w->HasSpeedConstraint()) return;
    const int type = w->GetType();
    if (type == SID_WAYPOINT || type == ILS_INCPT_WAYPOINT || type == V2_WAYPOINT) return;
    if (h < fmc_->CruiseAltitude) w->SetTgtVtas(GetDescentScheduleTas(h));
}

// ---- The backward pass ---------------------------------------------------------------------------------

int CPerformanceManager::GetDescentStartSlot() const {
    if (!route_) return 1;
    const int toc = route_->GetFirstSlotOfType(TOC_WAYPOINT);
    if (toc > 0) return toc;
    const int sid = route_->GetLastSlotOfType(SID_WAYPOINT);
    if (sid >= 1) return sid;
    // In the cruise with no T/C and no SID waypoint ahead, the search goes
    // back to the FROM waypoint: once the last cruise waypoint is sequenced
    // the T/D lies on the leg being flown, and a search that stopped at the
    // TO waypoint found no T/D there. Every recompute of the cruise then
    // took the T/D out of the plan, turned the waypoints after it into
    // descent waypoints with their altitudes as the FMS target, and on a
    // route of less than 200 NM the short-flight descent followed at once.
    return Phase() == CPhaseOfFlight::FMS_POF_CRUISE ? 0 : 1;
}

int CPerformanceManager::GetDescentEndSlot() const {
    if (!route_) return -1;
    for (int type : {static_cast<int>(ILS_DECEL_WAYPOINT), static_cast<int>(ILS_INCPT_WAYPOINT),
                     static_cast<int>(END_RWY_WAYPOINT)}) {
        const int slot = route_->GetFirstSlotOfType(type);
        if (slot > 0) return slot;
    }
    return route_->GetFirstSlotOfType(END_WAYPOINT);
}

double CPerformanceManager::GetNextConstraintAltitude(int slot) {
    double answer = 0.0;
    for (int k = descentEndSlot_; k >= slot && k >= 0; --k) {
        const CWayPoint* w = route_->GetWayPoint(k);
        if (!w) continue;
        switch (w->GetAltConstraintKind()) {
            case 2: case 3: case 8: case 9: case 13: case 14: answer = w->GetConstraintAlt(); break;
            default: break;
        }
    }
    return answer;
}

void CPerformanceManager::SetConstraintAltitudes(double fallback) {
    for (int slot = std::max(0, descentStartSlot_); slot <= descentEndSlot_ && slot < kDescentSlots; ++slot) {
        DescentAltitudeEntry& e = descentTable_[slot];
        e.Slot = slot;
        const double a = GetNextConstraintAltitude(slot);
        e.ConstraintAlt = a < 1.0 ? fallback : a;
    }
}

double CPerformanceManager::GetDescentFuelBurn(double altitude, double weight, double tas, double step) {
    return FuelFlowModel({POF_DESCENT, weight, tas, altitude, 0.0}) * step;
}

double CPerformanceManager::IntegrateDescentLeg(int lowerSlot, int upperSlot, double start, double cruise) {
    CWayPoint* lower = route_->GetWayPoint(lowerSlot);
    CWayPoint* upper = route_->GetWayPoint(upperSlot);
    if (!lower || !upper) return start;
    const bool forward = lowerSlot > upperSlot;
    const double leg = FiniteOr(forward ? upper->GetDistanceToNext() : lower->GetDistanceToNext());
    double altitude = start;
    double weight = FiniteOr(lower->GetFuelOnBoard()) + FiniteOr(fmc_->ZeroFuelWeight);
    const double factor = narrowBody_ && forward ? 0.95 : 1.0;
    double distance = 0.0;
    double rate = 0.0;
    double tas = kMissingWaypointTas;
    int steps = 0;
    bool finished = false;
    while (distance < leg && !finished) {
        tas = GetDescentTas(altitude, upper);
        const PerformanceQuery q{altitude, tas, weight, factor};
        rate = std::fabs(FiniteOr(narrowBody_ ? narrowTables_.GetDescentRate(q) : wideTables_.GetDescentRate(q)));
        // The last step ends at the leg's end, so that the legs do not each
        // add the overshoot of a whole step to the path.
        const double step = tas > 0.0 ? std::min(kStep, (leg - distance) / tas) : kStep;
        altitude += rate * step;
        weight += FiniteOr(GetDescentFuelBurn(altitude, weight, tas, step));
        distance += tas * step;
        ++steps;
        finished = steps > kMaxSteps || altitude > cruise;
    }
    if (steps > kMaxSteps) log_.Log("       == Wpt %s required more than 2000 iterations", upper->GetIdent());
    const double limitAltitude = fmc_->SpeedLimits.DescentAltitude;
    if (forward && start < limitAltitude && altitude > limitAltitude) {
        log_.Log("       == Wpt %s leg stradles speed limit alt", upper->GetIdent());
        altitude -= kSpeedLimitStraddle;
    }
    // Where the path reaches the cruise level inside the leg, the upper
    // waypoint lies before the T/D, in the cruise or the climb: the rate is
    // the T/D's (LastDescentRate), not that waypoint's.
    if (!(altitude > cruise)) upper->SetVerticalSpeed(-rate);
    log_.Log("       == Wpt %s at %f ft at %f ft/min at %f knots VTAS", upper->GetIdent(), altitude * kFeetPerMetre,
             rate * kFeetPerMetre * 60.0, tas * 1.94384);
    lastDescentRate_ = rate;
    if (altitude > cruise) {
        todDistanceBack_ = std::min(std::max(distance, kTodLegMargin), leg - kTodLegMargin);
        log_.Log("       == TOD point before Wpt %s at %f nm back", lower->GetIdent(), todDistanceBack_ * kNmPerMetre);
        return cruise;
    }
    return altitude;
}

// The target altitude that the publishing of this pass gives the waypoint
// of a slot: the slot's proposal (the next ABOVE or AT altitude on) under
// the waypoint's constraint. Not the target altitude the waypoint holds:
// that is the last pass's, and a path capped by it would move with every
// pass (a BELOW constraint keeps its target where a proposal above it
// leaves it).
double CPerformanceManager::GetDescentTargetAltitude(int slot) const {
    const double proposed = slot >= 0 && slot < kDescentSlots ? descentTable_[slot].ConstraintAlt : -1.0;
    const CWayPoint* w = route_ ? route_->GetWayPoint(slot) : nullptr;
    if (!w) return proposed;
    switch (w->GetAltConstraintKind()) {
        case CSTR_AT: case CSTR_SPD_AT: return w->GetConstraintAlt();
        case CSTR_BELOW: case CSTR_SPD_BELOW: return std::min(proposed, w->GetConstraintAlt());
        default: return proposed;
    }
}

bool CPerformanceManager::LimitByEarlierConstraints(LookBackRecord* r) {
    double current = r->estimate;
    bool limited = false;
    for (int k = r->slot - 1; k >= descentStartSlot_ + 1; --k) {
        const CWayPoint* w = route_->GetWayPoint(k);
        if (!w) return false;
        if (r->distanceFromStart - w->GetDistanceFromStart() > kLookBack) return false;
        if (!IsAtOrBelowConstraint(w)) continue;
        const double target = GetDescentTargetAltitude(k);
        if (target < current) {
            current = target;
            limited = true;
            break;
        }
    }
    r->result = current;
    return limited;
}

double CPerformanceManager::EstimateWaypointAltitude(int slot, double next, double start, double cruise) {
    CWayPoint* w = route_->GetWayPoint(slot);
    (void)start;
    if (!IsFlyable(w)) return next;
    if (w->GetType() == SID_WAYPOINT || w->GetType() == TOC_WAYPOINT) {
        descentContinues_ = 0;
        return next;
    }
    if (!descentContinues_) return next;
    double estimate = IntegrateDescentLeg(slot + 1, slot, next, cruise);
    log_.Log("  ++ %s estimated alt is %f m", w->GetIdent(), estimate);
    LookBackRecord look{slot, estimate, w->GetDistanceFromStart(), estimate};
    if (LimitByEarlierConstraints(&look)) {
        estimate = look.result;
        log_.Log("  ++ %s is limted to %f m", w->GetIdent(), estimate);
    }
    const double constraint = w->GetConstraintAlt();
    // An AT constraint is crossed at its altitude: the path goes through it,
    // and the F-PLN and V Profile show the constraint met.
    if (IsAtConstraint(w) && slot >= 2) {
        estimate = constraint;
        log_.Log("  ++ %s is limted from another wpt to  %f m", w->GetIdent(), estimate);
    }
    if (IsAboveConstraint(w) && slot >= 2 && estimate < constraint + kAboveConstraintMargin) {
        estimate = constraint + kAboveConstraintMargin;
        log_.Log("  ++ %s is limted to be above  %f m", w->GetIdent(), estimate);
    }
    DescentAltitudeEntry& e = descentTable_[slot];
    e.EstimatedAlt = estimate;
    const int kind = w->GetAltConstraintKind();
    if ((kind == 4 || kind == 10) && e.EstimatedAlt > constraint) {
        e.EstimatedAlt = estimate = constraint;
        log_.Log("  ++ %s is constrained to be  %f m", w->GetIdent(), estimate);
    }
    if (std::fabs(estimate - cruise) < kAtCruise) {
        e.EstimatedAlt = e.ConstraintAlt = -1.0;
        cruiseLegDistance_ = w->GetDistanceToNext();
        todDistanceBackCopy_ = todDistanceBack_;
        todDistanceForward_ = cruiseLegDistance_ - todDistanceBackCopy_;
        estimate = cruise;
        log_.Log("  ++ %s is at crz alt of  %f m", w->GetIdent(), estimate);
    }
    SetDescentTargetSpeed(slot, estimate);
    log_.Log("  ++ %s final estimated alt is %f m", w->GetIdent(), estimate);
    return estimate;
}

bool CPerformanceManager::CheckTopOfDescent(const LonLat& position, int todSlot, double tas) {
    if (Phase() == CPhaseOfFlight::FMS_POF_CRUISE) return true;
    if (!(tas > 0.0)) {
        SetHelpText("No T/D :Tgt Vtas = 0");
        return false;
    }
    const int tocSlot = route_->GetTocSlot();
    if (tocSlot > todSlot) {
        SetHelpText("No T/D : T/D before T/C");
        return false;
    }
    const CWayPoint* toc = route_->GetWayPoint(tocSlot);
    if (!toc) {
        SetHelpText("No T/D : no T/C waypoint");
        return false;
    }
    const LonLat tocPosition = toc->GetPosition();
    const double d = GetGreatCircleDistance(&tocPosition, &position);
    if (!(d >= 1.0)) {
        SetHelpText("No T/D : no cruise disatance");
        return false;
    }
    if (d / tas < kMinimumCruiseTime) {
        SetHelpText("No T/D : Cruse time < 5 minutes");
        return false;
    }
    return true;
}

void CPerformanceManager::MarkDescentWaypoint(CWayPoint* w, bool level) {
    if (!w) return;
    switch (w->GetPhase()) {
        case POF_TAKEOFF: case POF_RUNWAY: case POF_CLIMB: case POF_CRUISE: case POF_APPROACH: return;
        default: w->SetPhase(level ? POF_DESCENT_LEVEL : POF_DESCENT); break;
    }
}

void CPerformanceManager::DoDescentPredictions2() {
    if (!fmc_ || !route_) return;
    log_.Log("<---------- START ------- CPerformanceManager::DoDescentPredictions2 ----------->");
    route_->DeleteTopOfDescent();
    route_->DeleteDesDecel();
    route_->UpdateIlsDecel();
    const int last = GetLastPredictionSlot();
    if (last < 2) {
        SetHelpText("No descent profile with less than 2 waypoints");
        return;
    }
    for (int slot = 0; slot < kDescentSlots; ++slot) {
        DescentAltitudeEntry& e = descentTable_[slot];
        e = DescentAltitudeEntry{};
        CopyText(e.Name, route_->GetWayPointNameOfSlot(slot), 10);
        e.EstimatedAlt = e.ConstraintAlt = -1.0;
    }
    UpdateDisplayedCruiseAltitude();
    const double cruise = predictionCruiseAltitude_;
    descentEndSlot_ = GetDescentEndSlot();
    descentStartSlot_ = GetDescentStartSlot();
    const CWayPoint* end = route_->GetWayPoint(descentEndSlot_);
    if (!end || !route_->GetWayPoint(descentStartSlot_)) return;
    const double start = Limit(0.0, FiniteOr(end->GetTgtAlt()), kStartCeiling);
    SetConstraintAltitudes(end->GetTgtAlt());
    ComputeDescentSpeeds();

    descentContinues_ = 1;
    int todSlot = 0;
    double current = start;
    for (int slot = descentEndSlot_; slot >= descentStartSlot_; --slot) {
        current = EstimateWaypointAltitude(slot, current, start, cruise);
        if (std::fabs(cruise - current) < kCruiseReached) {
            todSlot = slot + 1;
            break;
        }
    }
    log_.Log("       CPerformanceManager::DoDescentPredictions2-> TOD slot found at slot %d", todSlot);

    double previous = 0.0;
    for (int slot = 1; slot < last; ++slot) {
        CWayPoint* w = route_->GetWayPoint(slot);
        if (!w) continue;
        const int phase = w->GetPhase();
        if (phase == POF_TAKEOFF || phase == POF_RUNWAY || phase == POF_CLIMB || phase == POF_CLIMB_LEVEL) continue;
        DescentAltitudeEntry& e = descentTable_[slot];
        if (!(e.EstimatedAlt > 0.0)) continue;
        ApplyAltConstraint(w, e.ConstraintAlt);
        w->SetPredictedAlt(e.EstimatedAlt);
        // The waypoint's target speed (a CAS at or below 25,000 ft, else a
        // Mach) is derived from its target airspeed at its predicted
        // altitude, which the estimate set above only now: derived again
        // here, from the same airspeed, so that it is not a Mach at the
        // altitude the waypoint was predicted at before this pass (the
        // cruise level, for a waypoint that was a cruise waypoint until
        // the T/D moved past it).
        SetDescentTargetSpeed(slot, e.EstimatedAlt);
        if (e.EstimatedAlt == previous) e.LevelFlag = 1;
        MarkDescentWaypoint(w, e.LevelFlag != 0);
        previous = e.EstimatedAlt;
    }

    const CWayPoint* before = route_->GetWayPoint(todSlot - 1);
    if (!before) {
        log_.Log("        No waypoint before TOD , using A/C position --------- "
                 "CPerformanceManager::DoDescentPredictions2 ----------------->");
        before = route_->GetWorkWayPoint();
    }
    log_.Log("        Waypoint Before TOD is %s ", before->GetIdent());
    double course = before->GetCourse();
    LonLat from = before->GetPosition();
    // A T/D on the leg being flown: that leg is measured from where the
    // route measures its first leg (the aircraft, in flight), and so is the
    // distance forward to the T/D. Taken from the FROM waypoint, the T/D
    // came as far short of its place as the aircraft had flown of the leg.
    const CWayPoint* to = todSlot == 1 ? route_->GetWayPoint(1) : nullptr;
    if (to) {
        from = route_->FirstLegStart();
        const LonLat toPosition = to->GetPosition();
        course = GetCourseRad(&from, &toPosition, 1) * navgeog::kRadToDeg;
    }
    if (todSlot < 1) {
        SetHelpText("No descent profile::Slot <1");
    } else {
        const double forward = before->ClampToLegWindow(todDistanceForward_);
        log_.Log("        Distance in last leg is %10.2f m", before->GetDistanceToNext());
        log_.Log("        Distance fwd to TOD is %10.2f m UNLIMITED", todDistanceForward_);
        log_.Log("        Distance fwd to TOD is %10.2f m", forward);
        LonLat position{};
        if (ComputeDestination(&from, course, forward, &position) && std::isfinite(position.latitude) &&
            std::isfinite(position.longitude)) {
            const double tas = before->GetTgtVtas();
            const CRouteManager::PseudoWayPointEntry record{todSlot, position.latitude, position.longitude, cruise,
                                                            course, tas};
            if (CheckTopOfDescent(position, todSlot, tas)) {
                route_->InsertTopOfDescent(&record);
                if (CWayPoint* tod = route_->GetWayPoint(route_->GetTodSlot())) tod->SetVerticalSpeed(lastDescentRate_);
            }
            // The waypoints after the inserted T/D moved one slot on.
            if (route_->GetTodSlot() > 0) todSlot = route_->GetTodSlot();
            descentProfileDone_ = 1;
        }
    }
    // Before the T/D the plan cruises: a waypoint an earlier pass put on a
    // level stretch of the descent, before the T/D moved past it, too.
    for (int slot = todSlot - 1; slot >= 1; --slot) {
        CWayPoint* w = route_->GetWayPoint(slot);
        if (!w || (w->GetPhase() != POF_DESCENT && w->GetPhase() != POF_DESCENT_LEVEL)) continue;
        w->SetPhase(POF_CRUISE);
        ApplyAltConstraint(w, cruise);
        w->SetPredictedAlt(cruise);
    }
    for (int slot = std::max(1, todSlot + 1); slot < GetLastPredictionSlot(); ++slot) {
        CWayPoint* w = route_->GetWayPoint(slot);
        if (w && w->GetPhase() == POF_CRUISE) w->SetPhase(POF_DESCENT);
    }
    log_.Log("<----------- FINISH ---------- CPerformanceManager::DoDescentPredictions2 ----------------->");
}

// ---- Level-off point and CSTR UNABLE ------------------------------------------------------------------

void CPerformanceManager::ComputeDescentLevelOff(double fcuHundreds) {
    descentLevelOffValid_ = 0;
    if (!fmc_ || !route_) return;
    const double target = fcuHundreds * 100.0 * 0.3048;
    if (Phase() != CPhaseOfFlight::FMS_POF_DESCENT ||
        !(std::fabs(target - FiniteOr(fmc_->FmsInput.standardAltitude)) >= kLevelOffMargin))
        return;
    double above = 0.0;
    const int last = GetLastPredictionSlot();
    for (int slot = 0; slot < last; ++slot) {
        const CWayPoint* w = route_->GetWayPoint(slot);
        if (!w) continue;
        const int phase = w->GetPhase();
        if (phase != POF_DESCENT && phase != POF_APPROACH && w->GetType() != TOD_WAYPOINT) continue;
        const double p = w->GetPredictedAlt();
        if (p >= target) {
            above = p;
            continue;
        }
        if (!(above > target)) continue;
        descentLevelOffValid_ = PlaceLevelOff(slot, (target - above) / (p - above), descentLevelOff_) ? 1 : 0;
        return;
    }
}

bool CPerformanceManager::PlaceLevelOff(int slot, double f, float out[2]) {
    const CWayPoint* w = route_->GetWayPoint(slot);
    LonLat point{};
    if (w && std::isfinite(f) && route_->ComputeGeogPosition(slot, (1.0 - f) * w->GetLegDistance())) {
        route_->GetComputedPosition(&point);
        if (std::isfinite(point.latitude) && std::isfinite(point.longitude)) {
            out[0] = static_cast<float>(point.latitude);
            out[1] = static_cast<float>(point.longitude);
            return true;
        }
    }
    out[0] = -99.9f;
    out[1] = -181.9f;
    return false;
}

bool CPerformanceManager::IsConstraintMissed(int kind, double altitude) const {
    if (Phase() != CPhaseOfFlight::FMS_POF_DESCENT) return false;
    if (kind != 2 && kind != 3 && kind != 8 && kind != 9) return false;
    return FiniteOr(fmc_->FmsInput.baroAltitude) < altitude;
}

void CPerformanceManager::CheckDescentConstraint(int slot) {
    if (!fmc_ || !route_ || Phase() != CPhaseOfFlight::FMS_POF_DESCENT) return;
    CWayPoint* w = route_->GetWayPoint(slot);
    if (!w || (w->GetPhase() != POF_DESCENT && w->GetPhase() != POF_APPROACH)) return;
    if (IsConstraintMissed(w->GetAltConstraintKind(), w->GetTgtAlt() - kUnableMargin)) w->SetAltConstraintKind(6);
}

// ---- Too-steep scan ------------------------------------------------------------------------------

void CPerformanceManager::ResetTooSteepScan() {
    tooSteepStartSlot_ = tooSteepEndSlot_ = tooSteepCursor_ = 0;
    tooSteepScanning_ = 0;
}

void CPerformanceManager::CheckTooSteepPath() {
    if (secondary_ || !route_) return;
    if (!tooSteepScanning_) {
        tooSteepStartSlot_ = tooSteepCursor_ = route_->GetTodSlot();
        tooSteepEndSlot_ = GetLastPredictionSlot();
        tooSteepScanning_ = 1;
        return;
    }
    if (tooSteepCursor_ >= tooSteepEndSlot_) {
        tooSteepScanning_ = 0;
        return;
    }
    const CWayPoint* w = route_->GetWayPoint(tooSteepCursor_);
    if (w && w->IsTooSteep()) PostScratchPadMessage("TOO STEEP PATH AHEAD", 1);
    ++tooSteepCursor_;
}
