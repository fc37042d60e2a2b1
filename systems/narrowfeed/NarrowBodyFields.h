#pragma once
// Fields of the narrow-body area that the models read at fits 10 to 13 and
// that no model of this fleet writes: no narrow-body system model is built
// (no landing gear, hydraulic, fuel, electrical or engine model of the narrow
// body: they would write the gear's ground bytes, the pressures and the
// system-present bytes), no writer is known for the two flight-control bytes
// the computers copy or for the speed-brake inhibit, and the cockpit manager
// gives every panel the wide-body fit, so the narrow-body panel areas are
// written only where the narrow-body feed copies them. Their readers see the
// zero of a normal start. Each is declared here once, by the role the writing
// system would give it.
#include <cstddef>

#include "GenericBlockMap.h"

namespace narrow_body_fields {
// Hydraulic pressures (doubles, bar) and system-present bytes, green, blue, yellow.
inline constexpr std::size_t kGreenPressure = 158992;
inline constexpr std::size_t kBluePressure = 159016;
inline constexpr std::size_t kYellowPressure = 159040;
inline constexpr std::size_t kGreenPresent = 159082;
inline constexpr std::size_t kBluePresent = 159122;
inline constexpr std::size_t kYellowPresent = 159162;
// Bytes the flight-control computers copy unchanged.
inline constexpr std::size_t kFlightControlCopy1 = 159640;
inline constexpr std::size_t kFlightControlCopy2 = 159645;
// Byte: inhibits the speed brakes.
inline constexpr std::size_t kSpeedBrakeInhibit = 159806;
// The narrow-body landing gear's ground bytes (the AFCS's on-ground flag takes either).
inline constexpr std::size_t kGearOnGround1 = 159641;
inline constexpr std::size_t kGearOnGround2 = 159646;
// The narrow-body hydraulic distribution records, green, blue, yellow, 40
// bytes apart: their standard users' pressurised bytes.
inline constexpr std::size_t kHydraulicRecords = 159064;
inline constexpr std::size_t kHydraulicRecordSize = 40;
constexpr std::size_t HydraulicPressurised(int system) {
    return kHydraulicRecords + kHydraulicRecordSize * static_cast<std::size_t>(system);
}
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
static_assert(kGreenPressure >= GenericBlock::kNarrowBodyArea && kSpeedBrakeInhibit < GenericBlock::kNarrowBodyAreaEnd);
static_assert(kFuelStatusWords + kFuelStatusStride * (kFuelStatusCount - 1) == 158752);
static_assert(kOilTempPulse >= GenericBlock::kOptionsArea && kOilTempPulse + 1 < GenericBlock::kOptionsAreaEnd);
}  // namespace narrow_body_fields
