/*
 * Gathers, as compile-time byte offsets into the generic block, the places where other systems
 * leave the values the flight-control computers need. Most are built from the writing system's own
 * area layout or constants, so they follow when a member moves there. An offset carries no type:
 * the reader names it in GetField, and a wrong one still compiles, so the type notes beside the
 * constants are part of the contract. The readers in FccInterface.cpp combine these offsets with
 * bus signals, and the assertions at the end pin a few results to known positions or areas.
 */
#pragma once
// Generic-block fields that the flight-control computers read, by the system
// that writes them. The computers write nothing into the block: their outputs
// go into the flight-control data record.
#include <cstddef>

#include "AfcsFields.h"
#include "AutoThrustFields.h"
#include "ElecConsumerPower.h"
#include "ElecPageRecords.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "HydWarningRecord.h"
#include "NarrowBodyFields.h"
#include "OptionFields.h"
#include "PedestalPanelAreas.h"
#include "ReverserArea.h"
#include "SlatFlapData.h"
#include "TerrainOut.h"
#include "ThrottleBoxOut.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"

namespace fcc_fields {
// Avionics buses the computers read: air data, inertial data and radio
// altitude on bus 1, slat and flap positions on bus 3.
inline constexpr std::size_t kBus1 = GenericBlock::kArincBusArea;
// The bus areas lie one after another, so the third starts two bus sizes after the first.
inline constexpr std::size_t kBus3 = GenericBlock::kArincBusArea + 2 * GenericBlock::kArincBusSize;

// Flight model (doubles unless said).
// m/s, equations-of-motion record
inline constexpr std::size_t kAirspeed =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.trueAirspeed);
// degrees
inline constexpr std::size_t kRecordHeading =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.headingDeg);
// degrees
inline constexpr std::size_t kRecordPitch =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.pitchDeg);
// degrees
inline constexpr std::size_t kRecordRoll =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.rollDeg);
// rad
inline constexpr std::size_t kTrueAlpha =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.alpha);
// g
inline constexpr std::size_t kLoadFactor =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.sensedNz);
inline constexpr std::size_t kBodyAccelerationX =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.ax);
// Reads the record's ay member, the one between the ax and az of its neighbours, although its name
// follows another pattern.
inline constexpr std::size_t kCentripetalAcceleration =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.ay);
inline constexpr std::size_t kBodyAccelerationZ =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.az);
// kg, the characteristic-speed weight
inline constexpr std::size_t kWeight =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.totalMass);
// m/s
inline constexpr std::size_t kWheelSpinSpeed =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.groundSpeed);
// rad/s
inline constexpr std::size_t kRollRateTrue = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, p);
// p, q and r are members of the output area itself, not of its nested record. They are in rad/s,
// while the pitchRate, rollRate and yawRate of FccInputRecord are in degrees per second, so the
// two sources need a conversion before they are compared: 0.1 rad/s is about 5.73 degrees per
// second.
inline constexpr std::size_t kPitchRateTrue = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, q);
inline constexpr std::size_t kYawRateTrue = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, r);
// rad/s
inline constexpr std::size_t kAlphaRate = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, alphaDot);
inline constexpr std::size_t kHeightAboveTerrain = terrain_out::kHeightAboveTerrain;
// One byte for each leg; reading it as a double would take in the seven bytes that follow.
inline constexpr std::size_t kGearOnGroundNose = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, nose);  // bytes
inline constexpr std::size_t kGearOnGroundLeft = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, leftMain);
inline constexpr std::size_t kGearOnGroundRight = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);

// Flight controls' own outputs read back (doubles).
inline constexpr std::size_t kElevatorOutput = flight_control_surfaces::kElevatorPosition;
// A weighted sum over the spoilers of one wing, not the angle of a single panel. Three doubles
// precede it in the surface area, so it lies at 44232 + 24 = 44256.
inline constexpr std::size_t kSpoilerLeftSum = flight_control_surfaces::kSpoilerLeftPosition;
inline constexpr std::size_t kSpoilerRightSum = flight_control_surfaces::kSpoilerRightPosition;
// ReadSlats and ReadFlaps do not use these four positions. They read bus 3, where a failed read is
// reported to the caller; a plain block field has no such indication.
inline constexpr std::size_t kSlatLeft = flight_control_surfaces::kSlatLeftPosition;
inline constexpr std::size_t kSlatRight = flight_control_surfaces::kSlatRightPosition;
inline constexpr std::size_t kFlapLeft = flight_control_surfaces::kFlapLeftPosition;
inline constexpr std::size_t kFlapRight = flight_control_surfaces::kFlapRightPosition;
// int32 FlapConfig of the slat/flap system
inline constexpr std::size_t kFlapConfig = slat_flap_fields::kSelectedConfig;
inline constexpr std::size_t kAlphaFloorRequest = flight_control_fields::kAlphaFloor; // byte, the master PRIM's
inline constexpr std::size_t kAboveMaxSpeed = flight_control_fields::kAboveMaxSpeed;  // byte, the master PRIM's

