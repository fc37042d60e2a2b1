#pragma once
// The rudder of the F/CTL page: the travel arc with its stops and ticks, the
// rudder symbol swinging about the pivot at the top of the item, the rudder
// trim mark, the travel-limiter marks and the amber "NORMAL CTL" while the
// normal control is lost (wide body only).
#include "BaseDisplayItem.h"

class FltCtlsRudder : public BaseDisplayItem {
public:
    FltCtlsRudder();
    void Layout() override;
    // The F/CTL section of the SD record; it draws the rudder.
    void SetState(const unsigned char* section, bool narrowBody);
    void DrawOutline() override { Draw(); }
    void Draw();

    // The point at an angle (degrees, 0 straight down, positive to the left) and distance from the pivot.
    draw::Point At(double angle, double distance, double limit) const;
    double GetPositionAngle() const { return positionAngle_; }
    double GetLimiterAngle() const { return limiterAngle_; }
    const draw::Point& GetPivot() const { return pivot_; }
    const draw::Point& GetNormalCtlPoint() const { return normalCtl_; }
    const draw::Point& GetXxPoint() const { return xx_; }

private:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    void Radial(double angle, double from, double to, int width, draw::Colour colour);

    double position_ = 0.0, limiter_ = 0.0, trim_ = 0.0;
    bool trimValid_ = false, limiterValid_ = false, positionValid_ = false, normal_ = false;
    bool narrow_ = false;
    double positionAngle_ = 0.0, limiterAngle_ = 0.0, trimAngle_ = 0.0;
    draw::Point pivot_;
    int r1_ = 0, r2_ = 0;
    double tickInner_ = 0.0, tickOuter_ = 0.0, trimOuter_ = 0.0;
    int centreDistance_ = 0, tipDistance_ = 0, headRadius_ = 0;
    draw::Point normalCtl_, xx_;
};
