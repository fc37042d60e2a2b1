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
}  // namespace narrow
}  // namespace sdpage::cond
