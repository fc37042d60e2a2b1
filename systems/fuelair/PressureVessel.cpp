/*
 * Integrates the mass of air from its flows and derives density and then pressure from it, in that
 * order.
 */
#include "PressureVessel.h"

#include <cmath>

void PressureVessel::Initialise(double volume, double mass, double temperature, double pressure) {
    volume_ = volume > 0.0 ? volume : 1.0;
    initialMass_ = mass_ = mass;
    initialTemperature_ = temperature_ = temperature;
    initialPressure_ = pressure_ = pressure;
    density_ = mass_ / volume_;
}

void PressureVessel::Update(double inflow, double outflow, double secondOutflow, double dt, double temperature) {
    const double change = (inflow - outflow - secondOutflow) * dt;
    if (std::isfinite(change)) mass_ += change;
    // Written as a negated test so that a mass that is not a number also becomes zero.
    if (!(mass_ > 0.0)) mass_ = 0.0;
    density_ = mass_ / volume_;
    if (std::isfinite(temperature)) temperature_ = 273.15 + temperature;
    pressure_ = kGasConstant * temperature_ * density_;
}
