// CPerformanceManager: set-up, the per-frame step with its rotation of
// periodic tasks and recompute reasons, the phase dispatch of the full
// calculation, the pseudo-waypoint refresh, messages and help text.
#include "CPerformanceManager.h"

#include <cmath>
#include <cstring>

#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "ConfigControl.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"
#include "FiniteField.h"

namespace {
// The speed limits are kept in metres per second and metres; this factor and the next convert them
// for the log line in CheckSpdLimits. A limit of 128.611 m/s at 3048 m is logged as about 250 kt
// at 10000 ft.
constexpr double kKnotsPerMs = 1.94384;
constexpr double kFeetPerMetre = 3.280839895;
// A word of 350 becomes 350 * 30.48 = 10668 m, which can then be compared with the cruise altitude
// in metres.
constexpr double kFcuFeetToMetres = 30.48;        // the FCU word is hundreds of feet
constexpr double kLevelOffMargin = 152.4;         // m, 500 ft
constexpr double kSteepPathRange = 277740.6202575;  // m, 150 NM
constexpr double kIlsSpeedWithZfw = 87.4558;      // m/s, 170 kt
constexpr double kIlsSpeedDefault = 108.0336;     // m/s, 210 kt
constexpr double kMinClimbSpeedLimit = 10.0;      // m/s
// Counted in steps that get past the busy test once a calculation has been made. The comparison is
// a strict one, so the refresh comes on the 51st such step, not the 50th.
constexpr int kPseudoFrames = 50;
constexpr int kWindRefreshFrame = 990;
constexpr int kRecomputeRequestDone = -1;
constexpr int kRecomputeRequestNoPredictions = 5;
// The text takes bytes 0 to 499 of the shared buffer and the updated flag sits at byte 500, so the
// buffer must hold at least 501 bytes.
constexpr int kHelpTextSize = 500;

// Schedule defaults: Mach, climb CAS, low CAS, change-over altitude, cruise CAS, cruise Mach.
constexpr double kWideSchedule[6] = {0.86, 169.767, 115.750, 7620.0, 164.623, 0.84};
constexpr double kNarrowSchedule[6] = {0.82, 180.056, 115.750, 7620.0, 174.912, 0.80};

// Wide-body kg/h per engine and narrow-body base values, by waypoint phase
// 0..8, then the value of any other phase, then the narrow-body scale.
constexpr double kWideFlow[10] = {8000, 80, 7800, 2800, 500, 2800, 0, 2500, 50, 0};
constexpr double kNarrowFlow[10] = {100, 100, 65, 55, 15, 66, 20, 60, 60, 20};
constexpr double kWideScale = 0.0;
constexpr double kNarrowScale = 58.0;

// Indexed by the phase number, so the order must stay that of the phases 0 to 8. GetPofName does
// the range check before it reads here.
const char* const kPofNames[9] = {
    " POF ==> UNDETERMINED ", " POF ==> PREFLIGHT    ", " POF ==> TAKEOFF      ",
    " POF ==> CLIMB        ", " POF ==> CRUISE       ", " POF ==> DESCENT      ",
    " POF ==> APPROACH     ", " POF ==> GO_ARROUND   ", " POF ==> DONE         ",
};

// Expects a single reason bit, as HighestReason returns it. A combination of bits, or 0, falls
// through to the default text; 0 occurs when a calculation still pending from an earlier step is
// tried again and nothing new has come up.
const char* ReasonText(int reason) {
    switch (reason) {
        case CPerformanceManager::kRouteChange: return "Route change ........................";
        case CPerformanceManager::kNewCruiseAltitude: return "New Cruise altitude .................";
        case CPerformanceManager::kNewCostIndex: return "New Cost Index ......................";
        case CPerformanceManager::kNewWeight: return "New aircraft weight .................";
        case CPerformanceManager::kNewWind: return "New Wind value ..................... ";
        case CPerformanceManager::kSpeedLimitChange: return "Speed Limit change ................. ";
        case CPerformanceManager::kStepChange: return "Step Alt change .................... ";
        case CPerformanceManager::kNewHoldCircuit: return "New Hold Cicuit .................... ";
        default: return "Dont know why I am re-doing prediuctions ";
    }
}

// The highest bit of the reasons found, 0 for none.
int HighestReason(int reasons) {
    int highest = 0;
    // Doubling visits one bit at a time, so the reasons must be powers of two and kNewHoldCircuit
    // must stay the largest of them; a reason above it would never be found. With bits 1 and 4
    // both set the result is 4.
    for (int bit = 1; bit <= CPerformanceManager::kNewHoldCircuit; bit <<= 1)
        if (reasons & bit) highest = bit;
    return highest;
}

}  // namespace

