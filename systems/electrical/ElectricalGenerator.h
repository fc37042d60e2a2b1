#pragma once
// An AC power source of the electrical network (engine or APU generator,
// external power unit, emergency generator, static inverter): frequency,
// voltage, load percentage and a temperature that rises with the load, each
// with some noise, and a protection that latches a fault when the output
// stays out of tolerance once it has been in tolerance for 10 s.
#include <cstdint>

#include "EngineeringFilter.h"
#include "KTRandom.h"

class ElectricalGenerator {
public:
    struct Descriptor {
        double ratedCurrent;     // A
        double speedThreshold;
        double nominalFrequency;  // Hz
        std::int32_t temperatureLimitIndex;  // 1 to 5, any other the default limits
    };

    ElectricalGenerator();

    void Configure(const Descriptor& descriptor);
    // One step at full speed.
    void Iterate(double dt, double minimumTemperature) { IterateAtSpeed(dt, minimumTemperature, 100.0); }
    // One step; the output frequency and voltage scale with the speed (80 to 100 %).
    void IterateAtSpeed(double dt, double minimumTemperature, double speed);

    bool SetAvailable(bool available) { return available_ = available; }
    bool IsAvailable() const { return available_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    void SetLineContactor(bool closed) { lineContactorClosed_ = closed; }
    bool IsOff() const { return !lineContactorClosed_; }
    void SetLoad(double load) { load_ = load; }
    void AddLoad(double load) { load_ += load; }
    double GetLoad() const { return load_; }
    // (load + extra load) in percent of the rated current; 0, unchanged, for a
    // negative rated current.
    double GetLoadPercent();
    double GetTemperature() const { return temperature_; }
    double GetFrequency() const { return frequency_; }
    double GetVoltage() const { return outputVoltage_; }
    double GetHeatOutput() const { return heatOutput_; }
    double GetTemperatureState() const { return temperatureState_; }
    double GetOverheatHeat() const { return overheatHeat_; }

    // Extra heat while an IDG overheat failure is active, falling off when it is not.
    void UpdateOverheat(bool failure);
    bool IsFaulted() const { return faulted_; }
    bool IsArmed() const { return armed_; }
    void ResetProtection();
    // Overheat heat and extra load cleared, then the protection.
    void ResetFaults();

    void SetSpeedThreshold(double threshold) { availableThreshold_ = threshold; }
    bool CheckSpeed(double speed) { return available_ = speed > availableThreshold_; }
    void SetBaseVoltage(double volts) { baseVoltage_ = available_ ? volts : kDefaultBaseVoltage; }
    // Ramps the extra load up by 8 A a call while overloaded, down by 10 A otherwise.
    void RampExtraLoad(bool overload);

private:
    static constexpr double kDefaultBaseVoltage = 114.7;

    void Protect(double dt);

    double ratedCurrent_ = 0.0;
    double speedThreshold_ = 0.0;
    double nominalFrequency_ = 0.0;
    bool lineContactorClosed_ = false;
    bool enabled_ = false;
    double availableThreshold_ = 123456678.0;
    double load_ = 0.0;
    double temperature_ = 15.0;
    double frequency_ = 0.0;
    EngineeringFilter temperatureFilter_;
    KTRandom frequencyNoise_;
    KTRandom temperatureNoise_;
    KTRandom voltageNoise_;
    bool available_ = false;
    double temperatureLimit_ = 121.23;
    double temperatureLimitHigh_ = 135.1669;
    double overheatHeat_ = 0.0;
    double extraLoad_ = 0.0;
    double loadPercent_ = 0.0;
    double heatOutput_ = 0.0;
    double temperatureState_ = 0.0;
    double baseVoltage_ = kDefaultBaseVoltage;
    double outputVoltage_ = 0.0;
    double frequencyState_ = 400.0;
    double temperatureInput_ = 0.0;
    double outOfToleranceTime_ = 0.0;
    double inToleranceTime_ = 0.0;
    bool faulted_ = false;
    bool armed_ = false;
};
