#pragma once
// The navaid record: the form in which the navaid table, the receivers, the
// waypoint lookup, the radio tuning and the displays pass navaids.
#include <cstdint>

struct NavAid {
    char name[27];
    char ident[5];  // ident searches compare its first 4 characters
    int32_t type;   // kNdb, kIls, kVor or kFix
    double latitude;
    double longitude;
    int32_t elevation;
    int32_t frequency;  // x 100: MHz for a VOR or ILS, kHz for an NDB
    int32_t course;
    int32_t range;  // nautical miles
    int32_t reserved;
    int32_t index;

    static constexpr int32_t kNdb = 1;
    static constexpr int32_t kIls = 2;
    static constexpr int32_t kVor = 3;
    static constexpr int32_t kFix = 20;
};
