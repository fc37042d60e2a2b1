#pragma once
// Fields of the generic block that the flight-warning computer reads, by
// block offset, with the subsystem that writes each. Bytes count as set when
// they are not 0.
#include <cstddef>

#include "AdirsArea.h"
#include "AfcsFields.h"
#include "AirDataArea.h"
#include "AutoThrustFields.h"
#include "DoorsArea.h"
#include "EfisSwitchOutputs.h"
#include "FireSystemArea.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "FwcOutputFields.h"
#include "GenericBlockMap.h"
#include "GpwsArea.h"
#include "GpwsPanelOutputs.h"
#include "JoystickFields.h"
#include "HydWarningRecord.h"
#include "DuRecord.h"
#include "EfisDmcOutputs.h"
#include "LandingGearPanelArea.h"
#include "LightSwitchPanelArea.h"
#include "MalfunctionRecord.h"
#include "NarrowBodyFields.h"
#include "OptionFields.h"
#include "PhaseOfFlightOut.h"
#include "RadioAltimeterArea.h"
#include "SmallOverheadPanelAreas.h"
#include "TcasArea.h"
#include "ThrottleBoxOut.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

namespace ecam_inputs {

// Simulator control, lamps, clocks.
inline constexpr std::size_t kRepositionRequest = GenericBlock::kRepositionInProgress;  // u8
inline constexpr std::size_t kSystemsResetRequest = GenericBlock::kSystemsReset;        // u8, a quick start
inline constexpr std::size_t kLampTest = GenericBlock::kLampTestFlag;                   // u8, lights
inline constexpr std::size_t kOneSecondFlasher = GenericBlock::kOneSecondFlasher;       // u8
// i32, equations of motion
inline constexpr std::size_t kEqmStateWord =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.stateWord);
inline constexpr std::size_t kBlockDouble42424 = AirDataArea::kPressureAltitude;  // f64, passed on to the flap checks

// Engines and throttle box.
// f64 per engine, + 224
inline constexpr std::size_t kEngine1N = EngineOutputArea::kOffset + offsetof(EngineOutputArea, n2);
inline constexpr std::size_t kEngine2N = engines_out::OutputField(1, offsetof(EngineOutputArea, n2));
inline constexpr std::size_t kEngine1Running = engines_out::kEngine1Running;  // u8
inline constexpr std::size_t kEngine2Running = engines_out::kEngine2Running;
inline constexpr std::size_t kEngineByte47880 = LeverArea::kOffset + offsetof(LeverArea, atIdle);
inline constexpr std::size_t kEngineByte47928 = lever_fields::Field(1, offsetof(LeverArea, atIdle));
inline constexpr std::size_t kThrottleDetent = lever_fields::kDetent;  // i32 per engine, + 4
// i32: 0 Trent, 1 CF6, 2 PW4000, ...
inline constexpr std::size_t kEngineType = OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine);
// u8 per engine, + 176
inline constexpr std::size_t kFadecAFault =
    fadec_fields::Field(0, offsetof(FadecOutputArea, fwc) + fwc_discrete::kChannelAFault);
inline constexpr std::size_t kFadecAFault2 =
    fadec_fields::Field(1, offsetof(FadecOutputArea, fwc) + fwc_discrete::kChannelAFault);

// Ground, height, gear.
// u8
inline constexpr std::size_t kLeftMainOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, leftMain);
// u8
inline constexpr std::size_t kRightMainOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);
inline constexpr std::size_t kRadioHeight = radio_altimeter_out::kRadioHeight;  // f64, m
inline constexpr std::size_t kGearLeverUp = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);  // u8
inline constexpr std::size_t kHydBlock59168 = hyd_fields::kGreenOnRat;  // u8

// Autoflight.
inline constexpr std::size_t kAp1Engaged = afcs_fields::kAutopilot1Engaged;  // u8
inline constexpr std::size_t kAp1Aux = afcs_fields::kDisengagedLatch1;
inline constexpr std::size_t kAp2Engaged = afcs_fields::kAutopilot2Engaged;
inline constexpr std::size_t kAp2Aux = afcs_fields::kDisengagedLatch2;
inline constexpr std::size_t kAthrActive = autothrust_fields::kEngaged;
inline constexpr std::size_t kThrustLocked = autothrust_fields::kLeverPositionSelect;
inline constexpr std::size_t kAthrOffWarning = autothrust_fields::kFault;

// Cockpit.
// u8, the joystick input's reverse-lever switches
inline constexpr std::size_t kReverseSelect1 = joystick_fields::kLeverRecords + joystick_fields::kLeverReverse;
inline constexpr std::size_t kReverseSelect2 = kReverseSelect1 + joystick_fields::kLeverRecordSize;
// i32: 7 CAPT ON 3, 1 F/O ON 3
inline constexpr std::size_t kAttHdgSwitching = EfisSwitchOutputs::kOffset + offsetof(EfisSwitchOutputs, selector);
inline constexpr std::size_t kDisplayedSdPage = DuRecord::kSdShownPage;  // i32
inline constexpr std::size_t kEcamFlightPhase = phase_of_flight::kEcamPhase;  // i32, phase of flight
inline constexpr std::size_t kRedAsapMemoShown = fwc_fields::kRedAsapMemoShown;  // u8, written by the warning logic

