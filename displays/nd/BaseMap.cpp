#include "BaseMap.h"

#include <cmath>

#include "CGeogPos.h"
#include "ConfigControl.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
bool registered = false;

// The great-circle course from a to b as it leaves a, radians 0..2 pi. The
// map turns every symbol by the course at its centre, where the up direction
// is taken; the course as it arrives would turn far symbols by the
// meridians' convergence.
double CourseFrom(const LonLat& a, const LonLat& b) {
    const double lat1 = a.latitude * navgeog::kDegToRad, lat2 = b.latitude * navgeog::kDegToRad;
    const double dLon = (b.longitude - a.longitude) * navgeog::kDegToRad;
    const double y = std::sin(dLon) * std::cos(lat2);
    const double x = std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon);
    if (x == 0.0 && y == 0.0) return 0.0;
    double c = std::atan2(y, x);
    if (c < 0.0) c += 2.0 * kPi;
    return c;
}

// Truncated toward zero and held inside the int range (NaN gives 0).
std::int32_t Whole(double v) {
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
    centre_ = LonLat{0.0, 0.0};
    rangePixels_ = 0;
    centreX_ = centreY_ = 0;
}

void BaseMap::SetArea(const MapCentre& c) {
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

bool BaseMap::ProjectPolar(MapPoint& p, bool clip) const {
    if (!(p.range > 0.0)) return false;
    const double course = CourseFrom(centre_, p.position);
    const double dist = GetGreatCircleDistance(&centre_, &p.position);
    const double a = p.up * kPi / 180.0 + kPi / 2.0 - course;
    const double metresPerPixel = p.range / rangePixels_;
    p.x = centreX_ + Whole(std::cos(a) * dist / metresPerPixel);
    p.y = centreY_ - Whole(std::sin(a) * dist / metresPerPixel);
    // A micrometre for the rounding of the spherical functions.
    return !(clip && dist > p.range + kClipMargin + 1e-6);
}
