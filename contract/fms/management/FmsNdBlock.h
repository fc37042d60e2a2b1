// Written by CDualFmc (CDualFmcNd) for the navigation displays.
#pragma once
// The flight-management data of the navigation display (95560 to 96103): the
// TO waypoint summary, markers, holds and the one waypoint record sent per
// two runs, from which the display rebuilds the plans. The display copies
// 95560 to 95919 and the waypoint record in one piece each.
#include <cstddef>
#include <cstdint>

#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"

#pragma pack(push, 1)
// One waypoint of the active or the secondary plan (168 bytes).
struct FmsNdWaypointRecord {
    std::uint16_t uniqueId;  // +0
    std::uint16_t index;     // +2: active slots 0..nA-1, then secondary slots from nA
    char ident[10];          // +4
    std::uint8_t spare14[2];
    float latitude;        // +16
    float longitude;       // +20
    float savedLatitude;   // +24
    float savedLongitude;  // +28
    std::uint8_t offsetApplied;  // +32: active plan only
    std::uint8_t spare33[3];
    std::uint16_t course;    // +36
    std::uint16_t distance;  // +38: from the start
    std::uint8_t spare40;
    char eta[7];       // +41: "#" and the ETA text
    char altitude[8];  // +48: constraint text
    char speed[5];     // +56
    std::uint8_t spare61[3];
    float auxValue;        // +64
    float auxPosition[6];  // +68: three longitude/latitude pairs
    std::uint8_t auxFlag;  // +92
    std::uint8_t spare93[3];
    std::uint32_t type;  // +96: waypoint type (active plan) or symbol character (secondary plan)
    std::uint8_t spare100[4];
    std::uint8_t special[64];  // +104
};

struct FmsNdBlock {
    static constexpr std::size_t kOffset = FmsTargetBlock::kEnd;
    // The block's end, where the standby instruments' record begins (another
    // area, StandbyRecord::kOffset).
    static constexpr std::size_t kEnd = 96104;

    std::uint8_t spare95560[8];
    std::uint16_t toUniqueId;  // 95568
    std::uint8_t spare95570[2];
    char toIdent[10];  // 95572: "PPOS" for a discontinuity
    std::uint8_t spare95582[22];
    std::uint16_t toCourse;    // 95604: degrees
    std::uint16_t toDistance;  // 95606: tenths of a nautical mile
    std::uint8_t trueNorth;    // 95608
    char toEta[7];             // 95609
    char toAltitude[8];        // 95616
    char toSpeed[5];           // 95624
    std::uint8_t spare95629[107];
    float firstPair[2];  // 95736
    std::uint8_t firstPairValid;  // 95744
    std::uint8_t spare95745[15];
    float secondPair[2];  // 95760
    std::uint8_t secondPairValid;  // 95768
    std::uint8_t spare95769[3];
    float levelOffLatitude;   // 95772: 91.0 when none
    float levelOffLongitude;  // 95776: 181.0 when none
    std::int32_t levelOffKind;  // 95780: 0 climb, 1 descent, 2 none
    std::uint8_t displayRecord[48];  // 95784
    std::uint16_t waypointCount;  // 95832: active plus secondary
    std::uint16_t fromId;         // 95834
    std::uint16_t toId;           // 95836
    std::uint8_t spare95838[2];
    float lateralOffset;  // 95840: m ahead
    std::uint32_t approachType;  // 95844
    std::uint8_t approachSelection[4];  // 95848: three runway characters and a 0
    float predictedLongitude;  // 95852: 181.0 when none
    float predictedLatitude;   // 95856: 91.0 when none
    float interceptLongitude;  // 95860
    float interceptLatitude;   // 95864
    std::uint32_t routeChangeCounter;  // 95868
    std::uint8_t directToUpdate;       // 95872
    std::uint8_t spare95873;
    std::uint8_t pageFlag[2];  // 95874: the side shows a page of id 76..103
    std::uint32_t holdState;   // 95876: 8 when not in a hold
    std::uint8_t holdGeometry[36];  // 95880
    std::uint8_t spare95916[12];
    std::uint32_t recordChangeCounter;  // 95928
    std::uint8_t spare95932[4];
    FmsNdWaypointRecord waypoint;  // 95936
};
#pragma pack(pop)

namespace fms_nd_layout {
constexpr std::size_t At(std::size_t member) { return FmsNdBlock::kOffset + member; }
static_assert(sizeof(FmsNdWaypointRecord) == 168);
static_assert(offsetof(FmsNdWaypointRecord, latitude) == 16 && offsetof(FmsNdWaypointRecord, offsetApplied) == 32);
static_assert(offsetof(FmsNdWaypointRecord, course) == 36 && offsetof(FmsNdWaypointRecord, eta) == 41);
static_assert(offsetof(FmsNdWaypointRecord, altitude) == 48 && offsetof(FmsNdWaypointRecord, speed) == 56);
static_assert(offsetof(FmsNdWaypointRecord, auxValue) == 64 && offsetof(FmsNdWaypointRecord, auxFlag) == 92);
static_assert(offsetof(FmsNdWaypointRecord, type) == 96 && offsetof(FmsNdWaypointRecord, special) == 104);
static_assert(At(offsetof(FmsNdBlock, toUniqueId)) == 95568 && At(offsetof(FmsNdBlock, toIdent)) == 95572);
static_assert(At(offsetof(FmsNdBlock, toCourse)) == 95604 && At(offsetof(FmsNdBlock, trueNorth)) == 95608);
static_assert(At(offsetof(FmsNdBlock, toEta)) == 95609 && At(offsetof(FmsNdBlock, toAltitude)) == 95616);
static_assert(At(offsetof(FmsNdBlock, toSpeed)) == 95624 && At(offsetof(FmsNdBlock, firstPair)) == 95736);
static_assert(At(offsetof(FmsNdBlock, firstPairValid)) == 95744 && At(offsetof(FmsNdBlock, secondPair)) == 95760);
static_assert(At(offsetof(FmsNdBlock, levelOffLatitude)) == 95772 && At(offsetof(FmsNdBlock, levelOffKind)) == 95780);
static_assert(At(offsetof(FmsNdBlock, displayRecord)) == 95784 && At(offsetof(FmsNdBlock, waypointCount)) == 95832);
static_assert(At(offsetof(FmsNdBlock, lateralOffset)) == 95840 && At(offsetof(FmsNdBlock, approachType)) == 95844);
static_assert(At(offsetof(FmsNdBlock, approachSelection)) == 95848 && At(offsetof(FmsNdBlock, predictedLongitude)) == 95852);
static_assert(At(offsetof(FmsNdBlock, interceptLatitude)) == 95864 && At(offsetof(FmsNdBlock, routeChangeCounter)) == 95868);
static_assert(At(offsetof(FmsNdBlock, directToUpdate)) == 95872 && At(offsetof(FmsNdBlock, pageFlag)) == 95874);
static_assert(At(offsetof(FmsNdBlock, holdState)) == 95876 && At(offsetof(FmsNdBlock, holdGeometry)) == 95880);
static_assert(At(offsetof(FmsNdBlock, recordChangeCounter)) == 95928 && At(offsetof(FmsNdBlock, waypoint)) == 95936);
static_assert(At(sizeof(FmsNdBlock)) == FmsNdBlock::kEnd);
static_assert(FmsNdBlock::kEnd <= GenericBlock::kCockpitAreaEnd);
}  // namespace fms_nd_layout
