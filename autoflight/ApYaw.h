#pragma once
// The yaw channel: the yaw command of runway alignment and roll-out, the
// rudder-trim request and the flight-director yaw bar.
#include "ApBase.h"
#include "EngineeringFilter.h"

class ApYaw : public ApBase {
public:
    ApYaw();

    void Iterate(double command, double dt);

private:
    EngineeringFilter lag_{1.0};
    double filtered_ = 0.0;
    double trimState_ = 0.0;
    bool rollOutTrim_ = false;  // the rudder trim holds what the roll-out set
};
