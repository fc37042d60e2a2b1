// Written by DdrmiInterface.
#pragma once
// The 28-byte record that the DDRMI interface writes for the DDRMI display:
// the two DME texts, the three flags and the two pointer angles and the
// compass-card heading. Both body types' copies always hold the same values.
#include <cstddef>
#include <cstdint>

#include "ClockPanelArea.h"
#include "GenericBlockMap.h"

struct DdrmiRecord {
    static constexpr std::size_t kWideBody = 96912;
    static constexpr std::size_t kNarrowBody = 169200;

    char dme[2][5];            // +0, +5: four characters each
    std::uint8_t pointerFlag[2];  // +10, +11: 1 when unpowered
    std::uint8_t headingFlag;  // +12: 1 when unpowered or the heading is invalid
    std::uint8_t spare[3];
    float pointer[2];          // +16, +20: degrees
    float heading;             // +24: degrees, 0 when invalid
};

// The DDRMI selector words of the clock panel: word 0 the left pointer
// (2 ADF 1, else VOR 1), word 1 the right pointer (6 ADF 2, else VOR 2).
struct DdrmiSelectorArea {
    static constexpr std::size_t kWideBody = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, ddrmi[0]);
    static constexpr std::size_t kNarrowBody =
        ClockPanelOutputs::kNarrowBodyOffset + offsetof(ClockPanelOutputs, ddrmi[0]);
    static constexpr std::int32_t kLeftAdf = 2;
    static constexpr std::int32_t kRightAdf = 6;

    std::int32_t selector[2];
};

namespace ddrmi_layout {
static_assert(sizeof(DdrmiRecord) == 28 && offsetof(DdrmiRecord, pointer) == 16 && offsetof(DdrmiRecord, heading) == 24);
static_assert(DdrmiRecord::kWideBody % alignof(DdrmiRecord) == 0 && DdrmiRecord::kNarrowBody % alignof(DdrmiRecord) == 0);
static_assert(DdrmiSelectorArea::kWideBody % 4 == 0 && DdrmiSelectorArea::kNarrowBody % 4 == 0);
static_assert(DdrmiRecord::kWideBody >= GenericBlock::kCockpitArea &&
              DdrmiSelectorArea::kWideBody + sizeof(DdrmiSelectorArea) <= GenericBlock::kCockpitAreaEnd);
static_assert(DdrmiRecord::kNarrowBody >= GenericBlock::kNarrowBodyArea &&
              DdrmiSelectorArea::kNarrowBody + sizeof(DdrmiSelectorArea) <= GenericBlock::kNarrowBodyAreaEnd);
}  // namespace ddrmi_layout
