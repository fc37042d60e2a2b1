// Written by CTcasCmptr.
#pragma once
// The TCAS outputs of the generic block (52736 to 55215): the computer's
// state, limits and resolution advisory for the displays, and the intruder
// display records that the navigation display draws.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

#pragma pack(push, 1)
// The resolution advisory as published (8 bytes).
struct TcasAdvisory {
    std::uint8_t unavailable;
    std::uint8_t active;
    std::uint8_t climb;              // the sense: 1 climb, 0 descend
    std::uint8_t clearOfTraffic;     // CLEAR OF TRAFFIC announced this step
    float targetVerticalSpeed;       // m/s, climb positive
};

// One intruder as the navigation display reads it (48 bytes).
struct TcasDisplayRecord {
    std::uint8_t displayed;          // +0: one of the nine nearest
    std::uint8_t spare1[3];
    std::uint32_t state;             // +4: as the track; 3 free, 1 gone
    char callSign[9];                // +8
    std::uint8_t climbing;           // +17: above 500 ft/min
    std::uint8_t descending;         // +18: below -500 ft/min
    std::uint8_t spare19;
    std::uint16_t tableIndex;        // +20
    std::int16_t relativeAltitude;   // +22: hundreds of feet, intruder above positive
    float latitude;                  // +24, degrees
    float longitude;                 // +28
    float closestLatitude;           // +32: the intruder at the predicted closest approach
    float closestLongitude;          // +36
    std::uint32_t threatClass;       // +40: 0 PROX, 1 RA, 2 TA, 3 OTHER
    std::uint32_t id;                // +44
};

struct TcasArea {
    static constexpr std::size_t kOffset = 52736;
    static constexpr int kDisplayRecords = 50;

    std::uint8_t trafficPresent;     // 52736
    std::uint8_t optionCopy;         // 52737
    std::uint8_t operating;          // 52738
    std::uint8_t spare52739;
    std::int32_t mode;               // 52740: 0 TA/RA, 1 TA only, 2 to 4 not operating
    std::uint8_t taOnly;             // 52744
    std::uint8_t taOrRa;             // 52745
    std::uint8_t faultShown;         // 52746
    std::uint8_t transponderSelector;  // 52747
    std::uint8_t powered;            // 52748
    std::uint8_t spare52749[3];
    double upperLimit;               // 52752, m above the own altitude
    double lowerLimit;               // 52760, m, negative
    std::int32_t trackedCount;       // 52768
    std::uint8_t spare52772[36];
    TcasAdvisory advisory;           // 52808
    TcasDisplayRecord display[kDisplayRecords];  // 52816
};
#pragma pack(pop)

namespace tcas_area_layout {
constexpr std::size_t At(std::size_t member) { return TcasArea::kOffset + member; }
using A = TcasArea;
static_assert(sizeof(TcasAdvisory) == 8 && offsetof(TcasAdvisory, targetVerticalSpeed) == 4);
static_assert(sizeof(TcasDisplayRecord) == 48);
static_assert(offsetof(TcasDisplayRecord, state) == 4 && offsetof(TcasDisplayRecord, callSign) == 8 &&
              offsetof(TcasDisplayRecord, climbing) == 17 && offsetof(TcasDisplayRecord, descending) == 18 &&
              offsetof(TcasDisplayRecord, tableIndex) == 20 && offsetof(TcasDisplayRecord, relativeAltitude) == 22 &&
              offsetof(TcasDisplayRecord, latitude) == 24 && offsetof(TcasDisplayRecord, closestLatitude) == 32 &&
              offsetof(TcasDisplayRecord, threatClass) == 40 && offsetof(TcasDisplayRecord, id) == 44);
static_assert(At(offsetof(A, mode)) == 52740 && At(offsetof(A, taOnly)) == 52744 && At(offsetof(A, faultShown)) == 52746);
static_assert(At(offsetof(A, transponderSelector)) == 52747 && At(offsetof(A, powered)) == 52748);
static_assert(At(offsetof(A, upperLimit)) == 52752 && At(offsetof(A, lowerLimit)) == 52760);
static_assert(At(offsetof(A, trackedCount)) == 52768 && At(offsetof(A, advisory)) == 52808);
static_assert(At(offsetof(A, display)) == 52816 && A::kOffset + sizeof(A) == 55216);
static_assert(A::kOffset >= GenericBlock::kAircraftArea && A::kOffset + sizeof(A) <= GenericBlock::kAircraftAreaEnd);
}  // namespace tcas_area_layout
