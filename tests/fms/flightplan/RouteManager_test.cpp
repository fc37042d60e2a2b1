// The route manager frame: binding, lookups, FROM and TO, route changes,
// messages and the stored approach.
#include <cstring>

#include "PlanFixture.h"

using planfixture::PlanTest;

// Drives a CRouteManager through its public calls and reads the results from its getters, its
// error text and the shared fmc data. The cases built on PlanTest work on the fixture's route,
// where each step depends on the slots the lines before it left: an insertion or deletion moves
// the waypoints behind it. The binding case and the stored approach case create their own objects
// instead. Several cases check that a refused call leaves the state intact, so that the same call
// succeeds once its condition holds.
TEST(RouteManagerBinding, RefusesMissingRecordsWithTheirTexts) {
    CRouteManager route;
    FmcSharedData fmc{};
    RoutePerfData perf{};
    EXPECT_FALSE(route.InitialiseRouteManagement({nullptr, &perf}));
    EXPECT_NE(std::strstr(route.GetErrorText(), "NULL Ptr for RoutePage Interface"), nullptr);
    EXPECT_FALSE(route.InitialiseRouteManagement({&fmc, nullptr}));
    EXPECT_NE(std::strstr(route.GetErrorText(), "NULL Ptr for RoutePerf Interface"), nullptr);
    EXPECT_FALSE(route.SetPerformanceManagerPtr(nullptr));
    // The object that refused two incomplete records can still be bound. fmc starts zeroed, so the
    // -1 in slots 0 and 249 can only come from this call.
    EXPECT_TRUE(route.InitialiseRouteManagement({&fmc, &perf}));
    EXPECT_EQ(fmc.SlotTable[0].Word, -1);
    EXPECT_EQ(fmc.SlotTable[249].Word, -1);
    EXPECT_EQ(route.GetWayPoint(0), nullptr);  // an empty plan
}

TEST_F(PlanTest, LookupsFindWaypointsByNameTypeIndexAndId) {
    Init("EGLL", "EHAM");
    // Slot 1 is the discontinuity, so BPK goes in behind it at slot 2 and pushes EHAM to slot 3.
    // The slot numbers expected below follow from this.
    route.InsertWayPoint(2, IndexOf("BPK"));
    const int bpk = route.GetUniqueIdByName("BPK");
    ASSERT_GE(bpk, 0);
    EXPECT_EQ(route.GetUniqueIdByName(" B P K "), bpk);  // blanks ignored
    EXPECT_EQ(route.GetSlotByName("BPK"), 2);
    EXPECT_EQ(route.GetUniqueIdByDataBaseIndex(IndexOf("BPK")), bpk);
    EXPECT_EQ(route.GetUniqueIdByType(STANDARD_WAYPOINT), bpk);
    EXPECT_EQ(route.GetDestinationWaypointPlace(), 3);
    EXPECT_EQ(route.GetDestinationWayPoint(), route.GetWayPoint(3));
    EXPECT_EQ(route.GetRouteEndSlot(), 4);
    EXPECT_EQ(route.CountStandardWayPoints(), 1);
    EXPECT_EQ(route.GetFirstStandardSlot(), 2);
    EXPECT_TRUE(route.HasDiscontinuity());
    EXPECT_TRUE(route.IsFirstWayPoint(1));
    EXPECT_EQ(route.GetUniqueIdByName(nullptr), -1);
    EXPECT_EQ(route.GetSlotByName("NOPE"), -1);

    CWayPoint copy;
    EXPECT_TRUE(route.AcquireWayPointCopy(&copy, bpk));
    EXPECT_EQ(copy.GetUniqueId(), bpk);
    // -1 is also what a failed lookup returns, so a lookup's result can be passed on unchecked and
    // is refused here.
    EXPECT_FALSE(route.AcquireWayPointCopy(&copy, -1));
    waypoint info;
    EXPECT_TRUE(route.AcquireWayPointInfo(&info, bpk));
    EXPECT_STREQ(info.ident, "BPK");

    // A finished flight hides the plan from the lookups through slots.
    fmc.FmsInput.fmgsPhase = 8;
    EXPECT_EQ(route.GetWayPoint(2), nullptr);
    EXPECT_EQ(route.GetUniqueIdByName("BPK"), -1);
}

TEST_F(PlanTest, FromAndToAreSlotsZeroAndOneUnlessATemporaryWaypointIsThere) {
    Init("EGLL", "EHAM");
    // Removing the discontinuity moves EHAM from slot 2 to slot 1. There is then a TO waypoint,
    // but being an END it does not count as valid.
    route.DeleteWayPointAtSlot(1);
    EXPECT_EQ(route.GetToWayPoint(), route.GetWayPoint(1));  // EHAM
    EXPECT_FALSE(route.IsToWayPointValid());                   // an END
    CWayPoint* oldTo = route.GetToWayPoint();

    UserWayPointEntry e{};
    CopyText(e.ident, "TMP1", sizeof(e.ident));
    e.latitude = 51.7;
    e.longitude = 1.0;
    route.InsertLatLongWayPoint(1, e);  // a TMP in slot 1
    // The TMP waypoint holds slot 1, yet the TO is still the same EHAM object, now one slot
    // further on. Only making the TMP permanent turns it into the TO.
    EXPECT_EQ(route.GetToWayPoint(), oldTo);
    route.MakeTemporaryPermanent();
    EXPECT_STREQ(route.GetToWayPoint()->GetIdent(), "TMP1");
    EXPECT_TRUE(route.IsToWayPointValid());

    // Deleting the TO waypoint forgets it.
    route.DeleteWayPointAtSlot(1);
    EXPECT_NE(route.GetToWayPoint(), nullptr);
    EXPECT_STREQ(route.GetToWayPoint()->GetIdent(), "EHAM");
}

