// The HOLD machine on its own: the entry by the heading, the entry paths,
// the course command only in a hold, the exit request and its withdrawal,
// leaving the hold by a direct-to, and the passage test around a hold.
#include <cmath>
#include <cstring>

#include "PlanFixture.h"

using planfixture::Geodesic;
using planfixture::PlanTest;

namespace {

// Each test begins with a permanent hold in front of W03. InsertHoldWayPointAt only puts in a
// temporary hold, and HoldAsTo looks for HOLD_WAYPOINT, so it has to be made permanent here before
// a test can sequence up to it.
class HoldMachineTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        BuildLine(6);
        Fly({1.0, 53.0});
        route.UpdateAllLegs();
        route.InsertHoldWayPointAt(route.GetUniqueIdByName("W03"));
        route.MakeTemporaryHoldPermanent();
        route.UpdateAllLegs();
        WaitOutCreationPause();
    }
    // The plan sequenced up to the hold waypoint as TO.
    CWayPoint* HoldAsTo() {
        while (route.GetToWayPoint() && route.GetToWayPoint()->GetType() != HOLD_WAYPOINT) route.ConsumeWaypoint();
        // Null when the plan runs out of TO waypoints before a hold is met, so the callers assert
        // on the result before they use it.
        return route.GetToWayPoint();
    }
};

