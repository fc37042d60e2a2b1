/*
 * Turns stick, bank and roll rate into a negated aileron command, in one of two modes. While the
 * faded stick command exceeds the dead band, it is damped by the roll rate and the bank reference
 * follows the actual bank. Otherwise the inherited hold and integral terms work on that reference.
 * The reference and the integrator persist between calls, which is what links the two modes.
 */
#include "Z15_AileronNormal.h"

#include <cmath>

#include "LimitFunctions.h"

void Z15_AileronNormal::InitialiseGains() {
    resetReferences_ = true;
    rateGain_ = 0.2;
    stickGainRoll_ = 1.25;
    outputGain_ = 1.0;
    integralGain_ = 0.0001;
    bankGain_ = 1.0;
    useRollSpeedGain_ = false;
    CreateRollRateFilter();
    fadeLag_.T1 = 0.3;
    fadeLag_.dt = 0.1;
    fadeLag_.y = 0.0;
    bankMax_ = 33.0;
    bankMin_ = -33.0;
    bankReference_ = bankIntegrator_ = bankReferenceDisplay_ = 0.0;
}

void Z15_AileronNormal::SetRollGains(const AileronNormalGains& g) {
    rateGain_ = g.rateGain;
    stickGainRoll_ = g.stickGain;
    outputGain_ = g.outputGain;
    integralGain_ = g.integralGain;
    bankGain_ = g.bankGain;
    useRollSpeedGain_ = g.useRollSpeedGain;
}

double Z15_AileronNormal::Compute(double stick, const RollLawInputs& in) {
    // The helpers called further down take few or no arguments, so gains and inputs are copied to
    // members before any of them runs.
    integralGainInUse_ = integralGain_;
    bankGainInUse_ = bankGain_;
    calibratedAirspeed_ = in.calibratedAirspeed;
    bankAngle_ = in.bankAngle;
    yawRate_ = in.yawRate;
    rollRate_ = in.rollRate;
    if (rollRateFilter_) filteredRollRate_ = rollRateFilter_->Filter(in.rollRate, in.dt);
    fadeLag_.dt = in.dt;

    gainedStick_ = DeadBand(in.stick, in.deadBand) * stickGainRoll_;
    const double c = RollAttitudeFade(gainedStick_) * gainedStick_;
    commandAfterFade_ = c;
    // At a gain of 0.2 a roll rate of 5 gives 1 of damping; the hold branch also subtracts the
    // rate itself, 6 in all.
    const double damping = rollRate_ * rateGain_;

    // The stick argument only selects the bank limits; the roll command is built from in.stick.
    if (std::fabs(stick) > in.deadBand) {
        bankMax_ = in.bankLimit;
        bankMin_ = -in.bankLimit;
    } else {
        bankMax_ = 33.0;
        bankMin_ = -33.0;
    }

    double out, i = 0.0;
    // Tested after the fade, so a deflected stick that has faded to almost nothing gets the hold
    // branch.
    const bool rolling = std::fabs(c) > in.deadBand;
    if (rolling) {
        // Tracking the bank lets the hold begin where the roll ended: released at 20 degrees, it
        // starts with reference 20 and an empty integrator.
        bankReference_ = bankReferenceDisplay_ = Limit(bankMin_, bankAngle_, bankMax_);
        bankIntegrator_ = 0.0;
        resetReferences_ = false;  // the first hold keeps the bank rolled to
        out = c - damping;
    } else {
        if (resetReferences_) {
            bankReference_ = bankReferenceDisplay_ = 0.0;
            resetReferences_ = false;
        }
        bankReference_ = Limit(bankMin_, bankReference_, bankMax_);
        bankReferenceDisplay_ = Limit(bankMin_, bankReferenceDisplay_, bankMax_);
        // Has to come before the integrator and hold terms so that both already work towards zero
        // bank.
        if (in.wingsLevel) bankReference_ = bankReferenceDisplay_ = 0.0;
        i = BankIntegrator(in.dt);
        const double h = BankHoldTerm();
        // The roll rate enters once through its gain and once with gain 1.
        out = h + i - damping - rollRate_;
    }
    const double g = useRollSpeedGain_ ? RollSpeedGain(calibratedAirspeed_) : SpeedGain();
    const double result = -(out * g * outputGain_);

    double* d = rollDebug_.values;
    d[0] = c;
    d[1] = bankReferenceDisplay_;
    d[2] = rolling ? 0.0 : rollRate_;
    d[3] = i;
    d[4] = result;
    d[5] = out;
    d[6] = filteredRollRate_;
    d[7] = filteredRollRate_ * rateGainR11_;
    d[8] = rateGain_;
    d[9] = integralGainInUse_;
    d[10] = g;
    d[11] = outputGain_;
    return result;
}
