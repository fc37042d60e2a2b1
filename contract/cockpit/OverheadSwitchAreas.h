// Written by the overhead ELEC, EMER ELEC, HYD and CARGO SMOKE panels.
#pragma once
// The switch bytes that the overhead ELEC, EMER ELEC, HYD and CARGO SMOKE
// panels write (1 normal, ON or pressed; 0 OFF, ALTN or disconnect), by
// name, for the models that read them: the electrical network, the hydraulic
// systems, the fire protection and the ventilation. The legends and lamps
// that the models write back are in the models' headers.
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

struct EmerElecPanelSwitches {
    static constexpr std::size_t kOffset = 97313;

    std::uint8_t spare0[3];
    std::uint8_t landRecovery;  // 97316
    std::uint8_t test;          // 97317
    std::uint8_t manOn;         // 97318
};

// The cargo smoke push-button byte of the EMER ELEC panel's areas, which the
// ventilation logic reads; the panel draws no such key, so the byte keeps the
// zero of a normal start.
inline constexpr std::size_t kEmerElecCargoSmokeButton = 97336;

// The overhead hydraulic panel's push-button bytes (97172 + n, n = 3..13,
// 1 = in or pressed).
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

// The cargo smoke panel's output area: byte 3 forward, 4 aft discharge, 6 test.
namespace cargo_smoke_panel {
inline constexpr std::size_t kOutput = 97320;
inline constexpr std::size_t kForwardDischarge = kOutput + 3;
inline constexpr std::size_t kAftDischarge = kOutput + 4;
inline constexpr std::size_t kTestSwitch = kOutput + 6;
}  // namespace cargo_smoke_panel

namespace overhead_switch_layout {
static_assert(ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, bat1) == 97091);
static_assert(ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, busTie) == 97097);
static_assert(ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, extA) == 97104);
static_assert(EmerElecPanelSwitches::kOffset + offsetof(EmerElecPanelSwitches, manOn) == 97318);
static_assert(ElecPanelSwitches::kOffset >= GenericBlock::kCockpitArea &&
              ElecPanelSwitches::kOffset + sizeof(ElecPanelSwitches) <= GenericBlock::kCockpitAreaEnd);
static_assert(kEmerElecCargoSmokeButton >= GenericBlock::kCockpitArea &&
              kEmerElecCargoSmokeButton < GenericBlock::kCockpitAreaEnd);
static_assert(sizeof(HydPanelSwitches) == 14);
static_assert(HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, greenElecOn) == 97175);
static_assert(HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, greenEng1Pump) == 97178);
static_assert(HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, blueElec) == 97184);
static_assert(HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, ratManOn) == 97185);
static_assert(cargo_smoke_panel::kForwardDischarge == 97323 && cargo_smoke_panel::kAftDischarge == 97324 &&
              cargo_smoke_panel::kTestSwitch == 97326 && cargo_smoke_panel::kTestSwitch < GenericBlock::kCockpitAreaEnd);
}  // namespace overhead_switch_layout
