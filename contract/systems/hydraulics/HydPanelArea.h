// Written by Z26_Hyd.
#pragma once
// The overhead hydraulic panel in the generic block: its twenty lamp bytes
// (96229..96248), which the hydraulic systems write. The push-button bytes,
// which the panel writes, are the panel's (OverheadSwitchAreas.h).
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"
#include "OverheadSwitchAreas.h"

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

static_assert(sizeof(HydPanelLights) == 20 && HydPanelLights::kOffset + HydPanelLights::kCount == 96249);
