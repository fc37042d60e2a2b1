// The fuel-planning machine on the sample plan EGLL 27R BPK7F, the company
// route EGLL_EHAM_CLN1 and the EHAM arrival PAM1A, with a climb, cruise and
// descent profile written into the waypoints as the predictions would.
#include <gtest/gtest.h>

#include <cstring>

#include "CPerformanceManager.h"
#include "CPhaseOfFlight.h"
#include "PlanFixture.h"

namespace {

enum { kTripTime = 0, kState = 1, kIndex = 2, kCount = 3, kFailures = 4, kPasses = 5 };

class FuelPlanTest : public planfixture::EhamPlanTest {
protected:
    void SetUp() override {
        EhamPlanTest::SetUp();
        const int sid = ReadProcedures("KPXSID.DAT", "EGLL", "27R", "BPK7F", "BPK");
        ASSERT_GE(sid, 0);
        ASSERT_TRUE(access.InsertSid(sid, &route));
        route.MakeTemporarySidPermanent();
        const int star = ReadProcedures("KPXSTAR.DAT", "EHAM", "18B", "PAM1A", "PAM");
        ASSERT_GE(star, 0);
        ASSERT_TRUE(access.InsertStar(star, &route));
        route.MakeTemporaryStarPermanent();
        // The crew clears the discontinuities at both ends of the company
        // route, each with the repeated waypoint after it.
        for (int s = 1; s + 1 < route.GetNumberOfWayPoints(); ++s) {
            if (route.GetWayPoint(s)->GetType() != DISC_WAYPOINT) continue;
            if (std::strcmp(route.GetWayPoint(s - 1)->GetIdent(), route.GetWayPoint(s + 1)->GetIdent()) != 0)
                continue;
            route.DeleteWayPointAtSlot(s);
            route.DeleteWayPointAtSlot(s);
        }
        route.UpdateAllLegs();
        ASSERT_TRUE(route.SetPerformanceManagerPtr(&manager));
        ASSERT_TRUE(manager.Initialise({&route, &perf, &fmc}));
        manager.DefaultFuelPlan();
        fmc.FmsInput.airGround = 1;  // planned on the ground
        manager.SetZeroFuelWeight(150.0);
        // The profile: a third climbing, a third at 11,000 m, a third descending.
        planned = manager.GetLastPredictionSlot();
        ASSERT_GT(planned, 10);
        for (int i = 0; i < planned; ++i) {
            CWayPoint* w = route.GetWayPoint(i);
            const int part = 3 * i / planned;
            w->SetPhase(part == 0 ? POF_CLIMB : (part == 1 ? POF_CRUISE : POF_DESCENT));
            w->SetPredictedAlt(part == 1 ? 11000.0 : 4000.0);
            w->SetTgtVtas(part == 1 ? 236.0 : 150.0);
        }
    }

    // Planning steps until the machine leaves state 2 (at most n).
    int Plan(int n = 5000) {
        fmc.FuelPlanningWords[kState] = 1;
        int steps = 0;
        while (steps < n && (fmc.FuelPlanningWords[kState] == 1 || fmc.FuelPlanningWords[kState] == 2)) {
            manager.PlanFuel();
            ++steps;
        }
        return steps;
    }

    CPerformanceManager manager;
    int planned = 0;
};

}  // namespace

