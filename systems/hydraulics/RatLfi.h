#pragma once
// The RAT's turbine speed (rpm) and pressure (bar) against calibrated
// airspeed (m/s), five breakpoints, the end values held outside.
#include "Lfi.h"

namespace rat_lfi {
extern const TableArray kAirspeedAxis;
extern const TableArray kSpeed;
extern const TableArray kPressure;
}  // namespace rat_lfi
