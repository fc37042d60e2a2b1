#pragma once
// Level change (pitch mode 5): the pitch holds the FCU speed or Mach while a
// vertical-speed floor keeps the aircraft moving toward the FCU altitude.
#include "ApBase.h"
#include "EngineeringFilter.h"
#include "VerticalSpeed.h"

class LvlChange : public ApBase {
public:
    LvlChange();

    bool Initialise(ApChannelData* data, void* block, int side) override;
    virtual void SetUp();
    void Configure();
    bool IsAvailable() const;
    bool IsAltitudeChangeLarge() const;
    bool IsClimb() const;
    double Compute(bool engage);
    // The law for the FCU speed or Mach raised by the margins.
    double ComputeAbove(double speedMargin, double machMargin, bool engage);
    // The speed (or Mach) error of the last step, m/s: negative above the target.
    double LastSpeedError() const { return lastSpeedTerm_; }
    double ComputeFor(double speedTarget, double machTarget, bool engage);

protected:
    LvlChange(const char* ident, const char* headerIdent);

    double speedErrorLimit_ = 5.0;

private:
    double SpeedError(double target) const;
    double MachError(double target) const;

    VerticalSpeed floor_;
    EngineeringFilter lag_{0.2};
    double speedTarget_ = 0.0;
    double machTarget_ = 0.0;
    std::uint8_t machMode_ = 0;
    double machErrorLimit_ = 0.05;
    double lastSpeedTerm_ = 0.0;
};
