// Written by the display-management computers (Z26_DisplaySystem) for every display unit.
#pragma once
// The display-unit records of the generic block: what the display-management
// computers leave each model step for every glass display (E/WD, both PFDs,
// both NDs with their auxiliary records, the SD) and the two PFD bus records
// of the flight-mode annunciator. Byte-exact, little-endian; lengths are
// metres, speeds metres per second, angles degrees.
//
// The records are outside input to the displays and lie at offsets that are
// not all aligned for their fields, so readers copy a whole record out of the
// block (ReadRecord) and writers copy one in (WriteRecord); no field of the
// block is ever accessed in place.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "GenericBlockMap.h"

// A value with its display status (1 normal, 2 not available, 3 red,
// 4 not shown, 5 amber, 6 test).
struct DuValue {
    float value;
    std::int32_t status;
};

// A 32-bit field that one fit fills as a float and another as an integer.
union DuNumber {
    float f;
    std::int32_t i;
};

// Header of the E/WD, PFD, ND and SD records; the bytes +13 to +15 hold the
// display unit's bit or 0 (test with (byte & bit) == bit).
struct DuHeader {
    std::uint8_t spare0[8];
    std::int32_t page;          // +8  page or mode word
    std::uint8_t format;        // +12 DU format code 0..5
    std::uint8_t powered;       // +13
    std::uint8_t dataValid;     // +14 DMC data valid
    std::uint8_t switchedOn;    // +15
};

// E/WD record (+88980). Index e is the engine, 0 or 1.
struct EwdDuRecord {
    DuHeader header;
    std::int32_t engineType;             // +16 copy of the options' engine type
    DuValue signal72[2];                 // +20
    DuValue fuelOnBoard;                 // +36 kilograms, rounded down to 10
    DuValue n2[2];                       // +44 "N2 %"
    DuValue signal73[2];                 // +60
    DuValue egt[2];                      // +76 degrees C
    DuValue fuelFlow[2];                 // +92
    DuValue n1[2];                       // +108 "N1 %"
    DuValue n1Predict[2];                // +124 "N1 Predict" or bus signal 71
    char thrustLimitMode[10];            // +140
    std::uint8_t spare150[2];
    std::int32_t thrustLimitModeStatus;  // +152
    std::uint8_t thrustLimitBlock[2][32];  // +156 copies of the FADECs' limit block values
    std::uint8_t autothrustBlockA[12];   // +220 autothrust display block, first part
    std::uint8_t autothrust;             // +232 the block's byte +12 (engine 2's EPR-mode byte, wide body)
    std::uint8_t autothrustBlockB[11];   // +233 rest of the block
    float thrustLimit;                   // +244
    float thrustLimit2;                  // +248 narrow body
    float n1RedLine;                     // +252
    std::int32_t slatFlapWord1;          // +256 copy of the slat/flap flap float
    std::int32_t slatFlapWord2;          // +260 copy of the slat/flap slat float
    float flapAngle;                     // +264
    float slatAngle;                     // +268
    DuNumber egtAmberLimit[2];           // +272 f32 narrow body, i32 wide body
    DuNumber egtRedLimit[2];             // +280
    float optionA[2];                    // +288
    float optionB[2];                    // +296
    float thrustLeverAngle[2];           // +304
    std::uint8_t flapSlatConfig;         // +312
    std::uint8_t engineStarted[2];       // +313 narrow body
    std::uint8_t slatFlapFlag1;          // +315
    std::uint8_t slatFlapFlag2;          // +316
    std::uint8_t extraSlatFlapItem;      // +317 copy of the master PRIM's alpha-floor request
    std::uint8_t spare318[2];
    float thrustLimitAreaValue;          // +320
    std::uint8_t thrustLimitAreaByte;    // +324
    std::uint8_t thrustMode;             // +325
    std::uint8_t units;                  // +326 1 when the units option byte is clear
    std::uint8_t spare327[4];
    std::uint8_t idleShown;              // +331
    std::uint8_t ground;                 // +332
    std::uint8_t spare333[3];
    std::int32_t thrustLimitWord[2];     // +336 from the FADEC areas' display state words
    std::uint8_t flapAngleValid;         // +344
    std::uint8_t slatAngleValid;         // +345
    std::uint8_t slatFlapComputer[2];    // +346
    std::uint8_t slatFlapAvailable[2];   // +348
    std::uint8_t spare350[2];
};

// The ILS station sub-record of the PFD record, from its byte +160.
struct PfdIlsRecord {
    std::uint8_t valid;      // +0 (+160) ILS receiver flag
    char ident[5];           // +1 (+161) up to 4 characters, not always terminated
    std::uint16_t distance;  // +6 (+166) DME distance, hundredths of a nautical mile
    std::uint16_t course;    // +8 (+168)
    std::uint8_t spare10[2];
    float frequency;         // +12 (+172) MHz
};

