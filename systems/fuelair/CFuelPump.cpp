/*
 * Runs one pump as a small state machine whose state decides pressure, flow and dry-running time.
 * SetCommand or the inline setters choose the state, Update advances the timers and outputs for
 * that state, and the fault, low-pressure and status queries combine the results with the failure
 * flag and the fault latch.
 */
#include "CFuelPump.h"

#include <algorithm>

namespace {
constexpr double kPressureTime = 0.5;  // s of running with fuel before the pressure is established
}  // namespace

void CFuelPump::Configure(const Config& config) {
    deliveryFlow_ = config.deliveryFlow;
    outputValue_ = config.outputValue;
    dryRunLimit_ = config.dryRunLimit;
    dryRunExceeded_ = config.dryRunExceeded;
    state_ = config.state;
}

void CFuelPump::SetCommand(bool on, bool suction) {
    state_ = on ? (suction ? kRunning : kDry) : kOff;
    lastCommand_ = on;
}

void CFuelPump::Update(double dt) {
    switch (state_) {
        case kDry:
            runningTime_ += dt;
            dryRunTime_ += dt;
            output_ = outputValue_;
            deliveredFlow_ = 0.0;
            pressureEstablished_ = false;
            break;
        case kRunning:
            runningTime_ += dt;
            // Running with fuel cools the pump down again, to no less than no dry time at all.
            dryRunTime_ = std::max(0.0, dryRunTime_ - dt);
            output_ = outputValue_;
            deliveredFlow_ = deliveryFlow_;
            // Dry running counts towards runningTime_ too, so a pump that has already turned for
            // over 0.5 s has pressure on its first step with fuel.
            pressureEstablished_ = runningTime_ > kPressureTime;
            break;
        // State 6 freezes the timers and outputs at their last values.
        case 6:
            break;
        case kStandby:
            runningTime_ = 0.0;
            dryRunTime_ = std::max(0.0, dryRunTime_ - dt);
            output_ = outputValue_;
            deliveredFlow_ = 0.0;
            pressureEstablished_ = false;
            break;
        default:  // off, 4, 5
            runningTime_ = 0.0;
            dryRunTime_ = std::max(0.0, dryRunTime_ - dt);
            output_ = 0.0;
            deliveredFlow_ = 0.0;
            pressureEstablished_ = false;
            break;
    }
    dryRunExceeded_ = dryRunTime_ > dryRunLimit_;
}

bool CFuelPump::CheckFault() {
    // Pressure together with kDry exists only between the change of state and the next Update,
    // which clears the pressure, so this term depends on being called in that gap.
    if ((failed_ && pressureEstablished_) || (pressureEstablished_ && state_ == kDry) || dryRunExceeded_)
        faultLatched_ = true;
    return faultLatched_;
}

bool CFuelPump::IsLowPressure() const {
    return failed_ || state_ == kDry || (state_ == kRunning && !pressureEstablished_);
}

std::int32_t CFuelPump::GetStatus() const {
    if (state_ == kOff) return 1;
    if (dryRunExceeded_) return 4;
    if (failed_) return 6;
    if (faultLatched_) return 5;
    return state_;
}
