// CPerformanceManager: the climb and cruise part of the vertical profile.
// The climb and cruise speed schedules (tables corrected for the cost index
// and the RTA adjustments); the climb pass predicting the altitude at each
// climb waypoint from the climb-rate tables, held under the ceiling of the
// constraints ahead, up to the leg where the cruise altitude is reached and
// the T/C goes in; the cruise waypoints between the T/C and the T/D.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "CPerformanceManager.h"
#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "FiniteField.h"
#include "LegCourse.h"

namespace {
constexpr double kMsPerKnot = 0.5144456333854638;
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kDefaultClimbDistance = 150000.0;  // m
constexpr double kShortestClimbDistance = 50000.0;  // m
constexpr double kLimitPenalty = 700.0;   // m taken off the first leg across the climb limit altitude
constexpr double kAboveLimit = 2.0;       // m
constexpr double kV2Climb = 152.4;        // m (500 ft) above the origin at the V2 point
constexpr double kMinimumClimbMach = 0.4;
constexpr double kCostIndexCas = 15.0;    // m/s
constexpr double kCostIndexMach = 0.025;
constexpr double kCruiseCasLow = 108.0335830109474;    // m/s (210 kt)
constexpr double kCruiseCasHigh = 169.76705901720305;  // m/s (330 kt)
constexpr double kLowCruiseCas = 149.1892336817845;    // m/s (290 kt)
constexpr double kMaximumCruiseMach = 0.86;
// CheckClimbConstraint adds this to the constraint altitude for every kind it tests. For a 3000 m
// constraint, an at or at-or-above kind is unable while the projected height is under 3050 m, and
// an at-or-below kind once the aircraft is over 3050 m.
constexpr double kUnableMargin = 50.0;  // m past a climb constraint that still counts as missed
constexpr double kClimbLevelOffMargin = 60.96;  // m (200 ft) between the FCU and the present altitude

// A speed set {TAS, Mach, CAS} into its targets of the plan's record, unless
// the predictions are invalid.
void PublishSpeeds(const FmcSharedData& fmc, double* targets, double tas, double mach, double cas) {
    // While the predictions are invalid the plan's record keeps its former targets. The manager's
    // own speed members have already been updated by then, so the two can differ.
    if (fmc.PredictionsInvalid) return;
    targets[0] = tas;
    targets[1] = mach;
    targets[2] = cas;
}

// The waypoint types whose at-or-below altitude may cap the climb. GetClimbCeiling looks past a
// constraint on any other type, so a new type that should hold the climb down has to be added
// here.
bool CarriesCeiling(int type) {
    switch (type) {
        case SID_WAYPOINT: case FIRST_WAYPOINT: case STANDARD_WAYPOINT: case STEP_CLIMB_WAYPOINT:
        case CLB_ACCELL_WAYPOINT: case SPEED_LIMIT_WAYPOINT: case V2_WAYPOINT: case COMPUTED_WAYPOINT: return true;
        default: return false;
    }
}

// Tells whether the climb pass may overwrite a waypoint's target speed. A waypoint with its own
// speed constraint keeps that speed, as do the listed types and the climb-level and approach
// phases. A type not listed goes on to the phase test.
bool TakesClimbSpeed(const CWayPoint* w) {
    switch (w->GetType()) {
        case HOLD_WAYPOINT: case STAR_WAYPOINT: case FIRST_WAYPOINT: case DISC_WAYPOINT: case END_WAYPOINT:
        case END_OF_ROUTE_WAYPOINT: case RUNWAY_WAYPOINT: case TEMPORAY_WAYPOINT: case END_RWY_WAYPOINT:
        case TEMP_SID_WAYPOINT: case TEMP_STAR_WAYPOINT: case TOD_WAYPOINT: case TOC_WAYPOINT: case ILS_INCPT_WAYPOINT:
        case TEMP_HOLD_WAYPOINT: case DATABASE_HOLD_WYPT: case ILS_DECEL_WAYPOINT: case END_OF_ALTN_RTE_WPT: return false;
        default: break;
    }
    const int phase = w->GetPhase();
    return phase != POF_CLIMB_LEVEL && phase != POF_APPROACH && !w->HasSpeedConstraint();
}
}  // namespace