// PFD record (+89332 captain, +89604 first officer).
struct PfdDuRecord {
    DuHeader header;
    DuValue pitch;                   // +16 status 1, 4 invalid, 5 the PFDs disagree
    DuValue roll;                    // +24 status 1, 5 degraded law, 2 invalid
    DuValue heading;                 // +32
    DuValue airspeed;                // +40 computed airspeed
    DuValue altitude;                // +48
    DuValue verticalSpeed;           // +56
    DuValue radioAltitude;           // +64
    DuValue speedTrend;              // +72 speed-trend end speed
    DuValue mach;                    // +80
    DuValue maxSpeed;                // +88 maximum allowed speed
    float lowestSelectableSpeed;     // +96 -1 when not available
    float alphaProtSpeed;            // +100
    float alphaMaxSpeed;             // +104
    float fdPitch;                   // +108 flight-director bars, 90.0 hides
    float fdRoll;                    // +112
    float yawBar;                    // +116
    float sideslip;                  // +120 200.0 when not shown
    float groundElevation;           // +124 -10000.0 when not shown
    float minimumDescentAltitude;    // +128 -1.0 when none
    float decisionHeight;            // +132 -1.0 when none
    std::uint8_t spare136[4];
    float speed140;                  // +140 copy of the FCDC's overspeed speed
    std::uint16_t guidance;          // +144 guidance display bits
    std::uint16_t zero146;           // +146 always 0
    float flightPathAngle;           // +148 999.0 when not shown
    float drift;                     // +152 track minus heading, 999.0 when not shown
    std::uint8_t flightPathVector;   // +156 copy of the FCU's track / flight-path-angle reference
    std::uint8_t spare157[3];
    PfdIlsRecord ils;                // +160
    char baroReference[5];           // +176
    std::uint8_t normalLaw;          // +181
    std::uint8_t alphaSpeedsValid;   // +182
    std::uint8_t ground;             // +183
    std::uint8_t metricAltitude;     // +184 copy of the FCU's METRIC ALT byte
    std::uint8_t altitudeAlert;      // +185 the autoflight's altitude alert of the side
    std::uint8_t dhReached;          // +186
    std::uint8_t belowMinimum;       // +187
    std::uint8_t dhEntered;          // +188
    std::uint8_t spare189;
    std::uint8_t ils190;             // +190 ILS and marker flags
    std::uint8_t ils191;             // +191
    std::uint8_t ils192;             // +192
    std::uint8_t spare193[4];
    std::uint8_t landingSystem;      // +197 0, 1, 4 or 128
    std::uint8_t spare198;
    std::uint8_t trueNorth;          // +199
    std::uint16_t stickOrFms1;       // +200 side-stick pitch, or an FMS word
    std::uint16_t stickOrFms2;       // +202
    std::uint8_t stickOrFmsShown;    // +204
    std::uint8_t spare205;
    std::uint16_t fcuMach;           // +206 times 1000
    std::uint8_t zero208;            // +208
    std::uint8_t byte209;            // +209 copy of the FCU's speed managed byte
    std::uint16_t fcuSpeed;          // +210 knots
    std::uint8_t speedTargetAvailable;  // +212 copy of the FCU's speed target valid byte
    std::uint8_t speedTargetManaged;    // +213 copy of the FCU's speed managed byte
    std::uint16_t fcuAltitude;       // +214 hundreds of feet
    std::uint8_t spare216;
    std::uint8_t altitudeConstraint; // +217
    std::uint16_t selectedHeading;   // +218 copy of the FCU panel's selected heading
    std::uint8_t selectedHeadingShown;  // +220
    std::uint8_t byte221;            // +221 copy of the FCU logic's lateral managed flag
    std::uint8_t spare222[2];
    float fmsVerticalDeviation;      // +224
    std::int32_t fmsVerticalDeviationStatus;  // +228
    DuValue glideSlope;              // +232 or the FMS vertical deviation
    float characteristicSpeed[4];    // +240 -1.0 when none
    DuValue localizer;               // +256 sign inverted, or the FMS lateral deviation
    std::uint8_t tcas264;            // +264
    std::uint8_t tcas265;            // +265
    std::uint8_t tcas266;            // +266
    std::uint8_t spare267;
    DuNumber tcas268;                // +268 the TCAS advisory's target vertical speed: the RA vertical-speed limit, f32 m/s
};

// One cell of the flight-mode annunciator: a text and its attribute word.
struct FmaCell {
    char text[14];
    std::uint16_t attribute;  // +14
};

