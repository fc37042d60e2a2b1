#pragma once
// The vertical-speed mode (pitch mode 1) and the vertical-speed law that most
// other vertical modes use as their inner law with a target of their own.
#include "ApBase.h"
#include "LimitFunctions.h"

class VerticalSpeed : public ApBase {
public:
    static constexpr double kLimit = 30.48;  // m/s, 6000 ft/min

    struct TrackingFault {
        double elapsed;
        std::uint8_t latched;
        double target, measured, errorTerm, dampingTerm, command, errorGain, dampingGain, dampingInput;
        std::uint8_t valid;
    };

    VerticalSpeed();

    void Configure();
    double Compute(bool engage);
    double ComputeFor(bool engage, double target);
    double ComputeRamp(bool engage, double target, double start);
    double Command(double target);
    bool IsVerticalSpeedValid() const { return data_->verticalSpeedValid != 0; }
    bool GetTrackingFault(TrackingFault& out) const;
    bool IsProtectionActive() const { return protection_ != 0; }

private:
    double TargetLogic();

    double rampValue_ = 0.0;
    double rampStart_ = 0.0;
    double rampRate_ = 0.0;
    TrackingFault monitor_{};
    RateRecord rate_{1.0, -1.0, 0.0};
    double smoothed_ = 0.0;
    double commanded_ = 0.0;
    double protected_ = 0.0;
    std::uint8_t protection_ = 0;
};
