/*
 * Checks the spherical navigation functions against values worked out separately: closed formulas
 * written here, GeographicLib where the build defines HAVE_GEOGRAPHICLIB, and small cases with
 * known answers. The great-circle tests run one table of point pairs through the helper formulas
 * and compare distance, arrival course and destination. The abeam tests feed a record with leg and
 * fix and read the foot back from the same record, where -99 stands for no answer. Positions are
 * in degrees, longitude first, and distances in metres. The GetCourse functions return radians, so
 * their results are divided by kD before a comparison in degrees.
 */
#include "NavGeogFcns.h"

#include <gtest/gtest.h>

#include <cmath>

#ifdef HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

#include <random>
#endif

namespace {

// Sphere radius in metres, equal to the WGS 84 equatorial radius. The millimetre tolerances below
// hold only while the functions under test use the same sphere.
constexpr double kR = 6378137.0;
// Radians in one degree: multiply to get radians, divide to get degrees.
constexpr double kD = 0.017453292519943295;

// One leg from a to b; what names the pair in the trace of a failing check.
struct CityPair {
    const char* what;
    LonLat a;
    LonLat b;
};

// {longitude, latitude}
const CityPair kPairs[] = {
    {"London-New York", {-0.4543, 51.4700}, {-73.7781, 40.6413}},
    {"Paris-Frankfurt", {2.5479, 49.0097}, {8.5622, 50.0379}},
    {"Tokyo-San Francisco (date line)", {139.7798, 35.5494}, {-122.3790, 37.6213}},
    {"Auckland-Honolulu (date line)", {174.7850, -37.0082}, {-157.9225, 21.3187}},
    {"Suva-Apia (date line, short)", {178.5592, -18.0433}, {-171.7720, -13.8297}},
    {"Sydney-Santiago (date line)", {151.1772, -33.9399}, {-70.7858, -33.3930}},
    {"Oslo-Anchorage (polar)", {11.1004, 60.1976}, {-149.9961, 61.1743}},
    {"over the north pole", {0.0, 89.5}, {180.0, 89.5}},
    {"over the south pole", {45.0, -89.0}, {-135.0, -89.0}},
    {"along the equator", {0.0, 0.0}, {90.0, 0.0}},
    {"Heathrow 27L to 09R", {-0.43407800, 51.46495200}, {-0.48694615, 51.46477398}},
};

// Great-circle distance in metres by the haversine formula, which keeps its precision on short
// legs such as the runway pair, where an arccosine of a value near 1 would lose digits.
double Haversine(const LonLat& p, const LonLat& q) {
    const double dlat = (q.latitude - p.latitude) * kD, dlon = (q.longitude - p.longitude) * kD;
    // The longitude difference needs no wrapping, because the squared sine of its half repeats
    // every 360 degrees. Tokyo to San Francisco gives -262.16, whose half has the same squared
    // sine as half of 97.84.
    const double h = std::sin(dlat / 2) * std::sin(dlat / 2) +
                     std::cos(p.latitude * kD) * std::cos(q.latitude * kD) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2.0 * kR * std::asin(std::sqrt(h));
}

// Initial course from p to q, degrees 0..360.
double InitialCourse(const LonLat& p, const LonLat& q) {
    const double f1 = p.latitude * kD, f2 = q.latitude * kD, dl = (q.longitude - p.longitude) * kD;
    const double c = std::atan2(std::sin(dl) * std::cos(f2), std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl));
    // atan2 gives -180 to 180 degrees; adding a turn before fmod moves the negative half up, so
    // -90 becomes 270 and 90 stays 90.
    return std::fmod(c / kD + 360.0, 360.0);
}

// The course on arrival at q: the reverse of the initial course from q to p.
double FinalCourse(const LonLat& p, const LonLat& q) { return std::fmod(InitialCourse(q, p) + 180.0, 360.0); }

