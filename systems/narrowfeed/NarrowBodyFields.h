#pragma once
// Fields of the narrow-body area that the models read at fits 10 to 13 and
// that nothing writes: no narrow-body system model is built (no hydraulic,
// fuel, electrical or engine model of the narrow body) and the cockpit
// manager gives every panel the wide-body fit, so the narrow-body panel
// areas are written only where the narrow-body feed copies them. Their
// readers see the zero of a normal start. Declared here once, each with the
// model that would write it.
#include <cstddef>

#include "GenericBlockMap.h"

namespace narrow_body_fields {
// The narrow-body hydraulic system.
inline constexpr std::size_t kEngPumpWord1 = 159184;     // u32: engine pumps of engine 1
inline constexpr std::size_t kEngPumpWord2 = 159188;     // u32: engine pumps of engine 2
inline constexpr std::size_t kHydElecPumpOn = 159066;    // byte, system s at + 40 s
inline constexpr std::size_t kHydElecArea = 158144;      // the hydraulic-electric area
inline constexpr std::size_t kHydPtu = 159208;           // byte: PTU memo
inline constexpr std::size_t kRat2 = 159224;             // byte: RAT memo
inline constexpr std::size_t kRat1 = 159225;             // byte: RAT memo
// The narrow-body fuel system.
inline constexpr std::size_t kRefuelInProgress = 158571;  // byte
inline constexpr std::size_t kCtrTkFeeding = 158977;      // byte: CTR TK FEEDG memo
inline constexpr std::size_t kFuelStatusWords = 158704;   // five int32, 12 apart: 2 or 5 call the FUEL page
inline constexpr std::size_t kFuelStatusStride = 12;
inline constexpr int kFuelStatusCount = 5;
// The narrow-body electrical system.
inline constexpr std::size_t kEmerGen = 158313;         // byte: EMER GEN memo
inline constexpr std::size_t kIdgRecords = 158480;      // double per IDG at + 24 s: the IDG temperature
inline constexpr std::size_t kIdgRecordStride = 24;
// The narrow-body engines (in the options area).
inline constexpr std::size_t kOilTempPulse = 98553;     // byte, engine e at + e
// The narrow-body cockpit panels.
inline constexpr std::size_t kGpwsFlap3 = 169487;       // byte: GPWS FLAP 3 memo
inline constexpr std::size_t kEvacOn = 169491;          // byte: EVAC command on
inline constexpr std::size_t kEvacOff = 169493;         // byte: EVAC command off
inline constexpr std::size_t kPing = 169531;            // byte, ping p at + p (three)
inline constexpr std::size_t kApuAgentLineInhibit = 169544;  // byte: hides the agent line of APU FIRE
inline constexpr std::size_t kWingAntiIce = 169551;     // byte: WING A.ICE memo
inline constexpr std::size_t kManLdgElev = 169560;      // int32: MAN LDG ELEV memo while not 0
inline constexpr std::size_t kCrossFeedOpen = 169580;   // byte
inline constexpr std::size_t kRamAir = 169600;          // byte: RAM AIR ON memo
inline constexpr std::size_t kFlapModeOff = 168541;     // byte: GPWS FLAP MODE OFF memo

static_assert(kHydElecArea >= GenericBlock::kNarrowBodyArea && kRamAir < GenericBlock::kNarrowBodyAreaEnd);
static_assert(kFuelStatusWords + kFuelStatusStride * (kFuelStatusCount - 1) == 158752);
static_assert(kOilTempPulse >= GenericBlock::kOptionsArea && kOilTempPulse + 1 < GenericBlock::kOptionsAreaEnd);
}  // namespace narrow_body_fields
