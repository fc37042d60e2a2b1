/*
 * Gives names to the byte offsets at which the display computers find other systems' data in one
 * shared memory block. Most are built at compile time from an area's base plus a member's offset,
 * so they follow a change of the owning struct. A reader adds a step for side, receiver, engine or
 * record where a field repeats, then fetches the value with a typed helper. Nothing checks that
 * the helper fits the field, so the widths noted beside the constants matter. Wide-body and
 * narrow-body areas often share a struct but have different bases, and the reader has to choose
 * the right set.
 */
#pragma once
// Fields of other systems that the display-management computers read by
// offset: the electrical bus records, the cockpit switching bytes, and the
// autoflight, flight-management, radio, TCAS, GPWS, engine and flight-control
// fields that the formatters copy into the display-unit records. The panel
// areas that have structs of their own (ECAM control, EFIS switching) are read
// through them.
#include <cstddef>

#include "AfcsFields.h"
#include "AutoThrustFields.h"
#include "ClockPanelArea.h"
#include "EcamPanelOutputs.h"
#include "EfisDmcOutputs.h"
#include "EfisControlPanelArea.h"
#include "EfisSwitchOutputs.h"
#include "ElexBusTable.h"
#include "FcdcPageRecord.h"
#include "FcuPanelInputs.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FmsNdBlock.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "FwcOutputFields.h"
#include "GenericBlockMap.h"
#include "GlareShieldPanelArea.h"
#include "GpwsArea.h"
#include "NarrowBodyFields.h"
#include "NarrowBusTable.h"
#include "NavRadioArea.h"
#include "OptionFields.h"
#include "OverheadEnginePanelAreas.h"
#include "PedestalPanelAreas.h"
#include "RadioPanelDataArea.h"
#include "PneumaticSystemOut.h"
#include "ReverserArea.h"
#include "SlatFlapData.h"
#include "TcasArea.h"
#include "TerrainOut.h"
#include "ThrottleBoxOut.h"
#include "UndercarriageOut.h"
#include "WeatherOutputArea.h"
#include "Z15AreaFeed.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

namespace dmcinputs {
// ---- Electrical bus records (powered byte first), wide body and narrow body ----
inline constexpr std::size_t kAc1 = ElexBusPowered(kBusAc1);
// Like its neighbours this is the place of a powered byte, not the state itself; the byte has to
// be fetched from the block at each use.
inline constexpr std::size_t kAc2 = ElexBusPowered(kBusAc2);
inline constexpr std::size_t kAcEssShed = ElexBusPowered(kBusAcEssShed);
inline constexpr std::size_t kAcStatInv = ElexBusPowered(kBusAcStatInv);
inline constexpr std::size_t kDcEss = ElexBusPowered(kBusDcEss);  // also the standby horizon and the ECAM control panel
// The narrow-body buses have their own table and index names, so a wide-body bus index must not be
// passed to NarrowBusPowered.
inline constexpr std::size_t kNarrowAc1 = NarrowBusPowered(kNarrowBusAc1);
inline constexpr std::size_t kNarrowAc2 = NarrowBusPowered(kNarrowBusAc2);
inline constexpr std::size_t kNarrowAcEss = NarrowBusPowered(kNarrowBusAcEss);
inline constexpr std::size_t kNarrowAcEssShed = NarrowBusPowered(kNarrowBusAcEssShed);
inline constexpr std::size_t kNarrowDcEss = NarrowBusPowered(kNarrowBusDcEss);

// ---- Cockpit switching (wide body) ----
inline constexpr std::size_t kClockPanel = ClockPanelOutputs::kOffset;  // the clock panel's output area
// true-north reference byte
inline constexpr std::size_t kNdOption = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, trueReference);
// 0, 1, 3 or 7
inline constexpr std::size_t kEcamDmcSelector = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, dmc);
// 7 captain, 1 first officer
inline constexpr std::size_t kEcamNdTransfer = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, ecam);
// The start of side 0's record. A field is reached in three parts: this base, the record size
// times the side, and one of the relative offsets below.
inline constexpr std::size_t kEfisDmcArea = EfisDmcOutputs::kOffset;  // 8 bytes per side
// Taken from the struct so that the step follows its layout; with 8 bytes, side 1's transfer byte
// is at kEfisDmcArea + 8 + kEfisDmcTransfer.
inline constexpr std::size_t kEfisDmcAreaSize = sizeof(EfisDmcOutputs);
// This and the next three constants are relative to a side's record. Used without an area base
// they would address the start of the block.
inline constexpr std::size_t kEfisDmcTransfer = offsetof(EfisDmcOutputs, toggle);      // PFD/ND transfer byte of a side
inline constexpr std::size_t kEfisDmcUnit1On = offsetof(EfisDmcOutputs, unitOff[0]);  // PFD DU of the side switched on
inline constexpr std::size_t kEfisDmcUnit2On = offsetof(EfisDmcOutputs, unitOff[1]);  // ND DU
inline constexpr std::size_t kEfisDmcSelector = offsetof(EfisDmcOutputs, selector);
// The glareshield areas' chronometer push buttons (GlareShieldPanelArea.h).
inline constexpr std::size_t kChronoButton = glareshield::KeyByte(glareshield::kChrono);
// EFIS control panel outputs, 36 bytes per side
inline constexpr std::size_t kNavPanel = EfisControlPanelArea::kOffset;
// The step between the two sides: with 36 bytes, side 1's record begins at kNavPanel + 36.
inline constexpr std::size_t kNavPanelSize = sizeof(EfisControlPanelRecord);
// Written as a plain number, unlike its neighbours, so it does not follow a change in the layout
// of a struct.
inline constexpr std::size_t kLsButton = 17;
// Only the base of the area; the narrow-body constants further down show how the selector elements
// are added to such a base.
inline constexpr std::size_t kEfisSwitchingPanelArea = EfisSwitchOutputs::kOffset;
// the E/WD and SD units switched on, by the ECAM control panel
inline constexpr std::size_t kEwdOn = EcamPanelOutputs::kOffset + offsetof(EcamPanelOutputs, ewdOn);
// The narrow body has the same two members at another base, as kNarrowEwdOn and kNarrowSdOn.
inline constexpr std::size_t kSdOn = EcamPanelOutputs::kOffset + offsetof(EcamPanelOutputs, sdOn);

