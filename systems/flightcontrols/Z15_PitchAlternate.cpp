#include "Z15_PitchAlternate.h"

void Z15_PitchAlternate::InitialiseGains() {
    commandGain_ = 1.0;
    dampingGain_ = 0.4;
    attitudeGain_ = 4.0;
    loadFactorLeadGain_ = 1.0;
    stickGain_ = 1.0;
    rateWashout_.T1 = rateWashout_.T2 = rateWashout_.dt = 0.1;
    fadeLag_.T1 = 0.3;
    fadeLag_.dt = 0.1;
    SetPitchAttitudeLimits(-60.0, 60.0);
}
