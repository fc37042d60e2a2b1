#pragma once
// Track hold: holds the track the aircraft had when the mode engaged (runway
// track and go-around track).
#include "Track.h"

class HeadingHold : public Track {
public:
    HeadingHold();

    double Compute(bool engage);
    bool IsTrackValid() const { return data_->trackValid != 0; }

private:
    double heldTrack_ = 0.0;
};
