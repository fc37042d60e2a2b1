#pragma once
// The flare (pitch mode 8): a fixed sink rate below 50 ft through an inner
// vertical-speed law; once on the ground it lowers the nose onto the runway
// at a gentle rate.
#include "ApBase.h"
#include "VerticalSpeed.h"

class Flare : public ApBase {
public:
    static constexpr double kSinkRate = -1.778;  // m/s, 350 ft/min

    Flare();

    bool Initialise(ApChannelData* data, void* block, int side) override;
    bool ShouldEngage() const { return data_->radioAltitudeValid && data_->radioAltitude < 15.24; }
    double Compute(bool engage);

private:
    VerticalSpeed sink_;
    std::uint8_t touchdown_ = 0;
    double derotation_ = 0.0;  // the nose-down limit of the command on the ground
};
