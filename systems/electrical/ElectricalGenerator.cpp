/*
 * Simulates a generator's temperature, frequency, voltage and protection trip, one step per
 * IterateAtSpeed call. That call works from the percentage cached by GetLoadPercent and the heat
 * kept by UpdateOverheat, so both have to run beforehand for current values. It ends in Protect,
 * which judges the outputs just computed. A trip latches until ResetProtection.
 */
#include "ElectricalGenerator.h"

#include "ConfigControl.h"
#include "LimitFunctions.h"

namespace {
void RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "ElectricalGenerator",
                        {"%Z% KT_ELEC KT2125 ElectricalGenerator $Revision: 1.4 $ ",
                         "%Z% KT_ELEC KT2125 ElectricalGenerator $Revision: 1.4 $ "});
}

constexpr double kTemperatureLag = 40.0;  // s
// Temperature limits by index 1 to 5 (degrees C); the high limit, used above
// 60 % load, is 3 % above.
constexpr double kTemperatureLimits[5] = {120.39, 127.56, 121.18, 128.45, 121.87};
constexpr double kHighLimitLoad = 60.0;  // %
constexpr double kArmingTime = 10.0;     // s in tolerance before the protection arms
constexpr double kTripTime = 5.0;        // s out of tolerance, in total, once armed
constexpr double kHeatPerTemperature = 0.1034;
}  // namespace

ElectricalGenerator::ElectricalGenerator() : temperatureFilter_(kTemperatureLag) {
    RegisterRevisions();
    temperatureFilter_.SetOutput(15.0);
    ResetProtection();
}

void ElectricalGenerator::Configure(const Descriptor& d) {
    enabled_ = true;
    ratedCurrent_ = d.ratedCurrent;
    speedThreshold_ = d.speedThreshold;
    nominalFrequency_ = d.nominalFrequency;
    availableThreshold_ = d.speedThreshold;
    if (d.temperatureLimitIndex >= 1 && d.temperatureLimitIndex <= 5) {
        temperatureLimit_ = kTemperatureLimits[d.temperatureLimitIndex - 1];
        temperatureLimitHigh_ = 1.03 * temperatureLimit_;
    } else {
        temperatureLimit_ = 121.23;
        temperatureLimitHigh_ = 135.1669;
    }
}

void ElectricalGenerator::IterateAtSpeed(double dt, double minTemp, double speed) {
    // Speed is in percent and acts between 80 and 100: at 90 a 400 Hz source gives about 360 Hz,
    // below the 390 Hz that Protect accepts.
    const double factor = Limit(0.8, speed / 100.0, 1.0);

    // The temperature rises with the load while the source is on line (per
    // call) and cools at 0.5 degrees a second otherwise.
    if (available_ && enabled_ && lineContactorClosed_)
        temperatureState_ += loadPercent_ / 1000.0;
    else
        temperatureState_ -= 0.5 * dt;
    const double limit = loadPercent_ > kHighLimitLoad ? temperatureLimitHigh_ : temperatureLimit_;
    // The overheat is added after the limit so that a failure can exceed it: with a limit of
    // 120.39 and 20 of heat the state peaks at 140.39, and the next call cuts it back to the limit
    // before adding again.
    temperatureState_ = Limit(minTemp, temperatureState_, limit) + overheatHeat_;

    const double tin = temperatureNoise_.Noise(1500, 2.5) + temperatureState_;
    if (available_) frequencyState_ = (frequencyNoise_.Noise(54, -1.2) + nominalFrequency_ + 0.5) * factor;
    temperature_ = temperatureFilter_.Filter(tin, dt);
    frequency_ = frequencyState_;
    heatOutput_ = kHeatPerTemperature * tin;

    if (available_) {
        outputVoltage_ = (voltageNoise_.Noise(34, 0.2) + baseVoltage_ + 0.5) * factor;
    } else {
        // A source that goes away runs down from where it was.
        outputVoltage_ = Limit(0.0, outputVoltage_ - 5.0, 125.0);
        // These steps are per call, not per second. The frequency was copied out above, so the
        // reported value trails this run-down by one call.
        frequencyState_ = Limit(0.0, frequencyState_ - 8.0, 500.0);
    }
    temperatureInput_ = tin + minTemp;
    Protect(dt);
}

void ElectricalGenerator::Protect(double dt) {
    if (!available_) {
        armed_ = false;
        outOfToleranceTime_ = 0.0;
        return;
    }
    const bool ok = IsInRange(390.0, frequency_, 410.0) && IsInRange(110.0, outputVoltage_, 120.0) &&
                    IsInRange(0.0, loadPercent_, 120.0);
    if (ok) inToleranceTime_ += dt;
    if (inToleranceTime_ > kArmingTime) armed_ = true;
    // Time out of tolerance adds up across dips: once armed, 3 s and later 2.5 s trip the source.
    // Before arming it is not counted, which gives a starting source time to settle.
    if (!ok && armed_) outOfToleranceTime_ += dt;
    if (outOfToleranceTime_ > kTripTime) faulted_ = true;
}

double ElectricalGenerator::GetLoadPercent() {
    if (ratedCurrent_ < 0.0) return 0.0;
    // A source without a rating carries no percentage.
    loadPercent_ = ratedCurrent_ > 0.0 ? (load_ + extraLoad_) / ratedCurrent_ * 100.0 : 0.0;
    return loadPercent_;
}

void ElectricalGenerator::UpdateOverheat(bool failure) {
    if (failure && enabled_) {
        // Heating slows from 167 and stops at 211, where the heat is held; the temperature
        // compared is that of the last IterateAtSpeed call.
        if (temperatureInput_ < 167.0)
            overheatHeat_ += available_ ? 0.1 : 0.03;
        else if (temperatureInput_ < 211.0)
            overheatHeat_ += available_ ? 0.005 : 0.001;
    } else {
        overheatHeat_ -= 0.3;
    }
    overheatHeat_ = Limit(0.0, overheatHeat_, 130.0);
}

void ElectricalGenerator::ResetProtection() {
    armed_ = false;
    outOfToleranceTime_ = 0.0;
    inToleranceTime_ = 0.0;
    faulted_ = false;
}

void ElectricalGenerator::ResetFaults() {
    overheatHeat_ = 0.0;
    extraLoad_ = 0.0;
    ResetProtection();
}

void ElectricalGenerator::RampExtraLoad(bool overload) {
    // With a rating of 300 the extra load reaches its cap of 315 on the 40th call. That is 105 %,
    // so a normal load above 15 % takes the total past the 120 % that Protect tolerates.
    extraLoad_ += overload ? 8.0 : -10.0;
    extraLoad_ = Limit(0.0, extraLoad_, 1.05 * ratedCurrent_);
}
