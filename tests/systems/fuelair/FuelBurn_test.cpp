// Burning the fuel: both engines at 3,600 kg/h from 90,000 kg, the pumps on,
// in flight, with the weight and balance computer following; the same burn
// with the pumps off and under the fuel freeze.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "FuelRig.h"

namespace {
constexpr double kBaseMass = 150000.0;  // kg, the flight model's mass without fuel

// Adds two helpers to the rig: a step that keeps the gross mass in line with the fuel on board,
// and a per-side sum of the wing's feeding tanks.
class FuelBurnTest : public FuelRig {
protected:
    // The gross mass as the flight model publishes it.
    void StepWithMass() {
        // Written before the step, so the mass comes from the fuel left by the step before: with
        // 90,000 kg on board it is 240,000 kg.
        Set<double>(fuelair_inputs::kGrossMass, kBaseMass + Out().totalFuel);
        Step();
    }
    // The outer tank is left out, so fuel moving in from it counts as a gain here. Side 0 is left,
    // other values are right.
    double Wing(int side) const {
        return side == 0 ? Tank(kTankLeftMid) + Tank(kTankLeftInner) : Tank(kTankRightMid) + Tank(kTankRightInner);
    }
};
}  // namespace

// One loop flies the whole burn and notes the time of each event as it first happens; the order
// and the rates are checked after it.
TEST_F(FuelBurnTest, TheTanksEmptyInTheirOrderAndTheTotalFallsByWhatTheEnginesBurn) {
    WithWbc();
    ASSERT_TRUE(Load(90000.0));
    Masters(true);
    EngineFlow(3600.0);
    for (int i = 0; i < 60; ++i) StepWithMass();  // the computer takes its zero-fuel weight on ground
    OnGround(false);

    const double start = Out().totalFuel;
    double burned = 0.0, worstTotal = 0.0, worstSum = 0.0, worstWeight = 0.0, worstCg = 0.0;
    // -1 means not seen yet. t is advanced before the checks, so a recorded time is above zero and
    // the sign alone tells the two apart.
    double t = 0.0, centreEmpty = -1.0, tailStart = -1.0, tailEmpty = -1.0;
    double outerStart[2] = {-1.0, -1.0}, outerEmpty[2] = {-1.0, -1.0}, midEmpty[2] = {-1.0, -1.0};
    double innerEmpty[2] = {-1.0, -1.0}, starved[2] = {-1.0, -1.0};
    double wingAtOuterStart[2] = {}, outerRate[2] = {}, innerLowest = 2000.0, midsDuringCentre = 0.0;
    double centreRate = 0.0;
    bool tailMovedEarly = false, request = false;
    const double wingAtCentreStart = Wing(0);
    double previous[8];
    // The limit is 50,000 s of simulated time. 90,000 kg at 2 kg/s lasts about 45,000 s, so the
    // loop normally ends when both engines have starved.
    for (int i = 0; i < 15 * 50000 && (starved[0] < 0.0 || starved[1] < 0.0); ++i) {
        for (int k = 0; k < 8; ++k) previous[k] = Tank(k);
        // Read before the step, because the fuel drawn in a step is counted by the flags standing
        // when it begins. 3,600 kg/h is 1 kg/s, so two fed engines add 2 * kStep kg.
        const bool available[2] = {Out().fuelAvailable[0] != 0, Out().fuelAvailable[1] != 0};
        StepWithMass();
        t += kStep;
        burned += ((available[0] ? 1.0 : 0.0) + (available[1] ? 1.0 : 0.0)) * kStep;
        worstTotal = std::max(worstTotal, std::fabs(Out().totalFuel - (start - burned)));
        worstSum = std::max(worstSum, std::fabs(Out().totalFuel - Sum()));
        double weight = 0.0, cg = 0.0, fuel = 0.0;
        ASSERT_TRUE(Bus3(KTP0001_02_Wbc::kWeightSignal, weight));
        ASSERT_TRUE(Bus3(KTP0001_02_Wbc::kCgSignal, cg));
        ASSERT_TRUE(Bus3(91, fuel));
        // Both values come off the bus after the same step, so they can be held to 1e-6 kg.
        worstWeight = std::max(worstWeight, std::fabs(weight - (wbc_->GetZeroFuelWeight() + fuel)));
        worstCg = std::max(worstCg, std::fabs(cg - KTP0001_02_Wbc::Z26CentreOfGravity(Out().tankMass)));

        if (centreEmpty < 0.0) {
            // The first 600 s are passed over. After that centreRate is overwritten each step and
            // ends as the rate of the step that takes the centre below 40 kg, before the tank can
            // run dry and spoil it.
            if (t > 600.0) {
                centreRate = (previous[kTankCentre] - Tank(kTankCentre)) / kStep;
                midsDuringCentre = std::max(midsDuringCentre, std::fabs(Wing(0) - wingAtCentreStart));
            }
            if (Tank(kTankCentre) < 40.0) centreEmpty = t;
        }
        // An exact comparison: without a request the tank must not change at all. It stands ahead
        // of the request below, so the step just taken still counts as unrequested.
        if (Tank(kTankTail) != previous[kTankTail] && !request) tailMovedEarly = true;
        // The forward transfer out of the trim tank, asked for once the centre is empty.
        if (centreEmpty > 0.0 && !request && t > centreEmpty + 600.0) {
            Bytes()[fms_system_fields::kForwardTransferRequest] = 1;
            request = true;
        }
        if (request && tailStart < 0.0 && Tank(kTankTail) < previous[kTankTail]) tailStart = t;
        if (tailStart > 0.0 && tailEmpty < 0.0 && Tank(kTankTail) < 6.0) tailEmpty = t;
        const int outers[2] = {kTankLeftOuter, kTankRightOuter}, mids[2] = {kTankLeftMid, kTankRightMid};
        const int inners[2] = {kTankLeftInner, kTankRightInner};
        for (int s = 0; s < 2; ++s) {
            if (outerStart[s] < 0.0 && Tank(outers[s]) < previous[outers[s]]) {
                outerStart[s] = t;
                wingAtOuterStart[s] = Wing(s);
            }
            // The last step inside the 100 s window sets the rate. At 3 kg/s about 300 kg has
            // moved by then.
            if (outerStart[s] > 0.0 && t < outerStart[s] + 100.0)
                outerRate[s] = (previous[outers[s]] - Tank(outers[s])) / kStep;
            if (outerEmpty[s] < 0.0 && Tank(outers[s]) < 6.0) outerEmpty[s] = t;
            if (midEmpty[s] < 0.0 && Tank(mids[s]) < 1.0) midEmpty[s] = t;
            if (innerEmpty[s] < 0.0 && Tank(inners[s]) < 6.0) innerEmpty[s] = t;
            // Watched only while the mid tank still holds over 2,000 kg, since the inner is
            // expected to drain once the mid has gone.
            if (centreEmpty > 0.0 && Tank(mids[s]) > 2000.0) innerLowest = std::min(innerLowest, Tank(inners[s]));
            if (starved[s] < 0.0 && !Out().fuelAvailable[s]) {
                starved[s] = t;
                // Only an empty side stops feeding its engine.
                EXPECT_LT(Tank(inners[s]) + Tank(mids[s]), 12.0) << s;
            }
        }
    }
    std::printf("burn from %.0f kg: centre empty %.0f s (%.2f kg/s, the wings within %.1f kg meanwhile); "
                "forward transfer %.0f to %.0f s; outers from %.0f/%.0f s (wings %.0f/%.0f kg, %.2f/%.2f kg/s), "
                "empty %.0f/%.0f s; mids empty %.0f/%.0f s; inners empty %.0f/%.0f s; engines starve %.0f/%.0f s; "
                "inners held above %.0f kg while the mids fed\n",
                start, centreEmpty, centreRate, midsDuringCentre, tailStart, tailEmpty, outerStart[0], outerStart[1],
                wingAtOuterStart[0], wingAtOuterStart[1], outerRate[0], outerRate[1], outerEmpty[0], outerEmpty[1],
                midEmpty[0], midEmpty[1], innerEmpty[0], innerEmpty[1], starved[0], starved[1], innerLowest);
    std::printf("total against the burn within %.3f kg, the sum within %.2g kg; signal 119 within %.2g kg, "
                "120 within %.2g %%\n", worstTotal, worstSum, worstWeight, worstCg);
    EXPECT_LT(worstTotal, 1.0);
    EXPECT_LT(worstSum, 1e-6);
    EXPECT_LT(worstWeight, 1e-6);
    EXPECT_LT(worstCg, 1e-9);
    // The centre first, one kilogram a second into each wing, which holds meanwhile.
    EXPECT_NEAR(centreRate, 2.0, 1e-6);
    EXPECT_LT(midsDuringCentre, 50.0);
    // Stops the test here, as the outer tanks' start times are compared with this one and -1 would
    // make that comparison meaningless.
    ASSERT_GT(centreEmpty, 0.0);
    EXPECT_FALSE(tailMovedEarly);
    EXPECT_GT(tailStart, 0.0);
    EXPECT_GT(tailEmpty, tailStart);
    for (int s = 0; s < 2; ++s) {
        EXPECT_GT(outerStart[s], centreEmpty) << s;
        EXPECT_LT(wingAtOuterStart[s], 3500.0) << s;
        EXPECT_GT(wingAtOuterStart[s], 3450.0) << s;
        EXPECT_NEAR(outerRate[s], 3.0, 1e-6) << s;
        // An event that was not seen is still -1 and fails here, because the time it is compared
        // with is positive.
        EXPECT_GT(midEmpty[s], outerEmpty[s]) << s;
        EXPECT_GT(innerEmpty[s], midEmpty[s]) << s;
        EXPECT_GT(starved[s], 0.0) << s;
    }
    EXPECT_GT(innerLowest, 900.0);
    // With inner, outer and trim tanks as good as empty, the centre of gravity is 35.7 % MAC.
    double cg = 0.0;
    ASSERT_TRUE(Bus3(KTP0001_02_Wbc::kCgSignal, cg));
    EXPECT_NEAR(cg, 35.706, 0.05);
}