void CPerformanceManager::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Performance Manager",
                        {"%Z% CPerformanceManager KT-P-0001-02-0001 $Revision: 1.14 $",
                         "%Z% Z26_PerformanceTables KT-P-0001-02-0001 $Revision: 1.14 $",
                         "%Z% Z26_PerformanceTablesStall KT-P-0001-02-0001 $Revision: 1.3 $",
                         "%Z% Z26_PerformanceTablesFuelBurn KT-P-0001-02-0001 $Revision: 1.4 $",
                         "%Z% Z26_PerformanceTablesDescent KT-P-0001-02-0001 $Revision: 1.2 $",
                         "%Z% PerfSpeedCalc KT-P-0001-02-0001 $Revision: 1.2 $"});
}

// No binding is needed to construct the object: the route and shared data come with Initialise,
// and Iterate returns at once while a pointer is null. The deviation filters made here are deleted
// by the destructor.
CPerformanceManager::CPerformanceManager() {
    RegisterRevisions();
    InitialiseClimbPredictions();
    recomputePending_ = recomputeRequested_ = predictionsEnabled_ = 0;
    rotationSlot_ = rotationWaypoint_ = 0;
    holdCircuits_ = costIndex_ = waypointCursor_ = 0;
    vnavEngaged_ = 0;
    rememberedV2_ = 0.0;
    secondary_ = 0;
    UseModel(false);
    CreateDeviationFilters();
}

CPerformanceManager::~CPerformanceManager() { DeleteDeviationFilters(); }

// All three pointers are tested before the first is stored, so a refused call leaves an earlier
// binding and its state untouched. The bound objects are used by every later step and must outlive
// that use.
bool CPerformanceManager::Initialise(const Binding& b) {
    if (!b.route || !b.routePerf || !b.fmc) {
        SetError("CPerformanceManager::Initialise", "NULL Ptr for RouteManager");
        return false;
    }
    route_ = b.route;
    routePerf_ = b.routePerf;
    fmc_ = b.fmc;
    ResetVerticalDeviation();
    routePerf_->RecomputeRequest = 0;
    // Must follow the binding: without fmc_ ResetPerformance returns half way, and the speed
    // limits, take-off altitudes and weight fields of the shared data would not be reset.
    ResetPerformance();
    frameCounter_ = 0;
    windWatch_.SetInt(0).Acknowledge();
    previousPhase_ = CPhaseOfFlight::FMS_POF_DONE;
    predictionsEnabled_ = 0;
    pseudoUpdateNeeded_ = calculationsDone_ = 0;
    pseudoCounter_ = 0;
    holdCircuits_ = 0;
    waypointCursor_ = 0;
    // Selects the wide-body model whatever was chosen before, so SetNarrowBodyModel has to be
    // called after Initialise to have an effect.
    SetWideBodyModel();
    return true;
}

void CPerformanceManager::SetWideBodyModel() { UseModel(false); }

void CPerformanceManager::SetNarrowBodyModel() { UseModel(true); }

// The model flag, the characteristic speeds, the schedule defaults and the fuel flow values change
// together here. Setting narrowBody_ alone would mix the tables of one type with the flows of the
// other.
void CPerformanceManager::UseModel(bool narrow) {
    narrowBody_ = narrow ? 1 : 0;
    if (narrow) charSpd_.ClearWideBody();
    else charSpd_.SetWideBody();
    // The length copied is that of the destination, here and for the flows below, so a member made
    // longer needs both of its source tables made longer too, or the copy reads past their end.
    std::memcpy(scheduleDefaults_, narrow ? kNarrowSchedule : kWideSchedule, sizeof scheduleDefaults_);
    std::memcpy(phaseFlow_, narrow ? kNarrowFlow : kWideFlow, sizeof phaseFlow_);
    flowScale_ = narrow ? kNarrowScale : kWideScale;
}

// Works before a binding exists: the object's own state is reset first, and the part that writes
// to the shared data is skipped while fmc_ is null.
void CPerformanceManager::ResetPerformance() {
    DefaultWeights();
    ResetDescentSpeed();
    cruiseAltitude_ = descentAltitude_ = 0.0;
    climbLevelOffValid_ = descentLevelOffValid_ = 0;
    greenDotCas_ = greenDotTas_ = greenDotMach_ = 0.0;
    for (double& k : takeOffKnots_) k = 0.0;
    messagePending_ = 0;
    message_[0] = '\0';
    rotationSlot_ = 0;
    frameCounter_ = 0;
    previousPhase_ = CPhaseOfFlight::FMS_POF_DONE;
    descentSpeedLimitEnabled_ = 1;
    predictionsEnabled_ = 0;
    recomputeRequested_ = 0;
    if (!fmc_) return;
    DefaultSpeedLimits();
    InitTakeOffAltitudes();
    fmc_->VappEntered = 0;
    // Clears everything declared in FmcSharedData from ZeroFuelWeight up to and including
    // GrossWeightCgValid. The span depends on the declaration order there: a field put between the
    // two is zeroed as well, and one moved out of the span keeps its old value. Whatever the two
    // calls above set inside the span is cleared again here.
    auto* first = reinterpret_cast<unsigned char*>(&fmc_->ZeroFuelWeight);
    auto* last = reinterpret_cast<unsigned char*>(&fmc_->GrossWeightCgValid) + sizeof fmc_->GrossWeightCgValid;
    std::memset(first, 0, static_cast<std::size_t>(last - first));
}

