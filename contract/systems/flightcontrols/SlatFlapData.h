// Written by Z26_FlapSys (Z26_Sfcc, SlatFlapDrive, Ippu).
#pragma once
// The record that the parts of the slat/flap system share (the computers,
// the drives, the pick-off units and the model), the configuration codes and
// handle positions, and the slat/flap area of the generic block with its
// configuration table.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"
#include "PedestalPanelAreas.h"

// Lever positions: -1 UP, 1, 2, 3, 4 FULL.
enum FlapHandle : std::int32_t { kHandleUp = -1, kHandle1 = 1, kHandle2 = 2, kHandle3 = 3, kHandleFull = 4 };

// Configuration codes; names by Z26_FlapSys::ConfigText.
enum FlapConfig : std::int32_t {
    kConfigClean = 1,
    kConfigOne = 2,
    kConfigTwo = 3,
    kConfigThree = 4,
    kConfigFull = 5,
    kConfigOnePlusF = 16,  // "1+F": configuration 1 with flaps, low speed
    kConfigOneStar = 17,   // "1*": configuration 2 with flap load relief
    kConfigTwoStar = 18,   // "2*": configuration 3 with flap load relief
};

// One entry of the configuration table, 32 bytes.
struct FlapConfigEntry {
    double flap;     // degrees
    double slat;
    double vfe;      // m/s
    double vfeNext;  // m/s
};
inline constexpr int kConfigEntries = 8;

// One slat/flap control computer's data.
struct SfccData {
    std::uint8_t powered;
    std::uint8_t busSetUp;
    std::uint8_t airDataValid;
    std::uint8_t extending;
    std::uint8_t retracting;
    std::uint8_t onGround;
    std::int32_t handle;      // FlapHandle
    std::int32_t lastHandle;
    double vfe;               // m/s
    double vfeNext;
    std::int32_t commanded;   // FlapConfig
    std::int32_t requested;
    std::int32_t next;
    std::uint8_t slatExtend, slatRetract, slatInPosition;
    double slatTarget;        // degrees
    std::int32_t slatCode;
    std::uint8_t flapExtend, flapRetract, flapInPosition;
    double flapTarget;
    std::int32_t flapCode;
    std::uint8_t loadRelief[3];  // 1*, 2*, 3*
    std::uint8_t alphaLockArmed, alphaLockOn, alphaLockActive;
    double calibratedAirspeed;  // m/s
    double angleOfAttack;       // degrees
    std::uint8_t flapFault, slatFault, noFault;
    std::uint8_t flapSwitches[6];  // flaps above 7, 12, 20, 30 degrees, then two zero bytes
};

// A pick-off unit or position sensor: seven left and seven right slat panels,
// or the flap panels left inboard, left outboard, right inboard, right outboard.
struct PickOffData {
    std::uint8_t powered;
    std::uint8_t valid;
    double positions[14];
};

struct GearboxData {
    double rate;      // degrees per second
    double position;  // degrees
    std::uint8_t motor1Pressure;
    std::uint8_t motor2Pressure;
};

struct SlatFlapData {
    enum PickOff : int { kSlatPickOff = 0, kFlapPickOff, kSlatSensor, kFlapSensor };
    double dt;
    std::int32_t selectedConfig;
    double flapPanels[4];
    double slatPanels[14];
    double flapPosition;  // drive positions, degrees
    double slatPosition;
    SfccData sfcc[2];
    PickOffData pickOffs[4];
    GearboxData gearboxes[2];  // slats, flaps
    FlapConfigEntry table[kConfigEntries];
    std::uint8_t flapsLocked;
    std::uint8_t slatsLocked;
    std::uint8_t sfcc1FlapChannelFault;
    std::uint8_t flapBrake1, slatBrake1, flapBrake2, slatBrake2;
};

// A computer's output record in the block, at 62608 + 32 i.
struct SfccOutputRecord {
    std::int32_t handle;
    std::int32_t requested;
    std::uint8_t statusBits;
    std::uint8_t flapInPosition;
    std::uint8_t slatInPosition;
    std::uint8_t requestedIsCommanded;
    std::uint8_t busPowered;  // shown as the computer's "ARINC" flag
    std::uint8_t powered;
    std::uint8_t flapSwitches[6];  // copied by the model
    std::uint8_t spare[12];
};

struct SfccOutputArea {
    static constexpr std::size_t kOffset = 62608;
    SfccOutputRecord computer[2];
};

namespace slat_flap_fields {
inline constexpr std::size_t kArea = 61400;
inline constexpr std::size_t kOutputRecords = 62608;
inline constexpr std::size_t kSlatPosition = 62680;   // double: mean of the slat pick-off averages
inline constexpr std::size_t kFlapPosition = 62696;   // double
inline constexpr std::size_t kSlatPickOffValid = 62704;
inline constexpr std::size_t kSlatPickOffPosition = 62712;
inline constexpr std::size_t kFlapPickOffValid = 62720;
inline constexpr std::size_t kFlapPickOffPosition = 62728;
inline constexpr std::size_t kComputerData = 62736;   // 88 bytes from here
inline constexpr std::size_t kComputerDataSize = 88;
inline constexpr std::size_t kFlapBrake = 62737;
inline constexpr std::size_t kSlatBrake = 62738;
inline constexpr std::size_t kSfcc1FlapFault = 62740;
inline constexpr std::size_t kSfcc1SlatFault = 62741;
inline constexpr std::size_t kSfcc2FlapFault = 62753;
inline constexpr std::size_t kSfcc2SlatFault = 62754;
inline constexpr std::size_t kVfe = 62768;            // doubles: m/s, knots, next m/s, next knots
inline constexpr std::size_t kVfeKnots = 62776;
inline constexpr std::size_t kVfeNext = 62784;
inline constexpr std::size_t kVfeNextKnots = 62792;
inline constexpr std::size_t kDisplayVfe = 62800;     // uint32, knots
inline constexpr std::size_t kHandle = 62808;         // int32
inline constexpr std::size_t kConfigTable = 62824;    // 256 bytes
inline constexpr std::size_t kAreaEnd = kConfigTable + kConfigEntries * sizeof(FlapConfigEntry);
// Other block fields of the system.
inline constexpr std::size_t kStatusBits = 44411;
inline constexpr std::size_t kSelectedConfig = 44412;  // int32
inline constexpr std::size_t kHandleCode = 44416;      // int32
inline constexpr std::size_t kFlapFloat = 44420;       // float
inline constexpr std::size_t kSlatFloat = 44424;       // float
inline constexpr std::size_t kSlatMoving = 44435;
inline constexpr std::size_t kFlapMoving = 44436;
inline constexpr std::size_t kFlapsUp = 44438;
// The slat and flap position fault bytes; nothing writes them, their readers
// see the zero of a normal start.
inline constexpr std::size_t kSlatPositionFault = 44447;
inline constexpr std::size_t kFlapPositionFault = 44448;
inline constexpr std::size_t kSlatSetting = 55296;     // int32 0..4, then flap and combined
inline constexpr std::size_t kFlapSetting = 55300;
inline constexpr std::size_t kCombinedSetting = 55304;
// bytes UP, 1, 2, 3, FULL
inline constexpr std::size_t kFlapLever = FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent);

static_assert(sizeof(FlapConfigEntry) == 32 && sizeof(SfccOutputRecord) == 32);
static_assert(kOutputRecords + 2 * sizeof(SfccOutputRecord) <= kSlatPosition);
static_assert(kComputerData + kComputerDataSize == kConfigTable);
static_assert(kAreaEnd == 63080 && kArea >= GenericBlock::kAircraftArea);
}  // namespace slat_flap_fields
