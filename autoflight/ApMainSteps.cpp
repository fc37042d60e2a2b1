// The powered and unpowered steps of the autopilot channel, the yaw guidance
// of runway alignment, roll-out and runway take-off, and the altitude alert.
#include <cmath>

#include "AfcsFields.h"
#include "AirDataArea.h"
#include "ApMain.h"
#include "BlockField.h"
#include "FlightControlFields.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "Z26_EnginesOut.h"

namespace {
constexpr std::size_t kRudderTrimPosition = flight_control_fields::kRudderTrimFloat;  // float
constexpr double kRadToDeg = 57.29577951308232;
// The flight model's sideslip and its rate (radians), the engines' yawing moment.
constexpr std::size_t kSideslip = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, beta);
constexpr std::size_t kSideslipRate = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, betaDot);
constexpr std::size_t kEngineYawingMoment = engine_forces_layout::At(offsetof(EngineForcesArea, yawingMoment));
}  // namespace

// The order matters: inputs first, then engagement and modes, whose change flags the command
// selection reads, then the three channels, and the outputs last.
void ApMain::PoweredModel(double dt) {
    // Once set by a power loss, the latch holds until a powered step finds the autopilot engaged
    // again.
    if (powerLossLatch_) powerLossLatch_ = !record_.apEngaged;
    record_.dt = dt;
    interface_.ReadInputs();
    engagement_.Update();
    modeManager_.Iterate();
    const double pitch = SelectPitchCommand(dt);
    const double roll = SelectRollCommand();
    const double yaw = ComputeYawCommand(dt);
    pitchChannel_.Iterate(pitch, dt);
    rollChannel_.Iterate(roll, dt);
    yawChannel_.Iterate(yaw, dt);
    UpdateAltitudeAlert();
    interface_.WriteOutputs();
    interface_.UpdateAutolandLamp();
}

void ApMain::UnPoweredModel(double dt) {
    // Taken before engagement_.Reset(), so that it records the engagement as it stood when power
    // was lost.
    if (record_.apEngaged) powerLossLatch_ = 1;
    interface_.Reset();
    engagement_.Reset();
    record_.rollCommand = 0.0;
    record_.fdRoll = 90.0;
    record_.pitchCommand = 0.0;
    record_.fdPitch = 90.0;
    record_.dt = dt;
    // Inputs are still read without power, but no mode logic, law or channel runs.
    interface_.ReadInputs();
    interface_.UpdateAutolandLamp();
}

void ApMain::SetUpYawGuidance() {
    alignment_.SetName("ALIGN");
    alignment_.SetConfig({0, 0, 0, 1, {}});
    rollOut_.SetName("ROLLOUT");
    rollOut_.SetConfig({1, 0, 1, 1, {}});
    runway_.SetName("RUNWAY");
    runway_.SetConfig({0, 0, 1, 0, {}});
    for (double& v : yawDebug_) v = 0.0;
    blend_ = 0.0;
    heightFade_ = 0.0;
}