// ---- Speeds -----------------------------------------------------------------------------------------

void CPerformanceManager::ComputeClimbSpeeds() {
    if (!fmc_) return;
    // The cost index is scaled from 0..1000 to 0..1 and held there. Index 0 takes the full 15 m/s
    // off the table speed and 1000 takes nothing off: with 200, c is 0.2 and the reduction is 0.8
    // * 15 = 12 m/s.
    const double c = Limit(0.0, fmc_->CostIndex.Value / 1000.0, 1.0);
    const double weight = FiniteOr(fmc_->TakeOffWeight, zfw_ + fuel_);
    // The narrow-body tables have no climb speed or cruise Mach of their own.
    const double tableKnots = wideTables_.GetClimbSpeed(weight);
    // This speed stays free of the RTA adjustment and of the CAS bounds, so that a pure schedule
    // speed remains available beside the flown one. ComputeCruiseSpeeds reads it for its
    // unadjusted TAS below the changeover.
    scheduledClimbCas_ = tableKnots * kMsPerKnot - (1.0 - c) * kCostIndexCas;
    // Of the schedule defaults, [2] and [1] are the lower and upper CAS bounds, [0] the upper Mach
    // bound and [3] the changeover altitude in metres.
    climbCas_ = Limit(scheduleDefaults_[2], scheduledClimbCas_ + climbSpeedAdjustment_, scheduleDefaults_[1]);
    const double changeover = scheduleDefaults_[3];
    // TAS and Mach are both taken at the changeover altitude, so the constant-CAS and
    // constant-Mach parts of GetClimbTas join there without a jump, unless the Mach bounds cut in.
    climbTas_ = atmosphere_.CasToTas(climbCas_, changeover);
    climbMach_ = Limit(kMinimumClimbMach, atmosphere_.TasToMach(climbTas_, changeover), scheduleDefaults_[0]);
    scheduledClimbTas_ = atmosphere_.CasToTas(scheduledClimbCas_, changeover);
    PublishSpeeds(*fmc_, fmc_->ClimbSpeedTargets, climbTas_, climbMach_, climbCas_);
}

double CPerformanceManager::GetClimbTas(double h) const {
    // The speed limit is tested first, so it wins below its altitude whatever the climb schedule
    // says. Above it the climb flies constant CAS up to the changeover and constant Mach from
    // there on. ComputeClimbSpeeds must have set climbCas_ and climbMach_ beforehand.
    if (fmc_ && h < fmc_->SpeedLimits.ClimbAltitude) return atmosphere_.CasToTas(fmc_->SpeedLimits.ClimbSpeed, h);
    if (h >= scheduleDefaults_[3]) return atmosphere_.MachToTas(climbMach_, h);
    return atmosphere_.CasToTas(climbCas_, h);
}

double CPerformanceManager::GetClimbRate(double altitude, double weight, double speed) {
    // Altitude is in metres and speed is a TAS in m/s; callers multiply the resulting rate by
    // seconds to get metres.
    const PerformanceQuery q{altitude, speed, weight, 1.0};
    return FiniteOr(narrowBody_ ? narrowTables_.GetClimbRate(q) : wideTables_.GetClimbRate(q));
}

