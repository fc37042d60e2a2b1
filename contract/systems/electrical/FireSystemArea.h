// Written by FireSystemModel.
#pragma once
// The fields of the fire protection model in the generic block: the FIRE
// push-button copies, fire warnings and fire-present bytes of the two engines
// and the APU (read by the warning engine, the APU and the engines), the
// lamps it drives on the engine fire, APU fire, cargo smoke and ventilation
// panels, and the switch bytes it reads from those panels.
#include <cstddef>

#include "GenericBlockMap.h"
#include "OverheadEnginePanelAreas.h"
#include "OverheadSwitchAreas.h"

namespace FireSystemArea {
inline constexpr std::size_t kEngine1FirePb = 52272;        // byte: ENG 1 FIRE push-button released; engine 2 at + 1
inline constexpr std::size_t kEngine1FireWarning = 52274;   // byte; engine 2 at + 1
inline constexpr std::size_t kApuFireWarning = 52276;       // byte
inline constexpr std::size_t kEngine1FirePresent = 52281;  // byte
inline constexpr std::size_t kEngine2FirePresent = 52282;  // byte
inline constexpr std::size_t kApuFirePresent = 52283;      // byte

// Engine index 0 reads engine 1's byte, any other index engine 2's.
constexpr std::size_t EngineFirePresent(int engineIndex) {
    return engineIndex == 0 ? kEngine1FirePresent : kEngine2FirePresent;
}

// APU fire panel: lamps from 96328 (bytes 2 to 5), switches from 97284
// (byte 3 test, 4 agent, 5 APU FIRE push-button released).
inline constexpr std::size_t kApuPanelLamps = ApuFireInputs::kOffset;
inline constexpr std::size_t kApuFireLamp1 = 96330;
inline constexpr std::size_t kApuAgentDischLamp = 96331;
inline constexpr std::size_t kApuFireLamp2 = 96332;
inline constexpr std::size_t kApuFireLamp3 = 96333;
inline constexpr std::size_t kApuPanelSwitches = ApuFireOutputs::kOffset;
inline constexpr std::size_t kApuTestSwitch = ApuFireOutputs::kOffset + offsetof(ApuFireOutputs, button[0]);
inline constexpr std::size_t kApuAgentSwitch = ApuFireOutputs::kOffset + offsetof(ApuFireOutputs, button[1]);
inline constexpr std::size_t kApuFirePbSwitch = ApuFireOutputs::kOffset + offsetof(ApuFireOutputs, button[2]);

// Engine fire panel: per agent a (engine 1 agent 1, engine 1 agent 2, engine 2
// agent 1, engine 2 agent 2) SQUIB at 96337 + 2 a and DISCH at 96338 + 2 a;
// the two lamps of ENG 1 FIRE at 96345, 96346 and of ENG 2 FIRE at 96347, 96348.
// Switches from 97296: agents at bytes 3 to 6, FIRE push-buttons released at
// 7 and 8, the fire test at 9.
inline constexpr std::size_t kEnginePanelLamps = EngFireInputs::kOffset;
inline constexpr std::size_t kEngineFirePbLamps = 96345;
// The first lamp of engine 0's or 1's FIRE push-button (any other index: engine 1's).
constexpr std::size_t EngineFirePbLamp(int engineIndex) { return kEngineFirePbLamps + (engineIndex == 0 ? 0u : 2u); }
inline constexpr std::size_t kEnginePanelSwitches = EngFireOutputs::kOffset;
inline constexpr std::size_t kEngineAgentSwitch = EngFireOutputs::kOffset + offsetof(EngFireOutputs, button[0]);
inline constexpr std::size_t kEngineFirePbSwitch = EngFireOutputs::kOffset + offsetof(EngFireOutputs, button[4]);
inline constexpr std::size_t kEngineTestSwitch = EngFireOutputs::kOffset + offsetof(EngFireOutputs, button[6]);
constexpr std::size_t SquibLamp(int agent) { return kEnginePanelLamps + 2 * static_cast<std::size_t>(agent); }
constexpr std::size_t DischLamp(int agent) { return SquibLamp(agent) + 1; }

// Cargo smoke panel: lamps 96376 forward smoke, 96377 forward discharge,
// 96378 aft smoke, 96379 aft discharge, 96380 bottle 1 DISCH, 96381 bottle 2
// DISCH; switches from 97320 (byte 3 forward, 4 aft discharge, 6 test).
inline constexpr std::size_t kCargoLamps = 96376;
inline constexpr int kCargoLampCount = 6;
inline constexpr std::size_t kCargoSwitches = cargo_smoke_panel::kOutput;
inline constexpr std::size_t kCargoForwardDischarge = cargo_smoke_panel::kForwardDischarge;
inline constexpr std::size_t kCargoAftDischarge = cargo_smoke_panel::kAftDischarge;
inline constexpr std::size_t kCargoTestSwitch = cargo_smoke_panel::kTestSwitch;
// Ventilation panel lamps, lit by the lamp test only.
inline constexpr std::size_t kVentilationLamps = 96387;
inline constexpr std::size_t kVentilationLamp[5] = {96387, 96389, 96390, 96392, 96394};

static_assert(kEngine1FirePb >= GenericBlock::kAircraftArea && kApuFirePresent < GenericBlock::kAircraftAreaEnd);
static_assert(DischLamp(3) == 96344 && kEngineFirePbLamps + 3 == 96348);
static_assert(EngFireInputs::kOffset + 8 == kEngineFirePbLamps && EngFireInputs::kOffset + 10 == EngineFirePbLamp(1));
static_assert(kApuPanelLamps >= GenericBlock::kCockpitArea && kCargoTestSwitch < GenericBlock::kCockpitAreaEnd);
}  // namespace FireSystemArea
