#pragma once
// The glide-slope pitch modes: capture (6) and track (7); a 3-degree path
// vertical speed flown by an inner vertical-speed law with a deviation, rate
// and integral term.
#include "ApBase.h"
#include "EngineeringFilter.h"
#include "VerticalSpeed.h"

class GlideSlope : public ApBase {
public:
    GlideSlope();

    bool Initialise(ApChannelData* data, void* block, int side) override;
    void Configure();
    bool IsValid() const { return data_->gsValid != 0; }
    bool ShouldCapture();
    bool IsSettling();
    double Compute(bool engage);
    double Track();
    double GetHeightGain() const { return heightGain_; }
    double GetIntegral() const { return integral_; }

private:
    VerticalSpeed path_;
    EngineeringFilter washout_{EngineeringFilter::kWashout, 1.0, 1.0};
    double minimumHeight_ = 500000.0;
    double heightGain_ = 1.0;
    double fadeIn_ = 0.0;
    double scaled_ = 0.0;
    double negatedScaled_ = 0.0;
    double integral_ = 0.0;
    double settlingTimer_ = 0.0;
};
