#include "Flare.h"

#include <algorithm>

namespace {
constexpr double kDerotationRate = 0.5;   // pitch command per second on the ground
constexpr double kDerotationFloor = -1.0;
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
    double command = sink_.Command(kSinkRate);
    if (data_->onGround || touchdown_) {
        // On the wheels the nose is lowered onto the runway at a gentle rate: holding the flare
        // attitude kept it up for ten seconds, the nose wheel off the ground and its steering with it.
        touchdown_ = 1;
        derotation_ = std::max(derotation_ - kDerotationRate * data_->dt, kDerotationFloor);
        command = std::min(command, derotation_);
    } else {
        derotation_ = 0.0;
    }
    return command;
}
