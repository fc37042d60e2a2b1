// Written by the clock panel (keys and selectors) and Z26_Clock and DdrmiInterface (the texts).
#pragma once
// The clock panel's areas: the TRUE and green-dot keys, the standby cage and
// baro setting, the DMC and ECAM switching selectors, the clock keys and
// selectors, the DDRMI selectors; the texts of the clock's and the DDRMI's
// readouts (not always terminated), the TRUE state the panel keeps, the lamp
// test and the reset request.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct ClockPanelOutputs {
    static constexpr std::size_t kOffset = 97664;
    static constexpr std::size_t kNarrowBodyOffset = 169940;
    std::uint8_t external;      // +0
    std::uint8_t spare1[2];
    std::uint8_t greenDot;      // +3
    std::uint8_t trueReference; // +4
    std::uint8_t cage;          // +5
    std::uint8_t spare6[2];
    std::int32_t baro;          // +8
    std::uint8_t dmc;           // +12
    std::uint8_t ecam;          // +13
    std::uint8_t clockKey25;    // +14
    std::uint8_t clockSet;      // +15
    std::uint8_t clockKey23;    // +16
    std::uint8_t elapsedTime;   // +17: 1 RUN, 2 STP, 4 RST
    std::uint8_t utc;           // +18
    std::uint8_t spare19;
    std::uint32_t ddrmi[2];     // +20, +24
};

struct ClockPanelInputs {
    static constexpr std::size_t kOffset = 96884;
    static constexpr std::size_t kNarrowBodyOffset = 169172;
    char main[8];               // +0
    char upper[6];              // +8
    char lower[6];              // +14
    std::uint8_t greenDotLamp;  // +20
    std::uint8_t trueState;     // +21: written by the panel
    std::uint8_t lampTest;      // +22
    std::uint8_t request;       // +23
    std::uint8_t resetRequest;  // +24
    std::uint8_t spare25[3];
    char ddrmi[2][5];           // +28, +33
};
#pragma pack(pop)

static_assert(sizeof(ClockPanelOutputs) == 28 && offsetof(ClockPanelOutputs, elapsedTime) == 17 &&
              ClockPanelOutputs::kOffset + 17 == 97681 && ClockPanelOutputs::kOffset + 4 == 97668);
static_assert(sizeof(ClockPanelInputs) == 38 && offsetof(ClockPanelInputs, ddrmi) == 28 &&
              ClockPanelInputs::kOffset + 24 == 96908);
static_assert(InCockpitArea<ClockPanelOutputs>(ClockPanelOutputs::kOffset) &&
              InCockpitArea<ClockPanelInputs>(ClockPanelInputs::kOffset) &&
              InNarrowBodyArea<ClockPanelOutputs>(ClockPanelOutputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<ClockPanelInputs>(ClockPanelInputs::kNarrowBodyOffset));
