// The step of the inertial reference model: its mode, the alignment and the
// inertial outputs.
#include "IRS.h"

#include "LimitFunctions.h"
#include "NavGeogFcns.h"

namespace {
constexpr double kG = 9.8065;
}

void IRS::Iterate(double dt) {
    dt_ = dt;
    std::int32_t mode = requested_;
    if (!aligned_) mode = kAlign;
    if (testPending_ && requested_) mode = kTest;
    if (!powered_ || !requested_) mode = kOff;
    mode_ = mode;

    switch (mode_) {
        case kOff:
            offTimer_ += dt;
            if (offTimer_ > kOffMemory) {
                positionEntered_ = false;
                wasInNav_ = false;
                alignTime_ = fullAlignTime_;
            }
            elapsed_ = 0.0;
            aligned_ = false;
            testPending_ = true;
            testTimer_ = 0.0;
            break;
        case kNav:
            offTimer_ = 0.0;
            wasInNav_ = true;
            ComputeOutputs();
            break;
        case kAlign:
            if (in_.onGround && wasInNav_ && offTimer_ < kOffMemory) alignTime_ = kFastAlignTime;
            Align();
            break;
        default:
            testTimer_ += dt;
            testPending_ = testTimer_ < testDuration_;
            break;
    }
}

void IRS::Align() {
    if (aligned_) return;
    // Near the end the alignment waits for the crew's position entry.
    if (elapsed_ > alignTime_ - kEntryWait && !positionEntered_) return;
    elapsed_ += dt_;
    if (elapsed_ > alignTime_) {
        drift_ = 0.0;
        aligned_ = true;
    }
}

void IRS::ComputeOutputs() {
    const IrsInputs& i = in_;
    const double x = leverX_, y = leverY_, z = leverZ_;
    // Rigid-body transfer from the CG to the unit: CG acceleration, angular
    // acceleration cross the lever arm and the rate cross (rate cross lever arm).
    out_.longAccel = (i.ax - (i.q * i.q + i.r * i.r) * x + (i.p * i.q - i.rDot) * y + (i.p * i.r + i.qDot) * z) / kG;
    out_.latAccel = (i.ay + (i.p * i.q + i.rDot) * x - (i.p * i.p + i.r * i.r) * y + (i.q * i.r - i.pDot) * z) / kG;
    const double transfer = -(i.qDot - i.p * i.r) * x + (i.q * i.r + i.pDot) * y - (i.p * i.p + i.q * i.q) * z;
    out_.vertAccelCg = (i.az + transfer) / kG;
    out_.vertAccel = (i.vertAccel + transfer) / kG;
    out_.pitch = Normalise180(i.pitch);
    out_.roll = Normalise180(i.roll);
    out_.heading = Normalise180(i.heading);
    out_.pitchRate = i.pitchRate * navgeog::kRadToDeg;
    out_.rollRate = i.rollRate * navgeog::kRadToDeg;
    out_.yawRate = i.yawRate * navgeog::kRadToDeg;
    out_.verticalSpeed = -i.downVelocity;
    drift_ += driftRate_ * dt_;
    out_.longitude = longitude_ + drift_;
    out_.latitude = latitude_ - drift_;
    ComputeTrack();
}

void IRS::ComputeTrack() {
    trackTimer_ += dt_;
    if (trackTimer_ >= kTrackSample) {
        const LonLat previous{sampleLongitude_, sampleLatitude_};
        const LonLat current{out_.longitude, out_.latitude};
        rawTrack_ = Normalise180(GetCourseRad(&previous, &current, 1) * navgeog::kRadToDeg);
        sampleLongitude_ = current.longitude;
        sampleLatitude_ = current.latitude;
        trackTimer_ = 0.0;
    }
    const double correction = Limit(-1.5, 0.5 * washedHeading_, 1.5);
    const double candidate = Normalise180(rawTrack_ + correction);
    // A change of sign (across 180 or 0 degrees) presets the lag instead of
    // sweeping it through the values between.
    const double track = candidate * previousTrack_ >= 0.0 ? trackFilter_.Filter(candidate, dt_)
                                                           : trackFilter_.SetOutput(candidate);
    previousTrack_ = track;
    out_.track = track;
}
