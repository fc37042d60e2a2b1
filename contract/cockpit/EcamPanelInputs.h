// Written by EcamCntlPanelModel (the ECAM control panel model of the warning system).
#pragma once
// The ECAM control panel's input area, written by the ECAM control panel
// model from the display-management computers.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct EcamPanelInputs {
    static constexpr std::size_t kOffset = 96564;
    static constexpr std::size_t kNarrowBodyOffset = 168856;
    static constexpr std::int16_t kNoKey = 99;

    std::int16_t shownPage;       // +0, page now shown on the SD
    std::int16_t litKey;          // +2, 99 none
    std::int16_t flashKey;        // +4
    std::uint8_t clrLamp;         // +6
    std::uint8_t powered;         // +7
    std::uint8_t lampTest;        // +8
    std::uint8_t spare9;
    std::uint8_t lampTestRequest; // +10, the cockpit manager's lamp-test byte
    std::uint8_t spare11;
};
#pragma pack(pop)

static_assert(sizeof(EcamPanelInputs) == 12);
static_assert(offsetof(EcamPanelInputs, clrLamp) == 6 && offsetof(EcamPanelInputs, lampTest) == 8 &&
              offsetof(EcamPanelInputs, lampTestRequest) == 10);
static_assert(InCockpitArea<EcamPanelInputs>(EcamPanelInputs::kOffset) &&
              InNarrowBodyArea<EcamPanelInputs>(EcamPanelInputs::kNarrowBodyOffset));
