// Holds put into the plan: from the HOLD page, over a missed-approach fix,
// the deceleration point before them, and making them permanent or erasing them.
#include <cmath>

#include "PlanFixture.h"

using planfixture::CrossTrack;
using planfixture::Geodesic;
using planfixture::PlanTest;

using HoldsTest = planfixture::EhamPlanTest;

// The leg time is chosen from the fix's target altitude, so that is set before the hold is
// inserted. The second case, 4267.2 m, is exactly 14,000 ft and still gives 60 s; only above it
// does the leg take 90 s.
TEST_F(HoldsTest, HoldPageHoldComesWithItsDecelerationPointBeforeTheFix) {
    const struct Case {
        double altitude;  // m
        double legTime;   // s
    } cases[] = {{3000.0, 60.0}, {4267.2, 60.0}, {5000.0, 90.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altitude);
        CWayPoint* fix = route.GetWayPoint(SlotOf("REDFA"));
        const int fixId = fix->GetUniqueId();
        fix->SetTgtAlt(c.altitude);
        route.InsertHoldWayPointAt(fixId);

        // The slot is looked up again because the insertion puts two waypoints in front of the
        // fix: the deceleration point, then the hold.
        const int s = route.GetSlotOfUniqueId(fixId);
        CWayPoint* decel = route.GetWayPoint(s - 2);
        CWayPoint* hold = route.GetWayPoint(s - 1);
        ASSERT_EQ(decel->GetType(), TEMP_DECCEL_WAYPOINT);
        EXPECT_STREQ(decel->GetIdent(), "REDFA");
        ASSERT_EQ(hold->GetType(), TEMP_HOLD_WAYPOINT);
        EXPECT_STREQ(hold->GetIdent(), "HOLD");
        EXPECT_EQ(fix->GetAssociatedHoldId(), hold->GetUniqueId());
        EXPECT_EQ(hold->GetHoldLegTime(), c.legTime);
        EXPECT_NEAR(hold->GetHoldTurnRadius(), 2842.0, 1.0);
        // This getter gives whole degrees with the fraction cut off, so the fix's leg course is
        // cut the same way before comparing.
        EXPECT_EQ(hold->GetHoldCourse(), static_cast<int>(fix->GetLegCourse()));
        EXPECT_FALSE(hold->GetHoldTurnDirection());  // right-hand
        EXPECT_EQ(hold->Core().geometry[56], 'R');
        EXPECT_NEAR(hold->GetTgtVtas(), CRouteManager::kHoldSpeed, 1e-9);

        // R0 lies two radii abeam the fix, right of the inbound course.
        const HoldPatern& pattern = hold->GetHold();
        // The pattern's points are turned into LonLat, longitude first, for the geodesic helpers.
        const LonLat p0{pattern.GetP0().longitude, pattern.GetP0().latitude};
        const LonLat p1{pattern.GetP1().longitude, pattern.GetP1().latitude};
        const LonLat r0{pattern.GetR0().longitude, pattern.GetR0().latitude};
        EXPECT_LT(Geodesic(p0, fix->GetPosition()), 0.01);
        EXPECT_NEAR(Geodesic(p0, r0), 5684.0, 2.0);
        // Cross-track is negative to the right of the line from P1 to P0, so the sign proves the
        // side and the size the two radii: 2 x 2842 = 5684 m.
        EXPECT_NEAR(CrossTrack(p1, p0, r0), -5684.0, 2.0);
        EXPECT_NEAR(Geodesic(decel->GetPosition(), fix->GetPosition()), 3000.0, 1.0);

        // Deleting the temporary hold takes its deceleration point along and leaves the plan ready
        // for the next case. A deceleration point left behind would carry the name REDFA too, and
        // the lookup by name could find it instead of the fix.
        route.DeleteTemporaryHold();
        EXPECT_EQ(route.GetFirstSlotOfType(TEMP_HOLD_WAYPOINT), -1);
        EXPECT_EQ(route.GetFirstSlotOfType(TEMP_DECCEL_WAYPOINT), -1);
    }

    CWayPoint* fix = route.GetWayPoint(SlotOf("REDFA"));
    route.InsertHoldWayPointAt(fix->GetUniqueId());
    // Both temporary waypoints change type together, the hold and the deceleration point that
    // belongs to it.
    route.MakeTemporaryHoldPermanent();
    EXPECT_EQ(route.GetWayPoint(SlotOf("HOLD"))->GetType(), HOLD_WAYPOINT);
    EXPECT_GE(route.GetFirstSlotOfType(DECCEL_WAYPOINT), 0);
    EXPECT_EQ(route.GetFirstSlotOfType(TEMP_HOLD_WAYPOINT), -1);

    // An id that is not in the plan must change nothing: the list of idents stays the same, and
    // the procedure variant reports -1.
    const std::string before = Idents();
    route.InsertHoldWayPointAt(4000);  // no such waypoint
    EXPECT_EQ(Idents(), before);
    EXPECT_EQ(route.InsertProcedureHoldWayPoint(4000, true, 90.0, "X"), -1);
}

