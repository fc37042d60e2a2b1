#pragma once
// Altitude hold: pitch mode 3 (from altitude acquire, holding the captured
// FCU altitude) and pitch mode 11 (the ALT HOLD push-button, holding the
// present altitude).
#include "ApBase.h"

class AltHold : public ApBase {
public:
    AltHold();

    void Configure();
    bool IsAvailable() const { return data_->stdAltitudeValid && data_->verticalSpeedValid; }
    double Compute(bool engage);
    double ComputeFromCurrent(bool engage);
    double GetTarget() const { return target_; }

private:
    double Law();

    double target_ = 0.0;
    double fadeIn_ = 0.0;
};
