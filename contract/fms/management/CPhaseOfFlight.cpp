/*
 * Turns the aircraft's state in the generic block into a general phase word and feeds the FMGS and
 * ECAM phase decisions. A pass refreshes the timers, applies a start condition once per
 * reposition, reads the inputs, derives the conditions, decides the general phase and hands it to
 * the FMGS machine. A pending request is written last, so it wins over what the pass decided.
 * Timers, conditions, latches and requests are shared by the instances, while the engine timer and
 * the flown flag belong to one instance. While the aircraft is being placed onto the ground, the
 * decisions are skipped and the words hold.
 */
#include "CPhaseOfFlight.h"

#include <cmath>

#include "BlockField.h"
#include "FiniteField.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "PedestalPanelAreas.h"
#include "PhaseOfFlightOut.h"
#include "TerrainOut.h"
#include "ThrottleBoxOut.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"

namespace {

CPhaseOfFlight::SharedState g_shared{};

// Puts the timers at zero and the aircraft on the ground. Latches, conditions and requests are not
// touched, so a pending request outlives the reset.
void ResetShared() {
    g_shared.groundTimer = 0.0;
    g_shared.airTimer = 0.0;
    g_shared.onGroundOver10s = false;
    g_shared.onGroundOver30s = false;
    g_shared.onGround = true;
    g_shared.startConditionApplied = false;
    g_shared.groundPlacing = false;
    g_shared.groundPlacingTime = 0.0;
}

// One row gives the two timers (s) and the three phase words to write, as numbers of the header's
// phase enums.
struct StartCondition {
    double groundTimer;
    double airTimer;
    std::uint32_t general;
    std::uint32_t fmgs;
    std::uint32_t ecam;
};
// Indexed by the block's start condition. Row 2, for example, is in the air: general 5 (climb),
// FMGS 3 (climb), ECAM 6 (airborne). Its air timer of 100 s is just short of the "more than 100"
// test for having flown, so the next airborne step passes it.
constexpr StartCondition kStartConditions[7] = {
    {500.0, 0.0, 2, 1, 2}, {350.0, 0.0, 1, 1, 1}, {0.0, 100.0, 5, 3, 6}, {500.0, 0.0, 1, 1, 1},
    {0.0, 100.0, 6, 4, 6}, {0.0, 100.0, 7, 5, 6}, {0.0, 100.0, 8, 6, 6},
};

// Block fields the pass reads.
// double, m/s, positive down
constexpr std::size_t kVelocityDown =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.velocityDown);
constexpr std::size_t kEngineSpeed[2] = {engines_out::OutputField(0, offsetof(EngineOutputArea, n1)),
                                         engines_out::OutputField(1, offsetof(EngineOutputArea, n1))};
constexpr std::size_t kEngineRunning[2] = {engines_out::kEngine1Running, engines_out::kEngine2Running};
constexpr std::size_t kLeverZone[2] = {lever_fields::Detent(0), lever_fields::Detent(1)};
// The landing gear's leg position codes, nose, left main, right main.
constexpr std::size_t LegPositionCode(int leg) {
    // Inside offsetof, leg names the member array; only the multiplication uses the parameter.
    return GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg) +
           sizeof(GearExtensionArea::LegRecord) * static_cast<std::size_t>(leg) +
           offsetof(GearExtensionArea::LegRecord, positionCode);
}
constexpr std::size_t kGearState[3] = {LegPositionCode(0), LegPositionCode(1), LegPositionCode(2)};
// Bytes 1 and 2 only; byte 0 plays no part in the on-ground decision.
constexpr std::size_t kMainGearOnGround[2] = {undercarriage_fields::kOnGroundBytes[1], undercarriage_fields::kOnGroundBytes[2]};
// The same record at two offsets; UpdateConditions takes the brake as set when either one says so.
constexpr std::size_t kParkingBrake[2] = {ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn),
                                         ParkBrakeOutputs::kNarrowBodyOffset + offsetof(ParkBrakeOutputs, parkBrakeOn)};
