#pragma once
// One airway as it is loaded from the airway file, and the requests of the
// airway and intercept searches.
#include <cstdint>

#include "FixRecord.h"

struct AirwayWaypoint {
    int32_t databaseIndex;  // as the airway file gives it; -1 in an unused entry
    char name[12];          // at most 9 characters
    double latitude;
    double longitude;
    uint8_t highLevel;  // 1 when the level field begins with 'h'
};

struct AirwayBlock {
    static constexpr int kMaxWaypoints = 200;
    int32_t lastIndex;  // position of the last waypoint stored
    int32_t region;     // region code 1..10, 11 none
    char name[16];      // at most 9 characters
    AirwayWaypoint waypoints[kMaxWaypoints];
};

// Region codes of the airway file.
enum AirwayRegion : int32_t {
    kRegionUsa = 1,
    kRegionEur = 2,
    kRegionSpa = 3,
    kRegionAfr = 4,
    kRegionCan = 5,
    kRegionPac = 6,
    kRegionEeu = 7,
    kRegionMes = 8,
    kRegionLam = 9,
    kRegionSam = 10,
    kRegionNone = 11,
};

struct AirwayRequest {
    const char* path;
    char airway[16];
    char waypoint[16];   // FindAirwayWith, and "from" of FindAirwayBetween
    char waypoint2[16];  // "to" of FindAirwayBetween
    int32_t region;      // FindAirwayInRegion
};

struct InterceptRequest {
    const char* path;
    char airway[16];
    char airway2[16];
    int32_t region;
    FixRecord* result;
};
