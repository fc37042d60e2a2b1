// Written by no model of this fleet: narrow-body fields read as zero.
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
inline constexpr std::size_t kHydPtu = 159208;           // byte: PTU memo
inline constexpr std::size_t kRat2 = 159224;             // byte: RAT memo
inline constexpr std::size_t kRat1 = 159225;             // byte: RAT memo
// The narrow-body fuel system.
inline constexpr std::size_t kRefuelInProgress = 158571;  // byte
inline constexpr std::size_t kCtrTkFeeding = 158977;      // byte: CTR TK FEEDG memo
inline constexpr std::size_t kFuelStatusWords = 158704;   // five int32, 12 apart: 2 or 5 call the FUEL page
inline constexpr std::size_t kFuelStatusStride = 12;
inline constexpr int kFuelStatusCount = 5;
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

// ---- Inside the wide-body areas, read only at the narrow-body fits ----
inline constexpr std::size_t kCharacteristicSpeed = 44320;  // double, the PFD speed below slats 1
// The thrust-mode text and the engine reversion byte inside the engines'
// output areas are engines_out::kThrustModeText and kEngineReversion.
// Per engine at + 28 e: the page bytes of the engine model, and its oil
// temperature pulse and amber bytes at + e.
inline constexpr std::size_t kEngineBytes = 98628;
inline constexpr std::size_t kEngineModeFlag = 98631;
inline constexpr std::size_t kEngineModeByte = 98648;
inline constexpr std::size_t kOilTemperaturePulse = 98553;
inline constexpr std::size_t kOilTemperatureAmber = 98555;

// ---- Electrical area ----
inline constexpr std::size_t kElecBuses = 158144;       // 14 bytes
inline constexpr std::size_t kElecGenerators = 158160;  // GEN 1, GEN 2, APU GEN: 40 bytes each
inline constexpr std::size_t kApuGenVoltage = 158240;   // doubles of the APU GEN group
inline constexpr std::size_t kApuGenLoad = 158248;
inline constexpr std::size_t kApuGenFrequency = 158264;
inline constexpr std::size_t kEmergencyGenerator1 = 158313;  // byte
inline constexpr std::size_t kBatteries = 158360;       // two 24-byte groups: volts, amps (doubles)
inline constexpr std::size_t kTrs = 158408;             // three 24-byte groups: volts, amps
inline constexpr std::size_t kEssTrValid = 158474;
inline constexpr std::size_t kIdgs = 158480;            // two 24-byte groups, the IDG temperature (double) first
inline constexpr std::size_t kIdgRecordStride = 24;
inline constexpr std::size_t kGalleyShed = 158531;
inline constexpr std::size_t kLandingRecoverySupply = 158532;
inline constexpr std::size_t kEmergencyGenerator2 = 158533;
inline constexpr std::size_t kElecCopied1 = 158544;  // copied, not drawn
inline constexpr std::size_t kLineWordA = 158546;       // u16, DC side
inline constexpr std::size_t kLineWordB = 158548;       // u16, AC side
inline constexpr std::size_t kElecCopied2 = 158552;  // two bytes, copied, not drawn

// ---- Fuel data area: 12-byte entries {i32 status, i32, f32 value} ----
// The E/WD reads the first eight bytes as the fuel on board (double).
inline constexpr std::size_t kFuelData = 158560;
inline constexpr std::size_t kFuelFault1 = 158986;
inline constexpr std::size_t kFuelFault2 = 158987;

// ---- Hydraulic area: three 40-byte systems, green, blue, yellow ----

// ---- Doors, bleed, air conditioning ----
inline constexpr std::size_t kDoorFlag = 159232;
inline constexpr std::size_t kDoors = 159233;           // 12 doors, 2 bytes apart
inline constexpr std::size_t kBleedArea = 159264;
inline constexpr std::size_t kStartPressure1 = 159340;  // floats, Pa
inline constexpr std::size_t kStartPressure2 = 159412;
inline constexpr std::size_t kApuBleedPressure = 159436;  // float
inline constexpr std::size_t kApuBleedOpen = 159440;
inline constexpr std::size_t kBleedSides = 159560;      // a byte every 12
inline constexpr std::size_t kBleedExtra = 159636;      // two bytes
inline constexpr std::size_t kPacks = 160212;           // 32 bytes
inline constexpr std::size_t kPackWord1 = 160244;       // int32
inline constexpr std::size_t kPackWord2 = 160248;
inline constexpr std::size_t kPackMode = 160252;
inline constexpr std::size_t kPackWord3 = 160260;
inline constexpr std::size_t kConditioning = 160268;    // the zone flags first
inline constexpr std::size_t kZoneTemperatures = 160296;  // three floats

// ---- Brakes and gear ----
inline constexpr std::size_t kBrakeData1 = 159640;      // brake data available, channel 1
inline constexpr std::size_t kGearControlFault1 = 159642;
inline constexpr std::size_t kBrakeData2 = 159645;
inline constexpr std::size_t kGearControlFault2 = 159647;
inline constexpr std::size_t kSpoilers = 160142;        // 24 bytes
inline constexpr std::size_t kWheelBytes = 160400;      // 14 bytes, the page's brake and steering indications
inline constexpr std::size_t kReleaseCodes = 160413;    // a byte per wheel

// ---- Flight controls, flight management, thrust limits ----
inline constexpr std::size_t kFlightControlPage = 159976;
inline constexpr std::size_t kConcentratorValid = 159819;  // 2 bytes
inline constexpr std::size_t kFmgcSide = 159821;        // byte, + side
inline constexpr std::size_t kThrustLimit1 = 160992;    // 176-byte areas as the wide body's
inline constexpr std::size_t kThrustLimit2 = 161168;

// ---- Panel bytes without a narrow-body area struct ----
inline constexpr std::size_t kExternalPower2 = 168460;
inline constexpr std::size_t kExternalPower1 = 168461;
inline constexpr std::size_t kApuBleedInvalid1 = 168488;
inline constexpr std::size_t kApuBleedInvalid2 = 168489;
inline constexpr std::size_t kBattery1 = 169371;        // the BAT push buttons
inline constexpr std::size_t kBattery2 = 169372;
inline constexpr std::size_t kGeneratorLineKeys = 169378;  // GEN 1, GEN 2
inline constexpr std::size_t kApuGenOnLine = 169380;
inline constexpr std::size_t kApuBleedValid = 169388;
inline constexpr std::size_t kEngineByte2 = 169567;     // + engine

static_assert(kElecBuses >= GenericBlock::kNarrowBodyArea && kEngineByte2 + 2 <= GenericBlock::kNarrowBodyAreaEnd);
static_assert(kRamAir < GenericBlock::kNarrowBodyAreaEnd && kSpeedBrakeInhibit < GenericBlock::kNarrowBodyAreaEnd);
static_assert(kFuelStatusWords + kFuelStatusStride * (kFuelStatusCount - 1) == 158752);
static_assert(kOilTemperaturePulse >= GenericBlock::kOptionsArea && kOilTemperaturePulse + 2 < GenericBlock::kOptionsAreaEnd);
static_assert(kFuelData + 8 <= GenericBlock::kNarrowFuelRecordValid);
static_assert(kCharacteristicSpeed >= GenericBlock::kAircraftArea && kEngineModeByte + 28 < GenericBlock::kOptionsAreaEnd);
}  // namespace narrow_body_fields
