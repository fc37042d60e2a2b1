#pragma once
// Byte layout of the "GenericSimSharedMemory" block: the map of its areas and
// the offsets of the fields that the core runtime writes or reads. Offsets are
// bytes from the start of the block; integers little-endian, doubles IEEE 754
// binary64, texts NUL-terminated within their field.
//
// Areas owned by other subsystems keep their field lists in their own area
// headers, which refer to the area offsets given here. Extend this file with
// new areas; do not copy offsets elsewhere.
#include <cstddef>
#include <cstdint>

namespace GenericBlock {

inline constexpr std::uint32_t kSize = 275816;
// Header ident of the layout; the version text in the block is derived from it.
inline constexpr const char* kHeaderIdent = "%Z% KT_P_0001_02 KT1010 KT_P_0001_02_genericSim $Revision: 6.3.9";

// ---- Area map: [kXxx, kXxxEnd) ------------------------------------------------
inline constexpr std::size_t kVersionText = 0;
inline constexpr std::size_t kVersionTextEnd = 64;
inline constexpr std::size_t kVersionTextSize = 64;

// Ten 32-bit words written by the creator: addresses inside the creator's own
// mapping (only their low 32 bits on a 64-bit system). Not to be relied upon.
inline constexpr std::size_t kSubAreaAddresses = 2008;
inline constexpr std::size_t kSubAreaAddressesEnd = 2048;
inline constexpr int kSubAreaAddressCount = 10;

inline constexpr std::size_t kFrameWords = 2048;
inline constexpr std::size_t kFrameWordsEnd = 2080;

inline constexpr std::size_t kSimControlArea = 2080;
inline constexpr std::size_t kSimControlAreaEnd = 2536;

inline constexpr std::size_t kCrashArea = 2560;
inline constexpr std::size_t kCrashAreaEnd = 3585;

inline constexpr std::size_t kResetAckArea = 3586;
inline constexpr std::size_t kResetAckAreaEnd = 3786;
inline constexpr std::size_t kResetAckRecordSize = 4;
inline constexpr int kResetAckRecordCount = 50;

inline constexpr std::size_t kFontSizesArea = 3792;
inline constexpr std::size_t kFontSizesAreaEnd = 3824;

inline constexpr std::size_t kStartupStatusArea = 3876;
inline constexpr std::size_t kStartupStatusAreaEnd = 5984;

inline constexpr std::size_t kLampTestFlag = 5984;  // byte, lights model

inline constexpr std::size_t kSimTimeArea = 5988;
inline constexpr std::size_t kSimTimeAreaEnd = 5996;

inline constexpr std::size_t kFlashersArea = 5998;
inline constexpr std::size_t kFlashersAreaEnd = 6000;

inline constexpr std::size_t kPathSlotsArea = 6000;
inline constexpr std::size_t kPathSlotsAreaEnd = 35050;
inline constexpr std::size_t kPathSlotSize = 1000;

inline constexpr std::size_t kStateWordsArea = 38052;
inline constexpr std::size_t kStateWordsAreaEnd = 38059;

// Main simulator address text ([IP_ADDRESS] MAIN_SIM, 18 characters).
inline constexpr std::size_t kMainSimAddressArea = 38060;
inline constexpr std::size_t kMainSimAddressAreaEnd = 38078;

// Keyboard short-cut codes: from 38480 up to the ident slots at most.
inline constexpr std::size_t kShortCutCodesArea = 38480;
inline constexpr std::size_t kShortCutCodesAreaEnd = 38510;

inline constexpr std::size_t kIdentSlotsArea = 38510;
inline constexpr std::size_t kIdentSlotsAreaEnd = 42310;
inline constexpr std::size_t kIdentSlotSize = 76;

inline constexpr std::size_t kAircraftArea = 42312;
inline constexpr std::size_t kAircraftAreaEnd = 63592;

inline constexpr std::size_t kArincBusArea = 63592;
inline constexpr std::size_t kArincBusAreaEnd = 88296;
inline constexpr std::size_t kArincBusSize = 6176;
inline constexpr int kArincBusCount = 4;

inline constexpr std::size_t kCockpitArea = 88296;
inline constexpr std::size_t kCockpitAreaEnd = 98232;

inline constexpr std::size_t kOptionsArea = 98232;
inline constexpr std::size_t kOptionsAreaEnd = 99760;

inline constexpr std::size_t kMessageSlotsArea = 99760;
inline constexpr std::size_t kMessageSlotsAreaEnd = 130960;
inline constexpr std::size_t kMessageSlotSize = 624;

inline constexpr int kStartupSlotCount = 50;  // ident and message slots 0 to 49

inline constexpr std::size_t kDebugPageArea = 131698;
inline constexpr std::size_t kDebugPageAreaEnd = 132184;

inline constexpr std::size_t kInitViewerArea = 132264;
inline constexpr std::size_t kInitViewerAreaEnd = 136424;

inline constexpr std::size_t kMalfunctionArea = 136936;
inline constexpr std::size_t kMalfunctionAreaEnd = 157004;

inline constexpr std::size_t kUsersCounter = 157004;  // uint32
inline constexpr std::size_t kUsersCounterEnd = 157008;

inline constexpr std::size_t kNarrowBodyArea = 157016;
inline constexpr std::size_t kNarrowBodyAreaEnd = 275408;

// The joystick configuration record lies inside the narrow-body span (its
// layout: contract/input/JoystickConfigRecord.h).
inline constexpr std::size_t kJoystickConfigArea = 170496;
inline constexpr std::size_t kJoystickConfigAreaEnd = 174848;

inline constexpr std::size_t kDebugWatchArea = 275408;
inline constexpr std::size_t kDebugWatchAreaEnd = 275804;

// The offsets the ten sub-area address words point at (the ninth stays zero).
inline constexpr std::size_t kSubAreaTargets[kSubAreaAddressCount] = {
    0, kAircraftArea, kCockpitArea, kOptionsArea, 132256, kMalfunctionArea, kNarrowBodyArea, 161344, 0, 1096};

// ---- Frame-scheduler words ---------------------------------------------------
inline constexpr std::size_t kSimulationTime = 2048;   // double, s
inline constexpr std::size_t kIterationRate = 2072;    // int32
inline constexpr std::size_t kModelStepCounter = 2076; // uint32

// ---- Simulator-control area (2080 to 2535) -----------------------------------
inline constexpr std::size_t kQuickEngineStart = 2080;
inline constexpr std::size_t kQuickAdiruAlign = 2081;
inline constexpr std::size_t kQuickApuStart = 2082;
inline constexpr std::size_t kSystemsReset = 2083;
inline constexpr std::size_t kRepositionInProgress = 2089;
inline constexpr std::size_t kStartCondition = 2096;     // int32, 0 to 6
inline constexpr std::size_t kGroundReposition = 2105;
inline constexpr std::size_t kTotalFreeze = 2137;
inline constexpr std::size_t kLeverSettingRequest = 2361;  // byte, cleared by the throttle box
inline constexpr std::size_t kLeverSetting = 2368;         // double, TLA
inline constexpr std::size_t kFlightFreeze = 2145;
inline constexpr std::size_t kFuelFreeze = 2153;
inline constexpr std::size_t kSpeedFreeze = 2161;
inline constexpr std::size_t kAltitudeFreeze = 2169;
inline constexpr std::size_t kPitchFreeze = 2177;
inline constexpr std::size_t kRollFreeze = 2185;
inline constexpr std::size_t kPositionFreeze = 2193;
inline constexpr std::size_t kInitialConditionRecords = 2200;  // 16 records of 16 bytes
inline constexpr std::size_t kInitialConditionRecordSize = 16;
inline constexpr int kInitialConditionRecordCount = 16;
inline constexpr std::size_t kAttitudeZeroRequest = 2425;  // valid byte of record 14
inline constexpr std::size_t kReserved2472 = 2472;
inline constexpr std::size_t kReserved2473 = 2473;
inline constexpr std::size_t kGroundStartRequest = 2474;
inline constexpr std::size_t kRepositionMarker = 2475;
inline constexpr std::size_t kGroundPowerConnected = 2476;
inline constexpr std::size_t kSituationLoaded = 2477;
inline constexpr std::size_t kSituationOnGround = 2478;
inline constexpr std::size_t kRequestedPO = 2488;    // double
inline constexpr std::size_t kRequestedTO = 2496;
inline constexpr std::size_t kRequestedWDir = 2504;
inline constexpr std::size_t kRequestedWSpd = 2512;
inline constexpr std::size_t kRequestedSDir = 2520;
inline constexpr std::size_t kRequestedSSpd = 2528;

// Initial-condition indices 1 to 15.
enum InitialConditionIndex : int {
    kIcAltitude = 1,          // m
    kIcSpeed = 2,             // m/s
    kIcLatitude = 3,          // degrees north
    kIcLongitude = 4,         // degrees east
    kIcHeading = 5,           // degrees
    kIcPitch = 6,             // degrees
    kIcRoll = 7,              // degrees
    kIcFlightPath = 8,        // applied together with the speed
    kIcInstructorValue9 = 9,
    kIcFuel = 10,
    kIcStabiliserTrim = 11,
    kIcInstructorValue12 = 12,
    kIcGroundReposition = 13, // 1.0 on a ground reposition
    kIcZeroFuelMass = 14,     // kg
    kIcGroundElevation = 15,
};

// The record (0 to 15) that carries initial-condition index 1 to 15; -1 for
// any other index. Record 14 carries no index.
constexpr int InitialConditionRecord(int index) {
    constexpr int kRecordOf[16] = {-1, 2, 3, 6, 5, 4, 0, 1, 8, 9, 7, 11, 10, 15, 12, 13};
    return index >= 1 && index <= 15 ? kRecordOf[index] : -1;
}
constexpr std::size_t InitialConditionValidOffset(int record) {
    return kInitialConditionRecords + kInitialConditionRecordSize * static_cast<std::size_t>(record) + 1;
}
constexpr std::size_t InitialConditionValueOffset(int record) {
    return kInitialConditionRecords + kInitialConditionRecordSize * static_cast<std::size_t>(record) + 8;
}

// ---- Crash area, reset acknowledges, fonts ----------------------------------
inline constexpr std::size_t kCrashFlag = 2560;       // byte
inline constexpr std::size_t kCrashText = 2561;       // char[512]
inline constexpr std::size_t kCrashSource = 3073;     // char[512]
inline constexpr std::size_t kCrashTextSize = 512;
// The 16-bit acknowledge word of reset-acknowledge record i (0 to 49).
constexpr std::size_t ResetAckWord(int record) {
    return kResetAckArea + kResetAckRecordSize * static_cast<std::size_t>(record) + 2;
}
inline constexpr std::size_t kFontSizes = 3792;  // eight int32
inline constexpr int kFontSizeCount = 8;
constexpr std::size_t FontSizeAt(int i) { return kFontSizes + 4 * static_cast<std::size_t>(i); }

// ---- Start-up status area (banner) -------------------------------------------
inline constexpr std::size_t kBannerProgramName = 3876;  // char[50]
inline constexpr std::size_t kBannerStatusText = 3926;   // char[1024]
inline constexpr std::size_t kBannerDetailText = 4950;   // char[1024]
inline constexpr std::size_t kBannerOk = 5974;
inline constexpr std::size_t kBannerCaution = 5975;
inline constexpr std::size_t kBannerWarning = 5976;
inline constexpr std::size_t kBannerProgress = 5980;     // int32, percent

// ---- Simulated time, flashers ------------------------------------------------
inline constexpr std::size_t kSimUtcTime = 5988;    // int32, s since 1970
inline constexpr std::size_t kSimLocalTime = 5992;  // int32, s, time-zone shifted
inline constexpr std::size_t kHalfSecondFlasher = 5998;
inline constexpr std::size_t kOneSecondFlasher = 5999;

// ---- State words -------------------------------------------------------------
inline constexpr std::size_t kSimStateWord = 38052;      // int32
inline constexpr std::size_t kMainProgramUp = 38056;     // byte
inline constexpr std::size_t kMainInitComplete = 38057;  // byte
inline constexpr std::size_t kSimulationEnded = 38058;   // byte

// ---- Keyboard short-cut flags ------------------------------------------------
// Bytes behind the short-cut codes; the main dialog clears the first two and
// sets the third at start-up. The first is the keyboard flag of the control
// inputs: while it is set the flight controls' pedal command and the landing
// gear's tiller take the input at full authority.
inline constexpr std::size_t kKeyFlag1 = 38502;
inline constexpr std::size_t kKeyFlag2 = 38503;
inline constexpr std::size_t kKeyFlag3 = 38507;

// ---- Start-up slots ----------------------------------------------------------
constexpr std::size_t IdentSlotOffset(int slot) {
    return kIdentSlotsArea + kIdentSlotSize * static_cast<std::size_t>(slot);
}
constexpr std::size_t MessageSlotOffset(int slot) {
    return kMessageSlotsArea + kMessageSlotSize * static_cast<std::size_t>(slot);
}
inline constexpr std::size_t kIdentModelName = 0;     // char[28]
inline constexpr std::size_t kIdentVersion = 28;      // char[24]
inline constexpr std::size_t kIdentMessage = 52;      // char[24]
inline constexpr std::size_t kMessageTitle = 0;       // char[100]
inline constexpr std::size_t kMessageText = 100;      // char[512]
inline constexpr std::size_t kMessageCount = 612;     // uint32
inline constexpr std::size_t kMessageType = 620;      // int32

// ---- Debug page area ---------------------------------------------------------
inline constexpr std::size_t kDebugLines = 131698;  // 20 lines of char[24]
inline constexpr std::size_t kDebugLineSize = 24;
inline constexpr int kDebugLineCount = 20;
constexpr std::size_t DebugLineOffset(int line) {
    return kDebugLines + kDebugLineSize * static_cast<std::size_t>(line);
}
inline constexpr std::size_t kDebugSelectedPage = 132178;   // int16
inline constexpr std::size_t kDebugSelectedSubPage = 132180; // int16
inline constexpr std::size_t kDebugSubPageCount = 132182;   // int16

// ---- Init-viewer message area ------------------------------------------------
inline constexpr std::size_t kViewerErrorCounter = 132264;   // uint32
inline constexpr std::size_t kViewerMessageCounter = 132268; // uint32
inline constexpr std::size_t kViewerTitle = 132272;          // char[50]
inline constexpr std::size_t kViewerText = 132322;           // char[512]
inline constexpr std::size_t kViewerType = 132836;           // int32
inline constexpr std::size_t kViewerLine1 = 132840;          // char[512] x 4
inline constexpr std::size_t kViewerLine2 = 133352;
inline constexpr std::size_t kViewerLine3 = 133864;
inline constexpr std::size_t kViewerLine4 = 134376;
inline constexpr std::size_t kViewerErrorText1 = 134888;     // char[512] x 3
inline constexpr std::size_t kViewerErrorText2 = 135400;
inline constexpr std::size_t kViewerErrorText3 = 135912;

// ---- Debug watch area --------------------------------------------------------
inline constexpr std::size_t kWatchId = 275408;     // uint32
inline constexpr std::size_t kWatchText = 275412;   // char[128]
inline constexpr std::size_t kWatchSelection = 275540;  // int32, the plot selection, written from outside
inline constexpr std::size_t kWatchPairs = 275544;  // 20 x two uint32
inline constexpr std::size_t kWatchWords = 275704;  // 20 x uint32
inline constexpr std::size_t kWatchBytes = 275784;  // 20 x byte
inline constexpr int kWatchCount = 20;

// ---- Fields of other areas that the core runtime reads -----------------------
// The fields that the models write are declared by their writers: the flight
// model's (FlightModelOutputArea.h, flight_model_out), the THS angle
// (FlightControlSurfaceArea.h), the engines' running bytes and fuel used
// (Z26_EnginesOut.h, engines_out), the fuel on board (FuelSystemOut.h), the
// terrain's (TerrainOut.h, terrain_out), the gear on-ground and push-back bytes
// (UndercarriageOut.h, undercarriage_fields), the phase words
// (PhaseOfFlightOut.h), the annunciator supplies (AnnunciatorSupplyArea.h),
// the flight time (Z26_ClockOut.h, clock_out) and the weather's
// (WeatherOutputArea.h, weather_out). Left here are the fields no model writes.
// The copies of the terrain block's update counter and terrain value, written
// by the core runtime's terrain exchange (TerrainExchange).
inline constexpr std::size_t kTerrainUpdateCopy = 98344;  // uint32
inline constexpr std::size_t kTerrainValueCopy = 98348;   // int32
// The simulation speed factor (double, 1 to 5), written by the shell: the main
// dialog's speed-up button, limited to 1 outside the cruise.
inline constexpr std::size_t kSpeedFactor = 98480;

// ---- Narrow-body fuel record ------------------------------------------------
// Read at the narrow-body fits by the weight and balance computer, the SD's
// gross weight and the E/WD's fuel on board. No model writes it (there is no
// narrow-body fuel system), so its readers see the zero of a normal start.
inline constexpr std::size_t kNarrowFuelRecordValid = 158604;  // byte, non-zero: valid
inline constexpr std::size_t kNarrowFuelRecordState = 158608;  // int32, 1 valid
inline constexpr std::size_t kNarrowFuelRecordMass = 158616;   // float, kg

// ---- Flight-model areas and fields inside the aircraft area ------------------
inline constexpr std::size_t kAeroOutputArea = 42448;   // aerodynamic forces, moments, coefficients
inline constexpr std::size_t kAeroOutputAreaEnd = 42568;
inline constexpr std::size_t kFlightModelOutputArea = 42608;  // 400-byte record, quaternion area, position
inline constexpr std::size_t kFlightModelOutputAreaEnd = 43536;
// Output areas of the fuel system and of the pneumatic system model.
inline constexpr std::size_t kFuelSystemArea = 48168;
inline constexpr std::size_t kFuelSystemAreaEnd = 48450;
inline constexpr std::size_t kPneumaticArea = 49192;
inline constexpr std::size_t kPneumaticAreaEnd = 49943;
// The flight-control surface positions (FlightControlSurfaceArea.h), the
// air-data record (AirDataArea.h) and the engines' output areas
// (Z26_EnginesOut.h) are declared by their writers.
inline constexpr std::size_t kEngineForcesArea = 47768;  // engine forces and moments for the flight model
inline constexpr std::size_t kEngineForcesAreaEnd = kEngineForcesArea + 6 * 8;  // six doubles
inline constexpr std::size_t kGearForcesArea = 48752;    // landing-gear forces and moments
inline constexpr std::size_t kGearForcesAreaEnd = 48800;

static_assert(kAircraftArea <= kAeroOutputArea && kAeroOutputAreaEnd <= kFlightModelOutputArea &&
              kFlightModelOutputAreaEnd <= kEngineForcesArea && kEngineForcesAreaEnd <= kFuelSystemArea &&
              kFuelSystemAreaEnd <= kGearForcesArea && kGearForcesAreaEnd <= kPneumaticArea &&
              kPneumaticAreaEnd <= kAircraftAreaEnd);
static_assert(kOptionsArea <= kTerrainUpdateCopy && kSpeedFactor + 8 <= kOptionsAreaEnd);

// ---- Placing areas -------------------------------------------------------------
// The area struct `Area` (with its kOffset) inside a mapped block.
template <class Area>
inline Area* AreaAt(void* block) {
    static_assert(Area::kOffset % alignof(Area) == 0, "area misaligned in the block");
    return reinterpret_cast<Area*>(static_cast<unsigned char*>(block) + Area::kOffset);
}
template <class Area>
inline const Area* AreaAt(const void* block) {
    static_assert(Area::kOffset % alignof(Area) == 0, "area misaligned in the block");
    return reinterpret_cast<const Area*>(static_cast<const unsigned char*>(block) + Area::kOffset);
}

// ---- The map holds together ----------------------------------------------------
struct AreaSpan {
    std::size_t begin;
    std::size_t end;
};
inline constexpr AreaSpan kAreaMap[] = {
    {kVersionText, kVersionTextEnd},           {kSubAreaAddresses, kSubAreaAddressesEnd},
    {kFrameWords, kFrameWordsEnd},             {kSimControlArea, kSimControlAreaEnd},
    {kCrashArea, kCrashAreaEnd},               {kResetAckArea, kResetAckAreaEnd},
    {kFontSizesArea, kFontSizesAreaEnd},       {kStartupStatusArea, kStartupStatusAreaEnd},
    {kLampTestFlag, kLampTestFlag + 1},        {kSimTimeArea, kSimTimeAreaEnd},
    {kFlashersArea, kFlashersAreaEnd},         {kPathSlotsArea, kPathSlotsAreaEnd},
    {kStateWordsArea, kStateWordsAreaEnd},     {kMainSimAddressArea, kMainSimAddressAreaEnd},
    {kShortCutCodesArea, kShortCutCodesAreaEnd},
    {kIdentSlotsArea, kIdentSlotsAreaEnd},     {kAircraftArea, kAircraftAreaEnd},
    {kArincBusArea, kArincBusAreaEnd},         {kCockpitArea, kCockpitAreaEnd},
    {kOptionsArea, kOptionsAreaEnd},           {kMessageSlotsArea, kMessageSlotsAreaEnd},
    {kDebugPageArea, kDebugPageAreaEnd},       {kInitViewerArea, kInitViewerAreaEnd},
    {kMalfunctionArea, kMalfunctionAreaEnd},   {kUsersCounter, kUsersCounterEnd},
    {kNarrowBodyArea, kNarrowBodyAreaEnd},     {kDebugWatchArea, kDebugWatchAreaEnd},
};

constexpr bool AreasInOrderWithinBlock() {
    std::size_t last = 0;
    for (const AreaSpan& a : kAreaMap) {
        if (a.begin < last || a.end <= a.begin) return false;
        last = a.end;
    }
    return last <= kSize;
}
static_assert(AreasInOrderWithinBlock(), "generic block areas overlap or exceed the block");
static_assert(kIdentSlotsArea + kStartupSlotCount * kIdentSlotSize == kIdentSlotsAreaEnd);
static_assert(kMessageSlotsArea + kStartupSlotCount * kMessageSlotSize == kMessageSlotsAreaEnd);
static_assert(kArincBusArea + kArincBusCount * kArincBusSize == kArincBusAreaEnd);
static_assert(kResetAckArea + kResetAckRecordCount * kResetAckRecordSize == kResetAckAreaEnd);
static_assert(kFontSizes + kFontSizeCount * 4 == kFontSizesAreaEnd);
static_assert(kCrashSource + kCrashTextSize == kCrashAreaEnd);
static_assert(DebugLineOffset(kDebugLineCount) == kDebugSelectedPage);
static_assert(kWatchBytes + kWatchCount == kDebugWatchAreaEnd);
static_assert(kSize - kDebugWatchAreaEnd == 12, "the last 12 bytes stay unused");
static_assert(kJoystickConfigArea >= kNarrowBodyArea && kJoystickConfigAreaEnd <= kNarrowBodyAreaEnd);
static_assert(kKeyFlag1 >= kShortCutCodesArea && kKeyFlag3 < kShortCutCodesAreaEnd);
static_assert(kNarrowFuelRecordValid >= kNarrowBodyArea && kNarrowFuelRecordMass + 4 <= kNarrowBodyAreaEnd);

static_assert(InitialConditionRecord(kIcLatitude) == 6 && InitialConditionRecord(kIcGroundReposition) == 15 &&
              InitialConditionRecord(kIcGroundElevation) == 13 && InitialConditionRecord(0) == -1 &&
              InitialConditionRecord(16) == -1);
static_assert(InitialConditionValidOffset(InitialConditionRecord(kIcAltitude)) == 2233);
static_assert(InitialConditionValueOffset(InitialConditionRecord(kIcZeroFuelMass)) == 2400);
static_assert(InitialConditionValidOffset(14) == kAttitudeZeroRequest);
static_assert(ResetAckWord(4) == 3604);

// Record 14 is never the record of an index.
constexpr bool NoIndexUsesRecord14() {
    bool seen[16] = {};
    for (int i = 1; i <= 15; ++i) {
        int r = InitialConditionRecord(i);
        if (r < 0 || r == 14 || seen[r]) return false;
        seen[r] = true;
    }
    return true;
}
static_assert(NoIndexUsesRecord14());

}  // namespace GenericBlock
