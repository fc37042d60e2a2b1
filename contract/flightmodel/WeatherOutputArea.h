// Written by Weather.
#pragma once
// The weather outputs of the generic block (98248 to 98343): sea-level
// conditions and the wind at the aircraft, written by the weather model.
// Directions are in degrees and give where the wind blows FROM (the
// meteorological direction the displays show); the components are the
// velocity of the air, towards north, east and down, in m/s.
#include <cstddef>

#include "GenericBlockMap.h"

// The fields by name (doubles); the situation files save and restore them.
namespace weather_out {
inline constexpr std::size_t kEnvPO = 98248;
inline constexpr std::size_t kEnvTO = 98256;
inline constexpr std::size_t kEnvTerrain = 98264;  // written by the terrain model
inline constexpr std::size_t kEnvSSpd = 98272;
inline constexpr std::size_t kEnvSDir = 98280;
inline constexpr std::size_t kEnvSFactor = 98288;
inline constexpr std::size_t kEnvWDir = 98328;
inline constexpr std::size_t kEnvWSpd = 98336;
}  // namespace weather_out

struct WeatherOutputArea {
    static constexpr std::size_t kOffset = weather_out::kEnvPO;
    // The wind components (doubles), read by the equations of motion.
    static constexpr std::size_t kWindNorth = 98304;
    static constexpr std::size_t kWindEast = 98312;
    static constexpr std::size_t kWindDown = 98320;

    double seaLevelPressure;      // 98248, Pa, 97000..103000
    double seaLevelTemperature;   // 98256, K
    double situationTerrain;      // 98264, m; written by the terrain model
    double surfaceWindSpeed;      // 98272, m/s, after the strength ramp
    double surfaceWindDirection;  // 98280, deg, from
    double windFactor;            // 98288, 0..1
    double spare98296;
    double windNorth;             // 98304, m/s, air moving north
    double windEast;              // 98312, m/s, air moving east
    double windDown;              // 98320, m/s, 0
    double windDirection;         // 98328, deg, from
    double windSpeed;             // 98336, m/s, after the strength ramp
};

namespace weather_layout {
using namespace GenericBlock;
using namespace weather_out;
using A = WeatherOutputArea;
constexpr std::size_t At(std::size_t member) { return A::kOffset + member; }
static_assert(sizeof(A) == 98344 - 98248, "the area ends at the external-terrain counter");
static_assert(A::kOffset + sizeof(A) == kTerrainUpdateCopy);
static_assert(At(offsetof(A, seaLevelPressure)) == kEnvPO);
static_assert(At(offsetof(A, seaLevelTemperature)) == kEnvTO);
static_assert(At(offsetof(A, situationTerrain)) == kEnvTerrain);
static_assert(At(offsetof(A, surfaceWindSpeed)) == kEnvSSpd);
static_assert(At(offsetof(A, surfaceWindDirection)) == kEnvSDir);
static_assert(At(offsetof(A, windFactor)) == kEnvSFactor);
static_assert(At(offsetof(A, windNorth)) == A::kWindNorth && At(offsetof(A, windEast)) == A::kWindEast &&
              At(offsetof(A, windDown)) == A::kWindDown);
static_assert(At(offsetof(A, windDirection)) == kEnvWDir);
static_assert(At(offsetof(A, windSpeed)) == kEnvWSpd);
static_assert(kOptionsArea <= A::kOffset && A::kOffset + sizeof(A) <= kOptionsAreaEnd);
}  // namespace weather_layout
