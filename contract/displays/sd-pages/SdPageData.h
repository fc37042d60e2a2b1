// Written by DmcSd (the SD page builders).
#pragma once
// The SD page data record each DMC's SD formatter fills and the display
// system copies into the SD display-unit record (+91024): the page code at
// +8, the permanent data at +20 and the page area from +56, whose fields the
// page code names. Record offsets, and the accessors that read and write the
// page area byte-wise (no field is ever accessed in place).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DuRecord.h"
#include "SdStatusListBlock.h"

using SdPageData = SdDuRecord;

namespace sdpage {
// SD page codes: 6..20 the wide-body pages, 21..31 the narrow-body ones.
enum Code : std::int32_t {
    kEngine = 6, kBleed = 7, kCabPress = 8, kElecAc = 9, kElecDc = 10, kHyd = 11, kCb = 12, kApu = 13,
    kCond = 14, kDoors = 15, kWheel = 16, kFltCtls = 17, kFuel = 18, kStatus = 19, kCruise = 20,
    kNarrowElec = 21, kNarrowFuel = 22, kNarrowHyd = 23, kNarrowCond = 24, kNarrowDoors = 25, kNarrowWheel = 26,
    kNarrowFltCtls = 27, kNarrowCruise = 28, kNarrowBleed = 29, kNarrowEngine = 30, kNarrowCabPress = 31,
};
inline constexpr std::int32_t kFirstCode = kEngine;
inline constexpr std::int32_t kLastCode = kNarrowCabPress;
// The int32 state that follows the f32 value of a value-and-state field.
constexpr std::size_t StateOf(std::size_t value) { return value + 4; }
// A record offset as an offset into the page area (block +91080), as the
// narrow-body pages read their copy of the area.
constexpr std::size_t InPageArea(std::size_t field) { return field - SdDuRecord::kPageArea; }

// ---- STATUS (code 19) ----
inline constexpr std::size_t kStatusView = 56;          // int32: 0 list view, 1 status view
inline constexpr std::size_t kStatusList = 60;          // list view: the 444-byte list block
inline constexpr std::size_t kStatusRequest = 60;       // status view: int32 request word
inline constexpr std::size_t kStatusAural = 64;         // int32 aural word, bit 0 cleared
inline constexpr std::size_t kStatusLines = 72;         // five 24-character lines
inline constexpr std::size_t kStatusLinesSize = 120;
inline constexpr std::size_t kStatusSlatFlap1 = 192;    // byte
inline constexpr std::size_t kStatusSlatFlap2 = 193;    // byte
inline constexpr std::size_t kStatusLevels = 196;       // three int32 indicator codes
inline constexpr std::size_t kStatusLanding = 212;      // int32 landing capability
inline constexpr std::size_t kStatusRecord = 216;       // 44 bytes
inline constexpr std::size_t kStatusSmallRecord = 260;  // 20 bytes
inline constexpr std::size_t kStatusTwoEntry = 280;     // 44 bytes

// ---- ELEC AC (code 9) and ELEC DC (code 10) ----
inline constexpr std::size_t kElecValid = 56;        // byte: the area's valid byte
inline constexpr std::size_t kElecArea = 60;         // the electrical model's record, whole
inline constexpr std::size_t kElecAcAreaSize = 356;  // the AC record and the DC record's first word

// ---- APU (code 13): fields from +56 (D) ----
namespace apu {
inline constexpr std::size_t kD = 56;
inline constexpr std::size_t kEgtLimit = kD + 0;    // float, degrees C
inline constexpr std::size_t kN = kD + 8;           // float, %
inline constexpr std::size_t kNStatus = kD + 12;    // int32
inline constexpr std::size_t kEgt = kD + 16;        // float
inline constexpr std::size_t kEgtStatus = kD + 20;  // int32
inline constexpr std::size_t kBleed = kD + 24;        // float, Pa
inline constexpr std::size_t kBleedStatus = kD + 28;  // int32: 1 valid, 2 invalid
inline constexpr std::size_t kGenerator = kD + 32;    // 40 bytes: a source record, or the AC parameters
inline constexpr std::size_t kSourceForm = kD + 72;   // byte: 1 source record, 0 AC parameters
inline constexpr std::size_t kValid = kD + 73;
inline constexpr std::size_t kFlapOpen = kD + 74;
inline constexpr std::size_t kFuelLowPressure = kD + 75;
inline constexpr std::size_t kLowOil = kD + 76;
inline constexpr std::size_t kGenActive = kD + 77;   // narrow body
inline constexpr std::size_t kGenOnLine = kD + 78;   // narrow body; wide body: available and above 95 %
inline constexpr std::size_t kAbove95 = kD + 79;
inline constexpr std::size_t kBleedOpen = kD + 80;
inline constexpr std::size_t kCopied = 84;  // the APU model's area, whole
}  // namespace apu

// ---- C/B (code 12): ten 40-byte circuit-breaker entries ----
inline constexpr std::size_t kCbEntries = 56;
inline constexpr int kCbEntryCount = 10;
inline constexpr std::size_t kCbEntrySize = 40;
inline constexpr std::size_t kCbDescriptionSize = 24;  // at most 23 characters
inline constexpr std::size_t kCbReference = 24;
inline constexpr std::size_t kCbReferenceSize = 10;    // at most 9 characters

static_assert(kStatusList + sizeof(SdStatusListBlock) <= sizeof(SdDuRecord));
static_assert(kStatusTwoEntry + 44 <= sizeof(SdDuRecord));
static_assert(kElecArea + kElecAcAreaSize <= sizeof(SdDuRecord));
static_assert(kCbEntries + kCbEntryCount * kCbEntrySize <= sizeof(SdDuRecord));

inline unsigned char* Bytes(SdPageData& record) { return reinterpret_cast<unsigned char*>(&record); }
inline const unsigned char* Bytes(const SdPageData& record) { return reinterpret_cast<const unsigned char*>(&record); }

template <class T>
T Get(const SdPageData& record, std::size_t offset) {
    T value;
    std::memcpy(&value, Bytes(record) + offset, sizeof value);
    return value;
}
template <class T>
void Set(SdPageData& record, std::size_t offset, const T& value) {
    std::memcpy(Bytes(record) + offset, &value, sizeof value);
}
}  // namespace sdpage