void CPerformanceManager::ComputeCruiseSpeeds() {
    if (!fmc_) return;
    const double c = Limit(0.0, fmc_->CostIndex.Value / 1000.0, 1.0);
    const double h = FiniteOr(fmc_->CruiseAltitude);
    const double changeover = scheduleDefaults_[3];
    // From the changeover up, Mach is the governing speed and TAS and CAS follow from it. The
    // branch below the changeover reads the climb speeds instead, so ComputeClimbSpeeds has to run
    // before this method.
    if (h >= changeover) {
        const double weight = FiniteOr(fmc_->GrossWeight, zfw_ + fuel_);
        // The Mach table is entered in feet while the plan holds metres: 10000 m goes in as about
        // 32808 ft.
        const double table = wideTables_.GetCruiseMach(weight, h * kFeetPerMetre);
        // With a cost index of 400 the reduction is 0.6 * 0.025 = 0.015, so a table Mach of 0.840
        // becomes 0.825.
        const double schedule = table - (1.0 - c) * kCostIndexMach;
        cruiseMach_ = Limit(kMinimumClimbMach, schedule + cruiseSpeedAdjustment_, kMaximumCruiseMach);
        cruiseTas_ = atmosphere_.MachToTas(cruiseMach_, h);
        cruiseCas_ = Limit(kCruiseCasLow, atmosphere_.TasToCas(cruiseTas_, h), kCruiseCasHigh);
        unadjustedCruiseTas_ = atmosphere_.MachToTas(schedule, h);
    } else {
        cruiseCas_ = Limit(scheduleDefaults_[2], cruiseSpeedAdjustment_ * 100.0 + kLowCruiseCas, scheduleDefaults_[1]);
        cruiseTas_ = atmosphere_.CasToTas(climbCas_, changeover);
        cruiseMach_ = Limit(kMinimumClimbMach, atmosphere_.TasToMach(cruiseTas_, changeover), scheduleDefaults_[0]);
        unadjustedCruiseTas_ = atmosphere_.CasToTas(scheduledClimbCas_, changeover);
    }
    PublishSpeeds(*fmc_, fmc_->CruiseSpeedTargets, cruiseTas_, cruiseMach_, cruiseCas_);
}

// ---- The climb pass -----------------------------------------------------------------------------------

double CPerformanceManager::EstimateClimbDistance() {
    const CWayPoint* first = route_->GetWayPoint(0);
    if (!first) return kDefaultClimbDistance;
    // Both the speed here and the rate below are held to usable ranges, because a waypoint without
    // a target speed or a table without climb left would otherwise give a zero, negative or
    // endless distance.
    const double speed = Limit(100.0, first->GetTgtVtas(), 1000.0);
    const double weight = Phase() == CPhaseOfFlight::FMS_POF_PREFLIGHT ? FiniteOr(fmc_->TakeOffWeight)
                                                                       : FiniteOr(fmc_->ZeroFuelWeight + fmc_->FuelOnBoard);
    // The rate at the cruise altitude stands for the whole climb. With 10000 m to go at 200 m/s,
    // 20 m/s gives 100 km, while 10 m/s gives 200 km, which is cut to 150 km.
    const double rate = std::max(1.0, GetClimbRate(cruiseAltitude_, weight, speed));
    const double present = FiniteOr(fmc_->FmsInput.standardAltitude);
    if (cruiseAltitude_ < present) return kDefaultClimbDistance;
    return Limit(kShortestClimbDistance, (cruiseAltitude_ - present) / rate * speed, kDefaultClimbDistance);
}

double CPerformanceManager::GetClimbCeiling(int slot) {
    const double from = route_->GetWayPoint(slot) ? route_->GetWayPoint(slot)->GetDistanceFromStart() : 0.0;
    // The search begins at the slot itself and stops at the first cap in route order, not the
    // lowest. With 1500 m at slot 3 and 3000 m at slot 5, slots up to 3 get 1500 m and slots 4 and
    // 5 get 3000 m.
    for (int k = slot; k < route_->GetNumberOfWayPoints(); ++k) {
        const CWayPoint* w = route_->GetWayPoint(k);
        // The estimated climb length bounds the search, so that an at-or-below altitude far down
        // the route, such as one for the descent, does not hold the climb down.
        if (!w || w->GetDistanceFromStart() - from > climbDistance_) break;
        if (CarriesCeiling(w->GetType()) && IsAtOrBelowConstraint(w)) return w->GetTgtAlt();
    }
    return cruiseAltitude_;
}

// The first climb leg runs from the aircraft (before the flight from the
// origin) to the TO waypoint, measured now: the distance the route frame
// keeps may still be to a T/C that the calculation has just taken out.
double CPerformanceManager::FirstLegDistance() const {
    const CWayPoint* to = route_->GetWayPoint(1);
    if (!to) return 0.0;
    const LonLat start = route_->FirstLegStart();
    const LonLat there = to->GetPosition();
    return FiniteOr(GetGreatCircleDistance(&start, &there));
}

