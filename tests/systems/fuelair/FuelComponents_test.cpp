// The tank, pump and valve of the fuel plant on their own.
#include <gtest/gtest.h>

#include "CFuelPump.h"
#include "CFuelValve.h"
#include "FuelTank.h"

namespace {
constexpr double kDt = 4.0 / 60.0;

FuelTank MidTank(double mass) {
    FuelTank t;
    t.Configure(mass, 41000.0, 0.972);
    return t;
}

CFuelPump Pump() {
    CFuelPump p;
    p.Configure({0.35, 25.0, 350.0, false, CFuelPump::kOff});
    return p;
}
}  // namespace

TEST(FuelTankTest, ALoadEndsOnItsTargetWhateverTheDistance) {
    struct Case {
        double from, target, expected;
        int calls;  // load calls until it ends
    } cases[] = {
        {5000.0, 0.0, 0.0, 50},          // the last call lands on 0, not 100 kg short
        {5000.0, 22120.0, 22120.0, 172},
        {1000.0, 40.0, 40.0, 10},
        {200.0, 2800.0, 2800.0, 26},
        {5000.0, 40000.0, 32841.0, 279},  // capped at the maximum mass, 41000 l x 0.801
        {5000.0, 5050.0, 5050.0, 1},
    };
    for (const Case& c : cases) {
        FuelTank t = MidTank(c.from);
        t.StartLoad(c.target);
        int calls = 0;
        while (t.IsLoading() && calls < 1000) {
            t.LoadIfActive();
            ++calls;
        }
        EXPECT_DOUBLE_EQ(t.GetMass(), c.expected) << c.from << " to " << c.target;
        EXPECT_EQ(calls, c.calls) << c.from << " to " << c.target;
    }
}

TEST(FuelTankTest, LoadingTanksNeitherDrainNorFillAndDrainsGiveBackTheOverflow) {
    FuelTank t = MidTank(32800.0);
    t.StartLoad(32000.0);
    EXPECT_EQ(t.Drain(kDt, 100.0), 0.0);
    t.AddIfNotLoading(500.0);
    EXPECT_EQ(t.GetMass(), 32800.0);
    while (t.IsLoading()) t.LoadIfActive();

    // 1000 kg/s for one step into a tank 841 kg short of full: 66.67 in, nothing over.
    EXPECT_EQ(t.Drain(kDt, -1000.0), 0.0);
    EXPECT_NEAR(t.GetMass(), 32066.667, 1e-3);
    const double excess = t.Drain(1.0, -1000.0);
    EXPECT_NEAR(excess, 32066.667 + 1000.0 - 32841.0, 1e-3);
    EXPECT_DOUBLE_EQ(t.GetMass(), 32841.0);
    EXPECT_TRUE(t.HasOverflowed());
    EXPECT_TRUE(t.IsFull());
    // A drain never takes a tank below empty, nor does a negative addition.
    t.Drain(1.0, 1.0e6);
    EXPECT_EQ(t.GetMass(), 0.0);
    t.AddIfNotLoading(-50.0);
    EXPECT_EQ(t.GetMass(), 0.0);
    t.Add(-50.0);
    EXPECT_EQ(t.GetMass(), 0.0);
}

TEST(FuelTankTest, TemperatureLagsTheOutsideAirWithinItsLimits) {
    FuelTank t;
    t.Configure(0.0, 1248.2360248447205, 1.1346);  // lag of 600 s (the lower limit)
    for (int i = 0; i < 15 * 6000; ++i) t.UpdateTemperature(kDt, -60.0);
    // 0.6 x -60 = -36 degrees after ten time constants of lag from 15.
    EXPECT_NEAR(t.GetTemperature(), -36.0, 0.1);
    for (int i = 0; i < 15 * 6000; ++i) t.UpdateTemperature(kDt, -200.0);
    EXPECT_DOUBLE_EQ(t.GetTemperature(), -86.75452);
    for (int i = 0; i < 15 * 6000; ++i) t.UpdateTemperature(kDt, 200.0);
    EXPECT_DOUBLE_EQ(t.GetTemperature(), 43.454);
}

