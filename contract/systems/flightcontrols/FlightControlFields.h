// Written by Z26_FltCtls.
#pragma once
// Generic-block fields that the flight controls read and write besides their
// surface area.
#include <cstddef>

#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "OptionFields.h"
#include "PedestalPanelAreas.h"
#include "SlatFlapData.h"
#include "StabTrimPanelArea.h"

namespace flight_control_fields {
// Control inputs of the two stations (doubles, percent of travel, -100..100),
// the joystick input's station records.
inline constexpr std::size_t kStationRecordSize = joystick_fields::kStationSize;
inline constexpr std::size_t kCaptainPitch = joystick_fields::kStation1 + joystick_fields::kPitch;
inline constexpr std::size_t kCaptainRoll = joystick_fields::kStation1 + joystick_fields::kRoll;
inline constexpr std::size_t kCaptainPedal = joystick_fields::kStation1 + joystick_fields::kPedal;
inline constexpr std::size_t kFirstOfficerPitch = kCaptainPitch + kStationRecordSize;
inline constexpr std::size_t kFirstOfficerRoll = kCaptainRoll + kStationRecordSize;
inline constexpr std::size_t kFirstOfficerPedal = kCaptainPedal + kStationRecordSize;
inline constexpr std::size_t kKeyboardFlag = GenericBlock::kKeyFlag1;  // byte: rudder from the keyboard
// Joystick axis settings (doubles, 0.5 by default): the stick dead bands.
inline constexpr std::size_t kPitchAxisSetting = OptionFieldArea::kOffset + offsetof(OptionFieldArea, pitch.deadBand);
inline constexpr std::size_t kRollAxisSetting = OptionFieldArea::kOffset + offsetof(OptionFieldArea, roll.deadBand);
// The surface positions for the aerodynamics, written every step from 63080
// (doubles, degrees; the rudder trim a float). Nothing writes the spoiler double.
inline constexpr std::size_t kAeroSurfaceOutput = 63080;
inline constexpr std::size_t kAeroElevator = kAeroSurfaceOutput;  // the mean elevator
inline constexpr std::size_t kAeroAileron = kAeroSurfaceOutput + 8;
inline constexpr std::size_t kAeroRudder = kAeroSurfaceOutput + 16;
inline constexpr std::size_t kAeroSpoiler = kAeroSurfaceOutput + 24;
inline constexpr std::size_t kAeroThs = kAeroSurfaceOutput + 40;
inline constexpr std::size_t kAeroRudderTrim = kAeroSurfaceOutput + 196;
// Outputs.
inline constexpr std::size_t kPitchStick = 61176;       // double, percent, after priority
inline constexpr std::size_t kRollStick = 61184;        // double, percent
inline constexpr std::size_t kPedalCommand = 61192;     // double, degrees, with the rudder trim
inline constexpr std::size_t kPitchOutOfDeadBand = 44736;  // byte
inline constexpr std::size_t kRollOutOfDeadBand = 44737;   // byte
// double, degrees
inline constexpr std::size_t kThsPosition = StabTrimPositionArea::kOffset + offsetof(StabTrimPositionArea, trim);
// High-lift outputs.
inline constexpr std::size_t kFlapConfiguration = slat_flap_fields::kSelectedConfig;  // int32 FlapConfig
inline constexpr std::size_t kFlapsUp = slat_flap_fields::kFlapsUp;  // byte
// Flap lever detent bytes UP, 1, 2, 3, FULL.
inline constexpr std::size_t kFlapLeverDetents = FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent);
inline constexpr int kFlapLeverDetentCount = 5;
// Flap configuration word 0..4 of the slat and flap system (int32).
inline constexpr std::size_t kFlapConfigurationWord = slat_flap_fields::kFlapSetting;
// Computer and protection outputs (bytes unless said).
inline constexpr std::size_t kPrimOperative = 44408;       // PRIM 1 to 3 operative with hydraulics
inline constexpr std::size_t kRudderTrimFloat = 44428;     // float, degrees
inline constexpr std::size_t kAlphaFloor = 44433;          // the master PRIM's alpha-floor request
inline constexpr std::size_t kAboveMaxSpeed = 44434;       // the master PRIM's
inline constexpr std::size_t kSdPageRequest = 44437;       // F/CTL page request
inline constexpr std::size_t kGroundSpoilersArmed = 44439;
inline constexpr std::size_t kSpeedBrakesExtended = 44440;
inline constexpr std::size_t kPitchAlternate = 44441;      // pitch law: alternate, direct, invalid
inline constexpr std::size_t kPitchDirect = 44442;
inline constexpr std::size_t kPitchInvalid = 44443;
inline constexpr std::size_t kManualTrim = 44444;
inline constexpr std::size_t kLowEnergy = 44445;
inline constexpr std::size_t kPitchAlternateCopy = 44446;
inline constexpr std::size_t kStickOutOfNeutral = 44449;
inline constexpr std::size_t kMasterIsPrim = 44450;
// Autopilot engagement prerequisites of the operating mode (bytes), written
// together each step; the inhibit latch is cleared only by a systems reset.
inline constexpr std::size_t kElevatorAvailable = 159811;  // left, right
inline constexpr std::size_t kAileronAvailable = 159813;   // a left, a right aileron (inner or outer)
inline constexpr std::size_t kAnyHydraulics = 159815;      // copy of the FCDC's byte
inline constexpr std::size_t kAllSpoilersLost = 159816;    // copy of the FCDC's flag
// Not both the PITCH ATT and the ROLL ATT protection available; the narrow-body
// fit's autopilot and autothrust inhibit.
inline constexpr std::size_t kAttitudeProtectionLost = 159817;
// Set, and kept, when a reconfiguration occurs while an autopilot is engaged.
inline constexpr std::size_t kAutopilotInhibit = 159818;
inline constexpr std::size_t kComputerStatusWords = 44472;  // int32 per computer, 24 apart
inline constexpr std::size_t kComputerStatusStride = 24;
inline constexpr std::size_t kBetaTargetEngineOut = 44728;
inline constexpr std::size_t kMasterIsPrimCopy = 44729;
inline constexpr std::size_t kBetaTargetValue = 44732;      // float
// Reverser authorisations of the flight-control computers (bytes).
inline constexpr std::size_t kPrimReverser1 = 61102;
inline constexpr std::size_t kPrimReverser2 = 61103;
inline constexpr std::size_t kPrimReverserArm = 61104;  // engine 1 only
inline constexpr std::size_t kSecReverser1 = 61130;
inline constexpr std::size_t kSecReverser2 = 61131;
// Warning outputs (bytes).
inline constexpr std::size_t kFirstOfficerSteady = 61068;
inline constexpr std::size_t kCaptainSteady = 61069;
inline constexpr std::size_t kBankAbove45 = 61070;
inline constexpr std::size_t kTurbulenceDampingOff = 61071;
// Either side-stick priority light flashing (0 while no joystick device is counted).
inline constexpr std::size_t kEitherFlashing = 61067;

static_assert(kCaptainPitch == 88400 && kFirstOfficerPitch == 88480 && kFirstOfficerRoll == 88488 && kFirstOfficerPedal == 88504);
static_assert(kCaptainPitch >= GenericBlock::kCockpitArea && kFlapLeverDetents < GenericBlock::kCockpitAreaEnd);
}  // namespace flight_control_fields
