// Route editing on the sample database: the INIT plan, database waypoints and
// their discontinuities, procedure legs, the temporary plan, deletions, a full
// plan and bad input.
#include <cmath>
#include <string>
#include <vector>

#include "PlanFixture.h"

using planfixture::PlanTest;

namespace {

// The braces zero what is not set here. The type is left to the insertion method, which picks it
// by the slot.
ProcedureLegRecord Leg(int slot, const char* ident, double latitude, double longitude) {
    ProcedureLegRecord r{};
    r.slot = slot;
    CopyText(r.ident, ident, sizeof(r.ident));
    r.dataBaseIndex = 30000;
    r.latitude = latitude;
    r.longitude = longitude;
    r.constraintKind = CSTR_NONE;
    return r;
}

UserWayPointEntry User(const char* ident, double latitude, double longitude) {
    UserWayPointEntry e{};
    CopyText(e.ident, ident, sizeof(e.ident));
    CopyText(e.airway, " ", sizeof(e.airway));
    e.latitude = latitude;
    e.longitude = longitude;
    return e;
}

// The ids in slot order. Comparing two lists shows a moved or replaced waypoint even where names
// and count stay the same.
std::vector<int> Ids(CRouteManager& route) {
    std::vector<int> ids;
    for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) ids.push_back(route.GetUniqueIdOfSlot(i));
    return ids;
}

}  // namespace

