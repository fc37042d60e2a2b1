#pragma once
// The overhead hydraulic panel in the generic block: its push-button bytes
// (97172 + n, n = 3..13, 1 = in or pressed), which the panel writes and the
// hydraulic systems read, and its twenty lamp bytes (96229..96248), which the
// hydraulic systems write.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct HydPanelSwitches {
    static constexpr std::size_t kOffset = 97172;
    std::uint8_t spare0[3];
    std::uint8_t greenElecOn;    // 97175, momentary
    std::uint8_t yellowElecOn;   // 97176, momentary
    std::uint8_t blueElecOn;     // 97177, momentary
    std::uint8_t greenEng1Pump;  // 97178
    std::uint8_t yellowEng2Pump; // 97179
    std::uint8_t greenEng2Pump;  // 97180
    std::uint8_t blueEng1Pump;   // 97181
    std::uint8_t greenElec;      // 97182
    std::uint8_t yellowElec;     // 97183
    std::uint8_t blueElec;       // 97184
    std::uint8_t ratManOn;       // 97185
};

struct HydPanelLights {
    static constexpr std::size_t kOffset = 96229;
    static constexpr int kCount = 20;
    // Lamps by index; the first byte of each pair of ELEC ON lamps stays 0.
    enum Lamp : int {
        kGreenElecOnHeld = 0, kGreenElecOn = 1, kYellowElecOnHeld = 2, kYellowElecOn = 3, kBlueElecOnHeld = 4,
        kBlueElecOn = 5, kGreenEng1Fault = 6, kGreenEng1Off = 7, kYellowEngFault = 8, kYellowEngOff = 9,
        kGreenEng2Fault = 10, kGreenEng2Off = 11, kBlueEngFault = 12, kBlueEngOff = 13, kGreenElecFault = 14,
        kGreenElecOff = 15, kYellowElecFault = 16, kYellowElecOff = 17, kBlueElecFault = 18, kBlueElecOff = 19,
    };
    std::uint8_t lamp[kCount];
};

static_assert(sizeof(HydPanelSwitches) == 14);
static_assert(HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, greenElecOn) == 97175);
static_assert(HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, greenEng1Pump) == 97178);
static_assert(HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, blueElec) == 97184);
static_assert(HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, ratManOn) == 97185);
static_assert(sizeof(HydPanelLights) == 20 && HydPanelLights::kOffset + HydPanelLights::kCount == 96249);
