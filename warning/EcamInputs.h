#pragma once
// Fields of the generic block that the flight-warning computer reads, by
// block offset, with the subsystem that writes each. Bytes count as set when
// they are not 0.
#include <cstddef>

#include "GenericBlockMap.h"
#include "LandingGearPanelArea.h"
#include "OptionFields.h"
#include "UndercarriageOut.h"

namespace ecam_inputs {

// Simulator control, lamps, clocks.
inline constexpr std::size_t kRepositionRequest = 2089;  // u8
inline constexpr std::size_t kLampTest = 5984;           // u8, lights
inline constexpr std::size_t kOneSecondFlasher = 5999;   // u8
inline constexpr std::size_t kEqmStateWord = 42984;      // i32, equations of motion
inline constexpr std::size_t kBlockDouble42424 = 42424;  // f64, passed on to the flap checks

// Engines and throttle box.
inline constexpr std::size_t kEngine1N = 47328;         // f64 per engine, + 224
inline constexpr std::size_t kEngine2N = 47552;
inline constexpr std::size_t kEngine1Running = GenericBlock::kEngine1Running;  // u8
inline constexpr std::size_t kEngine2Running = GenericBlock::kEngine2Running;
inline constexpr std::size_t kEngineByte47880 = 47880;
inline constexpr std::size_t kEngineByte47928 = 47928;
inline constexpr std::size_t kThrottleDetent = 47936;   // i32 per engine, + 4
inline constexpr std::size_t kEngineType = OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine);  // i32: 0 Trent, 1 CF6, 2 PW4000, ...
inline constexpr std::size_t kFadecAFault = 60674;      // u8 per engine, + 176

// Ground, height, gear.
inline constexpr std::size_t kLeftMainOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, leftMain);  // u8
inline constexpr std::size_t kRightMainOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);  // u8
inline constexpr std::size_t kRadioHeight = 98392;        // f64, m
inline constexpr std::size_t kGearLeverUp = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);  // u8
inline constexpr std::size_t kHydBlock59168 = 59168;      // u8

// Autoflight.
inline constexpr std::size_t kAp1Engaged = 50329;  // u8
inline constexpr std::size_t kAp1Aux = 50330;
inline constexpr std::size_t kAp2Engaged = 50332;
inline constexpr std::size_t kAp2Aux = 50333;
inline constexpr std::size_t kAthrActive = 50233;
inline constexpr std::size_t kThrustLocked = 50237;
inline constexpr std::size_t kAthrOffWarning = 50238;

// Cockpit.
inline constexpr std::size_t kReverseSelect1 = 88593;  // u8
inline constexpr std::size_t kReverseSelect2 = 88633;
inline constexpr std::size_t kAttHdgSwitching = 97768;  // i32: 7 CAPT ON 3, 1 F/O ON 3
inline constexpr std::size_t kDisplayedSdPage = 91032;  // i32, written by the SD
inline constexpr std::size_t kEcamFlightPhase = 52264;  // i32, phase of flight
inline constexpr std::size_t kRedAsapMemoShown = 52312;  // u8, written by the warning logic

// Doors, brakes, signs, cargo smoke, displays, GPWS.
inline constexpr std::size_t kDoorOpen = 50184;  // u8 per door, + 2
inline constexpr int kDoorCount = 12;
inline constexpr std::size_t kParkBrakeLoPr = 60008;
inline constexpr std::size_t kAutoBrakeFault = 60009;
inline constexpr std::size_t kAntiSkidFault = 60023;
inline constexpr std::size_t kBscuChannel1Ok = 60038;
inline constexpr std::size_t kBscuChannel2Ok = 60039;
inline constexpr std::size_t kAntiSkidNwsSwitch = 97504;
inline constexpr std::size_t kBrakesHot = 96802;
inline constexpr std::size_t kStrobeSwitchOff = 97116;
inline constexpr std::size_t kSeatBeltsSignOn = 97131;
inline constexpr std::size_t kSeatBeltsSignOff = 97132;
inline constexpr std::size_t kNoSmokingSignOn = 97133;
inline constexpr std::size_t kNoSmokingSignOff = 97134;
inline constexpr std::size_t kFwdCargoSmokeDetected = 96376;
inline constexpr std::size_t kFwdCargoAgentDischarged = 96377;
inline constexpr std::size_t kAftCargoSmokeDetected = 96378;
inline constexpr std::size_t kAftCargoAgentDischarged = 96379;
inline constexpr std::size_t kFwdCargoIsolValvesOff = 96421;
inline constexpr std::size_t kAftCargoIsolValvesOff = 96423;
inline constexpr std::size_t kFwdCargoCoolingSel = 97352;  // i32, 7 OFF
inline constexpr std::size_t kDmcFault[3] = {139936, 140016, 140096};
inline constexpr std::size_t kCaptEfisDmcSel = 97699;  // u8, 3: DMC 3
inline constexpr std::size_t kFoEfisDmcSel = 97707;
inline constexpr std::size_t kTrueNorthRefSelected = 96905;
inline constexpr std::size_t kGpwsFault = 52681;
inline constexpr std::size_t kTerrStby = 52685;
inline constexpr std::size_t kGpwsTerrPb = 97469;

// Data collector: the wide-body sources.
inline constexpr std::size_t kHydElecPumpOn = 48018;  // u8 per system, + 40
inline constexpr std::size_t kFuelQtyBelow2000 = 48379;
inline constexpr std::size_t kFuelQtyBelow1000 = 48380;
inline constexpr std::size_t kRefuelInProgress = 48381;
inline constexpr std::size_t kJettisonActive1 = 48446;
inline constexpr std::size_t kJettisonActive2 = 48448;
inline constexpr std::size_t kTcasByte52744 = 52744;
// The narrow-body sources.
inline constexpr std::size_t kNarrowEngPumpWord1 = 159184;  // u32
inline constexpr std::size_t kNarrowEngPumpWord2 = 159188;
inline constexpr std::size_t kNarrowHydElecPumpOn = 159066;  // + 40
inline constexpr std::size_t kNarrowRefuelInProgress = 158571;
inline constexpr std::size_t kNarrowCrossFeedOpen = 169580;
inline constexpr std::size_t kNarrowHydElecArea = 158144;
inline constexpr std::size_t kNarrowGearLeverUp = 169771;
inline constexpr std::size_t kNarrowAttHdgSwitching = 170024;

// Bus signals read by the collector (LRI 41, slot 0 of bus 3).
inline constexpr int kFmuLri = 41;
inline constexpr int kFmu270 = 101;  // discrete
inline constexpr int kFmu272 = 103;  // discrete
inline constexpr int kQtyOutL = 92;
inline constexpr int kQtyTail = 97;
inline constexpr int kQtyOutR = 98;
inline constexpr int kBus1Lri58 = 58;  // powered flags on bus 1
inline constexpr int kBus1Lri59 = 59;

}  // namespace ecam_inputs
