// The instructor's fuel load (initial condition 10), a situation's fuel
// saved and loaded again, and the gradual refuelling.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FuelRig.h"
#include "SettingsFileClass.h"
#include "SimManagerOwner.h"
#include "TestSupport.h"

namespace {
class FuelLoadTest : public FuelRig {};

std::uint32_t MessageCount(void* block) {
    return GetField<std::uint32_t>(block, GenericBlock::MessageSlotOffset(KTP0001_02_FuelSystem::kStartupSlot) +
                                              GenericBlock::kMessageCount);
}
}  // namespace

TEST_F(FuelLoadTest, StartsWithItsTankSetOnBoard) {
    Step();
    // The inner tanks hold 999.84 kg at most, so 0.16 kg short of their 1,000 each.
    EXPECT_NEAR(Out().totalFuel, 12850.0, 0.5);
    EXPECT_DOUBLE_EQ(Out().totalFuel, Sum());
    const double initial[8] = {200.0, 5000.0, 1000.0, 200.0, 5000.0, 1000.0, 100.0, 350.0};
    for (int t = 0; t < 8; ++t) EXPECT_NEAR(Out().tankMass[t], initial[t], 0.5) << t;
}

TEST_F(FuelLoadTest, ALoadEndsOnTheRequestedTotalUpToWhatTheTanksHold) {
    struct Case {
        double request, total, outer, wing, centre, tail;  // wing: mid and inner of a side
    } cases[] = {
        {50000.0, 50000.0, 2800.0, 22160.0, 40.0, 40.0},
        {80000.0, 80000.0, 2800.0, 32881.0, 6238.0, 2400.0},   // the mids' cap spills into the centre
        {72800.0, 72800.0, 2800.0, 32881.0, 238.0, 1200.0},
        {3000.0, 3000.0, 40.0, 1420.0, 40.0, 40.0},
        {111000.0, 107051.56, 2800.0, 32881.0, 33289.56, 2400.0},  // every cap reached
        {250000.0, 107051.56, 2800.0, 32881.0, 33289.56, 2400.0},  // taken as 111,000 kg
        {0.0, 240.0, 40.0, 40.0, 40.0, 40.0},
        {-5000.0, 240.0, 40.0, 40.0, 40.0, 40.0},  // taken as 0
        // The limits the situation files' readers hold a fuel load to.
        {1e30, fuel_system_out::kMostFuelLoaded, 2800.0, 32881.0, 33289.56, 2400.0},
        {fuel_system_out::kLeastFuelLoaded / 2, fuel_system_out::kLeastFuelLoaded, 40.0, 40.0, 40.0, 40.0},
    };
    // Once loaded the inner tanks are topped up from the mids and the centre
    // feeds by gravity, so the wings are checked as sums; fuel in the pipes
    // between the tanks is below 1 kg. Light wings take their outer fuel.
    for (const Case& c : cases) {
        Restart();
        ASSERT_TRUE(Load(c.request)) << c.request;
        EXPECT_EQ(LoadRequested(), 0) << c.request;
        Step();
        EXPECT_NEAR(Out().totalFuel, c.total, 1.0) << c.request;
        EXPECT_NEAR(Out().totalFuel, Sum(), 1e-6) << c.request;
        EXPECT_NEAR(Tank(kTankLeftOuter), c.outer, 1.0) << c.request;
        EXPECT_NEAR(Tank(kTankRightOuter), c.outer, 1.0) << c.request;
        EXPECT_NEAR(Tank(kTankLeftMid) + Tank(kTankLeftInner), c.wing, 1.0) << c.request;
        EXPECT_NEAR(Tank(kTankRightMid) + Tank(kTankRightInner), c.wing, 1.0) << c.request;
        EXPECT_NEAR(Tank(kTankCentre), c.centre, 1.0) << c.request;
        EXPECT_NEAR(Tank(kTankTail), c.tail, 0.01) << c.request;
    }
}