// PFD bus record (+92752, +93096): a copy of a flight-guidance area.
struct PfdBusRecord {
    std::uint8_t spare0[8];
    std::uint8_t noHealthyFmgc;     // +8 0 with a healthy FMGC, else a copy of the warning's MAN PITCH TRIM message byte
    std::uint8_t guidanceValid;     // +9
    FmaCell cells[15];              // +10 five columns of three lines
    char wideMessage[28];           // +250 not terminated when full
    std::uint16_t wideAttribute;    // +278
    char lowerMessage[28];          // +280
    std::uint16_t lowerAttribute;   // +308
    char boxedMessage[28];          // +310
    std::uint16_t boxedAttribute;   // +338
    std::uint8_t boxedShown;        // +340
    std::uint8_t spare341[3];
};

// A navigation-radio record inside the ND record.
struct NavaidRecord {
    std::uint8_t stationFlag;  // +0
    std::uint8_t shown;        // +1
    char mark[2];              // +2 "M" when manually tuned, else " "
    char ident[5];             // +4
    std::uint8_t spare9;
    std::uint16_t distance;    // +10
    std::int32_t type;         // +12
    std::int32_t word16;       // +16
    std::int32_t word20;       // +20
    std::int32_t word24;       // +24
    std::uint16_t word28;      // +28
    std::uint8_t spare30[2];
};

// The ND fields from +80 by mode.
struct NdRoseVorBody {
    std::uint16_t range;        // +80 NM
    std::uint8_t spare82[2];
    float latitude;             // +84
    float longitude;            // +88
    std::uint8_t vorByte;       // +92
    std::uint8_t vorValid;      // +93
    std::uint8_t spare94[2];
    std::int32_t vorWord96;     // +96
    char vorIdent[5];           // +100
    std::uint8_t spare105[3];
    float vorCourse;            // +108
    std::int32_t vorWord112;    // +112
    NavaidRecord navaid1;       // +116
    NavaidRecord navaid2;       // +148
};

struct NdRoseIlsBody {
    std::uint16_t range;        // +80 NM
    std::uint8_t spare82[2];
    float latitude;             // +84
    float longitude;            // +88
    std::uint8_t spare92[4];
    double ils28;               // +96 the f32 at +28 of the side's ILS record
    float ils32;                // +104 the f32 at +32 of the ILS record
    std::uint8_t spare108[4];
    std::int32_t ilsWord112;    // +112
    char ilsIdent[5];           // +116
    std::uint8_t spare121[3];
    float ilsCourse;            // +124
    std::int32_t ilsWord128;    // +128
    std::uint8_t spare132[4];
    double ilsCourseDouble;     // +136 -366.0 when the receiver is unpowered
    std::uint8_t ilsPowered;    // +144
    std::uint8_t ilsFlag;       // +145
    std::uint8_t spare146[2];
    NavaidRecord navaid1;       // +148
    NavaidRecord navaid2;       // +180
};

struct NdMapBody {              // ARC, ROSE NAV and PLAN
    NavaidRecord navaid1;       // +80
    NavaidRecord navaid2;       // +112
    double latitude;            // +144
    double longitude;           // +152
    std::uint16_t range;        // +160 NM
    std::uint8_t efisOption[5]; // +162
    std::uint8_t spare167[9];
    std::uint8_t modeFlag[3];   // +176 autoflight mode flags
    std::uint8_t spare179;
};

// ND record (+89880 + 432 x side).
struct NdDuRecord {
    DuHeader header;                 // +8 the ND mode (1 ROSE VOR, 2 ROSE ILS, 3 ARC, 4 ROSE NAV, 5 PLAN, 32)
    float heading;                   // +16 displayed heading
    std::int32_t headingStatus;      // +20
    float irHeading;                 // +24
    std::int32_t irHeadingStatus;    // +28 1 valid, 2 invalid
    DuValue groundSpeed;             // +32
    DuValue trueAirspeed;            // +40
    DuValue selectedHeading;         // +48 -999.0 when hidden
    DuValue track;                   // +56
    DuValue ilsCourse;               // +64
    float windSpeed;                 // +72 knots 0..999
    float windDirection;             // +76
    union {
        NdRoseVorBody roseVor;
        NdRoseIlsBody roseIls;
        NdMapBody map;
        std::uint8_t bytes[352];
    } body;                          // +80
};

