/*
 * Turns one pitch command into a lagged flight-director bar and an elevator demand made of a
 * proportional part, an integrator and rate damping. SetGains picks the gains for the mode and
 * loads the integrator from the channel data; Iterate advances it and writes it back there. Near
 * the attitude limits the demand is faded out.
 */
#include "ApPitch.h"

#include <cmath>

#include "LimitFunctions.h"

namespace {
constexpr double kDegToRad = 0.017453292519943295;
}

ApPitch::ApPitch()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7519 ApPitch.cpp $Revision: 1.5 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7519 ApPitch.h $Revision: 1.2 $ ") {}

void ApPitch::SetGains(int pitchMode) {
    switch (pitchMode) {
        case 1: case 3: case 4: case 8: case 9: case 10: case 11: case 12:
            integralGain_ = 0.3;
            proportionalGain_ = 1.5;
            dampingGain_ = 1.0;
            break;
        case 2: case 5: case 13:
            integralGain_ = 0.3;
            proportionalGain_ = 1.5;
            dampingGain_ = data_->narrowBody ? 0.5 : 1.0;
            break;
        case 6: case 7:
            integralGain_ = 0.5;
            proportionalGain_ = 2.0;
            dampingGain_ = 0.5;
            break;
        default:
            // No gains are chosen for other modes; the previous ones stay and the integrator is
            // preset from the current attitude.
            data_->pitchIntegrator = data_->apPitchSync + data_->pitch;
            break;
    }
    integratorUp_ = 14.0;
    integratorDown_ = -14.0;
    commandGain_ = 1.0;
    integrator_ = data_->pitchIntegrator;
}

void ApPitch::Iterate(double command, double dt) {
    ApChannelData& d = *data_;
    // Turn compensation: the load factor a level turn needs, from the bank.
    const double c = std::cos(d.roll * kDegToRad);
    // At 30 degrees of bank cos² is 0.75, which adds 0.75; wings level adds nothing.
    const double turn = (1.0 - c * c) * 3.0;
    // The gap between 25 and 22 degrees keeps the bar from flickering at the threshold.
    if (d.pitch > 25.0) highLatch_ = 1;
    else if (d.pitch < 22.0) highLatch_ = 0;
    if (d.pitch < -13.0) lowLatch_ = 1;
    else if (d.pitch > -10.0) lowLatch_ = 0;
    const bool outOfView = d.pitchMode == pitch_mode::kNone || d.bankOver45 || highLatch_ || lowLatch_;
    const double bar = lag_.Filter(Limit(barDown_, (command + turn) * commandGain_, barUp_), dt);
    d.fdPitch = outOfView ? 90.0 : bar;

    // Following the elevator while disengaged lets the integrator start from its present position
    // at engagement.
    if (!d.apEngaged)
        integrator_ = d.elevatorPosition;
    else
        integrator_ += command * integralGain_ * dt;
    integrator_ = Limit(integratorDown_, integrator_, integratorUp_);
    const double p = (command + turn) * proportionalGain_;
    const double damping = d.pitchRate * dampingGain_;
    const double u = p + integrator_ - damping;

    const double predicted = d.pitch + 2.0 * d.pitchRate;
    double a = 1.0;
    // Authority fades over the last 5 degrees: limit 20 and predicted pitch 16 give 0.8.
    if (d.pitch > 0.0 && u > 0.0) a = (d.pitchLimitUp - predicted) * 0.2;
    else if (d.pitch <= 0.0 && u < 0.0) a = (predicted - d.pitchLimitDown) * 0.2;
    a = Limit(0.0, a * authoritySign_, 1.0);
    // Settled on the ground the command ends, except in the flare, which
    // holds the nose wheel on the runway through the roll-out (the trimmed
    // stabiliser would lift it again at the speed of the roll-out's start).
    d.pitchCommand = d.onGroundSettled && d.pitchMode != pitch_mode::kFlare ? 0.0 : u * a;
    d.pitchIntegrator = integrator_;
    d.altHoldDebug[1] = integrator_;
    if (d.apEngaged) {
        d.pitchChannelDebug[0] = p;
        d.pitchChannelDebug[1] = integrator_;
        d.pitchChannelDebug[2] = damping;
        d.pitchChannelDebug[3] = u;
        d.pitchChannelDebug[4] = a;
    }
}
