#pragma once
// Fields of other systems that the SD formatter reads by offset: the warning
// logic's SD words and status lines, the flight phases, the doors, APU,
// engine start, gear, slat/flap and thrust-lever fields of the page
// selection, the battery and emergency-test bytes, the clock and the
// narrow-body weight computer.
#include <cstddef>

#include "AfcsFields.h"
#include "DoorsArea.h"
#include "DuRecord.h"
#include "ElecPanelArea.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FwcOutputFields.h"
#include "GenericBlockMap.h"
#include "LandingGearPanelArea.h"
#include "LightSwitchPanelArea.h"
#include "NarrowBodyFields.h"
#include "OptionFields.h"
#include "PedestalPanelAreas.h"
#include "PhaseOfFlightOut.h"
#include "SmallOverheadPanelAreas.h"
#include "SlatFlapData.h"
#include "ThrottleBoxOut.h"
#include "Z26_ApuOut.h"
#include "Z26_ClockOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

namespace sdinputs {
// ---- The warning logic ----
inline constexpr std::size_t kEcamPhase = phase_of_flight::kEcamPhase;  // int32, 1..11
inline constexpr std::size_t kFmgsPhase = phase_of_flight::kFmgsPhase;  // int32, 5 descent, 6 approach
// int32: 17 STATUS, 100 next STATUS page, 127 phase default
inline constexpr std::size_t kCallUpPage = fwc_fields::kSdPageRequest;
// int32: the page of the warning shown, 127 none
inline constexpr std::size_t kWarningPage = fwc_fields::kSdAdvisoryPage;
inline constexpr std::size_t kCallUpFlag = fwc_fields::kSdPageRequestFlag;  // byte
inline constexpr std::size_t kWarningShown1 = fwc_fields::kFwcStatus1;  // bytes set together
inline constexpr std::size_t kWarningShown2 = fwc_fields::kFwcStatus2;
inline constexpr std::size_t kClrLight = fwc_fields::kClrLight;  // byte
inline constexpr std::size_t kWarningStatusLines = fwc_fields::kCancelledList;  // five 24-character lines

// ---- Page selection, wide body / narrow body ----
// 12 bytes, 2 apart
inline constexpr std::size_t kDoors = DoorsArea::kOffset + offsetof(DoorsArea, door);
inline constexpr std::size_t kNarrowDoors = narrow_body_fields::kDoors;
inline constexpr int kDoorCount = 12;
inline constexpr std::size_t kApuMaster = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, button[0]);
inline constexpr std::size_t kNarrowApuMaster =
    LightSwitchOutputs::kNarrowBodyOffset + offsetof(LightSwitchOutputs, button[0]);
inline constexpr std::size_t kStartSelectorA = EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, ignStart);
inline constexpr std::size_t kNarrowStartSelectorA =
    EngineStartOutputs::kNarrowBodyOffset + offsetof(EngineStartOutputs, ignStart);
inline constexpr std::size_t kStartSelectorB = EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, crank);
inline constexpr std::size_t kNarrowStartSelectorB =
    EngineStartOutputs::kNarrowBodyOffset + offsetof(EngineStartOutputs, crank);
inline constexpr std::size_t kEmergencyTestByte =
    EmerElecPanelSwitches::kOffset + offsetof(EmerElecPanelSwitches, test);
inline constexpr std::size_t kNarrowEmergencyTestByte =
    small_panel_areas::kEmerElecNarrowOutput + offsetof(FourKeyPanelOutputs, button[1]);
// both types: "BAT OFF" while both are 0
inline constexpr std::size_t kBattery1 = narrow_body_fields::kBattery1;
inline constexpr std::size_t kBattery2 = narrow_body_fields::kBattery2;
inline constexpr std::size_t kApuAvailable = apu_out::kAvailableCopy;
// wide body; 0 down
inline constexpr std::size_t kGearLever = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);
inline constexpr std::size_t kFlightControlCheck = flight_control_fields::kSdPageRequest;
inline constexpr std::size_t kFlapsClean = slat_flap_fields::kFlapsUp;
inline constexpr std::size_t kMeanSlat = slat_flap_fields::kSlatFloat;  // float
// doubles
inline constexpr std::size_t kThrustLever1 = LeverArea::kOffset + offsetof(LeverArea, rawInput);
inline constexpr std::size_t kThrustLever2 = lever_fields::kRawInput2;
// Per engine: the FADEC's copy of the master switch and a second FADEC byte.
inline constexpr std::size_t kEngineBytes[2][2] = {
    {fadec_fields::Field(0, offsetof(FadecOutputArea, masterLever)),
     fadec_fields::Field(0, offsetof(FadecOutputArea, manualStart))},
    {fadec_fields::Field(1, offsetof(FadecOutputArea, masterLever)),
     fadec_fields::Field(1, offsetof(FadecOutputArea, manualStart))}};
inline constexpr std::size_t kNarrowEngineBytes[2][2] = {{engines_out::kMasterCopy1, narrow_body_fields::kEngineByte2},
                                                         {engines_out::kMasterCopy2, narrow_body_fields::kEngineByte2 + 1}};
inline constexpr std::size_t kSlatsMoving = slat_flap_fields::kSlatMoving;
// doubles
inline constexpr std::size_t kSlatLeft =
    FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, slatLeft);
inline constexpr std::size_t kSlatRight =
    FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, slatRight);

// ---- STATUS ----
inline constexpr std::size_t kLandingCapability = afcs_fields::kLandingCategory;  // int32
inline constexpr std::size_t kSlatFlapByte1 = flight_control_fields::kPitchAlternate;
inline constexpr std::size_t kSlatFlapByte2 = flight_control_fields::kPitchAlternateCopy;

// ---- Permanent data ----
inline constexpr std::size_t kClockValid = ClockOutputArea::kOffset + offsetof(ClockOutputArea, valid);
// int32
inline constexpr std::size_t kClockHours = ClockOutputArea::kOffset + offsetof(ClockOutputArea, heldTime[0]);
inline constexpr std::size_t kClockMinutes = ClockOutputArea::kOffset + offsetof(ClockOutputArea, heldTime[1]);
inline constexpr std::size_t kClockSeconds = ClockOutputArea::kOffset + offsetof(ClockOutputArea, heldTime[2]);
inline constexpr std::size_t kNarrowWeightComputer = GenericBlock::kNarrowFuelRecordValid;  // byte
inline constexpr std::size_t kNarrowWeightState = GenericBlock::kNarrowFuelRecordState;     // int32, 1 normal
inline constexpr int kGrossWeightSignal = 119;  // bus 3, kilograms
inline constexpr int kCgSignal = 120;           // bus 3
inline constexpr int kNarrowWeightLri = 63;
inline constexpr int kGearDiscretes = 56;       // bus 3, narrow body: bits 0, 2 and 3 gear down
inline constexpr int kGearLri = 28;

// ---- Display ----
inline constexpr std::size_t kShownSdCode = DuRecord::kSdShownPage;  // int32, the SD record's page code
inline constexpr std::size_t kAircraftFit = OptionFieldArea::kOffset + offsetof(OptionFieldArea, aircraft);  // int32
}  // namespace sdinputs