// ND auxiliary record (+90744 + 140 x side).
struct NdAuxDuRecord {
    std::uint8_t spare0[8];
    float terrainReference;          // +8
    float verticalSpeed;             // +12
    float terrainValue;              // +16
    float speed20;                   // +20 copy of the flight model's ground speed (double)
    std::uint8_t terrainNotAvailable;  // +24
    std::uint8_t gpws[3];            // +25 the GPWS self test, terrain warning and terrain caution
    std::uint8_t zero28;             // +28
    std::uint8_t terrainShown;       // +29
    std::uint8_t modeOrRangeChanged; // +30
    std::uint8_t option31;           // +31
    std::uint8_t option32;           // +32
    std::uint8_t spare33[3];
    std::int32_t optionWord;         // +36
    std::uint8_t word48808Zero;      // +40
    std::uint8_t spare41[13];
    std::uint8_t tcas54;             // +54
    std::uint8_t tcas55;             // +55
    std::uint8_t tcas56;             // +56
    std::uint8_t tcas57;             // +57
    std::uint8_t tcas58;             // +58
    std::uint8_t tcas59;             // +59
    std::uint8_t tcas60;             // +60
    std::uint8_t spare61[3];
    std::int32_t tcasWord;           // +64
    std::int32_t intruderIndex;      // +68 0..8
    std::uint8_t intruder[48];       // +72 one TCAS intruder display record
    char chronometer[8];             // +120
    std::uint8_t otherSideOn3;       // +128
    std::uint8_t spare129[2];
    std::uint8_t atOrAboveLevel;     // +131
    std::uint8_t spare132[2];
    std::uint8_t rangeModeAgreement; // +134 99, 0 or 1
    std::uint8_t spare135[2];
    std::uint8_t positionValid;      // +137
    std::uint8_t trueNorth;          // +138
    std::uint8_t ground;             // +139
};

// The SD's permanent data line: SAT, TAT, gross weight and CG with their
// statuses (1 valid; SAT and TAT 6 invalid; GW and CG 2 invalid, GW 4 no
// computer) and the UTC time (hours 25 and minutes 61 when the clock is invalid).
struct SdPermanentData {
    float sat;                     // +20 of the SD record
    std::int32_t satStatus;        // +24
    float tat;                     // +28
    std::int32_t tatStatus;        // +32
    float grossWeight;             // +36 kilograms, a multiple of 10
    std::int32_t grossWeightStatus;  // +40
    float cg;                      // +44
    std::int32_t cgStatus;         // +48
    std::uint8_t hours;            // +52
    std::uint8_t minutes;          // +53
    std::uint8_t seconds;          // +54
    std::uint8_t spare55;
};

// SD record (+91024): the header with the SD page code at +8, the ground
// byte, the permanent data, then the page area whose layout the page code
// names (the SD formatter's page data record).
struct SdDuRecord {
    static constexpr std::size_t kPageArea = 56;
    static constexpr std::size_t kPageAreaSize = 448;

    DuHeader header;
    std::uint8_t ground;      // +16
    std::uint8_t spare17[3];
    SdPermanentData permanent;  // +20
    std::uint8_t page[kPageAreaSize];  // +56
};

