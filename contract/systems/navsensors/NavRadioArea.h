// Written by CNavRadioSystem.
#pragma once
// The navigation radio area of the generic block (51272 to 52255), written
// by the navigation radio system: receiver power flags, marker lamps, the
// bearing pointers of each navigation display, the VOR records, the ILS area
// and its per-side copies, the radio tuning records and the receiver status
// records. All distances in NM x 100 are truncated.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct NavPointerRecord {
    std::uint8_t spare0;
    std::uint8_t valid;        // +1
    std::uint8_t spare2[2];
    char ident[5];             // +4
    std::uint8_t spare9;
    std::uint16_t distanceNm;  // +10, NM x 100
    std::uint8_t spare12[4];
    float bearing;             // +16, degrees
    float frequency;           // +20
    std::int32_t stationIndex; // +24
    std::uint8_t spare28[4];
};

struct VorRecord {
    std::uint8_t spare0;
    std::uint8_t inRange;        // +1
    std::uint8_t toFlag;         // +2
    char ident[5];               // +3
    std::uint16_t selectedCourse;  // +8, degrees magnetic
    std::uint8_t spare10[2];
    float deviation;             // +12, degrees
    float distanceNm;            // +16, NM x 100
    float frequency;             // +20, MHz
};

// 51480 to 51523.
struct IlsAreaRecord {
    std::uint8_t valid;           // 51480
    char ident[5];                // 51481
    std::uint16_t distanceNm;     // 51486, NM x 100
    float frequency;              // 51488, MHz
    std::int32_t stationIndex;    // 51492
    std::uint16_t selectedCourse; // 51496, magnetic
    std::uint8_t spare[2];
    float distance;               // 51500, m to the threshold
    float localiserDeviation;     // 51504, degrees
    float glideSlopeDeviation;    // 51508, degrees, positive above
    float selectedCourseValue;    // 51512, magnetic
    float glideSlopeAngle;        // 51516
    std::uint8_t validCopy[2];    // 51520
    std::uint8_t spare2[2];
};

struct NavTuningRecord {
    float vorFrequency[2];   // side k writes element k
    float adfFrequency[2];
    float ilsFrequency;
    std::uint32_t vorCourse[2];
    std::uint32_t ilsCourse;
};

struct SideIlsRecord {
    std::uint8_t powered;  // the side's ILS power byte of the previous step
    std::uint8_t inRange;
    std::uint8_t spare[2];
    IlsAreaRecord ils;     // the ILS area, with the side's own distance, deviations and course
};

struct ReceiverStatusRecord {
    std::uint8_t spare0[16];
    double bearing;   // +16, degrees
    double distance;  // +24, m
    float frequency;  // +32
    std::uint8_t spare36[6];
    std::uint8_t inRange;       // +42
    std::uint8_t powered;       // +43
    std::uint8_t bearingValid;  // +44
    char ident[5];              // +45
    std::uint8_t spare50[6];
};

struct NavRadioArea {
    static constexpr std::size_t kOffset = 51272;
    // The area's end, where the phase-of-flight words begin (another field,
    // phase_of_flight::kGeneralPhase).
    static constexpr std::size_t kEnd = 52256;
    // Pointer modes.
    enum PointerMode : std::uint32_t { kAdf = 0, kVor = 1, kOff = 4 };
    // The distance to the localiser antenna (double, m), outside the area.
    static constexpr std::size_t kLocaliserDistance = 98504;

    // Power flags: per side ADF, VOR, ILS, DME, one spare.
    std::uint8_t adfPowered1, vorPowered1, ilsPowered1, dmePowered1, spare51276;
    std::uint8_t adfPowered2, vorPowered2, ilsPowered2, dmePowered2, spare51281;
    std::uint8_t tuningFlag[2];      // 51282: copies of the tuning blocks' byte 12
    std::uint8_t middleMarker;       // 51284
    std::uint8_t outerMarker;        // 51285
    std::uint8_t spare51286[2];
    std::uint32_t pointerMode[2][2]; // 51288: side, pointer
    NavPointerRecord pointer[2][2];  // 51304
    VorRecord vor[2];                // 51432
    IlsAreaRecord ils;               // 51480
    float ilsRunwayElevation;        // 51524: m, -1 when not valid
    float ilsDistanceValue;          // 51528: m x 100, 100000 when not valid
    NavTuningRecord tuning[2];       // 51532
    SideIlsRecord sideIls[2];        // 51596
    std::uint8_t spare51692[4];
    ReceiverStatusRecord vorStatus[2];  // 51696
    ReceiverStatusRecord ilsStatus[2];  // 51808
    ReceiverStatusRecord adfStatus[2];  // 51920
    ReceiverStatusRecord dmeStatus[2];  // 52032
    std::uint8_t spare52144[kEnd - 52144];
};

namespace nav_radio_layout {
constexpr std::size_t At(std::size_t member) { return NavRadioArea::kOffset + member; }
using A = NavRadioArea;
static_assert(sizeof(NavPointerRecord) == 32 && offsetof(NavPointerRecord, distanceNm) == 10 &&
              offsetof(NavPointerRecord, bearing) == 16 && offsetof(NavPointerRecord, stationIndex) == 24);
static_assert(sizeof(VorRecord) == 24 && offsetof(VorRecord, selectedCourse) == 8 && offsetof(VorRecord, deviation) == 12);
static_assert(sizeof(IlsAreaRecord) == 44 && offsetof(IlsAreaRecord, distance) == 20);
static_assert(sizeof(NavTuningRecord) == 32 && offsetof(NavTuningRecord, vorCourse) == 20);
static_assert(sizeof(SideIlsRecord) == 48);
static_assert(sizeof(ReceiverStatusRecord) == 56 && offsetof(ReceiverStatusRecord, bearing) == 16 &&
              offsetof(ReceiverStatusRecord, inRange) == 42 && offsetof(ReceiverStatusRecord, ident) == 45);
static_assert(At(offsetof(A, adfPowered2)) == 51277 && At(offsetof(A, tuningFlag)) == 51282);
static_assert(At(offsetof(A, middleMarker)) == 51284 && At(offsetof(A, pointerMode)) == 51288);
static_assert(At(offsetof(A, pointer)) == 51304 && At(offsetof(A, vor)) == 51432 && At(offsetof(A, ils)) == 51480);
static_assert(At(offsetof(A, ils) + offsetof(IlsAreaRecord, distanceNm)) == 51486);
static_assert(At(offsetof(A, ils) + offsetof(IlsAreaRecord, localiserDeviation)) == 51504);
static_assert(At(offsetof(A, ils) + offsetof(IlsAreaRecord, validCopy)) == 51520);
static_assert(At(offsetof(A, ilsRunwayElevation)) == 51524 && At(offsetof(A, tuning)) == 51532);
static_assert(At(offsetof(A, sideIls)) == 51596 && At(offsetof(A, vorStatus)) == 51696);
static_assert(At(offsetof(A, ilsStatus)) == 51808 && At(offsetof(A, adfStatus)) == 51920 &&
              At(offsetof(A, dmeStatus)) == 52032);
static_assert(sizeof(A) == A::kEnd - A::kOffset && A::kOffset % alignof(A) == 0);
static_assert(A::kOffset >= GenericBlock::kAircraftArea && A::kEnd <= GenericBlock::kAircraftAreaEnd);
}  // namespace nav_radio_layout
