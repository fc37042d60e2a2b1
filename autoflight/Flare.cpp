#include "Flare.h"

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
        touchdown_ = 1;
        command -= 0.1 * data_->dt;
        if (command < 0.0) command = 0.0;
    }
    return command;
}
