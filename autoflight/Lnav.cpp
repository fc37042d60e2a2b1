/*
 * Steers along the flight-plan leg by feeding the FMS course, the present track and a limited
 * lateral deviation to the Track law. CanEngage confirms that the leg can be taken, and Compute
 * then runs each step. A course change mutes the deviation until the angle error is small, after
 * which it fades back in.
 */
#include "Lnav.h"

#include <cmath>

#include "LimitFunctions.h"

namespace {
// b - a into -180..180 once; exactly +-180 gives -180.
double Difference(double a, double b) {
    double d = b - a;
    if (d >= 180.0) d -= 360.0;
    else if (d < -180.0) d += 360.0;
    return d;
}
}  // namespace

Lnav::Lnav()
    : Track("%Z% KTP0001_02 KT-P-0001-02-7535 Lnav.cpp $Revision: 1.3 $ ",
            "%Z% KTP0001_02 KT-P-0001-02-7535 Lnav.h $Revision: 1.1 $ ") {
    SetName("L NAV");
    SetGains(4.0, 12.0, 2.0, 0.75, 30.0);
    SetConfig({0, 0, 1, 1, {}});
}

bool Lnav::CanEngage() {
    const bool high = data_->radioAltitude > 15.24 || !data_->radioAltitudeValid;
    const bool valid = data_->fmsLateralValid && data_->navTrackValid;
    const bool smallDeviation = std::fabs(data_->fmsDeviation) < 8.0;
    const double angle = Difference(data_->navTrack, data_->fmsCourse);
    const bool smallAngle = angle > -90.0 && angle < 90.0;
    const int mode = data_->lateralMode;
    // Once in a NAV mode, valid data is enough, so a large deviation doesn't drop the mode.
    const bool condition = mode == lateral_mode::kNav || mode == lateral_mode::kApproachNav
                               ? valid
                               : valid && smallDeviation && smallAngle;
    // The timer stands before the height test so that it also runs below 50 ft.
    return ConfirmTimer(condition, 5.0, captureTimer_, data_->dt) && high;
}

double Lnav::Compute(bool engage) {
    // Without flight-management data the law is not stepped and its last
    // command stands.
    if (!data_->fmsLateralValid) return lastOutput_;
    const double deviation = Limit(-4.0, data_->fmsDeviation, 4.0);
    double error;
    if (std::fabs(data_->fmsCourse - previousCourse_) > 0.1) {
        legChange_ = 1;
        error = 46.0;
    } else {
        error = GetAngleError();
    }
    previousCourse_ = data_->fmsCourse;
    // The deviation returns over 10 s, at 0.1 per second, and is held at zero during a leg change.
    fadeIn_ = Limit(0.0, fadeIn_ + 0.1 * data_->dt, 1.0);
    if (legChange_) fadeIn_ = 0.0;
    double input;
    if (std::fabs(error) > 90.0 || legChange_) {
        input = 0.0;
        // Presetting the filter keeps the old leg's deviation from reaching the command.
        PresetDeviationFilter(0.0);
    } else {
        input = deviation * fadeIn_;
    }
    SetInputs(MakeInputs(data_->fmsCourse, data_->navTrack, input));
    if (std::fabs(GetAngleError()) <= 45.0) legChange_ = 0;
    lastOutput_ = Track::Compute(engage);
    return lastOutput_;
}
