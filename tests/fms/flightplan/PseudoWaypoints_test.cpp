// Points the system computes: top of climb and descent, place/bearing/
// distance and place/distance points, the ILS intercept, the V2 point,
// computed points and the abeam points of a DIRECT TO.
#include <GeographicLib/GeodesicLine.hpp>

#include <cmath>

#include "PlanFixture.h"
#include "Terrain.h"

using planfixture::CrossTrack;
using planfixture::EhamPlanTest;
using planfixture::Geodesic;

namespace {

using PseudoTest = EhamPlanTest;
using Entry = CRouteManager::PseudoWayPointEntry;

// The foot of the perpendicular from p on the great circle a-b, by GeographicLib.
LonLat Foot(const LonLat& a, const LonLat& b, const LonLat& p) {
    // The line ends at b, so the search stays between a and b. Where the perpendicular falls
    // outside the leg, the result runs to an end of the leg, not to the foot on the extended
    // circle.
    const GeographicLib::GeodesicLine line = planfixture::Sphere().InverseLine(a.latitude, a.longitude, b.latitude, b.longitude);
    double lo = 0.0, hi = line.Distance();
    // Ternary search on the distance to p, which must fall and then rise along the leg. A round
    // keeps two thirds of the interval, so 200 rounds shrink it far below what a double can tell
    // apart.
    for (int i = 0; i < 200; ++i) {
        const double m1 = lo + (hi - lo) / 3.0, m2 = hi - (hi - lo) / 3.0;
        double lat1, lon1, lat2, lon2;
        line.Position(m1, lat1, lon1);
        line.Position(m2, lat2, lon2);
        // With m1 nearer to p than m2 the minimum cannot lie beyond m2, so the upper third goes;
        // otherwise the lower one. LonLat takes the longitude first, the reverse of Position's
        // outputs.
        if (Geodesic({lon1, lat1}, p) < Geodesic({lon2, lat2}, p)) hi = m2;
        else lo = m1;
    }
    double lat, lon;
    line.Position((lo + hi) / 2.0, lat, lon);
    return {lon, lat};
}

TEST_F(PseudoTest, TopOfClimbOnlyTwentyMetresOrMoreOffTheCruiseAltitude) {
    route.DeleteWayPointAtSlot(SlotOf("---"));  // no discontinuity after the origin
    // The route end is at count - 1 and the destination at count - 2, so this is the slot just
    // before the destination, counted after the first deletion.
    route.DeleteWayPointAtSlot(route.GetNumberOfWayPoints() - 3);
    ASSERT_FALSE(route.HasDiscontinuity()) << Idents();
    fmc.CruiseAltitude = 10000.0;
    const CWayPoint* brain = route.GetWayPoint(SlotOf("BRAIN"));
    const Entry entry{SlotOf("BRAIN"), brain->GetLatitude() + 0.01, brain->GetLongitude(), 10000.0, 0.0, 230.0};
    // The gaps to the cruise altitude are 20, 19, 20 and 19.5 m, so 20 m itself counts as off,
    // above as well as below. The rows run on one plan: the second finds the T/C of the first and
    // must remove it, not just insert none.
    const struct Case {
        float altitude;
        bool toc;
    } cases[] = {{9980.0f, true}, {9981.0f, false}, {10020.0f, true}, {10019.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altitude);
        fmc.FmsInput.standardAltitude = c.altitude;
        route.InsertTopOfClimb(&entry);
        EXPECT_EQ(route.GetFirstSlotOfType(TOC_WAYPOINT) >= 0, c.toc);
    }
    fmc.FmsInput.standardAltitude = 9000.0f;
    route.InsertTopOfClimb(&entry);
    const CWayPoint* toc = route.GetWayPoint(route.GetFirstSlotOfType(TOC_WAYPOINT));
    EXPECT_STREQ(toc->GetIdent(), "T/C");
    EXPECT_EQ(toc->GetDataBaseIndex(), 999999);
    EXPECT_DOUBLE_EQ(toc->GetTgtAlt(), 10000.0);
    EXPECT_EQ(route.GetFirstSlotOfType(TOC_WAYPOINT), SlotOf("BRAIN") - 1 + 0) << Idents();

    // With a discontinuity nothing changes, not even the old T/C.
    route.InsertDiscontinuity(SlotOf("CLN"));
    // At the cruise altitude the gap is 0 m, which on a closed plan removes the T/C as in the 9981
    // m row. Its survival here shows that the discontinuity stops the call before the deletion.
    fmc.FmsInput.standardAltitude = 10000.0f;
    route.InsertTopOfClimb(&entry);
    EXPECT_GE(route.GetFirstSlotOfType(TOC_WAYPOINT), 0);
}

TEST_F(PseudoTest, TheEarlierTopOfClimbAndTheLaterTopOfDescentAreDeleted) {
    for (const char* at : {"BRAIN", "REDFA"}) {
        const CWayPoint* w = route.GetWayPoint(SlotOf(at));
        const Entry e{SlotOf(at), w->GetLatitude(), w->GetLongitude() - 0.01, 0.0, 0.0, 0.0};
        ASSERT_GE(route.InsertPesudoWaypint("T/C", TOC_WAYPOINT, &e), 0);
        // The slot is looked up again because the T/C has just pushed the waypoint one on. For a
        // waypoint at slot 4 the T/C goes to 4, the waypoint to 5 and the T/D to 6.
        const Entry d{SlotOf(at) + 1, w->GetLatitude(), w->GetLongitude() + 0.01, 0.0, 0.0, 0.0};
        ASSERT_GE(route.InsertPesudoWaypint("(T/D)", TOD_WAYPOINT, &d), 0);
    }
    const int firstToc = route.GetFirstSlotOfType(TOC_WAYPOINT), lastTod = route.GetLastSlotOfType(TOD_WAYPOINT);
    // Ids are kept because slots do not last: deleting the T/C moves the waypoints behind it one
    // slot forward, so lastTod would then name another one.
    const int firstTocId = route.GetUniqueIdOfSlot(firstToc), lastTodId = route.GetUniqueIdOfSlot(lastTod);
    route.DeleteTopOfClimb();
    route.DeleteTopOfDescent();
    EXPECT_EQ(route.GetSlotOfUniqueId(firstTocId), -1);
    EXPECT_EQ(route.GetSlotOfUniqueId(lastTodId), -1);
    EXPECT_GE(route.GetFirstSlotOfType(TOC_WAYPOINT), 0);
    EXPECT_GE(route.GetFirstSlotOfType(TOD_WAYPOINT), 0);
}

TEST_F(PseudoTest, PseudoPointsAreRefusedOnlyNearZeroNorthZeroEast) {
    // One coordinate near zero is a normal position; the refusal needs both. Not-a-number needs
    // care in a range check, since a comparison such as latitude > 90 is false for it.
    const struct Case {
        double latitude, longitude;
        bool accepted;
    } cases[] = {
        {51.5, 0.0005, true},   // the Greenwich meridian, as on the way to Amsterdam
        {0.0005, 1.0, true},    // the equator
        {0.00005, 0.00005, false},
        {std::nan(""), 1.0, false},
        {91.0, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitude << " " << c.longitude);
        const int count = route.GetNumberOfWayPoints();
        const Entry e{3, c.latitude, c.longitude, 0.0, 0.0, 0.0};
        const int id = route.InsertPesudoWaypint("P", STEP_CLIMB_WAYPOINT, &e);
        EXPECT_EQ(id >= 0, c.accepted);
        EXPECT_EQ(route.GetNumberOfWayPoints(), count + (c.accepted ? 1 : 0));
    }
    // Count + 1 would leave an empty slot behind the last waypoint. The position is a good one, so
    // the slot alone causes the refusal.
    const Entry late{route.GetNumberOfWayPoints() + 1, 51.5, 1.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(route.InsertPesudoWaypint("P", STEP_CLIMB_WAYPOINT, &late), -1) << "a slot beyond the plan";
}

TEST_F(PseudoTest, PlacePointsLieOnTheBearingOrTheLegFromThePlace) {
    // Place/bearing/distance: the bearing is magnetic.
    const LonLat place{1.5, 52.0};
    CRouteManager::PlaceBearingDistanceEntry pbd{};
    pbd.slot = SlotOf("CLN");
    CopyText(pbd.ident, "PBD01", sizeof(pbd.ident));
    pbd.bearing = 350.0;
    pbd.distance = 20000.0;
    pbd.latitude = place.latitude;
    pbd.longitude = place.longitude;
    ASSERT_TRUE(route.InsertPdWaypintFromRecord(&pbd));
    const CWayPoint* p = route.GetWayPoint(SlotOf("PBD01"));
    Terrain terrain;
    double azimuth;
    EXPECT_NEAR(Geodesic(place, p->GetPosition(), &azimuth), 20000.0, 1.0);
    // The bearing is magnetic and the azimuth true, so the variation is added. With a variation of
    // 1 degree the expected value is 351 while Inverse reports -9; AngleGap folds the difference
    // of 360 to 0. The azimuth is filled by the Geodesic call of the check above, so the two keep
    // their order.
    EXPECT_NEAR(planfixture::AngleGap(azimuth, 350.0 + terrain.GetMagVar(place.latitude, place.longitude)), 0.0, 0.01);

    // Place/distance: on the leg leaving the place, however long the leg.
    CRouteManager::PlaceDistanceEntry pd{};
    CopyText(pd.place, "REDFA", sizeof(pd.place));
    pd.distance = 60000.0;
    const int slot = SlotOf("TULIP");
    ASSERT_TRUE(route.InsertPdWaypintAtPlace(slot, "REDFA1", &pd, false));
    const CWayPoint* q = route.GetWayPoint(SlotOf("REDFA1"));
    const LonLat redfa = route.GetWayPoint(SlotOf("REDFA"))->GetPosition();
    const LonLat tulip = route.GetWayPoint(SlotOf("TULIP"))->GetPosition();
    EXPECT_NEAR(Geodesic(redfa, q->GetPosition()), 60000.0, 1.0);
    EXPECT_LT(std::fabs(CrossTrack(redfa, tulip, q->GetPosition())), 1.0);
    EXPECT_EQ(q->GetType(), STANDARD_WAYPOINT);

    CopyText(pd.place, "NOWHERE", sizeof(pd.place));
    char status[501] = {};
    fmc.StatusText = status;
    EXPECT_FALSE(route.InsertPdWaypintAtPlace(slot, "X", &pd, true));
    EXPECT_STREQ(status, "NOWHERE is not in the flight plan");
}

TEST_F(PseudoTest, TheIlsInterceptStandsBeforeTheDestinationAfterADiscontinuity) {
    AirportRecord eham;
    ASSERT_TRUE(route.GetAirportManager().GetAirportInfo("EHAM", &eham));
    // The expected altitudes stand 733.70 m and 650.00 m above the field, which gives 730.35 and
    // 646.65. The elevation must be in the record before the insertion.
    fmc.DestinationElevation = eham.elevation;  // -3.35 m
    const struct Case {
        bool shortFinal;
        double altitude;
    } cases[] = {{false, 730.35}, {true, 646.65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortFinal);
        CRouteManager::UserPointEntry e{};
        CopyText(e.ident, "CI18R", sizeof(e.ident));
        e.latitude = 52.2;
        e.longitude = 4.75;
        perf.IlsValue = 72.0;
        route.InsertIlsWayPoint(&e, c.shortFinal);
        const int s = route.GetDestinationWaypointPlace();
        const CWayPoint* ils = route.GetWayPoint(s - 1);
        ASSERT_EQ(ils->GetType(), ILS_INCPT_WAYPOINT) << Idents();
        EXPECT_NEAR(ils->GetTgtAlt(), c.altitude, 0.01);
        EXPECT_EQ(ils->GetAltConstraintKind(), CSTR_AT);
        EXPECT_EQ(route.GetWayPoint(s - 2)->GetType(), DISC_WAYPOINT);
        EXPECT_NEAR(ils->GetTgtVtas(), 72.0, 1e-9);
        // The higher slot goes first. Were s - 2 deleted first, the intercept would move to s - 2
        // and s - 1 would be the destination.
        route.DeleteWayPointAtSlot(s - 1);
        route.DeleteWayPointAtSlot(s - 2);
    }
}

TEST_F(PseudoTest, TheV2PointIsFlownOverAndAComputedPointAsksForTwoRouteChanges) {
    CRouteManager::V2Record v2{};
    v2.slot = 1;
    CopyText(v2.ident, "V2", sizeof(v2.ident));
    v2.dataBaseIndex = 999999;
    v2.altitude = 500.0;
    v2.course = 270.0;
    v2.speed = 80.0;
    route.InsertV2Waypoint(&v2, 5000.0);
    const CWayPoint* w = route.GetWayPoint(1);
    ASSERT_EQ(w->GetType(), V2_WAYPOINT);
    EXPECT_TRUE(w->IsFlyOver());
    EXPECT_EQ(w->GetPhase(), POF_CLIMB);
    double azimuth;
    EXPECT_NEAR(Geodesic(route.GetWayPoint(0)->GetPosition(), w->GetPosition(), &azimuth), 5000.0, 1.0);
    // The course is taken as true: no variation is added here, unlike the place/bearing point.
    // Inverse reports west as -90, which AngleGap finds equal to 270.
    EXPECT_NEAR(planfixture::AngleGap(azimuth, 270.0), 0.0, 0.01);
    EXPECT_GT(w->GetTgtVtas(), 80.0);

    CRouteManager::UserPointEntry e{};
    CopyText(e.ident, "CMP01", sizeof(e.ident));
    e.latitude = 51.9;
    e.longitude = 1.0;
    route.UpdateAllLegs();
    route.InsertComputedWayPoint(SlotOf("CLN"), &e);
    EXPECT_EQ(route.GetWayPoint(SlotOf("CMP01"))->GetType(), COMPUTED_WAYPOINT);
    EXPECT_TRUE(route.IsRouteChangePending());
    // Taking the first change clears the flag. It stays down for 99 counts and comes up again on
    // the 100th, for the second change.
    route.SetRouteChange("taken", false);
    for (int i = 0; i < 99; ++i) route.CountDownRouteChange();
    EXPECT_FALSE(route.IsRouteChangePending());
    route.CountDownRouteChange();
    EXPECT_TRUE(route.IsRouteChangePending());
}

TEST_F(PseudoTest, ADirectToLeavesTheWaypointsBetweenAbeamOnTheNewTrack) {
    const LonLat bpk = route.GetWayPoint(SlotOf("BPK"))->GetPosition();
    const LonLat redfa = route.GetWayPoint(SlotOf("REDFA"))->GetPosition();
    // Both slots are looked up before the loop because the call renames the waypoints. They hold
    // while it runs, since the points are replaced in place.
    const int first = SlotOf("TOTRI"), last = SlotOf("ARTOV");
    for (int slot = first; slot <= last; ++slot) {
        CWayPoint* w = route.GetWayPoint(slot);
        // Name and foot are taken before the call, which overwrites both the name and the position
        // of the object w points to.
        const std::string old = w->GetIdent();
        const LonLat foot = Foot(bpk, redfa, w->GetPosition());
        ASSERT_TRUE(route.ComputeAbeamPoints(&bpk, &redfa, slot)) << old;
        EXPECT_LT(Geodesic(w->GetPosition(), foot), 1.0) << old;
        EXPECT_LT(std::fabs(CrossTrack(bpk, redfa, w->GetPosition())), 1.0) << old;
        EXPECT_EQ(std::string(w->GetIdent()), "AB" + old.substr(0, 3));
        EXPECT_STREQ(w->GetAirway(), " ");
    }
    EXPECT_GE(SlotOf("ABMAT"), 0) << Idents();
    // Markers and the route end stay.
    const LonLat p1{0.0, 51.0}, p2{2.0, 51.0};
    EXPECT_FALSE(route.ComputeAbeamPoints(&p1, &p2, SlotOf("EHAM")));
    EXPECT_FALSE(route.ComputeAbeamPoints(&p1, &p2, route.GetNumberOfWayPoints()));
}

}  // namespace
