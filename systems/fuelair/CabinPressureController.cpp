/*
 * Schedules a cabin rate of climb and turns it into travel of two outflow valves, held as
 * fractions from 0 to 1. Each Iterate settles the selected controller, landing elevation and
 * aircraft vertical speed, then chooses off, manual or automatic mode from the panel and power.
 * Automatic mode closes a loop on the measured cabin vertical speed, while manual mode moves the
 * valves at a fixed rate. Lights and display statuses come last because they use flags set earlier
 * in the step. Initialise must come first, as it supplies the block and creates the bus that
 * automatic mode reads.
 */
#include "CabinPressureController.h"

#include <cmath>
#include <cstring>

#include "AirDataBusLabels.h"
#include "ArincBusArea.h"
#include "BlockField.h"
#include "FiniteField.h"
#include "FmsSystemFields.h"
#include "FuelAirInputs.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "PneumaticSystemOut.h"

using namespace fuelair_inputs;

namespace {
constexpr int kController1Fail = 41, kController2Fail = 42;
constexpr int kAltitudeSignal = air_data_bus::kAltitude, kAltitudeRateSignal = air_data_bus::kAltitudeRate;
constexpr double kAlternationTime = 180.0;  // s on ground or in manual
constexpr double kPhaseTime = 25.0;         // s
constexpr double kClimbRate = 1.0, kDescentRate = -1.0;  // m/s
constexpr double kMaxScheduledRate = 10.160123547102332;  // m/s, 2,000 ft/min
constexpr double kLimitRate = 4.064049418840932;          // m/s, 800 ft/min
constexpr double kDpLimitOn = 61017.66871548756;          // Pa, 8.85 psi
constexpr double kDpLimitOff = 57966.78527971318;         // 8.41 psi
constexpr double kAltitudeLimitOn = 2910.84;              // m, 9,550 ft
constexpr double kAltitudeLimitOff = 2765.298;            // 9,072 ft
constexpr double kGroundRate = 0.005;                     // valve travel per second
constexpr double kManualRate = 0.005;
constexpr double kDitchingRate = -0.1;
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kSelectedFeet[7] = {-2000.0, 0.0, 2000.0, 4000.0, 6000.0, 8000.0, 10000.0};
// Display status thresholds.
constexpr double kAltitudeAdvisoryOn = 2682.24, kAltitudeAdvisoryOff = 2621.28;  // 8,800 / 8,600 ft
constexpr double kDpAdvisoryOn = 10341.977748387722, kDpAdvisoryOff = 6963.598350581066;  // 1.5 / 1.01 psi
constexpr double kDpNegative = -2757.860732903393;  // -0.4 psi
constexpr double kVsAdvisoryOn = 9.144, kVsAdvisoryOff = 8.128;  // 1,800 / 1,600 ft/min
constexpr double kVsCaution = 9.1441111923921;
constexpr std::uint32_t kLandingEcamPhase = 7;
// MODE SEL lights: FAULT and MAN.
constexpr std::size_t kFaultLight = AirLight(kModeSelButton, 0);
constexpr std::size_t kManLight = AirLight(kModeSelButton, 1);
}  // namespace

CabinPressureController::CabinPressureController() : targetLag_(0.5) { targetLag_.SetOutput(0.0); }

CabinPressureController::~CabinPressureController() = default;

void CabinPressureController::SetBlock(void* block) {
    block_ = static_cast<unsigned char*>(block);
    display_ = block_ ? &GenericBlock::AreaAt<PneumaticArea>(block_)->display : nullptr;
    // Dropping the advisory latches here is what lets ResetDisplay work by passing the current
    // block back in.
    latch_[0] = latch_[1] = latch_[2] = false;
}

void CabinPressureController::ResetDisplay() { SetBlock(block_); }

void CabinPressureController::SetDisplayInvalid() {
    if (!display_) return;
    // Only the statuses change; the numbers last written to the display record stay there.
    display_->cabinAltitudeStatus = display_->differentialPressureStatus = display_->verticalSpeedStatus = kNotAvailable;
}

