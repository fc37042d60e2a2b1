// Written by the landing-gear panel (lever and switches) and Z26_LndGear (needles and lamps).
#pragma once
// The landing-gear panel's areas: the gear lever, autobrake and switch bytes
// and the gravity-extension word it writes; the brake-pressure needles, the
// lever light, the lever-down request and the lamps the landing-gear model
// writes. The landing-gear and brake model binds the same areas.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct LndGearOutputs {
    static constexpr std::size_t kOffset = 97492;
    static constexpr std::size_t kNarrowBodyOffset = 169768;
    static constexpr int kButtonCount = 8;

    std::uint8_t external;          // +0
    std::uint8_t spare1[2];
    std::uint8_t leverUp;           // +3: copy of gearLever[0]
    std::uint8_t keys[kButtonCount];  // +4 + i: key i pressed (the position lights 0..2 always 0)
    std::uint8_t secondSwitch[2];   // +12 up, +13 down
    std::uint8_t gearLever[2];      // +14 up, +15 down
    std::int32_t gravityExtension;  // +16: 0 none, 1 down, 2 up
};

struct LndGearInputs {
    static constexpr std::size_t kOffset = 96760;
    static constexpr std::size_t kNarrowBodyOffset = 169048;

    double needle[3];               // +0, +8, +16: brake pressures A, B, C, 1.0 full scale
    std::uint8_t spare24;
    std::uint8_t resetRequest;      // +25, not read by the panel
    std::uint8_t upDownLight;       // +26
    std::uint8_t leverDownRequest;  // +27
    std::uint8_t lamps[8][2];       // +28 + 2i upper, +29 + 2i lower
    std::uint8_t lampTest;          // +44
    std::uint8_t spare45[2];
};
#pragma pack(pop)

static_assert(sizeof(LndGearOutputs) == 20 && offsetof(LndGearOutputs, gravityExtension) == 16);
static_assert(LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp) == 97495);
static_assert(LndGearOutputs::kOffset + offsetof(LndGearOutputs, keys) == 97496);
static_assert(sizeof(LndGearInputs) == 47 && offsetof(LndGearInputs, leverDownRequest) == 27 &&
              offsetof(LndGearInputs, lampTest) == 44);
static_assert(LndGearInputs::kOffset + offsetof(LndGearInputs, resetRequest) == 96785);
static_assert(InCockpitArea<LndGearOutputs>(LndGearOutputs::kOffset) &&
              InCockpitArea<LndGearInputs>(LndGearInputs::kOffset) &&
              InNarrowBodyArea<LndGearOutputs>(LndGearOutputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<LndGearInputs>(LndGearInputs::kNarrowBodyOffset));
