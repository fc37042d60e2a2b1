#pragma once
// The flare (pitch mode 8): a fixed sink rate below 50 ft through an inner
// vertical-speed law; once on the ground it lowers the nose onto the runway
// at a steady rate of pitch. The inner law closes only part of the way from the
// glide slope's 700 ft/min in the five seconds from 50 ft to the wheels, so
// the target sits well below the firm-landing limit: aiming at 350 ft/min the
// aircraft met the runway at 370 to 400 ft/min, 300 m past the threshold.
#include "ApBase.h"
#include "VerticalSpeed.h"

class Flare : public ApBase {
public:
    static constexpr double kSinkRate = -1.2;  // m/s, about 240 ft/min

    Flare();

    bool Initialise(ApChannelData* data, void* block, int side) override;
    bool ShouldEngage() const { return data_->radioAltitudeValid && data_->radioAltitude < 15.24; }
    double Compute(bool engage);

private:
    VerticalSpeed sink_;
    std::uint8_t touchdown_ = 0;
    double derotation_ = 0.0;  // degrees: the attitude flown on the ground, falling to the ground attitude
};
