#pragma once
// Geographic positions to pixels for the ND map: the polar projection about
// the map centre (range and bearing, turned so that the up direction points
// to the top of the screen) that every map symbol uses, and a rectangular
// latitude/longitude grid over a fixed area with an optional rotation.
#include <cstdint>
#include <limits>
#include <memory>

#include "KT_ErrorReport.h"
#include "NavGeogFcns.h"

class CGeogPos;

struct MapArea {
    double west = 0.0;   // degrees, east positive
    double north = 0.0;  // degrees, north positive
    double east = 0.0;
    double south = 0.0;
    std::int32_t width = 0;  // pixels
    std::int32_t height = 0;
};

struct MapCentre {
    double longitude = 0.0;
    double latitude = 0.0;
    double distance = 0.0;  // m
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// A position for the polar projection and its result.
struct MapPoint {
    double range = 0.0;  // m that the screen range stands for
    LonLat position{0.0, 0.0};
    double up = 0.0;     // degrees true at the top of the screen
    std::int32_t x = 0;  // pixels, written
    std::int32_t y = 0;
};

// A position for the grid projections.
struct GridPoint {
    double longitude = 0.0;
    double latitude = 0.0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

class BaseMap : public KT_ErrorReport {
public:
    // A point this far beyond the range still counts as inside when clipping.
    static constexpr double kClipMargin = 70000.0;

    BaseMap();
    explicit BaseMap(const MapArea& area);
    ~BaseMap();
    BaseMap(const BaseMap&) = delete;
    BaseMap& operator=(const BaseMap&) = delete;

    void SetArea(const MapCentre& centre);
    void SetBounds(const MapArea& area);
    void Project(GridPoint& point) const;
    void ProjectRotated(GridPoint& point, double direction) const;
    void GetCentrePoint(GridPoint& point) const;
    double GetNorth() const { return north_; }
    double GetSouth() const { return south_; }
    double GetWest() const { return west_; }
    double GetEast() const { return east_; }
    bool IsInitialised() const { return initialised_; }
    bool IsNorthern() const { return area_.north > 0.0; }
    bool IsWestern() const { return area_.west < 0.0; }

    void SetScreen(int rangePixels, int centreX, int centreY);
    void SetCentre(const LonLat& centre);
    const LonLat& GetCentre() const { return centre_; }
    int GetRangePixels() const { return rangePixels_; }
    // False for a range not above 0 (the point is then left alone), and with
    // clip set for a position farther than the range and the margin (the
    // point is written).
    bool ProjectPolar(MapPoint& point, bool clip = false) const;

private:
    void Initialise();
    void ClearPolar();

    std::unique_ptr<CGeogPos> geogPos_;
    MapArea area_;
    bool initialised_ = false;
    double originLon_ = 0.0, originLat_ = 0.0;
    double west_ = 0.0, north_ = 0.0, east_ = 0.0, south_ = 0.0;
    double pixelsPerDegreeLat_ = 0.0, pixelsPerDegreeLon_ = 0.0;
    LonLat centre_{0.0, 0.0};
    double sinCentreLat_ = 0.0, cosCentreLat_ = 1.0;
    // The up direction of the last projection and its sine and cosine: a
    // frame projects every point with one.
    mutable double lastUp_ = std::numeric_limits<double>::quiet_NaN(), sinUp_ = 0.0, cosUp_ = 1.0;
    std::int32_t rangePixels_ = 0;
    std::int32_t centreX_ = 0, centreY_ = 0;
};
