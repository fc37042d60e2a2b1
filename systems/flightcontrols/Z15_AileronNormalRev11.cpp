/*
 * Provides a proportional-plus-integral bank law and a direct roll output. Compute sends its
 * speed-scaled demand through Output, which negates, scales and limits it, so a change in Output
 * affects both uses. The integrator is the law's memory between calls.
 */
#include "Z15_AileronNormalRev11.h"

#include <cmath>

#include "LimitFunctions.h"

void Z15_AileronNormalRev11::InitialiseGains() {
    CreateRollRateFilter();
    spareGain0_ = 0.0;
    spareGain1_ = 5.0;
    damperGainR11_ = 0.4;
    rateGainR11_ = 2.0;
    rateFeedbackGain_ = 0.0;
    outputGainR11_ = 1.25;
    outerGain_ = 1.0;
}

void Z15_AileronNormalRev11::SetRollGains(const AileronRev11Gains& g) {
    commandGainR11_ = g.commandGain;
    damperGainR11_ = g.damperGain;
    rateGainR11_ = g.rateGain;
    rateFeedbackGain_ = g.rateFeedbackGain;
    outputGainR11_ = g.outputGain;
    integralGainR11_ = g.integralGain;
    // Compute multiplies the bank error by this copy of the command gain.
    outerGain_ = g.commandGain;
}

void Z15_AileronNormalRev11::FilterRollRate(double rate, double dt) {
    if (rollRateFilter_) filteredRollRate_ = rollRateFilter_->Filter(rate, dt);
}

double Z15_AileronNormalRev11::Compute(double autopilotCommand, const RollLawInputs& in) {
    const double a = autopilotCommand + in.stick;
    const double b = in.rollRate * rateFeedbackGain_ + in.bankAngle;
    const double e = (a - b) * outerGain_;
    double input = e;
    // The integral works only on errors below 3 and is cleared beyond: an error of 5 is answered
    // proportionally, while 2 over 0.1 s at integral gain 1 adds 0.2.
    if (std::fabs(e) >= 3.0) {
        integratorR11_ = 0.0;
        input = 0.0;
    }
    integratorR11_ = Limit(-3.0, integratorR11_ + input * in.dt * integralGainR11_, 3.0);
    const double g = RollSpeedGain(in.calibratedAirspeed);
    const double u = (e + integratorR11_) * g;
    // Output is told not to write debug data because Compute records a fuller set right after.
    const double result = Output(false, u, in);
    rollDebug_ = RollDebugData{{u, in.bankAngle, e, integratorR11_, result, u, in.rollRate, 0.0, 0.0,
                                integralGainR11_, g, outerGain_}};
    return result;
}

double Z15_AileronNormalRev11::Output(bool writeDebug, double command, const RollLawInputs& in) {
    const double v = Limit(-89.0, command, 89.0);
    // The gain acts between the two limits: command 40 at gain 1.25 becomes -50, which a bank
    // limit of 45 cuts to -45.
    const double o = -v * outputGainR11_;
    if (writeDebug)
        rollDebug_ = RollDebugData{{command, in.bankAngle, 0.0, 0.0, o, v, 0.0, 0.0, 0.0, 0.0, outputGainR11_, 0.0}};
    return Limit(-in.bankLimit, o, in.bankLimit);
}
