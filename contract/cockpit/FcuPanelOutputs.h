// Written by the FCU panel.
#pragma once
// The FCU panel's output area: buttons held, knob actions (0 none, 4 turned,
// 1 pushed, 2 pulled), the selected values, the window texts and the modes.
// Read by the FCU logic and the autopilot and autothrust interfaces.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct FcuPanelOutputs {
    static constexpr std::size_t kOffset = 97512;
    static constexpr std::size_t kNarrowBodyOffset = 169788;
    enum KnobAction : std::uint8_t { kNoAction = 0, kPushed = 1, kPulled = 2, kTurned = 4 };

    std::uint8_t external;          // +0, set by the external cockpit link
    std::uint8_t spare1[2];
    std::uint8_t locButton;         // +3
    std::uint8_t apprButton;        // +4
    std::uint8_t ap1Button;         // +5
    std::uint8_t ap2Button;         // +6
    std::uint8_t athrButton;        // +7
    std::uint8_t spdMachButton;     // +8
    std::uint8_t hdgTrkButton;      // +9
    std::uint8_t spare10[2];
    std::uint8_t metricAltButton;   // +12
    std::uint8_t altButton;         // +13, EXPED on the narrow body
    std::uint8_t altKnobAction;     // +14
    std::uint8_t hdgKnobAction;     // +15
    std::uint8_t vsKnobAction;      // +16
    std::uint8_t spdKnobAction;     // +17
    std::uint16_t selectedSpeed;    // +18, knots or Mach x 1000 to the nearest 10
    std::uint16_t selectedHeading;  // +20, 0..359
    std::uint16_t selectedAltitude; // +22, hundreds of feet
    std::int16_t selectedVerticalSpeed;  // +24, ft/min or tenths of a degree
    std::uint8_t trkFpaMode;        // +26
    std::uint8_t spare27[5];
    char spdText[6];                // +32
    char hdgText[6];                // +38
    char altText[6];                // +44
    char vsText[6];                 // +50
    std::uint8_t speedManaged;      // +56
    std::uint8_t lateralManaged;    // +57
    std::uint8_t verticalManaged;   // +58
    std::uint8_t machMode;          // +59
    std::uint8_t alt100Mode;        // +60
    std::uint8_t spare61[3];
};
#pragma pack(pop)

static_assert(sizeof(FcuPanelOutputs) == 64);
static_assert(offsetof(FcuPanelOutputs, locButton) == 3 && offsetof(FcuPanelOutputs, metricAltButton) == 12);
static_assert(offsetof(FcuPanelOutputs, spdKnobAction) == 17 && offsetof(FcuPanelOutputs, selectedSpeed) == 18);
static_assert(offsetof(FcuPanelOutputs, trkFpaMode) == 26 && offsetof(FcuPanelOutputs, spdText) == 32);
static_assert(offsetof(FcuPanelOutputs, vsText) == 50 && offsetof(FcuPanelOutputs, alt100Mode) == 60);
static_assert(InCockpitArea<FcuPanelOutputs>(FcuPanelOutputs::kOffset) &&
              InNarrowBodyArea<FcuPanelOutputs>(FcuPanelOutputs::kNarrowBodyOffset));