// A zero airGround word means airborne. Without shared data the aircraft counts as not in flight.
bool CPerformanceManager::InFlight() const { return fmc_ && fmc_->FmsInput.airGround == 0; }

// Reads the phase last stored by Iterate, not the live input. During a reposition Iterate returns
// before storing it, so this keeps the phase from before. A value above 8 reads as 0.
int CPerformanceManager::Phase() const { return static_cast<int>(input_.fmgsPhase <= 8 ? input_.fmgsPhase : 0); }

// Does not test fmc_ itself; the caller must have done so, as Iterate does on entry.
bool CPerformanceManager::InputsComplete() const {
    return fmc_->FromTo.Valid && fmc_->CruiseFlightLevelText.Valid && fmc_->CostIndex.Valid && fmc_->Zfw.Valid;
}

// ---- The step ------------------------------------------------------------------------------

void CPerformanceManager::Iterate(const IterateRecord& record) {
    if (!fmc_ || !route_ || !routePerf_) return;
    // A phase word outside 0..8 is no phase: nothing runs for it.
    const int phase = record.fmgsPhase <= 8 ? static_cast<int>(record.fmgsPhase) : 0;
    const bool vnav = fmc_->FmsInput.vnavEngaged != 0;
    // Has to be compared before vnavEngaged_ is overwritten on the next line, or no edge would
    // ever be seen. Engaging and disengaging both count as an edge.
    const bool vnavEdge = vnav != (vnavEngaged_ != 0);
    vnavEngaged_ = vnav ? 1 : 0;
    if ((phase == CPhaseOfFlight::FMS_POF_CLIMB || phase == CPhaseOfFlight::FMS_POF_DESCENT) && vnavEdge)
        RequestRecompute();
    // Done ahead of the reposition and busy returns, so the vertical deviation and the altitude
    // profile are kept up on the steps that stop there too.
    if (phase == CPhaseOfFlight::FMS_POF_DESCENT || phase == CPhaseOfFlight::FMS_POF_APPROACH)
        UpdateVerticalDeviation();
    else
        ResetVerticalDeviation();
    UpdateAltitudeProfile();
    // During a reposition nothing below runs: the inputs are not stored, no fuel is planned and a
    // route change is left with the route manager. The previous phase is still followed, so the
    // end of the reposition does not look like a phase change.
    if (routePerf_->RepositionFlag) {
        previousPhase_ = phase;
        return;
    }

    input_.fmgsPhase = static_cast<std::uint32_t>(phase);
    input_.groundSpeed = FiniteOr(record.groundSpeed, 0.0);
    input_.standardAltitude = FiniteOr(record.standardAltitude, 0.0);
    input_.baroAltitude = FiniteOr(record.baroAltitude, 0.0);
    PlanFuel();
    UpdateTakeOffAltitudeFlags(input_.baroAltitude);

    const bool complete = InputsComplete();
    // Any one of the three holds back the slot tasks, the counters and the calculation for this
    // step; they carry on from where they stood once all three are clear.
    const bool busy = fmc_->PerfLockout || fmc_->NearToWaypoint || !route_->IsRouteUpdateDone();
    // A change of the plan stays with the route manager while no calculation
    // may start: taken here it would be lost.
    const bool routeChange = !busy && route_->TakeRouteChange();
    if (busy) {
        // Near the TO waypoint no calculation starts, but the deviation from
        // the descent path is still measured: the path bends at the
        // waypoints, and the descent flies by it there too.
        if (fmc_->NearToWaypoint &&
            (phase == CPhaseOfFlight::FMS_POF_DESCENT || phase == CPhaseOfFlight::FMS_POF_APPROACH))
            MonitorDescent();
        previousPhase_ = phase;
        return;
    }

    const bool vnavEngaged = vnav;
    switch (phase) {
        case CPhaseOfFlight::FMS_POF_CRUISE:
            // Farther than 150 NM from the TO waypoint, or without VNAV, the scan is neither run
            // nor reset in the cruise; the reset belongs to the phases of the default case.
            if (route_->GetDistanceToToWayPoint() < kSteepPathRange && vnavEngaged) CheckTooSteepPath();
            break;
        case CPhaseOfFlight::FMS_POF_DESCENT:
        case CPhaseOfFlight::FMS_POF_APPROACH:
            if (vnavEngaged) CheckTooSteepPath();
            break;
        default: ResetTooSteepScan(); break;
    }
    if (routePerf_->RouteUpdated) {
        UpdateFuelOnBoardPredictions();
        route_->ClearRouteUpdated();
    }
    if (route_->IsSequencePerfUpdateRequested()) {
        route_->ClearSequencePerfUpdate();
        UpdateFuelOnBoardPredictions();
    }
    // In the climb the predictions follow the aircraft: computed again from
    // the present altitude, speed and weight at short intervals, so that the
    // T/C closes on where the aircraft levels off whatever the tables gave.
    if (phase == CPhaseOfFlight::FMS_POF_CLIMB && InFlight()) {
        // Busy steps return earlier and are not counted, so the interval is in steps that got this
        // far. Leaving the climb, or being on the ground, starts it from zero again.
        if (++climbRefreshSteps_ >= kClimbRefreshSteps) {
            climbRefreshSteps_ = 0;
            RequestRecompute();
        }
    } else {
        climbRefreshSteps_ = 0;
    }

    const int planned = GetLastPredictionSlot();
    // The slot is advanced before it is used: after a reset the first step runs slot 1, and slot 0
    // comes at the end of the first round. Each full round moves rotationWaypoint_ on by one,
    // through 0 to the last prediction slot inclusive.
    if (++rotationSlot_ >= kRotationSlots) {
        rotationSlot_ = 0;
        if (++rotationWaypoint_ > planned) rotationWaypoint_ = 0;
    }
    if (++frameCounter_ > kFrameCounterWrap) frameCounter_ = 0;
    const double fcuAltitude = static_cast<double>(fmc_->FmsInput.fcuAltitude);

    bool speedLimitChange = false;
    int reasons = RunSlotTask(rotationSlot_, complete, fcuAltitude, &speedLimitChange);

    // One waypoint is checked per step, to spread the work. With 3 planned the cursor runs 0, 1,
    // 2, 0; unlike rotationWaypoint_ it does not reach the planned number itself. With none
    // planned it stays at 0.
    if (++waypointCursor_ >= planned) waypointCursor_ = 0;
    if (waypointCursor_ < 0) waypointCursor_ = 0;
    switch (phase) {
        case CPhaseOfFlight::FMS_POF_CLIMB: CheckClimbConstraint(waypointCursor_); break;
        case CPhaseOfFlight::FMS_POF_DESCENT: CheckDescentConstraint(waypointCursor_); break;
        default: CheckCruiseConstraint(waypointCursor_); break;
    }
    UpdateCharacteristicSpeeds();

    if (calculationsDone_) ++pseudoCounter_;
    // A speed limit change goes ahead at once, past both the wait and the discontinuity test.
    // Otherwise the refresh waits for the count and for a plan without a discontinuity.
    pseudoUpdateNeeded_ = (pseudoCounter_ > kPseudoFrames && !route_->HasDiscontinuity()) || speedLimitChange;
    if (pseudoUpdateNeeded_ && complete) {
        UpdatePseudoWaypoints();
        SetHoldSpeeds();
        pseudoUpdateNeeded_ = 0;
        pseudoCounter_ = 0;
        calculationsDone_ = 0;
        SetHelpText("Psuedo Waypoint Update");
    }

    // Latched: once all inputs have been complete, losing one of them later does not stop the
    // predictions. ResetPerformance takes the latch off. The pseudo-waypoint refreshes still ask
    // for complete inputs at the time.
    predictionsEnabled_ = complete || predictionsEnabled_ ? 1 : 0;
    if (!predictionsEnabled_) {
        routePerf_->RecomputeRequest = kRecomputeRequestNoPredictions;
        fmc_->PredictionsInvalid = 1;
        previousPhase_ = phase;
        return;
    }
    fmc_->PredictionsInvalid = 0;
    // A route change that arrives while a calculation is pending adds no reason of its own, as the
    // pending one will work on the changed plan. An explicit request is reported as a route change
    // as well.
    if ((routeChange && !recomputePending_) || recomputeRequested_) reasons |= kRouteChange;
    if (stepChanged_) reasons |= kStepChange;
    // The flag outlives this step: it is cleared after a calculation that succeeded, so a refused
    // one is tried again on the following steps even though the reasons found then are empty.
    if (reasons) recomputePending_ = 1;
    const int reason = HighestReason(reasons);
    if (recomputePending_) {
        log_.WriteLine("");
        log_.WriteLine("");
        log_.WriteLine(
            "       +++++++++++++++++++++++ START PERFORMANCE CALCS +++++++++++++++++++++++++++++++++++++");
        LogRecomputeReason(reason);
        // The winds are taken again right before the calculation, whatever its reason, so it does
        // not depend on when slot 5 last ran.
        UpdateWinds();
        if (DoPerformanceCalculations(rotationSlot_)) {
            recomputePending_ = 0;
            routePerf_->RecomputeRequest = kRecomputeRequestDone;
            // Cleared on success alone, like the pending flag, so a step change is not lost when
            // the calculation is refused.
            stepChanged_ = 0;
            ++calculationCount_;
            lastReason_ = reason;
        }
        log_.WriteLine(
            "      +++++++++++++++++++++++ END PERFORMANCE CALCS ++++++++++++++++++++++++++++++++++++++++");
        log_.WriteLine("");
        log_.WriteLine("");
        calculationsDone_ = 1;
        // The calculation took the speed-limit points out of the plan; they
        // go back in at once, placed by the predictions just made, so that
        // the plan is never shown, nor its legs timed, without them, and the
        // point being flown to in the climb stays the TO waypoint through
        // every refresh of the climb predictions. The pseudo-waypoint
        // refresh after the calculation still comes and places them again.
        if (complete && !route_->HasDiscontinuity()) {
            UpdatePseudoWaypoints();
            SetHoldSpeeds();
        }
    }
    previousPhase_ = phase;
    // Reached by steps that run to the end. The earlier returns skip it, so a request made during
    // a busy step, or before the predictions are enabled, is still there for the first step that
    // gets through.
    recomputeRequested_ = 0;
}

