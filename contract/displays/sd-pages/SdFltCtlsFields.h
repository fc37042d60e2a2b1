// Written by DmcSd (the SD page builders).
#pragma once
// The F/CTL section of the SD page data record (codes 17 and 27): a copy of
// the flight-control data concentrators' 196-byte area from record offset
// 56, so a section offset is the offset in that area.
#include <cstddef>

#include "FcdcPageRecord.h"
#include "NarrowBodyFields.h"
#include "SdPageData.h"

namespace sdpage::fctl {
inline constexpr std::size_t kSection = 56;
inline constexpr std::size_t kSectionSize = sizeof(FcdcPageRecord);
// Section offsets.
constexpr std::size_t Surface(int n) { return sizeof(SurfaceIndication) * static_cast<std::size_t>(n); }
constexpr std::size_t SurfaceStatus(int n) { return Surface(n) + offsetof(SurfaceIndication, status); }
inline constexpr std::size_t kTrim = offsetof(FcdcPageRecord, thsAngle);
inline constexpr std::size_t kTrimLetters = offsetof(FcdcPageRecord, thsLetters);
inline constexpr std::size_t kTrimStatus = offsetof(FcdcPageRecord, thsStatus);
inline constexpr std::size_t kRudderLetters = offsetof(FcdcPageRecord, rudderLetters);
inline constexpr std::size_t kRudderStatus = offsetof(FcdcPageRecord, rudderStatus);
inline constexpr std::size_t kDroop = offsetof(FcdcPageRecord, droopMarker);
inline constexpr std::size_t kNeutral = offsetof(FcdcPageRecord, elevatorNeutral);
inline constexpr std::size_t kComputers = offsetof(FcdcPageRecord, computerOperative);
inline constexpr std::size_t kDataValid = offsetof(FcdcPageRecord, elevatorsValid);  // 4 bytes
inline constexpr std::size_t kRudderValid = offsetof(FcdcPageRecord, anyPressure);
inline constexpr std::size_t kLimiterValid = offsetof(FcdcPageRecord, travelLimitValid);
inline constexpr std::size_t kTrimValid = offsetof(FcdcPageRecord, thsByPrim);
inline constexpr std::size_t kSpoilers = offsetof(FcdcPageRecord, spoilerCodes);
inline constexpr std::size_t kSpoilerLetters = offsetof(FcdcPageRecord, hydraulicLetters);
// The narrow-body area and its concentrators' valid bytes in the block.
inline constexpr std::size_t kNarrowArea = narrow_body_fields::kFlightControlPage;
inline constexpr std::size_t kNarrowConcentratorValid = narrow_body_fields::kConcentratorValid;  // 2 bytes

static_assert(kSection + kSectionSize <= SdDuRecord::kPageArea + SdDuRecord::kPageAreaSize);
static_assert(kTrimStatus == 108 && kRudderValid == 161 && kTrimValid == 165 && kSpoilers == 166);
}  // namespace sdpage::fctl
