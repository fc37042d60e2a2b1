/*
 * Computes the rudder terms one by one and returns each separately limited or passed through.
 * FilterYawSignal has to run first in a cycle, because the yaw damper and turn terms both read the
 * washed signal it stores. The washouts and the turn integral carry state from call to call.
 */
#include "YawControl.h"

#include "LimitFunctions.h"

YawControl::YawControl() { InitialiseGains(); }

YawControl::~YawControl() = default;

void YawControl::InitialiseGains() {
    yawSignalWashout_ = std::make_unique<EngineeringFilter>(EngineeringFilter::kWashout, 1.0, 1.0);
    yawSignalWashout_->SetOutput(0.0);
    // Type 0 here is taken as a washout.
    lateralWashout_ = std::make_unique<EngineeringFilter>(EngineeringFilter::kLag, 1.0, 1.0);
    lateralWashout_->SetOutput(0.0);
}

void YawControl::FilterYawSignal(double signal, double dt) { washedYawSignal_ = yawSignalWashout_->Filter(signal, dt); }

double YawControl::YawRateDampingTerm(double limit, const FccInputRecord& in) const {
    return Limit(-limit, 0.5 * in.yawRate, limit);
}

double YawControl::YawDamperTerm(double dt, double limit, const FccInputRecord& in) {
    // Fades in over the first 20 m of radio altitude.
    const double k = Limit(0.0, in.radioAltitude / 20.0, 1.0);
    // Filtered even while the height factor is zero, so the washout is already settled on the
    // signal when the term fades in.
    const double w = lateralWashout_->Filter(in.lateralAcceleration, dt);
    const double term = ((0.0 - w * 1.0) + (0.0 - 10.0 * washedYawSignal_)) * k;
    return Limit(-limit, term, limit);
}

double YawControl::AutopilotRudderTerm(const AutopilotInputs& autopilot) const {
    return autopilot.engaged ? 1.0 * autopilot.values[AutopilotInputs::kRudder] : 0.0;
}

double YawControl::TurnCoordinationTerm(const TurnCoordinationInputs& r, const FccInputRecord& in) {
    if (!r.enable) {
        // Dropping the integral while disabled makes the next engagement start from zero.
        turnIntegral_ = 0.0;
        return 0.0;
    }
    const double a = in.inertialSignal13 * r.sideGain - washedYawSignal_ * r.washedGain;
    // Fades in over the first 10 m of height.
    const double k = r.inhibit ? 0.0 : Limit(0.0, r.height / 10.0, 1.0);
    turnProportional_ = a * k;
    // The integral is limited by itself against wind-up, then again with the proportional part: 25
    // plus 10 at authority 29 returns 29. Inhibition holds the integral and does not clear it.
    turnIntegral_ = Limit(-r.authority, turnIntegral_ + 1.0 * turnProportional_ * r.dt, r.authority);
    return Limit(-r.authority, turnIntegral_ + turnProportional_, r.authority);
}
