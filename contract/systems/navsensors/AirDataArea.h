// Written by RealTimeAtmosphere.
#pragma once
// The air-data record of the flying aircraft in the generic block, published
// every step by the real-time atmosphere (layout of AirDataRecord).
#include <cstddef>

#include "AtmosphereStructures.h"
#include "GenericBlockMap.h"

namespace AirDataArea {
// Turns the members of AirDataRecord into absolute byte offsets within the generic block, so that
// a reader can fetch one air-data value without holding the whole record. Each offset is the base
// plus the member's offsetof, so it follows the struct when that changes. The assertions then stop
// the build if a pinned member has moved from its fixed place.
inline constexpr std::size_t kOffset = 42320;  // 128 bytes
inline constexpr std::size_t kStaticPressure = kOffset + offsetof(AirDataRecord, staticPressure);
inline constexpr std::size_t kTotalPressure = kOffset + offsetof(AirDataRecord, totalPressure);
inline constexpr std::size_t kTrueAirspeed = kOffset + offsetof(AirDataRecord, trueAirspeed);
inline constexpr std::size_t kCalibratedAirspeed = kOffset + offsetof(AirDataRecord, calibratedAirspeed);
inline constexpr std::size_t kTotalTemperature = kOffset + offsetof(AirDataRecord, totalTemperature);
inline constexpr std::size_t kDensity = kOffset + offsetof(AirDataRecord, density);
inline constexpr std::size_t kSpeedOfSound = kOffset + offsetof(AirDataRecord, speedOfSound);
inline constexpr std::size_t kMach = kOffset + offsetof(AirDataRecord, mach);
inline constexpr std::size_t kDynamicPressure = kOffset + offsetof(AirDataRecord, dynamicPressure);
inline constexpr std::size_t kStaticTemperature = kOffset + offsetof(AirDataRecord, staticTemperature);
inline constexpr std::size_t kPressureAltitude = kOffset + offsetof(AirDataRecord, pressureAltitude);
inline constexpr std::size_t kStaticTemperatureC = kOffset + offsetof(AirDataRecord, staticTemperatureC);
inline constexpr std::size_t kTotalTemperatureC = kOffset + offsetof(AirDataRecord, totalTemperatureC);

// Worked out from the base: 42320 + 24 gives 42344 for the true airspeed. The static pressure,
// total pressure and static temperature (K or otherwise) have no number pinned here.
static_assert(kTrueAirspeed == 42344 && kCalibratedAirspeed == 42352 && kTotalTemperature == 42376);
static_assert(kDensity == 42384 && kSpeedOfSound == 42392 && kMach == 42400 && kDynamicPressure == 42416);
static_assert(kPressureAltitude == 42424 && kStaticTemperatureC == 42432 && kTotalTemperatureC == 42440);
// A record of 128 bytes ends at 42448, which leaves 160 bytes before the limit.
static_assert(kOffset >= GenericBlock::kAircraftArea && kOffset + sizeof(AirDataRecord) <= 42608,
              "the record ends where the equations-of-motion record begins");
}  // namespace AirDataArea
