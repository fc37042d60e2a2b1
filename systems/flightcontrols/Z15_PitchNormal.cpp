/*
 * Sets the normal law's starting gains and wide-body values, and lets a caller replace the four
 * tunable gains together.
 */
#include "Z15_PitchNormal.h"

void Z15_PitchNormal::InitialiseGains() {
    SetPitchLawGains(1.0, 1.0);
    InitialiseWideBody();
}

void Z15_PitchNormal::SetPitchGains(double commandGain, double dampingGain, double attitudeGain,
                                    double loadFactorLeadGain) {
    commandGain_ = commandGain;
    dampingGain_ = dampingGain;
    attitudeGain_ = attitudeGain;
    loadFactorLeadGain_ = loadFactorLeadGain;
}
