#pragma once
// Heading select: steers the heading to the FCU selection with yaw-rate
// damping scheduled on the airspeed; with no lateral mode it holds the
// heading it synchronised to.
#include <memory>
#include "ApBase.h"
#include "EngineeringFilter.h"

class Table;

class HeadingSelect : public ApBase {
public:
    HeadingSelect();
    ~HeadingSelect();

    void Configure();
    bool IsAvailable() const { return data_->stdAltitudeValid && data_->verticalSpeedValid; }
    double Compute(bool engage);
    double ComputeSync(bool engage);
    double GetTarget() const { return target_; }

private:
    double target_ = 0.0;
    std::uint8_t synchronised_ = 0;
    EngineeringFilter rateLag_{0.25};
    std::unique_ptr<Table> rateGain_;
};
