/*
 * Steps a push-back from standby through attached, active and complete, and produces a force and a
 * yaw moment. Backward motion is negative, in speed as in distance. While active, SpeedControl
 * runs before Steering, so reaching the heading stops the push one pass later. Complete lasts a
 * single pass, whose Reset returns to standby.
 */
#include "PushBack.h"

#include <cmath>

#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "FiniteField.h"

namespace {
constexpr double kDegPerRad = 57.29577951308232;

// fmod keeps the sign of its argument, so a heading of 30 less 90 gives -60 and becomes 300.
double Normalise360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}
// a - b brought into -180..180 degrees.
double SignedDifference(double a, double b) {
    // Takes the short way round: 10 - 350 = -340 becomes 20.
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}
}  // namespace

PushBack::PushBack(double forceGain, double yawMomentGain) : forceGain_(forceGain), yawMomentGain_(yawMomentGain) {
    Reset();
}

void PushBack::ReportVersion() {
    static bool registered = false;
    RegisterClassIdents(registered, "PushBack",
                        {"%Z% PushBack $Revision: 1.1 $ ", "%Z% PushBack.h $Revision: 1.1 $ "});
}

void PushBack::Reset() {
    connected_ = false;
    state_ = kStandby;
    aligned_ = turning_ = false;
    speedCommand_ = targetSpeed_ = force_ = distance_ = 0.0;
    tugYaw_ = headingDelta_ = 0.0;
    yawGain_ = 1.0;
    stateTime_ = 0.0;
    targetHeading_ = tugAngle_ = yawError_ = 0.0;
    pushDistance_ = -50.0;
    request_.SetBool(false);
}

void PushBack::Iterate(const PushBackArea& in, double dt) {
    if (!std::isfinite(dt) || dt < 0.0) dt = 0.0;
    yawRate_ = Limit(-10.0, FiniteOr(in.yawRate, yawRate_), 10.0);
    connected_ = !in.parkBrake && in.onGround;
    request_.SetBool(in.request != 0);
    if (request_.Rose()) {
        const double heading = FiniteOr(in.heading, 0.0);
        targetHeading_ = Normalise360(in.noseRight ? heading - 90.0 : heading + 90.0);
        pushDistance_ = FiniteOr(in.pushDistance, -50.0);
        state_ = kAttached;
    }
    switch (state_) {
        case kAttached:
            force_ = targetSpeed_ = tugYaw_ = 0.0;
            // stateTime_ measures time connected, not time in this state, so a request made with
            // the brake long released goes active at once.
            if (connected_ && stateTime_ > kStateDelay) state_ = kActive;
            break;
        case kActive:
            targetSpeed_ = connected_ && !aligned_ ? -3.0 : 0.0;
            distance_ += dt * Limit(-1000.0, FiniteOr(in.speed, 0.0), 1000.0);
            if (connected_) {
                SpeedControl(in, dt);
                Steering(in);
            }
            // stateTime_ is cleared only at the end of a disconnected pass, so this test still
            // sees the connected time on the first one.
            if (stateTime_ > kStateDelay && !connected_) state_ = kComplete;
            break;
        case kComplete:
            Reset();
            break;
        default:
            force_ = targetSpeed_ = tugYaw_ = 0.0;
            break;
    }
    stateTime_ += dt;
    if (!connected_) stateTime_ = 0.0;
}

void PushBack::SpeedControl(const PushBackArea& in, double dt) {
    const double error = targetSpeed_ - Limit(-1000.0, FiniteOr(in.speed, 0.0) + FiniteOr(in.speedTerm, 0.0), 1000.0);
    // Pure integral control. The limit stops wind-up: from standstill with a target of -3, the
    // command reaches -2 after about 0.67 s and stays there.
    speedCommand_ = Limit(-2.0, speedCommand_ + error * dt, 2.0);
    force_ = speedCommand_ * forceGain_;
}

void PushBack::Steering(const PushBackArea& in) {
    // Both values are negative: at -20 of -50 the push is still straight.
    if (distance_ > pushDistance_) {
        tugAngle_ = tugYaw_ = headingDelta_ = 0.0;
        aligned_ = turning_ = false;
        return;
    }
    headingDelta_ = SignedDifference(targetHeading_, FiniteOr(in.heading, 0.0));
    const double s = headingDelta_ > 0.0 ? 1.0 : -1.0;
    const double c = Limit(-5.0, headingDelta_ / 90.0 * 5.0, 5.0);
    tugAngle_ = (c + s) * 0.017453292519943295;
    // The gain grows as the turn nears its end: 90 degrees to go gives c = 5 and a gain of 0.5, 45
    // degrees gives c = 2.5 and the upper limit of 20.
    yawGain_ = Limit(0.5, (5.05 - std::fabs(c)) * 10.0, 20.0);
    if (std::fabs(headingDelta_) < 5.0) {
        tugAngle_ = 0.0;
        aligned_ = true;
        turning_ = false;
    } else {
        turning_ = true;
    }
    // tugAngle_ acts as a yaw rate demand in radians; once it is zero, the moment only opposes the
    // remaining rotation.
    yawError_ = (tugAngle_ - yawRate_) * kDegPerRad;
    tugYaw_ = yawError_ * yawGain_ * yawMomentGain_;
}
