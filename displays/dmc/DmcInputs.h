#pragma once
// Fields of other systems that the display-management computers read by
// offset: the electrical bus records, the cockpit switching bytes, and the
// autoflight, flight-management, radio, TCAS, GPWS, engine and flight-control
// fields that the formatters copy into the display-unit records. The panel
// areas that have structs of their own (ECAM control, EFIS switching) are read
// through them.
#include <cstddef>

#include "GenericBlockMap.h"
#include "OptionFields.h"
#include "UndercarriageOut.h"

namespace dmcinputs {
// ---- Electrical bus records (powered byte first), wide body and narrow body ----
inline constexpr std::size_t kAc1 = 55312;
inline constexpr std::size_t kAc2 = 55392;
inline constexpr std::size_t kAcEssShed = 55552;
inline constexpr std::size_t kAcStatInv = 55952;
inline constexpr std::size_t kDcEss = 56192;  // also the standby horizon and the ECAM control panel
inline constexpr std::size_t kNarrowAc1 = 157024;
inline constexpr std::size_t kNarrowAc2 = 157104;
inline constexpr std::size_t kNarrowAcEss = 157344;
inline constexpr std::size_t kNarrowAcEssShed = 157424;
inline constexpr std::size_t kNarrowDcEss = 157504;

// ---- Cockpit switching (wide body) ----
inline constexpr std::size_t kClockPanel = 97664;          // the clock panel's output area
inline constexpr std::size_t kNdOption = 97668;            // true-north reference byte
inline constexpr std::size_t kEcamDmcSelector = 97676;     // 0, 1, 3 or 7
inline constexpr std::size_t kEcamNdTransfer = 97677;      // 7 captain, 1 first officer
inline constexpr std::size_t kEfisDmcArea = 97692;         // 8 bytes per side
inline constexpr std::size_t kEfisDmcAreaSize = 8;
inline constexpr std::size_t kEfisDmcTransfer = 3;         // PFD/ND transfer byte of a side
inline constexpr std::size_t kEfisDmcUnit1On = 4;          // PFD DU of the side switched on
inline constexpr std::size_t kEfisDmcUnit2On = 5;          // ND DU
inline constexpr std::size_t kEfisDmcSelector = 7;
inline constexpr std::size_t kEfisControlPanel = 97648;    // glareshield areas: byte 6 the chronometer push button
inline constexpr std::size_t kEfisControlPanelSize = 8;
inline constexpr std::size_t kChronoButton = 6;
inline constexpr std::size_t kNavPanel = 97576;            // EFIS control panel outputs, 36 bytes per side
inline constexpr std::size_t kNavPanelSize = 36;
inline constexpr std::size_t kLsButton = 17;
inline constexpr std::size_t kEfisSwitchingPanelArea = 97764;

// ---- Cockpit switching (narrow body) ----
inline constexpr std::size_t kNarrowNdOption = 169944;
inline constexpr std::size_t kNarrowEfisDmcArea = 169968;
inline constexpr std::size_t kNarrowEfisSwitching = 170020;
inline constexpr std::size_t kNarrowIrSelector = 170024;   // i32
inline constexpr std::size_t kNarrowAdrSelector = 170028;  // i32
inline constexpr std::size_t kNarrowEisSelector = 170032;  // i32, also the EIS DMC selector
inline constexpr std::size_t kNarrowEcamNdTransfer = 170036;  // i32
inline constexpr std::size_t kNarrowEcamPanel = 170040;
inline constexpr std::size_t kNarrowEwdOn = 170051;
inline constexpr std::size_t kNarrowSdOn = 170052;
inline constexpr std::size_t kNarrowEfisControlPanel = 169924;
inline constexpr std::size_t kNarrowFmgc1Side = 159821;    // byte, + side
inline constexpr std::size_t kNarrowFmgc2Side = 159822;

// ---- EFIS control panel records of the FCU logic (range +4, mode +8, options +18..+22) ----
inline constexpr std::size_t kEfisRecordCaptain = 58624;
inline constexpr std::size_t kEfisRecordFirstOfficer = 58656;
inline constexpr std::size_t kEfisRange = 4;
inline constexpr std::size_t kEfisMode = 8;
inline constexpr std::size_t kEfisOptions = 18;

// ---- Options, simulator and aircraft state ----
inline constexpr std::size_t kUnitsOption = 99053;
inline constexpr std::size_t kAircraftFitWord = 98808;  // i32
inline constexpr std::size_t kLeftMainOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, leftMain);
inline constexpr std::size_t kRightMainOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);
inline constexpr std::size_t kLateralAcceleration = 42816;  // double
inline constexpr std::size_t kSpeed43352 = 43352;           // double, m/s
inline constexpr std::size_t kMagneticVariation = 48496;    // double, degrees
inline constexpr std::size_t kSimulationSpeed = 98480;      // double
inline constexpr std::size_t kEnvironmentTerrain = 98264;   // double
inline constexpr std::size_t kElevation49192 = 49192;       // double, m
inline constexpr std::size_t kWord48808 = 48808;            // i32

