/*
 * Turns a lasting signal into a slow trim drive. Compute starts an integral when the signal
 * exceeds the on level, and once the integral passes a threshold it drives in the direction that
 * takes the signal down. The drive ends when the signal falls below the off level or the time
 * limit runs out. Initialise must run before the first Compute, and Configure after Initialise,
 * which drops any configuration.
 */
#include "StabCLaw.h"

#include <cmath>

#include "LimitFunctions.h"

void StabCLaw::Initialise() {
    configured_ = false;
    sets_[0] = sets_[1] = StabTrimSet{};
    state_ = kNotTrimming;
    trimCommand_ = trimIntegral_ = trimDrive_ = 0.0;
    trimReset_ = true;
    upperThreshold_ = 1.0;
    lowerThreshold_ = -1.0;
    driveDown_ = -0.1;
    driveUp_ = 0.1;
    timer_ = 0.0;
    timeLimit_ = 10.0;
    debug_ = StabTrimDebugData{};
}

void StabCLaw::Configure(const StabTrimConfiguration& c) {
    sets_[0] = c.setA;
    sets_[1] = c.setB;
    configured_ = true;
}

// Stops the trimming but keeps the configuration and the thresholds, unlike Initialise.
void StabCLaw::Reset() {
    state_ = kNotTrimming;
    timer_ = 0.0;
    trimIntegral_ = trimCommand_ = trimDrive_ = 0.0;
    trimReset_ = true;
}

void StabCLaw::SelectLevels(bool useSetA, double& inhibitLimit) {
    if (configured_) {
        const StabTrimSet& s = sets_[useSetA ? 0 : 1];
        onLevel_ = s.onLevel;
        offLevel_ = s.offLevel;
        inhibitLimit = s.inhibitLimit;
        upperThreshold_ = s.threshold;
        lowerThreshold_ = -s.threshold;
        timeLimit_ = s.timeLimit;
    } else {
        // The gap between the levels prevents chatter: with set A a signal of 0.9 does not start a
        // trim but keeps a running one going. The thresholds and the time limit are not touched
        // here and keep their earlier values.
        onLevel_ = useSetA ? 1.0 : 1.2;
        offLevel_ = useSetA ? 0.8 : 1.0;
        inhibitLimit = useSetA ? 10.0 : 15.0;
    }
}

double StabCLaw::Compute(bool useSetA, double signal, double dt, double inhibitSignal) {
    double inhibitLimit = 0.0;
    SelectLevels(useSetA, inhibitLimit);
    if (state_ == kNotTrimming) {
        level_ = onLevel_;
        // Otherwise the command and the reset keep their values, so a started
        // integral goes on building at the last command.
        if (std::fabs(signal) > level_) {
            // The integral moves by 2 per second, so a threshold of 1 is passed after about 0.5 s.
            trimCommand_ = signal <= 0.0 ? -2.0 : 2.0;
            trimReset_ = false;
        }
        timer_ = 0.0;
    } else {
        level_ = offLevel_;
        if (std::fabs(signal) < level_) {
            trimCommand_ = 0.0;
            trimReset_ = true;
            timer_ = 0.0;
        }
        timer_ += dt;
        // Ends a drive that has lasted too long. A signal still above the on level must then build
        // up a new integral from 0.
        if (timer_ > timeLimit_) {
            trimCommand_ = 0.0;
            trimReset_ = true;
            timer_ = 0.0;
        }
    }
    const bool inhibited = std::fabs(inhibitSignal) > inhibitLimit;
    if (trimReset_) {
        trimIntegral_ = 0.0;
        state_ = kNotTrimming;
        trimDrive_ = 0.0;
    } else if (state_ == kNotTrimming) {
        // Integrates only before the drive starts. Afterwards the integral stays beyond its
        // threshold, so the tests below renew the drive on each call.
        trimIntegral_ += dt * trimCommand_;
    }
    if (trimIntegral_ > upperThreshold_) {
        // A positive integral drives negative, against the signal. Inhibition zeroes the drive but
        // not the state, so the timer runs on.
        trimDrive_ = inhibited ? 0.0 : driveDown_;
        state_ = kDrivingDown;
    }
    if (trimIntegral_ < lowerThreshold_) {
        trimDrive_ = inhibited ? 0.0 : driveUp_;
        state_ = kDrivingUp;
    }
    trimIntegral_ = Limit(-15.0, trimIntegral_, 15.0);

    debug_.trimCommand = trimCommand_;
    debug_.trimIntegral = trimIntegral_;
    debug_.trimReset = trimReset_;
    debug_.trimDrive = trimDrive_;
    debug_.onLevel = onLevel_;
    debug_.offLevel = offLevel_;
    debug_.state = state_;
    debug_.upperThreshold = upperThreshold_;
    debug_.lowerThreshold = lowerThreshold_;
    return trimDrive_;
}