void CabinPressureController::Initialise(void* block) {
    SetBlock(block);
    if (block_) {
        PneumaticArea& a = *GenericBlock::AreaAt<PneumaticArea>(block_);
        a.outflowValve2 = a.outflowValve1 = 0.0;
    }
    targetRate_ = 0.0;
    bus1_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1));
    valve_[0] = valve_[1] = 0.0;
    alternationTimer_ = kAlternationTime;
    climbTimer_ = descentTimer_ = kPhaseTime;
    // A starting value only; Iterate replaces it from the selector or the destination.
    landingElevation_ = 15.24;
    onGround_ = true;
    alternation_.SetBool(false);
    dpLimitLatch_ = altitudeLimitLatch_ = false;
    fault_ = false;
    controller1Selected_ = true;
    ResetDisplay();
    SetDisplayInvalid();
}

// More than a getter: Alternate tests the state_ stored here to decide whether the active
// controller has failed, so its failover works on the result of the latest call.
std::uint32_t CabinPressureController::GetState() {
    switch (mode_) {
        case kOff: state_ = 3; break;
        case kManual: state_ = 0; break;
        default: state_ = controller1Selected_ ? 1 : 2; break;
    }
    return state_;
}

// Selector positions 1 to 7 index the table: position 4 gives 4,000 ft, which is 1,219.2 m, and
// 1,219.3 m is returned. In automatic the destination is taken in metres and held between 0 and
// 10,000 ft, so a field below sea level counts as 0 ft before the offset.
double CabinPressureController::LandingElevation(std::uint32_t selector, double destination, bool& automatic) {
    double feet;
    automatic = selector == 0 || selector > 7;
    if (automatic) {
        // A selector word off its positions counts as AUTO; an unknown destination as sea level.
        feet = Limit(0.0, FiniteOr(destination, 0.0) * kFeetPerMetre, 10000.0);
    } else {
        feet = kSelectedFeet[selector - 1];
    }
    return feet / kFeetPerMetre + 0.1;
}

void CabinPressureController::Alternate() {
    const bool confirmed = ConfirmTimer(onGround_ || mode_ == kManual, kAlternationTime, alternationTimer_, dt_);
    alternation_.SetBool(confirmed);
    // Acting on the rising edge gives one swap per confirmed period; testing the level would swap
    // the controllers on each step. A failed controller is replaced only on a step without that
    // edge, and not while state_ is 0 for manual.
    if (alternation_.Rose()) controller1Selected_ = !controller1Selected_;
    else if (state_ == 1 && failed_[0]) controller1Selected_ = false;
    else if (state_ == 2 && failed_[1]) controller1Selected_ = true;
}

void CabinPressureController::Iterate(const CpcInput& input) {
    if (!block_) return;
    failed_[0] = MalfunctionRecords::IsActive(block_, kController1Fail);
    failed_[1] = MalfunctionRecords::IsActive(block_, kController2Fail);
    onGround_ = block_[kGearOnGround1] || block_[kGearOnGround2];
    // A NaN or negative dt fails the comparison and becomes 0, which the divisions by dt_ further
    // on check for.
    dt_ = input.dt > 0.0 ? FiniteOr(input.dt) : 0.0;
    // Runs before mode_ is chosen, so it sees the mode of the previous step.
    Alternate();
    landingElevation_ = LandingElevation(GetField<std::uint32_t>(block_, AirPanelSwitches::kOffset +
                                                                           offsetof(AirPanelSwitches, landingElevation)),
                                         GetField<float>(block_, fms_system_fields::kDestinationElevation),
                                         landingElevationAuto_);
    const double altitude = GetBoundedField(block_, kAircraftAltitude, kMinAltitude, kMaxAltitude, aircraftAltitude_);
    // Seeding the previous altitude makes the first vertical speed 0 instead of a jump from the
    // member's old value.
    if (!altitudeSeen_) previousAltitude_ = altitude;
    altitudeSeen_ = true;
    aircraftVs_ = dt_ > 0.0 ? (altitude - previousAltitude_) / dt_ : 0.0;
    previousAltitude_ = altitude;
    aircraftAltitude_ = altitude;
    powered_ = block_[BusPowered(kDc2)];
    in_ = input;
    // Non-finite readings become 0 before they can enter the valve positions and rate errors,
    // which carry over from step to step.
    if (!std::isfinite(in_.differentialPressure)) in_.differentialPressure = 0.0;
    if (!std::isfinite(in_.cabinAltitude)) in_.cabinAltitude = 0.0;
    if (!std::isfinite(in_.cabinVerticalSpeed)) in_.cabinVerticalSpeed = 0.0;
    airDataInvalid_ = controllerFailed_ = false;
    const bool manual = block_[AirPanelSwitches::kOffset + offsetof(AirPanelSwitches, modeSelect)];
    // Manual takes precedence over loss of power: the valves can still be driven unpowered, only
    // without the MAN light. In off mode they hold their position and controller 1 is selected
    // again.
    if (!manual && !powered_) {
        mode_ = kOff;
        controller1Selected_ = true;
    } else if (manual) {
        mode_ = kManual;
        ManualControl();
        block_[kManLight] = powered_;
    } else {
        mode_ = kAutomatic;
        AutomaticControl();
    }
    Lights();
    // Added after the movement of the chosen mode, and to both valves whatever the manual selector
    // holds. At -0.1 per second a fully open valve closes in about 10 s, far faster than the 0.005
    // of manual control can oppose.
    if (in_.ditching) {
        const bool both[2] = {true, true};
        MoveValves(kDitchingRate, both);
    }
    const PneumaticArea& out = *GenericBlock::AreaAt<PneumaticArea>(block_);
    if (!failed_[0] && !failed_[1] && !out.controller1Failed && !out.controller2Failed) UpdateDisplay();
    else SetDisplayInvalid();
}

