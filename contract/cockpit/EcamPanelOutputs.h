// Written by the ECAM control panel.
#pragma once
// The ECAM control panel's output area (every fit): the page request (a key
// index 0..19, -1 none), the CLR, RCL and STS keys held, the E/WD and SD
// display units on, and the key hold counter (above 10 a long hold).
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct EcamPanelOutputs {
    static constexpr std::size_t kOffset = 97784;
    static constexpr std::size_t kNarrowBodyOffset = 170040;

    std::uint8_t external;      // +0, set by the external cockpit link
    std::uint8_t spare1[3];
    std::int32_t pageRequest;   // +4
    std::uint8_t clrHeld;       // +8
    std::uint8_t rclHeld;       // +9
    std::uint8_t stsHeld;       // +10
    std::uint8_t ewdOn;         // +11, 1 while the E/WD knob is not latched
    std::uint8_t sdOn;          // +12
    std::uint8_t spare13;
    std::uint16_t holdCounter;  // +14
};
#pragma pack(pop)

static_assert(sizeof(EcamPanelOutputs) == 16);
static_assert(offsetof(EcamPanelOutputs, pageRequest) == 4 && offsetof(EcamPanelOutputs, stsHeld) == 10);
static_assert(offsetof(EcamPanelOutputs, sdOn) == 12 && offsetof(EcamPanelOutputs, holdCounter) == 14);
static_assert(InCockpitArea<EcamPanelOutputs>(EcamPanelOutputs::kOffset) &&
              InNarrowBodyArea<EcamPanelOutputs>(EcamPanelOutputs::kNarrowBodyOffset));
