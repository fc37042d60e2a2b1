#include "Z15_PitchNormal.h"

void Z15_PitchNormal::InitialiseGains() {
    commandGain_ = 1.0;
    dampingGain_ = 0.4;
    attitudeGain_ = 4.0;
    loadFactorLeadGain_ = 1.0;
    stickGain_ = 1.0;
    rateWashout_.T1 = rateWashout_.T2 = rateWashout_.dt = 0.1;
    fadeLag_.T1 = 0.3;
    fadeLag_.dt = 0.1;
    InitialiseWideBody();
}

void Z15_PitchNormal::SetPitchGains(double commandGain, double dampingGain, double attitudeGain,
                                    double loadFactorLeadGain) {
    commandGain_ = commandGain;
    dampingGain_ = dampingGain;
    attitudeGain_ = attitudeGain;
    loadFactorLeadGain_ = loadFactorLeadGain;
}
