// Written by CGeogPos for the equations of motion.
#pragma once
// The 104-byte output record of a geographic position; the same bytes form
// generic block 43432..43535. The integer, seconds and text fields are filled
// only by the formatted output.
#include <cstddef>
#include <cstdint>

struct GeogPosOutput {
    std::int32_t longitudeDegrees;
    std::int32_t longitudeMinutes;
    double longitudeSeconds;
    char longitudeText[24];  // "%c % 3d:%02d:%02.3f", 'E' or 'W'
    double longitude;        // degrees east, -180..180
    std::int32_t latitudeDegrees;
    std::int32_t latitudeMinutes;
    double latitudeSeconds;
    char latitudeText[24];   // 'N' or 'S'
    double latitude;         // degrees north, -90..90
    double altitude;         // m, of the last update
};
static_assert(sizeof(GeogPosOutput) == 104);
static_assert(offsetof(GeogPosOutput, longitudeText) == 16);
static_assert(offsetof(GeogPosOutput, longitude) == 40);
static_assert(offsetof(GeogPosOutput, latitudeDegrees) == 48);
static_assert(offsetof(GeogPosOutput, latitudeSeconds) == 56);
static_assert(offsetof(GeogPosOutput, latitudeText) == 64);
static_assert(offsetof(GeogPosOutput, latitude) == 88);
static_assert(offsetof(GeogPosOutput, altitude) == 96);

// The input of one position update.
struct GeogPosInput {
    double altitude;       // m
    double northVelocity;  // m/s
    double eastVelocity;   // m/s
    double dt;             // s
    std::int32_t mode;     // 1 plain, other values formatted
};
