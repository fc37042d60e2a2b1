#pragma once
// Lateral navigation: the track law on the flight-plan leg, with the desired
// track as target and the flight-management lateral deviation as input.
#include "Track.h"

class Lnav : public Track {
public:
    Lnav();

    bool IsFmsValid() const { return data_->fmsLateralValid != 0; }
    bool CanEngage();
    double Compute(bool engage);

private:
    double captureTimer_ = 5.0;
    double previousCourse_ = 0.0;
    double fadeIn_ = 0.0;
    std::uint8_t legChange_ = 0;
    double lastOutput_ = 0.0;
};
