/*
 * Checks one set of position values and writes it as comma-terminated text, or leaves the buffer
 * empty and returns 0.
 */
#include "PositionDatagram.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "CLocale.h"

namespace {
// Beyond this a value is no position, attitude or height of an aircraft.
constexpr double kLargest = 1.0e7;

bool Sound(double value) { return std::isfinite(value) && std::fabs(value) < kLargest; }
}  // namespace

int PositionDatagram::Format(char* out, std::size_t size) const {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    if (!Sound(latitude) || !Sound(longitude) || !Sound(altitude) || !Sound(heading) || !Sound(tilt) || !Sound(roll))
        return 0;
    if (std::fabs(latitude) > 90.0 || std::fabs(longitude) > 360.0) return 0;
    platform::ScopedCLocale numbers;
    const int n = std::snprintf(out, size, "%d,%f,%f,%f,%f,%f,%f,%" PRId64 ",%" PRId64 ",", counter, latitude,
                                longitude, altitude, heading, tilt, roll, reserved, time);
    // snprintf returns the length it needed without the terminating zero, so n equal to size
    // already means a lost character; 256 places hold at most 255.
    if (n < 0 || static_cast<std::size_t>(n) >= size) {
        out[0] = '\0';
        return 0;
    }
    return n;
}
