// The transfers of the fuel plant: crossfeed balance, outer tanks, jettison,
// trim tank, APU feed and the inner top-up, each giving only what its source
// lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FuelRig.h"

namespace {
using Fuel = KTP0001_02_FuelSystem;

class FuelPlantTest : public FuelRig {
protected:
    using FuelRig::EngineFlow;
    void EngineFlow(int engine, double kgPerHour) {
        Set<double>(fuelair_inputs::ForEngine(fuelair_inputs::kEngineFuelFlow, engine), kgPerHour);
    }
    double Wing(int side) const {
        return side == 0 ? Tank(kTankLeftMid) + Tank(kTankLeftInner) : Tank(kTankRightMid) + Tank(kTankRightInner);
    }
    bool Open(int valve) const { return fuel_->IsValveOpen(valve); }
    // The total mid and inner fuel (kg) of a load of a given wing fuel (from 5,999 kg on).
    static double TotalFor(double wing) { return 2.0 * (wing - 40.0) + 5720.0; }
};
}  // namespace

TEST_F(FuelPlantTest, TheCrossfeedBalancesTheWingsAtUpToTwoKilogramsASecond) {
    ASSERT_TRUE(Load(50000.0));
    Masters(true);
    EngineFlow(0, 3600.0);
    Run(1000.0);  // engine 1 alone: 1,000 kg out of the left wing
    EngineFlow(0, 0.0);
    Run(10.0);
    const double total = Out().totalFuel;
    ASSERT_NEAR(Wing(1) - Wing(0), 1000.0, 5.0);
    Panel().crossfeed = 1;
    for (int i = 0; i < 200 && !Open(Fuel::kCrossfeed); ++i) Step();
    ASSERT_TRUE(Open(Fuel::kCrossfeed));
    const double rm = Tank(kTankRightMid), lm = Tank(kTankLeftMid);
    Step();
    EXPECT_NEAR((rm - Tank(kTankRightMid)) / kStep, 2.0, 1e-9);
    EXPECT_NEAR((Tank(kTankLeftMid) - lm) / kStep, 2.0, 1e-9);
    // Down to one kilogram of difference: one kilogram a second.
    while (Wing(1) - Wing(0) > 1.0) Step();
    const double d = Wing(1) - Wing(0);
    const double before = Tank(kTankLeftMid);
    Step();
    EXPECT_NEAR((Tank(kTankLeftMid) - before) / kStep, d, 1e-9);
    Run(60.0);
    EXPECT_NEAR(Wing(0), Wing(1), 0.1);
    EXPECT_NEAR(Out().totalFuel, total, 1e-6);
}

TEST_F(FuelPlantTest, TheCrossfeedGivesOnlyWhatTheHeavierMidTankHas) {
    Malfunction(5, true);       // no outer transfer
    ASSERT_TRUE(Load(8000.0));  // mids 1,140 kg, inners 40
    Masters(true);
    EngineFlow(1, 3600.0);
    Run(900.0);  // the right wing 900 kg lighter
    EngineFlow(1, 0.0);
    Run(5.0);
    fuel_->EmptyTank(kTankLeftMid);
    Step();
    const double total = Out().totalFuel;
    const double heavier = Wing(0) - Wing(1);
    ASSERT_GT(heavier, 250.0);
    Panel().crossfeed = 1;
    Run(30.0);
    // The left is heavier by its inner tank, but its mid tank held 0.5 kg only.
    EXPECT_NEAR(Wing(0) - Wing(1), heavier - 1.0, 0.01);
    EXPECT_NEAR(Out().totalFuel, total, 1e-6);
    EXPECT_GE(Tank(kTankLeftMid), 0.0);
}

