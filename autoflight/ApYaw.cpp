#include "ApYaw.h"

#include <cmath>

#include "BlockField.h"
#include "FlightControlFields.h"
#include "LimitFunctions.h"

namespace {
constexpr std::size_t kRudderTrimPosition = flight_control_fields::kRudderTrimFloat;  // float, degrees
// The roll-out steers through the rudder trim, which moves the rudder and,
// through the pedals' steering, the nose wheel. The trim is driven towards a
// share of the roll-out demand (within its 12 degrees of travel) instead of
// at the demand's rate: a trim that integrated the demand swung from stop to
// stop at its 6 deg/s and kept the aircraft weaving across the centre line.
constexpr double kRollOutTrimShare = 0.15;
constexpr double kRollOutTrimFollow = 3.0;  // 1/s: trim request per degree of trim short of the demand
constexpr double kTrimTravel = 12.0;        // degrees
// The trim the roll-out set is the roll-out's own steering: once the
// roll-out ends (the approach modes drop as the plan is done, or the pilot
// takes over) it is run back to neutral, so that it does not go on turning
// the nose wheel as the aircraft slows to its stop.
constexpr double kTrimCentred = 0.05;  // degrees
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
        const double trim = GetFiniteField<float>(block_, kRudderTrimPosition, 0.0f);
        double request = mode == 1 ? d.yawCommand : 0.0;
        if (mode == 2) {
            request = kRollOutTrimFollow * (Limit(-kTrimTravel, kRollOutTrimShare * d.yawCommand, kTrimTravel) - trim);
            rollOutTrim_ = true;
        } else if (rollOutTrim_ && mode == 0) {
            request = -kRollOutTrimFollow * trim;
            if (std::fabs(trim) < kTrimCentred) rollOutTrim_ = false;
        } else {
            rollOutTrim_ = false;
        }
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
