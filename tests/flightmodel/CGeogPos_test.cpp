/*
 * Checks how CGeogPos moves a latitude and longitude over an ellipsoid from north and east
 * velocities. A test sets a position, calls UpdatePosition with height, velocities, time step and
 * output mode, and reads the result from the returned output or the getters; a null return means
 * that nothing moved. GeographicLib supplies independent radii and tracks to compare with. The
 * special cases are the 180 degree meridian, the poles, invalid inputs, text output and the choice
 * of ellipsoid.
 */
#include "CGeogPos.h"

#include <gtest/gtest.h>

#include <GeographicLib/Ellipsoid.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Rhumb.hpp>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Moves a WGS-84 position at constant north and east ground velocity for
// the time that covers `distance` at `speed`, in half steps of 1/120 s.
void Fly(CGeogPos& pos, double azimuthDeg, double speed, double distance) {
    const double dt = 1.0 / 120.0;
    const double vN = speed * std::cos(azimuthDeg * kPi / 180.0);
    const double vE = speed * std::sin(azimuthDeg * kPi / 180.0);
    // For 1000 m at 250 m/s this is 4 s, or 480 steps. The distance has to cover at least about
    // one step, since a count of zero would leave the position where it was.
    const long steps = std::lround(distance / speed / dt);
    const double lastDt = distance / speed - (steps - 1) * dt;  // the rest of the time in the last step
    // A failed ASSERT returns only from this helper; the calling test goes on.
    for (long i = 0; i < steps; ++i) ASSERT_NE(pos.UpdatePosition({0.0, vN, vE, i + 1 == steps ? lastDt : dt, 1}), nullptr);
}

TEST(CGeogPosTest, DegreeLengthsFollowTheWgs84Radii) {
    const GeographicLib::Ellipsoid& wgs = GeographicLib::Ellipsoid::WGS84();
    CGeogPos pos(CGeogPos::kWgs84);
    for (double lat : {-80.0, -45.0, 0.0, 10.0, 30.0, 45.0, 60.0, 70.0, 85.0}) {
        pos.SetPosition(0.0, lat);
        // A degree of latitude is an arc on the meridian's radius of curvature, a degree of
        // longitude an arc on the parallel circle. The tolerances below are relative because that
        // circle shrinks towards the poles.
        const double perLat = wgs.MeridionalCurvatureRadius(lat) * kPi / 180.0;
        const double perLon = wgs.CircleRadius(lat) * kPi / 180.0;
        EXPECT_NEAR(pos.MetresPerDegreeLatitude(), perLat, perLat * 1e-9) << lat;
        EXPECT_NEAR(pos.MetresPerDegreeLongitude(), perLon, perLon * 1e-9) << lat;
        EXPECT_NEAR(pos.GetPrimeVerticalRadius(), wgs.TransverseCurvatureRadius(lat), 1e-3) << lat;
    }
    pos.SetPosition(0.0, 45.0);
    // These follow from the radii below: 6367381.816 * pi / 180 = 111131.777, and 6388838.290 *
    // cos 45 * pi / 180 = 78846.835.
    EXPECT_NEAR(pos.MetresPerDegreeLatitude(), 111131.777, 1e-3);
    EXPECT_NEAR(pos.MetresPerDegreeLongitude(), 78846.835, 1e-3);
    EXPECT_NEAR(pos.GetPrimeVerticalRadius(), 6388838.290, 1e-3);
    EXPECT_NEAR(pos.GetMeridianRadius(), 6367381.816, 1e-3);
    pos.SetPosition(0.0, 0.0);
    EXPECT_NEAR(pos.MetresPerDegreeLatitude(), 110574.276, 1e-3);
    EXPECT_NEAR(pos.MetresPerDegreeLongitude(), 111319.491, 1e-3);
}

TEST(CGeogPosTest, ConstantGroundVelocityFollowsTheRhumbLine) {
    const GeographicLib::Rhumb& rhumb = GeographicLib::Rhumb::WGS84();
    const GeographicLib::Geodesic& geodesic = GeographicLib::Geodesic::WGS84();
    for (double lat0 : {0.0, 30.0, 55.0, 70.0}) {
        for (double azimuth : {0.0, 90.0, 45.0, 200.0, 300.0}) {
            for (double distance : {1000.0, 50000.0, 500000.0}) {
                CGeogPos pos(CGeogPos::kWgs84);
                pos.SetPosition(8.5, lat0);
                Fly(pos, azimuth, 250.0, distance);
                double lat2, lon2, miss;
                // Constant north and east velocities keep the course angle constant, which is a
                // rhumb line and not the shortest path. The geodesic serves only to measure the
                // gap between the two end points; the limit of 0.1 % is 1 m after 1 km and 500 m
                // after 500 km.
                rhumb.Direct(lat0, 8.5, azimuth, distance, lat2, lon2);
                geodesic.Inverse(pos.GetLatitude(), pos.GetLongitude(), lat2, lon2, miss);
                EXPECT_LT(miss, distance * 0.001) << "lat " << lat0 << " azimuth " << azimuth << " distance "
                                                  << distance;
            }
        }
    }
}