// Returns the altitude held under the ceiling and gives the uncapped one through unlimited.
// RunClimbPass needs both: the capped value starts the next leg, while the uncapped one shows that
// the cruise altitude is passed, which a value capped at that altitude could not.
double CPerformanceManager::PredictClimbAltitude(int slot, const ClimbStart& start, double* unlimited) {
    CWayPoint* w = route_->GetWayPoint(slot);
    const int phase = Phase();
    double prediction;
    if (phase <= static_cast<int>(CPhaseOfFlight::FMS_POF_TAKEOFF) && slot == 1 && w->GetType() == V2_WAYPOINT) {
        // The origin altitude follows the aircraft's altitude while airGround is zero and is then
        // frozen, so the V2 point does not rise with the aircraft after lift-off.
        if (!fmc_->FmsInput.airGround) originAltitude_ = FiniteOr(fmc_->FmsInput.standardAltitude);
        prediction = originAltitude_ + kV2Climb;
    } else {
        const double distance = slot == 1 ? FirstLegDistance() : w->GetLegDistance();
        const double tas = w->GetRawTgtVtas();
        // Without a usable target speed the leg takes no time and the altitude stays at the start
        // value, which avoids a division by zero.
        const double time = tas > 1.0 ? FiniteOr(distance) / tas : 0.0;
        const double rate1 = GetClimbRate(start.altitude, start.weight, start.speed);
        const double first = start.altitude + time * rate1;
        const double rate2 = GetClimbRate(first, start.weight, start.speed);
        // The rate falls with height, so it is sampled twice: at the start and at the altitude the
        // first rate would reach. From 1000 m over 100 s, with 12 and then 10 m/s, the result is
        // 1000 + 100 * (4.5 + 6.6) = 2110 m.
        prediction = start.altitude + time * (0.45 * rate2 + 0.55 * rate1);
    }
    // The acceleration at the limit altitude costs height on the leg that
    // crosses it, not on a leg flown wholly above it.
    const double limit = fmc_->SpeedLimits.ClimbAltitude;
    // The flag lets the loss apply once per pass. With the limit at 3048 m and a start at 2800 m,
    // a prediction of 4000 m becomes 3300 m; 3500 m would fall to 2800 m and is set to 3050 m, so
    // the crossing is not undone.
    if (!speedLimitPenalty_ && prediction > limit && start.altitude <= limit) {
        prediction -= kLimitPenalty;
        if (prediction < limit) prediction = limit + kAboveLimit;
        speedLimitPenalty_ = 1;
    }
    *unlimited = prediction;
    return Limit(0.0, prediction, climbTable_[slot].ceiling);
}

void CPerformanceManager::SetClimbTargetSpeed(CWayPoint* w, double prediction) {
    if (!TakesClimbSpeed(w)) return;
    const double stored = w->GetPredictedAlt();
    // The waypoint's stored altitude comes from an earlier calculation, since DoClimbPredictions
    // writes the new ones back after both passes. It chooses between the initial climb and the
    // schedule; the new prediction then gives the schedule speed.
    if (stored >= fmc_->AccAlt) {
        if (prediction < fmc_->CruiseAltitude) w->SetTgtVtas(GetClimbTas(prediction));
        return;
    }
    // A V2 under 1 kt counts as not set, and the climb schedule is used in its place.
    if (fmc_->V2 >= 1.0) w->SetTgtVtas(atmosphere_.CasToTas(fmc_->V2 * kMsPerKnot, stored));
    else w->SetTgtVtas(GetClimbTas(stored));
}