// Runs the one task of this slot and returns the recompute reasons it found as a combination of
// bits, 0 for none. speedLimitChange is set to true but never to false here, so the caller has to
// initialise it.
int CPerformanceManager::RunSlotTask(int slot, bool complete, double fcuAltitude, bool* speedLimitChange) {
    int reasons = 0;
    switch (slot) {
        case 0: {
            if (CheckSpdLimits()) {
                reasons |= kSpeedLimitChange;
                *speedLimitChange = true;
            }
            const int costIndex = fmc_->CostIndex.Value;
            if (costIndex != costIndex_) reasons |= kNewCostIndex;
            costIndex_ = costIndex;
            break;
        }
        case 1: {
            if (weightChanged_) reasons |= kNewWeight;
            // Taken here alone: slot 4 leaves it, so that an entry made
            // between the two slots is seen next time round.
            weightChanged_ = 0;
            // A cruise altitude that is not finite falls back to the remembered one and so counts
            // as unchanged. The mark tested below is asked for only when the altitude is the same;
            // beside a new altitude it is left for the next round.
            const double cruise = FiniteOr(fmc_->CruiseAltitude, cruiseAltitude_);
            if (cruise != cruiseAltitude_) reasons |= kNewCruiseAltitude;
            else if (TakeCruiseLevelMark()) reasons |= kNewCruiseAltitude;
            cruiseAltitude_ = cruise;
            break;
        }
        case 2:
            ComputeDescentIntercept();
            SetIlsInterceptSpeed();
            break;
        case 3:
            // Each change of the hold circuit count calls for new predictions, because every
            // circuit flown alters the fuel and time for the rest of the plan.
            if (fmc_->Hold.Circuit != holdCircuits_) reasons |= kNewHoldCircuit;
            holdCircuits_ = fmc_->Hold.Circuit;
            PlanAllWaypoints();
            break;
        case 4:
            ComputeGreenDot();
            if (complete) {
                UpdateRta();
                ComputeDescentLevelOff(fcuAltitude);
            }
            WeightsFromFuelPlan();
            UpdateWeights();
            break;
        case 5:
            windWatch_.SetInt(fmc_->WindRequest);
            if (windWatch_.Changed()) {
                UpdateWinds();
                reasons |= kNewWind;
            } else if (frameCounter_ == kWindRefreshFrame) {
                // This refresh gives no reason, so by itself it starts no calculation. It happens
                // when slot 5 falls on the step at which the frame counter stands at 990.
                UpdateWinds();
            }
            break;
        case 6:
            // Iterate has already stored this step's phase, so Phase() agrees with it here. In the
            // other phases the monitor is marked invalid, so that no old descent value stays on
            // show.
            if (Phase() == CPhaseOfFlight::FMS_POF_DESCENT || Phase() == CPhaseOfFlight::FMS_POF_APPROACH)
                MonitorDescent();
            else
                SetDescentMonitorValid(false);
            break;
        case 7:
            ComputeFuelSum();
            ComputeExtraFuel();
            if (complete) {
                UpdateTripAndReserve();
                ComputeClimbLevelOff(fcuAltitude);
                ComputeMinimumDestinationFuel();
            }
            break;
        // All slots from 8 up to the end of the rotation come here. The speed limit points are
        // left alone while the route manager is still updating the route.
        default:
            if (route_->IsRouteUpdateDone()) route_->UpdateSpeedLimitWayPoints();
            break;
    }
    return reasons;
}

