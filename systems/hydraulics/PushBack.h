#pragma once
// The push-back tug: attached on the instructor's request, it starts pushing
// a few seconds after the parking brake is released, pushes the aircraft
// straight back for the set distance, then swings it until the heading has
// turned by 90 degrees, stops, and is released when the parking brake is set.
#include <cstdint>

#include "KT_Remember.h"
#include "PushBackArea.h"

class PushBack {
public:
    enum State : std::int32_t { kAttached = 0, kActive = 1, kComplete = 2, kStandby = 3 };
    static constexpr double kStateDelay = 3.0;  // s

    PushBack(double forceGain, double yawMomentGain);

    void Reset();
    // One step; in is the caller's copy of the area (or the area itself).
    void Iterate(const PushBackArea& in, double dt);

    bool IsAttached() const { return state_ != kStandby; }
    bool IsActive() const { return state_ == kActive; }
    std::int32_t GetState() const { return state_; }
    double GetForce() const { return force_; }
    double GetYawMoment() const { return tugYaw_; }
    double GetSpeedCommand() const { return speedCommand_; }
    double GetTargetSpeed() const { return targetSpeed_; }
    double GetDistance() const { return distance_; }
    double GetTargetHeading() const { return targetHeading_; }
    double GetHeadingDelta() const { return headingDelta_; }
    double GetYawError() const { return yawError_; }
    double GetYawRateDeg() const { return yawRate_ * 57.29577951308232; }
    static void ReportVersion();

private:
    void SpeedControl(const PushBackArea& in, double dt);
    void Steering(const PushBackArea& in);

    KT_Remember request_;
    std::int32_t state_ = kStandby;
    bool connected_ = false;
    bool turning_ = false;
    bool aligned_ = false;
    double speedCommand_ = 0.0;
    double targetSpeed_ = 0.0;
    double forceGain_;
    double force_ = 0.0;
    double distance_ = 0.0;
    double tugYaw_ = 0.0;
    double yawMomentGain_;
    double targetHeading_ = 0.0;
    double pushDistance_ = -50.0;
    double headingDelta_ = 0.0;
    double yawGain_ = 1.0;
    double stateTime_ = 0.0;
    double tugAngle_ = 0.0;
    double yawError_ = 0.0;
    double yawRate_ = 0.0;
};
