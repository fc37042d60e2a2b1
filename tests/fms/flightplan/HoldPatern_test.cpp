// The hold pattern: its points, turn radius, limits, the geometry block and
// the saved parameters.
#include "HoldPatern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "NavGeogFcns.h"

namespace {

// The record is filled by position, so the order of the values must match the order of its fields.
HoldRequestRecord Request(double course, double legTime, double speed) {
    HoldRequestRecord r{course, legTime, speed, 51.0, 1.0, "FIX"};
    return r;
}

// LonLat takes the longitude first, so the point's members are passed by name in that order;
// swapping them would still compile.
double Metres(const HoldPatern::Point& a, const HoldPatern::Point& b) {
    const LonLat p{a.longitude, a.latitude}, q{b.longitude, b.latitude};
    return GetGreatCircleDistance(&p, &q);
}

double Bearing(const HoldPatern::Point& from, const HoldPatern::Point& to) {
    // The initial course from 'from' to 'to'.
    const LonLat p{from.longitude, from.latitude}, q{to.longitude, to.latitude};
    // GetCourseRad gives the course on arrival at its second point. The leg is therefore taken
    // backwards, from 'to' to 'from', and its arrival course is turned round by 180 degrees. An
    // arrival on 270 becomes 450, which fmod brings back to 090.
    return std::fmod(GetCourseRad(&q, &p, 1) * navgeog::kRadToDeg + 180.0, 360.0);
}

}  // namespace

// The inbound leg runs from P1 to P0, and R0 lies two turn radii to the side of P0. The side
// course is the inbound course plus 90 for right turns and minus 90 for left, here 180 and 000.
TEST(HoldPattern, RightHandPatternLiesRightOfTheInboundCourse) {
    HoldPatern hold;
    hold.SetFromRecordRightTurn(Request(90.0, 60.0, HoldPatern::kDefaultSpeed));
    EXPECT_NEAR(hold.GetTurnRadius(), 2842.0, 1.0);
    EXPECT_NEAR(hold.GetLegDistance(), 60.0 * HoldPatern::kDefaultSpeed, 1e-9);
    EXPECT_EQ(hold.GetSideCourse(), 180.0);
    EXPECT_NEAR(Metres(hold.GetP0(), hold.GetR0()), 2.0 * hold.GetTurnRadius(), 0.5);
    EXPECT_NEAR(Bearing(hold.GetP0(), hold.GetR0()), 180.0, 0.01);  // abeam, on the right
    EXPECT_NEAR(Metres(hold.GetP0(), hold.GetP1()), hold.GetLegDistance(), 0.5);
    const LonLat p1{hold.GetP1().longitude, hold.GetP1().latitude}, p0{hold.GetP0().longitude, hold.GetP0().latitude};
    EXPECT_NEAR(GetCourseRad(&p1, &p0, 1) * navgeog::kRadToDeg, 90.0, 1e-6);  // the inbound leg arrives on 090

    // The block starts with the leading point as two floats, latitude before longitude, and holds
    // the turn letter at byte 56. The floats are why the doubles are narrowed before comparing.
    std::uint8_t block[64];
    hold.GetGeometry(block);
    float first[2];
    std::memcpy(first, block, sizeof(first));
    EXPECT_FLOAT_EQ(first[0], static_cast<float>(hold.GetP0().latitude));  // P0 leads a right-hand pattern
    EXPECT_FLOAT_EQ(first[1], static_cast<float>(hold.GetP0().longitude));
    EXPECT_EQ(block[56], 'R');

    // Changing the turn side must move R0 at once, with no further call to rebuild the pattern.
    hold.SetTurnDirection(true);
    EXPECT_EQ(hold.GetSideCourse(), 0.0);
    EXPECT_NEAR(Bearing(hold.GetP0(), hold.GetR0()), 0.0, 0.01);
    hold.GetGeometry(block);
    std::memcpy(first, block, sizeof(first));
    EXPECT_FLOAT_EQ(first[0], static_cast<float>(hold.GetR0().latitude));  // R0 leads a left-hand one
    EXPECT_EQ(block[56], 'L');
}

// Courses are clamped, not wrapped: -5 becomes 0 and not 355, and 360 becomes the largest value
// kept below a full circle. Speeds are held between 75 and 300, and the leg distance follows the
// limited speed.
TEST(HoldPattern, CourseAndSpeedStayWithinTheirLimits) {
    const struct Case {
        double course;
        double stored;
    } courses[] = {{360.0, 359.99999}, {-5.0, 0.0}, {270.5, 270.5}};
    for (const Case& c : courses) {
        HoldPatern hold;
        hold.SetFromRecordRightTurn(Request(10.0, 60.0, 100.0));
        hold.SetCourse(c.course);
        EXPECT_EQ(hold.GetCourse(), c.stored);
        EXPECT_TRUE(hold.IsModified());
    }
    HoldPatern hold;
    hold.SetFromRecordRightTurn(Request(10.0, 60.0, 50.0));
    EXPECT_EQ(hold.GetSpeed(), 75.0);
    hold.SetSpeed(400.0);
    EXPECT_EQ(hold.GetSpeed(), 300.0);
    EXPECT_EQ(hold.GetLegDistance(), 60.0 * 300.0);
    // The circuit has one byte in the block and saturates there; simply cutting 400 down to a byte
    // would give 144.
    hold.SetCircuit(400);
    std::uint8_t block[64];
    hold.GetGeometry(block);
    EXPECT_EQ(block[58], 255);
}

// SetCourseAndTurn fixes the state that Restore returns to, so the course comes back as 100 and
// not as the record's 93. The leg time of 60 from the record is part of that state.
TEST(HoldPattern, RestoreBringsBackTheSavedCourseTimeAndTurn) {
    HoldPatern hold;
    hold.SetFromRecord(Request(93.0, 60.0, 120.0), true);
    hold.SetCourseAndTurn(true, 100.0);  // the saved parameters
    EXPECT_FALSE(hold.IsModified());
    hold.SetLegTime(90.0);
    hold.SetCourse(200.0);
    hold.SetTurnDirection(false);
    EXPECT_TRUE(hold.IsModified());
    hold.Restore();
    EXPECT_FALSE(hold.IsModified());
    EXPECT_EQ(hold.GetCourse(), 100.0);
    EXPECT_EQ(hold.GetLegTime(), 60.0);
    EXPECT_TRUE(hold.IsLeftTurn());

    HoldPatern copy;
    copy.SetStatus(2);
    copy.CopyFrom(&hold);
    EXPECT_EQ(copy.GetStatus(), 2);  // the target keeps its status
    EXPECT_EQ(copy.GetCourse(), 100.0);
    // A null source is ignored and leaves the target as it was.
    copy.CopyFrom(nullptr);
    EXPECT_EQ(copy.GetCourse(), 100.0);
}