TEST_F(PlanTest, InitBuildsOriginDiscontinuityDestinationAndRouteEnd) {
    // Init inserts the discontinuity last and at slot 1, so the destination, created second, ends
    // at slot 2 and the route end, created third, at slot 3.
    Init("EGLL", "EHAM");
    ASSERT_EQ(route.GetNumberOfWayPoints(), 4);
    // The discontinuity and the route end both show as ---, so the text cannot tell them apart;
    // the type checks on slots 1 and 3 do.
    EXPECT_EQ(Idents(), "EGLL --- EHAM ---");

    CWayPoint* origin = route.GetWayPoint(0);
    EXPECT_EQ(origin->GetType(), SID_WAYPOINT);
    EXPECT_EQ(origin->GetPhase(), POF_RUNWAY);
    EXPECT_EQ(origin->GetDataBaseIndex(), 99998);

    CWayPoint* disc = route.GetWayPoint(1);
    EXPECT_EQ(disc->GetType(), DISC_WAYPOINT);
    EXPECT_EQ(disc->GetLatitude(), 88.0);
    EXPECT_EQ(disc->GetLongitude(), 0.0);

    CWayPoint* end = route.GetWayPoint(2);
    EXPECT_EQ(end->GetType(), END_WAYPOINT);
    EXPECT_EQ(end->GetPhase(), POF_RUNWAY);
    EXPECT_EQ(end->GetAltConstraintKind(), CSTR_AT);
    EXPECT_NEAR(end->GetTgtAlt(), -11 * 0.3048, 1e-6);  // EHAM lies 11 ft below the sea
    EXPECT_NEAR(end->GetPredictedAlt(), -3.3528, 1e-6);

    CWayPoint* routeEnd = route.GetWayPoint(3);
    EXPECT_EQ(routeEnd->GetType(), END_OF_ROUTE_WAYPOINT);
    EXPECT_EQ(routeEnd->GetLatitude(), end->GetLatitude());
    EXPECT_EQ(routeEnd->GetLongitude(), end->GetLongitude());

    // Ids in the order of creation: origin, destination, route end, discontinuity.
    EXPECT_EQ(Ids(route), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(route.GetFromWayPoint(), origin);
    EXPECT_EQ(route.GetToWayPoint(), disc);
    // A TO pointer that is not null need not be a valid TO waypoint: here it is the discontinuity.
    EXPECT_FALSE(route.IsToWayPointValid());

    // Clearing also puts the id counter back: the next origin gets 1 again, not 5.
    route.ClearFlightPlan();
    EXPECT_EQ(route.GetNumberOfWayPoints(), 0);
    EXPECT_EQ(route.GetFromWayPoint(), nullptr);
    Init("EGLL", "EHAM");
    EXPECT_EQ(route.GetUniqueIdOfSlot(0), 1);
}

TEST_F(PlanTest, SecondaryPlanNumbersItsWaypointsFrom257) {
    FmcSharedData secondaryData{};
    RoutePerfData secondaryPerf{};
    CRouteManager secondary;
    // Called before the first waypoint takes an id. The ids are those of the INIT plan plus 256:
    // 1, 4, 2, 3 become 257, 260, 258, 259, and clearing returns the counter to 257, not to 1.
    secondary.MakeSecondaryPlan();
    ASSERT_TRUE(secondary.InitialiseRouteManagement({&secondaryData, &secondaryPerf}));
    secondary.AddOriginWayPoint("EGLL");
    CopyText(secondaryData.Destination, "EHAM", sizeof(secondaryData.Destination));
    secondary.AddDestination(&secondaryData);
    secondary.InsertRouteEnd(2);
    secondary.InsertDiscontinuity(1);
    EXPECT_EQ(Ids(secondary), (std::vector<int>{257, 260, 258, 259}));
    secondary.ClearFlightPlan();
    secondary.AddOriginWayPoint("EGLL");
    EXPECT_EQ(secondary.GetUniqueIdOfSlot(0), 257);
}

TEST_F(PlanTest, InsertWayPointFollowsTheFixWithADiscontinuityOnlyWhereThePlanWasClosed) {
    Init("EGLL", "EHAM");
    const struct Case {
        const char* what;
        int slot;
        const char* fix;
        const char* plan;
    } cases[] = {
        {"after a discontinuity: the fix alone", 2, "BPK", "EGLL --- BPK EHAM ---"},
        {"after a fix: the fix and a discontinuity", 3, "TOTRI", "EGLL --- BPK TOTRI --- EHAM ---"},
        {"before a discontinuity: the fix alone", 4, "MATCH", "EGLL --- BPK TOTRI MATCH --- EHAM ---"},
        {"at slot 1: never a discontinuity", 1, "CLN", "EGLL CLN --- BPK TOTRI MATCH --- EHAM ---"},
    };
    // The rows build on each other: the plan one row leaves is the start of the next, so their
    // order matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int count = route.GetNumberOfWayPoints();
        // Ids start at 1 and nothing has been deleted, so a plan of n waypoints has used 1 to n
        // and a new id must be higher: in the first row the plan has 4 waypoints and BPK gets 5.
        EXPECT_GT(route.InsertWayPoint(c.slot, IndexOf(c.fix)), count);
        EXPECT_EQ(Idents(), c.plan);
        EXPECT_EQ(route.GetWayPoint(c.slot)->GetType(), STANDARD_WAYPOINT);
        EXPECT_EQ(route.GetWayPoint(c.slot)->GetDataBaseIndex(), IndexOf(c.fix));
    }
    // An index of no waypoint inserts nothing and says so.
    const std::string before = Idents();
    EXPECT_EQ(route.InsertWayPoint(2, 19999), -1);
    EXPECT_EQ(route.InsertWayPoint(2, 20000 + 9999999), -1);
    EXPECT_EQ(Idents(), before);
}

