#pragma once
// Generic-block fields that the flight-warning computer writes: the SD page
// requests, the computers' status bytes, the memo and warning flags, the CLR
// light and the manual pitch trim message, the SD STATUS bytes and the stall
// aural request.
#include <cstddef>

#include "GenericBlockMap.h"

namespace fwc_fields {
inline constexpr std::size_t kSdPageRequest = 52300;      // i32
inline constexpr std::size_t kSdAdvisoryPage = 52304;     // i32, 127 none
inline constexpr std::size_t kSdPageRequestFlag = 52308;  // u8
inline constexpr std::size_t kFwcStatus1 = 52309;
inline constexpr std::size_t kFwcStatus2 = 52310;
inline constexpr std::size_t kManPitchTrimMsgActive = 52311;
inline constexpr std::size_t kRedAsapMemoShown = 52312;
inline constexpr std::size_t kAmberAsapMemoShown = 52313;
inline constexpr std::size_t kWarningOrCautionShown = 52314;
inline constexpr std::size_t kGearNotDownCondition = 52326;
inline constexpr std::size_t kClrLight = 52337;
inline constexpr std::size_t kManPitchTrimMsg = 92344;   // 28 characters
inline constexpr std::size_t kManPitchTrimWord = 92372;  // u16
inline constexpr std::size_t kSdStatusGuard = 91080;     // i32
inline constexpr std::size_t kSdStatus = 91084;          // 10 bytes
// u8, the stall aural's condition; the TCAS goes to TA only while it is set
inline constexpr std::size_t kStallAuralRequest = 98557;

static_assert(kSdPageRequest >= GenericBlock::kAircraftArea && kClrLight < GenericBlock::kAircraftAreaEnd);
static_assert(kSdStatusGuard >= GenericBlock::kCockpitArea && kManPitchTrimWord + 2 <= GenericBlock::kCockpitAreaEnd);
}  // namespace fwc_fields