// The rate is a fraction of full travel per second: 0.005 takes 200 s from end to end. The limit
// stops the position winding up beyond either end.
void CabinPressureController::MoveValves(double rate, const bool move[2]) {
    for (int v = 0; v < 2; ++v)
        if (move[v]) valve_[v] = Limit(0.0, valve_[v] + rate * dt_, 1.0);
}

void CabinPressureController::ManualControl() {
    const AirPanelSwitches& p = *GenericBlock::AreaAt<AirPanelSwitches>(block_);
    double rate = 0.0;
    // Both switches together cancel out, just like neither.
    if (p.rateUp && !p.rateDown) rate = kManualRate;
    else if (!p.rateUp && p.rateDown) rate = -kManualRate;
    // The selector holds one valve still at either end; in the centre both move.
    const bool move[2] = {!p.outflowValve1, !p.outflowValve2};
    MoveValves(rate, move);
}

void CabinPressureController::AutomaticControl() {
    double value = 0.0;
    // Only the validity of the two signals matters here, and value is discarded. The scheduling
    // uses altitude and vertical speed taken from the block.
    if (!bus1_->ReadSignal(kAltitudeRateSignal, value, 1)) airDataInvalid_ = true;
    if (!bus1_->ReadSignal(kAltitudeSignal, value, 1)) airDataInvalid_ = true;
    const bool climb = ConfirmTimer(aircraftVs_ > kClimbRate, kPhaseTime, climbTimer_, dt_);
    const bool descent = ConfirmTimer(aircraftVs_ < kDescentRate, kPhaseTime, descentTimer_, dt_);
    phase_ = climb ? kClimb : (descent ? kDescent : kLevel);
    double target = 0.0;
    if (phase_ == kClimb) {
        // The cabin climbs at a fifth of the aircraft's rate: 10 m/s gives 2 m/s, and the cap is
        // reached at 50.8 m/s.
        target = Limit(0.0, 0.2 * aircraftVs_, kMaxScheduledRate);
    } else if (phase_ == kDescent) {
        // Estimates the seconds left as if descending at 6 m/s to zero altitude. From 6,000 m that
        // is 1,000 s, so a cabin at 2,000 m bound for 500 m gets -1.5 m/s. At 60 m or below the
        // target stays 0, which keeps the divisor away from zero, and a cabin already below the
        // landing elevation is not made to climb.
        const double t = aircraftAltitude_ / 6.0;
        if (t > 10.0) target = Limit(-kMaxScheduledRate, -(in_.cabinAltitude - landingElevation_) / t, 0.0);
    }
    const double dp = in_.differentialPressure;
    // Between the on and off thresholds the latch keeps its state, so the target does not flip
    // back and forth around a single limit.
    if (dp > kDpLimitOn) dpLimitLatch_ = true;
    else if (dp < kDpLimitOff) dpLimitLatch_ = false;
    if (in_.cabinAltitude > kAltitudeLimitOn) altitudeLimitLatch_ = true;
    else if (in_.cabinAltitude < kAltitudeLimitOff) altitudeLimitLatch_ = false;
    // Differential pressure outranks cabin altitude. Raising the cabin relieves the pressure, the
    // opposite of what the altitude limit asks for, so only one can apply.
    if (dpLimitLatch_) target = kLimitRate;
    else if (altitudeLimitLatch_) target = -kLimitRate;
    targetRate_ = target;
    GenericBlock::AreaAt<PneumaticArea>(block_)->targetCabinRate = targetRate_;
    const bool both[2] = {true, true};
    // On the ground both valves run open regardless of the target, taking 200 s from fully closed.
    // The return skips the loop, so the lag filter and the previous error keep their last values.
    if (onGround_) {
        MoveValves(kGroundRate, both);
        return;
    }
    // A positive error means the cabin is climbing more slowly than the lagged target.
    rateError_ = targetLag_.Filter(targetRate_, dt_) - in_.cabinVerticalSpeed;
    errorRate_ = dt_ > 0.0 ? (rateError_ - previousRateError_) / dt_ : 0.0;
    previousRateError_ = rateError_;
    // The loop output is a speed of travel, so the valve position accumulates it; the term in the
    // error's rate of change is subtracted.
    MoveValves(gain_ * rateError_ - rateGain_ * errorRate_, both);
}

