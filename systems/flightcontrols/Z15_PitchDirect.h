#pragma once
// The pitch direct-law class: elevator proportional to the stick, a pull
// twice as far as a push, scaled down with airspeed; with the speed schedule
// and pitch-rate damping it is the autopilot pitch path.
#include "BaseClaw.h"

class Z15_PitchDirect : public BaseClaw {
public:
    void InitialiseGains() override;

    // Speed-scheduled stick (true) or the pull/push factor, less the
    // washed-out pitch rate; returns -command.
    double Compute(bool speedScheduled, const PitchLawInputs& in);
    // factor x stick x direct gain + direct bias, by the airspeed; returns -command.
    double ComputeSimple(double stick, const PitchLawInputs& in);
    // Stored only.
    void SetDirectLimits(double lower, double upper) {
        lowerLimit_ = lower;
        upperLimit_ = upper;
    }

private:
    static double PullPushFactor(double stick) { return stick > 0.0 ? 2.0 : 1.0; }

    double pullPushStickGain_ = 1.0;
    double scheduledStickGain_ = 0.2;
    double elapsedTime_ = 0.0;
    double lowerLimit_ = 0.0, upperLimit_ = 0.0;
    double stick_ = 0.0;
};
