// The oil system of the core: oil temperature, pressure and quantity.
#include <algorithm>

#include "BasicEngine.h"
#include "LimitFunctions.h"

namespace {
// The running time over which the oil temperature target rises to ambient +
// parameter 6, seconds.
constexpr double kOilWarmUpTime = 100.0;
}  // namespace

// Entry 8 is not taken over, so parameter 8 keeps its value. The parameters are stored before the
// reset because ResetOilState reads parameter 7.
void BasicEngine::SetOilParameters(const double v[14]) {
    parameters_[6] = v[6];
    parameters_[7] = v[7];
    parameters_[9] = v[9];
    parameters_[10] = v[10];
    parameters_[11] = v[11];
    parameters_[12] = v[12];
    parameters_[13] = v[13];
    ResetOilState(v[12]);
}

// Until this has made both filters, UpdateGearbox returns at once. The filters are seeded after
// the reset, and their states, 0 for pressure and 15 degrees for temperature, are what the first
// update starts from.
void BasicEngine::InitialiseGearbox() {
    oilTemperatureFilter_.reset(new EngineeringFilter(FilterDefinition{EngineeringFilter::kLag, 50.0, 0.0, 0.1}));
    oilPressureFilter_.reset(new EngineeringFilter(FilterDefinition{EngineeringFilter::kLag, 4.0, 0.0, 0.1}));
    ResetOilState(17.0);
    oilPressureFilter_->SetOutput(0.0);
    oilTemperatureFilter_->SetOutput(15.0);
}

// With a vibration factor of 0.01 and q = 17 the full quantity is 500 * 0.01 + 17 = 22. The
// quantity itself shows parameter 7 until the next UpdateGearbox derives it from that base.
void BasicEngine::ResetOilState(double q) {
    fullOilQuantity_ = 500.0 * vibrationFactor_ + q;
    oilQuantityBase_ = fullOilQuantity_;
    oilPressure_ = 0.0;
    oilTemperature_ = 70.0;
    oilQuantity_ = parameters_[7];
    runningTime_ = 0.0;
    stoppedTime_ = 1000.0;
    oilTemperatureTarget_ = 35.0;
}

// A quick start leaves the core as one that has run long enough for its oil to
// have warmed, as it leaves its spools and fuel flows at their running values:
// the running time of the whole temperature rise, the target that gives, and
// an oil temperature no lower than that target. An engine started from the
// panels warms its oil as it runs.
void BasicEngine::SetOilRunning() {
    runningTime_ = std::max(runningTime_, kOilWarmUpTime);
    oilTemperatureTarget_ = parameters_[6] + in_.ambientTemperature;
    // The filter's own state is raised, not just the member, because the next UpdateGearbox
    // computes the oil temperature from that state.
    if (oilTemperatureFilter_ != nullptr && oilTemperatureFilter_->GetState() < oilTemperatureTarget_)
        oilTemperature_ = oilTemperatureFilter_->SetOutput(oilTemperatureTarget_);
}

void BasicEngine::UpdateOilPressureBase() {
    const double n1 = out_.n1;
    // At 2 percent N1 or less the base is N1 itself, and the filter is restarted from it so that
    // no lagged pressure remains from a faster spool.
    if (n1 <= 2.0) {
        oilPressureBase_ = n1;
        oilPressureGain_ = 0.01;
        if (oilPressureFilter_ != nullptr) oilPressureFilter_->SetOutput(oilPressureBase_);
        return;
    }
    // The decay works on the values of the previous step: the gain of 0.01 is gone after 0.2 s,
    // while a base of 20 takes 400 s. Once the input clears, both return in one step.
    if (in_.oilPressureDecay) {
        oilPressureBase_ -= 0.05 * dt_;
        oilPressureGain_ -= 0.05 * dt_;
    } else {
        oilPressureBase_ = parameters_[11];
        oilPressureGain_ = 0.01;
    }
    // The floor of zero keeps a long decay from turning the gain negative, which would make
    // pressure fall as N1 rises.
    oilPressureBase_ = Limit(0.0, oilPressureBase_, 10000.0);
    oilPressureGain_ = Limit(0.0, oilPressureGain_, 10000.0);
}

