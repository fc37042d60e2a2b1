#pragma once
// The position datagram of the earth viewer: nine comma-terminated fields of
// text, formatted from the aircraft snapshot that the main program keeps in
// the "VisualInterface" block (the 104 bytes from +80).
#include <cstddef>
#include <cstdint>

#include "VisualBlockMap.h"

// The snapshot of the block, copied in one piece per datagram.
struct VisualSnapshot {
    char spare80[16];
    char airportIdent[5];  // +96, not always terminated
    char spare101[3];
    std::int32_t utcTime;    // +104, s since 1970
    std::int32_t localTime;  // +108
    double eyeHeight;        // +112, m above the ground
    double altitude;         // +120, m
    double pitch;            // +128, degrees
    double roll;             // +136
    double heading;          // +144
    double latitude;         // +152
    double longitude;        // +160
    char zero168[8];
    std::int32_t viewCode;  // +176, the hat: 0 to 8
    char spare180[4];
};

namespace visual_snapshot_layout {
constexpr std::size_t At(std::size_t member) { return VisualBlock::kTransponderData + member; }
static_assert(sizeof(VisualSnapshot) == VisualBlock::kTransponderDataSize);
static_assert(At(offsetof(VisualSnapshot, airportIdent)) == VisualBlock::kAirportIdent &&
              At(offsetof(VisualSnapshot, utcTime)) == VisualBlock::kUtcTime &&
              At(offsetof(VisualSnapshot, eyeHeight)) == VisualBlock::kEyeAltitude &&
              At(offsetof(VisualSnapshot, altitude)) == VisualBlock::kAltitude &&
              At(offsetof(VisualSnapshot, pitch)) == VisualBlock::kPitch &&
              At(offsetof(VisualSnapshot, roll)) == VisualBlock::kRoll &&
              At(offsetof(VisualSnapshot, heading)) == VisualBlock::kHeading &&
              At(offsetof(VisualSnapshot, latitude)) == VisualBlock::kLatitude &&
              At(offsetof(VisualSnapshot, longitude)) == VisualBlock::kLongitude &&
              At(offsetof(VisualSnapshot, viewCode)) == VisualBlock::kViewCode);
}  // namespace visual_snapshot_layout

struct PositionDatagram {
    static constexpr std::size_t kBufferSize = 256;
    static constexpr int kFields = 9;

    std::int32_t counter = 0;
    double latitude = 0, longitude = 0, altitude = 0, heading = 0, tilt = 0, roll = 0;
    std::int64_t reserved = 0;
    std::int64_t time = 0;

    // The text into out (kBufferSize places), "." as the decimal point in any
    // locale; its length. 0, and out empty, when a value would not give a
    // sound field: not finite, a latitude beyond 90 or a longitude beyond 360
    // degrees, or any value whose text would not fit.
    int Format(char* out, std::size_t size) const;
};
