/*
 * Turns geographic positions into pixels in two independent ways. The grid projections need bounds
 * from SetBounds, SetArea or the area constructor, which Initialise turns into an origin and
 * pixels per degree. ProjectPolar instead needs SetCentre and SetScreen, and takes its range and
 * up direction from each point.
 */
#include "BaseMap.h"

#include <cmath>

#include "CGeogPos.h"
#include "ConfigControl.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
bool registered = false;

// Truncated toward zero and held inside the int range (NaN gives 0).
std::int32_t Whole(double v) {
    // Only NaN differs from itself; it is caught here because converting it to an integer is
    // undefined.
    if (!(v == v)) return 0;
    if (v > 2.0e9) return 2000000000;
    if (v < -2.0e9) return -2000000000;
    return static_cast<std::int32_t>(v);
}
}  // namespace

BaseMap::BaseMap() : geogPos_(std::make_unique<CGeogPos>(0)) {
    RegisterClassIdents(registered, "BaseMap",
                        {"%Z% BaseMap KT2132 BaseMap.cpp 1.1", "%Z% BaseMap KT2132 BaseMapPolar.cpp 1.1",
                         "%Z% BaseMap KT2132 BaseMap.h 1.1"});
    ClearPolar();
}

BaseMap::BaseMap(const MapArea& area) : BaseMap() {
    area_ = area;
    initialised_ = true;
    Initialise();
}

BaseMap::~BaseMap() = default;

void BaseMap::ClearPolar() {
    SetCentre(LonLat{0.0, 0.0});
    rangePixels_ = 0;
    centreX_ = centreY_ = 0;
}

void BaseMap::SetArea(const MapCentre& c) {
    // The position is set first, since the degree lengths read below depend on it. The tiny addend
    // keeps the division finite where a degree of longitude shrinks to nothing. With 111 km per
    // degree, a distance of 111 km reaches 2 degrees each way.
    geogPos_->SetPosition(c.longitude, c.latitude);
    const double dLat = 2.0 * c.distance / (geogPos_->MetresPerDegreeLatitude() + 1e-10);
    const double dLon = 2.0 * c.distance / (geogPos_->MetresPerDegreeLongitude() + 1e-10);
    SetBounds(MapArea{c.longitude - dLon, c.latitude + dLat, c.longitude + dLon, c.latitude - dLat, c.width, c.height});
}

void BaseMap::SetBounds(const MapArea& area) {
    area_ = area;
    initialised_ = true;
    Initialise();
}

void BaseMap::Initialise() {
    if (!initialised_) return;
    const double height = area_.north - area_.south, width = area_.east - area_.west;
    west_ = area_.west;
    north_ = area_.north;
    east_ = area_.east;
    south_ = area_.south;
    if (width < 0.0) SetError("BaseMap::Initialise(", "Longitude width is negative");
    pixelsPerDegreeLat_ = area_.height / std::fabs(height);
    pixelsPerDegreeLon_ = area_.width / std::fabs(width);
    originLon_ = west_;
    originLat_ = north_;
}

void BaseMap::Project(GridPoint& p) const {
    // Points west or north of the origin are held on the edge at 0, whereas those beyond the east
    // or south edge run past the size.
    p.x = p.longitude < originLon_ ? 0 : Whole((p.longitude - originLon_) * pixelsPerDegreeLon_);
    p.y = p.latitude > originLat_ ? 0 : Whole((originLat_ - p.latitude) * pixelsPerDegreeLat_);
}

void BaseMap::ProjectRotated(GridPoint& p, double direction) const {
    const double x = p.longitude < originLon_ ? 0.0 : (p.longitude - originLon_) * pixelsPerDegreeLon_;
    const double y = p.latitude > originLat_ ? 0.0 : (originLat_ - p.latitude) * pixelsPerDegreeLat_;
    const int cx = area_.width / 2, cy = area_.height / 2;
    const double dx = x - cx, dy = cy - y;
    const double r = std::sqrt(dx * dx + dy * dy);
    double a = std::asin(dx / (r + 1e-10));
    // asin only covers -90 to 90 degrees, so the signs pick the quadrant. For dx = dy = -10 it
    // gives -45, and 180 + 45 = 225, the bearing clockwise from up.
    if (dy < 0.0)
        a = kPi - a;
    else if (dx < 0.0)
        a += 2.0 * kPi;
    a -= direction * kPi / 180.0;
    p.x = Whole(cx + r * std::sin(a));
    p.y = Whole(cy - r * std::cos(a));
}

void BaseMap::GetCentrePoint(GridPoint& p) const {
    p.latitude = (north_ - south_) / 2.0 + south_;
    p.longitude = (west_ - east_) / 2.0 + east_;
    Project(p);
}

void BaseMap::SetScreen(int rangePixels, int centreX, int centreY) {
    rangePixels_ = rangePixels;
    centreX_ = centreX;
    centreY_ = centreY;
}

void BaseMap::SetCentre(const LonLat& centre) {
    centre_ = centre;
    sinCentreLat_ = std::sin(centre.latitude * navgeog::kDegToRad);
    cosCentreLat_ = std::cos(centre.latitude * navgeog::kDegToRad);
}

bool BaseMap::ProjectPolar(MapPoint& p, bool clip) const {
    // Written as a negation so that a NaN range is refused too.
    if (!(p.range > 0.0)) return false;
    // Distance and course on the sphere, the course taken as it leaves the
    // centre: the up direction is the centre's, so a far symbol is not turned
    // by the meridians' convergence.
    const double lat = p.position.latitude * navgeog::kDegToRad;
    const double dLon = (p.position.longitude - centre_.longitude) * navgeog::kDegToRad;
    const double sinLat = std::sin(lat), cosLat = std::cos(lat), cosDLon = std::cos(dLon);
    const double north = cosCentreLat_ * sinLat - sinCentreLat_ * cosLat * cosDLon;  // course cosine x h
    const double east = std::sin(dLon) * cosLat;                                     // course sine x h
    const double h = std::sqrt(north * north + east * east);
    const bool same = std::fabs(p.position.latitude - centre_.latitude) < 1e-7 &&
                      std::fabs(p.position.longitude - centre_.longitude) < 1e-7;
    // atan2 stays accurate for very short and near-antipodal distances, where acos would lose
    // digits.
    const double dist =
        same ? 0.0 : navgeog::kEarthRadius * std::atan2(h, sinCentreLat_ * sinLat + cosCentreLat_ * cosLat * cosDLon);
    // The screen offsets along and across the up direction u: right = dist sin(c - u), up = dist cos(c - u).
    if (!(p.up == lastUp_)) {
        const double u = p.up * navgeog::kDegToRad;
        sinUp_ = std::sin(u);
        cosUp_ = std::cos(u);
        lastUp_ = p.up;
    }
    const double sinU = sinUp_, cosU = cosUp_;
    // At h = 0 there is no course, so north is used instead of dividing by zero.
    const double sinC = h > 0.0 ? east / h : 0.0, cosC = h > 0.0 ? north / h : 1.0;
    const double right = dist * (sinC * cosU - cosC * sinU), up = dist * (cosC * cosU + sinC * sinU);
    // A range of 100 km over 500 pixels is 200 m per pixel, so a point 50 km along the up
    // direction lands 250 pixels above the centre.
    const double metresPerPixel = p.range / rangePixels_;
    p.x = centreX_ + Whole(right / metresPerPixel);
    p.y = centreY_ - Whole(up / metresPerPixel);
    // A micrometre for the rounding of the spherical functions.
    return !(clip && dist > p.range + kClipMargin + 1e-6);
}