// Smallest angle between two directions in degrees, 0 to 180, whichever turn they are counted in.
// Courses of 359.9 and 0.1 differ by 359.8 as numbers, which becomes a gap of 0.2; a plain
// subtraction would fail legs that arrive close to north.
double AngleGap(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

TEST(NavGeogGreatCircle, DistanceAndCourseAgreeWithClosedFormSphere) {
    for (const CityPair& c : kPairs) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(GetGreatCircleDistance(&c.a, &c.b), Haversine(c.a, c.b), 1e-3);
        EXPECT_NEAR(GetGreatCircleDistance2(&c.a, &c.b), Haversine(c.a, c.b), 1e-3);
        // The course of a leg is the one it has on arrival at its end point.
        EXPECT_LT(AngleGap(GetCourse(&c.a, &c.b) / kD, FinalCourse(c.a, c.b)), 1e-6);
        EXPECT_LT(AngleGap(GetCourse2(&c.a, &c.b) / kD, FinalCourse(c.a, c.b)), 1e-6);
        // For this function the loop checks the range alone, in radians, and both ends of it are
        // allowed.
        const double course = GetCourseRad(&c.a, &c.b, 1);
        EXPECT_GE(course, 0.0);
        EXPECT_LE(course, 2.0 * M_PI);
    }
}

#ifdef HAVE_GEOGRAPHICLIB
TEST(NavGeogGreatCircle, DistanceAndCourseAgreeWithGeodesicsOnTheSphere) {
    // Zero flattening turns the ellipsoid into a sphere of radius kR, so the library solves the
    // same problem as the functions under test.
    const GeographicLib::Geodesic sphere(kR, 0.0);
    for (const CityPair& c : kPairs) {
        SCOPED_TRACE(c.what);
        double s12, azi1, azi2;
        // GeographicLib takes latitude first, the reverse of LonLat. azi2 is the forward azimuth
        // at the second point, thus the arrival course itself, with no half turn to add; it may be
        // negative, which AngleGap absorbs.
        sphere.Inverse(c.a.latitude, c.a.longitude, c.b.latitude, c.b.longitude, s12, azi1, azi2);
        EXPECT_NEAR(GetGreatCircleDistance(&c.a, &c.b), s12, 1e-3);
        EXPECT_LT(AngleGap(GetCourse(&c.a, &c.b) / kD, azi2), 1e-6);
    }
}
#endif