void CPerformanceManager::RunClimbPass(int* lastClimb, double* tocDistance) {
    speedLimitPenalty_ = 0;
    route_->DeleteClbAccel();
    // A prediction of -1 marks a slot the pass did not reach; DoClimbPredictions writes back
    // positive ones alone.
    for (ClimbEntry& e : climbTable_) e = ClimbEntry{-1.0, -1.0};
    climbDistance_ = EstimateClimbDistance();
    const int count = GetLastPredictionSlot();
    // The order matters: the ceiling search is bounded by climbDistance_, and PredictClimbAltitude
    // reads the ceilings. The speeds must follow before SetClimbTargetSpeed uses them.
    for (int slot = 0; slot < count && slot < kDescentSlots; ++slot) climbTable_[slot].ceiling = GetClimbCeiling(slot);
    ComputeClimbSpeeds();
    tocSlot_ = 0;
    *lastClimb = -1;
    *tocDistance = 0.0;
    const CWayPoint* from = route_->GetWayPoint(0);
    if (!from) return;
    const bool preflight = Phase() == CPhaseOfFlight::FMS_POF_PREFLIGHT;
    ClimbStart start{preflight ? FiniteOr(fmc_->OriginElevation) : FiniteOr(fmc_->FmsInput.standardAltitude),
                     from->GetTgtVtas(),
                     preflight ? FiniteOr(fmc_->TakeOffWeight) : FiniteOr(fmc_->ZeroFuelWeight + fmc_->FuelOnBoard)};
    for (int slot = 1; slot < count && slot < kDescentSlots; ++slot) {
        CWayPoint* w = route_->GetWayPoint(slot);
        // Ending here leaves tocSlot_ at 0, so no T/C is placed when the climb runs into a leg
        // that cannot be flown.
        if (!w || w->IsNonFlyable()) break;
        double unlimited = 0.0;
        const double stored = PredictClimbAltitude(slot, start, &unlimited);
        climbTable_[slot].predicted = stored;
        if (unlimited <= cruiseAltitude_) {
            // The next leg starts from the capped altitude, so a constraint delays the rest of the
            // climb. The target speed is read before SetClimbTargetSpeed changes it, so a new
            // speed reaches the next leg's climb rate in the following pass.
            start = {stored, w->GetTgtVtas(), FiniteOr(fmc_->ZeroFuelWeight + w->GetFuelOnBoard())};
            // The climb's rate where it passes the waypoint, as the descent
            // gives its own waypoints theirs: V Profile and FIX INFO read it.
            w->SetVerticalSpeed(GetClimbRate(start.altitude, start.weight, start.speed));
            SetClimbTargetSpeed(w, stored);
            *lastClimb = slot;
            continue;
        }
        climbTable_[slot] = ClimbEntry{-1.0, -1.0};
        tocSlot_ = slot;
        const double gain = unlimited - start.altitude;
        const double leg = slot == 1 ? FirstLegDistance() : w->GetLegDistance();
        const double gradient = gain / (FiniteOr(leg) + 1e-10);
        // The height still needed is turned into a distance from the start of the leg. A gain of
        // 1500 m over 30000 m is a gradient of 0.05; if it overshoots the cruise altitude by 500
        // m, 1000 m are needed and the T/C lies 20000 m along. The tiny terms keep zero legs and
        // gradients from dividing by zero.
        const double needed = gain - (unlimited - cruiseAltitude_);
        *tocDistance = needed / (gradient + 1e-10);
        break;
    }
}