// ---- Cockpit switching (narrow body) ----
inline constexpr std::size_t kNarrowNdOption =
    ClockPanelOutputs::kNarrowBodyOffset + offsetof(ClockPanelOutputs, trueReference);
// The struct is the one used for the wide body, so kEfisDmcAreaSize and the relative offsets above
// serve this base too.
inline constexpr std::size_t kNarrowEfisDmcArea = EfisDmcOutputs::kNarrowBodyOffset;
inline constexpr std::size_t kNarrowEfisSwitching = EfisSwitchOutputs::kNarrowBodyOffset;
// i32
inline constexpr std::size_t kNarrowIrSelector =
    EfisSwitchOutputs::kNarrowBodyOffset + offsetof(EfisSwitchOutputs, selector);
// Element 1 of the selector array, hence 4 bytes after kNarrowIrSelector, which names element 0;
// the EIS selector is another 4 bytes on.
inline constexpr std::size_t kNarrowAdrSelector =
    EfisSwitchOutputs::kNarrowBodyOffset + offsetof(EfisSwitchOutputs, selector[1]);  // i32
// i32, also the EIS DMC selector
inline constexpr std::size_t kNarrowEisSelector =
    EfisSwitchOutputs::kNarrowBodyOffset + offsetof(EfisSwitchOutputs, selector[2]);
// Comes from the Z15 feed area, whereas the wide body's kEcamNdTransfer is a member of the clock
// panel outputs.
inline constexpr std::size_t kNarrowEcamNdTransfer = Z15AreaFeed::kNarrowEcamNdTransfer;  // i32
// Dmc::SetAircraftFit stores this base as its ECAM panel offset for the Z15 wiring; other wirings
// get the wide-body base.
inline constexpr std::size_t kNarrowEcamPanel = EcamPanelOutputs::kNarrowBodyOffset;
inline constexpr std::size_t kNarrowEwdOn = EcamPanelOutputs::kNarrowBodyOffset + offsetof(EcamPanelOutputs, ewdOn);
inline constexpr std::size_t kNarrowSdOn = EcamPanelOutputs::kNarrowBodyOffset + offsetof(EcamPanelOutputs, sdOn);
inline constexpr std::size_t kNarrowFmgc1Side = narrow_body_fields::kFmgcSide;  // byte, + side
// The byte next to kNarrowFmgc1Side, so adding side 1 to that constant reaches this same place.
inline constexpr std::size_t kNarrowFmgc2Side = narrow_body_fields::kFmgcSide + 1;

