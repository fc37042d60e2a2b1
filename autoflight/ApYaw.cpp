#include "ApYaw.h"

#include "BlockField.h"
#include "FlightControlFields.h"
#include "LimitFunctions.h"

namespace {
constexpr std::size_t kRudderTrimPosition = flight_control_fields::kRudderTrimFloat;  // float, degrees
}

ApYaw::ApYaw()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7519 ApYaw.cpp $Revision: 1.3 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7519 ApYaw.h $Revision: 1.1 $ ") {}

void ApYaw::Iterate(double command, double dt) {
    ApChannelData& d = *data_;
    const int mode = d.yawMode;
    if (mode == 1 || mode == 2) {
        filtered_ = lag_.Filter(command, dt);
        d.yawCommand = command;
    } else if (mode == 3) {
        filtered_ = lag_.Filter(command, dt);
        d.yawCommand = 0.0;
    } else {
        lag_.SetOutput(command);
        filtered_ = 90.0;
        d.yawCommand = command;
    }
    if (!d.narrowBody) {
        const double request = mode == 1 || mode == 2 ? d.yawCommand : 0.0;
        const double trim = GetFiniteField<float>(block_, kRudderTrimPosition, 0.0f);
        const double upper = trim > 12.0 ? 0.0 : 6.0;
        const double lower = trim < -12.0 ? 0.0 : -6.0;
        d.rudderTrimCommand = Limit(lower, request, upper);
    } else {
        if (d.yawCommand > 0.5) trimState_ += dt;
        else if (d.yawCommand < -0.5) trimState_ -= dt;
        else trimState_ = 0.0;
        trimState_ = Limit(-1.0, trimState_, 1.0);
        d.rudderTrimCommand = trimState_;
    }
    d.fdYaw = -filtered_;
}
