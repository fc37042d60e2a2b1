// The performance manager's operations that the flight plan calls: removing
// a step, the hold exit time and the alternate fuel estimate.
#include "CPerformanceManager.h"

#include <gtest/gtest.h>

#include <cstring>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "TextFunctions.h"

namespace {

class PerformanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&fmc, 0, sizeof(fmc));
        std::memset(&perf, 0, sizeof(perf));
        ASSERT_TRUE(route.InitialiseRouteManagement({&fmc, &perf}));
        ASSERT_TRUE(route.SetPerformanceManagerPtr(&manager));
        manager.Initialise(&fmc, &perf, &route);
        for (int i = 0; i < 6; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof(e.ident), "W%d", i);
            e.latitude = 50.0 + 0.5 * i;
            e.longitude = 1.0;
            route.InsertLatLongWayPoint(i, e);
            ids[i] = route.GetUniqueIdOfSlot(i);
        }
    }

    CWayPoint* At(int i) { return route.AcquireWayPoint(ids[i]); }

    FmcSharedData fmc;
    RoutePerfData perf;
    CRouteManager route;
    CPerformanceManager manager;
    int ids[6];
};

}  // namespace

TEST_F(PerformanceTest, ClearingAStepGivesItsWaypointsTheLevelBefore) {
    fmc.CruiseAltitude = 10000.0;
    fmc.Steps[0] = {11000.0, 0.0, 1, ids[1]};
    fmc.Steps[1] = {11600.0, 0.0, 1, ids[2]};
    fmc.Steps[2] = {12200.0, 0.0, 1, ids[3]};
    At(2)->SetStep(2, 12200.0);
    At(3)->SetStep(2, 12200.0);
    manager.ClearStep(2, 0.0, false);
    EXPECT_EQ(At(2)->GetStepId(), 2);
    EXPECT_EQ(At(2)->GetStepAltitude(), 11600.0);  // line 1's altitude
    EXPECT_EQ(At(3), nullptr);                     // the step waypoint of line 2 is gone
    EXPECT_EQ(route.GetNumberOfWayPoints(), 5);

    // Line 0, failed: the waypoint keeps its place, the step goes.
    At(1)->SetStep(0, 11000.0);
    fmc.Steps[1].WaypointId = ids[4];
    manager.ClearStep(0, 0.0, true);
    EXPECT_FALSE(At(1)->HasStep());
    EXPECT_EQ(At(1)->GetTgtAlt(), 10000.0);  // no altitude given: the cruise altitude
    EXPECT_NE(At(1), nullptr);
    EXPECT_EQ(At(4)->GetTgtAlt(), 10000.0);  // the next line's step waypoint takes it too
    EXPECT_EQ(At(4)->GetPredictedAlt(), 10000.0);
    manager.ClearStep(-7, 0.0, true);  // a bad line is line 0
}

TEST_F(PerformanceTest, HoldExitTimeComesFromTheExtraFuel) {
    fmc.FmsInput.clockTime = 36000;
    fmc.FuelOnBoard = 20000.0;
    fmc.ExtraFuel.Fuel = 4500.0;
    manager.ComputeHoldExitTime();
    EXPECT_EQ(fmc.HoldExitFuel, 15500.0);
    EXPECT_EQ(fmc.HoldExitTime, 36000 + 1800);  // 2.5 kg/s outside a hold
    EXPECT_FALSE(fmc.TypeOneMessage[0].Pending);

    fmc.Hold.InHold = 1;
    fmc.FmsInput.totalFuelFlow = 7200.0;  // kg/h
    fmc.ExtraFuel.Fuel = 150.0;
    manager.ComputeHoldExitTime();
    EXPECT_EQ(fmc.HoldExitTime, 36000 + 75);
    EXPECT_STREQ(fmc.TypeOneMessage[0].Text, "TIME TO EXIT");
    EXPECT_TRUE(fmc.TypeOneMessage[1].Pending);

    fmc.ExtraFuel.Fuel = -5.0;
    manager.ComputeHoldExitTime();
    EXPECT_EQ(fmc.HoldExitFuel, -2.0);
    EXPECT_EQ(fmc.HoldExitTime, 0);
}

TEST_F(PerformanceTest, AlternateFuelIsEstimatedUnlessEntered) {
    fmc.GreenDot[0] = 110.0;
    manager.EstimateAlternateFuel(5.0);
    EXPECT_EQ(fmc.AlternateFuel.Fuel, 0.0);
    manager.EstimateAlternateFuel(40000.0);
    // Under 50 km: cruise flow at 5,000 m for 900 s x 40/50.
    const double cruise = CPerformanceManager::FuelFlowModel({3, 150000.0, 110.0, 5000.0, 0.77});
    EXPECT_NEAR(fmc.AlternateFuel.Fuel, cruise * 720.0, 1e-9);
    EXPECT_EQ(fmc.AlternateFuel.Time, 30);  // 0.5 h of reserve time
    manager.EstimateAlternateFuel(400000.0);
    EXPECT_GT(fmc.AlternateFuel.Fuel, 3000.0);

    fmc.AlternateFuel.FuelEntered = 1;
    fmc.AlternateFuel.Fuel = 1234.0;
    manager.EstimateAlternateFuel(400000.0);
    EXPECT_EQ(fmc.AlternateFuel.Fuel, 1234.0);
    EXPECT_EQ(CPerformanceManager::FuelToTime(0.5, true), 0);
    EXPECT_EQ(CPerformanceManager::FuelToTime(21000.0, false), 200);  // nothing above 22,000 kg: 2 h
    EXPECT_EQ(CPerformanceManager::FuelToTime(32500.0, false), 330);  // 10,500 kg above: 1.5 h more
}
