// Step climbs of the STEP ALTS page through the active plan's performance
// manager: where the step waypoint goes for a place and a distance, the
// refused lines, and what clearing and moving a step leave behind.
#include <gtest/gtest.h>

#include <cmath>

#include "FmsFixture.h"

namespace {

constexpr double kNm = 1851.60413505;
constexpr double kTwoNm = 3703.2082701;

class StepAltitudesTest : public fmsfixture::FmsTest {
protected:
    void SetUp() override {
        FmsTest::SetUp();
        StartFmc(false);
        BuildLine(8);
    }
    CPerformanceManager& Perf() { return fmc_->Active().performance; }
    StepEntry& Line(int i) { return Data().Steps[i]; }
    // Line i: a climb to the altitude at the waypoint of the slot plus the distance.
    void Enter(int i, int slot, double distance, double altitude = 11000.0) {
        Line(i).PlaceId = Route().GetUniqueIdOfSlot(slot);
        Line(i).Distance = distance;
        Line(i).Altitude = altitude;
        Line(i).Flags = 1;
    }
    CWayPoint* StepWaypoint(int i) { return Route().AcquireWayPoint(Line(i).WaypointId); }
    double FromStart(int slot) { return Route().GetWayPoint(slot)->GetDistanceFromStart(); }
};

TEST_F(StepAltitudesTest, TheStepGoesAtLeastTwoMilesFromItsPlace) {
    const double place = FromStart(3);
    struct Case {
        double distance;
        double expected;  // from the place waypoint
    } cases[] = {{0.0, kTwoNm}, {-1.0 * kNm, kTwoNm}, {-5.0 * kNm, -5.0 * kNm}, {4.0 * kNm, 4.0 * kNm}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Enter(0, 3, c.distance);
        ASSERT_TRUE(Perf().EnterStep(0));
        CWayPoint* step = StepWaypoint(0);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->GetType(), 16);
        Route().UpdateAllLegs();
        EXPECT_NEAR(step->GetDistanceFromStart() - place, c.expected, 5.0);
        // The waypoints after the step carry its label, up to the end.
        const int slot = Route().GetSlotOfUniqueId(step->GetUniqueId());
        for (int k = slot + 1; k < Route().GetNumberOfWayPoints(); ++k) EXPECT_EQ(Route().GetWayPoint(k)->GetStepId(), 0);
        Perf().DeleteStep(0);
        EXPECT_EQ(Route().GetFirstSlotOfType(16), -1);
    }
}

TEST_F(StepAltitudesTest, LinesOutsideTheTableAndPlacesWithoutDistanceInsertNothing) {
    const int count = Route().GetNumberOfWayPoints();
    for (int line : {-1, 4}) EXPECT_FALSE(Perf().EnterGeographicStep(line)) << line;
    Enter(0, 0, 0.0);  // the origin: no distance from the start
    EXPECT_FALSE(Perf().EnterStep(0));
    Enter(0, 3, 0.0);
    Line(0).PlaceId = 9999;  // a waypoint no longer in the plan
    EXPECT_FALSE(Perf().EnterStep(0));
    EXPECT_EQ(Route().GetNumberOfWayPoints(), count);
}

TEST_F(StepAltitudesTest, ClearingAStepGivesTheAltitudeOfTheLineBefore) {
    Enter(0, 1, 0.0, 10000.0);
    ASSERT_TRUE(Perf().EnterStep(0));
    Enter(1, 3, 0.0, 11000.0);
    ASSERT_TRUE(Perf().EnterStep(1));
    Enter(2, 5, 0.0, 12000.0);
    ASSERT_TRUE(Perf().EnterStep(2));
    Enter(3, 6, 0.0, 13000.0);
    ASSERT_TRUE(Perf().EnterStep(3));
    const int step2 = Line(2).WaypointId;

    Perf().ClearStep(2, 0.0, false);
    for (int k = 0; k < Route().GetNumberOfWayPoints(); ++k)
        if (CWayPoint* w = Route().GetWayPoint(k); w->GetStepId() == 2) {
            EXPECT_DOUBLE_EQ(w->GetStepAltitude(), 11000.0) << w->GetIdent();
        }
    EXPECT_EQ(Route().AcquireWayPoint(step2), nullptr) << "the step waypoint goes";
    CWayPoint* next = StepWaypoint(3);
    ASSERT_NE(next, nullptr);
    EXPECT_DOUBLE_EQ(next->GetTgtAlt(), 11000.0);
    EXPECT_DOUBLE_EQ(next->GetPredictedAlt(), 11000.0);

    // A failed step of line 0 (sequenced without an FCU change) stays in the plan.
    const int step0 = Line(0).WaypointId;
    Perf().ClearStep(0, 9000.0, true);
    EXPECT_NE(Route().AcquireWayPoint(step0), nullptr);
}

TEST_F(StepAltitudesTest, AMoveThatCannotBePlacedKeepsTheOldStep) {
    Enter(0, 3, 0.0);
    ASSERT_TRUE(Perf().EnterStep(0));
    const int old = Line(0).WaypointId;
    Line(0).PlaceId = 9999;
    Perf().MoveStep(0);
    EXPECT_EQ(Line(0).WaypointId, old);
    EXPECT_NE(Route().AcquireWayPoint(old), nullptr);

    // A move that can be placed replaces it.
    for (int k = 0; k < Route().GetNumberOfWayPoints(); ++k) Route().GetWayPoint(k)->SetPhase(3);
    Line(0).PlaceId = Route().GetUniqueIdByName("W05");
    Perf().MoveStep(0);
    EXPECT_EQ(Route().AcquireWayPoint(old), nullptr);
    ASSERT_NE(StepWaypoint(0), nullptr);
    EXPECT_EQ(Route().GetSlotOfUniqueId(Line(0).WaypointId), Route().GetSlotByName("W05") + 1);
    EXPECT_EQ(Route().GetWayPoint(Route().GetSlotByName("W04"))->GetStepId(), -1)
        << "the waypoints before the new place lose the label";
    EXPECT_EQ(Route().GetWayPoint(Route().GetSlotByName("W06"))->GetStepId(), 0);
}

}  // namespace
