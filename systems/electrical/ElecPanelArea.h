#pragma once
// The ELEC and EMER ELEC overhead panels in the generic block: the switch
// bytes the panels write (1 normal or ON, 0 OFF, ALTN or disconnect) and the
// legend bytes and battery voltages the electrical model writes back.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct ElecPanelSwitches {
    static constexpr std::size_t kOffset = 97088;

    std::uint8_t spare0[3];
    std::uint8_t bat1;          // 97091
    std::uint8_t bat2;
    std::uint8_t apuBat;
    std::uint8_t galley;        // 97094
    std::uint8_t commercial;
    std::uint8_t acEssFeed;     // 0: alternate feed
    std::uint8_t busTie;        // 97097
    std::uint8_t idg1;          // 0: disconnect
    std::uint8_t idg2;
    std::uint8_t gen1;          // 97100
    std::uint8_t gen2;
    std::uint8_t apuGen;
    std::uint8_t extB;          // 97103, momentary
    std::uint8_t extA;          // 97104, momentary
};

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

struct EmerElecPanelSwitches {
    static constexpr std::size_t kOffset = 97313;

    std::uint8_t spare0[3];
    std::uint8_t landRecovery;  // 97316
    std::uint8_t test;          // 97317
    std::uint8_t manOn;         // 97318
};

struct EmerElecPanelLights {
    static constexpr std::size_t kOffset = 96365;

    std::uint8_t spare0;
    std::uint8_t landRecoveryOn;  // 96366
    std::uint8_t spare2[4];
    std::uint8_t manOnFault;      // 96371
};

namespace elec_panel_layout {
static_assert(ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, bat1) == 97091);
static_assert(ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, busTie) == 97097);
static_assert(ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, extA) == 97104);
static_assert(ElecPanelLights::kOffset % alignof(ElecPanelLights) == 0);
static_assert(ElecPanelLights::kOffset + offsetof(ElecPanelLights, bat1Fault) == 96172);
static_assert(ElecPanelLights::kOffset + offsetof(ElecPanelLights, busTieOff) == 96185);
static_assert(ElecPanelLights::kOffset + offsetof(ElecPanelLights, gen1Fault) == 96190);
static_assert(ElecPanelLights::kOffset + offsetof(ElecPanelLights, extAOn) == 96199);
static_assert(sizeof(ElecPanelLights) == 40);
static_assert(EmerElecPanelSwitches::kOffset + offsetof(EmerElecPanelSwitches, manOn) == 97318);
static_assert(EmerElecPanelLights::kOffset + offsetof(EmerElecPanelLights, manOnFault) == 96371);
static_assert(ElecPanelLights::kOffset >= GenericBlock::kCockpitArea &&
              ElecPanelSwitches::kOffset + sizeof(ElecPanelSwitches) <= GenericBlock::kCockpitAreaEnd);
}  // namespace elec_panel_layout

// The cargo smoke push-button byte and its second annunciator, which the
// ventilation logic reads and lights, belong to the EMER ELEC panel's areas;
// the panel draws no such key, so the push-button byte keeps the zero of a
// normal start.
inline constexpr std::size_t kEmerElecCargoSmokeButton = 97336;
inline constexpr std::size_t kEmerElecCargoSmokeLight = 96400;
static_assert(kEmerElecCargoSmokeButton >= GenericBlock::kCockpitArea &&
              kEmerElecCargoSmokeButton < GenericBlock::kCockpitAreaEnd &&
              kEmerElecCargoSmokeLight >= GenericBlock::kCockpitArea);
