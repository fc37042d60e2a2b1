// The route frame: one leg update per frame, the passage test and the
// sequencing of the TO waypoint, the log of sequenced waypoints, the request
// for new predictions, the missed approach and the stored approach.
#include <cmath>
#include <cstring>

#include "PlanFixture.h"

using planfixture::Geodesic;
using planfixture::PlanTest;

namespace {

// Places the aircraft with Fly, calls route.Update once per frame and reads the outcome from the
// route and the shared fmc data. When the TO waypoint is passed, the plan moves up by one slot, so
// the cases recognise a sequencing by the unique id or ident of the TO and not by its slot. SetUp
// leaves a line of ten waypoints, an aircraft far away from it and the pause after creation
// already over. Cases that run several situations call Reset and go through the same steps again,
// because an edit starts that pause anew and would hide a passage.
class SequencingTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        BuildLine(10);
        far_ = {1.0, 53.0};
        // The aircraft is away from the line before the pause runs out, so no waypoint is passed
        // before a case begins.
        Fly(far_);
        WaitOutCreationPause();
    }
    // Gives the position of whatever is in the slot now. After a sequencing, At(1) is therefore
    // the next waypoint along the line.
    LonLat At(int slot) { return route.GetWayPoint(slot)->GetPosition(); }
    LonLat far_{};
};

