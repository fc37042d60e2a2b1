/*
 * Steers onto the localizer and along it by shaping the ILS deviation and its washed-out rate into
 * an input for the Track law. LocLaw does the work, with gains that fall with DME distance once
 * UpdateEstablished has found the aircraft on the beam. Compute adds a bank limit near the ground,
 * and ShouldCapture runs the same law to judge when to take over. Reset prepares the filters and
 * the capture latch for a new approach.
 */
#include "Loc.h"

#include <cmath>

#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

Loc::Loc()
    : Loc("%Z% KTP0001_02 KT-P-0001-02-7536 Loc.cpp $Revision: 1.9 $ ",
          "%Z% KTP0001_02 KT-P-0001-02-7536 Loc.h $Revision: 1.3 $ ") {}

Loc::Loc(const char* ident, const char* headerIdent) : Track(ident, headerIdent) {
    SetName("LOC C LAW");
    SetGains(44.0, 20.0, 0.9, 1.0, 30.0);
    SetConfig({0, 1, 1, 1, {}});
}

void Loc::SetUp() {
    SetUpFilters();
    baseDeviationGain_ = 17.0;
    baseCourseGain_ = 0.9;
    rateGain_ = 10.0;
    distanceFactor_ = 5e-6;
    SetConfig({0, 1, 1, 1, {}});
}

double Loc::LocLaw(bool engage, double currentTrack) {
    // The deviation fades with the square of the signal: 1000 gives a factor of 0.25, and 2000 or
    // more gives 1.
    double k = Limit(0.0, std::pow(data_->ilsSignal / 2000.0, 2.0), 1.0);
    if (config_.distanceGainOverride) k = 1.0;
    const double angle = Limit(-44.0, data_->locDeviation * k, 44.0);
    // The rate term is the washout result of the previous step, as the filter runs further down.
    const double input = angle + lastWashed_ * rateGain_ * k;
    if (engage) {
        washout_.SetOutput(angle);
        timeSinceEngage_ = 0.0;
    }
    lastWashed_ = washout_.Filter(angle, data_->dt);
    timeSinceEngage_ += data_->dt;
    // The gains must be set before Track::Compute uses them.
    ScheduleGains();
    SetInputs(MakeInputs(data_->ilsCourse, currentTrack, input));
    output_ = Track::Compute(engage);
    return output_;
}

void Loc::ScheduleGains() {
    const bool active = established_ && data_->lateralArmed != lateral_mode::kLoc;
    const double full = 1.0 / distanceFactor_;
    // Until established, the lag is held at full distance, which leaves the base gains unreduced.
    // On becoming established, the gains then move smoothly from there instead of jumping.
    if (!active) distanceLag_.SetOutput(full);
    const double f = distanceLag_.Filter(active ? data_->dmeDistance : full, data_->dt);
    if (config_.deviationFilter) {
        // With the factor 5e-6 the course gain shrinks below 200,000 and the deviation gain only
        // below 2000. At 1000 the deviation gain is 17 x 0.5 = 8.5.
        deviationGain_ = baseDeviationGain_ * Limit(0.0, f / 2000.0, 1.0);
        courseGain_ = baseCourseGain_ * Limit(0.0, std::fabs(f * distanceFactor_), 1.0);
    } else {
        deviationGain_ = baseDeviationGain_;
        courseGain_ = baseCourseGain_;
    }
    SetLawGains(deviationGain_, courseGain_);
}

double Loc::Compute(bool engage) {
    const double r = LocLaw(engage, data_->track);
    const double h = data_->radioAltitudeValid ? data_->radioAltitude : 2000.0;
    // The limit is 15 degrees at 10 m and the full 30 from 20 m up. Without a valid radio
    // altitude, 2000 stands in and gives the full limit. output_ keeps the value before this
    // limit.
    const double bankLimit = Limit(0.0, h * 1.5, 30.0);
    return Limit(-bankLimit, r, bankLimit);
}

bool Loc::ShouldCapture(bool engage) {
    const bool available = IsAvailable();
    // Run for its side effects: the terms compared next come from this step. Each call also
    // advances the filters by dt.
    Compute(engage);
    inRange_ = std::fabs(GetAngleTerm()) > std::fabs(GetRawDeviationCommand());
    courseError_ = AngleError(data_->track, data_->ilsCourse);
    courseAcceptable_ = courseError_ > -85.0 && courseError_ < 85.0;
    // Latched until Reset, so a later loss of either condition doesn't cancel the capture.
    if (inRange_ && courseAcceptable_) captureEnabled_ = 1;
    const bool condition = data_->lateralMode == lateral_mode::kLoc ? available : available && captureEnabled_;
    return ConfirmTimer(condition, 5.0, captureTimer_, data_->dt);
}

void Loc::UpdateEstablished() {
    courseError_ = AngleError(data_->track, data_->ilsCourse);
    established_ = std::fabs(GetLimitedDeviation()) < 0.2 && std::fabs(courseError_) < 30.0;
}

void Loc::Reset() {
    ResetFilters(data_->locDeviation, data_->track);
    captureEnabled_ = 0;
}

void Loc::WriteDebugLines(int side) {
    if (side != side_) return;
    // Each debug line is a 24-byte slot, which is also the size given to FormatText.
    auto line = [this](int n) { return static_cast<char*>(block_) + GenericBlock::kDebugLines + 24 * n; };
    const double angle = GetAngleTerm(), deviation = GetDeviationTerm();
    const char* balance = std::fabs(std::fabs(angle) - std::fabs(deviation)) < 0.1
                              ? "BALANCED"
                              : (std::fabs(deviation) < std::fabs(angle) ? "CRS CMDING" : "DEV CMDING");
    FormatText(line(2), 24, "%s", balance);
    FormatText(line(3), 24, "LOC DEV...%5.2f", GetLimitedDeviation());
    FormatText(line(4), 24, "CRS ERR...%5.2f", courseError_);
    FormatText(line(5), 24, "RDEV CMD...%5.2f", GetRawDeviationCommand());
    FormatText(line(6), 24, "DEV CMD...%5.2f", deviation);
    FormatText(line(7), 24, "CRS CMD...%5.2f", angle);
    FormatText(line(9), 24, "LOC CMD...%5.2f", output_);
    const char* capture = inRange_ && courseAcceptable_
                              ? "CAPTURE ACTIVE"
                              : (inRange_ ? "IN RANGE" : (courseAcceptable_ ? "CAPTURE ENABLED" : "NOT CAPTURED"));
    FormatText(line(11), 24, "%s", capture);
    FormatText(line(13), 24, "CRS GAIN...%5.2f", courseGain_);
    FormatText(line(14), 24, "LOC CMD...%5.2f", output_);
    FormatText(line(15), 24, "DEV GAIN...%5.2f", deviationGain_);
    FormatText(line(16), 24, "DME...%8.0f", static_cast<double>(data_->dmeDistance));
}
