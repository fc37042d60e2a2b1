// Written by DmcSd (the SD page builders).
#pragma once
// Page-area fields of the SD page data record for the wide-body FUEL page
// (code 18) and the narrow-body FUEL page (code 22), as record offsets.
#include <cstddef>

#include "SdPageData.h"

namespace sdpage::fuel {
// ---- Wide body (code 18) ----
inline constexpr std::size_t kEngineRunning = 56;   // 2 bytes: engine 1, engine 2
inline constexpr std::size_t kMasterOn = 58;        // 2 bytes: master switch on
inline constexpr std::size_t kApuFeed = 60;         // byte
inline constexpr std::size_t kTailValveShut = 61;   // byte
inline constexpr std::size_t kCrossfeed = 64;       // int32 valve code
inline constexpr std::size_t kPumps = 68;           // 11 x int32 pump state words
inline constexpr int kPumpWords = 11;
inline constexpr std::size_t kFuelUsed = 112;       // 2 x {float, int32}
inline constexpr std::size_t kFuelUsedTotal = 128;  // float, int32
inline constexpr std::size_t kFob = 136;            // float, int32
inline constexpr std::size_t kTanks = 144;          // 8 x {float, int32}
inline constexpr int kTankSlots = 8;
inline constexpr std::size_t kTemperatures = 208;   // 3 x {float, int32}: left outer, left inner, right inner
inline constexpr std::size_t kOuterToInner = 232;   // 2 x int32: left, right
inline constexpr std::size_t kTailToWings = 240;    // int32
inline constexpr std::size_t kTailToTail = 244;     // int32
inline constexpr std::size_t kCentreToWing = 248;   // int32
inline constexpr std::size_t kJettison = 252;       // 2 x uint16: low byte active, high byte fault
inline constexpr std::size_t kEnd = 256;

// Tank slots of the record (the fuel system's tank indices).
enum Slot : int { kLeftOuter, kLeftMid, kLeftInner, kRightOuter, kRightMid, kRightInner, kCentre, kTail };
constexpr std::size_t ValueAt(std::size_t first, int n) { return first + 8 * static_cast<std::size_t>(n); }
constexpr std::size_t StatusAt(std::size_t first, int n) { return ValueAt(first, n) + 4; }

// ---- Narrow body (code 22) ----
namespace narrow {
inline constexpr std::size_t kKilograms = 56;      // byte: weight-unit option
inline constexpr std::size_t kOption = 57;         // byte
inline constexpr std::size_t kEngineRunning = 58;  // 2 bytes
inline constexpr std::size_t kLpValveOpen = 60;    // 2 bytes
inline constexpr std::size_t kFlag = 64;           // int32
inline constexpr std::size_t kCrossfeed = 68;      // int32
inline constexpr std::size_t kLpValve = 72;        // 2 x int32
inline constexpr std::size_t kPumps = 80;          // 7 x int32
inline constexpr int kPumpCodes = 7;
inline constexpr std::size_t kFuelUsed = 108;      // 2 x {float, int32}
inline constexpr std::size_t kFob = 132;           // float, int32
inline constexpr std::size_t kQuantities = 140;    // 5 x {float, int32}
inline constexpr std::size_t kValues = 180;        // 5 x {float, int32}
inline constexpr int kQuantityCount = 5;
inline constexpr std::size_t kFlow = 220;          // float, int32
inline constexpr std::size_t kWord17 = 228;        // int32
inline constexpr std::size_t kWord19 = 232;        // int32
inline constexpr std::size_t kEnd = 236;
}  // namespace narrow

static_assert(kEnd <= sizeof(SdDuRecord) && narrow::kEnd <= sizeof(SdDuRecord));
}  // namespace sdpage::fuel