namespace DuRecord {

// Areas in the generic block.
inline constexpr std::size_t kEwd = 88980;
inline constexpr std::size_t kPfd = 89332;     // + 272 x side
inline constexpr std::size_t kSpare = 89876;   // 4 bytes, not written
inline constexpr std::size_t kNd = 89880;      // + 432 x side
inline constexpr std::size_t kNdAux = 90744;   // + 140 x side
inline constexpr std::size_t kSd = 91024;
inline constexpr std::size_t kSdEnd = kSd + sizeof(SdDuRecord);  // the E/WD line areas follow

// Fields of the records that other models read directly.
// The E/WD's slat/flap configuration code (u8), following the flap lever.
inline constexpr std::size_t kEwdFlapConfig = kEwd + offsetof(EwdDuRecord, flapSlatConfig);
// The SD record's page code (i32), the page shown.
inline constexpr std::size_t kSdShownPage = kSd + offsetof(SdDuRecord, header.page);
// The SD record's page area: its first word and the bytes after it. Two
// meanings, after the page shown: on STATUS the kind of what follows (i32,
// 0 the inoperative list, 1 the status data), on the ELEC pages the start of
// the page's data.
inline constexpr std::size_t kSdPage = kSd + offsetof(SdDuRecord, page);
inline constexpr std::size_t kSdPagePayload = kSdPage + 4;
inline constexpr std::size_t kPfdBus = 92752;  // + 344 x side
inline constexpr std::size_t kPfdBusEnd = kPfdBus + 2 * sizeof(PfdBusRecord);  // the MCDU screens follow

// Display-unit bits: PFD L, PFD R, ND L, ND R, upper ECAM (E/WD), lower ECAM (SD).
inline constexpr std::uint8_t kPfdLBit = 1;
inline constexpr std::uint8_t kPfdRBit = 2;
inline constexpr std::uint8_t kNdLBit = 4;
inline constexpr std::uint8_t kNdRBit = 8;
inline constexpr std::uint8_t kEwdBit = 16;
inline constexpr std::uint8_t kSdBit = 32;

constexpr std::size_t PfdOffset(int side) { return kPfd + (side == 1 ? sizeof(PfdDuRecord) : 0); }
constexpr std::size_t NdOffset(int side) { return kNd + (side == 1 ? sizeof(NdDuRecord) : 0); }
constexpr std::size_t NdAuxOffset(int side) { return kNdAux + (side == 1 ? sizeof(NdAuxDuRecord) : 0); }
constexpr std::size_t PfdBusOffset(int side) { return kPfdBus + (side == 1 ? sizeof(PfdBusRecord) : 0); }

// The record holding the header of display unit du (0 PFD L, 1 PFD R, 2 ND L,
// 3 ND R, 4 the E/WD or upper unit, 5 the SD or lower unit).
constexpr std::size_t HeaderOffset(int du) {
    switch (du) {
        case 0: return PfdOffset(0);
        case 1: return PfdOffset(1);
        case 2: return NdOffset(0);
        case 3: return NdOffset(1);
        case 4: return kEwd;
        default: return kSd;
    }
}

// True when the header byte holds the unit's bit.
constexpr bool HasBit(std::uint8_t byte, std::uint8_t bit) { return (byte & bit) == bit; }

template <class Record>
Record ReadRecord(const void* block, std::size_t offset) {
    Record record;
    std::memcpy(&record, static_cast<const unsigned char*>(block) + offset, sizeof(Record));
    return record;
}

template <class Record>
void WriteRecord(void* block, std::size_t offset, const Record& record) {
    std::memcpy(static_cast<unsigned char*>(block) + offset, &record, sizeof(Record));
}

}  // namespace DuRecord