// ---- EFIS control panel records of the FCU logic (range +4, mode +8, options +18..+22) ----
inline constexpr std::size_t kEfisRecordCaptain = afcs_fields::kEfisOutputs;
// SetAircraftFit stores these two offsets per side and uses 0 for a side without a panel, so
// neither record may ever start at offset 0. The records are 32 bytes apart.
inline constexpr std::size_t kEfisRecordFirstOfficer = afcs_fields::kEfisOutputs + 32;
// Relative to a record start. WriteMode adds it to the stored record offset, which puts the first
// officer's range at kEfisOutputs + 32 + 4 = kEfisOutputs + 36.
inline constexpr std::size_t kEfisRange = 4;
// Holds the selector code, not the ND mode word: WriteMode turns code 7 into mode 1 and code 0
// into mode 4.
inline constexpr std::size_t kEfisMode = 8;
// The first of five bytes, the last one at +22, still inside the 32-byte record of the side.
inline constexpr std::size_t kEfisOptions = 18;

// ---- Options, simulator and aircraft state ----
inline constexpr std::size_t kUnitsOption = OptionFieldArea::kOffset + offsetof(OptionFieldArea, unitsKg);
inline constexpr std::size_t kAircraftFitWord = OptionFieldArea::kOffset + offsetof(OptionFieldArea, aircraft);  // i32
// Each main gear has its own byte, so a reader has to decide whether one wheel set or both must be
// on the ground.
inline constexpr std::size_t kLeftMainOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, leftMain);
inline constexpr std::size_t kRightMainOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);
// double
inline constexpr std::size_t kLateralAcceleration =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.ay);
// double, m/s
inline constexpr std::size_t kSpeed43352 =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, groundSpeed);
// double, degrees
inline constexpr std::size_t kMagneticVariation =
    TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, magneticVariation);
// Already an offset from the start of the block, so no area base is added, in contrast to the
// kOffset + offsetof pairs around it.
inline constexpr std::size_t kSimulationSpeed = GenericBlock::kSpeedFactor;  // double
inline constexpr std::size_t kEnvironmentTerrain = weather_out::kEnvTerrain;  // double
// double, m
inline constexpr std::size_t kElevation49192 = PneumaticArea::kOffset + offsetof(PneumaticArea, landingElevation);
// i32, the nose gear's position code
inline constexpr std::size_t kWord48808 =
    GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg[GearExtensionArea::kNose].positionCode);