void CabinPressureController::Lights() {
    // A failure of either controller counts, even the one not selected. Manual mode masks it, so
    // in that case below the FAULT light shows only the lamp test.
    fault_ = (airDataInvalid_ || failed_[0] || failed_[1]) && mode_ != kManual && powered_;
    const bool lamp = block_[kLampTestFlag] && powered_;
    switch (mode_) {
        case kOff:
            // Iterate enters kOff only without power, and lamp needs power, so both lights are
            // dark here.
            block_[kFaultLight] = block_[kManLight] = lamp;
            break;
        case kManual:
            block_[kFaultLight] = fault_ || lamp;
            block_[kManLight] = powered_;
            break;
        default:
            block_[kFaultLight] = fault_ || lamp;
            block_[kManLight] = lamp;
            break;
    }
}

void CabinPressureController::UpdateDisplay() {
    if (!display_) return;
    const PneumaticArea& a = *GenericBlock::AreaAt<PneumaticArea>(block_);
    CabPressDisplay& d = *display_;
    d.controller1Ok = !a.controller1Failed;
    d.controller2Ok = !a.controller2Failed;
    const double altitude = FiniteOr(a.cabinAltitude, 0.0);
    const double dp = FiniteOr(a.differentialPressure, 0.0);
    const double vs = FiniteOr(a.cabinVerticalSpeed, 0.0);
    d.cabinAltitude = static_cast<float>(altitude);
    d.differentialPressure = static_cast<float>(dp);
    d.verticalSpeed = static_cast<float>(vs);

    if (altitude > kAltitudeAdvisoryOn) latch_[0] = true;
    else if (altitude < kAltitudeAdvisoryOff) latch_[0] = false;
    std::int32_t status = kNormal;
    if (latch_[0]) status = kAdvisory;
    // Tested after the latch so that a warning replaces the advisory.
    if (altitude > kAltitudeLimitOn) status = kWarning;
    d.cabinAltitudeStatus = status;

    const std::uint32_t phase = GetField<std::uint32_t>(block_, fms_system_fields::kEcamFlightPhase);
    // Above 1.5 psi the latch follows the flight phase on each step, so leaving phase 7 clears it.
    // Between 1.01 and 1.5 psi it holds whatever it was.
    if (dp > kDpAdvisoryOn) latch_[1] = phase == kLandingEcamPhase;
    else if (latch_[1] && dp < kDpAdvisoryOff) latch_[1] = false;
    status = kNormal;
    if (latch_[1]) status = kAdvisory;
    if (dp > kDpLimitOn || dp < kDpNegative) status = kCaution;
    d.differentialPressureStatus = status;

    // The advisory looks at climb only, while the caution below takes either direction. A climb of
    // 9.5 m/s gives a caution, easing to 8.5 leaves the advisory, and below 8.128 the status is
    // normal again.
    if (vs > kVsAdvisoryOn) latch_[2] = true;
    else if (vs < kVsAdvisoryOff) latch_[2] = false;
    status = kNormal;
    if (latch_[2]) status = kAdvisory;
    if (std::fabs(vs) > kVsCaution) status = kCaution;
    d.verticalSpeedStatus = status;
}
