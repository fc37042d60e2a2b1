// Written by Trafficore (the traffic program).
#pragma once
// The traffic table of the "VisualInterface" block (192 to 12207), written by
// the traffic program: the record count, the table's update counter, the
// traffic status, the TCAS aural request and 150 traffic records.
#include <cstddef>
#include <cstdint>

#include "VisualBlockMap.h"

// One aircraft of the traffic (80 bytes).
struct TrafficRecord {
    static constexpr int kCallSignLength = 8;  // characters before the terminator

    char callSign[12];           // +0, NUL-terminated when the writer keeps to 8 characters
    std::uint32_t id;            // +12, 0 = none
    double latitude;             // +16, degrees
    double longitude;            // +24, degrees
    double altitude;             // +32, m
    double altitudeCopy;         // +40
    double verticalSpeed;        // +48, m/s, climb positive
    double spare56;              // +56
    double speed;                // +64, only tested for being above 0
    std::int32_t updateCounter;  // +72, the aircraft's own
    std::uint8_t exclude;        // +76, set: not tracked
    std::uint8_t spare77[3];
};

struct TrafficTableArea {
    static constexpr std::size_t kOffset = VisualBlock::kTrafficCount;
    static constexpr int kRecordCount = VisualBlock::kTrafficRecordCount;
    static constexpr int kMaxCount = 149;

    std::int32_t count;          // 192, at most 149
    std::int32_t updateCounter;  // 196
    std::int32_t status;         // 200
    std::int32_t auralRequest;   // 204, TCAS message for the traffic program
    TrafficRecord records[kRecordCount];  // 208
};

namespace traffic_table_layout {
namespace vb = VisualBlock;
constexpr std::size_t At(std::size_t member) { return TrafficTableArea::kOffset + member; }
static_assert(sizeof(TrafficRecord) == vb::kTrafficRecordSize);
static_assert(offsetof(TrafficRecord, id) == 12 && offsetof(TrafficRecord, latitude) == vb::kTrafficLatitude &&
              offsetof(TrafficRecord, longitude) == vb::kTrafficLongitude &&
              offsetof(TrafficRecord, altitude) == vb::kTrafficAltitude &&
              offsetof(TrafficRecord, verticalSpeed) == vb::kTrafficVerticalSpeed &&
              offsetof(TrafficRecord, speed) == vb::kTrafficSpeed && offsetof(TrafficRecord, updateCounter) == 72 &&
              offsetof(TrafficRecord, exclude) == 76);
static_assert(At(offsetof(TrafficTableArea, updateCounter)) == vb::kTrafficUpdateCounter);
static_assert(At(offsetof(TrafficTableArea, status)) == vb::kTrafficStatus);
static_assert(At(offsetof(TrafficTableArea, auralRequest)) == vb::kTcasAuralRequest);
static_assert(At(offsetof(TrafficTableArea, records)) == vb::kTrafficRecords);
static_assert(TrafficTableArea::kOffset + sizeof(TrafficTableArea) == vb::kTrafficClearArea);
static_assert(TrafficTableArea::kOffset % alignof(TrafficTableArea) == 0 && vb::kTrafficClearArea == 12208);
}  // namespace traffic_table_layout