// ---- Autoflight ----
inline constexpr std::size_t kFcuSpeed = 50008;            // double
inline constexpr std::size_t kFcuAltitude0 = 50016;        // doubles, chosen by the word 50072
inline constexpr std::size_t kFcuAltitude1 = 50024;
inline constexpr std::size_t kFcuAltitude2 = 50032;
inline constexpr std::size_t kFcuHeading = 50040;          // double
inline constexpr std::size_t kFcuMach = 50064;             // double
inline constexpr std::size_t kFcuAltitudeWord = 50072;     // i32
inline constexpr std::size_t kSpeedTargetAvailable = 50088;
inline constexpr std::size_t kManagedSpeed = 50177;
inline constexpr std::size_t kTrackFpa = 50179;
inline constexpr std::size_t kMetricAltitude = 50182;
inline constexpr std::size_t kAutothrustBlockValid = 50233;
inline constexpr std::size_t kNarrowAutothrustBlock = 50300;  // 24 bytes
inline constexpr std::size_t kFdRecord = 50416;            // 32 bytes per side
inline constexpr std::size_t kFdRecordSize = 32;
inline constexpr std::size_t kVerticalMode = 50512;        // i32
inline constexpr std::size_t kVerticalMode2 = 50516;       // i32
inline constexpr std::size_t kLateralMode = 50520;         // i32
inline constexpr std::size_t kModeWord50524 = 50524;       // i32
inline constexpr std::size_t kHeadingHidden = 50538;       // set while the active channel's mode word is 5
inline constexpr std::size_t kHeadingHiddenPfd = 50547;
inline constexpr std::size_t kAltitudeAlert = 50549;       // + side
inline constexpr std::size_t kSelectedHeadingWord = 49964; // u16
inline constexpr std::size_t kFmgc1Fma = 92064;            // 344 bytes each
inline constexpr std::size_t kFmgc2Fma = 92408;
inline constexpr std::size_t kNoFmgcByte = 52311;
inline constexpr std::size_t kWideAutothrustBlock = 98684;  // 24 bytes
inline constexpr std::size_t kAutothrustByte = 98696;
inline constexpr std::size_t kByte96996 = 96996;

// ---- Alpha and characteristic speeds ----
inline constexpr std::size_t kNormalLaw = 50616;           // byte
inline constexpr std::size_t kAlphaSpeedsValid = 50617;
inline constexpr std::size_t kStallSpeed1g = 50576;        // doubles
inline constexpr std::size_t kStallSpeed = 50584;
inline constexpr std::size_t kAlphaProt = 50592;
inline constexpr std::size_t kAlphaMax = 50600;
inline constexpr std::size_t kLowEnergy = 50608;
inline constexpr std::size_t kVls = 50624;
inline constexpr std::size_t kVlsValid = 50792;
inline constexpr std::size_t kSpeed50672 = 50672;          // double
inline constexpr std::size_t kByte50696 = 50696;
inline constexpr std::size_t kSpeedRecords = 50800;        // four records of 32 bytes, valid byte at +24
inline constexpr std::size_t kSpeedRecordSize = 32;
inline constexpr std::size_t kGroundSpeed1 = 51040;        // doubles
inline constexpr std::size_t kGroundSpeed2 = 51048;
inline constexpr std::size_t kNarrowSpeed44320 = 44320;    // double
inline constexpr std::size_t kNarrowFlapWord = 44424;      // f32

