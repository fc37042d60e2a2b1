#pragma once
// A geodetic position (longitude and latitude in degrees) on a reference
// ellipsoid, moved by north and east velocities over a time step with the two
// radii of curvature at the present latitude and altitude. The longitude
// wraps at +-180 degrees and the position is carried over a pole.
#include <cstdint>

#include "GeogPosOutput.h"

class CGeogPos {
public:
    enum Ellipsoid : int { kWgs84 = 0, kSphere1000km = 3 };
    enum LatitudeHemisphere : std::int32_t { kNorth = 0, kSouth = 1 };
    enum LongitudeHemisphere : std::int32_t { kEast = 2, kWest = 3 };
    static constexpr double kRadToDeg = 57.29577951308232;

    // A refused index gives a sphere of radius 1000 m.
    explicit CGeogPos(int ellipsoid);

    bool SelectEllipsoid(int index);
    // False when a * b <= 0; the ellipsoid is then left as it was.
    bool SetEllipsoid(double a, double b);

    void SetPosition(double longitude, double latitude);
    // The output record, or null when the radii test fails (at a pole,
    // below the centre of the ellipsoid, or for an input that is not finite);
    // the position is then not moved.
    const GeogPosOutput* UpdatePosition(const GeogPosInput& input);

    // Lengths of a degree at the present latitude and altitude 0, m.
    double MetresPerDegreeLatitude();
    double MetresPerDegreeLongitude();

    double GetLongitude() const { return longitude_; }
    double GetLatitude() const { return latitude_; }
    double GetNorthwardSign() const { return northwardSign_; }
    std::int32_t GetLatitudeHemisphere() const { return latitudeHemisphere_; }
    std::int32_t GetLongitudeHemisphere() const { return longitudeHemisphere_; }
    double GetPrimeVerticalRadius() const { return N_; }
    double GetMeridianRadius() const { return M_; }
    const GeogPosOutput& GetOutput() const { return output_; }

private:
    static void RegisterRevisions();
    bool ComputeRadii(double h);
    void WrapLongitude();
    void CrossPole();
    void MoveToFarSide();
    void FormatOutput();

    GeogPosOutput output_{};
    double N_ = 0.0;                 // prime-vertical radius, m
    double M_ = 0.0;                 // meridian radius, m
    double parallelRadius_ = 0.0;    // (N + h) cos phi
    double meridianAtAltitude_ = 0.0;  // M + h
    double longitude_ = 0.0;
    double latitude_ = 0.0;
    std::int32_t latitudeHemisphere_ = kNorth;
    std::int32_t longitudeHemisphere_ = kEast;
    double northwardSign_ = 1.0;
    double e2_ = 0.0;
    double f_ = 0.0;
    double a_ = 1000.0;
    double b_ = 1000.0;
    double sin2Lat_ = 0.0;
    double k_ = 1.0;  // 1 - e2 sin2 phi
    double metresPerDegreeLatitude_ = 0.0;
    double metresPerDegreeLongitude_ = 0.0;
};
