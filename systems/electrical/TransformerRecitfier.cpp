/*
 * Iterate is the step of the unit: it slews the load limits, asks CanRun whether the unit may run,
 * then moves the current, the temperature and the output voltage. CanRun judges the values the
 * previous step left, so a limit that is passed in one step stops the unit in the next. SetLoad
 * and SetLoadLimits both write the demand, so the later call holds.
 */
#include "TransformerRecitfier.h"

#include "LimitFunctions.h"

namespace {
constexpr double kMaximumDemand = 200.0;   // A
constexpr double kOverloadCurrent = 400.0;  // A
constexpr double kOverheat = 100.0;
constexpr double kNormalOutput = 25.3;     // V
constexpr double kFailedDecay = 0.7;       // V/s
constexpr double kStopVoltage = 23.0;      // V, of a failed unit

// Moves value towards target by at most rate x dt.
double Slew(double value, double target, double step) {
    if (value > target) value -= step;
    if (value < target) value += step;
    return value;
}
}  // namespace

void TransformerRecitfier::SetLoad(double demand) { demandCurrent_ = Limit(minimumCurrent_, demand, kMaximumDemand); }

void TransformerRecitfier::SetLoadLimits(double minimumPercent, double maximumPercent) {
    // Percent of the rated current: 10 % of 145 A gives 14.5 A.
    minimumCurrent_ = 0.01 * minimumPercent * ratedCurrent_;
    demandCurrent_ = 0.01 * maximumPercent * ratedCurrent_;
}

bool TransformerRecitfier::CanRun(double inputVoltage) const {
    if (current_ > kOverloadCurrent || temperature_ > kOverheat) return false;
    // The negated comparison also refuses an input that is not a number.
    if (!(inputVoltage >= kMinimumInput)) return false;
    // From 25.3 V a failed unit gets here after about 3.3 s (2.3 V at 0.7 V/s).
    return !(outputVoltage_ < kStopVoltage && failed_);
}

void TransformerRecitfier::Iterate(double inputVoltage, double dt) {
    dt_ = dt;
    minimumSlewed_ = Slew(minimumSlewed_, minimumCurrent_, kSlewRate * dt);
    demandSlewed_ = Slew(demandSlewed_, demandCurrent_, kSlewRate * dt);
    inputVoltage_ = inputVoltage;
    on_ = CanRun(inputVoltage);
    if (on_) {
        current_ += kSlewRate * dt;
        temperature_ += current_ * dt / 900000.0;
    } else {
        current_ -= kSlewRate * dt;
        temperature_ -= dt / 900.0;
    }
    temperature_ = Limit(0.0, temperature_, 105.0);
    current_ = Limit(minimumSlewed_, current_, demandSlewed_);
    outputVoltage_ = failed_ ? outputVoltage_ - kFailedDecay * dt : kNormalOutput;
    outputVoltage_ = Limit(0.0, outputVoltage_, kNormalOutput);
}