// ---- Flight management ----
inline constexpr std::size_t kFmgcHealth1 = 51024;
inline constexpr std::size_t kFmgcHealth2 = 51025;
inline constexpr std::size_t kFmsSide1 = 52668;            // + side
inline constexpr std::size_t kFmsWord51036 = 51036;
inline constexpr std::size_t kByte51033 = 51033;
inline constexpr std::size_t kMaxSpeedFms = 60896;         // double
inline constexpr std::size_t kFlapSpeedFmsValid = 62736;
inline constexpr std::size_t kFlapSpeedFms = 62768;        // double
inline constexpr std::size_t kSpeed62784 = 62784;          // double
inline constexpr std::size_t kWord62808 = 62808;           // i32
inline constexpr std::size_t kFmsLateralValid1 = 95284;
inline constexpr std::size_t kFmsLateralValid2 = 95285;
inline constexpr std::size_t kFmsWeight = 95372;           // byte, tonnes
inline constexpr std::size_t kFmsTerrainLevel = 95388;     // f32
inline constexpr std::size_t kTransitionAltitude = 95396;  // f32
inline constexpr std::size_t kMinimumDescent = 95428;      // f32
inline constexpr std::size_t kDecisionHeight = 95432;      // f32
inline constexpr std::size_t kFmsSpeed = 95436;            // f32
inline constexpr std::size_t kFmsVerticalDeviation = 95444;  // f32
inline constexpr std::size_t kFmsVerticalValid = 95448;
inline constexpr std::size_t kFmsApproachDeviation = 95452;  // f32
inline constexpr std::size_t kFmsWord1 = 95464;            // u16
inline constexpr std::size_t kFmsWord2 = 95466;
inline constexpr std::size_t kFmsApproachWord = 95552;     // i32
inline constexpr std::size_t kFmsLateralDeviation = 95840; // f32
inline constexpr std::size_t kNarrowSpeedFlags = 170005;   // bytes 170005..170008
inline constexpr std::size_t kNarrowLsPressed = 169280;

// ---- Flight controls ----
inline constexpr std::size_t kNormalLawBytes = 44408;      // three bytes
inline constexpr std::size_t kDegradedLaw1 = 44441;
inline constexpr std::size_t kDegradedLaw2 = 44442;
inline constexpr std::size_t kSideslipUse = 44728;
inline constexpr std::size_t kSideslipShown = 44729;
inline constexpr std::size_t kSideslipValue = 44732;       // f32
inline constexpr std::size_t kStickX1 = 61176;             // doubles
inline constexpr std::size_t kStickX2 = 61184;
inline constexpr std::size_t kSurfaceAngles = 44280;       // four doubles: slats L, R, flaps L, R
inline constexpr std::size_t kSlatFlapWord1 = 44420;
inline constexpr std::size_t kSlatFlapWord2 = 44424;
inline constexpr std::size_t kSlatFlapBits = 44411;
inline constexpr std::size_t kExtraSlatFlapItem = 44433;
inline constexpr std::size_t kSlatFlapByte35 = 44435;
inline constexpr std::size_t kSlatFlapByte36 = 44436;
inline constexpr std::size_t kSfcc1 = 62612;               // two 32-byte computer records
inline constexpr std::size_t kSfccSize = 32;
inline constexpr std::size_t kSlatAngleValid = 62704;
inline constexpr std::size_t kSlatAngle = 62712;           // double
inline constexpr std::size_t kFlapAngleValid = 62720;
inline constexpr std::size_t kFlapAngle = 62728;           // double
inline constexpr std::size_t kHydraulic1 = 52309;
inline constexpr std::size_t kHydraulic2 = 52310;

