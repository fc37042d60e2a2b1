#pragma once
// What the monitor pages read of the three IRS records of the FMS input: a
// record counts when its position is on the earth and its data valid; the
// mixed position is the mean of the counting ones, the longitude averaged on
// the circle so that positions either side of the date line mix to it.
#include <cmath>

#include "FmsInputBlock.h"

namespace irsmonitor {

inline bool PositionValid(const FmsIrsRecord& r) {
    return r.latitude >= -90.0 && r.latitude <= 90.0 && r.longitude >= -180.0 && r.longitude <= 180.0;
}

// The data-valid byte set and the unit supplied.
inline bool DataValid(const FmsIrsRecord& r) { return r.irsValid != 0 && r.powered != 0; }

inline bool Counts(const FmsIrsRecord& r) { return PositionValid(r) && DataValid(r); }

// False when no record counts.
inline bool MixPosition(const FmsIrsRecord (&irs)[3], double* latitude, double* longitude) {
    constexpr double kRad = 0.017453292519943295;
    double lat = 0.0, east = 0.0, north = 0.0;
    int n = 0;
    for (const FmsIrsRecord& r : irs) {
        if (!Counts(r)) continue;
        lat += r.latitude;
        east += std::sin(r.longitude * kRad);
        north += std::cos(r.longitude * kRad);
        ++n;
    }
    if (n == 0) return false;
    *latitude = lat / n;
    // Opposite longitudes have no mean on the circle: the plain mean then.
    if (std::hypot(east, north) < 1.0e-9) {
        double sum = 0.0;
        for (const FmsIrsRecord& r : irs)
            if (Counts(r)) sum += r.longitude;
        *longitude = sum / n;
    } else {
        *longitude = std::atan2(east, north) / kRad;
    }
    return true;
}

// An angle of -180..180 as whole degrees 0..359; -1 for a value off the circle.
inline int WholeDegrees360(double angle) {
    if (!(angle >= -360.0 && angle <= 360.0)) return -1;
    double a = angle < 0.0 ? angle + 360.0 : angle;
    if (a >= 360.0) a -= 360.0;
    return static_cast<int>(a);
}

}  // namespace irsmonitor
