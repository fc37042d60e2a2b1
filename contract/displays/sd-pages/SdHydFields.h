// Written by DmcSd (the SD page builders).
#pragma once
// Page-area fields of the SD page data record for the wide-body HYD page
// (code 11: the hydraulic systems' four published columns) and the
// narrow-body HYD page (code 23), as record offsets.
#include <cstddef>

#include "HydSdRecord.h"
#include "SdPageData.h"

namespace sdpage::hyd {
// ---- Wide body (code 11) ----
inline constexpr std::size_t kEngineRunning = 56;  // 2 bytes
inline constexpr std::size_t kColumns = 60;        // green, blue, yellow, the RAT column: 76 bytes each
constexpr std::size_t Column(int n) { return kColumns + sizeof(HydSdRecord) * static_cast<std::size_t>(n); }

// ---- Narrow body (code 23) ----
namespace narrow {
inline constexpr std::size_t kFlags = 56;           // bytes 56..69
inline constexpr std::size_t kPtu = kFlags;             // bytes: modes 1, 2, 3
inline constexpr std::size_t kRatShown = kFlags + 3;
inline constexpr std::size_t kRatDeployed = kFlags + 4;
inline constexpr std::size_t kRatAbnormal = kFlags + 5;
inline constexpr std::size_t kYellowPump = kFlags + 8;  // bytes: spare, overheat, normal
inline constexpr std::size_t kBluePump = kFlags + 11;   // bytes: spare, overheat, normal
inline constexpr std::size_t kEngineRunning = 62;   // 2 bytes
inline constexpr std::size_t kSystems = 76;         // three narrow-form records
constexpr std::size_t System(int n) { return kSystems + sizeof(HydSdRecord) * static_cast<std::size_t>(n); }
}  // namespace narrow

// A pressure above this shows in green.
inline constexpr double kPressurisedLimit = 99.97245156774798;

static_assert(Column(4) <= SdDuRecord::kPageArea + SdDuRecord::kPageAreaSize);
static_assert(narrow::System(3) <= SdDuRecord::kPageArea + SdDuRecord::kPageAreaSize);
}  // namespace sdpage::hyd