void CPerformanceManager::LogRecomputeReason(int reason) {
    log_.WriteLine("");
    log_.WriteLine("Beacuse =>");
    log_.WriteLine("");
    log_.WriteLine(ReasonText(reason));
    log_.WriteLine("");
}

// Takes pending speed limit entries into the limits in use and tells whether a recompute is
// needed. Slot 0 calls it, so an entry waits for up to one round of the rotation.
bool CPerformanceManager::CheckSpdLimits() {
    bool changed = false;
    SpeedLimitData& limits = fmc_->SpeedLimits;
    SpeedLimitEntry& climb = fmc_->SpeedLimitEntries[0];
    if (climb.Set) {
        if (std::isfinite(climb.Speed) && std::isfinite(climb.Altitude)) {
            limits.ClimbSpeed = climb.Speed;
            limits.ClimbAltitude = climb.Altitude;
            changed = true;
        }
        // Cleared even when the values were not finite: such an entry is dropped, the limit in use
        // stays, and the entry is not tried again every round.
        climb.Set = 0;
    }
    SpeedLimitEntry& descent = fmc_->SpeedLimitEntries[1];
    if (descent.Set) {
        if (std::isfinite(descent.Speed) && std::isfinite(descent.Altitude)) {
            limits.DescentSpeed = descent.Speed;
            limits.DescentAltitude = descent.Altitude;
            changed = true;
        }
        descent.Set = 0;
    }
    const double v2 = static_cast<double>(fmc_->V2);
    if (std::fabs(v2 - rememberedV2_) > 0.5) changed = InFlight();
    rememberedV2_ = v2;
    if (changed)
        log_.Log("CPerformanceManager::CheckSpdLimits->Changing speed limit to %f at %f or new V2 speed",
                 limits.ClimbSpeed * kKnotsPerMs, limits.ClimbAltitude * kFeetPerMetre);
    return changed;
}