TEST(FuelPumpTest, RunningWithFuelEstablishesPressureAndLatchesOnlyWhenItLosesTheFuel) {
    CFuelPump p = Pump();
    p.SetCommand(true, true);
    for (int i = 0; i < 7; ++i) p.Update(kDt);  // 0.467 s
    EXPECT_FALSE(p.HasPressure());
    EXPECT_TRUE(p.IsLowPressure());
    p.Update(kDt);
    EXPECT_TRUE(p.HasPressure());
    EXPECT_FALSE(p.IsLowPressure());
    EXPECT_DOUBLE_EQ(p.GetDeliveredFlow(), 0.35);
    EXPECT_FALSE(p.CheckFault());
    // The tank runs empty: in that step the pressure is still there, so the fault latches.
    p.SetCommand(true, false);
    EXPECT_TRUE(p.CheckFault());
    p.Update(kDt);
    EXPECT_FALSE(p.HasPressure());
    EXPECT_EQ(p.GetStatus(), 5);
    p.ClearFault();
    EXPECT_EQ(p.GetStatus(), CFuelPump::kDry);
    // A failed pump still runs and feeds; only its fault shows it.
    p.SetCommand(true, true);
    for (int i = 0; i < 10; ++i) p.Update(kDt);
    p.Fail();
    EXPECT_TRUE(p.HasPressure());
    EXPECT_DOUBLE_EQ(p.GetDeliveredFlow(), 0.35);
    EXPECT_TRUE(p.IsLowPressure());
    EXPECT_TRUE(p.CheckFault());
    p.Restore();
    EXPECT_FALSE(p.CheckFault());
}

TEST(FuelPumpTest, APumpThatRanLongStillLatchesAfterTheFullDryRunLimit) {
    CFuelPump p = Pump();
    p.SetCommand(true, true);
    for (int i = 0; i < 15 * 3600; ++i) p.Update(kDt);  // an hour with fuel
    EXPECT_EQ(p.GetDryRunTime(), 0.0);
    p.SetCommand(true, false);  // selected with the tank empty: low pressure at once
    p.Update(kDt);
    EXPECT_TRUE(p.IsLowPressure());
    int steps = 1;
    while (!p.IsDryRunLimitExceeded() && steps < 15 * 400) {
        p.Update(kDt);
        ++steps;
    }
    EXPECT_NEAR(steps * kDt, 350.0, kDt + 1e-9);
    EXPECT_TRUE(p.CheckFault());
    // Off, the dry time runs back to no less than 0.
    p.SetCommand(false, false);
    for (int i = 0; i < 15 * 400; ++i) p.Update(kDt);
    EXPECT_EQ(p.GetDryRunTime(), 0.0);
    EXPECT_EQ(p.GetStatus(), 1);
}

TEST(FuelValveTest, OpensOnceItsPositionPassesTheTravelTimeAndOnlyWithPower) {
    for (double travel : {0.5, 2.0, 4.0}) {
        CFuelValve v;
        v.Configure(travel, CFuelValve::kClosed);
        v.Open();
        for (int i = 0; i < 100; ++i) v.Update(kDt, false);
        EXPECT_EQ(v.GetState(), CFuelValve::kClosed);
        int steps = 0;
        while (!v.IsOpen() && steps < 200) {
            v.Update(kDt, true);
            ++steps;
            if (!v.IsOpen()) {
                EXPECT_EQ(v.GetState(), CFuelValve::kOpening);
            }
        }
        // Open in the first step whose travel passes the travel time.
        EXPECT_GT(steps * kDt, travel - 1e-9) << travel;
        EXPECT_LE(steps * kDt, travel + kDt + 1e-9) << travel;
        v.Close();
        v.Update(kDt, true);
        EXPECT_EQ(v.GetState(), CFuelValve::kClosing);
        EXPECT_FALSE(v.IsOpen());
    }
    CFuelValve lp;
    lp.Configure(2.0, CFuelValve::kClosed);
    lp.SetFullyOpen();
    EXPECT_TRUE(lp.IsOpen());
    EXPECT_DOUBLE_EQ(lp.GetPosition(), 2.0);
}
