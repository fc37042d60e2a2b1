#pragma once
// Generic-block fields that the flight-control computers read, by the system
// that writes them. The computers write nothing into the block: their outputs
// go into the flight-control data record.
#include <cstddef>

#include "GenericBlockMap.h"
#include "UndercarriageOut.h"

namespace fcc_fields {
// Avionics buses the computers read: air data, inertial data and radio
// altitude on bus 1, slat and flap positions on bus 3.
inline constexpr std::size_t kBus1 = GenericBlock::kArincBusArea;
inline constexpr std::size_t kBus3 = GenericBlock::kArincBusArea + 2 * GenericBlock::kArincBusSize;

// Flight model (doubles unless said).
inline constexpr std::size_t kAirspeed = 42616;          // m/s, equations-of-motion record
inline constexpr std::size_t kRecordHeading = 42656;     // degrees
inline constexpr std::size_t kRecordPitch = 42664;       // degrees
inline constexpr std::size_t kRecordRoll = 42672;        // degrees
inline constexpr std::size_t kTrueAlpha = 42680;         // rad
inline constexpr std::size_t kLoadFactor = 42728;        // g
inline constexpr std::size_t kBodyAccelerationX = 42808;
inline constexpr std::size_t kCentripetalAcceleration = 42816;
inline constexpr std::size_t kBodyAccelerationZ = 42824;
inline constexpr std::size_t kWeight = 42968;            // kg, the characteristic-speed weight
inline constexpr std::size_t kWheelSpinSpeed = 43000;    // m/s
inline constexpr std::size_t kRollRateTrue = 43176;      // rad/s
inline constexpr std::size_t kPitchRateTrue = 43184;
inline constexpr std::size_t kYawRateTrue = 43192;
inline constexpr std::size_t kAlphaRate = 43392;         // rad/s
inline constexpr std::size_t kHeightAboveTerrain = GenericBlock::kHeightAboveTerrain;
inline constexpr std::size_t kGearOnGroundNose = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, nose);  // bytes
inline constexpr std::size_t kGearOnGroundLeft = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, leftMain);
inline constexpr std::size_t kGearOnGroundRight = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);

// Flight controls' own outputs read back (doubles).
inline constexpr std::size_t kElevatorOutput = GenericBlock::kElevatorPosition;
inline constexpr std::size_t kSpoilerLeftSum = GenericBlock::kSpoilerLeftPosition;
inline constexpr std::size_t kSpoilerRightSum = GenericBlock::kSpoilerRightPosition;
inline constexpr std::size_t kSlatLeft = GenericBlock::kSlatLeftPosition;
inline constexpr std::size_t kSlatRight = GenericBlock::kSlatRightPosition;
inline constexpr std::size_t kFlapLeft = GenericBlock::kFlapLeftPosition;
inline constexpr std::size_t kFlapRight = GenericBlock::kFlapRightPosition;
inline constexpr std::size_t kFlapConfig = 44412;        // int32 FlapConfig of the slat/flap system
inline constexpr std::size_t kAlphaFloorRequest = 44433; // byte, the master PRIM's
inline constexpr std::size_t kAboveMaxSpeed = 44434;     // byte, the master PRIM's

// Engines and thrust levers.
inline constexpr std::size_t kEngine1N1 = GenericBlock::kEngine1N1;  // percent
inline constexpr std::size_t kEngine2N1 = GenericBlock::kEngine1N1 + GenericBlock::kEngineOutputStride;
inline constexpr std::size_t kEngine1Running = GenericBlock::kEngine1Running;  // bytes
inline constexpr std::size_t kEngine2Running = GenericBlock::kEngine2Running;
inline constexpr std::size_t kLeverAngle1 = 47840;       // double, degrees
inline constexpr std::size_t kLeverAngle2 = 47888;
inline constexpr std::size_t kLeverDetent1 = 50240;      // int32 detent codes, 5 TOGA
inline constexpr std::size_t kLeverDetent2 = 50244;
inline constexpr std::size_t kReverse1 = 98560;          // bytes, reverse selected
inline constexpr std::size_t kReverse2 = 98584;