TEST_F(PlanTest, ProcedureLegsAreTemporaryAwayFromTheirHomeSlot) {
    Init("EGLL", "EHAM");
    const struct Case {
        const char* what;
        bool sid;
        int slot;
        int type;
    } cases[] = {
        {"SID at slot 0", true, 0, SID_WAYPOINT},
        {"SID elsewhere", true, 2, TEMP_SID_WAYPOINT},
        {"STAR at slot 1", false, 1, STAR_WAYPOINT},
        {"STAR elsewhere", false, 3, TEMP_STAR_WAYPOINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Between rows the record differs in its slot alone, so the type comes from the method and
        // the slot: a SID leg is permanent at 0, a STAR leg at 1.
        const ProcedureLegRecord r = Leg(c.slot, "LEG", 51.5, -0.2);
        const int id = c.sid ? route.InsertSidWayPoint(&r) : route.InsertStarWayPoint(&r);
        ASSERT_GE(id, 0);
        EXPECT_EQ(route.GetSlotOfUniqueId(id), c.slot);
        EXPECT_EQ(route.AcquireWayPoint(id)->GetType(), c.type);
    }
}

TEST_F(PlanTest, TemporaryLegAtTheHeadLeavesTheActiveLegUntilItIsInserted) {
    Init("EGLL", "EHAM");
    CWayPoint* disc = route.GetWayPoint(1);
    waypoint block{};
    CopyText(block.ident, "TMPLEG", sizeof(block.ident));
    block.type = TEMP_STAR_WAYPOINT;
    block.slot = 1;
    block.latitude = 51.6;
    block.longitude = 0.1;
    ASSERT_GT(route.InsertWayPointInfo(&block, 1), 0);
    EXPECT_EQ(route.GetWayPoint(1)->GetType(), TEMP_STAR_WAYPOINT);
    EXPECT_EQ(route.GetToWayPoint(), disc);  // still the old TO
    route.UpdateTemporaryFlag();
    EXPECT_TRUE(route.HasTemporaryWayPoints());

    // Gives the leg its permanent type and moves TO as well: the leg at slot 1 becomes the active
    // one, ahead of the old discontinuity, now at slot 2.
    route.MakeTemporaryPermanent();
    EXPECT_EQ(route.GetWayPoint(1)->GetType(), STAR_WAYPOINT);
    EXPECT_EQ(route.GetToWayPoint(), route.GetWayPoint(1));
    route.UpdateTemporaryFlag();
    EXPECT_FALSE(route.HasTemporaryWayPoints());
}

TEST_F(PlanTest, FullPlanRefusesEveryInsertionAndKeepsItsWaypoints) {
    Init("EGLL", "EHAM");
    // 245 insertions take the plan from 4 to 249 waypoints. The step of 0.01 degrees gives each
    // its own position and ends at 52.44 N 3.44 E, within the valid range.
    for (int i = 0; route.GetNumberOfWayPoints() < CRouteManager::kMaxWayPoints; ++i)
        ASSERT_GT(route.InsertLatLongWayPoint(2, User("LL", 50.0 + 0.01 * i, 1.0 + 0.01 * i)), 0) << i;
    ASSERT_EQ(route.GetNumberOfWayPoints(), 249);
    const std::vector<int> ids = Ids(route);
    // Addresses are kept beside the ids: a refused insertion must leave the same objects in the
    // same slots.
    std::vector<CWayPoint*> objects;
    for (int i = 0; i < 249; ++i) objects.push_back(route.GetWayPoint(i));

    const ProcedureLegRecord leg = Leg(2, "LEG", 51.5, -0.2);
    waypoint block{};
    CopyText(block.ident, "BLOCK", sizeof(block.ident));
    block.type = STANDARD_WAYPOINT;
    block.latitude = 51.0;
    block.longitude = 1.0;
    EXPECT_EQ(route.InsertWayPoint(2, IndexOf("BPK")), -1);
    EXPECT_EQ(route.InsertLatLongWayPoint(2, User("LL", 49.0, 2.0)), -1);
    EXPECT_EQ(route.InsertDiscontinuity(2), -1);
    EXPECT_EQ(route.InsertRouteEnd(5), -1);
    EXPECT_EQ(route.InsertSidWayPoint(&leg), -1);
    EXPECT_EQ(route.InsertStarWayPoint(&leg), -1);
    EXPECT_EQ(route.InsertThisWayPoint(&block, 2), -1);
    EXPECT_EQ(route.CopyWayPoint(route.GetWayPoint(5), 2), -1);
    // This method answers a refusal with 0, where the ones above give -1.
    EXPECT_EQ(route.InsertCrossingPoints(1.5, 0.1, 3, false, false), 0);

    EXPECT_EQ(route.GetNumberOfWayPoints(), 249);
    EXPECT_EQ(Ids(route), ids);
    for (int i = 0; i < 249; ++i) EXPECT_EQ(route.GetWayPoint(i), objects[i]) << i;
    EXPECT_EQ(route.GetWayPoint(248)->GetType(), END_OF_ROUTE_WAYPOINT);

    // One deletion makes room for one waypoint again.
    route.DeleteWayPointAtSlot(5);
    // The deletion leaves 248. Slot 2 follows the discontinuity, so BPK goes in alone and fits;
    // after a fix it would bring a discontinuity along and need two slots.
    EXPECT_GT(route.InsertWayPoint(2, IndexOf("BPK")), 0);
    EXPECT_EQ(route.GetNumberOfWayPoints(), 249);
}

TEST_F(PlanTest, CutBetweenRemovesTheWholeRange) {
    const struct Case {
        const char* what;
        int end;  // -1: the count
        int first;
        const char* plan;
    } cases[] = {
        {"to the end of the plan", -1, 3, "EGLL --- BPK"},
        {"one waypoint", 4, 3, "EGLL --- BPK MATCH BRAIN --- EHAM ---"},
        {"a run inside", 6, 2, "EGLL --- --- EHAM ---"},
        {"inverted bounds: nothing", 2, 4, "EGLL --- BPK TOTRI MATCH BRAIN --- EHAM ---"},
        {"beyond the plan: nothing", 12, 3, "EGLL --- BPK TOTRI MATCH BRAIN --- EHAM ---"},
        {"negative: nothing", 3, -1, "EGLL --- BPK TOTRI MATCH BRAIN --- EHAM ---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        route.ClearFlightPlan();
        Init("EGLL", "EHAM");
        int slot = 2;
        for (const char* fix : {"BPK", "TOTRI", "MATCH", "BRAIN"}) route.InsertWayPoint(slot++, IndexOf(fix));
        ASSERT_EQ(Idents(), "EGLL --- BPK TOTRI MATCH BRAIN --- EHAM ---");
        // The first argument is the end, which itself stays, the second the first slot to go. With
        // 4 and 3 just TOTRI at slot 3 goes; with 6 and 2 it is slots 2 to 5. For -1 the count of
        // 9 is passed, which takes the destination and the route end too.
        route.CutBetween(c.end < 0 ? route.GetNumberOfWayPoints() : c.end, c.first);
        EXPECT_EQ(Idents(), c.plan);
        route.CheckWaypointIndex();
        EXPECT_EQ(route.GetRawCount(), route.GetNumberOfWayPoints());
    }
}

TEST_F(PlanTest, TypeDeletionsTakeTheRangeOrEachWaypoint) {
    Init("EGLL", "EHAM");
    // Insertion at slot 2 pushes the earlier points back, so the last one made stands first: P5 at
    // slot 2 down to P0 at slot 7.
    for (int i = 0; i < 6; ++i) route.InsertLatLongWayPoint(2, User(("P" + std::to_string(i)).c_str(), 51.0 + 0.1 * i, 1.0));
    route.MakeTemporaryPermanent();
    ASSERT_EQ(Idents(), "EGLL --- P5 P4 P3 P2 P1 P0 EHAM ---");
    // Two temporary STAR legs with standard waypoints between them.
    route.GetWayPoint(3)->SetType(TEMP_STAR_WAYPOINT);
    route.GetWayPoint(6)->SetType(TEMP_STAR_WAYPOINT);
    // Takes everything from the first to the last waypoint of the type, here slots 3 to 6: P4 and
    // P1, and also P3 and P2 between them. DeleteAllOfType below goes by the type of the single
    // waypoint.
    route.DeleteTypeRange(TEMP_STAR_WAYPOINT);
    EXPECT_EQ(Idents(), "EGLL --- P5 P0 EHAM ---");

    // Two neighbours of a type: the second moves into the first's slot and goes too.
    route.GetWayPoint(2)->SetType(XING_WAYPOINT);
    route.GetWayPoint(3)->SetType(XING_WAYPOINT);
    route.DeleteAllOfType(XING_WAYPOINT);
    EXPECT_EQ(Idents(), "EGLL --- EHAM ---");

    const std::string before = Idents();
    // No slot and no id of this plan is -1 or 4000, and no waypoint is an ETP, so these calls must
    // find nothing to delete.
    route.DeleteThisWayPoint(-1);
    route.DeleteThisWayPoint(4000);
    route.DeleteAllOfType(ETP_WAYPOINT);
    EXPECT_EQ(Idents(), before);
}

TEST_F(PlanTest, UniqueIdsWrapAndNeverRepeatALiveOne) {
    Init("EGLL", "EHAM");
    // The counter wraps from 65535 to 0. Since 0 is a valid id, a failed insertion is to be told
    // by -1, not by zero.
    route.SetNextUniqueId(65535);
    const int a = route.InsertDiscontinuityAt(2, true);
    const int b = route.InsertDiscontinuityAt(2, true);
    EXPECT_EQ(a, 65535);
    EXPECT_EQ(b, 0);
    // Ids 1 to 4 are in the plan: the counter passes over them.
    route.SetNextUniqueId(1);
    EXPECT_EQ(route.InsertDiscontinuityAt(2, true), 5);
    EXPECT_EQ(route.GetSlotOfUniqueId(5), 2);
    EXPECT_EQ(route.GetSlotOfUniqueId(1), 0);
    EXPECT_EQ(route.GetSlotOfUniqueId(77), -1);  // not the FROM waypoint's slot
    EXPECT_EQ(route.GetUniqueIdOfSlot(-1), -1);
    // Slot 200 lies inside the table of 249 but behind the 7 waypoints of this plan, so the limit
    // is the count, not the table size.
    EXPECT_EQ(route.GetUniqueIdOfSlot(200), -1);
    EXPECT_EQ(route.AcquireWayPoint(77), nullptr);
}

TEST_F(PlanTest, BadPositionsAndSlotsAreRefused) {
    Init("EGLL", "EHAM");
    const std::string before = Idents();
    const struct Case {
        const char* what;
        int slot;
        double latitude, longitude;
    } cases[] = {
        {"latitude not a number", 2, std::nan(""), 1.0},
        {"longitude infinite", 2, 51.0, INFINITY},
        {"latitude beyond the pole", 2, 95.0, 1.0},
        {"0 N 0 E", 2, 0.00005, 0.00005},
        {"negative slot", -1, 51.0, 1.0},
        {"slot past the plan", 9, 51.0, 1.0},
        {"slot past the table", 300, 51.0, 1.0},
    };
    // The first four rows have a good slot and a bad position, the last three the reverse, so a
    // refusal has one cause. Slot 9 is within the table but past the 4 waypoints; 300 is past
    // both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(route.InsertLatLongWayPoint(c.slot, User("BAD", c.latitude, c.longitude)), -1);
        const ProcedureLegRecord leg = Leg(c.slot, "BAD", c.latitude, c.longitude);
        EXPECT_EQ(route.InsertStarWayPoint(&leg), -1);
        EXPECT_EQ(route.InsertSidWayPoint(&leg), -1);
    }
    EXPECT_EQ(Idents(), before);
    EXPECT_EQ(route.GetWayPoint(-1), nullptr);
    EXPECT_EQ(route.GetWayPoint(4), nullptr);
    EXPECT_EQ(route.GetWayPoint(300), nullptr);
    waypoint info;
    EXPECT_FALSE(route.GetWayPointInfo(250, &info));
    EXPECT_EQ(route.GetTypeOfSlot(-3), -1);
    // Nothing is asked of these three calls but that they return and leave the names in the plan
    // as they were.
    route.CopyWayPoint(nullptr, 2);
    route.ClearConstraint(-1);
    route.SetTgtAltConstraint(400, 1000.0, true, false);
    EXPECT_EQ(Idents(), before);
}

TEST_F(PlanTest, CruiseAltitudeGoesToTheCruiseWaypointsWithinItsLimits) {
    Init("EGLL", "EHAM");
    route.InsertLatLongWayPoint(2, User("CRZ1", 51.5, 1.0));
    route.InsertLatLongWayPoint(3, User("CRZ2", 51.8, 2.0));
    // 20000 m lies above the upper limit, so the cruise waypoints get the limit of 12497.1048 m
    // instead, as target and as predicted altitude.
    route.SetCruiseAltitude(20000.0);
    for (const char* ident : {"CRZ1", "CRZ2"}) {
        CWayPoint* w = route.GetWayPoint(SlotOf(ident));
        EXPECT_NEAR(w->GetTgtAlt(), 12497.104800049989, 1e-9);
        EXPECT_NEAR(w->GetPredictedAlt(), 12497.104800049989, 1e-9);
    }
    EXPECT_NEAR(route.GetWayPoint(0)->GetTgtAlt(), 0.0, 1e-9);  // the origin is not in cruise
}
