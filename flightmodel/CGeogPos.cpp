/*
 * Moves a geodetic position by north and east speeds, one time step at a time. UpdatePosition
 * refuses input that is not finite, computes the radii, adds the longitude and latitude steps,
 * handles the wrap and the pole, then fills the output record. The hemisphere flags and the
 * northward sign persist between steps, because the wrap and pole tests use the previous
 * hemisphere to tell which limit was passed. SetPosition sets them afresh.
 */
#include "CGeogPos.h"

#include <cmath>
#include <cstring>

#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
// A parallel radius below this counts as a pole: cos(90 degrees) is not
// exactly zero in floating point, and a step there would throw the
// longitude around by astronomic amounts.
constexpr double kPoleRadius = 1.0e-6;  // m
}  // namespace

CGeogPos::CGeogPos(int ellipsoid) {
    RegisterRevisions();
    if (!SelectEllipsoid(ellipsoid)) {
        a_ = b_ = 1000.0;
        f_ = 0.0;
        e2_ = 0.0;
    }
}

void CGeogPos::RegisterRevisions() {
    // Every construction registers again; rows are written only while the report is open.
    BeginConfigComponent("Geog Class ");
    RegisterRevision("%Z% CGeogPos KT0014:002 CGeogPos 1.0 ");
    RegisterRevision("%Z% CGeogPos KT2014:03 CGeogPos $Revision: 1.1 $");
    RegisterRevision("%Z% CGeogPos KT0014:004 UpdatePosition 1.0 ");
    RegisterRevision("%Z% GeogPos KT2014:06 OutputPos $Revision: 1.1 $");
    RegisterRevision("%Z% CGeogPos KT0014:007 Ellpsoid 1.1 ");
    EndConfigComponent();
}

bool CGeogPos::SelectEllipsoid(int index) {
    switch (index) {
        case kWgs84:
            a_ = 6378137.0;
            f_ = 0.0033528106647474805;  // 1 / 298.257223563
            b_ = 6356752.314245179;
            e2_ = 0.00669437999014133;
            return true;
        case kSphere1000km:
            a_ = b_ = 1000000.0;
            f_ = 0.0;
            e2_ = 0.0;
            return true;
        default:
            return false;
    }
}

bool CGeogPos::SetEllipsoid(double a, double b) {
    // Written as a negated test so that NaN is refused too; a zero a, the divisor below, also
    // stops here.
    if (!(a * b > 0.0)) return false;
    a_ = a;
    b_ = b;
    f_ = 1.0 - b / a;
    e2_ = 1.0 - (b / a) * (b / a);
    return true;
}

void CGeogPos::SetPosition(double longitude, double latitude) {
    longitude_ = Limit(-180.0, longitude, 180.0);
    latitude_ = Limit(-90.0, latitude, 90.0);
    // Exactly 0 counts as west and south; the first step to a positive value flips the flag.
    longitudeHemisphere_ = longitude_ > 0.0 ? kEast : kWest;
    latitudeHemisphere_ = latitude_ > 0.0 ? kNorth : kSouth;
    northwardSign_ = 1.0;
}

bool CGeogPos::ComputeRadii(double h) {
    const double phi = latitude_ * kDegToRad;
    const double s = std::sin(phi);
    sin2Lat_ = s * s;
    k_ = 1.0 - e2_ * sin2Lat_;
    // Guards the power and the square root below against a zero or negative argument.
    if (k_ <= 0.0) return false;
    // At the WGS84 equator N equals a, 6378137 m, while M is about 6335439 m.
    M_ = (1.0 - e2_) * a_ / std::pow(k_, 1.5);
    N_ = a_ / std::sqrt(k_);
    meridianAtAltitude_ = h + M_;
    parallelRadius_ = (N_ + h) * std::cos(phi);
    // At a pole the cosine leaves a parallel radius of about 4e-10 m, which fails this test. The
    // radii are stored by then, so the metres-per-degree methods can ignore the result there.
    return meridianAtAltitude_ > 0.0 && parallelRadius_ > kPoleRadius;
}

void CGeogPos::WrapLongitude() {
    // One turn off per step in normal use; a longer step is reduced whole.
    if (longitudeHemisphere_ == kEast) {
        if (longitude_ > 180.0) {
            // From 179.9 a step of 0.3 gives 180.2, which becomes -179.8 with the flag west.
            longitude_ -= 360.0;
            if (longitude_ > 180.0) longitude_ = std::remainder(longitude_, 360.0);
            longitudeHemisphere_ = kWest;
        } else if (longitude_ < 0.0) {
            longitudeHemisphere_ = kWest;
        }
    } else {
        if (longitude_ < -180.0) {
            longitude_ += 360.0;
            if (longitude_ < -180.0) longitude_ = std::remainder(longitude_, 360.0);
            longitudeHemisphere_ = kEast;
        } else if (longitude_ > 0.0) {
            longitudeHemisphere_ = kEast;
        }
    }
}

