// Written by Z26_Gps.
#pragma once
// The GPS outputs in the generic block: a valid byte per receiver and six
// receiver records in three pairs, (GPS 1, GPS 2), (GPS 2, GPS 1) and
// (GPS 1, GPS 2), so that ADIRU u finds its primary receiver in record 2u
// and the other one in record 2u + 1.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct GpsRecord {
    double latitude;   // degrees
    double longitude;  // degrees
    double altitude;   // m
    double quality;    // figure of merit, 0 when not valid
    std::uint8_t valid;
    std::uint8_t fail;
    std::uint8_t spare[6];
};

struct GpsArea {
    static constexpr std::size_t kOffset = 58264;
    static constexpr int kRecordCount = 6;

    std::uint8_t valid[2];  // GPS 1, GPS 2 valid and not failed
    std::uint8_t spare[6];
    GpsRecord records[kRecordCount];
};

namespace gps_layout {
static_assert(sizeof(GpsRecord) == 40);
static_assert(offsetof(GpsRecord, quality) == 24 && offsetof(GpsRecord, valid) == 32 && offsetof(GpsRecord, fail) == 33);
static_assert(GpsArea::kOffset + offsetof(GpsArea, records) == 58272);
static_assert(GpsArea::kOffset + offsetof(GpsArea, records) + 5 * sizeof(GpsRecord) == 58472);
static_assert(GpsArea::kOffset + sizeof(GpsArea) <= 58591, "the probe-heat records follow");
}  // namespace gps_layout