TEST_F(FuelPlantTest, TheOuterValveOpensBelow3500KgClosesAbove4000OrLongAfterTheOuterTankEmptied) {
    ASSERT_TRUE(Load(TotalFor(3490.0)));
    Masters(true);
    Step();
    for (int i = 0; i < 30 && !Open(Fuel::kLeftOuterTransfer); ++i) Step();
    ASSERT_TRUE(Open(Fuel::kLeftOuterTransfer)) << Wing(0);
    ASSERT_TRUE(Open(Fuel::kRightOuterTransfer));
    // Three kilograms a second of outer fuel raise the wings: still open at 3,600 kg.
    while (Wing(0) < 3600.0) Step();
    EXPECT_TRUE(Open(Fuel::kLeftOuterTransfer));
    double closedAt = 0.0;
    while (Open(Fuel::kLeftOuterTransfer) && Wing(0) < 4100.0) Step();
    closedAt = Wing(0);
    EXPECT_GT(closedAt, 4000.0);
    EXPECT_LT(closedAt, 4010.0);
    // Burning down again: still shut at 3,600 kg, open again below 3,500.
    EngineFlow(3600.0);
    while (Wing(0) > 3600.0) Step();
    EXPECT_FALSE(Open(Fuel::kLeftOuterTransfer));
    double openedAt = 0.0;
    while (!Open(Fuel::kLeftOuterTransfer) && Wing(0) > 3400.0) Step();
    openedAt = Wing(0);
    EXPECT_LT(openedAt, 3500.0);
    EXPECT_GT(openedAt, 3490.0);
    // Four kilograms a second from each wing empties the outer tanks into them.
    EngineFlow(4.0 * 3600.0);
    double below100 = -1.0, t = 0.0;
    while (Open(Fuel::kLeftOuterTransfer) && t < 3000.0) {
        Step();
        t += kStep;
        if (below100 < 0.0 && Tank(kTankLeftOuter) < 100.0) below100 = t;
    }
    ASSERT_GT(below100, 0.0);
    EXPECT_NEAR(t - below100, 300.0 + 0.5, 1.0);  // the command drops after 300 s, the valve shuts in 0.5 s
    std::printf("outer valve: closed at %.1f kg of wing fuel, open again at %.1f kg, shut %.1f s after the outer "
                "tank fell below 100 kg\n", closedAt, openedAt, t - below100);
}

TEST_F(FuelPlantTest, JettisonFlowsFourSecondsAfterArmAndSelectWhileACentrePumpIsCommanded) {
    ASSERT_TRUE(Load(90000.0));
    Step(10);
    Bytes()[fuelair_inputs::kJettisonArm] = Bytes()[fuelair_inputs::kJettisonPushButton] = 1;
    double t = 0.0;
    while (!fuel_->IsJettisonFlowing() && t < 10.0) {
        Step();
        t += kStep;
    }
    // The panel's bytes reach the logic one step later.
    EXPECT_NEAR(t, 4.0 + 2 * kStep, kStep + 1e-9);
    Step(2);
    EXPECT_EQ(Out().jettison[0], 1);
    EXPECT_EQ(Out().jettison[1], 0);
    EXPECT_EQ(Out().jettison[2], 1);
    EXPECT_EQ(Out().jettison[3], 0);
    EXPECT_EQ(Byte(fuelair_inputs::kJettisonLights + 6), 1);  // flowing
    Run(5.0);  // the crossfeed opens with it
    const double lm = Tank(kTankLeftMid), total = Out().totalFuel;
    Run(10.0);
    EXPECT_TRUE(Open(Fuel::kCrossfeed));
    EXPECT_LT(Tank(kTankLeftMid), lm - 25.0);
    EXPECT_NEAR(total - Out().totalFuel, 60.0, 0.5);  // 3 kg/s from each mid tank
    // Without a centre pump command nothing flows, and after 5 s the four indications light.
    Panel().leftCentre = Panel().rightCentre = 0;
    Step(3);
    EXPECT_FALSE(fuel_->IsJettisonFlowing());
    Bytes()[fuelair_inputs::kJettisonArm] = 0;
    Step(3);
    Bytes()[fuelair_inputs::kJettisonArm] = 1;
    Run(6.0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Out().jettison[i], 1) << i;
}