constexpr std::uint32_t kZoneFlexMct = 4, kZoneToga = 5, kZoneFlexToToga = 8;

// Counted in model steps, not passes: with a pass every fourth step this covers about the first
// dozen passes.
constexpr int kWarmUpSteps = 50;
constexpr double kWarmUpGroundTime = 100.0;  // s
constexpr double kEngineRunningSpeed = 18.0;  // %
constexpr double kEnginesOnTime = 10.0;       // s
constexpr double kTaxiSpeed = 25.72228166927319;  // 50 kt
constexpr double kClimbCeiling = 5000.0;          // m
constexpr double kLevelRate = 1.0;                // m/s
constexpr double kDescentRate = 2.0;              // m/s down
constexpr double kLandingHeight = 500.0;          // m
constexpr double kRollOutSpeed = 10.0;            // m/s
constexpr double kFlyingHeight = 20.0;            // m
constexpr double kGroundPlacingLimit = 5.0;       // s a placing onto the ground holds the phases at most

bool Byte(const void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset) != 0; }

}  // namespace

const CPhaseOfFlight::SharedState& CPhaseOfFlight::Shared() { return g_shared; }

CPhaseOfFlight::CPhaseOfFlight() {
    nameText_[0] = '\0';
    log_.OpenIfNeeded();
}

// Binding resets the timers that the other instances use too, so binding a further object in
// flight restarts them for all. The FMGS word is left as it is.
CPhaseOfFlight::CPhaseOfFlight(void* block) : block_(block) {
    nameText_[0] = '\0';
    log_.OpenIfNeeded();
    if (block_) {
        SetField<std::uint32_t>(block_, phase_of_flight::kGeneralPhase, kParked);
        SetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase, kEcamParked);
    }
    ResetShared();
}

CPhaseOfFlight::~CPhaseOfFlight() { log_.CloseLogFile(); }

// ---- Set and request operations ------------------------------------------------------------------

void CPhaseOfFlight::SetPhaseOfFlight(std::uint32_t phase) {
    if (block_) SetField<std::uint32_t>(block_, phase_of_flight::kGeneralPhase, phase);
}

// Takes effect at once, but the next pass may decide otherwise. The Request operations instead
// write after the decisions.
void CPhaseOfFlight::SetPhaseOfFlightForFmgs(std::uint32_t phase) {
    if (!block_) return;
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, phase);
    log_.Log("<POF>CPhaseOfFlight::SetPhaseOfFlightForFmgs set to %s ", GetFmgsPhaseName(phase));
}

void CPhaseOfFlight::SetPhaseOfFlightForEcam(std::uint32_t phase) {
    if (!block_) return;
    SetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase, phase);
    log_.Log("<POF>CPhaseOfFlight::SetPhaseOfFlightForEcam called");
}

void CPhaseOfFlight::RequestGeneralPhase(std::uint32_t phase) {
    if (!block_) return;
    // Marks the start condition as done, so that a reposition already in progress does not write
    // its table row over this request's timers and words.
    g_shared.startConditionApplied = true;
    g_shared.requestedGeneral = phase;
    g_shared.generalRequested = true;
    g_shared.requestPending = true;
}

void CPhaseOfFlight::RequestEcamPhase(std::uint32_t phase) {
    if (!block_) return;
    g_shared.startConditionApplied = true;
    g_shared.requestedEcam = phase;
    g_shared.ecamRequested = true;
    g_shared.requestPending = true;
}

