// Written by DmcSd (the SD page builders).
#pragma once
// Fields of the BLEED page area of the SD page data record (wide body, code
// 7), bytes from the start of the record.
#include <cstddef>

namespace sdpage::bleed {
inline constexpr std::size_t kDuct = 56;  // 9 ducts of 12: f32 first value, f32 Pa, flag byte
inline constexpr std::size_t kDuctStride = 12;
inline constexpr std::size_t kDuctPressure = 4;
inline constexpr std::size_t kDuctFlag = 8;
inline constexpr int kDucts = 9;
inline constexpr std::size_t kLeftDuctPressure = kDuct + 4 * kDuctStride + kDuctPressure;    // 108
inline constexpr std::size_t kRightDuctPressure = kDuct + 5 * kDuctStride + kDuctPressure;   // 120
inline constexpr std::size_t kOutletDuctPressure = kDuct + 8 * kDuctStride + kDuctPressure;  // 156
inline constexpr std::size_t kPack = 164;  // PackIndication, + 16 p
inline constexpr std::size_t kPackFlow = kPack + 4;
inline constexpr std::size_t kPackStride = 16;
inline constexpr std::size_t kBleedTemperature = 196;  // f32 degrees C, + 12 e
inline constexpr std::size_t kBleedPressure = 200;     // f32 Pa
inline constexpr std::size_t kTemperatureNormal = 204;  // byte: below 275 degrees
inline constexpr std::size_t kPressureNormal = 205;     // byte: above 4 psi
inline constexpr std::size_t kBleedStride = 12;
inline constexpr std::size_t kValve = 220;  // int32 state, + 4 v
enum ValveIndex : int { kEngine1Bleed, kEngine2Bleed, kEngine1Hp, kEngine2Hp, kApu, kCrossBleed, kPack1, kPack2,
                        kRamAir, kValves };
inline constexpr std::size_t kIpPort = 256;       // bytes 256, 257
inline constexpr std::size_t kApuShown = 258;
inline constexpr std::size_t kGndShown = 259;
inline constexpr std::size_t kBothOnGround = 260;
inline constexpr std::size_t kEngineRunning = 261;  // byte + e
inline constexpr std::size_t kWingAntiIce = 263;    // byte + side
inline constexpr std::size_t kEnd = 265;

inline constexpr double kDuctPressurised = 121590.0;     // Pa
inline constexpr double kBleedPressureLow = 27578.607329033926;  // Pa, 4 psi
inline constexpr float kBleedTemperatureHigh = 275.0f;

// Narrow body (code 29): the narrow-body bleed area copied from +56.
namespace narrow {
inline constexpr std::size_t kArea = 56;
inline constexpr std::size_t kAreaSize = 332;
inline constexpr std::size_t kHorizontalValves[3] = {240, 264, 292};
inline constexpr std::size_t kSideByte = 352;       // + 12 s
inline constexpr std::size_t kSidePressure = 348;   // f32 Pa, + 12 s
inline constexpr std::size_t kPressureNormal = 353;  // + 12 s
inline constexpr std::size_t kEngineRunning = 305;  // bytes 305, 306
inline constexpr std::size_t kExtra = 307;          // bytes 307, 308
inline constexpr std::size_t kPackBlock = 312;      // 32 bytes
inline constexpr std::size_t kPackInts[3] = {368, 372, 380};
inline constexpr std::size_t kModeInt = 296;
// The fields of the copied area the page reads.
inline constexpr std::size_t kEngine1Pressure = 60, kEngine2Pressure = 72;  // f32 Pa
inline constexpr std::size_t kEngine1Hp = kHorizontalValves[0], kEngine1Bleed = 244;  // i32 states
inline constexpr std::size_t kEngine2Hp = kHorizontalValves[1], kEngine2Bleed = 268;
inline constexpr std::size_t kApu = 288, kCrossBleed = kHorizontalValves[2], kRamAir = kModeInt;
inline constexpr std::size_t kApuShown = 300, kGndConnected = 301, kGndShown = 302;
inline constexpr std::size_t kEngineValid = kEngineRunning;  // + e
inline constexpr std::size_t kWingAntiIce = kExtra;          // + e
inline constexpr std::size_t kPack = kPackBlock, kPackStride = 16, kPackFlow = 316;
inline constexpr std::size_t kBox = 344, kBoxStride = 12;  // a side box; its pressure at kSidePressure
inline constexpr std::size_t kPackValve = kPackInts[0];     // i32 + 4 p
inline constexpr std::size_t kOutletPressure = kPackInts[2];
static_assert(kSidePressure == kBox + 4 && kSideByte == kBox + 8 && kPressureNormal == kBox + 9);
}  // namespace narrow
}  // namespace sdpage::bleed