TEST(CGeogPosTest, LongitudeWrapsAt180) {
    struct Case {
        double start;
        double direction;  // +1 east, -1 west: 0.02 degrees in one update
        double expected;
        int hemisphere;
    } cases[] = {
        {179.99, 1.0, -179.99, CGeogPos::kWest},
        {-179.99, -1.0, 179.99, CGeogPos::kEast},
        {180.0, 1.0, -179.98, CGeogPos::kWest},  // a reposition to 180 keeps going east
        {-180.0, -1.0, 179.98, CGeogPos::kEast},
        {0.01, -1.0, -0.01, CGeogPos::kWest},
        {-0.01, 1.0, 0.01, CGeogPos::kEast},
    };
    for (const Case& c : cases) {
        CGeogPos pos(CGeogPos::kWgs84);
        pos.SetPosition(c.start, 20.0);
        // Turns 0.02 degrees into the east velocity that covers them in one second at this
        // latitude. From 179.99 the sum is 180.01, which has to come out as -179.99.
        const double east = c.direction * 0.02 * pos.MetresPerDegreeLongitude();
        const GeogPosOutput* out = pos.UpdatePosition({0.0, 0.0, east, 1.0, 1});
        ASSERT_NE(out, nullptr);
        EXPECT_NEAR(out->longitude, c.expected, 1e-9) << c.start;
        EXPECT_EQ(pos.GetLongitudeHemisphere(), c.hemisphere) << c.start;
    }
    // Round the world eastwards at 60 degrees north: back where it started.
    CGeogPos pos(CGeogPos::kWgs84);
    pos.SetPosition(10.0, 60.0);
    const double east = pos.MetresPerDegreeLongitude();  // one degree a second
    // The latitude stays constant, so each update is one degree. The path crosses the 180 degree
    // meridian once, and the rounding of all 360 updates has to stay within 1e-6 degrees.
    for (int i = 0; i < 360; ++i) pos.UpdatePosition({0.0, 0.0, east, 1.0, 1});
    EXPECT_NEAR(pos.GetLongitude(), 10.0, 1e-6);
}

TEST(CGeogPosTest, PoleCrossingContinuesOnTheFarMeridian) {
    struct Case {
        double longitude;
        double farLongitude;
    } cases[] = {{10.0, -170.0}, {-100.0, 80.0}, {0.0, 180.0}};
    // The step reaches 90.01 degrees, which is 89.99 on the meridian 180 degrees away. From
    // longitude 0 the far side is written as 180, not -180.
    for (const Case& c : cases) {
        CGeogPos pos(CGeogPos::kWgs84);
        pos.SetPosition(c.longitude, 89.99);
        const double step = 0.02 * pos.MetresPerDegreeLatitude();  // 0.02 degrees north in one second
        const GeogPosOutput* out = pos.UpdatePosition({0.0, step, 0.0, 1.0, 1});
        ASSERT_NE(out, nullptr);
        EXPECT_NEAR(out->latitude, 89.99, 1e-3);
        EXPECT_DOUBLE_EQ(out->longitude, c.farLongitude);
        EXPECT_EQ(pos.GetNorthwardSign(), -1.0);
        // Flying on "north" now moves south, down the far meridian.
        pos.UpdatePosition({0.0, step, 0.0, 10.0, 1});
        // Ten seconds at 0.02 degrees per second now take 0.2 degrees off: 89.99 - 0.2 = 89.79.
        EXPECT_NEAR(pos.GetLatitude(), 89.79, 2e-3);
        EXPECT_DOUBLE_EQ(pos.GetLongitude(), c.farLongitude);
    }
    // Over the south pole as well.
    CGeogPos pos(CGeogPos::kWgs84);
    pos.SetPosition(30.0, -89.99);
    pos.UpdatePosition({0.0, -0.02 * pos.MetresPerDegreeLatitude(), 0.0, 1.0, 1});
    EXPECT_NEAR(pos.GetLatitude(), -89.99, 1e-3);
    EXPECT_DOUBLE_EQ(pos.GetLongitude(), -150.0);
}