// Autoflight.
inline constexpr std::size_t kAutopilot1Engaged = GenericBlock::kAutopilot1Engaged;  // bytes
inline constexpr std::size_t kAutopilot2Engaged = GenericBlock::kAutopilot2Engaged;
inline constexpr std::size_t kAutopilotPitch = 50336;    // doubles
inline constexpr std::size_t kAutopilotRoll = 50344;
inline constexpr std::size_t kAutopilotRudder = 50352;
inline constexpr std::size_t kAutopilotPitchUpper = 50480;
inline constexpr std::size_t kAutopilotPitchLower = 50488;
inline constexpr std::size_t kAutopilotRudderTrim = 50496;  // degrees per second
inline constexpr std::size_t kAfcsPower1 = 50563;        // bytes
inline constexpr std::size_t kAfcsPower2 = 50564;

// Electrical supply points (bytes).
inline constexpr std::size_t kSupplyDc2 = 56924;
inline constexpr std::size_t kSupplyDcEss = 56929;
inline constexpr std::size_t kSupplyDcEssShed = 56941;
// Discretes combined for the outboard-aileron fade and copied (bytes).
inline constexpr std::size_t kDiscrete57075 = 57075;
inline constexpr std::size_t kDiscrete57115 = 57115;
inline constexpr std::size_t kDiscrete57155 = 57155;
inline constexpr std::size_t kDiscrete57527 = 57527;
inline constexpr std::size_t kDiscrete59274 = 59274;

// Hydraulics and landing gear (wide body).
inline constexpr std::size_t kGreenPressurised = 59296;  // bytes
inline constexpr std::size_t kBluePressurised = 59376;
inline constexpr std::size_t kYellowPressurised = 59456;
inline constexpr std::size_t kGreenPressure = 59304;     // doubles
inline constexpr std::size_t kBluePressure = 59384;
inline constexpr std::size_t kYellowPressure = 59464;
inline constexpr std::size_t kLgciu1Valid = 59552;       // bytes
inline constexpr std::size_t kLgciu2Valid = 59553;
inline constexpr std::size_t kBothMainGearCompressed = 59568;
inline constexpr std::size_t kGearDiscrete = 59821;

// Cockpit.
inline constexpr std::size_t kTakeOverCaptain = 88472;   // bytes
inline constexpr std::size_t kTakeOverFirstOfficer = 88552;
inline constexpr std::size_t kCockpitValue1 = 88560;     // doubles
inline constexpr std::size_t kCockpitValue2 = 88600;
inline constexpr std::size_t kSpeedBrakeLever = 97804;   // uint32: 0 armed, 1 retracted, 2..5 quarters
inline constexpr std::size_t kRudderTrimLeft = 97823;    // bytes
inline constexpr std::size_t kRudderTrimRight = 97824;
inline constexpr std::size_t kRudderTrimReset = 97825;
inline constexpr std::size_t kRudderTrimResetToZero = 97826;
inline constexpr std::size_t kEngineOutYawAssist = 99055;  // option byte

// Narrow-body areas.
inline constexpr std::size_t kGreenPressureNarrow = 158992;  // doubles
inline constexpr std::size_t kBluePressureNarrow = 159016;
inline constexpr std::size_t kYellowPressureNarrow = 159040;
inline constexpr std::size_t kGreenPresentNarrow = 159082;   // bytes
inline constexpr std::size_t kBluePresentNarrow = 159122;
inline constexpr std::size_t kYellowPresentNarrow = 159162;
inline constexpr std::size_t kNarrowByte159640 = 159640;
inline constexpr std::size_t kNarrowByte159645 = 159645;
inline constexpr std::size_t kSpeedBrakeInhibitNarrow = 159806;

static_assert(kBus3 == 75944);
static_assert(kEngine2N1 == 47544);
static_assert(kSpeedBrakeLever >= GenericBlock::kCockpitArea && kRudderTrimResetToZero < GenericBlock::kCockpitAreaEnd);
static_assert(kEngineOutYawAssist >= GenericBlock::kOptionsArea && kEngineOutYawAssist < GenericBlock::kOptionsAreaEnd);
static_assert(kGreenPressureNarrow >= GenericBlock::kNarrowBodyArea &&
              kSpeedBrakeInhibitNarrow < GenericBlock::kNarrowBodyAreaEnd);
}  // namespace fcc_fields