// The entry depends on the heading minus the inbound course of 090. Heading 200 gives 110 and
// entry 6 in a right-hand hold; 300 gives 210 and entry 7. A left-hand hold swaps these two.
// Headings 100 and 000 give 10 and 270, which are direct entries (0) on both sides.
TEST_F(HoldMachineTest, TheEntryFollowsTheHeadingRelativeToTheInboundCourse) {
    const struct Case {
        bool left;
        double heading;
        int entry;
    } cases[] = {{false, 100.0, 0}, {false, 200.0, 6}, {false, 300.0, 7}, {false, 0.0, 0},
                 {true, 100.0, 0},  {true, 200.0, 7},  {true, 300.0, 6},  {true, 0.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left " : "right ") << c.heading);
        fmc.Hold.CourseTarget = 90.0;
        fmc.Hold.TurnLeft = c.left ? 1 : 0;
        fmc.Hold.Heading = c.heading;
        EXPECT_EQ(route.GetHoldEntryState(), c.entry);
    }
}

// StartHold chooses the entry from fmc.Hold.Heading, so the heading is set first, as an offset
// from the hold's own inbound course. Offsets of 110 and 200 lead to entries 6 and 7 with a point
// A at 7000 m and 3000 m from the fix. An offset of 10 is a direct entry, and its toA of -1 only
// tells the loop that no point A is expected.
TEST_F(HoldMachineTest, TearDropAndParallelEntriesLayOutTheirPathsFromTheFix) {
    CWayPoint* hold = HoldAsTo();
    ASSERT_NE(hold, nullptr);
    const double inbound = hold->GetHold().GetCourse();
    fmc.FmsInput.trueAirspeed = 128.6f;
    const LonLat fix = hold->GetPosition();
    const struct Case {
        double relative;  // heading minus inbound
        int entry;
        double toA;  // m from the fix to point A
    } cases[] = {{110.0, 6, 7000.0}, {200.0, 7, 3000.0}, {10.0, 0, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        fmc.Hold.Heading = Normalise360(inbound + c.relative);
        fmc.Hold.Track = fmc.Hold.Heading;
        fmc.Hold.InHold = 1;
        ASSERT_TRUE(route.StartHold(hold));
        EXPECT_EQ(route.GetHoldState(), c.entry);
        // The circuit number is still -1 straight after the start, whichever entry was chosen.
        EXPECT_EQ(route.GetHoldCircuit(), -1);
        CRouteManager::HoldEntryPath path{};
        route.GetHoldEntryPath(&path);
        if (c.toA > 0.0) {
            EXPECT_NEAR(Geodesic(fix, {path.a[0], path.a[1]}), c.toA, 5.0);
            // The radius has to lie between 2000 and 4500 m; the limits leave one metre of slack
            // at either end.
            EXPECT_GT(path.radius, 1999.0);
            EXPECT_LT(path.radius, 4501.0);
        } else {
            // A direct entry has no path to lay out. Longitude -190 lies outside the valid range
            // of -180 to 180 and a radius cannot be negative, so neither value can be mistaken for
            // a real path.
            EXPECT_FLOAT_EQ(path.a[0], -190.0f);
            EXPECT_FLOAT_EQ(path.radius, -1.0f);
            EXPECT_DOUBLE_EQ(fmc.Hold.CourseTarget, fmc.Hold.Track) << "a direct entry starts on the track";
        }
        std::uint8_t data[96];
        route.GetHoldSteeringData(data);
        EXPECT_EQ(data[0], 1);
        double fixLongitude;
        // The fix's longitude is a double at byte 16 of the block. It is copied out because a byte
        // array promises no alignment for a double.
        std::memcpy(&fixLongitude, data + 16, sizeof(fixLongitude));
        EXPECT_NEAR(fixLongitude, fix.longitude, 1e-9);
    }
}

// Outside a hold the course command is -1, which no real course can be. In the hold, a time step
// that is zero, negative or NaN leaves the last command standing, as does an unknown state. NaN
// needs its own case because every ordered comparison with it is false, so a check for dt <= 0
// alone would let it through.
TEST_F(HoldMachineTest, TheCourseCommandComesOnlyInAHoldAndABadStepIsRefused) {
    CWayPoint* hold = HoldAsTo();
    ASSERT_NE(hold, nullptr);
    EXPECT_DOUBLE_EQ(route.GetHoldCourse(0.1), -1.0);
    fmc.Hold.InHold = 1;
    fmc.Hold.Heading = 90.0;
    ASSERT_TRUE(route.StartHold(hold));
    const double course = route.GetHoldCourse(0.1);
    EXPECT_GE(course, 0.0);
    for (double dt : {0.0, -1.0, std::nan("")}) EXPECT_DOUBLE_EQ(route.GetHoldCourse(dt), course);
    fmc.Hold.State = 42;  // no such state
    EXPECT_DOUBLE_EQ(route.GetHoldCourse(0.1), course);
    char text[16];
    EXPECT_STREQ(route.GetHoldStateText(text, sizeof(text)), "");
    fmc.Hold.State = 9;
    EXPECT_STREQ(route.GetHoldStateText(text, sizeof(text)), "UP WIND");
}

// Withdrawing the request must also undo what the exit did to the leg time. The time is chosen
// afresh by altitude and not put back from a stored value: 60 s at first, then 90 s once the
// altitude is 5000 m, about 16,400 ft.
TEST_F(HoldMachineTest, AnExitIsRequestedWithdrawnAndTheHoldIsLeftByADirectTo) {
    CWayPoint* hold = HoldAsTo();
    ASSERT_NE(hold, nullptr);
    EXPECT_DOUBLE_EQ(route.GetToHoldLegTime(), 60.0);
    route.SetHoldExit(true);
    EXPECT_TRUE(route.IsHoldExitRequested());
    EXPECT_EQ(hold->GetHoldEntryKind(), 3);
    hold->SetHoldLegTime(25.0);  // what the turn onto the outbound leg does
    fmc.Hold.ExitNow = 1;
    route.ImmediateHoldExit();
    EXPECT_FALSE(route.IsHoldExitRequested());
    EXPECT_EQ(fmc.Hold.ExitNow, 0);
    EXPECT_DOUBLE_EQ(route.GetToHoldLegTime(), 60.0);
    fmc.FmsInput.standardAltitude = 5000.0f;
    route.SetHoldExit(true);
    route.ImmediateHoldExit();
    EXPECT_DOUBLE_EQ(route.GetToHoldLegTime(), 90.0) << "above 14,000 ft";

    // All three flags are raised first, so that the zeros read after LeaveHold show that it
    // cleared them itself.
    fmc.Hold.InHold = fmc.Hold.ExitRequested = fmc.Hold.ExitNow = 1;
    route.LeaveHold();
    EXPECT_EQ(route.GetHoldState(), 8);
    EXPECT_FALSE(route.IsInHold());
    EXPECT_EQ(fmc.Hold.ExitRequested, 0);
    EXPECT_EQ(fmc.Hold.ExitNow, 0);
}

// Reaching the fix of an ordinary waypoint sequences it, but a hold must stay the TO waypoint for
// as long as it is flown. Only ExitNow releases it, and the next Update then moves on to W03 and
// marks the hold as being exited.
TEST_F(HoldMachineTest, AHoldIsEnteredAtTheFixAndSequencedOnlyOnceExitNowIsSet) {
    CWayPoint* hold = route.GetWayPoint(route.GetFirstSlotOfType(HOLD_WAYPOINT));
    // The hold is followed by its unique id, since slot numbers shift as waypoints are consumed.
    const int holdId = hold->GetUniqueId();
    while (route.GetToWayPoint()->GetUniqueId() != holdId) route.ConsumeWaypoint();
    Fly(route.GetToWayPoint()->GetPosition());
    route.Update();
    EXPECT_TRUE(route.IsInHold());
    EXPECT_EQ(route.GetToWayPoint()->GetUniqueId(), holdId) << "entered, not sequenced";
    // The aircraft stays at the fix for these updates, so being there again and again must not
    // sequence the hold.
    for (int i = 0; i < 30; ++i) route.Update();
    EXPECT_EQ(route.GetToWayPoint()->GetUniqueId(), holdId);
    fmc.Hold.ExitNow = 1;
    route.Update();
    EXPECT_NE(route.GetToWayPoint()->GetUniqueId(), holdId);
    EXPECT_FALSE(route.IsInHold());
    EXPECT_TRUE(route.IsExitingHold());
    EXPECT_STREQ(route.GetToWayPoint()->GetIdent(), "W03");
    // Exiting, the fix after the hold is sequenced 2200 m out.
    Fly(planfixture::PointBefore(route.GetWayPoint(2)->GetPosition(), route.GetToWayPoint()->GetPosition(), 2100.0));
    // At 2100 m the aircraft is just inside the 2200 m limit, so this one update sequences W03 and
    // also ends the exiting state.
    route.Update();
    EXPECT_STREQ(route.GetToWayPoint()->GetIdent(), "W04");
    EXPECT_FALSE(route.IsExitingHold());
}

}  // namespace
