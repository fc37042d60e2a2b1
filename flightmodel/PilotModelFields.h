#pragma once
// Generic-block fields of the pilot model besides those of the block map:
// the cockpit control demands it writes and the take-off data it reads.
#include <cstddef>

#include "FlightModelOutputArea.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "PedestalPanelAreas.h"

namespace pilot_fields {
using namespace GenericBlock;

// Stick, rudder and thrust-lever demands (doubles).
inline constexpr std::size_t kPitchDemand = joystick_fields::kCombinedPitch;
inline constexpr std::size_t kRollDemand = joystick_fields::kCombinedRoll;
inline constexpr std::size_t kRudderDemand = joystick_fields::kCombinedPedal;
inline constexpr std::size_t kThrustLeverDemand = thrust_lever_fields::kLeverValue;  // engine i at + 8 i
// the second station's pedal (and tiller)
inline constexpr std::size_t kSecondRudderDemand = joystick_fields::kCombinedTiller;
// The control inputs that the flight controls read: one 80-byte record per
// station, the joystick input's.
inline constexpr std::size_t kStationRecordSize = joystick_fields::kStationSize;
inline constexpr std::size_t kPitchInput = joystick_fields::kStation1 + joystick_fields::kPitch;
inline constexpr std::size_t kRollInput = joystick_fields::kStation1 + joystick_fields::kRoll;
inline constexpr std::size_t kRudderInput = joystick_fields::kStation1 + joystick_fields::kPedal;
// The second station's pitch and roll inputs. (The bytes after the first
// station's demands are the keyboard's brake pedals,
// joystick_fields::kKeyboardBrakeLeft and kKeyboardBrakeRight.)
inline constexpr std::size_t kSecondPitchInput = kPitchInput + kStationRecordSize;
inline constexpr std::size_t kSecondRollInput = kRollInput + kStationRecordSize;
// Reverse thrust, engine i at + 40 i.
inline constexpr std::size_t kReverseDemand = 88568;     // double, 0..1
// byte, the joystick input's reverse-lever switch
inline constexpr std::size_t kReverseSelected = joystick_fields::kLeverRecords + joystick_fields::kLeverReverse;
inline constexpr std::size_t kReverseStride = joystick_fields::kLeverRecordSize;

inline constexpr std::size_t kSimulatorReset = kReserved2472;  // byte
// double, m/s, -1 when not entered
inline constexpr std::size_t kV1 = FmsOutputArea::kOffset + offsetof(FmsOutputArea, v1);
inline constexpr std::size_t kVR = FmsOutputArea::kOffset + offsetof(FmsOutputArea, vr);
// double, m/s, the FMS's take-off safety speed
inline constexpr std::size_t kV2 = FmsOutputArea::kOffset + offsetof(FmsOutputArea, v2);
// byte
inline constexpr std::size_t kThrustLimitValid = FmsOutputArea::kOffset + offsetof(FmsOutputArea, thrustLimitValid);
inline constexpr std::size_t kThrustLimitFlex = FmsOutputArea::kOffset + offsetof(FmsOutputArea, flexMode);  // byte
inline constexpr std::size_t kFlexRequest = 89304;       // byte
// byte, "LVR CLB"
inline constexpr std::size_t kThrustReduction = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, thrRedReached);
// The AP 1 and AP 2 push-buttons of the FCU panel record, bytes set while
// held: the wide-body panel's and the narrow-body panel's.
inline constexpr std::size_t kApPushButtons[4] = {97517, 97518, 169793, 169794};

// Motion published by the equations of motion.
inline constexpr std::size_t kRecordPitchDeg = kFlightModelOutputArea + offsetof(FlightModelRecord, pitchDeg);
inline constexpr std::size_t kRecordBankDeg = kFlightModelOutputArea + offsetof(FlightModelRecord, rollDeg);
inline constexpr std::size_t kGroundSpeed = kFlightModelOutputArea + offsetof(FlightModelRecord, groundSpeed);
inline constexpr std::size_t kRecordPitchRate = kFlightModelOutputArea + offsetof(FlightModelRecord, q);  // rad/s

static_assert(kRecordPitchDeg == 42664 && kRecordBankDeg == 42672 && kGroundSpeed == 43000 && kRecordPitchRate == 42840);
static_assert(kPitchInput == 88400 && kSecondPitchInput == 88480 && kSecondRollInput == 88488 && kRudderInput == 88424);
static_assert(kReverseSelected == 88593 && kReverseStride == 40);
static_assert(kPitchDemand >= kCockpitArea && kThrustReduction < kCockpitAreaEnd);
}  // namespace pilot_fields
