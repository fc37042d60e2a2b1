// The autobrake of the brake and steering control unit: the LO, MED and MAX
// push-buttons, arming, activation after landing or on a rejected take-off,
// and the command integrated from the deceleration error.
#include <cmath>

#include "BlockField.h"
#include "ElexBusTable.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "LimitFunctions.h"
#include "LndGearData.h"
#include "UndercarriageOut.h"
#include "Z26_Bscu.h"
#include "Z26_EnginesOut.h"

namespace {
// This and the other offsets here are an area's base plus a member's offset, counted in bytes from
// the start of block_, so they follow a change of the area's layout without edits.
constexpr std::size_t kSpoilerLeft =
    FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, spoilerLeft);
constexpr std::size_t kSpoilerRight =
    FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, spoilerRight);
using engines_out::kEngine1Running;
using engines_out::kEngine2Running;
constexpr std::size_t kNoseOnGround1 =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes[0][2]);
constexpr std::size_t kNoseOnGround2 =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, discretes[1][2]);
constexpr std::size_t kKeyboardPedalLeft = joystick_fields::kKeyboardBrakeLeft,
                      kKeyboardPedalRight = joystick_fields::kKeyboardBrakeRight;
constexpr std::size_t kInitialPhase = GenericBlock::kStartCondition;
constexpr std::size_t kAcEssPowered = ElexBusPowered(kBusAcEss);
// the six autobrake lights, then the BRAKES HOT and brake-fan lights
constexpr std::size_t kPanelLights = GearPanelLampArea::kOffset + offsetof(GearPanelLampArea, autoBrake[0][0]);
constexpr std::size_t kBrakesHotLight = GearPanelLampArea::kOffset + offsetof(GearPanelLampArea, brakesHot);
constexpr std::size_t kBrakeFanLight = GearPanelLampArea::kOffset + offsetof(GearPanelLampArea, brakeFan);
constexpr double k40Kt = 20.577825335418552;  // m/s
constexpr double kPedalDisarm = 0.5;  // a toe brake pressed beyond this disarms

// Targets are signed accelerations in m/s2, negative when slowing, the same convention as
// actualDecel_. The 0.0 for no mode is only for display; DecelCommand substitutes its own value in
// that case.
double Target(std::int32_t mode) {
    switch (mode) {
        case Z26_Bscu::kLo: return -1.8;
        case Z26_Bscu::kMed: return -3.0;
        case Z26_Bscu::kMax: return -9.0;
        default: return 0.0;
    }
}
}  // namespace

// Only a missing or non-finite acceleration makes this fail, and actualDecel_ then keeps its last
// value. A lost ground speed still returns true but sets the gate to 0, so the deceleration reads
// zero, as it also does at 5 m/s or less.
bool Z26_Bscu::ReadAdiruData() {
    double speed = 0.0, accel = 0.0;
    double gate = 0.0;
    if (bus_.ReadSignal(kGroundSpeedSignal, speed, 1) && std::isfinite(speed)) {
        groundSpeed_ = Limit(-1000.0, speed, 1000.0);
        gate = speed > 5.0 ? 1.0 : 0.0;
    } else {
        groundSpeed_ = 0.0;
    }
    if (!bus_.ReadSignal(kLongAccelSignal, accel, 1) || !std::isfinite(accel)) return false;
    actualDecel_ = Limit(-10.0, accel, 10.0) * kG * gate;
    return true;
}

void Z26_Bscu::HandleReposition() {
    reposition_.SetBool(GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress) != 0);
    if (!reposition_.Rose()) return;
    const std::uint32_t phase = GetField<std::uint32_t>(block_, kInitialPhase);
    // Evaluated before onGround_ is overwritten below, because the old ground state is one of the
    // ways to qualify as a ground start.
    const bool groundStart = phase == 0 || phase == 1 || phase == 3 || onGround_;
    rampTime_ = 0.0;
    state_ = kOff;
    selectedMode_ = kNoneSelected;
    onGround_ = groundStart;
    // The preset times place the aircraft relative to the thresholds used elsewhere: 20 s airborne
    // already exceeds the 10 s in Disarm, while 30 s on the ground leaves a little over 10 s with
    // an engine running before GroundRunTimerElapsed returns true.
    airborneTime_ = groundStart ? 0.0 : 20.0;
    groundRunTime_ = groundStart ? 30.0 : 0.0;
}