void CPerformanceManager::UpdateAltitudeProfile() {
    TopOfClimbRecord& r = fmc_->TopOfClimb;
    // The order is fixed for the readers of the record: the cruise altitude at 0, the four step
    // altitudes at 1 to 4, the descent altitude at 5. A step altitude that is not finite is stored
    // as 0.
    r.Values[0] = cruiseAltitude_;
    for (int i = 0; i < 4; ++i) r.Values[1 + i] = FiniteOr(fmc_->Steps[i].Altitude, 0.0);
    r.Values[5] = descentAltitude_;
}

void CPerformanceManager::SetIlsInterceptSpeed() {
    routePerf_->IlsValue = fmc_->Zfw.Valid ? kIlsSpeedWithZfw : kIlsSpeedDefault;
}

// ---- The full calculation ------------------------------------------------------------------

bool CPerformanceManager::DoPerformanceCalculations(int) {
    if (!fmc_ || !route_) return false;
    // The finite test is needed beside the comparison: NaN < 10 is false, so a NaN limit would
    // otherwise pass into the climb predictions.
    if (fmc_->SpeedLimits.ClimbSpeed < kMinClimbSpeedLimit || !std::isfinite(fmc_->SpeedLimits.ClimbSpeed))
        DefaultSpeedLimits();
    // Comes before anything is deleted, so that a refused calculation leaves the T/C and T/D in
    // the plan. The false return keeps the calculation pending in Iterate.
    if (!route_->IsRouteUpdateDone()) {
        log_.WriteLine("CPerformanceManager::DoPerformanceCalculations->Route Update Not Yet Done No Calcs this time");
        return false;
    }
    const int phase = Phase();
    log_.Log("Current POF is %s", GetPofName(phase));
    route_->DumpWayPoints();
    ClearClimbPredictionFlags();
    // The old T/C and T/D are taken out before the waypoints are planned and the phase is
    // computed, so that the new predictions do not run over points placed by the last ones.
    route_->DeleteTopOfClimb();
    route_->DeleteTopOfDescent();
    PlanAllWaypoints();
    // Iterate stores the phase at the end of its step, after this call, so this is still the phase
    // of the step before. It differs from the current one just when the calculation falls on the
    // step of the phase change, or after a reset.
    const int previous = previousPhase_;
    switch (phase) {
        case CPhaseOfFlight::FMS_POF_PREFLIGHT: PerformPreFlightPhase(previous); break;
        case CPhaseOfFlight::FMS_POF_TAKEOFF: PerformTakeoffPhase(previous); break;
        case CPhaseOfFlight::FMS_POF_CLIMB: PerformClimbPhase(previous); break;
        case CPhaseOfFlight::FMS_POF_CRUISE: PerformCruisePhase(previous); break;
        case CPhaseOfFlight::FMS_POF_DESCENT: PerformDescentPhase(previous); break;
        case CPhaseOfFlight::FMS_POF_APPROACH: PerformApproachPhase(previous); break;
        case CPhaseOfFlight::FMS_POF_GO_AROUND: PerformGoArroundPhase(previous); break;
        case CPhaseOfFlight::FMS_POF_DONE: PerformDonePhase(previous); break;
        // The undetermined phase runs no predictions, yet the method returns true, so Iterate
        // takes the calculation as done and does not repeat it every step.
        default: break;
    }
    route_->DumpWayPoints();
    return true;
}

