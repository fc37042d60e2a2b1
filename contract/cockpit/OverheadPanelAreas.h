// Written by the ELEC and F/CTL overhead panels (keys) and Z26_Elex and Z26_FltCtls (lamps).
#pragma once
// The areas of the overhead system panels as the panels see them: the ELEC
// panel (push buttons, the battery selector's two bytes; the lamps, the three
// voltages and the lamp test the electrical model writes) and the two F/CTL
// panels (three computer push buttons each; their lamps, lamp test and reset
// request). The ADIRS panel's areas are `AdirsPanelArea` and `AdirsLightArea`.
#include <cstddef>
#include <cstdint>

#include "ElecPanelArea.h"
#include "HydPanelArea.h"
#include "PanelArea.h"

#pragma pack(push, 1)
struct ElecPanelOutputs {
    static constexpr std::size_t kOffset = ElecPanelSwitches::kOffset;
    static constexpr int kButtonCount = 14;
    std::uint8_t external;                 // +0
    std::uint8_t spare1[2];
    std::uint8_t button[kButtonCount];     // +3 + i
    std::uint8_t selectorUp;               // +17: the battery selector up
    std::uint8_t selectorDown;             // +18: down (neither: middle)
};

struct ElecPanelInputs {
    static constexpr std::size_t kOffset = ElecPanelLights::kOffset;
    float value[3];                                     // +0, +4, +8: selector up, middle, down
    std::uint8_t lamps[ElecPanelOutputs::kButtonCount][2];  // +12 + 2i upper, +13 + 2i lower
    std::uint8_t lampTest;                              // +40
};

struct FltCtlPanelOutputs {
    static constexpr std::size_t kLeftOffset = 97260;
    static constexpr std::size_t kRightOffset = 97272;
    std::uint8_t external;   // +0
    std::uint8_t spare1[2];
    std::uint8_t button[3];  // +3 + i
};

struct FltCtlPanelInputs {
    static constexpr std::size_t kLeftOffset = 96310;
    static constexpr std::size_t kRightOffset = 96319;
    std::uint8_t lamps[3][2];   // +2i FAULT, +2i + 1 OFF
    std::uint8_t lampTest;      // +6
    std::uint8_t spare7;
    std::uint8_t resetRequest;  // +8
};
#pragma pack(pop)

static_assert(sizeof(ElecPanelOutputs) == 19 && sizeof(ElecPanelInputs) == 41);
static_assert(ElecPanelOutputs::kOffset == ElecPanelSwitches::kOffset &&
              ElecPanelOutputs::kOffset + offsetof(ElecPanelOutputs, button) + 13 ==
                  ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, extA));
static_assert(ElecPanelInputs::kOffset == ElecPanelLights::kOffset &&
              ElecPanelInputs::kOffset + offsetof(ElecPanelInputs, lamps) ==
                  ElecPanelLights::kOffset + offsetof(ElecPanelLights, bat1Fault) &&
              offsetof(ElecPanelInputs, lampTest) == sizeof(ElecPanelLights));
static_assert(sizeof(FltCtlPanelOutputs) == 6 && sizeof(FltCtlPanelInputs) == 9);
static_assert(FltCtlPanelInputs::kLeftOffset + 8 == 96318 && FltCtlPanelInputs::kRightOffset + 8 == 96327);
static_assert(InCockpitArea<ElecPanelOutputs>(ElecPanelOutputs::kOffset) &&
              InCockpitArea<ElecPanelInputs>(ElecPanelInputs::kOffset) &&
              InCockpitArea<FltCtlPanelOutputs>(FltCtlPanelOutputs::kLeftOffset) &&
              InCockpitArea<FltCtlPanelOutputs>(FltCtlPanelOutputs::kRightOffset) &&
              InCockpitArea<FltCtlPanelInputs>(FltCtlPanelInputs::kLeftOffset) &&
              InCockpitArea<FltCtlPanelInputs>(FltCtlPanelInputs::kRightOffset));

