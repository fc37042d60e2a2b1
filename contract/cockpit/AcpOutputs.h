// Written by the audio control panels (cockpit/panels).
#pragma once
// An audio control panel's output area (14 bytes per side): the selected
// row-1 key (125 none), whether its row-2 key is latched, and six row-3 keys
// as 10 (latched) or 0.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct AcpOutputs {
    static constexpr std::size_t kOffsets[3] = {97988, 98002, 97452};
    static constexpr std::size_t kNarrowBodyOffsets[3] = {170244, 170258, 169736};
    static constexpr std::uint16_t kNoneSelected = 125;

    std::uint8_t external;      // +0, set by the external cockpit link
    std::uint8_t spare1[3];
    std::uint16_t selected;     // +4
    std::uint8_t volumeOn;      // +6
    std::uint8_t row3Key0;      // +7
    std::uint8_t row3Key1;      // +8
    std::uint8_t row3Key5;      // +9
    std::uint8_t row3Key6;      // +10
    std::uint8_t row3Key2;      // +11
    std::uint8_t row3Key3;      // +12
    std::uint8_t spare13;
};
#pragma pack(pop)

static_assert(sizeof(AcpOutputs) == 14 && offsetof(AcpOutputs, selected) == 4);
static_assert(offsetof(AcpOutputs, row3Key0) == 7 && offsetof(AcpOutputs, row3Key3) == 12);
static_assert(InCockpitArea<AcpOutputs>(AcpOutputs::kOffsets[0]) && InCockpitArea<AcpOutputs>(AcpOutputs::kOffsets[1]) &&
              InCockpitArea<AcpOutputs>(AcpOutputs::kOffsets[2]));
static_assert(InNarrowBodyArea<AcpOutputs>(AcpOutputs::kNarrowBodyOffsets[0]) &&
              InNarrowBodyArea<AcpOutputs>(AcpOutputs::kNarrowBodyOffsets[2]));
