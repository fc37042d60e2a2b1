// The ND map's projections: the polar projection about the map centre (up
// direction, range, clipping, truncation, the course taken at the centre,
// checked against GeographicLib's azimuth) and the latitude/longitude grid.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <cmath>

#include "BaseMap.h"
#include "NavGeogFcns.h"

namespace {
constexpr double kDeg = 0.017453292519943295;

struct Polar : ::testing::Test {
    BaseMap map;
    MapPoint point;
    Polar() {
        map.SetScreen(200, 400, 300);
        map.SetCentre(LonLat{0.0, 0.0});
        point.range = 185200.0;
    }
    // The position a distance away from the centre along a course.
    LonLat Away(double course, double metres) const {
        LonLat out{0.0, 0.0};
        const LonLat c = map.GetCentre();
        ComputeDestination(&c, course, metres, &out);
        return out;
    }
};
}  // namespace

TEST_F(Polar, TheCentreAndTheUpDirection) {
    point.position = map.GetCentre();
    EXPECT_TRUE(map.ProjectPolar(point));
    EXPECT_EQ(point.x, 400);
    EXPECT_EQ(point.y, 300);
    // Up 90: due east straight above, due north to the left.
    point.up = 90.0;
    point.position = Away(90.0, 92600.0);
    ASSERT_TRUE(map.ProjectPolar(point));
    EXPECT_NEAR(point.x, 400, 1);
    EXPECT_NEAR(point.y, 200, 1);
    point.position = Away(0.0, 92600.0);
    ASSERT_TRUE(map.ProjectPolar(point));
    EXPECT_NEAR(point.x, 300, 1);
    EXPECT_NEAR(point.y, 300, 1);
}

TEST_F(Polar, ClippingAtTheRangeAndItsMargin) {
    struct Case {
        double metres;
        bool clip;
        bool inside;
    };
    const Case cases[] = {{277800.0, true, false}, {277800.0, false, true}, {255200.0, true, true}, {255200.0, false, true}};
    for (const Case& c : cases) {
        point.position = Away(0.0, c.metres);
        point.x = point.y = -12345;
        EXPECT_EQ(map.ProjectPolar(point, c.clip), c.inside) << c.metres << (c.clip ? " clipped" : "");
        EXPECT_NE(point.y, -12345) << "written either way";
        EXPECT_NEAR(point.y, 300 - c.metres / 926.0, 1.5);
    }
    // A range not above 0 leaves the point alone.
    point.range = 0.0;
    point.x = 7;
    EXPECT_FALSE(map.ProjectPolar(point));
    EXPECT_EQ(point.x, 7);
}

TEST_F(Polar, AnOffsetBelowOnePixelTruncatesTowardZero) {
    // 0.7 pixel west: 0.7 x 926 m.
    point.position = Away(270.0, 0.7 * 926.0);
    ASSERT_TRUE(map.ProjectPolar(point));
    EXPECT_EQ(point.x, 400);
    point.position = Away(270.0, 1.3 * 926.0);
    ASSERT_TRUE(map.ProjectPolar(point));
    EXPECT_EQ(point.x, 399);
}

TEST_F(Polar, FarSymbolsAreTurnedByTheCourseAtTheCentre) {
    // 300 NM east of a centre at 50 N, on a 320 NM screen range of 140 pixels.
    const LonLat centre{0.0, 50.0};
    map.SetCentre(centre);
    map.SetScreen(140, 185, 185);
    point.range = 320.0 * 1851.60413505;
    LonLat east{0.0, 0.0};
    ComputeDestination(&centre, 90.0, 300.0 * 1851.60413505, &east);
    point.position = east;
    point.up = 0.0;
    ASSERT_TRUE(map.ProjectPolar(point));
    const GeographicLib::Geodesic sphere(navgeog::kEarthRadius, 0.0);
    double distance, azimuth, azimuthThere;
    sphere.Inverse(centre.latitude, centre.longitude, east.latitude, east.longitude, distance, azimuth, azimuthThere);
    const double pixels = distance / point.range * 140.0;
    EXPECT_NEAR(point.x, 185 + pixels * std::sin(azimuth * kDeg), 1.0);
    EXPECT_NEAR(point.y, 185 - pixels * std::cos(azimuth * kDeg), 1.0);
    // The course as it arrives differs by the meridians' convergence, about 6 degrees here.
    EXPECT_GT(std::fabs(azimuthThere - azimuth), 5.0);
}

TEST(Grid, EdgesScaleAndRotation) {
    BaseMap map(MapArea{-1.0, 52.0, 1.0, 50.0, 200, 100});
    EXPECT_TRUE(map.IsInitialised());
    EXPECT_TRUE(map.IsNorthern());
    EXPECT_TRUE(map.IsWestern());
    GridPoint p{-2.0, 53.0};
    map.Project(p);
    EXPECT_EQ(p.x, 0) << "west of the area";
    EXPECT_EQ(p.y, 0) << "north of the area";
    p = GridPoint{2.0, 51.0};
    map.Project(p);
    EXPECT_EQ(p.x, 300) << "east of the area is not clamped";
    EXPECT_EQ(p.y, 50);
    map.GetCentrePoint(p);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 50);
    // A quarter turn moves a point right of the centre to above it.
    p = GridPoint{0.5, 51.0};
    map.ProjectRotated(p, 90.0);
    EXPECT_NEAR(p.x, 100, 1);
    EXPECT_NEAR(p.y, 0, 1);
    // East below west: the error is left and the factors stay positive.
    BaseMap reversed(MapArea{1.0, 52.0, -1.0, 50.0, 200, 100});
    EXPECT_NE(std::string(reversed.GetErrorText()).find("Longitude width is negative"), std::string::npos);
    p = GridPoint{0.0, 51.0};
    reversed.Project(p);
    EXPECT_EQ(p.x, 0);
    GridPoint q{2.0, 51.0};
    reversed.Project(q);
    EXPECT_GT(q.x, 0);
    // An area around a centre point.
    BaseMap around;
    around.SetArea(MapCentre{0.0, 51.0, 55560.0, 300, 300});
    EXPECT_NEAR(around.GetNorth() - 51.0, 2 * 55560.0 / 111250.0, 0.01);
    EXPECT_GT(around.GetEast() - around.GetWest(), around.GetNorth() - around.GetSouth());
}