// ---- Autoflight ----
inline constexpr std::size_t kFcuSpeed = afcs_fields::kSpeedTarget;  // double
// Read kFcuAltitudeWord before choosing among the three. Nothing here fixes the distance between
// them, so pick a constant by the word instead of stepping from the first one.
inline constexpr std::size_t kFcuAltitude0 = afcs_fields::kAltitudeTarget;  // doubles, chosen by kFcuAltitudeWord
inline constexpr std::size_t kFcuAltitude1 = afcs_fields::kManagedAltitudeTarget;
inline constexpr std::size_t kFcuAltitude2 = afcs_fields::kFmsAltitudeBTarget;
inline constexpr std::size_t kFcuHeading = afcs_fields::kHeadingTarget;  // double
inline constexpr std::size_t kFcuMach = afcs_fields::kMachTarget;  // double
inline constexpr std::size_t kFcuAltitudeWord = afcs_fields::kAltitudeSource;  // i32
inline constexpr std::size_t kSpeedTargetAvailable = afcs_fields::kSpeedTargetValid;
// WriteMapMode copies this byte unchanged into the third mode flag of the ND map record.
inline constexpr std::size_t kManagedSpeed = afcs_fields::kSpeedManaged;
inline constexpr std::size_t kTrackFpa = afcs_fields::kTrackFpaReference;
inline constexpr std::size_t kMetricAltitude = afcs_fields::kMetricAltitude;
inline constexpr std::size_t kAutothrustBlockValid = autothrust_fields::kEngaged;
// The narrow body takes its autothrust block from the autothrust fields, the wide body from the
// FADEC fields as kWideAutothrustBlock; both are 24 bytes long.
inline constexpr std::size_t kNarrowAutothrustBlock = autothrust_fields::kThrustTargets;  // 24 bytes
inline constexpr std::size_t kFdRecord = afcs_fields::kFdRecords;  // 32 bytes per side
// Step from one side's flight director record to the other's; with 32 bytes, side 1 starts at
// kFdRecord + 32.
inline constexpr std::size_t kFdRecordSize = sizeof(FdBarRecord);
// WriteMapMode sets its second mode flag when this word is 12 and clears it for any other value.
inline constexpr std::size_t kVerticalMode = afcs_fields::kPitchModeWord;  // i32
inline constexpr std::size_t kVerticalMode2 = afcs_fields::kPitchArmedWord;  // i32
// Values 5 and 13 both set the first mode flag of the ND map record; other values clear it.
inline constexpr std::size_t kLateralMode = afcs_fields::kLateralModeWord;  // i32
inline constexpr std::size_t kModeWord50524 = afcs_fields::kLateralArmedWord;  // i32
// set while the active channel's mode word is 5
inline constexpr std::size_t kHeadingHidden = afcs_fields::kNavEngaged;
// A different byte from kHeadingHidden, so the two can disagree, and one must not be read in place
// of the other.
inline constexpr std::size_t kHeadingHiddenPfd = afcs_fields::kNavActive;
// One byte per side: side 1's alert is at the next byte.
inline constexpr std::size_t kAltitudeAlert = afcs_fields::kAltitudeAlert;  // + side
// Sixteen bits wide. Reading it with the 32-bit helper would mix in the two bytes that follow.
inline constexpr std::size_t kSelectedHeadingWord = afcs_fields::kSelectedHeadingCopy;  // u16
inline constexpr std::size_t kFmgc1Fma = afcs_fields::kFmaArea;  // 344 bytes each
// The second area is found with the stride constant rather than a written 344, so it moves if the
// size of an FMA area changes.
inline constexpr std::size_t kFmgc2Fma = afcs_fields::kFmaArea + afcs_fields::kFmaSideStride;
// Belongs to the warning computer's field set although it is listed among the autoflight fields.
inline constexpr std::size_t kNoFmgcByte = fwc_fields::kManPitchTrimMsgActive;
// Also the base for engine 2's byte below, which lies one whole command record further on.
inline constexpr std::size_t kWideAutothrustBlock = fadec_fields::kAutothrustCommands;  // 24 bytes
// engine 2's EPR-mode byte
inline constexpr std::size_t kAutothrustByte =
    fadec_fields::kAutothrustCommands + sizeof(AutothrustCommandRecord) + offsetof(AutothrustCommandRecord, eprMode);
// the FCU logic's lateral managed flag for the FCU panel
inline constexpr std::size_t kByte96996 = FcuPanelInputs::kOffset + offsetof(FcuPanelInputs, lateralManaged);

// ---- Alpha and characteristic speeds ----
inline constexpr std::size_t kNormalLaw = fcdc_fields::kNormalLaw;  // byte
inline constexpr std::size_t kAlphaSpeedsValid = fcdc_fields::kSpeedsValid;
inline constexpr std::size_t kStallSpeed1g = fcdc_fields::kPfdSpeed1;  // doubles
inline constexpr std::size_t kStallSpeed = fcdc_fields::kPfdSpeed2;
inline constexpr std::size_t kAlphaProt = fcdc_fields::kAlphaProtSpeed;
inline constexpr std::size_t kAlphaMax = fcdc_fields::kAlphaMaxSpeed;
inline constexpr std::size_t kLowEnergy = fcdc_fields::kLowEnergySpeed;
inline constexpr std::size_t kVls = afcs_fields::kCharSpeeds;
// Validity is kept apart from the speed itself, so reading kVls alone does not tell whether the
// value may be shown.
inline constexpr std::size_t kVlsValid = afcs_fields::kVlsValid;
inline constexpr std::size_t kSpeed50672 = afcs_fields::kGreenDot;  // double
// The validity byte that goes with kSpeed50672; as with VLS, value and flag need separate reads.
inline constexpr std::size_t kByte50696 = afcs_fields::kGreenDotValid;
// four records of 32 bytes, valid byte at +24
inline constexpr std::size_t kSpeedRecords = afcs_fields::kReferenceSpeeds;
// Added once per record, and the valid byte then lies at +24: for record 2 that is 2 * 32 + 24 =
// 88 bytes after kSpeedRecords.
inline constexpr std::size_t kSpeedRecordSize = 32;
inline constexpr std::size_t kNarrowSpeed44320 = narrow_body_fields::kCharacteristicSpeed;  // double
// The same field as kSlatFlapWord2 in the flight control group: a slat value, in spite of the word
// flap in the name.
inline constexpr std::size_t kNarrowFlapWord = slat_flap_fields::kSlatFloat;  // f32

