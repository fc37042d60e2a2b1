#pragma once
// The cabin differential pressure dial: pascals, shown in psi; the dial
// spans 0..10 psi with the amber band from 9 to 10.
#include "CabinDial.h"

class SdDeltaP : public CabinDial {
public:
    SdDeltaP();
    void Draw(float pascals, int state);
};