TEST(CGeogPosTest, AtAPoleNothingMoves) {
    // A degree of longitude has no length at a pole, so an east velocity cannot be turned into an
    // angle there. SetPosition limits 120 degrees to 90, which makes that case a pole too.
    for (double lat : {90.0, -90.0, 120.0}) {
        CGeogPos pos(CGeogPos::kWgs84);
        pos.SetPosition(45.0, lat);
        EXPECT_EQ(pos.UpdatePosition({0.0, 100.0, 250.0, 0.5, 1}), nullptr) << lat;
        EXPECT_DOUBLE_EQ(pos.GetLongitude(), 45.0);
        EXPECT_DOUBLE_EQ(pos.GetLatitude(), lat > 0 ? 90.0 : -90.0);
    }
    // Inputs that are not numbers move nothing either.
    CGeogPos pos(CGeogPos::kWgs84);
    pos.SetPosition(1.0, 2.0);
    // One bad field is enough to refuse the whole update, whether it is a velocity or the height,
    // which comes first. The height of -7.0e6 m further down exceeds the ellipsoid's radius of
    // about 6.4e6 m.
    EXPECT_EQ(pos.UpdatePosition({0.0, NAN, 0.0, 0.5, 1}), nullptr);
    EXPECT_EQ(pos.UpdatePosition({INFINITY, 1.0, 0.0, 0.5, 1}), nullptr);
    EXPECT_DOUBLE_EQ(pos.GetLatitude(), 2.0);
    // Nor does a position below the centre of the ellipsoid.
    EXPECT_EQ(pos.UpdatePosition({-7.0e6, 1.0, 1.0, 0.5, 1}), nullptr);
}

TEST(CGeogPosTest, FormattedOutput) {
    CGeogPos pos(CGeogPos::kWgs84);
    pos.SetPosition(0.00435, 45.7001);
    // Zero velocity and zero time leave the position alone, so the call only formats it. The last
    // field picks the output: 0 and 2 write the texts, 1 does not.
    const GeogPosOutput* out = pos.UpdatePosition({0.0, 0.0, 0.0, 0.0, 0});
    ASSERT_NE(out, nullptr);
    // 0.7001 degrees are 42.006 minutes, and 0.006 minutes are 0.36 seconds. Minutes are padded to
    // two digits, seconds are not.
    EXPECT_STREQ(out->latitudeText, "N  45:42:0.360");
    EXPECT_STREQ(out->longitudeText, "E   0:00:15.660");
    EXPECT_EQ(out->latitudeDegrees, 45);
    EXPECT_EQ(out->latitudeMinutes, 42);
    pos.SetPosition(-12.5, -33.25);
    out = pos.UpdatePosition({0.0, 0.0, 0.0, 0.0, 2});
    // The letter carries the sign, so the degrees are printed without one.
    EXPECT_STREQ(out->longitudeText, "W  12:30:0.000");
    EXPECT_STREQ(out->latitudeText, "S  33:15:0.000");
    // The plain output leaves the formatted fields alone.
    pos.SetPosition(1.0, 1.0);
    out = pos.UpdatePosition({0.0, 0.0, 0.0, 0.0, 1});
    EXPECT_STREQ(out->latitudeText, "S  33:15:0.000");
    EXPECT_DOUBLE_EQ(out->latitude, 1.0);
}

TEST(CGeogPosTest, EllipsoidChoice) {
    CGeogPos sphere(CGeogPos::kSphere1000km);
    EXPECT_NEAR(sphere.MetresPerDegreeLatitude(), 2 * kPi * 1.0e6 / 360.0, 1e-6);
    // The number 7 selects no ellipsoid, and the object is left with a sphere of radius 1000 m,
    // about 17.45 m per degree.
    CGeogPos refused(7);
    EXPECT_NEAR(refused.MetresPerDegreeLatitude(), 2 * kPi * 1000.0 / 360.0, 1e-9);
    EXPECT_FALSE(refused.SelectEllipsoid(1));
    EXPECT_FALSE(refused.SetEllipsoid(-1.0, 5.0));
    // Refused calls must leave the earlier radii in place, so the same length is expected again.
    EXPECT_NEAR(refused.MetresPerDegreeLatitude(), 2 * kPi * 1000.0 / 360.0, 1e-9);
    EXPECT_TRUE(refused.SetEllipsoid(2000.0, 2000.0));
    EXPECT_NEAR(refused.MetresPerDegreeLatitude(), 2 * kPi * 2000.0 / 360.0, 1e-9);
}

}  // namespace