// Engines and thrust levers.
inline constexpr std::size_t kEngine1N1 = engines_out::kEngine1N1;  // percent
// Engine outputs repeat at a fixed stride, so engine 2 lies one stride after engine 1.
inline constexpr std::size_t kEngine2N1 = engines_out::kEngine1N1 + EngineOutputArea::kStride;
inline constexpr std::size_t kEngine1Running = engines_out::kEngine1Running;  // bytes
inline constexpr std::size_t kEngine2Running = engines_out::kEngine2Running;
inline constexpr std::size_t kLeverAngle1 = LeverArea::kOffset + offsetof(LeverArea, rawInput);  // double, degrees
// Lever 1 is located through the area layout and lever 2 through a ready-made constant, so a
// change to the lever layout has to keep the two in agreement.
inline constexpr std::size_t kLeverAngle2 = lever_fields::kRawInput2;
inline constexpr std::size_t kLeverDetent1 = autothrust_fields::kLimitDetent;  // int32 detent codes, 5 TOGA
// The index counts from 0, so 1 means the second lever.
inline constexpr std::size_t kLeverDetent2 = autothrust_fields::LimitDetent(1);
inline constexpr std::size_t kReverse1 = ReverserArea::kOffset;  // bytes, reverse selected
// Adds the flag's offset to the second reverser area, whereas the constant for the first is the
// bare start of its area and so depends on the flag being the first byte there.
inline constexpr std::size_t kReverse2 = ReverserArea::AreaOffset(1) + ReverserArea::kReverseActive;

// Autoflight.
using afcs_fields::kAutopilot1Engaged;  // bytes
using afcs_fields::kAutopilot2Engaged;
// ReadAutopilotAndPower copies the roll, pitch and rudder commands and the two pitch limits into
// AutopilotInputs. It follows the order of that record's enum, with roll first, not the order used
// here.
inline constexpr std::size_t kAutopilotPitch = afcs_fields::kPitchCommand;  // doubles
inline constexpr std::size_t kAutopilotRoll = afcs_fields::kRollCommand;
inline constexpr std::size_t kAutopilotRudder = afcs_fields::kYawCommand;
inline constexpr std::size_t kAutopilotPitchUpper = afcs_fields::kPitchLimitUp;
inline constexpr std::size_t kAutopilotPitchLower = afcs_fields::kPitchLimitDown;
// A rate, not a trim position, and not one of the five values that ReadAutopilotAndPower copies.
inline constexpr std::size_t kAutopilotRudderTrim = afcs_fields::kRudderTrimCommand;  // degrees per second
inline constexpr std::size_t kAfcsPower1 = afcs_fields::kChannelPowered;  // bytes
// The channel flags are adjacent bytes, hence the plain + 1; a wider flag type would need a larger
// step.
inline constexpr std::size_t kAfcsPower2 = afcs_fields::kChannelPowered + 1;

// Electrical supply points (bytes).
inline constexpr std::size_t kSupplyDc2 = ElecConsumerPower::At(ElecConsumerPower::kDc2FireTest);
inline constexpr std::size_t kSupplyDcEss = ElecConsumerPower::At(ElecConsumerPower::kDcEssFireTest);
inline constexpr std::size_t kSupplyDcEssShed = ElecConsumerPower::At(ElecConsumerPower::kDcEssShedWing);
// Discretes combined for the outboard-aileron fade and copied (bytes).
inline constexpr std::size_t kDiscrete57075 =
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[0].normal);
// The number in the name does not set the offset, which comes from the record member, here the
// second generator's. Moving the record therefore leaves the name unchanged.
inline constexpr std::size_t kDiscrete57115 =
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[1].normal);
inline constexpr std::size_t kDiscrete57155 =
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator[2].normal);
inline constexpr std::size_t kDiscrete57527 = ElecDcPageRecord::kOffset + offsetof(ElecDcPageRecord, emerGenOnLine);
inline constexpr std::size_t kDiscrete59274 = HydWarningArea::kOffset + offsetof(HydWarningArea, ratDeployed);