// ---- Flight management ----
inline constexpr std::size_t kFmgcHealth1 = FmsOutputArea::kOffset + offsetof(FmsOutputArea, fmgc1Healthy);
// Each FMGC has a named member of its own, so use this constant for the second one instead of
// assuming that the bytes are adjacent.
inline constexpr std::size_t kFmgcHealth2 = FmsOutputArea::kOffset + offsetof(FmsOutputArea, fmgc2Healthy);
// The RMPs' back-up navigation bytes, + side.
inline constexpr std::size_t kFmsSide1 = RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, navKey);
inline constexpr std::size_t kFmsWord51036 = FmsOutputArea::kOffset + offsetof(FmsOutputArea, fmgcMode);
inline constexpr std::size_t kByte51033 = FmsOutputArea::kOffset + offsetof(FmsOutputArea, fromIsIntercept);
// Found among the flight control data concentrator's fields, not in the flight management areas,
// so a change there affects this constant.
inline constexpr std::size_t kMaxSpeedFms = fcdc_fields::kOverspeedSpeed;  // double
// byte: the flap computers' data, VFE and VFE next among them, are valid
inline constexpr std::size_t kFlapDataValid = slat_flap_fields::kComputerData;
inline constexpr std::size_t kWord62808 = slat_flap_fields::kHandle;  // i32
inline constexpr std::size_t kFmsLateralValid1 = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, navValid);
// Separate from navValid above. The lateral deviation itself is in another area, as
// kFmsLateralDeviation.
inline constexpr std::size_t kFmsLateralValid2 = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, deviationValid);
// byte, tonnes
inline constexpr std::size_t kFmsWeight = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, grossWeight);
// f32
inline constexpr std::size_t kFmsTerrainLevel = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, destinationAltitude);
// f32
inline constexpr std::size_t kTransitionAltitude =
    FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, transitionAltitude);
// A float like the decision height below; both come from the same target block but are independent
// members.
inline constexpr std::size_t kMinimumDescent = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, mda);  // f32
inline constexpr std::size_t kDecisionHeight = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, dh);  // f32
// f32
inline constexpr std::size_t kFmsVerticalDeviation =
    FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, verticalDeviation);
// The flag for kFmsVerticalDeviation. The pair consists of a 32-bit float and a separate byte.
inline constexpr std::size_t kFmsVerticalValid =
    FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, verticalDeviationValid);
// f32
inline constexpr std::size_t kFmsApproachDeviation =
    FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, approachDeviation);
inline constexpr std::size_t kFmsWord1 = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, descentWindow[0]);  // u16
// The second element of the array, 2 bytes after kFmsWord1 because the elements are 16 bits wide.
inline constexpr std::size_t kFmsWord2 = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, descentWindow[1]);
// i32
inline constexpr std::size_t kFmsApproachWord = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, approachType);
// Lies in the ND block, while the validity bytes for lateral guidance are in the target block, so
// value and flag come from two areas.
inline constexpr std::size_t kFmsLateralDeviation = FmsNdBlock::kOffset + offsetof(FmsNdBlock, lateralOffset); // f32
// the flap lever's detents 1 to FULL, four bytes
inline constexpr std::size_t kNarrowSpeedFlags = FlapPanelArea::kNarrowBodyOffset + offsetof(FlapPanelArea, detent[1]);
// Uses the struct behind kByte96996 but at its narrow-body base and with another member.
inline constexpr std::size_t kNarrowLsPressed = FcuPanelInputs::kNarrowBodyOffset + offsetof(FcuPanelInputs, apprLamp);

// ---- Flight controls ----
inline constexpr std::size_t kNormalLawBytes = flight_control_fields::kPrimOperative;  // three bytes
// Alternate and direct pitch law have separate bytes, so a reader must look at both to tell which
// of them applies.
inline constexpr std::size_t kDegradedLaw1 = flight_control_fields::kPitchAlternate;
inline constexpr std::size_t kDegradedLaw2 = flight_control_fields::kPitchDirect;
inline constexpr std::size_t kSideslipUse = flight_control_fields::kBetaTargetEngineOut;
inline constexpr std::size_t kSideslipShown = flight_control_fields::kMasterIsPrimCopy;
// A 32-bit float, unlike the two stick fields below, which are doubles and need an 8-byte read.
inline constexpr std::size_t kSideslipValue = flight_control_fields::kBetaTargetValue;  // f32
inline constexpr std::size_t kStickX1 = flight_control_fields::kPitchStick;  // doubles
inline constexpr std::size_t kStickX2 = flight_control_fields::kRollStick;
// four doubles: slats L, R, flaps L, R
inline constexpr std::size_t kSurfaceAngles =
    FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, slatLeft);
