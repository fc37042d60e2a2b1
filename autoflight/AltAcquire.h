#pragma once
// Altitude acquire (pitch mode 4): the capture criterion of the FCU altitude,
// the capture flown through the vertical-speed law, and its completion.
#include "ApBase.h"

class VerticalSpeed;

class AltAcquire : public ApBase {
public:
    AltAcquire();

    void Configure();
    void SetVerticalSpeedLaw(VerticalSpeed* law) { law_ = law; }
    bool ShouldCapture();
    bool IsCaptureComplete();
    double Compute(bool engage);
    void WriteDebugLines();
    double GetTargetVerticalSpeed() const { return targetVs_; }
    bool IsForced() const { return forced_ != 0; }

private:
    VerticalSpeed* law_ = nullptr;
    double targetVs_ = 0.0;
    double entry_ = 0.0;
    double minimum_ = 0.0;
    double bleed_ = 0.0;
    std::uint8_t forced_ = 0;
    double selectionTimer_ = 0.0;
    double lastFcuAltitude_ = 0.0;
    double recaptureTimer_ = 0.0;
};