TEST_F(FuelPlantTest, TheTrimTankEmptiesIntoTheCentreAndItsPumpRunningOnGivesNothing) {
    ASSERT_TRUE(Load(50000.0));  // 40 kg in the trim tank
    Step(10);
    const double total = Out().totalFuel;
    Panel().trimForward = 0;  // manual forward transfer
    // The pump runs on for 30 s after the tank is empty; the centre pumps pass
    // its fuel on into the wings (below a kilogram in the pipes at any time).
    double worst = 0.0;
    for (int i = 0; i < 15 * 120; ++i) {
        Step();
        worst = std::max(worst, std::fabs(Sum() - total));
    }
    EXPECT_TRUE(fuel_->GetTank(kTankTail)->IsEmpty());
    EXPECT_LT(worst, 0.5);
}

TEST_F(FuelPlantTest, TheTrimTankFeedsTheWingsOnlyOnTheFlightManagementRequestInFlight) {
    ASSERT_TRUE(Load(90000.0));
    Step(10);
    Bytes()[fms_system_fields::kForwardTransferRequest] = 1;
    Run(60.0);
    EXPECT_NEAR(Tank(kTankTail), 2400.0, 1e-9);  // on the ground
    OnGround(false);
    Run(60.0);
    EXPECT_LT(Tank(kTankTail), 2400.0 - 100.0);
    Bytes()[fms_system_fields::kForwardTransferRequest] = 0;
    Run(5.0);
    const double tail = Tank(kTankTail);
    Run(30.0);
    EXPECT_NEAR(Tank(kTankTail), tail, 1e-9);
}

TEST_F(FuelPlantTest, TheApuFlowIsDrawnOnce) {
    ASSERT_TRUE(Load(50000.0));
    Bytes()[fuelair_inputs::kApuFuelValveRequest] = 1;
    Set<double>(fuelair_inputs::kApuFuelFlow, 0.1);  // kg/s
    Run(20.0);
    ASSERT_EQ(Out().fuelAvailable[2], 1);
    const double total = Out().totalFuel;
    Run(600.0);
    EXPECT_NEAR(total - Out().totalFuel, 60.0, 0.2);
}

TEST_F(FuelPlantTest, BurningTheLastFuelTakesNoTankBelowEmptyAndLosesNone) {
    for (int pumps = 0; pumps < 2; ++pumps) {
        Restart();
        if (!pumps) Panel() = {};
        ASSERT_TRUE(Load(250.0));  // 40 kg everywhere but the mids, 5 kg each
        Masters(true);
        EngineFlow(3600.0);
        Step(2);
        const double start = Out().totalFuel;
        double burned = 0.0, lowest = 1.0, worst = 0.0;
        for (int i = 0; i < 15 * 600; ++i) {
            const bool a[2] = {Out().fuelAvailable[0] != 0, Out().fuelAvailable[1] != 0};
            Step();
            burned += ((a[0] ? 1.0 : 0.0) + (a[1] ? 1.0 : 0.0)) * kStep;
            for (int t = 0; t < 8; ++t) lowest = std::min(lowest, Tank(t));
            worst = std::max(worst, std::fabs(Out().totalFuel - (start - burned)));
        }
        EXPECT_GE(lowest, 0.0) << pumps;
        EXPECT_LT(worst, 1.0) << pumps;
        EXPECT_EQ(Out().fuelAvailable[0], 0) << pumps;
        EXPECT_EQ(Out().fuelAvailable[1], 0) << pumps;
    }
}

TEST_F(FuelPlantTest, OnTheBatteriesTheApuFeedPumpsFeedTheApu) {
    // Cold: no AC ever, only the batteries and the APU battery bus.
    using namespace fuelair_inputs;
    for (int bus : {kAc1, kAc2, kAcEss, kDc1, kDc2}) Bytes()[BusPowered(bus)] = 0;
    ASSERT_TRUE(Load(40000.0));
    Bytes()[kApuFuelValveRequest] = 1;
    Run(20.0);
    EXPECT_EQ(Out().fuelAvailable[2], 1);
}
