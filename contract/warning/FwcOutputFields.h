// Written by EcamMain (the flight-warning computer).
#pragma once
// Generic-block fields that the flight-warning computer writes: the aural
// alert code, the SD page requests, the computers' status bytes, the memo and
// warning flags, the CLR light, the cancelled warnings, the manual pitch trim
// message and the stall aural request.
#include <cstddef>

#include "GenericBlockMap.h"

namespace fwc_fields {
// i32: the one aural alert the aural player plays
inline constexpr std::size_t kEcamAuralCode = 52296;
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
// The titles of the cancelled warnings, five of 24 characters, for STATUS.
inline constexpr std::size_t kCancelledList = 52368;
inline constexpr std::size_t kManPitchTrimMsg = 92344;   // 28 characters
inline constexpr std::size_t kManPitchTrimWord = 92372;  // u16
// u8, the stall aural's condition; the TCAS goes to TA only while it is set
inline constexpr std::size_t kStallAuralRequest = 98557;
// The power outputs, 10 bytes: SDAC 1, SDAC 2, both, any, none, FWC 1, FWC 2, ...
inline constexpr std::size_t kPowerOutputs = 52327;
// Two doubles and a byte that the warning logic clears while not powered.
inline constexpr std::size_t kIdleDouble1 = 52344;
inline constexpr std::size_t kIdleDouble2 = 52352;
inline constexpr std::size_t kIdleByte = 52360;

static_assert(kEcamAuralCode >= GenericBlock::kAircraftArea &&
              kCancelledList + 5 * 24 <= GenericBlock::kAircraftAreaEnd);
static_assert(kManPitchTrimMsg >= GenericBlock::kCockpitArea && kManPitchTrimWord + 2 <= GenericBlock::kCockpitAreaEnd);
}  // namespace fwc_fields