// Sets the weights, runway speed and altitude and the thrust reduction and acceleration altitudes,
// which the climb predictions start from. It has to run before them.
void CPerformanceManager::PreparePreflightPredictions() {
    UpdateWeightsFromFuel();
    SetRunwaySpeed(routePerf_->V2Speed);
    SetRunwayAltitude();
    SetThrRedAltInUse();
    SetAccAltInUse();
}

void CPerformanceManager::PerformPreFlightPhase(int) {
    log_.WriteLine("CPerformanceManager::PerformPreFlightPhase....");
    PreparePreflightPredictions();
    ComputeOptimumLevels();
    // Climb, descent, then cruise: the take-off and climb phases keep the same order, with the
    // cruise computed once both of its ends have been.
    DoClimbPredictions();
    DoDescentPredictions2();
    DoCruisePredictions();
    UpdateApproachSpeeds();
    char time[6];
    FormatUtcTime(time, static_cast<long long>(fmc_->FmsInput.clockTime));
    CopyText(fmc_->PreFlightWork.Text[0], time, 6);
}

// Unlike the preflight phase, this leaves the weights, the runway values and the optimum levels as
// they were last set.
void CPerformanceManager::PerformTakeoffPhase(int) {
    log_.WriteLine("CPerformanceManager::PerformTakeoffPhase....");
    SetThrRedAltInUse();
    DoClimbPredictions();
    DoDescentPredictions2();
    DoCruisePredictions();
    UpdateApproachSpeeds();
}

void CPerformanceManager::PerformClimbPhase(int) {
    log_.WriteLine("CPerformanceManager::PerformClimbPhase....");
    SetAccAltInUse();
    ComputeOptimumLevels();
    DoClimbPredictions();
    DoDescentPredictions2();
    DoCruisePredictions();
    UpdateApproachSpeeds();
}

void CPerformanceManager::PerformCruisePhase(int previous) {
    log_.WriteLine("CPerformanceManager::PerformCruisePhase....");
    // True when the calculation falls on the very step that entered the cruise. No climb
    // predictions are run in this phase, so the climb is not computed again behind the aircraft.
    if (previous != CPhaseOfFlight::FMS_POF_CRUISE) route_->DeleteTopOfClimb();
    ComputeOptimumLevels();
    DoDescentPredictions2();
    DoCruisePredictions();
    UpdateApproachSpeeds();
}

void CPerformanceManager::PerformDescentPhase(int) {
    log_.WriteLine("CPerformanceManager::PerformDescentPhase....");
    DoDescentPerformance();
    UpdateApproachSpeeds();
}

// No predictions are run in the approach; the go-around is prepared instead, and the approach
// speeds stay as the earlier phases left them.
void CPerformanceManager::PerformApproachPhase(int) {
    log_.WriteLine("CPerformanceManager::PerformApproachPhase....");
    PrepareGoAround();
}

void CPerformanceManager::PerformGoArroundPhase(int) {
    log_.WriteLine("CPerformanceManager::PerformGoArroundPhase....");
    ComputeOptimumLevels();
    DoGoAroundPredictions();
    DoClimbPredictions();
    DoCruisePredictions();
}

void CPerformanceManager::PerformDonePhase(int) { log_.WriteLine("CPerformanceManager::PerformDonePhase...."); }

