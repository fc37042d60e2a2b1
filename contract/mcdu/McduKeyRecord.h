// Written by the MCDU panel (CMcduPanel).
#pragma once
// The key record of one MCDU side (88 bytes): written by the MCDU panel, read
// by the MCDU manager and the flight-management object. At kWideBodyOffset
// + 88 side for the wide-body fits 7 to 9, at kNarrowBodyOffset + 88 side for
// fits 10 to 13.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct McduKeyRecord {
    static constexpr std::size_t kWideBodyOffset = 98016;
    static constexpr std::size_t kNarrowBodyOffset = 170272;

    std::uint8_t clrOnMessage;  // +0: CLR held with no pilot entry in the scratch pad
    std::uint8_t clrHeld;       // +1
    std::uint8_t reserved;      // +2
    std::uint8_t pad3;
    std::int32_t keyCode;      // +4: 1..12 line-select keys, 13..16 arrows
    std::int32_t functionKey;  // +8: 1 DIR .. 11 DATA
    char scratchPadText[25];   // +12
    std::uint8_t spare37[51];
};

namespace mcdu_key_layout {
static_assert(sizeof(McduKeyRecord) == 88);
static_assert(offsetof(McduKeyRecord, keyCode) == 4 && offsetof(McduKeyRecord, scratchPadText) == 12);
static_assert(McduKeyRecord::kWideBodyOffset + 2 * sizeof(McduKeyRecord) <= GenericBlock::kCockpitAreaEnd);
static_assert(McduKeyRecord::kNarrowBodyOffset >= GenericBlock::kNarrowBodyArea &&
              McduKeyRecord::kNarrowBodyOffset + 2 * sizeof(McduKeyRecord) <= GenericBlock::kJoystickConfigArea);
}  // namespace mcdu_key_layout