#ifdef HAVE_GEOGRAPHICLIB
// The abeam point against the foot of the perpendicular found independently:
// the point of the leg's geodesic (on the sphere) nearest the fix, by a
// golden-section search along GeographicLib's geodesic line.
TEST(NavGeogAbeam, AbeamPointIsTheFootOfThePerpendicularOnRandomLegs) {
    const GeographicLib::Geodesic sphere(kR, 0.0);
    // The fixed seed repeats the same legs on each run with a given standard library, so the
    // counts at the end stay put and a failing trial can be found again by its number.
    std::mt19937 random(20);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int onLeg = 0, offLeg = 0, dateLine = 0;
    for (int trial = 0; trial < 400; ++trial) {
        // Legs of 20 to 500 km; every fourth one across the date line.
        const double lat1 = -70.0 + 140.0 * unit(random);
        // Trials 0, 4, 8 and so on start between 179 and 180 east. Whether such a leg then crosses
        // depends on its azimuth, so the crossings are counted separately.
        const double lon1 = trial % 4 == 0 ? 179.0 + unit(random) : -180.0 + 360.0 * unit(random);
        const double azimuth = 360.0 * unit(random);
        const double length = 20000.0 + 480000.0 * unit(random);
        double lat2, lon2;
        sphere.Direct(lat1, lon1, azimuth, length, lat2, lon2);
        // A change of sign in longitude also happens at Greenwich; the test on lon1 keeps those
        // out. A leg from 179.5 to -178 counts, one from 0.5 to -1 does not.
        if (lon1 * lon2 < 0.0 && std::fabs(lon1) > 90.0) ++dateLine;
        // A point within 30 km of a place between 10 % before and 10 % after the leg.
        const GeographicLib::GeodesicLine leg = sphere.InverseLine(lat1, lon1, lat2, lon2);
        double latA, lonA, lat3, lon3;
        leg.Position((-0.1 + 1.2 * unit(random)) * length, latA, lonA);
        sphere.Direct(latA, lonA, 360.0 * unit(random), 30000.0 * unit(random), lat3, lon3);
        // Distance in metres from the fix to the place s metres along the leg's geodesic. s may be
        // negative or greater than the length, as the line goes on past both ends.
        auto distanceTo = [&](double s) {
            double lat, lon, d;
            leg.Position(s, lat, lon);
            sphere.Inverse(lat, lon, lat3, lon3, d);
            return d;
        };
        // The bracket reaches one leg length past either end, so that a foot off the leg is found
        // as such. If the true foot lies even farther out, as can happen with a 20 km leg and a
        // fix 30 km away, the search settles on the bracket's end, which still counts as off the
        // leg.
        double a = -length, b = 2.0 * length;
        const double g = (std::sqrt(5.0) - 1.0) / 2.0;
        while (b - a > 1e-4) {
            const double c = b - g * (b - a), d = a + g * (b - a);
            // The part beyond the farther probe is dropped, leaving about 0.618 of the bracket. A
            // 500 km leg starts with 1500 km and needs about 49 rounds to get below 0.1 mm.
            if (distanceTo(c) < distanceTo(d)) b = d; else a = c;
        }
        const double foot = (a + b) / 2.0;
        if (std::fabs(foot) < 1.0 || std::fabs(foot - length) < 1.0) continue;  // at an end: either answer
        AbeamRecord r{};
        r.p1 = {lon1, lat1};
        r.p2 = {lon2, lat2};
        r.p3 = {lon3, lat3};
        ComputeAbeamPoint(&r);
        SCOPED_TRACE(::testing::Message() << "trial " << trial << " leg " << length << " m, foot at " << foot << " m");
        if (foot < 0.0 || foot > length) {
            ++offLeg;
            // -99 is no latitude but is a possible longitude, so a caller has to test the latitude
            // to recognise a refusal.
            EXPECT_EQ(r.result.latitude, -99.0);
            EXPECT_EQ(r.result.longitude, -99.0);
            continue;
        }
        ++onLeg;
        double latF, lonF, miss;
        leg.Position(foot, latF, lonF);
        sphere.Inverse(r.result.latitude, r.result.longitude, latF, lonF, miss);
        EXPECT_LT(miss, 1.0);
    }
    // These counts keep the test from passing with one of its branches hardly used. Trials skipped
    // near an end of the leg are in neither of the first two.
    EXPECT_GT(onLeg, 250);
    EXPECT_GT(offLeg, 20);
    EXPECT_GT(dateLine, 30);
}
#endif