// Here the flap value comes first and the slat value second, the reverse of kSurfaceAngles, where
// both slats precede the flaps.
inline constexpr std::size_t kSlatFlapWord1 = slat_flap_fields::kFlapFloat;
inline constexpr std::size_t kSlatFlapWord2 = slat_flap_fields::kSlatFloat;
inline constexpr std::size_t kSlatFlapBits = slat_flap_fields::kStatusBits;
// Taken from the flight control fields and not from the slat and flap computers like the entries
// around it.
inline constexpr std::size_t kExtraSlatFlapItem = flight_control_fields::kAlphaFloor;
// The slat's moving byte; the flap's is the next constant, so the order is again slat before flap.
inline constexpr std::size_t kSlatFlapByte35 = slat_flap_fields::kSlatMoving;
inline constexpr std::size_t kSlatFlapByte36 = slat_flap_fields::kFlapMoving;
// two 32-byte computer records
inline constexpr std::size_t kSfcc1 = SfccOutputArea::kOffset + offsetof(SfccOutputArea, computer[0].requested);
// Step from the first computer's record to the second. Since kSfcc1 points at the requested
// member, adding this reaches the same member of the other computer.
inline constexpr std::size_t kSfccSize = sizeof(SfccOutputRecord);
inline constexpr std::size_t kSlatAngleValid = slat_flap_fields::kSlatPickOffValid;
// A double with its validity in kSlatAngleValid; the flap angle below is arranged in the same way.
inline constexpr std::size_t kSlatAngle = slat_flap_fields::kSlatPickOffPosition;  // double
inline constexpr std::size_t kFlapAngleValid = slat_flap_fields::kFlapPickOffValid;
inline constexpr std::size_t kFlapAngle = slat_flap_fields::kFlapPickOffPosition;  // double
inline constexpr std::size_t kHydraulic1 = fwc_fields::kFwcStatus1;
inline constexpr std::size_t kHydraulic2 = fwc_fields::kFwcStatus2;

// ---- Navigation radios ----
// receiver bytes, + 5 x side + receiver
inline constexpr std::size_t kRadiosPowered = NavRadioArea::kOffset + offsetof(NavRadioArea, adfPowered1);
// WriteRoseVor needs this byte and kVorTuned together. The step of 5 covers one side's row of
// receiver bytes, which puts side 1 at kVorPowered + 5.
inline constexpr std::size_t kVorPowered = NavRadioArea::kOffset + offsetof(NavRadioArea, vorPowered1);  // + 5 x side
// WriteRoseIls passes the byte on and, when it is zero, also replaces the course given as a double
// with -366.
inline constexpr std::size_t kIlsPowered = NavRadioArea::kOffset + offsetof(NavRadioArea, ilsPowered1);  // + 5 x side
// + receiver
inline constexpr std::size_t kManualTuning = NavRadioArea::kOffset + offsetof(NavRadioArea, tuningFlag[0]);
// The middle marker; the outer one follows in kIlsByte51285, which the two names do not reveal.
inline constexpr std::size_t kIlsByte51284 = NavRadioArea::kOffset + offsetof(NavRadioArea, middleMarker);
inline constexpr std::size_t kIlsByte51285 = NavRadioArea::kOffset + offsetof(NavRadioArea, outerMarker);
// + 8 x side + 4 x receiver
inline constexpr std::size_t kNavaidWords = NavRadioArea::kOffset + offsetof(NavRadioArea, pointerMode[0][0]);
// + 64 x side + 32 x receiver
inline constexpr std::size_t kNavaidRecords = NavRadioArea::kOffset + offsetof(NavRadioArea, pointer[0][0]);
inline constexpr std::size_t kVorRecords = NavRadioArea::kOffset + offsetof(NavRadioArea, vor[0]);  // 24 bytes per side
// Inside the VOR record, so side 1 is reached by adding the record size of 24 and not the 5 used
// for the powered byte.
inline constexpr std::size_t kVorTuned = NavRadioArea::kOffset + offsetof(NavRadioArea, vor[0].inRange);  // + 24 x side
// The ils member read here and in the next constants has no step per side. Data for one particular
// side comes from kIlsRecords.
inline constexpr std::size_t kIlsTuned = NavRadioArea::kOffset + offsetof(NavRadioArea, ils.valid);
// At most five characters may be copied, since the field is no longer than that.
inline constexpr std::size_t kIlsIdent = NavRadioArea::kOffset + offsetof(NavRadioArea, ils.ident[0]);  // char[5]
// Sixteen bits wide, as is the selected course below; the frequency between them takes 4 bytes.
inline constexpr std::size_t kIlsDistance = NavRadioArea::kOffset + offsetof(NavRadioArea, ils.distanceNm);  // u16
inline constexpr std::size_t kIlsFrequency = NavRadioArea::kOffset + offsetof(NavRadioArea, ils.frequency);  // 4 bytes
inline constexpr std::size_t kIlsCourse = NavRadioArea::kOffset + offsetof(NavRadioArea, ils.selectedCourse);  // u16
// f32
inline constexpr std::size_t kLocalizerDeviation =
    NavRadioArea::kOffset + offsetof(NavRadioArea, ils.localiserDeviation);
