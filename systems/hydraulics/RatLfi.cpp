// The RAT's tables over calibrated airspeed, m/s: speed in rpm, pressure in bar.
#include "RatLfi.h"

namespace {
constexpr double kAirspeed[] = {10.0, 25.0, 70.0, 100.0, 165.0};
constexpr double kSpeedValues[] = {0.0, 1500.0, 3000.0, 4000.0, 7000.0};
constexpr double kPressureValues[] = {0.0, 100.0, 170.0, 172.0, 175.0};
}  // namespace

namespace rat_lfi {
const TableArray kAirspeedAxis = {kAirspeed, 5};
const TableArray kSpeed = {kSpeedValues, 5};
const TableArray kPressure = {kPressureValues, 5};
}  // namespace rat_lfi