// Inputs without a single foot: a leg of no length has no direction, and the pole is 90 degrees
// from every point of a leg on the equator, so no point is nearest. The NaN case matters because
// comparisons with NaN are false and can slip past a range check.
TEST(NavGeogAbeam, AbeamPointRefusesDegenerateLegsAndNonNumbers) {
    const struct Case {
        const char* what;
        LonLat p1, p2, p3;
    } cases[] = {
        {"leg of no length", {1.0, 50.0}, {1.0, 50.0}, {1.1, 50.0}},
        {"point at the pole of the leg", {0.0, 0.0}, {10.0, 0.0}, {0.0, 90.0}},
        {"not a number", {0.0, 50.0}, {1.0, 50.0}, {std::nan(""), 50.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result starts at 0, 0, so the -99 pair can only have been written by the call.
        AbeamRecord r{c.p1, c.p2, c.p3, {0.0, 0.0}};
        ComputeAbeamPoint(&r);
        EXPECT_EQ(r.result.latitude, -99.0);
        EXPECT_EQ(r.result.longitude, -99.0);
    }
}

TEST(NavGeogGreatCircle, DestinationLiesAtTheDistanceGiven) {
    for (const CityPair& c : kPairs) {
        SCOPED_TRACE(c.what);
        const double distance = Haversine(c.a, c.b);
        LonLat reached{};
        ASSERT_TRUE(ComputeDestination(&c.a, InitialCourse(c.a, c.b), distance, &reached));
        // The distance alone would pass for any course, since it only puts the point on the right
        // circle around the start; the next check, against c.b, proves the course as well.
        EXPECT_NEAR(GetGreatCircleDistance(&c.a, &reached), distance, 1e-3);
        EXPECT_LT(Haversine(reached, c.b), 1e-3);
        LonLat reached2{};
        ASSERT_TRUE(ComputeDestination2(&c.a, InitialCourse(c.a, c.b), distance, &reached2));
        EXPECT_DOUBLE_EQ(reached2.latitude, reached.latitude);
        EXPECT_DOUBLE_EQ(reached2.longitude, reached.longitude);
    }
}

TEST(NavGeogGreatCircle, CloseAndCoincidentPointsAreZeroApart) {
    // q is about 6.6 mm from p (5.6 mm north-south, 3.6 mm east-west), yet the distance has to be
    // exactly 0.
    const LonLat p{8.5, 50.0}, q{8.5 + 5e-8, 50.0 - 5e-8};
    EXPECT_EQ(GetGreatCircleDistance(&p, &p), 0.0);
    EXPECT_EQ(GetGreatCircleDistance(&p, &q), 0.0);
    // Rounding can lift the cosine of a zero angle just above 1, and its arccosine would then be
    // NaN.
    EXPECT_FALSE(std::isnan(GetGreatCircleDistance2(&p, &p)));
    EXPECT_FALSE(std::isnan(GetCentralAngle2(&p, &p)));
}

TEST(NavGeogCourse, CasesOfTheDefinition) {
    const LonLat origin{0, 0}, ne{10, 10}, west{-10, 0}, east{10, 0};
    // The arrival course, not the initial one: the leg leaves the origin on 44.56 and reaches 10,
    // 10 on 45.44.
    EXPECT_NEAR(GetCourse(&origin, &ne) / kD, 45.44, 0.01);
    EXPECT_NEAR(GetCourse(&origin, &west) / kD, 270.0, 1e-9);
    EXPECT_NEAR(GetCourse(&origin, &east) / kD, 90.0, 1e-9);
    // Two equal points have no course; the agreed answer is 90, not 0.
    EXPECT_NEAR(GetCourse(&origin, &origin) / kD, 90.0, 1e-9);
}

TEST(NavGeogDestination, RefusesStartsAndCoursesOutOfRange) {
    const LonLat good{0, 0};
    const struct {
        LonLat start;
        double course;
        bool accepted;
    } cases[] = {
        {{0, 91}, 90, false}, {{181, 0}, 90, false}, {good, 360.5, false}, {good, -0.1, false},
        {good, 360.0, true},  {{180, 89}, 0, true},
    };
    for (const auto& c : cases) {
        // Odd starting values show that a refused call leaves the output untouched.
        LonLat out{123.0, 45.0};
        EXPECT_EQ(ComputeDestination(&c.start, c.course, 1000.0, &out), c.accepted) << c.course;
        if (!c.accepted) {
            EXPECT_EQ(out.longitude, 123.0);
            EXPECT_EQ(out.latitude, 45.0);
        }
    }
}

TEST(NavGeogDestination, CrossesTheDateLine) {
    const LonLat start{179.0, 0.0};
    LonLat out{};
    ASSERT_TRUE(ComputeDestination(&start, 90.0, 300000.0, &out));
    // 300 km on the equator is 2.695 degrees, so 179 becomes 181.695, which has to come back as
    // -178.305.
    EXPECT_NEAR(out.longitude, -178.3, 0.01);
    EXPECT_NEAR(out.latitude, 0.0, 1e-9);
}

TEST(NavGeogAbeam, FindsTheFootOfThePerpendicular) {
    // Leg on course 002; the point abeam its middle lies at 358 from the start.
    AbeamRecord r{};
    r.p1 = {0.0, 50.0};
    // The end lies 2 degrees north and about 0.11 degree east; dividing by the cosine of the
    // middle latitude turns the sideways offset into degrees of longitude.
    r.p2 = {0.0 + 2.0 * std::sin(2 * kD) / std::cos(50.5 * kD), 52.0};
    r.p3 = {-0.2, 51.0};
    ComputeAbeamPoint(&r);
    ASSERT_NE(r.result.latitude, -99.0);
    EXPECT_NEAR(r.result.latitude, 51.0, 0.05);
    const LonLat onLeg = r.result;
    EXPECT_TRUE(IsInsideBox(&r.p1, &r.p2, &onLeg));

    // A point behind the start has no abeam point on the leg.
    r.p3 = {0.0, 49.0};
    // The record still holds the foot from the first call, so this also shows that a refusal
    // overwrites an earlier result.
    ComputeAbeamPoint(&r);
    EXPECT_EQ(r.result.latitude, -99.0);
    EXPECT_EQ(r.result.longitude, -99.0);
}

TEST(NavGeogCrossing, IntersectsCoursesAndRefusesParallels) {
    CrossingRecord r{};
    r.p1 = {0.0, 50.0, 0.0};
    r.p2 = {1.0, 51.0, 0.0};
    r.course1 = 90.0;   // east from p1
    r.course2 = 180.0;  // south from p2
    ASSERT_TRUE(IntersectCourses(&r));
    // A great circle leaving p1 due east sinks by about 0.004 degree of latitude over one degree
    // of longitude, well inside the tolerance.
    EXPECT_NEAR(r.result.latitude, 50.0, 0.02);
    EXPECT_NEAR(r.result.longitude, 1.0, 0.02);
    EXPECT_LT(r.residual, 10000.0);

    CrossingRecord parallel{};
    parallel.p1 = {0.0, 50.0, 0.0};
    parallel.p2 = {0.0, 51.0, 0.0};
    parallel.course1 = 0.0;
    parallel.course2 = 0.0;
    // Both courses run north along the same meridian, so no single crossing exists.
    EXPECT_FALSE(IntersectCourses(&parallel));
}

TEST(NavGeogPolar, DistanceAndBackBearingOfTwoPoints) {
    PolarRecord r{1000.0, 1000.0, 90.0, 0.0, 0.0, 0.0};
    EXPECT_TRUE(GetRelativePolar(&r));
    EXPECT_NEAR(r.distance, 1000.0 * std::sqrt(2.0), 1e-6);
    // Point 2 lies south-east of point 1, so point 1 is north-west of point 2.
    EXPECT_NEAR(r.bearingFrom2, -45.0, 1e-9);

    AlongAcrossRecord a{100.0, 10.0, 40.0, 0.0, 0.0};
    ResolveAlongAcross(&a);
    // The two directions, 10 and 40, are 30 degrees apart, so 100 splits into 86.6 along and 50
    // across; across is positive when the second direction is the greater, as here.
    EXPECT_NEAR(a.along, 100.0 * std::cos(30 * kD), 1e-9);
    EXPECT_NEAR(a.across, 50.0, 1e-9);
}

TEST(NavGeogAbeam, CourseAbeamTest) {
    AbeamCourseRecord r{{0.0, 50.0, 0.0}, {1.0, 50.0, 0.0}, 0.0, 5.0};  // east-west line, heading north
    EXPECT_TRUE(IsCourseAbeam(&r));
    r.heading = 45.0;
    EXPECT_FALSE(IsCourseAbeam(&r));
}

// Pins results at the limits that callers may not expect. Normalise180 keeps both 180 and -180.
// Normalise360 keeps 360 and turns 800 into 440, so its result is not confined to one turn.
// Convert180To360 answers -1 for 200, which is outside its input range. GetAxisAngleDifference
// measures to the nearer end of a line and changes sign past 90 degrees: 100 gives 80, 200 gives
// -20.
TEST(NavGeogAngles, NormalisationAndDifferences) {
    const struct {
        const char* what;
        double got;
        double want;
    } cases[] = {
        {"Normalise180(540)", Normalise180(540), 180},
        {"Normalise180(-180)", Normalise180(-180), -180},
        {"Normalise180(190)", Normalise180(190), -170},
        {"Normalise180(-725)", Normalise180(-725), -5},
        {"Normalise360(-10)", Normalise360(-10), 350},
        {"Normalise360(360)", Normalise360(360), 360},
        {"Normalise360(800)", Normalise360(800), 440},
        {"Convert180To360(-90)", Convert180To360(-90), 270},
        {"Convert180To360(200)", Convert180To360(200), -1},
        {"GetSignedAngleDifference(10, 350)", GetSignedAngleDifference(10, 350), 20},
        {"GetReciprocal(90)", GetReciprocal(90), 270},
        {"GetReciprocal(270)", GetReciprocal(270), 90},
        {"GetAxisAngleDifference(200, 0)", GetAxisAngleDifference(200, 0), -20},
        {"GetAxisAngleDifference(100, 0)", GetAxisAngleDifference(100, 0), 80},
        {"GetAxisAngleDifference(300, 0)", GetAxisAngleDifference(300, 0), -60},
        {"GetAngleDifference(350, 10)", GetAngleDifference(350, 10), 20},
        {"FoldAngle(-100)", FoldAngle(-100), -10},
        {"FoldAngle(200)", FoldAngle(200), -70},
        {"FoldAngle(36800)", FoldAngle(36800), 0},
        {"FoldAngle(45)", FoldAngle(45), 45},
        {"GetSlantRange(0, 100, 300)", GetSlantRange(0, 100, 300), 200},
        {"GetSlantRange(5, -1, 300)", GetSlantRange(5, -1, 300), 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-9) << c.what;
}

TEST(NavGeogFlatEarth, DistancesAndQuadrants) {
    const LonLat a{0.0, 50.0}, b{0.0, 51.0};
    EXPECT_NEAR(GetFlatDistance(&a, &b), kR * kD, 1e-6);
    EXPECT_NEAR(MetresPerDegreeLongitude(60.0), 2 * M_PI * kR * 0.5 / 360.0, 1e-6);
    // Two degrees of a great circle in metres, twice the 111319.49 of one degree.
    EXPECT_NEAR(GetEarthCircumferenceOver180(), 222638.98, 0.01);

    const struct {
        LonLat p1, p2;
        int quadrant;
    } q[] = {
        {{0, 0}, {1, 1}, 0},      {{1, 1}, {2, 0}, 1},      {{2, 1}, {1, 0}, 2},
        {{2, 0}, {1, 1}, 3},      {{179, 1}, {-179, 0}, 1}, {{179, 0}, {-179, 1}, 0},
    };
    // Quadrants count clockwise from north-east: 0 north-east, 1 south-east, 2 south-west, 3
    // north-west. From 179 to -179 is eastward, so the date line pairs fall in 1 and 0.
    for (const auto& c : q) EXPECT_EQ(GetQuadrant(&c.p1, &c.p2), c.quadrant);

    // North-east at about 45 degrees, from the latitude difference alone.
    const LonLat p{0.0, 0.0}, ne{1.0, 1.0}, sw{-1.0, -1.0};
    EXPECT_NEAR(GetCourseFromLatDelta(&p, &ne, GetGreatCircleDistance(&p, &ne)) / kD, 45.0, 0.5);
    // A latitude difference fits a course on either side of the meridian, 135 as well as 225; the
    // longitudes have to decide.
    EXPECT_NEAR(GetCourseFromLatDelta(&p, &sw, GetGreatCircleDistance(&p, &sw)) / kD, 225.0, 0.5);
    // With no distance to divide by, the answer is exactly 0.
    EXPECT_EQ(GetCourseFromLatDelta(&p, &ne, 0.0), 0.0);
}

}  // namespace