double ApMain::ComputeYawCommand(double dt) {
    ApChannelData& d = record_;
    rudderTrim_ = GetFiniteField<float>(block_, kRudderTrimPosition, 0.0f);
    const double damping = d.yawRateValid ? yawDampingGain_ * d.yawRate : 0.0;
    double command = 0.0;
    switch (d.yawMode) {
        case 1: {
            // The roll-out law runs during alignment with its result unused. On the change from
            // mode 1 to 2 it is not engaged again but carries on from this state.
            rollOut_.Compute(lastYawMode_ == 0, d.heading);
            double k = alignmentYawGain_;
            if (d.enginesRunning == 1) k *= 0.5;
            command = alignment_.LocLaw(lastYawMode_ != 1, d.heading) * k + damping * 0.5;
            break;
        }
        case 2:
            rollOut_.SetEstablished();
            command = rollOut_.Compute(lastYawMode_ == 0, d.heading) * rollOutYawGain_ + damping;
            break;
        case 3:
            runway_.ClearEstablished();
            command = -1.0 * runway_.LocLaw(lastYawMode_ != 3, d.heading);
            break;
        default:
            command = 0.0;
            blendStart_ = 0.0;
            break;
    }
    yawDebug_[1] = command;
    // A mode change restarts the blend from the output now being given, so the rudder does not
    // jump to the new law's command.
    if (d.yawMode != lastYawMode_) {
        blend_ = 0.0;
        blendStart_ = blended_;
    }
    lastYawMode_ = d.yawMode;
    // The blend takes a quarter of a second. With dt 0.05 the first step gives 0.2: from 2 towards
    // 6 the output is 2.8.
    blend_ = Limit(0.0, blend_ + 4.0 * dt, 1.0);
    blended_ = blendStart_ * (1.0 - blend_) + command * blend_;
    asymmetryTerm_ = 0.0;
    const bool engineRunning =
        GetField<std::uint8_t>(block_, engines_out::kEngine1Running) != 0 ||
        GetField<std::uint8_t>(block_, engines_out::kEngine2Running) != 0;
    if (narrowBody_ && engineRunning) {
        const double a = GetFiniteField<double>(block_, kSideslip) * kRadToDeg;
        const double b = GetFiniteField<double>(block_, kSideslipRate) * kRadToDeg;
        const double delta = Limit(-20.0, a * asymmetryGain1_ - b * asymmetryGain2_, 20.0);
        // 0 at 9.144 m (30 ft) and below, 0.5 at 13.716 m, 1 from 18.288 m (60 ft). Without a
        // valid height it grows by 0.1 a step, whatever dt is.
        if (d.radioAltitudeValid) heightFade_ = (d.radioAltitude - 9.144) / 9.144;
        else heightFade_ += 0.1;
        heightFade_ = Limit(0.0, heightFade_, 1.0);
        if (d.onGround) heightFade_ = 0.0;
        // The weight of the engine moment falls with airspeed, from 0.025 at zero to 0.01 at 75.
        const double v = (GetFiniteField<double>(block_, kEngineYawingMoment) / 1000.0) *
                         (0.025 - 0.0002 * GetFiniteField<double>(block_, AirDataArea::kCalibratedAirspeed));
        // heightFade_ passes from the engine moment near the ground to the sideslip feedback
        // higher up. The present trim is subtracted, leaving only what it does not already supply.
        asymmetryTerm_ = Limit(-30.0, delta * heightFade_ + v * (1.0 - heightFade_) - rudderTrim_, 30.0);
    }
    yawDebug_[2] = asymmetryTerm_;
    // The asymmetry term is added after the blend, so a yaw mode change does not fade it.
    yawOutput_ = blended_ + asymmetryTerm_;
    yawDebug_[3] = yawOutput_;
    return yawOutput_;
}

void ApMain::ResetAltitudeAlert() {
    captureRecorded_ = 0;
    capturedFromBelow_ = 0;
    deviationMark_ = 0;
    lastAlertFcuAltitude_ = 0.0;
}

void ApMain::UpdateAltitudeAlert() {
    ApChannelData& d = record_;
    const int m = d.pitchMode;
    const double dh = d.fcuAltitude - d.baroAltitude;
    // The capture record: the side the aircraft came from once within 150 ft,
    // and a deviation beyond 250 ft on the other side.
    if (std::fabs(d.fcuAltitude - lastAlertFcuAltitude_) > 20.0) captureRecorded_ = deviationMark_ = 0;
    // Selections are compared step by step: a 100 ft change (30.48 m) clears the record, one under
    // 20 m keeps it.
    lastAlertFcuAltitude_ = d.fcuAltitude;
    if (!captureRecorded_ && std::fabs(dh) < 45.72) {
        captureRecorded_ = 1;
        capturedFromBelow_ = dh > 0.0;
    }
    if (captureRecorded_) {
        // Positive once the aircraft has gone through the altitude to the far side. Coming from
        // below, 100 m above it gives 100 and sets the mark; past 304.8 m the record is dropped
        // until the next approach within 45.72 m.
        const double beyond = capturedFromBelow_ ? -dh : dh;
        deviationMark_ = beyond > 76.2 && beyond <= 304.8;
        if (beyond > 304.8) captureRecorded_ = deviationMark_ = 0;
    }
    // Modes 6, 7 and 13 silence the alert. The return comes after the capture record, which
    // therefore stays current in these modes.
    if (!d.baroAltitudeValid || m == 6 || m == 7 || m == 13) {
        d.altitudeAlert = 0;
        return;
    }
    // On between 76.2 m (250 ft) and 304.8 m (1000 ft) on either side: a difference of 100 m
    // alerts, 50 or 400 does not.
    d.altitudeAlert = (dh >= 76.2 && dh < 304.8) || (dh > -304.8 && dh <= -76.2);
}