// Keeps just the computed points that still lie ahead in the phase: up to the cruise both speed
// limit points, in the descent the descent and ILS deceleration points, and in every other phase
// none. It changes the route, so it does nothing while a route update is under way.
void CPerformanceManager::UpdatePseudoWaypoints() {
    if (!route_->IsRouteUpdateDone()) return;
    switch (Phase()) {
        case CPhaseOfFlight::FMS_POF_PREFLIGHT:
        case CPhaseOfFlight::FMS_POF_TAKEOFF:
        case CPhaseOfFlight::FMS_POF_CLIMB:
        case CPhaseOfFlight::FMS_POF_CRUISE:
            UpdateClimbSpeedLimitWaypoint();
            // With the flag off the point is not refreshed, but one already in the plan is not
            // deleted here either.
            if (descentSpeedLimitEnabled_) UpdateDescentSpeedLimitWaypoint();
            break;
        case CPhaseOfFlight::FMS_POF_DESCENT:
            route_->DeleteClbAccel();
            if (descentSpeedLimitEnabled_) UpdateDescentSpeedLimitWaypoint();
            route_->UpdateIlsDecel();
            break;
        default:
            route_->DeleteClbAccel();
            route_->DeleteDesDecel();
            route_->DeleteIlsDecel();
            break;
    }
}

// ---- Messages, names and markers -------------------------------------------------------------

bool CPerformanceManager::TakeScratchPadMessage(char* out, int size, int* colour) {
    if (!out || size < 1) return false;
    // The colour is written even when no message is waiting and false is returned; the text is
    // written only with a true return. Taking the message clears it, so each is delivered once.
    if (colour) *colour = messageColour_;
    if (!messagePending_) return false;
    CopyText(out, message_, size);
    messagePending_ = 0;
    return true;
}

// There is room for one message: a new one replaces an earlier one that has not been taken yet. A
// null text leaves the waiting message as it is.
void CPerformanceManager::PostScratchPadMessage(const char* text, int colour) {
    if (!text) return;
    CopyText(message_, text, sizeof message_);
    messageColour_ = colour;
    messagePending_ = 1;
}

void CPerformanceManager::SetHelpText(const char* text) {
    if (!text || !fmc_ || !fmc_->HelpText) return;
    CopyText(fmc_->HelpText, text, kHelpTextSize);
    fmc_->HelpText[kHelpTextSize] = 1;  // the record's updated flag
}

// The text lives in a member buffer that the next call overwrites, so a caller that keeps it must
// copy it.
const char* CPerformanceManager::GetPofName(int phase) {
    CopyText(pofName_, phase >= 0 && phase <= 8 ? kPofNames[phase] : " POF ==> Default      ", sizeof pofName_);
    return pofName_;
}

bool CPerformanceManager::GetClimbLevelOffMarker(MarkerRecord* out) {
    if (!out || !fmc_) return false;
    const double selected = static_cast<double>(fmc_->FmsInput.fcuAltitude) * kFcuFeetToMetres;
    // No marker when the selected altitude is within 500 ft of the cruise altitude, as the T/C
    // already shows that level-off. With a cruise altitude of 10668 m a word of 350 gives no
    // marker, while 330 gives 10058.4 m, 609.6 m away, and does. Written as a negated comparison
    // so that a NaN altitude gives none either.
    if (!(std::fabs(selected - cruiseAltitude_) >= kLevelOffMargin)) return false;
    out->latitude = climbLevelOff_[0];
    out->longitude = climbLevelOff_[1];
    out->kind = 0;
    // The record has been filled by now even when this is false, with a position that is then not
    // valid, so the caller must go by the return value.
    return climbLevelOffValid_ != 0;
}

// Unlike the climb marker, this makes no altitude test of its own and rests on the valid flag
// alone. The kind, 1 here and 0 for the climb, tells the two apart.
bool CPerformanceManager::GetDescentLevelOffMarker(MarkerRecord* out) {
    if (!out) return false;
    out->latitude = descentLevelOff_[0];
    out->longitude = descentLevelOff_[1];
    out->kind = 1;
    return descentLevelOffValid_ != 0;
}

// ---- Debug values --------------------------------------------------------------------------

double CPerformanceManager::DebugFuelFlow(double weight, double tas, double altitude, double mach) {
    // Every phase but the cruise uses the value 2, the descent included, so the figure shown there
    // is not a descent flow.
    const int phase = Phase() == CPhaseOfFlight::FMS_POF_CRUISE ? 3 : 2;
    return FuelFlowModel({phase, weight, tas, altitude, mach});
}

double CPerformanceManager::DebugClimbRate(double altitude, double speed, double weight) {
    // The query goes to the tables of the model that UseModel selected last, so the same arguments
    // give another answer after a change of model.
    const PerformanceQuery q{altitude, speed, weight, 1.0};
    return narrowBody_ ? narrowTables_.GetClimbRate(q) : wideTables_.GetClimbRate(q);
}

double CPerformanceManager::DebugDescentRate(double altitude, double speed, double weight) {
    const PerformanceQuery q{altitude, speed, weight, 1.0};
    return narrowBody_ ? narrowTables_.GetDescentRate(q) : wideTables_.GetDescentRate(q);
}
