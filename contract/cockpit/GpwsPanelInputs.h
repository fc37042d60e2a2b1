// Written by Z26_Gpws and the cockpit manager's lamp test for the GPWS panel.
#pragma once
// The GPWS panel's input area (every fit): top and bottom lamp of each key,
// the lamp test, and the byte that presses every key (set by the cockpit
// manager's lamp test).
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct GpwsPanelInputs {
    static constexpr std::size_t kOffset = 96516;

    std::uint8_t lamps[4][2];  // +0..+7: top, bottom of keys 0..3
    std::uint8_t lampTest;     // +8
    std::uint8_t spare9;
    std::uint8_t pressAll;     // +10
};
#pragma pack(pop)

static_assert(sizeof(GpwsPanelInputs) == 11 && offsetof(GpwsPanelInputs, lampTest) == 8 &&
              offsetof(GpwsPanelInputs, pressAll) == 10);
static_assert(InCockpitArea<GpwsPanelInputs>(GpwsPanelInputs::kOffset));
