/*
 * Turns a vertical-speed target into a pitch command from the speed error, damped by vertical
 * acceleration. Compute shapes the FCU selection through TargetLogic, while ComputeFor and
 * ComputeRamp take a target from the caller. All three end in Command, which also watches for a
 * target the aircraft fails to follow.
 */
#include "AfcsFields.h"
#include "VerticalSpeed.h"

#include <cmath>

namespace {
constexpr std::size_t kErrorGain = afcs_fields::kVsErrorGain;
constexpr std::size_t kDampingGain = afcs_fields::kVsDampingGain;
constexpr std::size_t kReservedGain = afcs_fields::kVsReservedGain;
constexpr double kErrorGainSetUp = 1.4;
constexpr double kDampingGainSetUp = 0.5;
}  // namespace

VerticalSpeed::VerticalSpeed()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7531 VerticalSpeed.cpp $Revision: 1.3 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7531 VerticalSpeed.h $Revision: 1.2 $ ") {}

void VerticalSpeed::Configure() {
    WriteGain(kErrorGain, kErrorGainSetUp);
    WriteGain(kDampingGain, kDampingGainSetUp);
    WriteGain(kReservedGain, 0.075);
    // TargetLogic refreshes dt at every step, so the zero used without data_ does not last.
    rate_ = {1.0, -1.0, data_ ? data_->dt : 0.0};
}

double VerticalSpeed::Compute(bool engage) {
    if (engage) {
        protection_ = 0;
        const double value = presetPending_ ? presetTarget_ : data_->verticalSpeed;
        // Both targets start from the measured or preset value, so engaging does not jump straight
        // to the selection.
        protected_ = smoothed_ = value;
    }
    // This bound covers the FCU path; ComputeFor and ComputeRamp pass their targets to Command
    // without it.
    return Command(Limit(-kLimit, TargetLogic(), kLimit));
}

double VerticalSpeed::TargetLogic() {
    rate_.dt = data_->dt;
    const double selection = data_->fcuVerticalSpeed;
    smoothed_ = Limit(-kLimit, smoothed_, kLimit);
    smoothed_ = RateLimit(selection, smoothed_, rate_);
    // The faster the speed is changing, the faster the target is cut: a trend of 0.5 moves it by
    // 0.8 m/s each second.
    const double rate = std::fabs(data_->speedTrend) * 1.6;
    const double dt = data_->dt;
    if (IsSpeedOutsideEnvelope()) {
        protection_ = 1;
        // Outside the speed envelope the target moves toward level flight. A climb target is not
        // left above the selection, nor a descent target below it.
        if (protected_ > 0.0) {
            protected_ -= rate * dt;
            if (protected_ > selection) protected_ = selection;
        } else {
            protected_ += rate * dt;
            if (protected_ < selection) protected_ = selection;
        }
    } else if (protection_) {
        if (protected_ > selection) {
            protected_ -= 0.2 * dt;
            if (protected_ < selection) {
                protected_ = selection;
                protection_ = 0;
            }
        } else {
            protected_ += 0.2 * dt;
            if (protected_ > selection) {
                protected_ = selection;
                protection_ = 0;
            }
        }
    } else {
        protected_ = smoothed_;
    }
    return protected_;
}

double VerticalSpeed::ComputeFor(bool engage, double target) {
    if (engage) commanded_ = 0.0;
    return Command(target);
}

double VerticalSpeed::ComputeRamp(bool engage, double target, double start) {
    if (engage) {
        commanded_ = 0.0;
        rampValue_ = rampStart_ = start;
        // The slope is fixed at engagement to cover the distance in 5 s: from -5.0 to 0.0 it is
        // 1.0 m/s per second. The direction below is judged from the start value, not from the
        // present one.
        rampRate_ = std::fabs(start - target) / 5.0;
    }
    if (target < rampStart_) {
        rampValue_ -= rampRate_ * data_->dt;
        if (rampValue_ < target) rampValue_ = target;
    } else {
        rampValue_ += rampRate_ * data_->dt;
        if (rampValue_ > target) rampValue_ = target;
    }
    return Command(rampValue_);
}

double VerticalSpeed::Command(double target) {
    commanded_ = target;
    const double measured = data_->verticalSpeed;
    // With the set-up gain the error term stays within 8.0 * 1.4 = 11.2 however far off the target
    // is.
    const double error = Limit(-8.0, target - measured, 8.0);
    // Without a valid acceleration the law runs on the error alone.
    const double dampingInput = data_->vertAccelValid ? data_->vertAccel : 0.0;
    const double errorGain = Gain(kErrorGain, kErrorGainSetUp);
    const double dampingGain = Gain(kDampingGain, kDampingGainSetUp);
    const double errorTerm = error * errorGain;
    const double dampingTerm = dampingInput * dampingGain;
    const double command = errorTerm - dampingTerm;
    WriteInnerDebug(target, measured, errorTerm, dampingTerm, 0.0, command);
    // Uses the unlimited difference, and one step within 10.0 m/s restarts the count.
    if (std::fabs(commanded_ - measured) > 10.0)
        monitor_.elapsed += data_->dt;
    else
        monitor_.elapsed = 0.0;
    // The latch keeps the values of the first fault; elapsed goes on changing after it.
    if (monitor_.elapsed >= 5.0 && !monitor_.latched) {
        monitor_.target = commanded_;
        monitor_.measured = measured;
        monitor_.errorTerm = errorTerm;
        monitor_.dampingTerm = dampingTerm;
        monitor_.command = command;
        monitor_.errorGain = errorGain;
        monitor_.dampingGain = dampingGain;
        monitor_.dampingInput = dampingInput;
        monitor_.valid = data_->verticalSpeedValid;
        monitor_.latched = 1;
    }
    return command;
}

bool VerticalSpeed::GetTrackingFault(TrackingFault& out) const {
    // The record is copied out even when no fault has latched, so the return value decides whether
    // it means anything.
    out = monitor_;
    return monitor_.latched != 0;
}
