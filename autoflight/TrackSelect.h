#pragma once
// Track select: steers the track to the FCU selection.
#include "Track.h"

class TrackSelect : public Track {
public:
    TrackSelect();

    double Compute(bool engage);
};
