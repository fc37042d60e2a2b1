#pragma once
// The pitch alternate-law class: the normal-law class with wider attitude
// limits and without its wide-body initialisation. It never reports
// overspeed limiting.
#include "Z15_PitchNormal.h"

class Z15_PitchAlternate : public Z15_PitchNormal {
public:
    void InitialiseGains() override;
    bool IsOverspeedLimiting() const override { return false; }
};
