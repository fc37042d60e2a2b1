/*
 * Solves navigation geometry on a sphere of radius kEarthRadius: distances, courses, destinations,
 * crossings and abeam points, with helpers that wrap and compare angles. Points are in degrees
 * throughout, but the units of angles differ: GetCourse, GetCourseFromLatDelta,
 * GetHemisphereFactor and the central angles give radians, while the destination functions, the
 * normalising functions and the record inputs take degrees. The record functions read their inputs
 * from the record and write their results back into it. The geometry keeps no state between calls,
 * so they can be made in any order.
 */
#include "NavGeogFcns.h"

#include <cmath>

#include "ConfigControl.h"

using navgeog::kDegToRad;
using navgeog::kEarthRadius;
using navgeog::kRadToDeg;

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// The value stands between its two limits in the argument list. A NaN fails both tests and comes
// out as min.
double LimitValue(double min, double x, double max) {
    if (x >= max) return max;
    if (x >= min) return x;
    return min;
}

// One step into -180..180.
double OneStep180(double a) {
    // Takes off one turn at most: 350 gives -10, but 900 gives 540. Normalise180 handles larger
    // angles.
    if (a > 180.0) return a - 360.0;
    if (a < -180.0) return a + 360.0;
    return a;
}

// The tangent as the angle record of the class library keeps it.
double AngleTan(double radians) { return std::sin(radians) / (std::cos(radians) + 1e-10); }

// Spherical law of cosines, with the cosine of the longitude difference written out, so longitudes
// on either side of the date line need no wrapping.
double CentralAngle(double lon1, double lat1, double lon2, double lat2) {
    const double la1 = lat1 * kDegToRad, la2 = lat2 * kDegToRad;
    const double lo1 = lon1 * kDegToRad, lo2 = lon2 * kDegToRad;
    const double c = std::cos(la1) * std::cos(la2) * (std::cos(lo1) * std::cos(lo2) + std::sin(lo1) * std::sin(lo2)) +
                     std::sin(la1) * std::sin(la2);
    // Rounding can take the cosine just outside -1..1 for (nearly) equal or
    // antipodal points.
    return std::acos(LimitValue(-1.0, c, 1.0));
}

struct Vector3 {
    double x, y, z;
};