// Doors, brakes, signs, cargo smoke, displays, GPWS.
inline constexpr std::size_t kDoorOpen = DoorsArea::kOffset + offsetof(DoorsArea, door);  // u8 per door, + 2
inline constexpr int kDoorCount = 12;
inline constexpr std::size_t kParkBrakeLoPr =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, altnAccuLow);
inline constexpr std::size_t kAutoBrakeFault =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, autoBrakeArmNotOk);
inline constexpr std::size_t kAntiSkidFault =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, antiSkidFault);
inline constexpr std::size_t kBscuChannel1Ok =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, channelOk[0]);
inline constexpr std::size_t kBscuChannel2Ok =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, channelOk[1]);
inline constexpr std::size_t kAntiSkidNwsSwitch = LndGearOutputs::kOffset + offsetof(LndGearOutputs, secondSwitch[0]);
inline constexpr std::size_t kBrakesHot = GearPanelLampArea::kOffset + offsetof(GearPanelLampArea, brakesHot);
// the light switch panel's switch 0, down
inline constexpr std::size_t kStrobeSwitchOff = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, switches[0][1]);
// the light switch panel's switch 8, up
inline constexpr std::size_t kSeatBeltsSignOn = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, switches[8][0]);
inline constexpr std::size_t kSeatBeltsSignOff = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, switches[8][1]);
inline constexpr std::size_t kNoSmokingSignOn = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, switches[9][0]);
inline constexpr std::size_t kNoSmokingSignOff = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, switches[9][1]);
inline constexpr std::size_t kFwdCargoSmokeDetected = FireSystemArea::kCargoLamps;
// The cargo smoke panel's lamps from FireSystemArea::kCargoLamps: forward discharge, aft smoke, aft discharge.
inline constexpr std::size_t kFwdCargoAgentDischarged = FireSystemArea::kCargoLamps + 1;
inline constexpr std::size_t kAftCargoSmokeDetected = FireSystemArea::kCargoLamps + 2;
inline constexpr std::size_t kAftCargoAgentDischarged = FireSystemArea::kCargoLamps + 3;
// The cargo air conditioning panel's lower lamps of keys 0 and 1.
inline constexpr std::size_t kFwdCargoIsolValvesOff =
    small_panel_areas::kCargoAirConInput + offsetof(FourKeyPanelInputs, lamps[0][1]);
inline constexpr std::size_t kAftCargoIsolValvesOff =
    small_panel_areas::kCargoAirConInput + offsetof(FourKeyPanelInputs, lamps[1][1]);
// i32, 7 OFF
inline constexpr std::size_t kFwdCargoCoolingSel =
    CargoAirConOutputs::kOffset + offsetof(CargoAirConOutputs, selector[0]);
// The malfunction records 36 to 38, DMC 1 to 3 failed (their active bytes).
inline constexpr std::size_t kDmcFault[3] = {MalfunctionRecords::ActiveOffset(36), MalfunctionRecords::ActiveOffset(37),
                                             MalfunctionRecords::ActiveOffset(38)};
// u8, 3: DMC 3
inline constexpr std::size_t kCaptEfisDmcSel = EfisDmcOutputs::kOffset + offsetof(EfisDmcOutputs, selector);
inline constexpr std::size_t kFoEfisDmcSel = kCaptEfisDmcSel + sizeof(EfisDmcOutputs);
inline constexpr std::size_t kTrueNorthRefSelected = AdirsArea::kTrueReferenceShown;
inline constexpr std::size_t kGpwsFault = gpws_fields::kGpwsFault;
inline constexpr std::size_t kTerrStby = GpwsArea::kOffset + offsetof(GpwsArea, terrainStandby);
inline constexpr std::size_t kGpwsTerrPb = GpwsPanelOutputs::kOffset + offsetof(GpwsPanelOutputs, latched);

// Data collector: the wide-body sources.
// u8 per system, + 40; nothing writes them, their reader sees 0
inline constexpr std::size_t kHydElecPumpOn = 48018;
inline constexpr std::size_t kFuelQtyBelow2000 = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, below2000);
inline constexpr std::size_t kFuelQtyBelow1000 = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, below1000);
inline constexpr std::size_t kRefuelInProgress = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, quantityRising);
inline constexpr std::size_t kJettisonActive1 = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, jettison[0]);
inline constexpr std::size_t kJettisonActive2 = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, jettison[2]);
inline constexpr std::size_t kTcasByte52744 = TcasArea::kOffset + offsetof(TcasArea, taOnly);
// The narrow-body sources.
inline constexpr std::size_t kNarrowEngPumpWord1 = narrow_body_fields::kEngPumpWord1;  // u32
inline constexpr std::size_t kNarrowEngPumpWord2 = narrow_body_fields::kEngPumpWord2;
inline constexpr std::size_t kNarrowHydElecPumpOn = narrow_body_fields::kHydElecPumpOn;  // + 40
inline constexpr std::size_t kNarrowRefuelInProgress = narrow_body_fields::kRefuelInProgress;
inline constexpr std::size_t kNarrowCrossFeedOpen = narrow_body_fields::kCrossFeedOpen;
inline constexpr std::size_t kNarrowHydElecArea = narrow_body_fields::kElecBuses;
inline constexpr std::size_t kNarrowGearLeverUp = LndGearOutputs::kNarrowBodyOffset + offsetof(LndGearOutputs, leverUp);
inline constexpr std::size_t kNarrowAttHdgSwitching =
    EfisSwitchOutputs::kNarrowBodyOffset + offsetof(EfisSwitchOutputs, selector);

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