// Works without a block: the published bytes are then skipped and only the members return to their
// starting values.
void Z26_Bscu::ResetAutoBrake() {
    if (block_) {
        auto* bytes = static_cast<std::uint8_t*>(block_);
        for (std::size_t i = 0; i < 6; ++i) bytes[kPanelLights + i] = 0;
        bytes[kBrakesHotLight] = bytes[kBrakeFanLight] = 0;
        SetField<std::int32_t>(block_, undercarriage_fields::kBscuAutoBrakeMode, 3);
        SetField<std::int32_t>(block_, undercarriage_fields::kBscuAutoBrakeState, 4);
        bytes[undercarriage_fields::kBscuAutoBrakeCommand] = 0;
        bytes[undercarriage_fields::kBscuAutoBrakeFlag] = 1;
        bytes[undercarriage_fields::kBscuAntiSkidFault] = 1;
    }
    rampTime_ = 0.0;
    state_ = kOff;
    selectedMode_ = kNoneSelected;
    onGround_ = false;
    airborneTime_ = groundRunTime_ = 0.0;
    brakesHot_ = brakeFan_ = false;
}

bool Z26_Bscu::GroundRunTimerElapsed() {
    enginesStopped_ = !GetField<std::uint8_t>(block_, kEngine1Running) && !GetField<std::uint8_t>(block_, kEngine2Running);
    // Leaving the ground or stopping both engines restarts the count; one running engine is enough
    // to keep it going. As dt_ is added after the reset, the timer holds one step, not zero, while
    // the condition is false.
    if (!(onGround_ && !enginesStopped_)) groundRunTime_ = 0.0;
    groundRunTime_ += dt_;
    return groundRunTime_ > 40.0;
}

// The first failing check sets the status: 5 for green pressure, 4 for the anti-skid switch, 3 for
// a failed autobrake, 1 for no usable acceleration, and 0 when arming is possible. ReadAdiruData
// comes last and has a side effect: it refreshes groundSpeed_ and actualDecel_ for the rest of the
// step.
bool Z26_Bscu::CanArm() {
    LndGearData& d = *data_;
    if (!d.greenOk) return d.autoBrakeArmStatus = 5, false;
    if (!antiSkidSwitch_) return d.autoBrakeArmStatus = 4, false;
    if (d.autoBrakeFail) return d.autoBrakeArmStatus = 3, false;
    if (ReadAdiruData()) return d.autoBrakeArmStatus = 0, true;
    d.autoBrakeArmStatus = 1;
    return false;
}

// Relies on spoilersExtended_ being worked out earlier in the same step. MAX additionally needs a
// nose gear discrete and more than 40 kt.
bool Z26_Bscu::CanActivate() {
    switch (selectedMode_) {
        case kLo:
        case kMed:
            return spoilersExtended_;
        case kMax:
            return spoilersExtended_ &&
                   (GetField<std::uint8_t>(block_, kNoseOnGround1) || GetField<std::uint8_t>(block_, kNoseOnGround2)) &&
                   groundSpeed_ > k40Kt;
        default:
            return false;
    }
}

bool Z26_Bscu::Disarm() const {
    const LndGearData& d = *data_;
    if (state_ == kRto && airborneTime_ > 10.0) return true;
    // rtoActive_ still holds the previous step's result here, whereas spoilersExtended_ is fresh.
    // Stowing the spoilers during rejected take-off braking therefore disarms at the next step.
    if (rtoActive_ && !spoilersExtended_) return true;
    // Pedals count only while braking is under way, so pressing them with the system merely armed
    // keeps the selection. A keyboard brake disarms at any non-zero value, a toe brake only above
    // the threshold.
    if (state_ == kActive || rtoActive_) {
        if (GetField<double>(block_, kKeyboardPedalLeft) != 0.0 || GetField<double>(block_, kKeyboardPedalRight) != 0.0)
            return true;
        for (double p : d.brakePedal)
            if (p > kPedalDisarm) return true;
    }
    return false;
}

// Integrates the deceleration error into a command between 0 and 1. In LO with an actual value of
// -0.8, the error is -0.8 + 1.8 = 1.0, so a 0.02 s step adds 0.02; at -2.3 it is -0.5 and the
// command falls by 0.01.
double Z26_Bscu::DecelCommand() {
    rampTime_ += dt_;
    double delay = 0.0;
    // The positive 1.0 marks an invalid mode, since the real targets are negative; the test below
    // turns it into a zero command.
    const double target = selectedMode_ >= kLo && selectedMode_ <= kMax ? Target(selectedMode_) : 1.0;
    if (selectedMode_ == kLo) delay = 1.0;
    // LO waits one second before integrating, and decelCommand_ is left as it was meanwhile.
    if (delay > 0.0 && rampTime_ / delay < 1.0) return 0.0;
    if (target > 0.0) return 0.0;
    decelCommand_ = Limit(0.0, decelCommand_ + (actualDecel_ - target) * dt_, 1.0);
    return decelCommand_;
}

