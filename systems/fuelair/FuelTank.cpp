/*
 * Keeps a tank's contents as a mass and derives the volume from it after each change. A load moves
 * the mass in steps, and until it ends Drain and AddIfNotLoading leave the tank alone. Drain also
 * yields the mass rate, measured from the mass that the previous drain or load step left.
 */
#include "FuelTank.h"

#include <algorithm>
#include <cmath>

#include "LimitFunctions.h"
#include "FiniteField.h"

namespace {
constexpr double kLagStep = 0.01;      // s, the temperature lag's own step
constexpr double kMinTemperature = -86.75452;  // degrees C
constexpr double kMaxTemperature = 43.454;
}  // namespace

FuelTank::FuelTank() : lag_(600.0) { lag_.SetOutput(15.0); }

void FuelTank::Configure(double initialMass, double capacity, double unitFactor) {
    // The negated test marks a NaN capacity as invalid too.
    if (!(capacity >= 0.0)) {
        capacity_ = -1.0;
        return;
    }
    capacity_ = capacity;
    maxMass_ = capacity * kDensity;
    mass_ = std::max(0.0, std::min(FiniteOr(initialMass), maxMass_));
    volume_ = mass_ / kDensity;
    previousMass_ = mass_;
    unitFactor_ = Limit(0.7, unitFactor, 1.4);
    // A tank of 5000 l with unit factor 1 gets a time constant of 2500 s.
    lag_.SetTimeConstant(Limit(600.0, capacity / 2.0 * unitFactor_, 4000.0));
    lag_.SetTimeStep(kLagStep);
    temperature_ = lag_.SetOutput(15.0);
    lowLevel_ = 5.0 * unitFactor_;
    unusableLevel_ = 40.0 * unitFactor_;
}

void FuelTank::SetCapacity(double capacity) {
    if (capacity >= 0.0) capacity_ = capacity;
}

void FuelTank::StartLoad(double target) {
    loadTarget_ = std::min(FiniteOr(target), maxMass_);
    loadStep_ = kLoadStep;
    loading_ = true;
}

// With 250 kg in the tank and a target of 500, the calls give 350, 450 and then 500.
void FuelTank::LoadIfActive() {
    if (!loading_) return;
    // The last call lands on the target: a saved total reloads as itself.
    if (std::fabs(mass_ - loadTarget_) <= loadStep_) {
        mass_ = loadTarget_;
        loading_ = false;
    } else {
        mass_ += mass_ > loadTarget_ ? -loadStep_ : loadStep_;
    }
    mass_ = Limit(0.0, mass_, maxMass_);
    volume_ = mass_ / kDensity;
    // Moves along with the load, so that the next Drain does not report the load step as a flow.
    previousMass_ = mass_;
}

void FuelTank::CompleteLoad() {
    // At most one call per 100 kg of the largest tank, and a few more.
    for (int i = 0; loading_ && i < 2000; ++i) LoadIfActive();
}

void FuelTank::Add(double mass) {
    mass = FiniteOr(mass);
    if (mass < 0.0) mass = 0.0;
    // The room is tested before the addition, so one call can overfill the tank; the next Drain
    // outside a load takes the excess out.
    if (volume_ < capacity_) mass_ += mass;
    volume_ = mass_ / kDensity;
}

void FuelTank::AddIfNotLoading(double mass) {
    if (loading_) return;
    mass_ = std::max(0.0, mass_ + FiniteOr(mass));
    volume_ = mass_ / kDensity;
}

double FuelTank::Drain(double dt, double flow) {
    overflow_ = false;
    if (loading_) return 0.0;
    mass_ = std::max(0.0, mass_ - FiniteOr(flow) * FiniteOr(dt));
    volume_ = mass_ / kDensity;
    double excess = 0.0;
    if (volume_ > capacity_) {
        excess = (volume_ - capacity_) * kDensity;
        volume_ = capacity_;
        mass_ = capacity_ * kDensity;
        overflow_ = true;
    }
    massRate_ = dt > 0.0 ? (mass_ - previousMass_) / dt : 0.0;
    previousMass_ = mass_;
    return excess;
}

void FuelTank::UpdateTemperature(double dt, double ambient) {
    // The outside air counts for less the fuller the tank: 10000 kg gives k = 0.2, so -50 degrees
    // outside enters the lag as -20.
    const double k = Limit(0.0, 2e-5 * mass_, 0.3);
    temperature_ = lag_.Filter((0.6 - k) * FiniteOr(ambient), dt);
    if (!std::isfinite(temperature_)) temperature_ = lag_.SetOutput(15.0);
    temperature_ = Limit(kMinTemperature, temperature_, kMaxTemperature);
}

void FuelTank::Empty() {
    mass_ = 0.5;
    volume_ = mass_ / kDensity;
}
