// Written by the ADIRS panel (keys and selectors) and Z26_Adirs (its lights).
#pragma once
// The ADIRS overhead panel in the generic block: the push buttons and mode
// selectors that the panel writes, and the light bytes that the ADIRS model
// writes for the panel to show.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct AdirsPanelArea {
    static constexpr std::size_t kOffset = 97148;
    // Mode-selector positions.
    enum Selector : std::int32_t { kNav = 0, kAtt = 1, kOff = 7 };

    std::uint8_t spare0[3];
    std::uint8_t adrPushButton[3];  // 97151: ADR 1, 2, 3
    std::uint8_t irPushButton[3];   // 97154: IR 1, 2, 3
    std::uint8_t spare9[3];
    std::int32_t modeSelector[3];   // 97160: IR 1, 2, 3
};

// Byte 2k is the amber FAULT half and byte 2k + 1 the OFF half of push button
// k, in the order ADR 1, ADR 2, ADR 3, IR 1, IR 2, IR 3.
struct AdirsLightArea {
    static constexpr std::size_t kOffset = 96213;
    enum Light : int { kAdrFault = 0, kIrFault = 6, kOnBat = 12, kAlign = 15, kCount = 16 };

    std::uint8_t light[kCount];
};

namespace adirs_panel_layout {
constexpr std::size_t At(std::size_t member) { return AdirsPanelArea::kOffset + member; }
static_assert(At(offsetof(AdirsPanelArea, adrPushButton)) == 97151);
static_assert(At(offsetof(AdirsPanelArea, irPushButton)) == 97154);
static_assert(At(offsetof(AdirsPanelArea, modeSelector)) == 97160);
static_assert(At(offsetof(AdirsPanelArea, modeSelector)) + 8 == 97168);
static_assert(sizeof(AdirsPanelArea) == 24);
static_assert(AdirsLightArea::kOffset + AdirsLightArea::kCount <= 97148);
static_assert(AdirsLightArea::kOffset >= GenericBlock::kCockpitArea &&
              AdirsPanelArea::kOffset + sizeof(AdirsPanelArea) <= GenericBlock::kCockpitAreaEnd);
}  // namespace adirs_panel_layout
