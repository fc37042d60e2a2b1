// The side sticks and pedals, the common computer inputs, the ground and
// take-off latches and the stick-out-of-neutral page request.
#include <cmath>

#include "BlockField.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "FlightControlFields.h"
#include "LimitFunctions.h"
#include "OptionFields.h"
#include "PrimSec.h"
#include "SlatFlapData.h"
#include "Z26_FltCtls.h"

using namespace flight_control_fields;

namespace {
constexpr double kPedalGain = 0.3333;
constexpr std::size_t kFlapsUpByte = slat_flap_fields::kFlapsUp;
constexpr std::size_t kThirdAxisSetting = OptionFieldArea::kOffset + offsetof(OptionFieldArea, yaw.deadBand);
constexpr std::size_t kPageRequest = flight_control_fields::kSdPageRequest;
constexpr std::int32_t kMctDetent = 4, kTogaDetent = 5;
constexpr double kInputBound = 200.0;  // percent: both side sticks summed
constexpr double kAirborneConfirmTime = 1.0;  // s

// A stick or pedal input in percent; not a number reads as 0.
double Percent(const void* block, std::size_t offset) { return GetBoundedField(block, offset, -100.0, 100.0); }
}  // namespace

void Z26_FltCtls::ReadCockpitControls() {
    const void* b = block_;
    double pitch = 0.0, roll = 0.0;
    // With priority on one side the other stick is ignored. Otherwise the two are summed, so 60
    // and 70 percent give 130.
    switch (out_.fcdc.sidestickPriority) {
        case kPriorityLeft:
            pitch = Percent(b, kCaptainPitch);
            roll = Percent(b, kCaptainRoll);
            break;
        case kPriorityRight:
            pitch = Percent(b, kFirstOfficerPitch);
            roll = Percent(b, kFirstOfficerRoll);
            break;
        default:
            pitch = Percent(b, kCaptainPitch) + Percent(b, kFirstOfficerPitch);
            roll = Percent(b, kCaptainRoll) + Percent(b, kFirstOfficerRoll);
            break;
    }
    CockpitControlState& c = out_.cockpit;
    c.pitchStick = Limit(-kInputBound, pitch, kInputBound);
    c.rollStick = Limit(-kInputBound, roll, kInputBound);

    // The larger pedal deflection wins; on equal size the first officer's.
    const double a = -Percent(b, kCaptainPedal);
    const double fo = -Percent(b, kFirstOfficerPedal);
    const double input = std::fabs(a) <= std::fabs(fo) ? fo : a;
    // Scaling the input by its own size makes the pedal response quadratic while keeping its sign:
    // 50 percent gives 50 * 0.3333 * 0.5 = 8.33, and full travel gives 33.33. With the keyboard
    // flag set the response is linear, and 50 percent gives 16.67.
    const double gain = B(kKeyboardFlag) ? 1.0 : std::fabs(input) * 0.01;
    const DeflectionLimits& lim = out_.limits;
    // Trim is added before limiting, so pedal and trim together cannot pass the pedal limits. A
    // trim that is not finite counts as 0.
    c.pedal = Limit(lim.pedal.lower, kPedalGain * input * gain + FiniteOr(c.rudderTrim, 0.0), lim.pedal.upper);

    ReadCommonInputs();

    // The block receives the stick values in percent, so these writes have to come before the
    // gains are applied to the same fields below.
    SetField<double>(block_, kPitchStick, c.pitchStick);
    SetField<double>(block_, kRollStick, c.rollStick);
    SetField<double>(block_, kPedalCommand, c.pedal);
    // From here on the state holds scaled commands. With the default gains, 100 percent becomes 16
    // in pitch and 20 in roll before the limits.
    c.pitchStick = Limit(lim.pitchStick.lower, c.pitchStick * pitchStickGain_, lim.pitchStick.upper);
    c.rollStick = Limit(lim.rollStick.lower, c.rollStick * rollStickGain_, lim.rollStick.upper);
}

