/*
 * Sets up an inertial reference and keeps its alignment clock, position and supply state. The
 * constructor loads defaults and then its own arguments. The setters only store values, and the
 * remaining time is worked out from them on request.
 */
#include "IRS.h"

#include "LimitFunctions.h"

namespace {
constexpr double kDefaultAlignTime = 723.0;
constexpr double kDefaultDriftRate = 1.0 / 720.0;  // degrees per second
constexpr double kTestDuration = 0.5;
constexpr double kTrackLag = 0.5;
constexpr double kFilterStep = 0.01;
}  // namespace

IRS::IRS(double leverX, double leverY, double leverZ, double driftRatePerHour, double alignTime)
    : trackFilter_(kTrackLag), headingWashout_(EngineeringFilter::kWashout, 1.0, 1.0) {
    // Has to come first, since it writes the same lever, alignment and drift members and would
    // overwrite the arguments.
    SetDefaults();
    leverX_ = leverX;
    leverY_ = leverY;
    leverZ_ = leverZ;
    alignTime_ = alignTime;
    fullAlignTime_ = alignTime;
    driftRate_ = driftRatePerHour / 3600.0;
    offTimer_ = 0.0;
}

void IRS::SetDefaults() {
    leverX_ = 5.0;
    leverY_ = 0.0;
    leverZ_ = 0.0;
    alignTime_ = kDefaultAlignTime;
    fullAlignTime_ = kDefaultAlignTime;
    driftRate_ = kDefaultDriftRate;
    drift_ = 0.0;
    elapsed_ = 0.0;
    trackTimer_ = 0.0;
    testTimer_ = 0.0;
    offTimer_ = 0.0;
    aligned_ = false;
    testPending_ = false;
    positionEntered_ = false;
    wasInNav_ = false;
    testDuration_ = kTestDuration;
    trackFilter_.SetTimeStep(kFilterStep);
    trackFilter_.SetOutput(0.0);
    headingWashout_.SetTimeStep(kFilterStep);
    headingWashout_.SetOutput(0.0);
}

void IRS::SetPower(bool powered, double dt) {
    powered_ = powered;
    dt_ = dt;
}

void IRS::SetAlignTime(double seconds) {
    alignTime_ = seconds;
    fullAlignTime_ = seconds;
}

void IRS::SetPosition(double longitude, double latitude) {
    longitude_ = longitude;
    latitude_ = latitude;
}

double IRS::GetRemainingAlignTime() const {
    // With 600 s to align and 30 s elapsed, 570 remain; at 650 s the lower limit gives 0.
    return aligned_ ? 0.0 : Limit(0.0, alignTime_ - elapsed_, alignTime_);
}

void IRS::QuickAlign() {
    // Puts the timer one step past the end. The position counts as entered, though latitude_ and
    // longitude_ are not changed.
    elapsed_ = alignTime_ + dt_;
    aligned_ = true;
    positionEntered_ = true;
}
