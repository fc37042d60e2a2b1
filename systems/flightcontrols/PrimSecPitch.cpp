// The pitch control of PrimSec: the pitch-law inputs, the normal and direct
// laws blended by the flight weight, then with the autopilot path.
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "PrimSec.h"

// A stored dead band that is not finite counts as 0, and the result stays between 0 and the upper
// stick limit. UpdateLoadAlleviation uses the same value, so both judge the stick alike.
double PrimSec::PitchDeadBand() const {
    return Limit(0.0, FiniteOr(computer_->common.pitchDeadBand, 0.0), record_->limits.pitchStick.upper);
}

double PrimSec::RollDeadBand() const {
    return Limit(0.0, FiniteOr(computer_->common.rollDeadBand, 0.0), record_->limits.rollStick.upper);
}

double PrimSec::PitchControl() {
    const std::uint8_t* protections = record_->protections;
    // The limits are set before ComputeWideBody runs, so they hold for this step. Without the
    // protection they are opened to 100 either way instead of being left at their last values.
    if (protections[kProtectLoadFactor])
        pitchNormal_.SetLoadFactorLimits(slatsExtended_ ? 0.0 : -1.0, 2.5);
    else
        pitchNormal_.SetLoadFactorLimits(-100.0, 100.0);
    if (protections[kProtectPitchAttitude])
        pitchNormal_.SetPitchAttitudeLimits(pitchAttitudeLower_, pitchAttitudeUpper_);
    else
        pitchNormal_.SetPitchAttitudeLimits(-90.0, 90.0);

    PitchLawInputs& in = pitchInputs_;
    in.stick = computer_->pitchStick;
    in.deadBand = PitchDeadBand();
    in.dt = dt_;
    in.overspeedFloor = 0.0;
    in.calibratedAirspeed = selected_.calibratedAirspeed;
    in.pitchAttitude = selected_.pitchAttitude;
    in.pitchRate = selected_.pitchRate;
    in.bankAngle = selected_.rollAttitude;
    in.yawRate = selected_.yawRate;
    in.loadFactor = selected_.loadFactor;
    in.demandUpper = 50.0;
    in.demandLower = -50.0;
    in.spare2 = 0.0;
    in.vmo = vmoSpeed_;
    // UpdateFlareBias moves its stored bias by 0.1 per second on each call, so it must run once
    // per step: low in the air it needs 5 s to go from 0 to -0.5. Without height data it is not
    // called and the stored bias waits unchanged.
    in.directBias = fade_.noHeightData ? 0.0 : UpdateFlareBias();
    // The gain falls with speed in m/s: 50 m/s gives 1 - 0.35 = 0.65, and from about 86 m/s it
    // stays at 0.4.
    in.directGain = DirectGain(selected_.calibratedAirspeed);
    in.slatsExtended = slatsExtended_;
    // True while the normal law has little or no say. The attitude target then follows the present
    // pitch, so the law fades in from the attitude the aircraft really has.
    in.inSync = pitchLaw_ == kLawDirect || fade_.flightWeight < 0.1;
    in.normalLaw = pitchLaw_ == kLawNormal;
    in.loadFactorProtection = protections[kProtectLoadFactor];
    in.pitchAttitudeProtection = protections[kProtectPitchAttitude];
    in.alphaProtection = protections[kProtectAoa];
    in.overspeedProtection = protections[kProtectOverspeed];
    in.bankProtection = protections[kProtectRollAttitude];
    in.lowSpeedProtection = protections[kProtectLowSpeed];
    in.alphaSpeeds = &alphaSpeeds_;
    // Cleared first because the default case below sets neither the flag nor a command.
    // RollControl reads the flag to choose its bank limit.
    inAlphaProtection_ = 0;

    const double normal = pitchNormal_.ComputeWideBody(in);
    const double direct = pitchDirect_.ComputeSimple(in.stick, in);
    if (in.inSync) pitchNormal_.SetAttitudeTarget(in.pitchAttitude);

    double command = 0.0;
    const double w = fade_.flightWeight;
    switch (pitchLaw_) {
        case kLawDirect:
            inAlphaProtection_ = pitchDirect_.IsAlphaProtectionActive();
            command = direct;
            break;
        case kLawAlternate:
        case kLawNormal:
            inAlphaProtection_ = pitchNormal_.IsAlphaProtectionActive();
            // With w = 0.25, a normal output of 4 and a direct output of 8 give 1 + 6 = 7.
            command = w * normal + (1.0 - w) * direct;
            break;
        default: break;
    }

    if (autopilot_.engaged) {
        pitchNormal_.SetAttitudeTarget(in.pitchAttitude);
        autopilotPitch_.SetDirectLimits(autopilot_.values[AutopilotInputs::kPitchUpper],
                                        autopilot_.values[AutopilotInputs::kPitchLower]);
        // This overwrites the pilot's stick in the shared inputs, so both manual laws must have
        // run before it.
        in.stick = autopilot_.values[AutopilotInputs::kPitch];
        autopilotCommand_ = autopilotPitch_.Compute(true, in);
        // The weight needs 1 s for the full change. After disengagement autopilotCommand_ keeps
        // its last value and fades out against the manual command.
        autopilotWeight_ += dt_;
    } else {
        autopilotWeight_ -= dt_;
    }
    autopilotWeight_ = Limit(0.0, autopilotWeight_, 1.0);
    const double final = autopilotWeight_ * autopilotCommand_ + (1.0 - autopilotWeight_) * command;

    displayedCommands_.autopilot = autopilotCommand_;
    displayedCommands_.ground = direct;
    displayedCommands_.flight = normal;
    displayedWeights_.autopilot = autopilotWeight_;
    displayedWeights_.ground = 1.0 - w;
    displayedWeights_.flight = w;
    faultBlock_.finalCommand = final;
    // Only the returned value has its sign turned; the fault block and the displayed commands keep
    // the sign of the laws.
    return -final;
}