void Z26_FltCtls::ReadCommonInputs() {
    const void* b = block_;
    CommonInputs& c = out_.computers[kRecordPrim1].common;
    c.autopilotPitch = GetBoundedField(b, fcc_fields::kAutopilotPitch, -90.0, 90.0);
    c.autopilotRoll = GetBoundedField(b, fcc_fields::kAutopilotRoll, -90.0, 90.0);
    c.autopilotYaw = GetBoundedField(b, fcc_fields::kAutopilotRudder, -90.0, 90.0);
    c.autopilotPitchUpper = GetBoundedField(b, fcc_fields::kAutopilotPitchUpper, -90.0, 90.0);
    c.autopilotPitchLower = GetBoundedField(b, fcc_fields::kAutopilotPitchLower, -90.0, 90.0);
    // The dead bands carry the same gain as the sticks, so the two can be compared directly: a 5
    // percent setting becomes 0.8 in pitch at the default gain.
    c.pitchDeadBand = GetBoundedField(b, kPitchAxisSetting, 0.0, 100.0) * pitchStickGain_;
    c.rollDeadBand = GetBoundedField(b, kRollAxisSetting, 0.0, 100.0) * rollStickGain_;
    c.thirdAxis = GetFiniteField(b, kThirdAxisSetting);
    c.autopilotEngaged = B(fcc_fields::kAutopilot1Engaged) || B(fcc_fields::kAutopilot2Engaged);
    c.flapsUp = B(kFlapsUpByte);
    // The whole struct is copied, so the computers work from identical inputs and a new field
    // reaches them without a change here.
    for (int k = 1; k < kComputerCount; ++k) out_.computers[k].common = c;
}

// Hands the dead bands to the computer objects on a reset, whereas ReadCommonInputs puts them in
// the records on each step. Both use the same bounds and gains, which have to be changed together.
void Z26_FltCtls::SetStickDeadBands() {
    if (!block_) return;
    const double pitch = GetBoundedField(block_, kPitchAxisSetting, 0.0, 100.0) * pitchStickGain_;
    const double roll = GetBoundedField(block_, kRollAxisSetting, 0.0, 100.0) * rollStickGain_;
    for (int k = 0; k < kComputerCount; ++k) Computer(k).SetStickDeadBands(pitch, roll);
}

void Z26_FltCtls::UpdateGroundState() {
    for (std::size_t detent : {fcc_fields::kLeverDetent1, fcc_fields::kLeverDetent2}) {
        const std::int32_t d = GetField<std::int32_t>(block_, detent);
        // One lever in either detent is enough. The latch is not cleared in this function, so
        // pulling the levers back does not undo it.
        if (d == kMctDetent || d == kTogaDetent) takeOffThrustLatch_ = true;
    }
    // A single gear on the ground counts as on ground, and any contact restarts the lift-off time
    // from zero.
    onGround_ = B(fcc_fields::kGearOnGroundNose) || B(fcc_fields::kGearOnGroundLeft) || B(fcc_fields::kGearOnGroundRight);
    timeSinceLiftOff_ = onGround_ ? 0.0 : timeSinceLiftOff_ + dt_;
    // Airborne for a second: the gear runs after the flight controls, so the
    // first steps after a build read no gear on the ground.
    if (timeSinceLiftOff_ > kAirborneConfirmTime) airborneLatch_ = true;
}

void Z26_FltCtls::UpdateStickMonitor() {
    const CockpitControlState& c = out_.cockpit;
    // The sticks are already scaled here: at the default gains, 3 in roll is 15 percent and 4 in
    // pitch is 25 percent of travel.
    const bool moved = onGround_ && (!IsInRange(-3.0, c.rollStick, 3.0) || !IsInRange(-4.0, c.pitchStick, 4.0));
    // Counts uninterrupted deflection only; one step back in range, or off the ground, starts it
    // again.
    stickOutTimer_ = moved ? stickOutTimer_ + dt_ : 0.0;
    // Before either latch is set, 0.2 s of deflection is enough to request the page; afterwards it
    // takes more than 10 s.
    const double threshold = (takeOffThrustLatch_ || airborneLatch_) ? 10.0 : 0.2;
    SetField<std::uint8_t>(block_, kPageRequest, stickOutTimer_ > threshold && out_.fcdc.active);
}

// Needs the scaled sticks and the dead bands that ReadCockpitControls left in the records this
// step. A flag is set when something remains of the stick after its dead band is applied.
void Z26_FltCtls::WriteDeadBandFlags() {
    const CommonInputs& c = out_.computers[kRecordPrim1].common;
    const CockpitControlState& s = out_.cockpit;
    SetField<std::uint8_t>(block_, kPitchOutOfDeadBand, BaseFcc::DeadBand(s.pitchStick, c.pitchDeadBand) != 0.0);
    SetField<std::uint8_t>(block_, kRollOutOfDeadBand, BaseFcc::DeadBand(s.rollStick, c.rollDeadBand) != 0.0);
}
