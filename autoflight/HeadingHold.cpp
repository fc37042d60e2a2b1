/*
 * Stores the track at the engaging step and gives it to the Track law as the target in each step
 * until the next engagement.
 */
#include "HeadingHold.h"

HeadingHold::HeadingHold()
    : Track("%Z% KTP0001_02 KT-P-0001-02-7534 HeadingHold.cpp $Revision: 1.2 $ ",
            "%Z% KTP0001_02 KT-P-0001-02-7534 HeadingHold.h $Revision: 1.1 $ ") {
    SetName("TRACK_HOLD");
    SetGains(1.0, 10.0, 1.0, 0.75, 30.0);
    SetConfig({0, 0, 1, 1, {}});
}

double HeadingHold::Compute(bool engage) {
    if (engage) heldTrack_ = data_->track;
    SetInputs(MakeInputs(heldTrack_, data_->track, 0.0));
    return Track::Compute(engage);
}