// Pass 0 has the pumps on and pass 1 has them off, each from a fresh start and the same load. The
// freeze is then tried on the state pass 1 leaves.
TEST_F(FuelBurnTest, WithThePumpsOffTheSameMassLeavesAndTheFuelFreezeStopsEveryFlow) {
    double burnt[2];
    for (int pumps = 0; pumps < 2; ++pumps) {
        Restart();
        if (!pumps) Panel() = {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0};
        else Panel() = {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0};
        ASSERT_TRUE(Load(50000.0));
        Masters(true);
        EngineFlow(3600.0);
        Step(30);
        // Taken after the load and the settling steps, so neither counts towards the 900 s burn.
        const double before = Out().totalFuel;
        Run(900.0);
        burnt[pumps] = before - Out().totalFuel;
        EXPECT_EQ(Out().fuelAvailable[0], 1) << pumps;
        EXPECT_EQ(Out().fuelAvailable[1], 1) << pumps;
    }
    // 900 s at 1 kg/s each.
    EXPECT_NEAR(burnt[0], 1800.0, 1.0);
    EXPECT_NEAR(burnt[1], burnt[0], 1.0);
    std::printf("900 s at 2 x 3600 kg/h: %.2f kg with the pumps on, %.2f kg off (suction feed)\n", burnt[0], burnt[1]);

    // The engines' flow is still set, so without the freeze the 300 s below would take about 600
    // kg.
    Bytes()[GenericBlock::kFuelFreeze] = 1;
    Step();
    double frozen[8];
    for (int t = 0; t < 8; ++t) frozen[t] = Tank(t);
    Run(300.0);
    for (int t = 0; t < 8; ++t) EXPECT_DOUBLE_EQ(Tank(t), frozen[t]) << t;
    // The freeze stops the flow without marking the consumers as starved.
    EXPECT_EQ(Out().fuelAvailable[0], 1);
    EXPECT_EQ(Out().fuelAvailable[2], 1);
}
