#pragma once
// The earlier roll law: the autopilot roll law (a bank command from the
// autopilot plus the stick, proportional plus integral, speed-scheduled) and
// the direct roll output (aileron proportional to the command) used in direct
// law and while the normal law fades out.
#include "BaseClaw.h"

struct AileronRev11Gains {
    double commandGain;
    double damperGain;
    double rateGain;
    double rateFeedbackGain;
    double outputGain;
    double integralGain;
};

class Z15_AileronNormalRev11 : public BaseClaw {
public:
    void InitialiseGains() override;
    void SetRollGains(const AileronRev11Gains& gains);
    // Returns the limited -command.
    double Compute(double autopilotCommand, const RollLawInputs& in);
    // The direct roll output: -command x output gain within the bank-limit field.
    double Output(bool writeDebug, double command, const RollLawInputs& in);
    void FilterRollRate(double rate, double dt);

    double GetFilteredRollRate() const { return filteredRollRate_; }
    double GetIntegrator() const { return integratorR11_; }

private:
    double outerGain_ = 1.0;
};