// The order matters: pressure base, clocks and target, override, temperature, then pressure, which
// needs the new temperature for its cold-oil term. Oil pressure in the temperature target, oil
// consumption and the output temperature in the quantity are those of the previous step.
void BasicEngine::UpdateGearbox() {
    if (oilTemperatureFilter_ == nullptr || oilPressureFilter_ == nullptr) return;
    const double ambient = in_.ambientTemperature;
    UpdateOilPressureBase();

    double target;
    double k;
    if (engineState_ == kRunning) {
        runningTime_ += dt_;
        // The two clocks run against each other: 40 s stopped after 100 s of running leave 60 s,
        // so a restart resumes the warm-up part way.
        stoppedTime_ = stoppedTime_ > 0.0 ? stoppedTime_ - dt_ : 0.0;
        oilTemperatureTarget_ = FractionOf(runningTime_, kOilWarmUpTime) * parameters_[6] + ambient;
        target = oilTemperatureTarget_;
        // At 100 percent N1 this is 1 + 1.8 = 2.8 before noise; with the gain of 0.01 it adds 2.8
        // to the pressure base.
        k = FractionOf(out_.n1, 100.0) + 1.8 + noise_[1].Noise(150, 0.5);
    } else {
        stoppedTime_ += dt_;
        runningTime_ = runningTime_ > 0.0 ? runningTime_ - dt_ : 0.0;
        target = (1.0 - FractionOf(stoppedTime_, 5000.0)) * oilTemperatureTarget_ + ambient;
        k = FractionOf(runningTime_, 100.0) + 1.5;
    }
    oilQuantityBase_ = fullOilQuantity_ - oilConsumption_ * vibrationFactor_;

    UpdateOilTemperatureOverride(target);

    double t = in_.oilTemperatureOverride ? overrideOilTemperature_ : target + 2.0 * oilPressure_;
    t = Limit(-60.0, t, 200.0);
    oilTemperature_ = oilTemperatureFilter_->Filter(t, dt_);

    // Below 4 percent N2 the term is dropped, which also avoids dividing by zero. Oil at -20
    // degrees with N2 at 50 adds 3 * 20 * 0.2 = 12; oil above zero adds nothing.
    const double c = out_.n2 >= 4.0 ? 10.0 / out_.n2 : 0.0;
    const double coldOil = Limit(0.0, -3.0 * oilTemperature_ * c, parameters_[10]);
    const double p = oilPressureGain_ * out_.n1 * k + oilPressureBase_ + coldOil;
    oilPressure_ = oilPressureFilter_->Filter(p, dt_) * parameters_[13];

    // The drop reaches its full 3.0 at 15 percent N2.
    spoolQuantityDrop_ = Limit(0.0, 0.2 * out_.n2, 3.0);
    oilConsumption_ = 0.000166 * runningTime_;

    oilQuantity_ = oilQuantityBase_ - spoolQuantityDrop_ - 0.005 * out_.oilTemperature;

    // Only the outputs are limited here; the members keep their unlimited values for the next
    // step.
    out_.oilTemperature = Limit(ambient, oilTemperature_, parameters_[9]);
    out_.oilPressure = Limit(0.0, oilPressure_, parameters_[10]);
    out_.oilQuantity = Limit(0.0, oilQuantity_, parameters_[10]);
}

// Moves the temperature that replaces the normal target while the override is on. With the engine
// running and the override off it sinks by 0.1 per second but no lower than the oil temperature,
// so a later override starts from there or above.
void BasicEngine::UpdateOilTemperatureOverride(double target) {
    const double maximum = parameters_[9];
    if (engineState_ != kRunning) {
        overrideOilTemperature_ -= 0.01 * dt_;
        overrideOilTemperature_ = Limit(target, overrideOilTemperature_, maximum);
    } else if (!in_.oilTemperatureOverride) {
        overrideOilTemperature_ -= 0.1 * dt_;
        overrideOilTemperature_ = Limit(oilTemperature_, overrideOilTemperature_, maximum);
    } else {
        const double o = overrideOilTemperature_;
        // The rise slows in bands: from 90 degrees it takes 20 s to 150, then 100 s to 160 and
        // 1000 s to 170, if parameter 9 allows that much.
        const double r = o > 180.0 ? 1e-7 : o > 170.0 ? 0.0001 : o > 160.0 ? 0.01 : o > 150.0 ? 0.1 : 3.0;
        overrideOilTemperature_ += r * dt_;
        overrideOilTemperature_ = Limit(0.0, overrideOilTemperature_, maximum);
    }
}