TEST_F(FuelPlanTest, SixPassesGiveTripBlockAndFuelOnBoard) {
    // The legs timed as the route manager times them: 58 min 20 s from the
    // first waypoint to the destination.
    ASSERT_NE(route.GetDestinationWayPoint(), nullptr);
    route.GetWayPoint(0)->SetEta(20000);
    route.GetDestinationWayPoint()->SetEta(20000 + 3500);
    const int steps = Plan();
    ASSERT_EQ(fmc.FuelPlanningWords[kState], 3);
    EXPECT_EQ(fmc.FuelPlanningWords[kPasses], 6);
    EXPECT_EQ(steps, 1 + 6 * planned);  // the start, then one waypoint a step
    EXPECT_EQ(fmc.PerfLockout, 1);
    manager.PlanFuel();  // state 3: the lock is lifted
    EXPECT_EQ(fmc.PerfLockout, 0);

    double trip = 0.0;
    for (int i = 0; i < planned; ++i) trip += route.GetWayPoint(i)->GetLegFuelBurn();
    EXPECT_GT(trip, 3000.0);
    EXPECT_NEAR(fmc.TripFuel, trip, 1e-6);
    EXPECT_EQ(fmc.FuelPlanningWords[kTripTime], 58);  // HHMM of the flight time, not of the fuel
    EXPECT_NEAR(fmc.BlockFuelComputed, trip + 200.0, 1e-6);
    EXPECT_NEAR(fmc.FuelOnBoard, fmc.BlockFuelComputed, 1e-6);
    EXPECT_NEAR(fmc.BlockFuelValue, fmc.BlockFuelComputed, 1e-6);

    // The fuel on board of each waypoint: the block less the legs before it.
    manager.UpdateFuelOnBoardPredictions();
    double burnt = 0.0;
    for (int i = 0; i < planned; ++i) {
        const CWayPoint* w = route.GetWayPoint(i);
        EXPECT_NEAR(w->GetFuelOnBoard(), fmc.FuelOnBoard - burnt, 1e-6) << w->GetIdent();
        burnt += w->GetLegFuelBurn();
    }
    ASSERT_NE(route.GetDestinationWayPoint(), nullptr);
    EXPECT_NEAR(route.GetDestinationWayPoint()->GetFuelOnBoard(), fmc.FuelOnBoard - trip, 1e-6);
    EXPECT_NEAR(fmc.DestinationEfob, fmc.FuelOnBoard - trip, 1e-6);
    EXPECT_NEAR(perf.DestinationEfob, fmc.FuelOnBoard - trip, 1e-6);
}

// Before the flight, with a block fuel entered: the fuel on board at the
// waypoints starts from the take-off fuel and follows the leg fuel as it is
// predicted again, so that the landing weight is the take-off weight less
// the trip fuel and the ZFW plus the destination fuel.
TEST_F(FuelPlanTest, BeforeTheFlightTheLandingWeightIsTheTakeOffWeightLessTheTrip) {
    fmc.FmsInput.fmgsPhase = CPhaseOfFlight::FMS_POF_PREFLIGHT;
    manager.SetBlockFuel(40.0);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The second pass predicts the legs at other speeds.
        if (pass == 1)
            for (int i = 0; i < planned; ++i) route.GetWayPoint(i)->SetTgtVtas(route.GetWayPoint(i)->GetTgtVtas() * 0.8);
        manager.PlanAllWaypoints();
        manager.UpdateTripAndReserve();
        manager.UpdateGrossWeightBurn(1.0, 1.0);
        manager.UpdateWeights();
        EXPECT_GT(fmc.TripFuel, 3000.0);
        EXPECT_NEAR(fmc.TakeOffWeight, 150000.0 + 40000.0 - 200.0, 1e-6);
        EXPECT_NEAR(fmc.TakeOffWeight - fmc.LandingWeight, fmc.TripFuel, 1e-6);
        EXPECT_NEAR(fmc.DestinationEfob, 40000.0 - 200.0 - fmc.TripFuel, 1e-6);
        EXPECT_NEAR(fmc.LandingWeight, fmc.ZeroFuelWeight + fmc.DestinationEfob, 1e-6);
    }
}

TEST_F(FuelPlanTest, ATemporaryHoldStopsThePlanAndKeepsTheCrewsBlockFuel) {
    manager.SetBlockFuel(60.0);
    route.GetWayPoint(planned / 2)->SetType(TEMP_HOLD_WAYPOINT);
    Plan();
    EXPECT_EQ(fmc.FuelPlanningWords[kState], 4);
    EXPECT_EQ(fmc.FuelPlanningWords[kPasses], 0);
    EXPECT_EQ(fmc.BlockFuelValue, 60000.0);
    EXPECT_EQ(fmc.FuelOnBoard, 60000.0);
    for (int i = 0; i < 21; ++i) manager.PlanFuel();
    EXPECT_EQ(fmc.PerfLockout, 0);
    EXPECT_EQ(fmc.FuelPlanningWords[kState], 0);  // idle after 20 more frames
    EXPECT_EQ(fmc.BlockFuelValue, 60000.0);
}
