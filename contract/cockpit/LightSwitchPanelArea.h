// Written by the light-switch panel (switches) and Z26_Lights (lamps).
#pragma once
// The overhead light-switch panel's areas: APU MASTER SW, APU START and the
// third push button, then the two state bytes of each of the fifteen light
// switches; the lamps, the lamp test and the reset request that the lights
// and APU models write.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct LightSwitchOutputs {
    static constexpr std::size_t kOffset = 97109;
    static constexpr std::size_t kNarrowBodyOffset = 169444;
    static constexpr int kSwitchCount = 15;
    std::uint8_t external;                 // +0
    std::uint8_t spare1[2];
    std::uint8_t button[3];                // +3 MASTER SW, +4 START, +5
    std::uint8_t switches[kSwitchCount][2];  // +6 + 2 id: up, down
};

struct LightSwitchInputs {
    static constexpr std::size_t kOffset = 96204;
    static constexpr std::size_t kNarrowBodyOffset = 168525;
    std::uint8_t lamps[3][2];   // +2i upper, +2i + 1 lower
    std::uint8_t lampTest;      // +6
    std::uint8_t spare7;
    std::uint8_t resetRequest;  // +8
};
#pragma pack(pop)

static_assert(sizeof(LightSwitchOutputs) == 36 && sizeof(LightSwitchInputs) == 9);
static_assert(LightSwitchOutputs::kOffset + 6 == 97115 && LightSwitchOutputs::kOffset + 34 == 97143);
static_assert(LightSwitchInputs::kOffset + 8 == 96212);
static_assert(InCockpitArea<LightSwitchOutputs>(LightSwitchOutputs::kOffset) &&
              InCockpitArea<LightSwitchInputs>(LightSwitchInputs::kOffset) &&
              InNarrowBodyArea<LightSwitchOutputs>(LightSwitchOutputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<LightSwitchInputs>(LightSwitchInputs::kNarrowBodyOffset));
