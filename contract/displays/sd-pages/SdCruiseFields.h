// Written by DmcSd (the SD page builders).
#pragma once
// Fields of the CRUISE page area of the SD page data record (wide body,
// code 20; narrow body 28), bytes from the start of the record.
#include <cstddef>

namespace sdpage::cruise {
inline constexpr std::size_t kThreeSpool = 56;
inline constexpr std::size_t kFuelUsed = 60;     // f32 kg, state after it, + 8 e
inline constexpr std::size_t kOilQuantity = 76;  // f32, state after it, + 24 e
inline constexpr std::size_t kVibN1 = 124;       // f32, state after it, + 24 e
inline constexpr std::size_t kVibN2 = 132;
inline constexpr std::size_t kVibN3 = 140;
inline constexpr std::size_t kEngineStride = 24;
inline constexpr std::size_t kZone = 172;        // 6 f32 degrees C
inline constexpr int kZones = 6;
inline constexpr std::size_t kZoneValid = 196;
inline constexpr std::size_t kLandingElevation = 200;  // f32 m
inline constexpr std::size_t kCabinAltitude = 204;     // f32 m, state after it
inline constexpr std::size_t kVerticalSpeed = 212;     // f32 m/s, state after it
inline constexpr std::size_t kDifferential = 220;      // f32 Pa, state after it
inline constexpr std::size_t kAcPowered = 228;
inline constexpr std::size_t kElevationManual = 229;
inline constexpr std::size_t kMode = 232;  // int32: 0 manual

inline constexpr double kAltitudeHigh = 2910.8400000116435;   // m, 9550 ft
inline constexpr double kRateHigh = 9.1441111923921;         // m/s, 1800 ft/min
inline constexpr double kDifferentialHigh = 61017.66871548756;  // Pa, 8.85 psi
}  // namespace sdpage::cruise
