// Written by DmcSd (the SD page builders).
#pragma once
// Page-area fields of the SD page data record for the wide-body WHEEL page
// (code 16) and the narrow-body one (code 26), as record offsets.
#include <cstddef>

#include "SdPageData.h"
#include "WheelData.h"

namespace sdpage::wheel {
inline constexpr std::size_t kWheels = 56;  // WheelData, 20 bytes each
constexpr std::size_t WheelAt(int k) { return kWheels + sizeof(WheelData) * static_cast<std::size_t>(k); }
// ---- Wide body (code 16) ----
inline constexpr int kWideWheels = 10;            // main wheels 1..8, the nose wheels
inline constexpr std::size_t kDoors = 256;        // int32 per gear: nose, left, right
constexpr std::size_t DoorAt(int gear) { return kDoors + 4 * static_cast<std::size_t>(gear); }
inline constexpr std::size_t kLegs = 280;         // two int32 per gear
inline constexpr std::size_t kUpLock = 304;       // byte per gear
inline constexpr std::size_t kSpoilers = 307;     // 24 bytes; the twelve panel codes first
inline constexpr std::size_t kBrakes = 332;       // 16 bytes of the brake control
inline constexpr std::size_t kAutoBrake = 332, kNormBrake = 333, kNwStrg = 334, kAntiSkid = 335;
inline constexpr std::size_t kNormBrakeFault = 336, kBrakeDataValid = 337;
inline constexpr std::size_t kAutoBrakeMode = 340;  // int32
inline constexpr std::size_t kReleaseCodes = 344;   // wheels 1-2, 5-6, 3-4, 7-8
inline constexpr std::size_t kGearBytes = 348;      // 3 bytes: the second the L/G CTL fault, the third doors shown
inline constexpr std::size_t kGearControlFault = 349, kDoorsShown = 350;
// ---- Narrow body (code 26) ----
namespace narrow {
inline constexpr int kWheels = 6;
inline constexpr std::size_t kDoors = 176, kIndicators = 188, kSpoilers = 200, kAutoBrakeMode = 224;
inline constexpr std::size_t kDecel = 228;             // int32: the BSCU's auto-brake state
inline constexpr std::size_t kAutoBrakeCommand = 232;  // byte
inline constexpr std::size_t kAutoBrakeOnGround = 233;  // byte
inline constexpr std::size_t kLgCtlFault = 234, kSource1 = 235, kSource2 = 236, kAccuLow = 237;  // bytes
inline constexpr std::size_t kBrakeB = 238, kAltnSelected = 239, kAntiSkid = 240;                // bytes
inline constexpr std::size_t kChannel1 = 242, kChannel2 = 243;  // characters: blank, or the channel's digit
inline constexpr std::size_t kBrakeA = 245, kBrakeC = 246;      // bytes
inline constexpr std::size_t kGreenLetter = 247;               // 'G'
inline constexpr std::size_t kAltnAvailable = 250, kAltnPressurised = 251;  // bytes
inline constexpr std::size_t kYellowLetter = 252;              // 'Y'
inline constexpr std::size_t kSteering1 = 255, kSteering2 = 256;  // bytes
}  // namespace narrow

static_assert(WheelAt(kWideWheels) <= kDoors && kGearBytes + 3 <= SdDuRecord::kPageArea + SdDuRecord::kPageAreaSize);
}  // namespace sdpage::wheel