// ---- Navigation radios ----
inline constexpr std::size_t kRadiosPowered = 51272;       // receiver bytes, + 5 x side + receiver
inline constexpr std::size_t kVorPowered = 51273;          // + 5 x side
inline constexpr std::size_t kIlsPowered = 51274;          // + 5 x side
inline constexpr std::size_t kManualTuning = 51282;        // + receiver
inline constexpr std::size_t kIlsByte51284 = 51284;
inline constexpr std::size_t kIlsByte51285 = 51285;
inline constexpr std::size_t kNavaidWords = 51288;         // + 8 x side + 4 x receiver
inline constexpr std::size_t kNavaidRecords = 51304;       // + 64 x side + 32 x receiver
inline constexpr std::size_t kVorRecords = 51432;          // 24 bytes per side
inline constexpr std::size_t kVorTuned = 51433;            // + 24 x side
inline constexpr std::size_t kIlsTuned = 51480;
inline constexpr std::size_t kIlsIdent = 51481;            // char[5]
inline constexpr std::size_t kIlsDistance = 51486;         // u16
inline constexpr std::size_t kIlsFrequency = 51488;        // 4 bytes
inline constexpr std::size_t kIlsCourse = 51496;           // u16
inline constexpr std::size_t kLocalizerDeviation = 51504;  // f32
inline constexpr std::size_t kGlideSlopeDeviation = 51508; // f32
inline constexpr std::size_t kIlsRecords = 51596;          // 48 bytes per side
inline constexpr std::size_t kFmsNavaidWord = 95348;       // u16, + 2 x side

// ---- GPWS and TCAS ----
inline constexpr std::size_t kGpwsBytes = 52681;           // 52681..52687
inline constexpr std::size_t kTcasStatus = 52737;
inline constexpr std::size_t kTcasWord = 52740;            // i32
inline constexpr std::size_t kTcasBytes = 52744;           // 52744..52748
inline constexpr std::size_t kTcasAdvisory = 52808;        // 52808..52810
inline constexpr std::size_t kTcasAdvisoryWord = 52812;    // i32
inline constexpr std::size_t kTcasRecords = 52816;         // 48 bytes each
inline constexpr std::size_t kTcasRecordSize = 48;
inline constexpr int kTcasRecordCount = 50;
inline constexpr std::size_t kOption99145 = 99145;
inline constexpr std::size_t kOption99146 = 99146;
inline constexpr std::size_t kOption99148 = 99148;         // i32

// ---- Engines ----
inline constexpr std::size_t kEngineType = OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine);  // i32
inline constexpr std::size_t kEngineRecord = 47418;        // running byte; 224 bytes per engine
inline constexpr std::size_t kEngineStride = 224;
inline constexpr std::size_t kEngineStarting = 47419;
inline constexpr std::size_t kEngineModeText = 47512;      // char[10]
inline constexpr std::size_t kEngineDouble47496 = 47496;
inline constexpr std::size_t kEngineDouble47504 = 47504;
inline constexpr std::size_t kEngineByte47518 = 47518;
inline constexpr std::size_t kThrustLimitArea1 = 60544;    // 176 bytes each
inline constexpr std::size_t kThrustLimitArea2 = 60720;
inline constexpr std::size_t kThrustLimitAreaSize = 176;
inline constexpr std::size_t kEgtAmberLimit = 60432;       // i32 + 4e
inline constexpr std::size_t kEgtRedLimit = 60440;         // i32 + 4e
inline constexpr std::size_t kEngineBlocks = 98708;        // 32 bytes per engine
inline constexpr std::size_t kOptionValues = 98352;        // doubles 98352..98376
inline constexpr std::size_t kSpecialEngine1 = 97339;
inline constexpr std::size_t kSpecialEngine2 = 97340;
inline constexpr std::size_t kOverride1 = 98560;
inline constexpr std::size_t kOverride2 = 98584;
inline constexpr std::size_t kThrustLever1 = 47848;        // doubles
inline constexpr std::size_t kThrustLever2 = 47896;
inline constexpr std::size_t kNarrowThrustLimit1 = 160992;
inline constexpr std::size_t kNarrowThrustLimit2 = 161168;
inline constexpr std::size_t kNarrowFlexValue = 51240;     // double
inline constexpr std::size_t kNarrowFlexByte = 51237;
inline constexpr std::size_t kNarrowFuelValid = 158604;
inline constexpr std::size_t kNarrowFuelWord = 158608;     // i32
inline constexpr std::size_t kNarrowFuel = 158560;         // double
inline constexpr std::size_t kNarrowFuelFault1 = 158986;
inline constexpr std::size_t kNarrowFuelFault2 = 158987;
inline constexpr std::size_t kNarrowEngineFlag1 = 169569;
inline constexpr std::size_t kNarrowEngineFlag2 = 169570;

// ---- Warning ----
inline constexpr std::size_t kFwcClrLight = 52337;
}  // namespace dmcinputs