TEST_F(HoldsTest, DecelerationBeforeAFixWithNoEarlierLegIsTheLeastDistance) {
    // The fix in slot 1 has no turn before it to bound the straight part.
    route.DeleteWayPointAtSlot(1);
    // The legs are computed again after the deletion, so that the search works on the leg that now
    // leads straight from slot 0 to BPK.
    route.UpdateAllLegs();
    CWayPoint* bpk = route.GetWayPoint(1);
    ASSERT_STREQ(bpk->GetIdent(), "BPK");
    // The search returns only success or failure. The point itself is left in the route manager
    // and fetched with GetComputedPosition, so it is read before the next search is made.
    ASSERT_TRUE(route.FindDeccelPoint(200.0, CRouteManager::kHoldSpeed, bpk->GetUniqueId()));
    LonLat p{};
    route.GetComputedPosition(&p);
    EXPECT_NEAR(Geodesic(p, bpk->GetPosition()), 3000.0, 1.0);
    // Distance alone would accept a point anywhere on a circle round BPK; the cross-track check
    // ties it to the leg.
    EXPECT_LT(std::fabs(CrossTrack(route.GetWayPoint(0)->GetPosition(), bpk->GetPosition(), p)), 1.0);
    EXPECT_FALSE(route.FindDeccelPoint(200.0, CRouteManager::kHoldSpeed, 4000));
}

// The type of the fix decides the type of the hold, so the fix is made a missed-approach waypoint
// before the insertion. The hold then gets MAPP_HOLD_WAYPOINT at once, with no temporary stage,
// and the approach phase.
TEST_F(HoldsTest, HoldOverAMissedApproachFixIsAMissedApproachHold) {
    CWayPoint* fix = route.GetWayPoint(SlotOf("PAM"));
    fix->SetType(MAPP_WAYPOINT);
    route.InsertHoldWayPointFromPage(fix->GetUniqueId(), true, "HOLD");
    CWayPoint* hold = route.GetWayPoint(SlotOf("PAM") - 1);
    EXPECT_EQ(hold->GetType(), MAPP_HOLD_WAYPOINT);
    EXPECT_EQ(hold->GetPhase(), POF_APPROACH);
    EXPECT_TRUE(hold->GetHoldTurnDirection());
    // GetHold().GetCourse() keeps the fraction of a degree that GetHoldCourse() drops, which
    // allows this narrow tolerance.
    EXPECT_NEAR(hold->GetHold().GetCourse(), fix->GetLegCourse(), 1e-9);  // the fix's course, taken back from magnetic
    EXPECT_EQ(hold->GetHold().GetSpeed(), 75.0);  // 50 m/s asked, the pattern's least speed
}