TEST_F(PlanTest, RouteChangesWaitForTheEndOfALegPass) {
    route.SetRouteChange("test", true);
    // The refused take does not use up the change: it is still there once the pass is marked done.
    // Taking it then clears it, so the third take fails.
    EXPECT_FALSE(route.TakeRouteChange());  // a pass is running
    route.SetRouteUpdateDone(true);
    EXPECT_TRUE(route.TakeRouteChange());
    EXPECT_FALSE(route.TakeRouteChange());

    // A count of 3 is still not pending after two countdowns and becomes so on the third. Once
    // taken, further countdowns must not raise it again.
    route.SetRouteChangeIn("test", 3);
    route.CountDownRouteChange();
    route.CountDownRouteChange();
    EXPECT_FALSE(route.IsRouteChangePending());
    route.CountDownRouteChange();
    EXPECT_TRUE(route.TakeRouteChange());
    for (int i = 0; i < 5; ++i) route.CountDownRouteChange();
    EXPECT_FALSE(route.IsRouteChangePending());
}

TEST_F(PlanTest, MessagesAreCutToTheirFieldsAndTakenOnce) {
    char text[64];
    EXPECT_FALSE(route.TakeMessage(text, sizeof(text)));
    route.SetRouteMessage("A MESSAGE LONGER THAN TWENTY TWO");
    // A buffer of size 0 is refused without losing the message, which the next call still gets.
    // The message is cut at 22 characters, so the text ends in the blank after THAN.
    EXPECT_FALSE(route.TakeMessage(text, 0));
    ASSERT_TRUE(route.TakeMessage(text, sizeof(text)));
    EXPECT_STREQ(text, "A MESSAGE LONGER THAN ");
    EXPECT_FALSE(route.TakeMessage(text, sizeof(text)));

    // The buffer needs at least 501 bytes, because posting a text also sets byte 500 to 1.
    char status[501] = {};
    fmc.StatusText = status;
    route.PostStatusText("Inserting Offset");
    EXPECT_STREQ(status, "Inserting Offset");
    EXPECT_EQ(status[500], 1);
}

TEST_F(PlanTest, ToFromSlotStepsOverADiscontinuity) {
    Init("EGLL", "EHAM");
    // Slot 1 holds no real waypoint, so entry 0 gets the id of slot 2. Entry 2 is not set in this
    // case and reads 0.
    route.SetToFromSlot(1, 0);  // the discontinuity
    EXPECT_EQ(route.GetToFromUniqueId(0), route.GetUniqueIdOfSlot(2));
    route.SetToFromSlot(0, 1);
    EXPECT_EQ(route.GetToFromUniqueId(1), 1);
    EXPECT_EQ(route.GetToFromUniqueId(2), 0);
}

TEST(StoredApproach, HoldsBothCopiesAndHandsThemBack) {
    StoredApp stored;
    waypoint block{};
    CWayPoint standard, intercept, runway;
    block.type = STANDARD_WAYPOINT;
    standard.SetWayPointInfo(&block);
    block.type = ILS_INCPT_WAYPOINT;
    CopyText(block.ident, "CI27R", sizeof(block.ident));
    intercept.SetWayPointInfo(&block);
    block.type = END_RWY_WAYPOINT;
    CopyText(block.ident, "RW27R", sizeof(block.ident));
    runway.SetWayPointInfo(&block);

    // A standard waypoint is not kept, so the count stays at 0. The intercept and the runway are.
    stored.Store(&standard, STANDARD_WAYPOINT);
    EXPECT_EQ(stored.GetCount(), 0);
    stored.Store(&intercept, ILS_INCPT_WAYPOINT);
    stored.Store(&runway, END_RWY_WAYPOINT);
    EXPECT_TRUE(stored.IsStored());

    CWayPoint a, b;
    // Restoring into new objects shows that the idents come from the store's own copies. With both
    // handed back, the approach counts as restored and no longer as stored.
    stored.Restore(&a, ILS_INCPT_WAYPOINT);
    stored.Restore(&b, END_RWY_WAYPOINT);
    EXPECT_TRUE(stored.IsRestored());
    EXPECT_FALSE(stored.IsStored());
    EXPECT_STREQ(a.GetIdent(), "CI27R");
    EXPECT_STREQ(b.GetIdent(), "RW27R");
}