// The timers must fit the requested phase, or the next pass would judge it by the old ones. A
// phase not listed in the switch leaves them alone.
void CPhaseOfFlight::SetPresetCondition(std::uint32_t phase) {
    if (!block_) return;
    switch (phase) {
        case FMS_POF_UNDETERMINED:
        case FMS_POF_PREFLIGHT:
        case FMS_POF_DONE:
            g_shared.groundTimer = 200.0;
            g_shared.airTimer = 0.0;
            // Set directly because UpdateTimers derives this flag only in the next pass; 200 s
            // then gives the same answer.
            g_shared.onGroundOver30s = true;
            g_shared.onGround = true;
            break;
        case FMS_POF_TAKEOFF:
        case FMS_POF_CLIMB:
        case FMS_POF_DESCENT:
        case FMS_POF_APPROACH:
        case FMS_POF_GO_AROUND:
            g_shared.groundTimer = 0.0;
            // Above the 100 s limit, so a following pass that is loading or still airborne also
            // marks the aircraft as flown.
            g_shared.airTimer = 500.0;
            g_shared.onGroundOver30s = false;
            g_shared.onGround = false;
            break;
        default:
            break;
    }
    g_shared.startConditionApplied = true;
    g_shared.requestedFmgs = phase;
    g_shared.fmgsRequested = true;
    g_shared.requestPending = true;
}

// The gear's bytes and the flight model's outputs read in the placing's reset
// step and the step after it are still the air's: a pass there found the
// aircraft flying with its slats out and took the general phase to CLIMB,
// which nothing on the ground with the parking brake set changes, and the
// FMGS phase with it, where the V speeds are not given (Auto T/O refused)
// and Take Off Position is not offered; the ECAM phase went on to TAKEOFF.
void CPhaseOfFlight::PutOnGround() {
    if (!block_) return;
    SetPhaseOfFlight(kParked);
    g_shared.groundPlacing = true;
    // A repeated placing starts the 5 s limit afresh.
    g_shared.groundPlacingTime = 0.0;
}

// ---- The pass --------------------------------------------------------------------------------------

void CPhaseOfFlight::Iterate(double dt) {
    if (!block_) return;
    // A NaN, infinite, zero or negative dt becomes 0: the pass still decides phases, but no timer
    // moves.
    const double step = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    const bool loading = Byte(block_, GenericBlock::kSituationLoaded);
    // Must precede UpdateTimers. On the ground the timer is then at least 100 s, so the over-30 s
    // flag is set at once; with the gear in the air UpdateTimers clears it to 0 in the same pass.
    if (GetField<std::uint32_t>(block_, GenericBlock::kModelStepCounter) < kWarmUpSteps)
        g_shared.groundTimer = kWarmUpGroundTime;
    UpdateTimers(step, loading);
    UpdateEngineTimer(step);
    // Runs after UpdateTimers, which would otherwise overwrite the table's timers from the gear
    // bytes in the same pass.
    ApplyStartCondition();
    if (g_shared.groundPlacing) {
        g_shared.groundPlacingTime += step;
        // Leaves before the inputs are read and the phases decided, yet still carries out a
        // request. The hold ends when both main gears read the ground or 5 s have been counted,
        // and that same pass then decides normally.
        if (!g_shared.onGround && g_shared.groundPlacingTime < kGroundPlacingLimit) {
            ApplyRequest(loading);
            return;
        }
        g_shared.groundPlacing = false;
    }
    const Inputs in = ReadInputs();
    UpdateConditions(in);
    const std::uint32_t general = DetermineGeneralPhase(in);
    DeterminePhaseOfFlightForFmgs(general, loading);
    DeterminePhaseOfFlightForEcam(in);
    WriteDebugPage();
    ApplyRequest(loading);
}

