/*
 * Sets both pitch-law gains to 1 and the attitude limits to 60 either way.
 */
#include "Z15_PitchAlternate.h"

void Z15_PitchAlternate::InitialiseGains() {
    SetPitchLawGains(1.0, 1.0);
    SetPitchAttitudeLimits(-60.0, 60.0);
}
