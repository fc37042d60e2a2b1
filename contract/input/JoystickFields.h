// Written by the joystick library (CJoystickInput).
#pragma once
// Generic-block fields that the joystick library writes each processing (the
// control inputs of the cockpit area) and the option fields it reads besides
// the configuration record. Doubles unless said.
#include <cstddef>

#include "GenericBlockMap.h"
#include "LandingGearPanelArea.h"
#include "OptionFields.h"
#include "PedestalPanelAreas.h"

namespace joystick_fields {
// Station records of 80 bytes: the captain's at 88400, the first officer's at
// 88480. The pilot model, while it flies, writes the captain's pitch, roll and
// pedal over the joystick's.
inline constexpr std::size_t kStation1 = 88400;
inline constexpr std::size_t kStation2 = 88480;
inline constexpr std::size_t kStationSize = 80;
// Within a station record.
inline constexpr std::size_t kPitch = 0;
inline constexpr std::size_t kRoll = 8;
inline constexpr std::size_t kTiller = 16;
inline constexpr std::size_t kPedal = 24;
inline constexpr std::size_t kBrakeLeft = 32;   // 0..1, both stations the same
inline constexpr std::size_t kBrakeRight = 40;
inline constexpr std::size_t kApDisconnect = 72;  // byte
inline constexpr std::size_t kAtDisconnect = 73;  // byte
inline constexpr std::size_t kPtt = 74;           // byte
inline constexpr std::size_t kPedalSteeringDisconnect = 75;  // byte, rudder-pedal steering disconnect

// Combined controls: copies of station 1, and flags of either station (bytes).
inline constexpr std::size_t kCombinedPitch = 88304;
inline constexpr std::size_t kCombinedRoll = 88312;
inline constexpr std::size_t kCombinedPedal = 88320;
inline constexpr std::size_t kLever1 = thrust_lever_fields::kLeverValue;  // percent of travel, 0..100
inline constexpr std::size_t kLever2 = thrust_lever_fields::LeverValue(1);
// The keyboard's brake pedals, left and right (doubles, 0 to 1), set by the
// short cuts while their key is pressed. Two meanings: the same bytes are
// also the second control station's pitch and roll demands, which only the
// pilot model would zero; it zeroes the second station's input record instead.
inline constexpr std::size_t kKeyboardBrakeLeft = 88360;
inline constexpr std::size_t kKeyboardBrakeRight = 88368;
inline constexpr std::size_t kCombinedTiller = 88376;
inline constexpr std::size_t kDevicesMinusOne = 88384;  // int32
inline constexpr std::size_t kAnyApDisconnect = 88388;
inline constexpr std::size_t kAnyAtDisconnect = 88389;
inline constexpr std::size_t kAnyPtt = 88390;
inline constexpr std::size_t kLeftBrakeOn = 88392;   // left brake above 0.1
inline constexpr std::size_t kRightBrakeOn = 88393;
inline constexpr std::size_t kAnyReverse = 88394;
// A joystick thrust lever is assigned (the lever map is in use): the throttle
// box and the FADECs then take the joystick lever values; the cockpit manager
// reads the same byte as the joystick panel's enable flag.
inline constexpr std::size_t kLeverMapInUse = 88395;

// Engine lever records of 40 bytes: levers 1 to 4, then the two mapped levers.
inline constexpr std::size_t kLeverRecords = thrust_lever_fields::kLeverCopy;
inline constexpr std::size_t kMappedLeverRecords = thrust_lever_fields::kJoystickLever;
inline constexpr std::size_t kLeverRecordSize = 40;
inline constexpr std::size_t kLeverValue = 0;
inline constexpr std::size_t kLeverSecondValue = 8;
inline constexpr std::size_t kLeverAtDisconnect = 32;  // byte
inline constexpr std::size_t kLeverReverse = 33;       // byte: the reverse-lever switch of engine l (also the pilot model's)

// Engine panel buttons (bytes).
inline constexpr std::size_t kMasterSwitch1 = 88880;
inline constexpr std::size_t kMasterSwitch2 = 88881;
inline constexpr std::size_t kEngineCrank = 88884;
inline constexpr std::size_t kEngineIgnition = 88885;
inline constexpr std::size_t kEngineModeNorm = 88886;  // neither crank nor ignition

// Button numbers of A/P disconnect 1, 2, A/T disconnect 1, 2, PTT 1, 2 (bytes).
inline constexpr std::size_t kButtonNumbers = OptionFieldArea::kOffset + offsetof(OptionFieldArea, apButton1);

// The joystick file path, filled by the main program from its ini file.
inline constexpr std::size_t kJoystickFilePath = 34050;
inline constexpr std::size_t kJoystickFolder = 31050;

// Cockpit bytes the joystick program reads (gear lever, park brake).
inline constexpr std::size_t kGearLever = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);
inline constexpr std::size_t kParkBrake = ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);
inline constexpr std::size_t kNarrowGearLever = LndGearOutputs::kNarrowBodyOffset + offsetof(LndGearOutputs, leverUp);
inline constexpr std::size_t kNarrowParkBrake =
    ParkBrakeOutputs::kNarrowBodyOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);