TEST_F(SequencingTest, TenWaypointsRefreshOneLegPerFrameInACycleOfEighteen) {
    // Find the first frame of a pass: the cursor at slot 0.
    int guard = 0;
    while (route.GetLegCursor() != -1 && guard++ < 40) route.Update();
    // The search above stops after 40 frames, more than two cycles of 18. A cursor that never came
    // back to -1 fails here and does not hang the test.
    ASSERT_EQ(route.GetLegCursor(), -1);
    const int passes = route.GetRouteUpdateCount();
    // Requested before the pass begins, refused during its frames, and still there to be taken
    // once after the loop.
    route.SetRouteChange("test", true);
    int idle = 0, legs = 0, ends = 0;
    // Frames 0 to 9 refresh slots 0 to 9, frame 10 closes the pass with the cursor at -8, and
    // frames 11 to 17 are idle: 10 + 1 + 7 = 18.
    for (int frame = 0; frame < 18; ++frame) {
        const bool wasIdle = route.Update();
        const int cursor = route.GetLegCursor();
        if (cursor >= 0) {
            EXPECT_EQ(cursor, legs) << frame;
            ++legs;
            EXPECT_FALSE(wasIdle);
            EXPECT_FALSE(route.TakeRouteChange()) << "a route change is taken only between passes";
        } else if (cursor == -8) {
            ++ends;
            EXPECT_EQ(frame, 10);
            EXPECT_FALSE(route.TakeRouteChange());
        } else {
            ++idle;
            EXPECT_TRUE(wasIdle);
            EXPECT_TRUE(route.IsRouteUpdateDone());
        }
    }
    EXPECT_EQ(legs, 10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(idle, 7);
    EXPECT_EQ(route.GetRouteUpdateCount(), passes + 1);
    EXPECT_TRUE(route.TakeRouteChange());
    EXPECT_EQ(perf.RouteUpdated, 1);
}

TEST_F(SequencingTest, NothingIsSequencedOnTheGroundSlowBeforeTakeOffOrJustAfterAnEdit) {
    // The speeds are in m/s, with the factor converting from knots. The two slow rows enclose the
    // limit: 9 kt (4.63 m/s) holds the sequencing back, 11 kt (5.66 m/s) does not.
    const struct Case {
        const char* what;
        std::uint8_t onGround;
        double groundSpeed;
        std::uint32_t phase;
        bool edit;
        bool sequenced;
    } cases[] = {
        {"in flight", 0, 128.6, 4, false, true},
        {"on the ground", 1, 128.6, 4, false, false},
        {"at 9 kt", 0, 9.0 * 0.5144456333854638, 4, false, false},
        {"in PREFLIGHT", 0, 128.6, 1, false, false},
        {"just after a creation", 0, 128.6, 4, true, false},
        {"at 11 kt", 0, 11.0 * 0.5144456333854638, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        BuildLine(10);
        Fly(far_);
        WaitOutCreationPause();
        // The edit is at slot 8, far behind the TO, so what holds the sequencing back is the new
        // pause and not a change of the legs being flown.
        if (c.edit) route.InsertDiscontinuity(8);
        Fly(At(1), c.groundSpeed);
        fmc.FmsInput.airGround = c.onGround;
        fmc.FmsInput.fmgsPhase = c.phase;
        const int to = route.GetToWayPoint()->GetUniqueId();
        for (int i = 0; i < 5; ++i) route.Update();
        EXPECT_EQ(route.GetToWayPoint()->GetUniqueId() != to, c.sequenced);
        EXPECT_EQ(fmc.Log.Count, c.sequenced ? 1 : 0);
    }
}

TEST_F(SequencingTest, AnInhibitHoldsTheTestForNineFramesAndEndsWithAPassage) {
    // With 10 set, nine frames do no test. The tenth reports the passage and ends the inhibit but
    // leaves the TO in place, and the eleventh sequences it.
    route.SetSequenceInhibit(10);
    Fly(At(1));
    const int to = route.GetToWayPoint()->GetUniqueId();
    for (int i = 0; i < 9; ++i) {
        route.Update();
        EXPECT_EQ(fmc.AtNextWaypoint, 0) << i;
    }
    route.Update();
    EXPECT_EQ(fmc.AtNextWaypoint, 1);
    EXPECT_EQ(route.GetToWayPoint()->GetUniqueId(), to) << "the tenth frame passes without sequencing";
    route.Update();
    EXPECT_EQ(fmc.AtNextWaypoint, 1) << "then the test runs again";
    EXPECT_NE(route.GetToWayPoint()->GetUniqueId(), to);
}

TEST_F(SequencingTest, TheSequencingDistanceIsTheFromTurnDistanceAndAtLeast1100m) {
    // A turn distance of 600 m is raised to the minimum, so the limit lies between 1150 m and 1050
    // m. At 3000 m the turn distance itself counts, with the limit between 3050 m and 2950 m.
    const struct Case {
        double turn;   // m, the FROM's turn distance
        double inside; // m from the TO where the aircraft is
        bool sequenced;
    } cases[] = {{600.0, 1150.0, false}, {600.0, 1050.0, true}, {3000.0, 3050.0, false}, {3000.0, 2950.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turn << " m turn, " << c.inside << " m out");
        Reset();
        BuildLine(10);
        Fly(far_);
        WaitOutCreationPause();
        // Ahead of the TO on the leg into it, closing.
        Fly(Before(At(0), At(1), c.inside + 50.0));
        // This frame, 50 m further out, gives the passage test an earlier distance, so the
        // aircraft is closing in the frame that counts.
        route.Update();
        route.GetFromWayPoint()->SetTurnDistance(c.turn);
        Fly(Before(At(0), At(1), c.inside));
        const int to = route.GetToWayPoint()->GetUniqueId();
        route.Update();
        EXPECT_EQ(route.GetToWayPoint()->GetUniqueId() != to, c.sequenced);
    }
}

TEST_F(SequencingTest, FlyingAwayWithin5000mSequencesAfter30FramesOrAtOnceWhenEnteringTheBand) {
    // Closing to 3000 m, then opening again: the wrong-way timer runs from 3 s.
    const LonLat from = At(0), to = At(1);
    Fly(Before(from, to, 3000.0));
    route.Update();
    const int id = route.GetToWayPoint()->GetUniqueId();
    int frames = 0;
    // Frame n is flown at 3000 + 20 * (n - 1) m, so frame 31 is at 3600 m, still well inside 5000
    // m. The limit of 60 frames ends the loop if nothing is sequenced.
    for (double d = 3000.0; route.GetToWayPoint()->GetUniqueId() == id && frames < 60; d += 20.0) {
        Fly(Before(from, to, d));
        route.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 31);  // 30 frames of opening distance confirm it, the 31st sequences

    // Outside the band, then inside it while opening (the band grew with
    // the FROM's turn distance): the first frame sequences.
    Reset();
    BuildLine(10);
    Fly(far_);
    WaitOutCreationPause();
    while (route.GetLegCursor() < 2) route.Update();  // no leg update of slot 1 below
    Fly(Before(At(0), At(1), 6200.0));
    route.Update();
    const int second = route.GetToWayPoint()->GetUniqueId();
    // Changed between two frames: 6200 m was outside the band, while 6300 m, although farther
    // away, is inside the wider one.
    route.GetFromWayPoint()->SetTurnDistance(2000.0);
    Fly(Before(At(0), At(1), 6300.0));
    route.Update();
    EXPECT_NE(route.GetToWayPoint()->GetUniqueId(), second);
}

TEST_F(SequencingTest, ADiscontinuityAsToIsNeverTested) {
    route.InsertDiscontinuity(1);
    WaitOutCreationPause();
    // W01 has moved to slot 2, so the aircraft sits right on it. 40 frames are also more than the
    // 30 that confirm flying away.
    Fly(At(2));
    for (int i = 0; i < 40; ++i) route.Update();
    EXPECT_TRUE(route.GetToWayPoint()->IsDiscontinuity());
    EXPECT_EQ(fmc.AtNextWaypoint, 0);
    EXPECT_EQ(fmc.Log.Count, 0);
    EXPECT_EQ(fmc.DiscontinuityAfterTo, 0);
}

TEST_F(SequencingTest, SequencingShiftsThePlanLogsThePassageAndTemporaryTypesBecomeStandard) {
    route.GetWayPoint(1)->SetType(TEMP_STAR_WAYPOINT);
    // This is W02. The first sequencing makes it the TO in slot 1, and the second one raises
    // TodSequenced.
    route.GetWayPoint(2)->SetType(TOD_WAYPOINT);
    // 1718755200 is a multiple of 86400 and thus midnight UTC, so the added hours and minutes are
    // the time the log must show.
    fmc.FmsInput.clockTime = 1718755200 + 3600 * 5 + 60 * 7;  // 05:07 UTC
    fmc.FmsInput.standardAltitude = 3048.0f;
    Fly(At(1));
    const int count = route.GetNumberOfWayPoints();
    route.Update();
    ASSERT_EQ(route.GetNumberOfWayPoints(), count - 1);
    const CWayPoint* from = route.GetFromWayPoint();
    EXPECT_STREQ(from->GetIdent(), "W01");
    EXPECT_EQ(from->GetType(), STANDARD_WAYPOINT);
    EXPECT_STREQ(route.GetToWayPoint()->GetIdent(), "W02");
    EXPECT_EQ(fmc.ToUniqueId, route.GetToWayPoint()->GetUniqueId());
    EXPECT_EQ(fmc.Log.Count, 1);
    EXPECT_EQ(fmc.Log.Index, 1);
    EXPECT_STREQ(fmc.Log.Records[0].Ident, "W01");
    EXPECT_STREQ(fmc.Log.Records[0].Time, "05:07");
    EXPECT_NEAR(fmc.Log.Records[0].Altitude, 3048.0, 1e-6);
    // At 3048 m the air is thinner than at sea level, so the calibrated airspeed must be lower
    // than the true one.
    EXPECT_LT(fmc.Log.Records[0].Cas, fmc.Log.Records[0].TrueAirspeed);
    EXPECT_EQ(fmc.PerfUpdateWatch.Active, 1);

    // T/D raises its flag when it is sequenced.
    Fly(At(1));
    route.Update();
    EXPECT_EQ(fmc.TodSequenced, 1);
}

TEST_F(SequencingTest, TheLogKeeps250RecordsAndOverwritesTheLast) {
    // The first passage fills record 248 and moves the index to 249, where it stays. W02, W03 and
    // W04 then go into record 249 one after the other, and only W04 is left.
    fmc.Log.Index = 248;
    Fly(At(1));
    route.Update();
    EXPECT_EQ(fmc.Log.Index, 249);
    for (int i = 0; i < 3; ++i) {
        Fly(At(1));
        route.Update();
    }
    EXPECT_EQ(fmc.Log.Index, 249);
    EXPECT_STREQ(fmc.Log.Records[248].Ident, "W01");
    EXPECT_STREQ(fmc.Log.Records[249].Ident, "W04");
}

TEST_F(SequencingTest, PredictionsAreAskedFor200FramesAfterASequencingFarFromTheNextWaypoint) {
    Fly(At(1));
    route.Update();
    // 12000 m from the next waypoint is beyond the distances at which a passage or flying away
    // counts, so no second sequencing disturbs the count.
    Fly(Before(At(0), At(1), 12000.0));
    // The frame of the sequencing counts as the first.
    for (int i = 0; i < 199; ++i) route.Update();
    EXPECT_FALSE(route.IsSequencePerfUpdateRequested());
    route.Update();
    EXPECT_TRUE(route.IsSequencePerfUpdateRequested());
    // Clearing drops the request and also stops the watch that the sequencing started.
    route.ClearSequencePerfUpdate();
    EXPECT_FALSE(route.IsSequencePerfUpdateRequested());
    EXPECT_EQ(fmc.PerfUpdateWatch.Active, 0);
}

TEST_F(SequencingTest, CodedLegsAreSequencedByTheSteeringNotByThePassageTest) {
    route.GetWayPoint(1)->SetClimbToAltitudeLeg(5000);
    Fly(At(1));
    // The leg ends at 5000 ft, which is 1524 m. At 1000 m the call below leaves the waypoint in
    // place, at 1530 m it sequences it.
    fmc.FmsInput.standardAltitude = 1000.0f;
    for (int i = 0; i < 5; ++i) route.Update();
    EXPECT_STREQ(route.GetToWayPoint()->GetIdent(), "W01");
    route.DeleteAltCtlWaypoint();
    EXPECT_STREQ(route.GetToWayPoint()->GetIdent(), "W01");
    fmc.FmsInput.standardAltitude = 1530.0f;
    route.DeleteAltCtlWaypoint();
    EXPECT_STREQ(route.GetToWayPoint()->GetIdent(), "W02");

    // Slot 1 is now W02. Its leg has no altitude to reach, so a single call sequences it.
    route.GetWayPoint(1)->SetDirectToFixLeg(1);
    for (int i = 0; i < 5; ++i) route.Update();
    EXPECT_STREQ(route.GetToWayPoint()->GetIdent(), "W02");
    route.DeleteTurnCtlWaypoint();
    EXPECT_STREQ(route.GetToWayPoint()->GetIdent(), "W03");
}

TEST_F(SequencingTest, BadInputsGiveNoPassage) {
    // Comparisons with a value that is not a number are false, so a test written the wrong way
    // round could take it for a passage. The plan is not rebuilt between rows because none of them
    // may change it.
    const struct Case {
        const char* what;
        double latitude;
        double groundSpeed;
        std::uint32_t phase;
    } cases[] = {
        {"position not a number", std::nan(""), 128.6, 4},
        {"ground speed not a number", 52.0, std::nan(""), 4},
        {"unknown phase", 52.0, 128.6, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fly({At(1).longitude, c.latitude}, c.groundSpeed);
        fmc.FmsInput.fmgsPhase = c.phase;
        const int count = route.GetNumberOfWayPoints();
        for (int i = 0; i < 20; ++i) route.Update();
        EXPECT_EQ(route.GetNumberOfWayPoints(), count);
    }
    // Airport indexes that no airport has leave the plan's records as they are.
    Fly(far_);
    for (int index : {-5, 99999999}) {
        fmc.OriginIndex = fmc.DestinationIndex = index;
        route.Update();
    }
    EXPECT_EQ(fmc.EquiTimePoint.Reference[0].Set, 0);
    EXPECT_STREQ(route.GetOriginName(), "");
    // The first call only sets the reference of 100 m. The second has a negative time step, gives
    // 0 and must not replace the reference, so the third gives (100 - 80) / 0.1 = 200.
    EXPECT_DOUBLE_EQ(route.GetClosureRate(true, 100.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(route.GetClosureRate(false, 90.0, -1.0), 0.0);
    EXPECT_DOUBLE_EQ(route.GetClosureRate(false, 80.0, 0.1), 200.0) << "from the last sound reference";
}

TEST_F(SequencingTest, ReachingAMissedApproachLegActivatesTheMissedApproach) {
    // Passing W01 moves these two to slots 1 and 2. With a missed approach leg as the TO, its type
    // becomes that of a STAR waypoint and the hold behind it that of a database hold.
    route.GetWayPoint(2)->SetType(MAPP_WAYPOINT);
    route.GetWayPoint(3)->SetType(MAPP_HOLD_WAYPOINT);
    Fly(At(1));
    route.Update();
    EXPECT_EQ(route.GetWayPoint(1)->GetType(), STAR_WAYPOINT);
    EXPECT_EQ(route.GetWayPoint(2)->GetType(), DATABASE_HOLD_WYPT);
}

}  // namespace