// The overhead fuel panel: twelve push buttons and the trim selector's two
// bytes; their lamps, the lamp test and the preset and reset requests.
#pragma pack(push, 1)
struct FuelPanelOutputs {
    static constexpr std::size_t kOffset = 97240;
    static constexpr int kButtonCount = 12;
    std::uint8_t external;               // +0
    std::uint8_t spare1[2];
    std::uint8_t button[kButtonCount];   // +3 + i
    std::uint8_t selectorUp;             // +15
    std::uint8_t selectorDown;           // +16
};

struct FuelPanelInputs {
    static constexpr std::size_t kOffset = 96283;
    std::uint8_t lamps[FuelPanelOutputs::kButtonCount][2];  // +2i, +2i + 1
    std::uint8_t lampTest;       // +24
    std::uint8_t presetRequest;  // +25
    std::uint8_t resetRequest;   // +26
};

// The hydraulic panel: ten push buttons and the call key under its red plate;
// their lamps, the lamp test and the preset and reset requests.
struct HydPanelOutputs {
    static constexpr std::size_t kOffset = HydPanelSwitches::kOffset;
    static constexpr int kButtonCount = 10;
    std::uint8_t external;              // +0
    std::uint8_t spare1[2];
    std::uint8_t button[kButtonCount];  // +3 + i
    std::uint8_t call;                  // +13
};

struct HydPanelInputs {
    static constexpr std::size_t kOffset = HydPanelLights::kOffset;
    std::uint8_t lamps[HydPanelOutputs::kButtonCount][2];  // +2i, +2i + 1
    std::uint8_t lampTest;       // +20, also the call key's lamp
    std::uint8_t presetRequest;  // +21
    std::uint8_t resetRequest;   // +22
};
#pragma pack(pop)

static_assert(sizeof(FuelPanelOutputs) == 17 && sizeof(FuelPanelInputs) == 27 && FuelPanelInputs::kOffset + 26 == 96309);
static_assert(FuelPanelOutputs::kOffset + 3 == 97243 && FuelPanelOutputs::kOffset + 15 == 97255);
static_assert(sizeof(HydPanelOutputs) == 14 && sizeof(HydPanelInputs) == 23 && HydPanelInputs::kOffset + 22 == 96251);
static_assert(InCockpitArea<FuelPanelOutputs>(FuelPanelOutputs::kOffset) &&
              InCockpitArea<FuelPanelInputs>(FuelPanelInputs::kOffset) &&
              InCockpitArea<HydPanelOutputs>(HydPanelOutputs::kOffset) &&
              InCockpitArea<HydPanelInputs>(HydPanelInputs::kOffset));

// The overhead air panel: fourteen push buttons, the two switches' bytes and
// the rotary selectors' words; the lamps, the lamp test and the reset request.
#pragma pack(push, 1)
struct AirPanelOutputs {
    static constexpr std::size_t kOffset = 97192;
    static constexpr int kButtonCount = 14;
    std::uint8_t external;              // +0
    std::uint8_t spare1[2];
    std::uint8_t button[kButtonCount];  // +3 + i
    std::uint8_t switches[2][2];        // +17, +18 switch 0; +19, +20 switch 1 (up, down)
    std::uint8_t spare21[3];
    std::uint32_t selector[6];          // +24 pack flow, +28 temperature 1, +32 temperature 2, +36 unused,
                                        // +40 landing elevation, +44 cross bleed
};

struct AirPanelInputs {
    static constexpr std::size_t kOffset = 96252;
    std::uint8_t lamps[AirPanelOutputs::kButtonCount][2];  // +2i, +2i + 1
    std::uint8_t lampTest;      // +28
    std::uint8_t spare29;
    std::uint8_t resetRequest;  // +30
};
#pragma pack(pop)

static_assert(sizeof(AirPanelOutputs) == 48 && offsetof(AirPanelOutputs, selector) == 24);
static_assert(AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, selector) + 20 == 97236);
static_assert(sizeof(AirPanelInputs) == 31 && AirPanelInputs::kOffset + 30 == 96282);
static_assert(InCockpitArea<AirPanelOutputs>(AirPanelOutputs::kOffset) &&
              InCockpitArea<AirPanelInputs>(AirPanelInputs::kOffset));
