/*
 * Turns a speed or Mach error into a pitch command and holds it to a minimum climb or descent
 * rate. Compute and ComputeAbove choose between speed and Mach and pass their targets to
 * ComputeFor, which filters the sum of its terms and compares it with the command of an inner
 * VerticalSpeed law. SetUp has to follow Initialise, because it hands the stored data_, block_ and
 * side_ on to that law.
 */
#include "LvlChange.h"

#include <algorithm>
#include <cmath>

#include "AfcsFields.h"
#include "LimitFunctions.h"

namespace {
constexpr std::size_t kSpeedGain = afcs_fields::kLvlChSpeedGain;
constexpr std::size_t kMachLimit = afcs_fields::kLvlChMachLimit;
constexpr std::size_t kTrendGain = afcs_fields::kLvlChTrendGain;
constexpr double kTrendGainSetUp = -12.0;
constexpr double kClimbMargin = 30.1752;  // m, 99 ft
}  // namespace

LvlChange::LvlChange()
    : LvlChange("%Z% KTP0001_02 KT-P-0001-02-7533 LvlChange.cpp $Revision: 1.6 $ ",
                "%Z% KTP0001_02 KT-P-0001-02-7533 LvlChange.h $Revision: 1.2 $ ") {}

LvlChange::LvlChange(const char* ident, const char* headerIdent) : ApBase(ident, headerIdent) {}

bool LvlChange::Initialise(ApChannelData* data, void* block, int side) {
    // Both calls run before their results are joined, so the floor law is initialised even when
    // the base call returns false.
    const bool a = ApBase::Initialise(data, block, side);
    const bool b = floor_.Initialise(data, block, side);
    return a && b;
}

void LvlChange::SetUp() {
    Configure();
    floor_.Initialise(data_, block_, side_);
    floor_.Configure();
}

void LvlChange::Configure() {
    WriteGain(kSpeedGain, data_ && data_->narrowBody ? -0.75 : -1.0);
    WriteGain(kMachLimit, 0.05);
    WriteGain(kTrendGain, kTrendGainSetUp);
    // Srs::SetUp raises this limit to 10.0 afterwards, so a later Configure call puts it back to
    // 5.0.
    speedErrorLimit_ = 5.0;
    machErrorLimit_ = Gain(kMachLimit, 0.05);
}

bool LvlChange::IsAvailable() const {
    return data_->stdAltitudeValid && data_->casValid && data_->speedTrendValid && data_->verticalSpeedValid &&
           data_->speedTargetValid;
}

bool LvlChange::IsAltitudeChangeLarge() const { return std::fabs(data_->fcuAltitude - data_->baroAltitude) > 30.0; }

bool LvlChange::IsClimb() const {
    // A difference of exactly 30.0 m is below the margin and counts as descent, while go-around
    // counts as climb at any FCU altitude.
    return data_->pitchMode == pitch_mode::kGoAround || data_->fcuAltitude - data_->baroAltitude > kClimbMargin;
}

double LvlChange::Compute(bool engage) {
    machMode_ = data_->fcuMach > 0.1;
    return ComputeFor(data_->fcuSpeed, data_->fcuMach, engage);
}

double LvlChange::ComputeAbove(double speedMargin, double machMargin, bool engage) {
    machMode_ = data_->fcuMach > 0.1;
    return ComputeFor(data_->fcuSpeed + speedMargin, machMode_ ? data_->fcuMach + machMargin : data_->fcuMach, engage);
}

double LvlChange::SpeedError(double target) const {
    const double limited = Limit(data_->minSpeed, target, data_->maxSpeed);
    // Looks ahead by five times the trend: cas 128 with a trend of 0.2 predicts 129, so a target
    // of 130 leaves an error of 1.0.
    const double predicted = data_->cas + 5.0 * data_->speedTrend;
    return Limit(-speedErrorLimit_, limited - predicted, speedErrorLimit_);
}

double LvlChange::MachError(double target) const {
    const double limited = Limit(data_->minMach, target, data_->mmo);
    // The factor brings Mach to the size of a speed error, so a limit of 0.05 becomes 10.0. The
    // minimum below lets the margin to maxSpeed take over, which turns negative once the predicted
    // speed exceeds it.
    const double e = Limit(-machErrorLimit_, limited - data_->mach, machErrorLimit_) * 200.0;
    return std::min(e, data_->maxSpeed - (data_->cas + 5.0 * data_->speedTrend));
}

double LvlChange::ComputeFor(double speedTarget, double machTarget, bool engage) {
    speedTarget_ = speedTarget;
    machTarget_ = machTarget;
    if (engage) {
        floor_.ComputeFor(true, 0.0);
        lastSpeedTerm_ = 0.0;
        lag_.SetOutput(0.0);
    }
    const double gain = Gain(kSpeedGain, data_->narrowBody ? -0.75 : -1.0);
    const double error = machMode_ ? MachError(machTarget) : SpeedError(speedTarget);
    lastSpeedTerm_ = error;
    const double speedTerm = error * gain;
    const double trendTerm = data_->speedTrendValid ? data_->speedTrend * Gain(kTrendGain, kTrendGainSetUp) : 0.0;
    const double rateTerm = 4.0 * data_->pitchRate;
    // With the set-up gain of -12.0, subtracting the trend term pitches up as speed builds: error
    // 1.0, gain -1.0, trend 0.2 and no pitch rate give -1.0 + 2.4 = 1.4.
    const double sum = speedTerm - trendTerm - rateTerm;
    const double filtered = lag_.Filter(sum, data_->dt);
    const bool climb = IsClimb();
    data_->lvlChangeClimb = climb;
    double floorVs = data_->enginesRunning == 1 ? 0.0 : 1.0;
    if (!climb) floorVs = -floorVs;
    if (data_->narrowBody) floorVs *= 1.5;
    const double floorCommand = floor_.ComputeFor(false, floorVs);
    // In a climb at 0.2 m/s with a 1.0 floor, set-up gains and no vertical acceleration, the floor
    // command is 0.8 * 1.4 = 1.12, which replaces a filtered -3.0.
    const double command = climb ? std::max(filtered, floorCommand) : std::min(filtered, floorCommand);
    double* hold = data_->altHoldDebug;
    hold[0] = speedTerm;
    hold[2] = trendTerm;
    hold[3] = filtered;
    hold[4] = sum;
    WriteInnerDebug(machTarget >= 0.4 ? machTarget : speedTarget, data_->cas, speedTerm, rateTerm, 0.0, command);
    return command;
}
