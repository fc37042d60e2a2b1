/*
 * Supplies the parts from which pitch and aileron laws build their commands: gain schedules over
 * airspeed, latched overspeed and angle-of-attack protections, and bank hold. The Detect methods
 * update a latch from the input record; the command methods then read that latch together with the
 * airspeed stored by CopyState, so both must be current first. Latches, fade, integrator and
 * filter records carry over between steps, which makes the result depend on how often the stepping
 * methods run.
 */
#include "BaseClaw.h"

#include <algorithm>
#include <cmath>

#include "FiniteField.h"
#include "LimitFunctions.h"

BaseClaw::BaseClaw() {
    // A negative value marks a speed as not available, so AlphaProtectionCommandFromSpeeds returns
    // 0 until a record with a usable protection speed arrives.
    for (double& v : alphaSpeeds_.values) v = -1.0;
}

BaseClaw::~BaseClaw() = default;

// At 100 m/s the gain is 0.5; from 180 m/s the lower limit holds, so the gain never reaches zero
// or changes sign.
double BaseClaw::SpeedGain() const { return Limit(0.1, 1.0 - 0.005 * calibratedAirspeed_, 1.0); }

void BaseClaw::SetPitchAttitudeLimits(double min, double max) {
    pitchAttitudeMin_ = min;
    pitchAttitudeMax_ = max;
}

void BaseClaw::SetLoadFactorLimits(double min, double max) {
    loadFactorMin_ = min;
    loadFactorMax_ = max;
}

void BaseClaw::SetSpeedTrend(double trend) { speedTrend_ = FiniteOr(trend); }

void BaseClaw::SetAlphaProtectionGains(double speedGain, double trendGain, double) {
    alphaSpeedGain_ = speedGain;
    alphaTrendGain_ = trendGain;
    alphaProtectionEnabled_ = false;
}

void BaseClaw::SetOverspeedGains(double speedGain, double trendGain, double commandLimit) {
    overspeedSpeedGain_ = speedGain;
    overspeedTrendGain_ = trendGain;
    overspeedCommandLimit_ = commandLimit;
}

void BaseClaw::ResetPitchReference(double attitude) {
    pitchReference_ = attitude;
    pitchReferenceDisplay_ = attitude;
    pitchIntegrator_ = 0.0;
}

void BaseClaw::SetIntegratorGain(double gain, double limit) {
    integratorGain_ = Limit(0.0, gain, 5.0);
    integratorLimit_ = limit;
}

void BaseClaw::SetStickDeadBands(double pitch, double roll) {
    pitchDeadBand_ = pitch;
    rollDeadBand_ = roll;
}

void BaseClaw::SyncBankReference(double bank) {
    bankReference_ = bank;
    bankReferenceDisplay_ = bank;
    bankIntegrator_ = 0.0;
    // The filter exists only after CreateRollRateFilter, so a law without one can still be
    // synchronised.
    if (rollRateFilter_) rollRateFilter_->SetOutput(0.0);
}

// Subtracting the band keeps the output continuous at its edge: with a band of 0.5, an input of
// 0.5 gives 0, 0.6 gives 0.1 and -2 gives -1.5.
double BaseClaw::DeadBand(double x, double band) {
    if (-band < x && x < band) return 0.0;
    return x >= 0.0 ? x - band : x + band;
}

double BaseClaw::DirectSpeedGain(double v) { return Limit(0.1, 1.1 - 0.003 * v, 1.0); }

// Full gain up to 120 m/s, 0.786 at 140 m/s, and the floor of 0.5 from about 167 m/s.
double BaseClaw::RollSpeedGain(double v) { return Limit(0.5, 1.0 - 0.0107 * (v - 120.0), 1.0); }

double BaseClaw::DirectStickSpeedGain() const {
    constexpr double k190Kt = 97.74467034323811;
    constexpr double k300Kt = 154.33369001563915;
    const double v = calibratedAirspeed_;
    double gain;
    // Below 190 kt the gain rises by 1 for each 22 m/s lost and meets the limit of 3 at about 53.7
    // m/s. It joins the middle range at 1 without a jump, but drops in one step to 0.5 above 300
    // kt.
    if (v <= k190Kt)
        gain = 1.0 + (k190Kt - v) / 22.0;
    else if (v <= k300Kt)
        gain = 1.0;
    else
        gain = 0.5;
    return Limit(0.5, gain, 3.0);
}