// A situation loaded or set up while the simulation stands frozen: the load
// is on board, in the tanks, the quantity outputs and the bus total the
// displays read, before the simulation runs on, not on its way there.
TEST_F(FuelLoadTest, ALoadWhileFrozenIsOnBoardBeforeTheSimulationRuns) {
    Step();
    Bytes()[GenericBlock::kTotalFreeze] = 1;
    RequestLoad(40000.0);
    Step();
    EXPECT_EQ(LoadRequested(), 0);
    EXPECT_FALSE(Loading());
    EXPECT_NEAR(Sum(), 40000.0, 1.0);
    EXPECT_NEAR(Out().totalFuel, 40000.0, 1.0);
    double bus = 0.0;
    ASSERT_TRUE(Bus3(91, bus));
    EXPECT_NEAR(bus, 40000.0, 1.0);
    Bytes()[GenericBlock::kTotalFreeze] = 0;
    Step();
    EXPECT_NEAR(Out().totalFuel, 40000.0, 1.0);
    // Running, the load still goes 100 kg a step per tank.
    RequestLoad(60000.0);
    Step();
    EXPECT_TRUE(Loading());
    EXPECT_LT(Sum(), 41000.0);
}

TEST_F(FuelLoadTest, ARequestThatIsNoNumberIsRefusedAndReportedOnce) {
    const std::uint32_t before = MessageCount(block_);
    for (double bad : {NAN, INFINITY, -INFINITY}) {
        RequestLoad(bad);
        Step();
        EXPECT_EQ(LoadRequested(), 0) << bad;
        EXPECT_FALSE(Loading());
        EXPECT_NEAR(Out().totalFuel, 12850.0, 0.5);
    }
    EXPECT_EQ(MessageCount(block_), before + 1);
}

TEST_F(FuelLoadTest, ASavedSituationReloadsWithTheSameFuel) {
    ASSERT_TRUE(Load(61234.5));
    // Burn for a while, pumps on, so the tanks hold no table's distribution.
    Masters(true);
    EngineFlow(3600.0);
    Run(600.0);
    const double saved = Out().totalFuel;
    ASSERT_LT(saved, 61234.5 - 900.0);

    testsupport::TempDir dir;
    const std::string path = dir.File("fuel.ktf");
    SimManagerOwner manager(block_);
    {
        SettingsFileClass file(path.c_str(), SettingsFileClass::kWrite);
        ASSERT_TRUE(file.IsOpen());
        ASSERT_TRUE(manager.WriteAircraftSection(file));
        ASSERT_TRUE(file.CloseFile());
    }
    Restart();
    manager.ReadAircraftSection(path.c_str());
    ASSERT_EQ(LoadRequested(), 1);
    Step();
    for (int i = 0; i < 3000 && Loading(); ++i) Step();
    EXPECT_NEAR(Out().totalFuel, saved, 1.0);
}

TEST_F(FuelLoadTest, FastRefuelFromTheStartLoadTakesAboutAMinute) {
    Step();
    fuel_->StartRefuel(30000.0, true);
    EXPECT_TRUE(fuel_->IsRefuelling());
    int steps = 0;
    while (fuel_->IsRefuelling() && steps < 15 * 600) {
        Step();
        ++steps;
    }
    Step();
    const double seconds = steps * kStep;
    std::printf("fast refuel 12850 to 30000 kg: %.1f s, %.1f kg on board\n", seconds, Out().totalFuel);
    EXPECT_NEAR(seconds, 57.0, 2.0);
    EXPECT_NEAR(Out().totalFuel, 30000.0, 50.0);
    // The mids first, then the outers to 5,725 kg, then the mids again.
    EXPECT_NEAR(Tank(kTankLeftOuter) + Tank(kTankRightOuter), 5725.0, 30.0);
}

TEST_F(FuelLoadTest, ARefuelTargetAtOrBelowTheFuelOnBoardEndsAtOnce) {
    Step();
    for (double target : {12849.0, 5000.0, 12820.0}) {
        fuel_->StartRefuel(target, false);
        Step();
        EXPECT_FALSE(fuel_->IsRefuelling()) << target;
        EXPECT_NEAR(Out().totalFuel, 12850.0, 0.5) << target;
    }
    // StopRefuel ends a refuel on its way.
    fuel_->StartRefuel(20000.0, false);
    Step(10);
    fuel_->StopRefuel();
    Step();
    const double stopped = Out().totalFuel;
    EXPECT_GT(stopped, 12850.0);
    Step(10);
    EXPECT_DOUBLE_EQ(Out().totalFuel, stopped);
}
