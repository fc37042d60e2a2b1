// Written by CComms (the communications model) for the audio control panels.
#pragma once
// An audio control panel's input area (8 bytes per side): the panel power
// and the byte that lights every top lamp of row 1.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct AcpInputs {
    static constexpr std::size_t kOffsets[3] = {96724, 96732, 96508};
    static constexpr std::size_t kNarrowBodyOffsets[3] = {169016, 169024, 168824};

    std::uint8_t powered;       // +0
    std::uint8_t spare1[3];
    std::uint8_t allTopLamps;   // +4
    std::uint8_t spare5;
    std::uint8_t lampTestRequest;  // +6, the cockpit manager's lamp-test byte
    std::uint8_t spare7;
};
#pragma pack(pop)

static_assert(sizeof(AcpInputs) == 8 && offsetof(AcpInputs, allTopLamps) == 4);
static_assert(InCockpitArea<AcpInputs>(AcpInputs::kOffsets[0]) && InCockpitArea<AcpInputs>(AcpInputs::kOffsets[2]));
static_assert(InNarrowBodyArea<AcpInputs>(AcpInputs::kNarrowBodyOffsets[0]) &&
              InNarrowBodyArea<AcpInputs>(AcpInputs::kNarrowBodyOffsets[2]));
