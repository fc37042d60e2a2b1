// Written by the engine start, manual start and fire panels (keys) and Z26_Engines (the lamps).
#pragma once
// Output and input bytes of the engine-area panels that the engines read and
// write: the pedestal engine start panel (masters, mode selector; FIRE and
// FAULT lamps, the masters-on request), the manual engine start panel (MAN
// START and N1 MODE; their lamps and the EPR-rated byte), the engine fire
// panel (fire push-buttons; the fire lamps) and the bleed bytes of the air
// panel.
#include <cstddef>

#include "GenericBlockMap.h"

namespace engine_panel_fields {
// Engine start panel, output area 97754 and input area 96556.
inline constexpr std::size_t kEngineStartOutput = 97754;
inline constexpr std::size_t kMasterLever = 97757;   // byte, engine e at + e
inline constexpr std::size_t kModeCrank = 97759;     // byte
inline constexpr std::size_t kModeNorm = 97760;      // byte
inline constexpr std::size_t kModeIgnStart = 97761;  // byte
inline constexpr std::size_t kEngineStartInput = 96556;
inline constexpr std::size_t kFireLamp = 96556;      // byte, engine e at + e
inline constexpr std::size_t kFaultLamp = 96558;     // byte, engine e at + e
inline constexpr std::size_t kMastersOnPulse = 96561;    // byte
inline constexpr std::size_t kMastersOnRequest = 96562;  // byte

// Manual engine start panel, output area 97334 and input area 96408.
inline constexpr std::size_t kManualStartOutput = 97334;
inline constexpr std::size_t kManStart = 97337;      // byte, engine e at + e
inline constexpr std::size_t kN1Mode = 97339;        // byte, engine e at + e
inline constexpr std::size_t kManualStartInput = 96408;
inline constexpr std::size_t kEprRated = 96408;      // byte: the engine type is rated in EPR
inline constexpr std::size_t kManStartLamp = 96409;  // two bytes per engine, engine e at + 2 e
inline constexpr std::size_t kN1ModeLamp = 96413;    // two bytes per engine, engine e at + 2 e

// Engine fire panel, output area 97296 and input area 96337.
inline constexpr std::size_t kFirePushButton = 97303;  // byte, engine e at + e: released (pulled)
// Its FIRE push-button lamps are the fire protection's (FireSystemArea.h).

// Air panel output area 97195: engine bleed bytes.
inline constexpr std::size_t kBleed1 = 97198;        // byte, engine 1 bleed on
inline constexpr std::size_t kBleed2 = 97202;        // byte, engine 2 bleed on
inline constexpr std::size_t kBleedPushButton = 97204;  // byte, engine e at + e

constexpr std::size_t ForEngine(std::size_t first, int engine) { return first + (engine == 0 ? 0u : 1u); }
constexpr std::size_t Bleed(int engine) { return engine == 0 ? kBleed1 : kBleed2; }

static_assert(kFireLamp >= GenericBlock::kCockpitArea && kModeIgnStart < GenericBlock::kCockpitAreaEnd);
static_assert(kManStartLamp + 2 == 96411 && kN1ModeLamp + 2 + 1 == 96416);
}  // namespace engine_panel_fields