void CPhaseOfFlight::UpdateTimers(double dt, bool loading) {
    // While a situation loads, the gear bytes are ignored and both timers stand still, which keeps
    // preset values intact.
    if (!loading) {
        g_shared.onGround = Byte(block_, kMainGearOnGround[0]) && Byte(block_, kMainGearOnGround[1]);
        if (g_shared.onGround) {
            g_shared.groundTimer += dt;
            g_shared.airTimer = 0.0;
        } else {
            g_shared.groundTimer = 0.0;
            g_shared.airTimer += dt;
        }
    }
    // Evaluated even while loading, so that timers set by a preset or start condition show in the
    // flags.
    g_shared.onGroundOver10s = g_shared.groundTimer > 10.0;
    g_shared.onGroundOver30s = g_shared.groundTimer > 30.0;
    // Belongs to this instance, and landing does not clear it here.
    if (g_shared.airTimer > 100.0) flown_ = true;
}

// One engine that is flagged running and turns above 18 % is enough. The time restarts from 0 as
// soon as neither qualifies, so the engines count as on only after more than 10 s without a gap.
void CPhaseOfFlight::UpdateEngineTimer(double dt) {
    bool running = false;
    for (int e = 0; e < 2; ++e)
        running = running || (Byte(block_, kEngineRunning[e]) && GetFiniteField(block_, kEngineSpeed[e]) > kEngineRunningSpeed);
    engineTimer_ = running ? engineTimer_ + dt : 0.0;
    enginesOn_ = engineTimer_ > kEnginesOnTime;
}

void CPhaseOfFlight::ApplyStartCondition() {
    if (!Byte(block_, GenericBlock::kRepositionInProgress)) {
        // Rearms for the next reposition; while one is in progress the flag keeps the row from
        // being applied in every pass.
        g_shared.startConditionApplied = false;
        return;
    }
    if (g_shared.startConditionApplied) return;
    g_shared.startConditionApplied = true;
    const std::uint32_t condition = GetField<std::uint32_t>(block_, GenericBlock::kStartCondition);
    // The value is unsigned, so this one test covers the table's seven rows. An unknown condition
    // changes nothing and is not tried again during this reposition.
    if (condition >= 7) return;
    const StartCondition& c = kStartConditions[condition];
    g_shared.groundTimer = c.groundTimer;
    g_shared.airTimer = c.airTimer;
    SetPhaseOfFlight(c.general);
    SetPhaseOfFlightForFmgs(c.fmgs);
    SetPhaseOfFlightForEcam(c.ecam);
}

// The values are matched to Inputs by position, so their order must follow the struct's fields.
// The first double of the flight model's output area is taken as the altitude.
CPhaseOfFlight::Inputs CPhaseOfFlight::ReadInputs() const {
    return {GetFiniteField(block_, GenericBlock::kFlightModelOutputArea),
            GetFiniteField(block_, flight_model_out::kPubTrueAirspeed), GetFiniteField(block_, kVelocityDown),
            GetFiniteField(block_, terrain_out::kHeightAboveTerrain),
            Byte(block_, GenericBlock::kSituationLoaded)};
}

void CPhaseOfFlight::UpdateConditions(const Inputs& in) {
    SharedState& s = g_shared;
    s.enginesOn = enginesOn_;
    s.parkingBrake = Byte(block_, kParkingBrake[0]) || Byte(block_, kParkingBrake[1]);
    takeoffThrust_ = false;
    // One lever in a take-off zone is enough.
    for (std::size_t lever : kLeverZone) {
        const std::uint32_t zone = GetField<std::uint32_t>(block_, lever);
        takeoffThrust_ = takeoffThrust_ || zone == kZoneFlexMct || zone == kZoneToga || zone == kZoneFlexToToga;
    }
    // Taxi needs the parking brake released; the take-off condition below does not look at the
    // brake.
    s.taxi = s.onGround && s.enginesOn && !s.parkingBrake && in.trueAirspeed < kTaxiSpeed;
    s.takeOff = s.onGround && s.enginesOn && takeoffThrust_;
    // Both sides must be out by more than 1.0, so one side alone does not count as extended.
    s.slatsExtended = GetFiniteField(block_, flight_control_surfaces::kSlatLeftPosition) > 1.0 &&
                      GetFiniteField(block_, flight_control_surfaces::kSlatRightPosition) > 1.0;
    s.flapsExtended = GetFiniteField(block_, flight_control_surfaces::kFlapLeftPosition) > 1.0 &&
                      GetFiniteField(block_, flight_control_surfaces::kFlapRightPosition) > 1.0;
    s.gearDown = false;
    // A position code of 0 on one leg is enough.
    for (std::size_t gear : kGearState) s.gearDown = s.gearDown || GetField<std::uint32_t>(block_, gear) == 0;
    // With engines on and the brake released, leaving the ground is enough. Otherwise height
    // decides: with both engines out, 300 m counts as flying and 10 m does not.
    s.flying = !s.onGround && ((s.enginesOn && !s.parkingBrake) || in.height > kFlyingHeight);
    s.level = s.flying && in.velocityDown > -kLevelRate && in.velocityDown < kLevelRate;
}

