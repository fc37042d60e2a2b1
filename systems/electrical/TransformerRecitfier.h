#pragma once
// A transformer-rectifier unit: turns its AC bus voltage into a 25.3 V DC
// output while the input is at least 70 V and the unit is neither overloaded
// nor overheated. Its current follows the demand at 30 A/s; a failed unit's
// output falls 0.7 V/s and the unit stops once it is below 23 V.
#include <cstdint>

class TransformerRecitfier {
public:
    static constexpr double kMinimumInput = 70.0;  // V
    static constexpr double kSlewRate = 30.0;      // A/s

    void SetLoad(double demand);
    // Minimum and maximum in percent of the rated current.
    void SetLoadLimits(double minimumPercent, double maximumPercent);
    void SetFailed(bool failed) { failed_ = failed; }
    void Iterate(double inputVoltage, double dt);

    double GetVoltage() const { return outputVoltage_; }
    double GetCurrent() const { return current_; }
    double GetTemperature() const { return temperature_; }
    bool IsOn() const { return on_; }
    // False for an input under 70 V even while the unit still runs.
    bool IsSupplying() const { return inputVoltage_ >= kMinimumInput && on_; }

private:
    bool CanRun(double inputVoltage) const;

    double dt_ = 0.0;
    double demandSlewed_ = 0.0;
    double minimumSlewed_ = 0.0;
    double current_ = 0.0;
    bool on_ = false;
    double outputVoltage_ = 25.2;
    double ratedCurrent_ = 145.0;
    double demandCurrent_ = 0.0;
    double minimumCurrent_ = 0.0;
    double temperature_ = 0.0;
    bool failed_ = false;
    double inputVoltage_ = 0.0;
};
