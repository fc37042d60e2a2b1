// The wide-body elevator normal law of Z15_PitchNormal.
#include <cmath>

#include "LimitFunctions.h"
#include "Z15_PitchNormal.h"

void Z15_PitchNormal::InitialiseWideBody() {
    // Zero is only a starting value: at 5 degrees of pitch with wings level the first error would
    // be about -5, so a caller that wants no step sets the target through SetAttitudeTarget
    // afterwards.
    attitudeTarget_ = 0.0;
    SetAlphaProtectionGains(-0.25, -3.5, 0.0);
    SetOverspeedGains(-0.25, -3.5, 10.0);
}

// Works from stick to target rate, from target to attitude error, and from error to elevator. The
// order matters: the protections are detected first, their commands come next, and only then is
// the target integrated from both.
double Z15_PitchNormal::ComputeWideBody(const PitchLawInputs& in) {
    CopyState(in.calibratedAirspeed, in.pitchAttitude, in.pitchRate, in.bankAngle, in.yawRate);
    dt_ = in.dt;
    rateWashout_.dt = in.dt;
    fadeLag_.dt = in.dt;

    stickAfterDeadBand_ = DeadBand(in.stick, in.deadBand);
    gainedStick_ = kStickRateGain * stickAfterDeadBand_;
    // A bank of 20 degrees adds 1 degree and the cap at 33 allows 1.65. It enters the error only,
    // not the stored target, so it vanishes when the wings are level.
    bankCompensation_ = Limit(0.0, std::fabs(in.bankAngle), 33.0) * kBankCompensationGain;

    DetectOverspeed(in);
    overspeedCommand_ = overspeedActive_ ? OverspeedCommand(in.vmo) : 0.0;
    if (!in.normalLaw) {
        DetectAlphaProtectionAlternate(in);
        alphaCommand_ = AlphaProtectionCommandAlternate(in);
    } else {
        DetectAlphaProtectionNormal(in);
        alphaCommand_ = AlphaProtectionCommand(gainedStick_, in);
    }
    // The alpha command is computed whether or not the protection is engaged, so it is dropped
    // here before it can move the target.
    if (!alphaProtectionActive_) alphaCommand_ = 0.0;

    rememberedStick_ = gainedStick_;
    rememberedAlpha_ = alphaCommand_;
    rememberedOverspeed_ = overspeedCommand_;
    // IntegrateAttitudeTarget reads this flag: outside normal law the protections still add their
    // demands, but the stick is not cut.
    normalLaw_ = in.normalLaw != 0;
    IntegrateAttitudeTarget();

    // Target 6 plus compensation 1 less pitch 5 gives an error of 2, hence 6 after the gain of 3;
    // the bound keeps that product within 90.
    const double attitudeError = Limit(-30.0, attitudeTarget_ + bankCompensation_ - pitchAttitude_, 30.0);
    const double n = attitudeError * kAttitudeErrorGain;
    const double damping = WashedPitchRate(pitchRate_, kDampingLimit) * kDampingGain;
    const double e = n - damping;
    loadFactorGainOut_ = in.loadFactorProtection ? LoadFactorProtection(stickAfterDeadBand_, in) : 1.0;
    command_ = e * loadFactorGainOut_;

    debug_ = ClawDebugData{};
    debug_.values[ClawDebugData::kLoadFactorGain] = loadFactorGainOut_;
    debug_.values[ClawDebugData::kPitchError] = n;
    debug_.values[ClawDebugData::kFinalCommand] = command_;
    debug_.values[ClawDebugData::kCommand] = e;
    debug_.values[ClawDebugData::kPitchReference] = attitudeTarget_;
    debug_.values[ClawDebugData::kDamping] = damping;
    debug_.values[ClawDebugData::kStick] = stickAfterDeadBand_;
    debug_.values[ClawDebugData::kPitchAttitude] = pitchAttitude_;
    debug_.values[ClawDebugData::kLoadFactor] = in.loadFactor;
    debug_.flags[ClawDebugData::kInSync] = in.inSync;
    debug_.flags[ClawDebugData::kOverspeedLimiting] = overspeedActive_;
    debug_.flags[ClawDebugData::kAlphaLimiting] = alphaProtectionActive_;
    return -command_;
}

void Z15_PitchNormal::IntegrateAttitudeTarget() {
    double u = gainedStick_;
    if (overspeedActive_ && normalLaw_ && gainedStick_ < 0.0) u = 0.0;
    // Starts again from the stick: with both protections engaged a nose-down
    // stick passes and a nose-up stick is cut.
    if (alphaProtectionActive_ && normalLaw_) u = gainedStick_ < 0.0 ? gainedStick_ : 0.0;
    // A stick of 10 past the dead band asks for 6 deg/s, or 0.3 degrees in 0.05 s. Limiting the
    // stored target itself keeps it from winding up beyond the attitude range.
    attitudeTarget_ += (u + overspeedCommand_ + alphaCommand_) * kTargetIntegrationGain * dt_;
    attitudeTarget_ = Limit(pitchAttitudeMin_, attitudeTarget_, pitchAttitudeMax_);
}

double Z15_PitchNormal::Derivative(double x, double dt) {
    // A tiny step would make the division blow up; it returns zero and keeps the remembered value
    // for the next call.
    if (dt < 1e-6) return 0.0;
    const double rate = (x - derivativeMemory_) / dt;
    derivativeMemory_ = x;
    return rate;
}

double Z15_PitchNormal::LoadFactorProtection(double stick, const PitchLawInputs& in) {
    const double rate = Derivative(in.loadFactor, in.dt);
    // Rate times dt is the change since the last sample, so the lead gain extrapolates it: 1.5 to
    // 1.6 with a lead of 5 predicts 2.1.
    const double predicted = in.loadFactor + rate * loadFactorLeadGain_ * in.dt;
    const bool above = predicted > loadFactorMax_;
    const bool below = predicted < loadFactorMin_;
    // Full rate up to 30 degrees of bank, then less, down to 0.4 of it.
    const double bank = std::fabs(in.bankAngle);
    // At 60 degrees of bank the factor is 0.5, and from 75 degrees on it stays at 0.4.
    const double k = bank > 30.0 ? Limit(0.4, 30.0 / bank, 1.0) : 1.0;
    const double step = k * 0.3 * in.dt;
    // The gain falls only when the stick pushes towards the limit being exceeded; otherwise it
    // recovers at the same rate, at most 0.3 per second.
    if ((stick >= 0.0 && above) || (stick < 0.0 && below))
        loadFactorGain_ -= step;
    else
        loadFactorGain_ += step;
    // The floor of 0.3 leaves the elevator part of its command however long the limit is exceeded.
    loadFactorGain_ = Limit(0.3, loadFactorGain_, 1.0);
    return loadFactorGain_;
}