void CPerformanceManager::DoClimbPredictions() {
    if (!fmc_ || !route_) return;
    if (cruiseAltitude_ < 1.0) cruiseAltitude_ = FiniteOr(fmc_->CruiseAltitude);
    log_.WriteLine("<---------- START ------------ CPerformanceManager::DoClimbPredictions ----------------->");
    // The trial pass sets the target speeds whose leg times the final pass flies.
    int lastClimb = -1;
    double tocDistance = 0.0;
    RunClimbPass(&lastClimb, &tocDistance);
    log_.WriteLine("CPerformanceManager::DoClimbPredictions --> Re-doing Perf Calcs CLIMB");
    RunClimbPass(&lastClimb, &tocDistance);
    log_.WriteLine("<----------- FINISH ---------- CPerformanceManager::DoClimbPredictions ----------------->");
    if (!route_->GetWayPoint(0)) return;
    const int count = std::min(GetLastPredictionSlot(), kDescentSlots);
    // A constraint marked unable that the path now meets gets its kind back.
    for (int slot = 1; slot < count; ++slot) {
        CWayPoint* w = route_->GetWayPoint(slot);
        if (!w) break;
        if (w->GetAltConstraintKind() != CSTR_UNABLE) continue;
        // The present kind is unable, so the constraint's real sense has to come from the
        // remembered one.
        const int remembered = w->GetRememberedConstraintKind();
        const bool above = remembered == CSTR_ABOVE || remembered == CSTR_SPD_ABOVE;
        const bool at = remembered == CSTR_AT || remembered == CSTR_SPD_AT;
        if (!(above || at) || !(climbTable_[slot].predicted >= w->GetTgtAlt())) continue;
        w->RestoreConstraintKind();
        if (above) climbTable_[slot].predicted = w->GetTgtAlt();
    }
    // Without a T/C this is 0, the loop does not run, and the waypoints keep their earlier
    // altitudes and phases.
    const int climbEnd = tocSlot_ > 0 ? tocSlot_ : 0;
    for (int slot = 1; slot < climbEnd; ++slot) {
        CWayPoint* w = route_->GetWayPoint(slot);
        if (!w) break;
        ApplyAltConstraint(w, climbTable_[slot].ceiling);
        if (climbTable_[slot].predicted > 0.0) {
            w->SetPredictedAlt(climbTable_[slot].predicted);
            const int phase = w->GetPhase();
            if (phase != POF_TAKEOFF && phase != POF_RUNWAY && phase != POF_APPROACH) w->SetPhase(POF_CLIMB);
        }
    }
    if (tocSlot_ < 1) return;
    // An earlier calculation may have put the T/C further along; climb phases left beyond the new
    // one are turned into cruise.
    for (int slot = tocSlot_; slot < count; ++slot) {
        CWayPoint* w = route_->GetWayPoint(slot);
        if (!w) continue;
        const int phase = w->GetPhase();
        if (phase == POF_TAKEOFF || phase == POF_CLIMB || phase == POF_CLIMB_LEVEL) w->SetPhase(POF_CRUISE);
    }
    LonLat p{};
    double course = 0.0;
    if (lastClimb < 0 && tocSlot_ == 1) {
        // A T/C on the leg being flown: measured from the aircraft (before
        // the flight from the origin) towards the TO waypoint, as the pass
        // measured that leg.
        const CWayPoint* to = route_->GetWayPoint(1);
        if (!to) return;
        const LonLat here = route_->FirstLegStart();
        const LonLat there = to->GetPosition();
        course = GetInitialCourse(&here, &there);
        // Clamping keeps the T/C between the aircraft and the TO waypoint.
        const double distance = Limit(0.0, tocDistance, FirstLegDistance());
        if (!ComputeDestination(&here, course, distance, &p)) return;
    } else {
        const CWayPoint* last = lastClimb >= 0 ? route_->GetWayPoint(lastClimb) : nullptr;
        if (!last) return;
        const LonLat origin = last->GetPosition();
        course = route_->GetLegStartCourse(lastClimb);
        if (!ComputeDestination(&origin, course, last->ClampToLegWindow(tocDistance), &p)) return;
    }
    if (!std::isfinite(p.latitude) || !std::isfinite(p.longitude)) return;
    const CRouteManager::PseudoWayPointEntry toc{tocSlot_, p.latitude, p.longitude, cruiseAltitude_, course,
                                                 GetClimbTas(cruiseAltitude_)};
    route_->InsertTopOfClimb(&toc);
    // A plan with a discontinuity takes no T/C: the cruise predictions then
    // have no start and leave the waypoints after the climb unpredicted.
    tocComputed_ = route_->HasDiscontinuity() ? 0 : 1;
}

// The range is half open: the T/D slot itself is excluded. In the cruise phase it starts at slot
// 2, leaving the TO waypoint alone; otherwise it starts just after the T/C.
void CPerformanceManager::GetCruiseSlots(int* first, int* end) {
    const int toc = route_->GetTocSlot();
    const int tod = route_->GetTodSlot();
    *first = Phase() == CPhaseOfFlight::FMS_POF_CRUISE ? 2 : (toc > 0 ? toc + 1 : 1);
    *end = std::min(tod > 0 ? tod : GetLastPredictionSlot(), kDescentSlots);
}