// The x axis points to latitude 0, longitude 0, the y axis to 90 east and the z axis to the north
// pole. ComputeAbeamPoint relies on this when it turns a vector back into degrees.
Vector3 UnitVector(const LonLat& p) {
    const double lat = p.latitude * kDegToRad, lon = p.longitude * kDegToRad;
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(const Vector3& a) { return std::sqrt(Dot(a, a)); }
Vector3 Scale(const Vector3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
Vector3 Subtract(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Course in degrees, 0 to 360 with both ends allowed; a negative course is refused, not wrapped.
// The result is written only after the last check, so a refused call leaves it untouched.
bool Destination(const LonLat& start, double course, double distance, LonLat& result) {
    if (start.latitude < -90.0 || start.latitude > 90.0) return false;
    if (start.longitude < -180.0 || start.longitude > 180.0) return false;
    if (course < 0.0 || course > 360.0) return false;
    // The same sphere as the distance functions, so that the point reached
    // lies at the distance given.
    const double d = distance / kEarthRadius;
    const double lat1 = start.latitude * kDegToRad;
    const double lon1 = start.longitude * kDegToRad;
    const double c = course * kDegToRad;
    const double lat2 = std::asin(LimitValue(-1.0, std::sin(lat1) * std::cos(d) + std::cos(lat1) * std::sin(d) * std::cos(c), 1.0));
    const double y = std::sin(c) * std::sin(d) * std::cos(lat1);
    const double x = std::cos(d) - std::sin(lat1) * std::sin(lat2);
    if (x == 0.0) return false;
    double lon2 = lon1 + std::atan2(y, x);
    // One turn is enough, since the start longitude and the atan2 term each lie within half a turn
    // of zero.
    if (lon2 > kPi) lon2 -= kTwoPi;
    if (lon2 < -kPi) lon2 += kTwoPi;
    result.longitude = lon2 * kRadToDeg;
    result.latitude = lat2 * kRadToDeg;
    return true;
}
}  // namespace

double GetCentralAngle(const LonLat* p1, const LonLat* p2) {
    return CentralAngle(p1->longitude, p1->latitude, p2->longitude, p2->latitude);
}

double GetCentralAngle2(const LonLat* p1, const LonLat* p2) {
    const LonLat a = *p1, b = *p2;
    return CentralAngle(a.longitude, a.latitude, b.longitude, b.latitude);
}

double GetGreatCircleDistance(const LonLat* p1, const LonLat* p2) {
    // An acos near 1 cannot resolve angles below roughly 1.5e-8 rad, so points this close would
    // give rounding noise instead of 0. GetGreatCircleDistance2 goes without this shortcut.
    if (std::fabs(p1->latitude - p2->latitude) < 1e-7 && std::fabs(p1->longitude - p2->longitude) < 1e-7) return 0.0;
    return kEarthRadius * GetCentralAngle(p1, p2);
}

double GetGreatCircleDistance2(const LonLat* p1, const LonLat* p2) { return kEarthRadius * GetCentralAngle(p1, p2); }

// Flat approximation for short distances: the longitude difference is shrunk by the geometric mean
// of the two latitude cosines. That difference is not wrapped, so both points must lie on the same
// side of the date line.
double GetFlatAngle(double lon1, double lat1, double lon2, double lat2) {
    const double dlon = (lon1 - lon2) * kDegToRad;
    const double dlat = (lat1 - lat2) * kDegToRad;
    return std::sqrt(dlon * dlon * std::cos(lat1 * kDegToRad) * std::cos(lat2 * kDegToRad) + dlat * dlat);
}

double GetFlatDistance(const LonLat* p1, const LonLat* p2) {
    return kEarthRadius * GetFlatAngle(p1->longitude, p1->latitude, p2->longitude, p2->latitude);
}

double MetresPerDegreeLongitude(double latitude) {
    return kTwoPi * kEarthRadius * std::cos(std::fabs(latitude) * kDegToRad) / 360.0;
}

double GetEarthCircumferenceOver180() { return navgeog::kEarthCircumference / 180.0; }

// Law of cosines in the triangle formed with the earth's centre, d being the distance along the
// surface. Below 0.1 only the heights count: d 0.05 with heights 1000 and 400 gives 600. A
// negative height gives 0.
double GetSlantRange(double d, double h1, double h2) {
    if (h1 < 0.0 || h2 < 0.0) return 0.0;
    if (d > -0.1 && d < 0.1) return std::fabs(h1 - h2);
    const double r1 = kEarthRadius + h1, r2 = kEarthRadius + h2;
    const double a = d / kEarthRadius;
    return std::sqrt(std::fabs(r1 * r1 + r2 * r2 - 2.0 * r1 * r2 * std::cos(a)));
}

// Takes the bearing from p2 back to p1 and turns it by half a turn, so the result is the great
// circle's course on arrival at p2, from 0 to 2 pi. On a long leg it differs from the course at
// p1. Coincident points give pi / 2.
double GetCourseRad(const LonLat* p1, const LonLat* p2, int) {
    const double lat1 = p1->latitude * kDegToRad, lat2 = p2->latitude * kDegToRad;
    const double dlon = (p2->longitude - p1->longitude) * kDegToRad;
    const double y = std::sin(dlon) * std::cos(lat1);
    const double x = std::sin(lat1) * std::cos(lat2) - std::cos(dlon) * std::sin(lat2) * std::cos(lat1);
    double a;
    if (x == 0.0)
        a = y >= 0.0 ? kPi / 2.0 : -kPi / 2.0;
    else
        a = std::atan2(y, x);
    return kPi - a;
}

double GetCourse(const LonLat* p1, const LonLat* p2) { return GetCourseRad(p1, p2, 1); }

double GetCourse2(const LonLat* p1, const LonLat* p2) {
    const LonLat a = *p1, b = *p2;
    return GetCourseRad(&a, &b, 1);
}

// Where p2 lies as seen from p1: 0 north-east, 1 south-east, 2 south-west, 3 north-west. A step
// from 179 to -179 counts as eastward. Equal latitudes fall in the northern quadrants.
int GetQuadrant(const LonLat* p1, const LonLat* p2) {
    const bool acrossDateLine = p1->longitude > 0.0 && p2->longitude < 0.0;
    if (p1->latitude > p2->latitude) {
        if (acrossDateLine) return 1;
        return p1->longitude < p2->longitude ? 1 : 2;
    }
    if (acrossDateLine) return 0;
    return p1->longitude < p2->longitude ? 0 : 3;
}

// The ratio of the north-south part to the whole distance is the cosine of the angle off the
// meridian. With a ratio of 0.5 the quadrants 0 to 3 give 60, 120, 240 and 300 degrees, returned
// in radians. The 0 for a distance shorter than the latitude difference looks the same as due
// north.
double GetCourseFromLatDelta(const LonLat* p1, const LonLat* p2, double distance) {
    if (!(distance > 0.0)) return 0.0;
    const double r = std::fabs(p1->latitude - p2->latitude) * kDegToRad * kEarthRadius / distance;
    if (r > 1.0) return 0.0;
    switch (GetQuadrant(p1, p2)) {
        case 0: return std::acos(r);
        case 1: return std::asin(r) + kPi / 2.0;
        case 2: return std::acos(r) + kPi;
        default: return std::asin(r) + 3.0 * kPi / 2.0;
    }
}

bool ComputeDestination(const LonLat* p, double course, double distance, LonLat* result) {
    return Destination(*p, course, distance, *result);
}

bool ComputeDestination2(const LonLat* p, double course, double distance, LonLat* result) {
    const LonLat start = *p;
    LonLat local{};
    if (!Destination(start, course, distance, local)) return false;
    *result = local;
    return true;
}

// The edges do not count as inside, so two corners of equal latitude or longitude enclose nothing.
bool IsInsideBox(const LonLat* p1, const LonLat* p2, const LonLat* p) {
    const double latLo = p1->latitude < p2->latitude ? p1->latitude : p2->latitude;
    const double latHi = p1->latitude < p2->latitude ? p2->latitude : p1->latitude;
    const double lonLo = p1->longitude < p2->longitude ? p1->longitude : p2->longitude;
    const double lonHi = p1->longitude < p2->longitude ? p2->longitude : p1->longitude;
    return p->latitude > latLo && p->latitude < latHi && p->longitude > lonLo && p->longitude < lonHi;
}

// The foot of the perpendicular on the sphere: the point of the leg's great
// circle nearest the point, kept when it lies on the leg (its along-track
// distance from the start between 0 and the leg's length).
void ComputeAbeamPoint(AbeamRecord* r) {
    const LonLat none{-99.0, -99.0};
    const Vector3 a = UnitVector(r->p1), b = UnitVector(r->p2), p = UnitVector(r->p3);
    Vector3 n = Cross(a, b);
    const double sinLeg = Norm(n);
    if (!(sinLeg > 1e-12)) {  // no great circle through the two ends
        r->result = none;
        return;
    }
    // With n at unit length, taking the part of p along n away leaves the part in the plane of the
    // leg's great circle.
    n = Scale(n, 1.0 / sinLeg);
    Vector3 f = Subtract(p, Scale(n, Dot(p, n)));
    const double length = Norm(f);
    if (!(length > 1e-12)) {  // the point is a pole of the leg's great circle
        r->result = none;
        return;
    }
    f = Scale(f, 1.0 / length);
    const double leg = std::atan2(sinLeg, Dot(a, b));
    // Signed by the leg's direction: a foot behind the start gives a negative angle and is
    // refused, while the two ends themselves are accepted.
    const double along = std::atan2(Dot(Cross(a, f), n), Dot(a, f));
    if (!(along >= 0.0 && along <= leg)) {
        r->result = none;
        return;
    }
    r->result = {std::atan2(f.y, f.x) * kRadToDeg, std::asin(LimitValue(-1.0, f.z, 1.0)) * kRadToDeg};
}

// Solves a flat triangle on the baseline p1 to p2. With baseline course 90, course1 45 and course2
// 315, both base angles have tangent 1, the height is d / 2 and each side is about 0.71 d.
bool IntersectCourses(CrossingRecord* r) {
    const double a1 = Normalise180(r->course1) * kDegToRad;
    const double a2 = Normalise180(r->course2) * kDegToRad;
    const LonLat p1{r->p1.longitude, r->p1.latitude};
    const LonLat p2{r->p2.longitude, r->p2.latitude};
    const double c = GetCourse(&p1, &p2);
    const double angle1 = c - a1;
    double b = c - kPi;
    if (b < 0.0) b += kTwoPi;
    const double angle2 = a2 - b;
    if (angle2 * kRadToDeg > 90.0) return false;
    const double d = GetGreatCircleDistance(&p1, &p2);
    // AngleTan adds 1e-10 to the cosine, so a right angle gives about 1e10 and the height formula
    // stays finite.
    const double tan1 = AngleTan(angle1), tan2 = AngleTan(angle2);
    if (tan2 == 0.0) return false;
    const double q = tan1 / tan2;
    if (q == -1.0) return false;
    const double h = tan1 * d / (1.0 + q);
    const double r1 = h / std::sin(angle1);
    const double r2 = h / std::sin(angle2);
    // Courses along one line meet nowhere (0/0 above).
    if (!std::isfinite(r1) || !std::isfinite(r2)) return false;
    LonLat x1{}, x2{};
    const bool ok = ComputeDestination(&p1, r->course1, r1, &x1);
    ComputeDestination(&p2, r->course2, r2, &x2);
    r->result.longitude = x1.longitude;
    r->result.latitude = x1.latitude;
    // The sides come from a flat triangle but are run out on the sphere, so the two end points
    // differ slightly; the residual is the gap between them.
    r->residual = GetGreatCircleDistance(&x1, &x2);
    return ok;
}

// Two points given by range and bearing from one origin: their distance apart, and the bearing
// from the second to the first in -180..180. Ranges of 1 at bearings 0 and 90 give 1.414 and -45.
bool GetRelativePolar(PolarRecord* r) {
    const double b1 = Normalise180(r->bearing1);
    const double b2 = Normalise180(r->bearing2);
    const double dt = Normalise180(b2 - b1) * kDegToRad;
    const double s2 = std::sin(dt / 2.0);
    // The half-angle form of the law of cosines keeps its accuracy when the two points lie close
    // together.
    r->distance = std::sqrt((r->range2 - r->range1) * (r->range2 - r->range1) + 4.0 * r->range1 * r->range2 * s2 * s2);
    const double s = b1 * kDegToRad + std::atan2(r->range2 * std::sin(dt), r->range2 * std::cos(dt) - r->range1);
    double back;
    if (s > kPi)
        back = s - kPi;
    else if (s < -kPi)
        back = s + kPi;
    else
        back = s < 0.0 ? s + kPi : s - kPi;
    r->bearingFrom2 = back * kRadToDeg;
    return true;
}

// Across is positive when angle2 lies clockwise of angle1: range 10 with angles 350 and 20 gives
// 8.66 along and 5 across.
void ResolveAlongAcross(AlongAcrossRecord* r) {
    const double d = Normalise180(Normalise180(r->angle2) - Normalise180(r->angle1)) * kDegToRad;
    r->along = r->range * std::cos(d);
    r->across = r->range * std::sin(d);
}

bool IsCourseAbeam(const AbeamCourseRecord* r) {
    const LonLat p1{r->p1.longitude, r->p1.latitude};
    const LonLat p2{r->p2.longitude, r->p2.latitude};
    const double c = Normalise180(GetCourseRad(&p1, &p2, 1) * kRadToDeg);
    const double h90 = Normalise180(r->heading + 90.0);
    const double h270 = Normalise180(h90 + 180.0);
    // The difference is wrapped again so that 179 and -179 count as 2 degrees apart.
    const double d90 = std::fabs(Normalise180(c - h90));
    const double d270 = std::fabs(Normalise180(c - h270));
    return d90 < r->tolerance || d270 < r->tolerance;
}

double Normalise180(double angle) {
    // Whole turns off, toward zero; done in degrees so that whole-degree
    // inputs stay exact (540 gives 180).
    double a = angle - std::trunc(angle / 360.0) * 360.0;
    if (a > 180.0) a -= 360.0;
    if (a < -180.0) a += 360.0;
    return a;
}

// Corrects by one turn only and leaves 360 as it is: -90 gives 270, but 725 gives 365.
double Normalise360(double angle) {
    if (angle > 360.0) angle -= 360.0;
    if (angle < 0.0) angle += 360.0;
    return angle;
}

// Input outside -180..180 gives -1, which no valid input can produce.
double Convert180To360(double angle) {
    if (angle > 180.0 || angle < -180.0) return -1.0;
    return angle < 0.0 ? angle + 360.0 : angle;
}

double GetReciprocal(double direction) { return Normalise360(direction - 180.0); }

double GetSignedAngleDifference(double a, double b) { return OneStep180(OneStep180(a) - OneStep180(b)); }

double GetAxisAngleDifference(double a, double b) {
    double x = Normalise180(a) - Normalise180(b);
    // The second pass is needed for differences such as -300 (from -150 and 150): the first makes
    // it 120, the second 60.
    for (int i = 0; i < 2; ++i) {
        if (x > 90.0) x = 180.0 - x;
        if (x < -90.0) x = -180.0 - x;
    }
    return x;
}

// Unsigned, 0 to 180: 350 and 10 give 340, then -20, then 340 again and at last 20. Inputs are
// clamped first, not wrapped, so 400 counts as 360.
double GetAngleDifference(double a, double b) {
    const double x = LimitValue(-180.0, a, 360.0);
    const double y = LimitValue(-180.0, b, 360.0);
    double e = Convert180To360(Normalise180(Normalise180(x - y)));
    if (e > 180.0) e = 360.0 - e;
    return e;
}

// Measures the angle from a nearby axis: 135 gives 45 and 200 gives -70. Whole turns come off
// positive angles only, at most 101 of them; an angle still above 360 gives 0.
double FoldAngle(double angle) {
    for (int i = 0; i < 101 && angle > 360.0; ++i) angle -= 360.0;
    if (angle > 360.0) return 0.0;
    if (angle > -90.0 && angle < 90.0) return angle;
    if (angle > 180.0) return angle - 270.0;
    if (angle > 90.0) return angle - 90.0;
    if (angle < -180.0) return angle + 270.0;
    if (angle < -90.0) return angle + 90.0;
    return angle;
}

// The result is the same as comparing the two longitudes as numbers, with no allowance for the
// date line.
bool IsEastOf(const LonLat* p1, const LonLat* p2) {
    const bool e1 = p1->longitude > 0.0, e2 = p2->longitude > 0.0;
    if (e1 && !e2) return true;
    if (!e1 && e2) return false;
    return p1->longitude > p2->longitude;
}

// Start angle, in radians, of the quadrant in which p2 lies from p1: 0 north-east, pi / 2
// south-east, pi south-west, 3 pi / 2 north-west. Equal longitudes fall in the eastern quadrants
// here, but in the western ones in GetQuadrant.
double GetHemisphereFactor(const LonLat* p1, const LonLat* p2) {
    const bool e = IsEastOf(p1, p2);
    if (p1->latitude > p2->latitude) return e ? kPi : kPi / 2.0;
    return e ? 3.0 * kPi / 2.0 : 0.0;
}

void RegisterNavGeogFcnsRevision() { RegisterRevision("%Z% NavFcns KT3105 NavGeogFcns $Revision: 1.21 $"); }
