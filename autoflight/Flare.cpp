#include "Flare.h"

#include <algorithm>

namespace {
// On the wheels the nose is lowered onto the runway and held there: an
// attitude that falls from the one at the touchdown at a steady rate to the
// ground attitude, and a command that only ever pushes the nose down onto it.
// The pitch channel's integrator holds the flare's nose-up elevator at the
// touchdown and takes the push as it goes, so that the nose stays on the wheel
// once it is down; nothing nose-up is commanded on the ground. Without it the
// trimmed stabiliser held the nose up at the flare attitude down to 75 kt,
// 15 s after the touchdown.
constexpr double kDerotationRate = 2.0;  // degrees of pitch per second
constexpr double kGroundAttitude = 1.0;  // degrees: the end of the derotation, the nose wheel down
constexpr double kDerotationGain = 3.0;  // command per degree above the falling attitude
}  // namespace

Flare::Flare()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7537 Flare.cpp $Revision: 1.3 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7537 Flare.h $Revision: 1.1 $ ") {}

bool Flare::Initialise(ApChannelData* data, void* block, int side) {
    const bool a = ApBase::Initialise(data, block, side);
    const bool b = sink_.Initialise(data, block, side);
    return a && b;
}

double Flare::Compute(bool engage) {
    if (engage) {
        sink_.ComputeFor(true, 0.0);
        touchdown_ = 0;
    }
    const double command = sink_.Command(kSinkRate);
    if (!data_->onGround && !touchdown_) return command;
    if (!touchdown_) derotation_ = data_->pitch;
    touchdown_ = 1;
    derotation_ = std::max(derotation_ - kDerotationRate * data_->dt, std::min(kGroundAttitude, derotation_));
    return std::min(0.0, kDerotationGain * (derotation_ - data_->pitch));
}
