// Written by the GPWS panel.
#pragma once
// The GPWS panel's output area (every fit): the latched states of its four keys.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct GpwsPanelOutputs {
    static constexpr std::size_t kOffset = 97466;
    static constexpr int kKeyCount = 4;

    std::uint8_t external;               // +0, set by the external cockpit link
    std::uint8_t spare1[2];
    std::uint8_t latched[kKeyCount];     // +3..+6
};
#pragma pack(pop)

static_assert(sizeof(GpwsPanelOutputs) == 7 && offsetof(GpwsPanelOutputs, latched) == 3);
static_assert(InCockpitArea<GpwsPanelOutputs>(GpwsPanelOutputs::kOffset));