// Hydraulics and landing gear (wide body).
inline constexpr std::size_t kGreenPressurised = hyd_fields::kGreenStandardUsersPressurised;  // bytes
inline constexpr std::size_t kBluePressurised = hyd_fields::kBlueStandardUsersPressurised;
inline constexpr std::size_t kYellowPressurised = hyd_fields::kYellowStandardUsersPressurised;
// The same three systems as the flags above, but as doubles, so the two sets need different types
// in GetField.
inline constexpr std::size_t kGreenPressure = hyd_fields::kGreenStandardUsersPressure;  // doubles
inline constexpr std::size_t kBluePressure = hyd_fields::kBlueStandardUsersPressure;
inline constexpr std::size_t kYellowPressure = hyd_fields::kYellowStandardUsersPressure;
// bytes
inline constexpr std::size_t kLgciu1Valid =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[0]);
inline constexpr std::size_t kLgciu2Valid =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[1]);
inline constexpr std::size_t kBothMainGearCompressed =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, bothMainsOnGround);
// Element 1 of the up-lock array: the state of one lock, not of the whole gear.
inline constexpr std::size_t kGearDiscrete =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, upLock[1]);

// Cockpit.
// bytes
inline constexpr std::size_t kTakeOverCaptain = joystick_fields::kStation1 + joystick_fields::kApDisconnect;
// Both pilots' fields use the same offset within a station, added to a different station base, so
// a change to the station layout moves both together.
inline constexpr std::size_t kTakeOverFirstOfficer = joystick_fields::kStation2 + joystick_fields::kApDisconnect;
inline constexpr std::size_t kCockpitValue1 = thrust_lever_fields::kLeverCopy;  // doubles
inline constexpr std::size_t kCockpitValue2 = thrust_lever_fields::LeverCopy(1);
// uint32: 0 armed, 1 retracted, 2..5 quarters
inline constexpr std::size_t kSpeedBrakeLever = SpeedBrakeOutputs::kOffset + offsetof(SpeedBrakeOutputs, position);
inline constexpr std::size_t kRudderTrimLeft = RudderTrimOutputs::kOffset + offsetof(RudderTrimOutputs, left);  // bytes
inline constexpr std::size_t kRudderTrimRight = RudderTrimOutputs::kOffset + offsetof(RudderTrimOutputs, right);
// Reads the member upright, while the next constant reads the member reset. They are separate
// bytes and not interchangeable, however alike the two names look.
inline constexpr std::size_t kRudderTrimReset = RudderTrimOutputs::kOffset + offsetof(RudderTrimOutputs, upright);
inline constexpr std::size_t kRudderTrimResetToZero = RudderTrimOutputs::kOffset + offsetof(RudderTrimOutputs, reset);
// option byte
inline constexpr std::size_t kEngineOutYawAssist = OptionFieldArea::kOffset + offsetof(OptionFieldArea, autoRudder);

// Narrow-body areas.
inline constexpr std::size_t kGreenPressureNarrow = narrow_body_fields::kGreenPressure;  // doubles
// The narrow-body pressures have offsets of their own, apart from the wide-body ones, so a reader
// must pick the set that suits the aircraft, much as ReadInputs branches on wideBody_.
inline constexpr std::size_t kBluePressureNarrow = narrow_body_fields::kBluePressure;
inline constexpr std::size_t kYellowPressureNarrow = narrow_body_fields::kYellowPressure;
inline constexpr std::size_t kGreenPresentNarrow = narrow_body_fields::kGreenPresent;  // bytes
inline constexpr std::size_t kBluePresentNarrow = narrow_body_fields::kBluePresent;
inline constexpr std::size_t kYellowPresentNarrow = narrow_body_fields::kYellowPresent;
// ReadLriFlags copies this byte and the next one into narrowBodyBytes_ as they are, without
// testing the aircraft type.
inline constexpr std::size_t kNarrowByte159640 = narrow_body_fields::kBrakeData1;
inline constexpr std::size_t kNarrowByte159645 = narrow_body_fields::kBrakeData2;
inline constexpr std::size_t kSpeedBrakeInhibitNarrow = narrow_body_fields::kSpeedBrakeInhibit;

// Fixes the derived offset to an absolute position. If the bus base or the bus size changes, the
// build stops here; otherwise the readers would silently take their signals from another place in
// the block.
static_assert(kBus3 == 75944);
static_assert(kEngine2N1 == 47544);
// Tests one field against each end of the cockpit area. A cockpit field lying outside this pair is
// not covered and needs a test of its own.
static_assert(kSpeedBrakeLever >= GenericBlock::kCockpitArea && kRudderTrimResetToZero < GenericBlock::kCockpitAreaEnd);
// The strict upper bound treats the area end as one past the last byte. That is enough for a
// one-byte option; a wider field would have to add its size.
static_assert(kEngineOutYawAssist >= GenericBlock::kOptionsArea && kEngineOutYawAssist < GenericBlock::kOptionsAreaEnd);
static_assert(kGreenPressureNarrow >= GenericBlock::kNarrowBodyArea &&
              kSpeedBrakeInhibitNarrow < GenericBlock::kNarrowBodyAreaEnd);
}  // namespace fcc_fields
