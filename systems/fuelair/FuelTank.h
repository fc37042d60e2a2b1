#pragma once
// One fuel tank: its mass, volume and capacity, the instructor's load towards
// a target, additions and drains with the overflow above capacity, and the
// fuel temperature lagging the outside air. Masses kg, volumes litres, flows
// kg/s, temperatures degrees C.
#include "EngineeringFilter.h"
#include "FuelSystemOut.h"

class FuelTank {
public:
    static constexpr double kDensity = fuel_system_out::kFuelDensity;  // kg/l
    static constexpr double kLowTank = 500.0;     // kg, the "below 500 kg" status
    static constexpr double kLoadStep = 100.0;    // kg per load call

    FuelTank();

    // Capacity (l) and unit factor as configured; a negative capacity leaves
    // the tank as it was and reads as invalid.
    void Configure(double initialMass, double capacity, double unitFactor);
    void SetIndex(int index) { index_ = index; }
    void SetCapacity(double capacity);

    // A load towards the target (capped at the maximum mass), 100 kg per call,
    // ending on the target; while loading the flows neither drain nor fill the tank.
    void StartLoad(double target);
    void LoadIfActive();
    // Runs a load started with StartLoad to its end at once.
    void CompleteLoad();
    // Adds a positive mass while the volume is below the capacity.
    void Add(double mass);
    // Adds the mass (no capacity check, never below empty) unless loading.
    void AddIfNotLoading(double mass);
    // Drains flow x dt (a negative flow fills); returns the mass above the
    // capacity that was taken out again (0 while loading).
    double Drain(double dt, double flow);
    void UpdateTemperature(double dt, double ambient);
    // Leaves 0.5 kg in the tank.
    void Empty();

    bool IsFull() const { return mass_ > 0.99 * maxMass_; }
    bool HasFuel() const { return mass_ > lowLevel_; }
    bool IsEmpty() const { return !HasFuel(); }
    bool IsLow() const { return mass_ < kLowTank; }
    bool IsAboveUnusable() const { return mass_ > unusableLevel_; }
    bool IsCapacityInvalid() const { return capacity_ < 0.0; }
    bool IsLoading() const { return loading_; }
    bool HasOverflowed() const { return overflow_; }
    double GetPercent() const { return maxMass_ > 0.0 ? mass_ / maxMass_ * 100.0 : 0.0; }
    double GetMass() const { return mass_; }
    double GetTemperature() const { return temperature_; }
    double GetMaxMass() const { return maxMass_; }
    double GetMassRate() const { return massRate_; }
    double GetCapacity() const { return capacity_; }
    double GetLoadTarget() const { return loadTarget_; }
    int GetIndex() const { return index_; }

private:
    double capacity_ = 5000.0;
    double loadStep_ = kLoadStep;
    double loadTarget_ = 0.0;
    bool loading_ = false;
    double lowLevel_ = 5.0;
    double unusableLevel_ = 40.0;
    int index_ = 0;
    bool overflow_ = false;
    double maxMass_ = 5000.0 * kDensity;
    double mass_ = 0.0;
    double volume_ = 0.0;
    double temperature_ = 15.0;
    double unitFactor_ = 1.0;
    double previousMass_ = 0.0;
    double massRate_ = 0.0;
    EngineeringFilter lag_;
};
