/*
 * Steers on the angle term alone, giving Track::Compute a zero deviation.
 */
#include "TrackSelect.h"

TrackSelect::TrackSelect()
    : Track("%Z% KTP0001_02 KT-P-0001-02-7534 TrackSelect.cpp $Revision: 1.2 $ ",
            "%Z% KTP0001_02 KT-P-0001-02-7534 TrackSelect.h $Revision: 1.1 $ ") {
    SetName("TRACK SEL");
    // An angle error of 20 degrees reaches the bank limit: 20 * 2.0 * 0.75 = 30.
    SetGains(4.0, 0.0, 2.0, 0.75, 30.0);
    SetConfig({0, 0, 1, 1, {}});
}

double TrackSelect::Compute(bool engage) {
    SetInputs(MakeInputs(data_->fcuHeading, data_->track, 0.0));
    return Track::Compute(engage);
}
