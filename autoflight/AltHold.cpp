/*
 * Holds a standard-altitude target with an altitude-error term damped by vertical speed; the two
 * Compute methods differ only in the target they take when engage is true, then share Law.
 */
#include "AltHold.h"

#include "AfcsFields.h"
#include "LimitFunctions.h"

namespace {
constexpr std::size_t kAltitudeGain = afcs_fields::kAltHoldAltitudeGain;
constexpr std::size_t kSpeedGain = afcs_fields::kAltHoldSpeedGain;
constexpr std::size_t kReservedGain = afcs_fields::kAltHoldReservedGain;
constexpr double kAltitudeGainSetUp = 0.15;
constexpr double kSpeedGainSetUp = 3.5;
}  // namespace

AltHold::AltHold()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7532 AltHold.cpp $Revision: 1.4 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7532 AltHold.h $Revision: 1.2 $ ") {}

void AltHold::Configure() {
    WriteGain(kAltitudeGain, kAltitudeGainSetUp);
    WriteGain(kSpeedGain, kSpeedGainSetUp);
    WriteGain(kReservedGain, 0.01);
    fadeIn_ = 0.0;
}

double AltHold::Compute(bool engage) {
    if (engage) {
        fadeIn_ = 0.0;
        // Carries the remaining baro error over to the standard scale: FCU 3000, baro 2998 and
        // standard 3050 give a target of 3052.
        target_ = data_->stdAltitude + data_->altCaptureOffset;
    }
    return Law();
}

double AltHold::ComputeFromCurrent(bool engage) {
    if (engage) {
        fadeIn_ = 0.0;
        target_ = data_->stdAltitude;
    }
    return Law();
}

double AltHold::Law() {
    // Full authority comes back after 10 s, which avoids a step in the command at engagement.
    fadeIn_ = Limit(0.0, fadeIn_ + 0.1 * data_->dt, 1.0);
    const double altitudeTerm = Limit(-8.0, (target_ - data_->stdAltitude) * Gain(kAltitudeGain, kAltitudeGainSetUp), 8.0);
    const double speedTerm = Limit(-10.0, data_->verticalSpeed * Gain(kSpeedGain, kSpeedGainSetUp), 10.0);
    const double difference = altitudeTerm - speedTerm;
    // The gain falls as cas rises: 170 gives 0.5, and from 182 it stays at 0.3.
    const double speedGain = Limit(0.3, 1.0 - Limit(0.0, data_->cas - 140.0, 60.0) / 60.0, 1.0);
    const double command = speedGain * difference * fadeIn_;
    double* debug = data_->altHoldDebug;
    debug[0] = altitudeTerm;
    debug[2] = speedTerm;
    debug[3] = difference;
    debug[4] = command;
    debug[5] = target_;
    debug[6] = data_->stdAltitude;
    return command;
}
