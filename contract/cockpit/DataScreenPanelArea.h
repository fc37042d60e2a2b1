// Written by the data-screen key panel.
#pragma once
// The data-screen key panel's area: one-shot page up and page down bytes,
// and the sub-page step (1 after RIGHT, 255 after LEFT, 0 with neither held)
// that the data-screen display reads to change its page.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct DataScreenPanelArea {
    static constexpr std::size_t kOffset = 97708;
    static constexpr std::size_t kNarrowBodyOffset = 169984;
    static constexpr std::uint8_t kStepRight = 1;
    static constexpr std::uint8_t kStepLeft = 255;

    std::uint8_t external;  // +0, neither read nor written by the key pass
    std::uint8_t pageUp;    // +1
    std::uint8_t pageDown;  // +2
    std::uint8_t subPage;   // +3
};
#pragma pack(pop)

static_assert(sizeof(DataScreenPanelArea) == 4);
static_assert(InCockpitArea<DataScreenPanelArea>(DataScreenPanelArea::kOffset) &&
              InNarrowBodyArea<DataScreenPanelArea>(DataScreenPanelArea::kNarrowBodyOffset));