// Gains, dead bands, lever offsets and time constants (OptionFieldArea).
inline constexpr std::size_t Option(std::size_t member) { return OptionFieldArea::kOffset + member; }
inline constexpr std::size_t kPitchGain1 = Option(offsetof(OptionFieldArea, pitch));
inline constexpr std::size_t kPitchBand1 = kPitchGain1 + 8;
inline constexpr std::size_t kPitchGain2 = kPitchGain1 + 16;
inline constexpr std::size_t kPitchBand2 = kPitchGain1 + 24;
inline constexpr std::size_t kRollGain1 = Option(offsetof(OptionFieldArea, roll));
inline constexpr std::size_t kRollBand1 = kRollGain1 + 8;
inline constexpr std::size_t kRollGain2 = kRollGain1 + 16;
inline constexpr std::size_t kRollBand2 = kRollGain1 + 24;
inline constexpr std::size_t kPedalGain1 = Option(offsetof(OptionFieldArea, yaw));
inline constexpr std::size_t kPedalBand1 = kPedalGain1 + 8;
inline constexpr std::size_t kPedalGain2 = kPedalGain1 + 16;
inline constexpr std::size_t kPedalBand2 = kPedalGain1 + 24;
inline constexpr std::size_t kTillerGain1 = Option(offsetof(OptionFieldArea, tiller));
inline constexpr std::size_t kTillerBand1 = kTillerGain1 + 8;
inline constexpr std::size_t kTillerGain2 = kTillerGain1 + 16;
inline constexpr std::size_t kTillerBand2 = kTillerGain1 + 24;
inline constexpr std::size_t kLeverTc1 = Option(offsetof(OptionFieldArea, leverTimeConstant1));  // TLA_1_TC
inline constexpr std::size_t kLeverTc2 = Option(offsetof(OptionFieldArea, leverTimeConstant2));  // TLA_2_TC
inline constexpr std::size_t kLever1Gain = Option(offsetof(OptionFieldArea, lever1Gain));
inline constexpr std::size_t kLever1Offset = Option(offsetof(OptionFieldArea, lever1Offset));
inline constexpr std::size_t kLever2Gain = Option(offsetof(OptionFieldArea, lever2Gain));
inline constexpr std::size_t kLever2Offset = Option(offsetof(OptionFieldArea, lever2Offset));

static_assert(kPitchBand1 == 98832 && kPitchGain2 == 98840 && kPitchBand2 == 98848);
static_assert(kRollGain1 == 98856 && kRollBand2 == 98880 && kPedalGain1 == 98888 && kPedalBand2 == 98912);
static_assert(kTillerGain1 == 98920 && kTillerBand2 == 98944);
static_assert(kLeverTc1 == 98952 && kLeverTc2 == 98960 && kLever1Gain == 98968 && kLever2Offset == 98992);
static_assert(kStation1 >= GenericBlock::kCockpitArea && kEngineModeNorm < GenericBlock::kCockpitAreaEnd);
static_assert(kMappedLeverRecords == kLeverRecords + 4 * kLeverRecordSize);
static_assert(kStation2 == kStation1 + kStationSize);
}  // namespace joystick_fields