// Subtracting from an east longitude and adding to a west one keeps the result within +-180: 30
// becomes -150, and -30 becomes 150.
void CGeogPos::MoveToFarSide() {
    if (longitudeHemisphere_ == kEast) {
        longitude_ -= 180.0;
        longitudeHemisphere_ = kWest;
    } else {
        longitude_ += 180.0;
        longitudeHemisphere_ = kEast;
    }
}

void CGeogPos::CrossPole() {
    if (latitudeHemisphere_ == kNorth) {
        if (latitude_ > 90.0) {
            // A latitude of 90.2 folds back to 89.8. The sign flips with it, so an unchanged north
            // velocity now carries the position down the far meridian instead of back over the
            // pole.
            latitude_ = 180.0 - latitude_;
            northwardSign_ = -northwardSign_;
            MoveToFarSide();
        } else if (latitude_ < 0.0) {
            latitudeHemisphere_ = kSouth;
        }
    } else {
        if (latitude_ < -90.0) {
            latitude_ = -180.0 - latitude_;
            northwardSign_ = -northwardSign_;
            MoveToFarSide();
        } else if (latitude_ > 0.0) {
            latitudeHemisphere_ = kNorth;
        }
    }
    // One fold is not enough for a huge step: 271 folds to -91 and is held at -90.
    latitude_ = Limit(-90.0, latitude_, 90.0);
}

const GeogPosOutput* CGeogPos::UpdatePosition(const GeogPosInput& in) {
    if (!std::isfinite(in.altitude) || !std::isfinite(in.northVelocity) || !std::isfinite(in.eastVelocity) ||
        !std::isfinite(in.dt))
        return nullptr;
    if (!ComputeRadii(in.altitude)) return nullptr;

    // Both steps use radii from the latitude before the move. At the WGS84 equator and altitude 0,
    // 100 m/s east for 1 s adds about 0.0009 degrees.
    longitude_ += in.eastVelocity / parallelRadius_ * in.dt * kRadToDeg;
    WrapLongitude();
    latitude_ += in.northVelocity / meridianAtAltitude_ * in.dt * kRadToDeg * northwardSign_;
    CrossPole();

    output_.longitude = longitude_;
    output_.latitude = latitude_;
    output_.altitude = in.altitude;
    // Mode 1 leaves the degree, minute, second and text fields as an earlier step wrote them.
    if (in.mode != 1) FormatOutput();
    // Points into this object, so the next successful update overwrites what the caller holds.
    return &output_;
}

namespace {
// Splits by truncation, with the sign carried by the letter alone: longitude -12.5125 gives W, 12
// degrees, 30 minutes, 45 seconds.
void FormatCoordinate(double x, char positive, char negative, std::int32_t& degrees, std::int32_t& minutes,
                      double& seconds, char* text) {
    const char letter = x >= 0.0 ? positive : negative;
    const double v = std::fabs(x);
    degrees = static_cast<std::int32_t>(v);
    const double m = (v - degrees) * 60.0;
    minutes = static_cast<std::int32_t>(m);
    seconds = (m - minutes) * 60.0;
    std::memset(text, 0, 24);
    FormatText(text, 24, "%c % 3d:%02d:%02.3f", letter, degrees, minutes, seconds);
}
}  // namespace

void CGeogPos::FormatOutput() {
    FormatCoordinate(longitude_, 'E', 'W', output_.longitudeDegrees, output_.longitudeMinutes,
                     output_.longitudeSeconds, output_.longitudeText);
    FormatCoordinate(latitude_, 'N', 'S', output_.latitudeDegrees, output_.latitudeMinutes, output_.latitudeSeconds,
                     output_.latitudeText);
}

double CGeogPos::MetresPerDegreeLatitude() {
    // Overwrites the stored radii with those for altitude 0; UpdatePosition computes its own again
    // before use.
    ComputeRadii(0.0);
    metresPerDegreeLatitude_ = 2.0 * kPi * M_ / 360.0;
    return metresPerDegreeLatitude_;
}

double CGeogPos::MetresPerDegreeLongitude() {
    ComputeRadii(0.0);
    metresPerDegreeLongitude_ = 2.0 * kPi * N_ * std::cos(latitude_ * kDegToRad) / 360.0;
    return metresPerDegreeLongitude_;
}