// f32
inline constexpr std::size_t kGlideSlopeDeviation =
    NavRadioArea::kOffset + offsetof(NavRadioArea, ils.glideSlopeDeviation);
// 48 bytes per side
inline constexpr std::size_t kIlsRecords = NavRadioArea::kOffset + offsetof(NavRadioArea, sideIls[0].powered);
// u16, + 2 x side: the selected VOR courses
inline constexpr std::size_t kFmsNavaidWord = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, vorCourse[0]);

// ---- GPWS and TCAS ----
// the fault byte, then the terrain bytes of the GPWS area
inline constexpr std::size_t kGpwsBytes = gpws_fields::kGpwsFault;
inline constexpr std::size_t kTcasStatus = TcasArea::kOffset + offsetof(TcasArea, optionCopy);
inline constexpr std::size_t kTcasWord = TcasArea::kOffset + offsetof(TcasArea, mode);  // i32
// The run of five starts at taOnly, so the members behind it in TcasArea have to stay adjacent and
// in order.
inline constexpr std::size_t kTcasBytes = TcasArea::kOffset + offsetof(TcasArea, taOnly);  // five bytes
// three bytes
inline constexpr std::size_t kTcasAdvisory = TcasArea::kOffset + offsetof(TcasArea, advisory.unavailable);
// i32
inline constexpr std::size_t kTcasAdvisoryWord = TcasArea::kOffset + offsetof(TcasArea, advisory.targetVerticalSpeed);
// Record i starts at this offset plus i * 48, so record 2 lies 96 bytes in.
inline constexpr std::size_t kTcasRecords = TcasArea::kOffset + offsetof(TcasArea, display);  // 48 bytes each
inline constexpr std::size_t kTcasRecordSize = sizeof(TcasDisplayRecord);
// Bounds a loop over the display records: valid indexes run from 0 to one less than this.
inline constexpr int kTcasRecordCount = TcasArea::kDisplayRecords;
// The value comes from the option field constants; the digits in the name take no part in finding
// the byte.
inline constexpr std::size_t kOption99145 = option_fields::kNdOption1;
inline constexpr std::size_t kOption99146 = option_fields::kNdOption2;
inline constexpr std::size_t kOption99148 = OptionFieldArea::kOffset + offsetof(OptionFieldArea, egpwsRate);  // i32