// The LO and MED thresholds are 80 % of their targets, for example 0.8 * -3.0 = -2.4. MAX is
// reported at -2.65, far short of its -9.0 target.
bool Z26_Bscu::DecelReached(std::int32_t mode) const {
    switch (mode) {
        case kLo: return actualDecel_ < -1.44;
        case kMed: return actualDecel_ < -2.4;
        case kMax: return actualDecel_ < -2.65;
        default: return false;
    }
}

double Z26_Bscu::ComputeAutoBrakeCommand() {
    double result = 0.0;
    // The order matters from here on: a cleared selection, failed arming and disarming each force
    // standby before the state machine runs, so it acts only on a selection that survived all
    // three.
    if (selectedMode_ == kNoneSelected) state_ = kStdby;
    if (!CanArm()) {
        state_ = kStdby;
        selectedMode_ = kNoneSelected;
    }
    spoilersExtended_ = GetField<double>(block_, kSpoilerLeft) > 5.0 && GetField<double>(block_, kSpoilerRight) > 5.0;
    if (Disarm()) {
        state_ = kStdby;
        selectedMode_ = kNoneSelected;
        rtoArmCondition_ = false;
    }
    // Cleared only after Disarm has read it; the RTO case sets it again while braking continues.
    rtoActive_ = false;
    switch (state_) {
        case kStdby:
            // Each transition takes a step: a new selection goes from standby to armed in one
            // call, can become active in the next and brakes from the one after. Changing the mode
            // while active skips standby, so the ramp time and the command carry over.
            if (selectedMode_ != kNoneSelected) state_ = rtoArmCondition_ ? kRto : kArmed;
            rampTime_ = 0.0;
            decelCommand_ = 0.0;
            break;
        case kArmed:
            rampTime_ = 0.0;
            if (CanActivate()) state_ = kActive;
            decelCommand_ = 0.0;
            break;
        case kActive:
            // Lifting off takes effect at the next step, where the armed case clears the ramp and
            // the command; this step still returns one.
            if (!onGround_) state_ = kArmed;
            result = DecelCommand();
            break;
        case kOff:
            if (!GetField<std::uint8_t>(block_, kAcEssPowered)) state_ = kStdby;
            break;
        case kRto:
            if (spoilersExtended_) {
                rtoActive_ = true;
                result = DecelCommand();
            }
            break;
        default:
            break;
    }
    return result;
}

void Z26_Bscu::UpdateAutoBrake() {
    LndGearData& d = *data_;
    rtoArmCondition_ = GroundRunTimerElapsed();
    d.autoBrakeCmd[0] = d.autoBrakeCmd[1] = 0.0;
    const std::uint8_t pressed[3] = {d.autoBrakeLoButton, d.autoBrakeMedButton, d.autoBrakeMaxButton};
    const std::int32_t modes[3] = {kLo, kMed, kMax};
    // The first button with a rising edge wins and ends the loop, so later ones are not sampled in
    // that step. Pressing the button of the selected mode deselects it.
    for (int i = 0; i < 3; ++i) {
        buttons_[i].SetBool(pressed[i] != 0);
        if (buttons_[i].RisingEdge(true)) {
            selectedMode_ = selectedMode_ == modes[i] ? kNoneSelected : modes[i];
            break;
        }
    }
    // Taken before ComputeAutoBrakeCommand, which may refresh actualDecel_ or drop the selection;
    // the mode, state and lights below are taken after it.
    d.decelTarget = Target(selectedMode_);
    d.decelActual = actualDecel_;
    autoBrakeCommand_ = ComputeAutoBrakeCommand();
    const bool reached = DecelReached(selectedMode_);
    for (int i = 0; i < 3; ++i) {
        // Each mode owns two lights: the even index shows the selection, the odd one that the
        // deceleration is reached on the ground. MED uses 2 and 3.
        d.autoBrakeLights[2 * i] = selectedMode_ == modes[i];
        d.autoBrakeLights[2 * i + 1] = reached && selectedMode_ == modes[i] && onGround_;
    }
    d.autoBrakeFault = d.autoBrakeArmStatus != 0;
    d.autoBrakeMode = selectedMode_;
    d.autoBrakeState = state_;
    d.rtoConditions = rtoArmCondition_;
    d.rtoActive = rtoActive_;
    d.airborneOver10s = airborneTime_ > 10.0;
}
