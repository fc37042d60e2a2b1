// Written by DmcSd (the SD page builders).
#pragma once
// Fields of the COND page area of the SD page data record (wide body, code
// 14), bytes from the start of the record.
#include <cstddef>

namespace sdpage::cond {
inline constexpr std::size_t kZone = 56;  // f32 degrees C, + 4 z: cockpit, fwd, mid, aft, fwd cargo, bulk
inline constexpr int kZones = 6;
constexpr std::size_t ZoneAt(int z) { return kZone + 4 * static_cast<std::size_t>(z); }
inline constexpr std::size_t kValid = 80;
inline constexpr std::size_t kDuct = 84;      // f32 degrees C, + 8 c
inline constexpr std::size_t kPosition = 88;  // f32 %, + 8 c
inline constexpr int kControls = 9;           // 0..6 zones, 7 forward cargo, 8 bulk
inline constexpr std::size_t kBleed = 156;    // as the BLEED page's bleed sides, + 12 e
inline constexpr std::size_t kPressureNormal = 165;  // + 12 e
inline constexpr std::size_t kHotAirValve = 180;  // int32 + 4 k: valve 1, valve 2, manifold valve
constexpr std::size_t HotAirValveAt(int k) { return kHotAirValve + 4 * static_cast<std::size_t>(k); }
inline constexpr std::size_t kManifold = 195;     // bytes 195, 196: supplied
inline constexpr std::size_t kColdAir = 197;
inline constexpr std::size_t kVentilation = 198;  // bytes 198..200: the selector at 7, 0, 1
inline constexpr float kInvalid = -1.0f;
inline constexpr float kBleedTemperatureHigh = 300.0f;

namespace narrow {
inline constexpr std::size_t kArea = 56;
inline constexpr std::size_t kAreaSize = 132;
// The fields of the copied area the page reads.
inline constexpr std::size_t kHotAirValve = 60;       // i32: 3 open, 4 closed
inline constexpr std::size_t kModeText = 64;          // text up to the fan bytes
inline constexpr std::size_t kFan = 79;               // bytes 79, 80: 0 fan fault
inline constexpr std::size_t kZoneTemperature = 96;   // i32 + 8 z
inline constexpr std::size_t kZonePosition = 120;     // f32 + 4 z
inline constexpr std::size_t kFahrenheit = 132;
inline constexpr std::size_t kForwardShown = 133, kAftShown = 134;
inline constexpr std::size_t kHotAirValve2 = 136;     // i32
// A compartment: i32 temperature, f32 valve position, i32 second value, i32
// inlet and second valve codes, the amber flag byte; offsets in the compartment.
inline constexpr std::size_t kForward = 140, kAft = 164;
inline constexpr std::size_t kTemperature = 0, kPosition = 4, kSecondValue = 8, kInlet = 12, kSecond = 16,
                             kAmber = 20;
static_assert(kAft + kAmber < kArea + kAreaSize);
}  // namespace narrow
}  // namespace sdpage::cond
