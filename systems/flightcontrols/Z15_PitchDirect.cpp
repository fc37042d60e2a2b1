/*
 * Computes a negated elevator command by two routes that both end in the inherited airspeed gain.
 * Compute subtracts a washed-out pitch rate and so depends on earlier calls, while ComputeSimple
 * adds a bias and runs no washout.
 */
#include "Z15_PitchDirect.h"

void Z15_PitchDirect::InitialiseGains() {
    SetPitchLawGains(2.0, 0.2);
}

double Z15_PitchDirect::Compute(bool speedScheduled, const PitchLawInputs& in) {
    const double stick = in.stick;
    CopyState(in.calibratedAirspeed, in.pitchAttitude, in.pitchRate, in.bankAngle, in.yawRate);
    // The washout call below takes no time step, so the step is stored in the filter first.
    rateWashout_.dt = in.dt;
    fadeLag_.dt = in.dt;
    elapsedTime_ += in.dt;
    // Unscheduled, a pull of 5 gives 10 and a push of -5 gives -5, at a stick gain of 1.
    const double d = speedScheduled ? DirectStickSpeedGain() * stick * scheduledStickGain_
                                    : stick * pullPushStickGain_ * PullPushFactor(stick);
    const double damping = WashedPitchRate(pitchRate_, 0.15) * dampingGain_;
    const double s = AlphaProtectionSelect(d, 1000.0);  // not armed: s = d
    const double c1 = s - damping;
    const double command = DirectSpeedGain(calibratedAirspeed_) * c1;
    debug_.values[0] = c1;
    debug_.values[1] = s;
    debug_.values[2] = c1;
    debug_.values[3] = command;
    return -command;
}

double Z15_PitchDirect::ComputeSimple(double stick, const PitchLawInputs& in) {
    calibratedAirspeed_ = in.calibratedAirspeed;
    pitchAttitude_ = in.pitchAttitude;
    pitchRate_ = in.pitchRate;
    stick_ = stick;
    const double c1 = PullPushFactor(stick) * stick * in.directGain;
    const double c2 = c1 + in.directBias;
    // The bias is added before the airspeed gain and is scaled with it.
    const double command = DirectSpeedGain(calibratedAirspeed_) * c2;
    debug_.values[0] = c1;
    debug_.values[1] = in.directBias;
    debug_.values[2] = c2;
    debug_.values[3] = command;
    debug_.values[ClawDebugData::kPilotCommand] = stick;
    return -command;
}