// The rules run in order and a later match replaces an earlier one, so their sequence is their
// priority. If none matches, the word read from the block stands.
std::uint32_t CPhaseOfFlight::DetermineGeneralPhase(const Inputs& in) {
    SharedState& s = g_shared;
    std::uint32_t phase = GetField<std::uint32_t>(block_, phase_of_flight::kGeneralPhase);
    if (s.onGround && !s.enginesOn && s.parkingBrake) phase = kParked;
    if (s.taxi && !s.takeOff) phase = kTaxi;
    if (s.takeOff) phase = kTakeoff;
    // Climbing and landing are told apart by the vertical velocity: a
    // descent with the slats out below 5000 m stays in its approach, and the
    // initial climb with the gear down and the flaps out is no landing.
    const bool descending = in.velocityDown > kLevelRate;
    const bool climbing = in.velocityDown < -kLevelRate;
    if (s.flying && s.slatsExtended && in.altitude < kClimbCeiling && !descending) phase = kClimb;
    if (s.level && in.altitude > kClimbCeiling) phase = kCruise;
    // The vertical-velocity word is positive down: a descent faster than 2 m/s.
    if (s.flying && !s.slatsExtended && !s.flapsExtended && s.cruiseLatch && in.velocityDown > kDescentRate)
        phase = kDescent;
    // Overrides the climb rule above, but only in the pass directly after one that ended in
    // descent.
    if (s.flying && s.slatsExtended && s.descentLatch) phase = kApproach;
    if (s.flying && s.slatsExtended && s.flapsExtended && in.height < kLandingHeight && s.gearDown && !climbing)
        phase = kLanding;
    // Comes after the taxi rule so that it wins at touchdown. Touching down at 60 m/s gives
    // roll-out; the latch is then gone, but the word holds until the speed falls below 25.7 m/s
    // and taxi matches.
    if (s.onGround && s.enginesOn && in.trueAirspeed > kRollOutSpeed && s.landingLatch) phase = kRollOut;
    SetField<std::uint32_t>(block_, phase_of_flight::kGeneralPhase, phase);
    // The latches tell the next pass what this one decided. In cruise, sinking at 5 m/s with slats
    // and flaps in gives descent; after that the cruise latch is off and the descent stays because
    // the word is kept.
    s.cruiseLatch = phase == kCruise;
    s.descentLatch = phase == kDescent;
    s.landingLatch = phase == kLanding;
    return phase;
}

void CPhaseOfFlight::ApplyRequest(bool loading) {
    if (!g_shared.requestPending) return;
    // A word that was never requested keeps what the machines decided.
    if (g_shared.fmgsRequested) SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, g_shared.requestedFmgs);
    if (g_shared.ecamRequested) SetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase, g_shared.requestedEcam);
    if (g_shared.generalRequested)
        SetField<std::uint32_t>(block_, phase_of_flight::kGeneralPhase, g_shared.requestedGeneral);
    // While loading, the request stays pending and is written again in each pass; the first pass
    // after loading writes it a last time.
    if (!loading) g_shared.requestPending = false;
}