void CPerformanceManager::DoCruisePredictions() {
    if (!fmc_ || !route_) return;
    const bool cruise = Phase() == CPhaseOfFlight::FMS_POF_CRUISE;
    if (!descentProfileDone_ || !(tocComputed_ || cruise)) {
        log_.Log("CPerformanceManager::DoCruisePredictions -->TOC or TOD not set");
        return;
    }
    log_.Log("CPerformanceManager::DoCruisePredictions --> Re-doing Perf Calcs CRZ");
    ComputeCruiseSpeeds();
    int first = 0, end = 0;
    GetCruiseSlots(&first, &end);
    bool previousStepped = true;
    for (int slot = first; slot < end; ++slot) {
        CWayPoint* w = route_->GetWayPoint(slot);
        if (!w) continue;
        w->SetPhase(POF_CRUISE);
        w->SetTgtVtas(cruiseTas_);
        // The step point itself keeps the old level and the waypoints after it take the new one.
        // With a 10000 m cruise, a plain waypoint, a step point to 10600 m and a following
        // waypoint with the same step altitude get 10000, 10000 and 10600 m. Starting with
        // previousStepped true gives a step altitude on the first slot at once.
        if (w->HasStepAltitude()) {
            if (previousStepped) {
                ApplyAltConstraint(w, w->GetStepAltitude());
                w->SetPredictedAlt(w->GetStepAltitude());
            } else if (w->GetType() == STEP_CLIMB_WAYPOINT || w->GetType() == STEP_DESCENT_WAYPOINT) {
                ApplyAltConstraint(w, cruiseAltitude_);
                w->SetPredictedAlt(cruiseAltitude_);
            }
            previousStepped = true;
        } else {
            ApplyAltConstraint(w, cruiseAltitude_);
            w->SetPredictedAlt(cruiseAltitude_);
            previousStepped = false;
        }
    }
    // The cruise Mach, and the constant Mach where the crew set one.
    SetCruiseTargetSpeeds();
}

void CPerformanceManager::SetCruiseTargetSpeeds() {
    if (!fmc_ || !route_) return;
    ComputeCruiseSpeeds();
    int first = 0, end = 0;
    GetCruiseSlots(&first, &end);
    const ConstantMachSegment& cms = fmc_->ConstantMach;
    // The value -1 stands for no crew Mach and fails the 0.1 to 1.0 test below, so the cruise TAS
    // stays.
    const double segmentMach = cms.MachSet ? cms.Mach : -1.0;
    for (int slot = first; slot < end; ++slot) {
        CWayPoint* w = route_->GetWayPoint(slot);
        if (!w) continue;
        if (w->GetPhase() != POF_CRUISE) {
            w->ClearMachTarget();
            continue;
        }
        // The flag is read before the TAS is set, so the choice does not depend on what SetTgtVtas
        // does to it.
        const bool mach = w->IsMachTarget();
        w->SetTgtVtas(cruiseTas_);
        if (mach && segmentMach >= 0.1 && segmentMach <= 1.0) w->SetTgtMach(segmentMach);
    }
}

// ---- Time to a climb altitude ---------------------------------------------------------------

bool CPerformanceManager::GetTimeToClimb(double altitude, double knots, double* distance, int* seconds) {
    // The negated comparisons also turn away NaN, which a plain less-than test would let through.
    if (!fmc_ || !(altitude >= 1.0) || !(knots >= 1.0)) return false;
    const double c = Limit(0.0, fmc_->CostIndex.Value / 1000.0, 1.0);
    const double cas = knots * kMsPerKnot - (1.0 - c) * kCostIndexCas;
    const double tas = atmosphere_.CasToTas(cas, scheduleDefaults_[3]);
    const bool preflight = Phase() == CPhaseOfFlight::FMS_POF_PREFLIGHT;
    const double from = preflight ? FiniteOr(fmc_->OriginElevation) : FiniteOr(fmc_->FmsInput.standardAltitude);
    const double weight = preflight ? FiniteOr(fmc_->TakeOffWeight) : FiniteOr(fmc_->ZeroFuelWeight + fmc_->FuelOnBoard);
    const double climb = altitude - from;
    if (!(climb >= 1.0)) return false;
    const double rate = GetClimbRate(from, weight, tas);
    if (!(rate >= 0.1) || !std::isfinite(tas)) return false;
    // One rate, taken at the starting altitude, serves the whole climb: 3000 m at 10 m/s is 300 s,
    // or 60 km at 200 m/s. The cap keeps the conversion within the range of int. The outputs are
    // written on success alone.
    const double time = climb / rate;
    *seconds = static_cast<int>(Limit(0.0, time, 2.0e9));
    *distance = tas * time;
    return true;
}

