/*
 * Flies the glide slope as the vertical speed of a 3-degree path, held by an inner vertical-speed
 * law, plus deviation, rate and integral terms. Initialise and Configure prepare both laws,
 * ShouldCapture keeps the rate filter running before the capture, and Compute resets the state at
 * engagement and then calls Track. IsSettling judges the deviation that the last Track left.
 */
#include "GlideSlope.h"

#include <algorithm>
#include <cmath>

#include "AfcsFields.h"
#include "LimitFunctions.h"

namespace {
constexpr std::size_t kDeviationGain = afcs_fields::kGsDeviationGain;
constexpr std::size_t kRateGain = afcs_fields::kGsRateGain;
constexpr std::size_t kIntegralGain = afcs_fields::kGsIntegralGain;
constexpr double kDeviationGainSetUp = 1.5;
constexpr double kRateGainSetUp = 5.0;
constexpr double kIntegralGainSetUp = 0.3;
constexpr double kDegToRad = 0.017453292519943295;
}  // namespace

GlideSlope::GlideSlope()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7536 GlideSlope.cpp $Revision: 1.6 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7536 GlideSlope.h $Revision: 1.2 $ ") {}

bool GlideSlope::Initialise(ApChannelData* data, void* block, int side) {
    const bool a = ApBase::Initialise(data, block, side);
    // Called apart from the base so that the inner law is initialised even if the base reports
    // failure.
    const bool b = path_.Initialise(data, block, side);
    return a && b;
}

void GlideSlope::Configure() {
    WriteGain(kDeviationGain, kDeviationGainSetUp);
    WriteGain(kRateGain, kRateGainSetUp);
    WriteGain(kIntegralGain, kIntegralGainSetUp);
    washout_.SetOutput(0.0);
    minimumHeight_ = 500000.0;
    integral_ = 0.0;
    heightGain_ = 1.0;
    fadeIn_ = 0.0;
    settlingTimer_ = 0.0;
    // Uses the data, block and side stored by Initialise, which must therefore come first.
    path_.Initialise(data_, block_, side_);
    path_.Configure();
}

bool GlideSlope::ShouldCapture() {
    // Run outside the glide-slope mode so that the filter already follows the deviation when Track
    // takes over.
    if (data_->pitchMode != pitch_mode::kGlideSlope) washout_.Filter(data_->gsDeviation, data_->dt);
    const bool lateral = data_->lateralMode == lateral_mode::kLoc || data_->lateralMode == lateral_mode::kLocCapture;
    // A deviation below 0.1 is needed to enter, but not to stay in the mode.
    return data_->gsValid && lateral &&
           (std::fabs(data_->gsDeviation) < 0.1 || data_->pitchMode == pitch_mode::kGlideSlope);
}

bool GlideSlope::IsSettling() {
    if (data_->pitchModeChanged) return true;  // the law has not run yet
    return HoldTimer(std::fabs(negatedScaled_) > 0.07, 10.0, settlingTimer_, data_->dt);
}

double GlideSlope::Compute(bool engage) {
    if (engage) {
        minimumHeight_ = 500000.0;
        integral_ = 0.0;
        heightGain_ = 1.0;
        fadeIn_ = 0.0;
        // The capture lasts until the deviation has stayed within 0.07 for 10 s.
        settlingTimer_ = 10.0;
        path_.ComputeFor(true, 0.0);
    }
    return Track();
}

double GlideSlope::Track() {
    const double dt = data_->dt;
    // Takes 10 s to reach 1, so the path target eases from level to -3 degrees.
    fadeIn_ = Limit(0.0, fadeIn_ + 0.1 * dt, 1.0);
    if (data_->radioAltitudeValid) {
        // The lowest height so far is used, so ground falling away cannot raise the gain again.
        minimumHeight_ = std::min(minimumHeight_, data_->radioAltitude);
        // Full gain from 56 m up, 0.4 at 35 m and none from 21 m down.
        heightGain_ = Limit(0.0, minimumHeight_ / 35.0 - 0.6, 1.0);
    } else {
        heightGain_ = 1.0;
    }
    scaled_ = data_->gsDeviation * heightGain_;
    // At full fade-in a true airspeed of 70 m/s gives about -3.66 m/s.
    const double pathVs = data_->tas * std::sin(-3.0 * fadeIn_ * kDegToRad);
    const double pathCommand = path_.Command(pathVs);
    negatedScaled_ = -scaled_;
    const double p = Limit(-30.0, negatedScaled_, 30.0) * fadeIn_;
    const double r = Limit(-1.0, washout_.Filter(scaled_, dt), 1.0);
    if (std::fabs(p) < 0.02) {
        // Near the slope the integral bleeds towards zero, so an old correction does not linger.
        if (integral_ >= 0.0) integral_ -= 0.25 * dt;
        else integral_ += 0.25 * dt;
    }
    const double integralGain = Gain(kIntegralGain, kIntegralGainSetUp);
    const double deviationGain = Gain(kDeviationGain, kDeviationGainSetUp);
    const double rateGain = Gain(kRateGain, kRateGainSetUp);
    integral_ = Limit(-2.0, integral_ + p * dt * integralGain, 2.0);
    const double command = p * deviationGain + pathCommand - r * rateGain + integral_;
    WriteInnerDebug(command, data_->gsDeviation, p * deviationGain, r * rateGain, integral_, pathCommand);
    return command;
}
