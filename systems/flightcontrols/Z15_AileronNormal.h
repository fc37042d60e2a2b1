#pragma once
// The manual roll normal law: the side stick commands a roll rate; in
// neutral the law holds a bank reference with a proportional and an integral
// term; stick authority fades near the bank limit.
#include "BaseClaw.h"

struct AileronNormalGains {
    double rateGain;
    double stickGain;
    double outputGain;
    double integralGain;
    double bankGain;
    bool useRollSpeedGain;
};

class Z15_AileronNormal : public BaseClaw {
public:
    void InitialiseGains() override;
    void SetRollGains(const AileronNormalGains& gains);
    // Returns -command.
    double Compute(double stick, const RollLawInputs& in);

private:
    bool resetReferences_ = true;
    double rateGain_ = 0.2;
    double stickGainRoll_ = 1.25;
    double outputGain_ = 1.0;
    double integralGain_ = 0.0001;
    double bankGain_ = 1.0;
    bool useRollSpeedGain_ = false;
    double gainedStick_ = 0.0;
};
