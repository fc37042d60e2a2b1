// Written by Z26_Elex (Z26_Ecmu).
#pragma once
// The ELEC and EMER ELEC overhead panels in the generic block: the legend
// bytes and battery voltages the electrical model writes back. The switch
// bytes the panels write are the panels' (OverheadSwitchAreas.h).
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"
#include "OverheadSwitchAreas.h"

// Two legends per push-button in the switch order: FAULT (or the upper one)
// then OFF (or the lower one); EXT B and EXT A: AVAIL then ON.
struct ElecPanelLights {
    static constexpr std::size_t kOffset = 96160;

    float batteryVoltage[3];  // battery 1, battery 2, APU battery (96160, 96164, 96168)
    std::uint8_t bat1Fault, bat1Off, bat2Fault, bat2Off, apuBatFault, apuBatOff;  // 96172..96177
    std::uint8_t galleyFault, galleyOff;
    std::uint8_t commercialUpper, commercialOff;
    std::uint8_t acEssFeedFault, acEssFeedAltn;
    std::uint8_t busTieUpper, busTieOff;  // 96184, 96185
    std::uint8_t idg1Fault, idg1Disconnected, idg2Fault, idg2Disconnected;
    std::uint8_t gen1Fault, gen1Off, gen2Fault, gen2Off;  // 96190..96193
    std::uint8_t apuGenFault, apuGenOff;
    std::uint8_t extBAvail, extBOn, extAAvail, extAOn;  // 96196..96199
};

struct EmerElecPanelLights {
    static constexpr std::size_t kOffset = 96365;

    std::uint8_t spare0;
    std::uint8_t landRecoveryOn;  // 96366
    std::uint8_t spare2[4];
    std::uint8_t manOnFault;      // 96371
};

namespace elec_panel_layout {
static_assert(ElecPanelLights::kOffset % alignof(ElecPanelLights) == 0);
static_assert(ElecPanelLights::kOffset + offsetof(ElecPanelLights, bat1Fault) == 96172);
static_assert(ElecPanelLights::kOffset + offsetof(ElecPanelLights, busTieOff) == 96185);
static_assert(ElecPanelLights::kOffset + offsetof(ElecPanelLights, gen1Fault) == 96190);
static_assert(ElecPanelLights::kOffset + offsetof(ElecPanelLights, extAOn) == 96199);
static_assert(sizeof(ElecPanelLights) == 40);
static_assert(EmerElecPanelLights::kOffset + offsetof(EmerElecPanelLights, manOnFault) == 96371);
static_assert(ElecPanelLights::kOffset >= GenericBlock::kCockpitArea &&
              ElecPanelLights::kOffset + sizeof(ElecPanelLights) <= GenericBlock::kCockpitAreaEnd);
}  // namespace elec_panel_layout

// The second annunciator of the cargo smoke push-button of the EMER ELEC
// panel's areas (kEmerElecCargoSmokeButton), which the ventilation logic lights.
inline constexpr std::size_t kEmerElecCargoSmokeLight = 96400;
static_assert(kEmerElecCargoSmokeLight >= GenericBlock::kCockpitArea &&
              kEmerElecCargoSmokeLight < GenericBlock::kCockpitAreaEnd);
