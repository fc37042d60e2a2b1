// Written by the small overhead panels (keys) and the systems that light them.
#pragma once
// The areas of the small overhead panels of four push buttons: fuel
// jettison, emergency electrical power, cargo smoke, ventilation, cargo air
// conditioning (with its three selector words) and oxygen. Each writes its
// keys from byte 3 and reads two lamps per key, the lamp test, a preset
// request (jettison only) and the reset request.
#include <cstddef>
#include <cstdint>

#include "ElecPanelArea.h"
#include "FireSystemArea.h"
#include "OverheadSwitchAreas.h"
#include "PanelArea.h"

#pragma pack(push, 1)
struct FourKeyPanelOutputs {
    std::uint8_t external;   // +0
    std::uint8_t spare1[2];
    std::uint8_t button[4];  // +3 + i
};

struct FourKeyPanelInputs {
    std::uint8_t lamps[4][2];    // +2i upper, +2i + 1 lower
    std::uint8_t lampTest;       // +8
    std::uint8_t presetRequest;  // +9
    std::uint8_t resetRequest;   // +10
};

struct CargoAirConOutputs {
    static constexpr std::size_t kOffset = 97344;
    std::uint8_t external;     // +0
    std::uint8_t spare1[2];
    std::uint8_t button[4];    // +3 + i
    std::uint8_t spare7;
    std::uint32_t selector[3]; // +8, +12, +16
};
#pragma pack(pop)

// Where each panel's areas lie: wide body, and the narrow body where it has one.
namespace small_panel_areas {
constexpr std::size_t kJettisonOutput = 97306, kJettisonInput = 96354;
constexpr std::size_t kEmerElecOutput = EmerElecPanelSwitches::kOffset, kEmerElecInput = EmerElecPanelLights::kOffset;
constexpr std::size_t kEmerElecNarrowOutput = 169494, kEmerElecNarrowInput = 168552;
constexpr std::size_t kCargoSmokeOutput = cargo_smoke_panel::kOutput,
                      kCargoSmokeInput = FireSystemArea::kCargoLamps;
constexpr std::size_t kVentilationOutput = 97327, kVentilationInput = FireSystemArea::kVentilationLamps;
constexpr std::size_t kVentilationNarrowOutput = 169624, kVentilationNarrowInput = 168722;
constexpr std::size_t kCargoAirConInput = 96420;
constexpr std::size_t kOxygenOutput = 97364, kOxygenInput = 96431;
constexpr std::size_t kOxygenNarrowOutput = 169520, kOxygenNarrowInput = 168592;

static_assert(sizeof(FourKeyPanelOutputs) == 7 && sizeof(FourKeyPanelInputs) == 11 && sizeof(CargoAirConOutputs) == 20);
// The reset requests are among the bytes the cockpit manager's reset sets.
static_assert(kJettisonInput + 10 == 96364 && kEmerElecInput + 10 == 96375 && kCargoSmokeInput + 10 == 96386 &&
              kVentilationInput + 10 == 96397 && kCargoAirConInput + 10 == 96430 && kOxygenInput + 10 == 96441);
static_assert(InCockpitArea<FourKeyPanelOutputs>(kJettisonOutput) &&
              InCockpitArea<FourKeyPanelOutputs>(kEmerElecOutput) &&
              InCockpitArea<FourKeyPanelOutputs>(kCargoSmokeOutput) &&
              InCockpitArea<FourKeyPanelOutputs>(kVentilationOutput) &&
              InCockpitArea<FourKeyPanelOutputs>(kOxygenOutput) &&
              InCockpitArea<CargoAirConOutputs>(CargoAirConOutputs::kOffset) &&
              InCockpitArea<FourKeyPanelInputs>(kJettisonInput) && InCockpitArea<FourKeyPanelInputs>(kOxygenInput));
static_assert(InNarrowBodyArea<FourKeyPanelOutputs>(kEmerElecNarrowOutput) &&
              InNarrowBodyArea<FourKeyPanelOutputs>(kVentilationNarrowOutput) &&
              InNarrowBodyArea<FourKeyPanelOutputs>(kOxygenNarrowOutput) &&
              InNarrowBodyArea<FourKeyPanelInputs>(kEmerElecNarrowInput) &&
              InNarrowBodyArea<FourKeyPanelInputs>(kVentilationNarrowInput) &&
              InNarrowBodyArea<FourKeyPanelInputs>(kOxygenNarrowInput));

// The jettison panel's ARM (key 2) and jettison push-button (key 3) bytes.
constexpr std::size_t kJettisonArm = kJettisonOutput + offsetof(FourKeyPanelOutputs, button[2]);
constexpr std::size_t kJettisonPushButton = kJettisonOutput + offsetof(FourKeyPanelOutputs, button[3]);
}  // namespace small_panel_areas
