// Written by DmcSd (the SD page builders).
#pragma once
// Fields of the ENGINE page areas of the SD page data record (wide body,
// code 6; narrow body, code 30), bytes from the start of the record. Engine
// i of a pair adds the stride given beside the field.
#include <cstddef>

namespace sdpage::engine {
// Wide body.
inline constexpr std::size_t kStartPressure = 56;  // f32 Pa, + 8 i
inline constexpr std::size_t kStartPressureStatus = 60;
inline constexpr std::size_t kN2 = 72;  // f32 %, + 8 i
inline constexpr std::size_t kN2Status = 76;
inline constexpr std::size_t kFuelUsed = 88;  // f32 kg, + 8 i
inline constexpr std::size_t kFuelUsedStatus = 92;
inline constexpr std::size_t kPairStride = 8;
inline constexpr std::size_t kOilQuantity = 104;  // f32, + 24 i, state after it
inline constexpr std::size_t kOilPressure = 112;  // f32 bar, state after it
inline constexpr std::size_t kOilTemperature = 120;  // f32, status after it
inline constexpr std::size_t kVibN1 = 152;  // f32, + 24 i, status after it
inline constexpr std::size_t kVibN2 = 160;
inline constexpr std::size_t kVibN3 = 168;
inline constexpr std::size_t kEngineStride = 24;
inline constexpr std::size_t kNacelle = 200;  // f32, + 8 i, state after it
inline constexpr std::size_t kStartValve = 216;   // byte + i
inline constexpr std::size_t kStartWanted = 218;  // byte + i
inline constexpr std::size_t kIgniters = 220;     // byte + i: 4 both, 1 A, 2 B, 0 none
inline constexpr std::size_t kThreeSpool = 222;
inline constexpr std::size_t kOilClog = 223;       // byte + i
inline constexpr std::size_t kFuelClog = 225;      // byte + i
inline constexpr std::size_t kDataAvailable = 227;  // byte + i

// Narrow body.
namespace narrow {
inline constexpr std::size_t kStartPressure = 56;  // f32 Pa, + 8 i, status after it
inline constexpr std::size_t kFuelUsed = 72;       // f32 kg, + 8 i, status after it
inline constexpr std::size_t kOilQuantity = 88;    // f32, + 24 i, status after it
inline constexpr std::size_t kOilPressure = 96;    // f32 PSI
inline constexpr std::size_t kOilTemperature = 104;
inline constexpr std::size_t kVibN1 = 136;  // f32, + 24 i, status after it
inline constexpr std::size_t kVibN2 = 144;
inline constexpr std::size_t kNacelle = 184;  // f32, + 8 i, state after it
inline constexpr std::size_t kEngineByte = 200;    // byte + i
inline constexpr std::size_t kStartWanted = 202;   // byte + i
inline constexpr std::size_t kStartMode = 204;     // byte + i
inline constexpr std::size_t kCleared = 206;       // 206..209
inline constexpr std::size_t kOilClog = kCleared;       // byte + i, cleared
inline constexpr std::size_t kFuelClog = kCleared + 2;  // byte + i, cleared
inline constexpr std::size_t kPounds = 210;  // byte, not written: 0 shows KG
inline constexpr std::size_t kStartShown = 218;    // byte + i
inline constexpr std::size_t kThreeSpool = 222;
}  // namespace narrow
}  // namespace sdpage::engine
