/*
 * Lags the fed pressure and temperature and scales both by the loss factors, while the flow has no
 * lag and drops to zero at once when the feed is invalid, shut or not above the downstream
 * pressure.
 */
#include "Duct.h"

#include "LimitFunctions.h"

Duct::Duct() : pressureLag_(0.25), temperatureLag_(4.0) {
    pressureLag_.SetOutput(101325.0);
    temperatureLag_.SetOutput(15.0);
}

void Duct::SetLossFactor(double k) {
    temperatureFactor_ = Limit(0.97, k, 1.03);
    pressureFactor_ = 0.999 * temperatureFactor_;
}

void Duct::Update(double dt, const DuctInput& input) {
    const bool flowing = input.valid && input.open && input.pressure > input.downstreamPressure;
    flow_ = flowing ? 0.999 * input.flow : 0.0;
    pressure_ = pressureLag_.Filter(input.pressure, dt) * pressureFactor_;
    temperature_ = temperatureLag_.Filter(input.temperature, dt) * temperatureFactor_;
}
