#pragma once
// A battery of the electrical network. Its owner decides each step whether it
// charges, discharges or is disconnected and what current is drawn; the
// battery then updates its voltage, its charge current, the current it
// shows and a slowly moving temperature.
#include <cstdint>

#include "EngineeringFilter.h"
#include "KTRandom.h"

class BatteryModel {
public:
    enum Mode : std::int32_t { kCharging = 0, kDischarging = 1, kDisconnected = 2 };

    struct Configuration {
        double lowVoltage;     // V: below it the battery asks for a charge
        double resumeVoltage;  // V, kept but not used
        double fullVoltage;    // V: above it the charge request ends
        double currentLimit;   // A, of the shown discharge current
        double temperatureHigh;  // degrees C, limits of the heating and ambient terms
        double temperatureLow;
        double maxChargeStep;  // V, of the voltage gap that drives the charge
    };

    struct Update {
        double ambientTemperature;  // degrees C
        double dt;                  // s
        double spare;
        std::int32_t mode;
        std::uint8_t spare2[2];
        std::uint8_t forceCharge;
    };

    BatteryModel();

    void Configure(const Configuration& configuration);
    void Reset();
    void Iterate(const Update& update);

    // Limited to 1.0..1.03; the voltage is multiplied by the result.
    void SetHeatFactor(double factor);
    void SetVoltage(double volts) { voltage_ = volts; }
    void ResetVoltage() { voltage_ = config_.fullVoltage; }
    double GetVoltage() const { return voltage_; }
    void SetCurrent(double amps) { demandCurrent_ = amps; }
    void AddCurrent(double amps) { demandCurrent_ += amps; }
    double GetDemandCurrent() const { return demandCurrent_; }
    // Charging shows as a negative current.
    double GetCurrent() const { return mode_ == kCharging ? -chargeCurrent_ : current_; }
    double GetChargeCurrent() const { return chargeCurrent_; }
    bool IsCharging() const { return charging_; }
    std::int32_t GetMode() const { return mode_; }
    double GetTemperature() const { return temperature_; }
    double GetHeatFactor() const { return heatFactor_; }
    double GetChargeRateLimit(double x);
    const Configuration& GetConfiguration() const { return config_; }

private:
    double Charge(double dt, bool force);
    double DischargeRate(double current);

    double voltage_ = 0.0;
    double chargeRateLimit_ = 0.0;
    double dischargeRate_ = 0.0;
    double dischargeCoefficient_ = 1.0 / 14400.0;
    double demandCurrent_ = 0.0;
    double current_ = 0.0;
    double efficiency_ = 0.9;
    Configuration config_;
    double temperature_ = 15.0;
    KTRandom noise_;
    EngineeringFilter temperatureFilter_;
    EngineeringFilter currentFilter_;
    EngineeringFilter chargeFilter_;
    bool charging_ = false;
    double chargeDemand_ = 0.0;
    double chargeCurrent_ = 0.0;
    double heatFactor_ = 1.0;
    double dischargeOffset_ = 1.0 / 180000.0;
    bool needsCharge_ = false;
    std::int32_t mode_ = kDisconnected;
    std::int32_t previousMode_ = kDisconnected;
};