void BaseClaw::SetPitchLawGains(double commandGain, double stickGain) {
    commandGain_ = commandGain;
    dampingGain_ = 0.4;
    attitudeGain_ = 4.0;
    loadFactorLeadGain_ = 1.0;
    stickGain_ = stickGain;
    // Both filter records carry a fixed step, unlike AlphaFade and BankIntegrator, which take dt
    // from the caller.
    rateWashout_.T1 = rateWashout_.T2 = rateWashout_.dt = 0.1;
    fadeLag_.T1 = 0.3;
    fadeLag_.dt = 0.1;
}

void BaseClaw::CreateRollRateFilter() {
    rollRateFilter_ = std::make_unique<EngineeringFilter>(EngineeringFilter::kWashout, 0.1, 0.1);
    rollRateFilter_->SetTimeStep(0.1);
    rollRateFilter_->SetOutput(0.0);
}

// The roll rate is not part of this copy, yet RollAttitudeFade reads rollRate_, so it has to be
// set separately.
void BaseClaw::CopyState(double cas, double pitch, double pitchRate, double bank, double yawRate) {
    calibratedAirspeed_ = cas;
    pitchAttitude_ = pitch;
    pitchRate_ = pitchRate;
    bankAngle_ = bank;
    yawRate_ = yawRate;
}

double BaseClaw::WashedPitchRate(double rate, double limit) { return Limit(-limit, Washout(rate, rateWashout_), limit); }

void BaseClaw::DetectOverspeed(const PitchLawInputs& in) {
    if (!in.overspeedProtection) {
        overspeedActive_ = false;
        return;
    }
    // The margin gives normal law a hysteresis: with vmo at 170 m/s the protection engages above
    // about 172.1 and releases below 170, and in between the latch keeps its state. In other laws
    // both thresholds meet at vmo.
    const double margin = in.normalLaw ? 4.0 * kKnot : 0.0;
    if (in.calibratedAirspeed > in.vmo + margin)
        overspeedActive_ = true;
    else if (in.calibratedAirspeed < in.vmo)
        overspeedActive_ = false;
}

double BaseClaw::OverspeedCommand(double vmo) const {
    if (!overspeedActive_) return 0.0;
    // The trend is clipped so that a sharp speed change cannot dominate. With gains 0.5 and 1,
    // flying 4 m/s above vmo with a trend of 1 gives -2 - 1 = -3 before the command limit.
    const double demand =
        (vmo - calibratedAirspeed_) * overspeedSpeedGain_ - Limit(-4.0, speedTrend_, 4.0) * overspeedTrendGain_;
    return Limit(-overspeedCommandLimit_, demand, overspeedCommandLimit_);
}

void BaseClaw::DetectAlphaProtectionNormal(const PitchLawInputs& in) {
    if (!in.alphaProtection || !in.alphaSpeeds) {
        alphaProtectionActive_ = false;
        return;
    }
    const double speed = in.alphaSpeeds->values[AlphaSpeedRecord::kProtection];
    // The 3-kt gap between engaging and releasing keeps speed noise from toggling the latch. An
    // unavailable speed of -1 puts the release threshold near -0.5 m/s, so any airspeed from zero
    // up clears it.
    if (in.calibratedAirspeed < speed - 2.0 * kKnot)
        alphaProtectionActive_ = true;
    else if (in.calibratedAirspeed > speed + 1.0 * kKnot)
        alphaProtectionActive_ = false;
}

void BaseClaw::DetectAlphaProtectionAlternate(const PitchLawInputs& in) {
    if (in.alphaSpeeds) {
        const double speed = in.alphaSpeeds->values[AlphaSpeedRecord::kAlternate];
        if (in.calibratedAirspeed < speed - 2.0 * kKnot)
            alphaProtectionActive_ = true;
        else if (in.calibratedAirspeed > speed + 5.0 * kKnot)
            alphaProtectionActive_ = false;
    }
    // Comes after the hysteresis so that a lost protection or a missing speed record clears the
    // latch whatever the comparison decided.
    if (!in.alphaProtection || !in.alphaSpeeds) alphaProtectionActive_ = false;
}

double BaseClaw::AlphaFade(double dt, double speedTerm, double trendTerm) {
    // The trend term fades in over one second after the protection engages.
    if (!alphaProtectionActive_) alphaFade_ = 0.0;
    // With the latch off the fade restarts on each call, yet dt is still added, so it equals dt
    // rather than 0 in the sum. A speedTerm of 2, a trendTerm of 8 and a fade of 0.5 give 2 - 4 =
    // -2.
    alphaFade_ = Limit(0.0, alphaFade_ + dt, 1.0);
    return Limit(-5.0, speedTerm - trendTerm * alphaFade_, 1000.0);
}