// ---- Per-waypoint constraint checks ---------------------------------------------------------

void CPerformanceManager::CheckClimbConstraint(int slot) {
    if (!fmc_ || !route_) return;
    CWayPoint* w = route_->GetWayPoint(slot);
    if (!w || (w->GetPhase() != POF_CLIMB && w->GetPhase() != POF_TAKEOFF)) return;
    const double constraint = w->GetConstraintAlt();
    const double tested = constraint + kUnableMargin;
    const double time = static_cast<double>(w->GetEta()) - static_cast<double>(fmc_->FmsInput.clockTime);
    const double h = FiniteOr(fmc_->FmsInput.baroAltitude);
    const double weight = FiniteOr(fmc_->GrossWeight);
    const double tas = FiniteOr(fmc_->FmsInput.trueAirspeed);
    bool unable = false;
    // If the ETA has passed or an input is missing, no test is made and unable stays false, so an
    // earlier unable mark is removed below.
    if (time >= 0.0 && h >= 1.0 && weight >= 1.0 && tas >= 1.0) {
        switch (w->GetRememberedConstraintKind()) {
            case CSTR_ABOVE: case CSTR_AT: case CSTR_SPD_ABOVE: case CSTR_SPD_AT:
                // The climb is projected to the ETA at the rate for the constraint altitude. From
                // 2000 m at 8 m/s for 120 s it reaches 2960 m, short of the 3050 m tested for a
                // 3000 m constraint, so it is unable.
                unable = h + GetClimbRate(constraint, weight, tas) * time < tested;
                break;
            case CSTR_BELOW: case CSTR_SPD_BELOW: unable = h > tested; break;
            default: break;
        }
    }
    if (unable) w->SetAltConstraintKind(CSTR_UNABLE);
    else if (w->GetAltConstraintKind() == CSTR_UNABLE) w->RestoreConstraintKind();
}

void CPerformanceManager::CheckCruiseConstraint(int slot) {
    if (!fmc_ || !route_ || Phase() != CPhaseOfFlight::FMS_POF_CRUISE) return;
    CWayPoint* w = route_->GetWayPoint(slot);
    if (!w) return;
    // No altitude is tested in cruise; an unable mark left from the climb is simply taken off.
    if (w->GetAltConstraintKind() == CSTR_UNABLE) w->RestoreConstraintKind();
    ++waypointCursor_;
}

// ---- Climb level-off point ---------------------------------------------------------------------

void CPerformanceManager::ComputeClimbLevelOff(double fcuHundreds) {
    // Cleared first, so every early return leaves no valid level-off point.
    climbLevelOffValid_ = 0;
    if (!fmc_ || !route_) return;
    // The FCU value is in hundreds of feet: 100 means 10000 ft, or 3048 m.
    const double target = fcuHundreds * 100.0 * 0.3048;
    if (Phase() != CPhaseOfFlight::FMS_POF_CLIMB ||
        !(std::fabs(target - FiniteOr(fmc_->FmsInput.standardAltitude)) >= kClimbLevelOffMargin))
        return;
    double below = 0.0;
    const int last = GetLastPredictionSlot();
    for (int slot = 0; slot < last; ++slot) {
        const CWayPoint* w = route_->GetWayPoint(slot);
        if (!w || w->GetPhase() != POF_CLIMB) continue;
        const double p = w->GetPredictedAlt();
        if (p <= target) {
            below = p;
            continue;
        }
        // The fraction places the point between the two altitudes around the target: for 3048 m
        // between 2500 and 3596 m it is 548 / 1096 = 0.5. Here p is above the target, so the
        // divisor is positive. A waypoint predicted exactly at the target leaves no point to
        // place.
        if (below < target) climbLevelOffValid_ = PlaceLevelOff(slot, (target - below) / (p - below), climbLevelOff_) ? 1 : 0;
        return;
    }
}