// ---- Engines ----
inline constexpr std::size_t kEngineType = OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine);  // i32
// running byte; 224 bytes per engine
inline constexpr std::size_t kEngineRecord = EngineOutputArea::kOffset + offsetof(EngineOutputArea, running);
// Added once per engine to a field of engine 0: with 224 bytes, the second engine's running byte
// is at kEngineRecord + 224.
inline constexpr std::size_t kEngineStride = EngineOutputArea::kStride;
inline constexpr std::size_t kEngineStarting = EngineOutputArea::kOffset + offsetof(EngineOutputArea, startLight);
// The 0 selects the first engine. Ten characters is the whole field, so a copy must not run past
// them.
inline constexpr std::size_t kEngineModeText = engines_out::OutputField(0, engines_out::kThrustModeText);  // char[10]
inline constexpr std::size_t kEngineDouble47496 = EngineOutputArea::kOffset + offsetof(EngineOutputArea, limitValue);
// A double next to kEngineDouble47496 in this list, but a different member: one is the limit
// value, the other the detent value.
inline constexpr std::size_t kEngineDouble47504 = EngineOutputArea::kOffset + offsetof(EngineOutputArea, detentValue);
inline constexpr std::size_t kEngineByte47518 = engines_out::OutputField(0, engines_out::kEngineReversion);
inline constexpr std::size_t kThrustLimitArea1 = FadecOutputArea::kOffset;  // 176 bytes each
// Index 1 is the second engine's area, as the helper counts from zero.
inline constexpr std::size_t kThrustLimitArea2 = fadec_fields::Area(1);
// Both the size of one thrust limit area and the step between them.
inline constexpr std::size_t kThrustLimitAreaSize = FadecOutputArea::kStride;
// With e counted from zero, the second engine's limit is 4 bytes further on; the red limit below
// is laid out in the same way.
inline constexpr std::size_t kEgtAmberLimit = fadec_fields::kEgtAmberLimit;  // i32 + 4e
inline constexpr std::size_t kEgtRedLimit = fadec_fields::kEgtRedLimit;  // i32 + 4e
inline constexpr std::size_t kEngineBlocks = fadec_fields::kLimitBlockValues;  // 32 bytes per engine
// The step is 8 bytes because the values are doubles, so the second engine's N1 delta is at +8.
inline constexpr std::size_t kOptionValues = fadec_fields::kN1Delta;  // doubles: the N1 then the EPR deltas, + 8 e
// Elements 2 and 3 of the button array serve engines 1 and 2; the narrow body uses the same
// elements at its own base.
inline constexpr std::size_t kSpecialEngine1 = ManEngOutputs::kOffset + offsetof(ManEngOutputs, button[2]);
inline constexpr std::size_t kSpecialEngine2 = ManEngOutputs::kOffset + offsetof(ManEngOutputs, button[3]);
inline constexpr std::size_t kOverride1 = ReverserArea::kOffset;
// AreaOffset(1) moves to the second engine's reverser area before the member offset is added.
inline constexpr std::size_t kOverride2 = ReverserArea::AreaOffset(1) + ReverserArea::kReverseActive;
inline constexpr std::size_t kThrustLever1 = LeverArea::kOffset + offsetof(LeverArea, angle);  // doubles
// The same angle member as kThrustLever1, but of the second lever, with the step supplied by the
// helper.
inline constexpr std::size_t kThrustLever2 = lever_fields::Field(1, offsetof(LeverArea, angle));
inline constexpr std::size_t kNarrowThrustLimit1 = narrow_body_fields::kThrustLimit1;
inline constexpr std::size_t kNarrowThrustLimit2 = narrow_body_fields::kThrustLimit2;
// double
inline constexpr std::size_t kNarrowFlexValue = FmsOutputArea::kOffset + offsetof(FmsOutputArea, flexTemperature);
// Goes with kNarrowFlexValue. Both use the ordinary FmsOutputArea base, so the narrow-body prefix
// does not mean a separate area here.
inline constexpr std::size_t kNarrowFlexByte = FmsOutputArea::kOffset + offsetof(FmsOutputArea, flexMode);
inline constexpr std::size_t kNarrowFuelValid = GenericBlock::kNarrowFuelRecordValid;
inline constexpr std::size_t kNarrowFuelWord = GenericBlock::kNarrowFuelRecordState;  // i32
// The quantity is in the narrow-body fields, while its validity byte and state word are in the
// generic block, so a reader gathers them from two places.
inline constexpr std::size_t kNarrowFuel = narrow_body_fields::kFuelData;  // double
inline constexpr std::size_t kNarrowFuelFault1 = narrow_body_fields::kFuelFault1;
inline constexpr std::size_t kNarrowFuelFault2 = narrow_body_fields::kFuelFault2;
inline constexpr std::size_t kNarrowEngineFlag1 = ManEngOutputs::kNarrowBodyOffset + offsetof(ManEngOutputs, button[2]);
// Pairs with element 2 above; counting from the start of the array, these are its third and fourth
// entries.
inline constexpr std::size_t kNarrowEngineFlag2 = ManEngOutputs::kNarrowBodyOffset + offsetof(ManEngOutputs, button[3]);

// ---- Warning ----
inline constexpr std::size_t kFwcClrLight = fwc_fields::kClrLight;
}  // namespace dmcinputs