double BaseClaw::AlphaProtectionCommandFromSpeeds(double, double dt, const AlphaSpeedRecord* speeds) {
    // The last record is kept, so a step without one goes on with the earlier speeds.
    if (speeds) alphaSpeeds_ = *speeds;
    const double protection = alphaSpeeds_.values[AlphaSpeedRecord::kProtection];
    // The negated comparison catches NaN as well as the negative marker. Disarming makes
    // AlphaProtectionSelect pass its command through instead of limiting it to this 0.
    if (!(protection >= 0.0)) {
        alphaProtectionEnabled_ = false;
        return 0.0;
    }
    // Before engagement the command aims 2 m/s above the kMaximum speed; once active it aims at
    // the protection speed.
    const double target = alphaProtectionActive_ ? protection : alphaSpeeds_.values[AlphaSpeedRecord::kMaximum] + 2.0;
    const double speedTerm = (target - calibratedAirspeed_) * alphaSpeedGain_;
    const double trendTerm = Limit(-4.0, speedTrend_, 4.0) * alphaTrendGain_;
    return Limit(-5.0, AlphaFade(dt, speedTerm, trendTerm), 1000.0);
}

double BaseClaw::AlphaProtectionCommand(double command, const PitchLawInputs& in) {
    return AlphaProtectionCommandFromSpeeds(command, in.dt, in.alphaSpeeds);
}

double BaseClaw::AlphaProtectionCommandAlternate(const PitchLawInputs& in) {
    if (!in.alphaSpeeds) return 0.0;
    const double speed = in.alphaSpeeds->values[AlphaSpeedRecord::kAlternate];
    // Unlike the normal form, this uses the record passed in, not the stored copy, and gives 0
    // while the latch is off, so DetectAlphaProtectionAlternate must run earlier in the step.
    if (speed < 0.0 || !alphaProtectionActive_) return 0.0;
    const double target = speed + 7.0 * kKnot;
    const double speedTerm = (target - calibratedAirspeed_) * alphaSpeedGain_;
    const double trendTerm = Limit(-4.0, speedTrend_, 4.0) * alphaTrendGain_;
    return Limit(-2.0, AlphaFade(in.dt, speedTerm, trendTerm), 1000.0);
}

double BaseClaw::AlphaProtectionSelect(double command, double protectionCommand) {
    if (!alphaProtectionEnabled_) {
        alphaProtectionActive_ = false;
        return command;
    }
    // The protection command acts as an upper bound: 3 against a protection command of 1 engages
    // it and returns 1. An overridden exit test can hold the latch longer, and the protection
    // command is then returned even where it is the larger one.
    if (command > protectionCommand)
        alphaProtectionActive_ = true;
    else if (AlphaProtectionExit(command, protectionCommand))
        alphaProtectionActive_ = false;
    lastProtectionCommand_ = protectionCommand;
    return alphaProtectionActive_ ? protectionCommand : command;
}

double BaseClaw::RollAttitudeFade(double command) {
    // Stick authority fades over the last degree before the bank limit,
    // predicted three seconds ahead. Only a roll towards the limit counts:
    // rolling back from beyond it the stick must not come back in.
    const double lead = 3.0 * rollRate_;
    // With bankMax_ 33, a bank of 30 and a roll rate of 0.8, f is 33 - (2.4 + 30) = 0.6. A zero
    // command leaves f at 1, and the lag still runs, so authority returns gradually.
    double f = 1.0;
    if (bankAngle_ <= 0.0 && command < 0.0)
        f = std::min(lead, 0.0) + bankAngle_ - bankMin_;
    else if (bankAngle_ > 0.0 && command > 0.0)
        f = bankMax_ - (std::max(lead, 0.0) + bankAngle_);
    return FirstOrderLag(Limit(0.0, f, 1.0), fadeLag_);
}

double BaseClaw::BankIntegrator(double dt) {
    // A zero gain freezes the integrator rather than clearing it. The limit stops it winding up
    // while a bank error persists.
    bankIntegrator_ += (bankReference_ - bankAngle_) * bankGainInUse_ * integralGainInUse_ * dt;
    bankIntegrator_ = Limit(-20.0, bankIntegrator_, 20.0);
    return bankIntegrator_;
}

double BaseClaw::BankHoldTerm() const {
    // Works from the displayed reference, whereas the integrator uses bankReference_;
    // SyncBankReference makes the two equal.
    return Limit(-33.0, (bankReferenceDisplay_ - bankAngle_) * bankGainInUse_, 33.0);
}
