#pragma once
// The pitch channel: turns the engaged mode's pitch command into the
// flight-director pitch bar and the elevator demand to the flight controls,
// with an integrator, rate damping and the attitude authority limit.
#include "ApBase.h"
#include "EngineeringFilter.h"

class ApPitch : public ApBase {
public:
    ApPitch();

    void SetGains(int pitchMode);
    void SetBarLimits(double up, double down) {
        barUp_ = up;
        barDown_ = down;
    }
    void Iterate(double command, double dt);
    double GetIntegrator() const { return integrator_; }

private:
    EngineeringFilter lag_{0.5};
    double integrator_ = 0.0;
    double integratorUp_ = 14.0;
    double integratorDown_ = -14.0;
    double commandGain_ = 1.0;
    double integralGain_ = 0.3;
    double proportionalGain_ = 1.5;
    double dampingGain_ = 1.0;
    double authoritySign_ = 1.0;
    std::uint8_t highLatch_ = 0;
    std::uint8_t lowLatch_ = 0;
    double barUp_ = 30.0;
    double barDown_ = -30.0;
};
