// Written by Malfunctions (MalfunctionList) and the shell's triggers.
#pragma once
// The malfunction records of the generic block: 120 slots of 80 bytes from
// offset 137008. The Malfunctions program names them and sets their active and
// armed bytes; the main program fires armed records; the system models read
// the active bytes.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct MalfunctionRecord {
    char name[48];
    std::uint8_t active;
    std::uint8_t armed;
    std::uint8_t spare0[6];
    std::int32_t triggerQuantity;
    std::int32_t triggerKind;
    std::int32_t comparison;
    std::uint8_t spare1[4];
    double threshold;
};

static_assert(sizeof(MalfunctionRecord) == 80);
static_assert(offsetof(MalfunctionRecord, active) == 48 && offsetof(MalfunctionRecord, armed) == 49);
static_assert(offsetof(MalfunctionRecord, triggerQuantity) == 56 && offsetof(MalfunctionRecord, triggerKind) == 60);
static_assert(offsetof(MalfunctionRecord, comparison) == 64 && offsetof(MalfunctionRecord, threshold) == 72);

namespace MalfunctionRecords {
inline constexpr std::size_t kFirstRecord = 137008;
inline constexpr std::size_t kRecordSize = sizeof(MalfunctionRecord);
inline constexpr int kSlotCount = 120;

// The other fields of the malfunction area, ahead of the records.
inline constexpr std::size_t kUpIndex = 136944;          // int32, 0 to 110, one step per model step
inline constexpr std::size_t kDownIndex = 136948;        // int32, 109 to 0
inline constexpr std::size_t kRandomWindow = 136952;     // double, s: 15.0, 200.0, or 220.0 from the main program
inline constexpr std::size_t kRandomStartTime = 136960;  // double, s
inline constexpr std::size_t kRandomEnabled = 136968;    // byte: a chance failure waits for its window
// A trigger quantity (+56) that marks a record armed for the random window.
inline constexpr std::int32_t kRandomQuantity = 3;

constexpr std::size_t RecordOffset(int index) {
    return kFirstRecord + kRecordSize * static_cast<std::size_t>(index);
}
constexpr std::size_t ActiveOffset(int index) { return RecordOffset(index) + offsetof(MalfunctionRecord, active); }

// The active byte of record index in the block; false for an index outside the slots.
inline bool IsActive(const void* block, int index) {
    if (block == nullptr || index < 0 || index >= kSlotCount) return false;
    return static_cast<const std::uint8_t*>(block)[ActiveOffset(index)] != 0;
}

static_assert(kFirstRecord >= GenericBlock::kMalfunctionArea &&
              RecordOffset(kSlotCount) <= GenericBlock::kMalfunctionAreaEnd);
static_assert(RecordOffset(kSlotCount) == 146608);
static_assert(kUpIndex >= GenericBlock::kMalfunctionArea && kRandomEnabled < kFirstRecord);
static_assert(ActiveOffset(46) == 140736 && ActiveOffset(47) == 140816 && ActiveOffset(25) == 139056);
}  // namespace MalfunctionRecords