namespace du_record_layout {
using namespace DuRecord;

static_assert(sizeof(DuValue) == 8 && sizeof(DuNumber) == 4);
static_assert(sizeof(DuHeader) == 16 && offsetof(DuHeader, page) == 8 && offsetof(DuHeader, format) == 12 &&
              offsetof(DuHeader, powered) == 13 && offsetof(DuHeader, dataValid) == 14 &&
              offsetof(DuHeader, switchedOn) == 15);

// Areas, in block order, without gaps from the E/WD to the SD.
static_assert(kEwd + sizeof(EwdDuRecord) == kPfd);
static_assert(kPfd + 2 * sizeof(PfdDuRecord) == kSpare && kSpare + 4 == kNd);
static_assert(kNd + 2 * sizeof(NdDuRecord) == kNdAux);
static_assert(kNdAux + 2 * sizeof(NdAuxDuRecord) == kSd);
static_assert(kSdEnd == 91528 && kPfdBusEnd == 93440);
static_assert(PfdOffset(1) == 89604 && NdOffset(1) == 90312 && NdAuxOffset(1) == 90884 && PfdBusOffset(1) == 93096);
static_assert(GenericBlock::kCockpitArea <= kEwd && kPfdBusEnd <= GenericBlock::kCockpitAreaEnd);

static_assert(sizeof(EwdDuRecord) == 352);
static_assert(offsetof(EwdDuRecord, engineType) == 16 && offsetof(EwdDuRecord, signal72) == 20 &&
              offsetof(EwdDuRecord, fuelOnBoard) == 36 && offsetof(EwdDuRecord, n2) == 44 &&
              offsetof(EwdDuRecord, signal73) == 60 && offsetof(EwdDuRecord, egt) == 76 &&
              offsetof(EwdDuRecord, fuelFlow) == 92 && offsetof(EwdDuRecord, n1) == 108 &&
              offsetof(EwdDuRecord, n1Predict) == 124 && offsetof(EwdDuRecord, thrustLimitMode) == 140 &&
              offsetof(EwdDuRecord, thrustLimitModeStatus) == 152 && offsetof(EwdDuRecord, thrustLimitBlock) == 156 &&
              offsetof(EwdDuRecord, autothrustBlockA) == 220 && offsetof(EwdDuRecord, autothrust) == 232 &&
              offsetof(EwdDuRecord, autothrustBlockB) == 233 && offsetof(EwdDuRecord, thrustLimit) == 244 &&
              offsetof(EwdDuRecord, thrustLimit2) == 248 && offsetof(EwdDuRecord, n1RedLine) == 252 &&
              offsetof(EwdDuRecord, slatFlapWord1) == 256 && offsetof(EwdDuRecord, slatFlapWord2) == 260 &&
              offsetof(EwdDuRecord, flapAngle) == 264 && offsetof(EwdDuRecord, slatAngle) == 268 &&
              offsetof(EwdDuRecord, egtAmberLimit) == 272 && offsetof(EwdDuRecord, egtRedLimit) == 280 &&
              offsetof(EwdDuRecord, optionA) == 288 && offsetof(EwdDuRecord, optionB) == 296 &&
              offsetof(EwdDuRecord, thrustLeverAngle) == 304 && offsetof(EwdDuRecord, flapSlatConfig) == 312 &&
              offsetof(EwdDuRecord, engineStarted) == 313 && offsetof(EwdDuRecord, slatFlapFlag1) == 315 &&
              offsetof(EwdDuRecord, slatFlapFlag2) == 316 && offsetof(EwdDuRecord, extraSlatFlapItem) == 317 &&
              offsetof(EwdDuRecord, thrustLimitAreaValue) == 320 && offsetof(EwdDuRecord, thrustLimitAreaByte) == 324 &&
              offsetof(EwdDuRecord, thrustMode) == 325 && offsetof(EwdDuRecord, units) == 326 &&
              offsetof(EwdDuRecord, idleShown) == 331 && offsetof(EwdDuRecord, ground) == 332 &&
              offsetof(EwdDuRecord, thrustLimitWord) == 336 && offsetof(EwdDuRecord, flapAngleValid) == 344 &&
              offsetof(EwdDuRecord, slatAngleValid) == 345 && offsetof(EwdDuRecord, slatFlapComputer) == 346 &&
              offsetof(EwdDuRecord, slatFlapAvailable) == 348);

static_assert(sizeof(PfdIlsRecord) == 16 && offsetof(PfdIlsRecord, ident) == 1 &&
              offsetof(PfdIlsRecord, distance) == 6 && offsetof(PfdIlsRecord, course) == 8 &&
              offsetof(PfdIlsRecord, frequency) == 12);

static_assert(sizeof(PfdDuRecord) == 272);
static_assert(offsetof(PfdDuRecord, pitch) == 16 && offsetof(PfdDuRecord, roll) == 24 &&
              offsetof(PfdDuRecord, heading) == 32 && offsetof(PfdDuRecord, airspeed) == 40 &&
              offsetof(PfdDuRecord, altitude) == 48 && offsetof(PfdDuRecord, verticalSpeed) == 56 &&
              offsetof(PfdDuRecord, radioAltitude) == 64 && offsetof(PfdDuRecord, speedTrend) == 72 &&
              offsetof(PfdDuRecord, mach) == 80 && offsetof(PfdDuRecord, maxSpeed) == 88 &&
              offsetof(PfdDuRecord, lowestSelectableSpeed) == 96 && offsetof(PfdDuRecord, alphaProtSpeed) == 100 &&
              offsetof(PfdDuRecord, alphaMaxSpeed) == 104 && offsetof(PfdDuRecord, fdPitch) == 108 &&
              offsetof(PfdDuRecord, fdRoll) == 112 && offsetof(PfdDuRecord, yawBar) == 116 &&
              offsetof(PfdDuRecord, sideslip) == 120 && offsetof(PfdDuRecord, groundElevation) == 124 &&
              offsetof(PfdDuRecord, minimumDescentAltitude) == 128 && offsetof(PfdDuRecord, decisionHeight) == 132 &&
              offsetof(PfdDuRecord, speed140) == 140 && offsetof(PfdDuRecord, guidance) == 144 &&
              offsetof(PfdDuRecord, zero146) == 146 && offsetof(PfdDuRecord, flightPathAngle) == 148 &&
              offsetof(PfdDuRecord, drift) == 152 && offsetof(PfdDuRecord, flightPathVector) == 156 &&
              offsetof(PfdDuRecord, ils) == 160 && offsetof(PfdDuRecord, baroReference) == 176 &&
              offsetof(PfdDuRecord, normalLaw) == 181 && offsetof(PfdDuRecord, alphaSpeedsValid) == 182 &&
              offsetof(PfdDuRecord, ground) == 183 && offsetof(PfdDuRecord, metricAltitude) == 184 &&
              offsetof(PfdDuRecord, altitudeAlert) == 185 && offsetof(PfdDuRecord, dhReached) == 186 &&
              offsetof(PfdDuRecord, belowMinimum) == 187 && offsetof(PfdDuRecord, dhEntered) == 188 &&
              offsetof(PfdDuRecord, ils190) == 190 && offsetof(PfdDuRecord, ils191) == 191 &&
              offsetof(PfdDuRecord, ils192) == 192 && offsetof(PfdDuRecord, landingSystem) == 197 &&
              offsetof(PfdDuRecord, trueNorth) == 199 && offsetof(PfdDuRecord, stickOrFms1) == 200 &&
              offsetof(PfdDuRecord, stickOrFms2) == 202 && offsetof(PfdDuRecord, stickOrFmsShown) == 204 &&
              offsetof(PfdDuRecord, fcuMach) == 206 && offsetof(PfdDuRecord, zero208) == 208 &&
              offsetof(PfdDuRecord, byte209) == 209 && offsetof(PfdDuRecord, fcuSpeed) == 210 &&
              offsetof(PfdDuRecord, speedTargetAvailable) == 212 && offsetof(PfdDuRecord, speedTargetManaged) == 213 &&
              offsetof(PfdDuRecord, fcuAltitude) == 214 && offsetof(PfdDuRecord, altitudeConstraint) == 217 &&
              offsetof(PfdDuRecord, selectedHeading) == 218 && offsetof(PfdDuRecord, selectedHeadingShown) == 220 &&
              offsetof(PfdDuRecord, byte221) == 221 && offsetof(PfdDuRecord, fmsVerticalDeviation) == 224 &&
              offsetof(PfdDuRecord, fmsVerticalDeviationStatus) == 228 && offsetof(PfdDuRecord, glideSlope) == 232 &&
              offsetof(PfdDuRecord, characteristicSpeed) == 240 && offsetof(PfdDuRecord, localizer) == 256 &&
              offsetof(PfdDuRecord, tcas264) == 264 && offsetof(PfdDuRecord, tcas265) == 265 &&
              offsetof(PfdDuRecord, tcas266) == 266 && offsetof(PfdDuRecord, tcas268) == 268);
// The ILS block's frequency is the record's +172.
static_assert(offsetof(PfdDuRecord, ils) + offsetof(PfdIlsRecord, frequency) == 172 &&
              offsetof(PfdDuRecord, ils) + offsetof(PfdIlsRecord, distance) == 166);

static_assert(sizeof(FmaCell) == 16 && offsetof(FmaCell, attribute) == 14);
static_assert(sizeof(PfdBusRecord) == 344);
static_assert(offsetof(PfdBusRecord, noHealthyFmgc) == 8 && offsetof(PfdBusRecord, guidanceValid) == 9 &&
              offsetof(PfdBusRecord, cells) == 10 && offsetof(PfdBusRecord, wideMessage) == 250 &&
              offsetof(PfdBusRecord, wideAttribute) == 278 && offsetof(PfdBusRecord, lowerMessage) == 280 &&
              offsetof(PfdBusRecord, lowerAttribute) == 308 && offsetof(PfdBusRecord, boxedMessage) == 310 &&
              offsetof(PfdBusRecord, boxedAttribute) == 338 && offsetof(PfdBusRecord, boxedShown) == 340);

static_assert(sizeof(NavaidRecord) == 32 && offsetof(NavaidRecord, shown) == 1 && offsetof(NavaidRecord, mark) == 2 &&
              offsetof(NavaidRecord, ident) == 4 && offsetof(NavaidRecord, distance) == 10 &&
              offsetof(NavaidRecord, type) == 12 && offsetof(NavaidRecord, word16) == 16 &&
              offsetof(NavaidRecord, word20) == 20 && offsetof(NavaidRecord, word24) == 24 &&
              offsetof(NavaidRecord, word28) == 28);

static_assert(sizeof(NdDuRecord) == 432);
constexpr std::size_t kNdBody = offsetof(NdDuRecord, body);
static_assert(offsetof(NdDuRecord, heading) == 16 && offsetof(NdDuRecord, headingStatus) == 20 &&
              offsetof(NdDuRecord, irHeading) == 24 && offsetof(NdDuRecord, irHeadingStatus) == 28 &&
              offsetof(NdDuRecord, groundSpeed) == 32 && offsetof(NdDuRecord, trueAirspeed) == 40 &&
              offsetof(NdDuRecord, selectedHeading) == 48 && offsetof(NdDuRecord, track) == 56 &&
              offsetof(NdDuRecord, ilsCourse) == 64 && offsetof(NdDuRecord, windSpeed) == 72 &&
              offsetof(NdDuRecord, windDirection) == 76 && kNdBody == 80);
static_assert(kNdBody + offsetof(NdRoseVorBody, latitude) == 84 && kNdBody + offsetof(NdRoseVorBody, longitude) == 88 &&
              kNdBody + offsetof(NdRoseVorBody, vorByte) == 92 && kNdBody + offsetof(NdRoseVorBody, vorValid) == 93 &&
              kNdBody + offsetof(NdRoseVorBody, vorWord96) == 96 && kNdBody + offsetof(NdRoseVorBody, vorIdent) == 100 &&
              kNdBody + offsetof(NdRoseVorBody, vorCourse) == 108 &&
              kNdBody + offsetof(NdRoseVorBody, vorWord112) == 112 &&
              kNdBody + offsetof(NdRoseVorBody, navaid1) == 116 && kNdBody + offsetof(NdRoseVorBody, navaid2) == 148);
static_assert(kNdBody + offsetof(NdRoseIlsBody, latitude) == 84 && kNdBody + offsetof(NdRoseIlsBody, ils28) == 96 &&
              kNdBody + offsetof(NdRoseIlsBody, ils32) == 104 && kNdBody + offsetof(NdRoseIlsBody, ilsWord112) == 112 &&
              kNdBody + offsetof(NdRoseIlsBody, ilsIdent) == 116 && kNdBody + offsetof(NdRoseIlsBody, ilsCourse) == 124 &&
              kNdBody + offsetof(NdRoseIlsBody, ilsWord128) == 128 &&
              kNdBody + offsetof(NdRoseIlsBody, ilsCourseDouble) == 136 &&
              kNdBody + offsetof(NdRoseIlsBody, ilsPowered) == 144 && kNdBody + offsetof(NdRoseIlsBody, ilsFlag) == 145 &&
              kNdBody + offsetof(NdRoseIlsBody, navaid1) == 148 && kNdBody + offsetof(NdRoseIlsBody, navaid2) == 180);
static_assert(kNdBody + offsetof(NdMapBody, navaid2) == 112 && kNdBody + offsetof(NdMapBody, latitude) == 144 &&
              kNdBody + offsetof(NdMapBody, longitude) == 152 && kNdBody + offsetof(NdMapBody, range) == 160 &&
              kNdBody + offsetof(NdMapBody, efisOption) == 162 && kNdBody + offsetof(NdMapBody, modeFlag) == 176);
static_assert(kNd % alignof(NdDuRecord) == 0 && NdOffset(1) % alignof(NdDuRecord) == 0);

static_assert(sizeof(NdAuxDuRecord) == 140);
static_assert(offsetof(NdAuxDuRecord, terrainReference) == 8 && offsetof(NdAuxDuRecord, verticalSpeed) == 12 &&
              offsetof(NdAuxDuRecord, terrainValue) == 16 && offsetof(NdAuxDuRecord, speed20) == 20 &&
              offsetof(NdAuxDuRecord, terrainNotAvailable) == 24 && offsetof(NdAuxDuRecord, gpws) == 25 &&
              offsetof(NdAuxDuRecord, zero28) == 28 && offsetof(NdAuxDuRecord, terrainShown) == 29 &&
              offsetof(NdAuxDuRecord, modeOrRangeChanged) == 30 && offsetof(NdAuxDuRecord, option31) == 31 &&
              offsetof(NdAuxDuRecord, option32) == 32 && offsetof(NdAuxDuRecord, optionWord) == 36 &&
              offsetof(NdAuxDuRecord, word48808Zero) == 40 && offsetof(NdAuxDuRecord, tcas54) == 54 &&
              offsetof(NdAuxDuRecord, tcas60) == 60 && offsetof(NdAuxDuRecord, tcasWord) == 64 &&
              offsetof(NdAuxDuRecord, intruderIndex) == 68 && offsetof(NdAuxDuRecord, intruder) == 72 &&
              offsetof(NdAuxDuRecord, chronometer) == 120 && offsetof(NdAuxDuRecord, otherSideOn3) == 128 &&
              offsetof(NdAuxDuRecord, atOrAboveLevel) == 131 && offsetof(NdAuxDuRecord, rangeModeAgreement) == 134 &&
              offsetof(NdAuxDuRecord, positionValid) == 137 && offsetof(NdAuxDuRecord, trueNorth) == 138 &&
              offsetof(NdAuxDuRecord, ground) == 139);

static_assert(sizeof(SdPermanentData) == 36 && offsetof(SdPermanentData, hours) == 32);
static_assert(sizeof(SdDuRecord) == 504 && offsetof(SdDuRecord, ground) == 16 &&
              offsetof(SdDuRecord, permanent) == 20 && offsetof(SdDuRecord, page) == SdDuRecord::kPageArea);
static_assert(offsetof(SdDuRecord, permanent) + offsetof(SdPermanentData, grossWeight) == 36 &&
              offsetof(SdDuRecord, permanent) + offsetof(SdPermanentData, cgStatus) == 48);
}  // namespace du_record_layout
