// The pumps, the circuit and the RAT on their own, stepped at the circuit
// step of 0.2 s (three model steps of 4/60 s).
#include <gtest/gtest.h>

#include <cmath>

#include "ElecPump.h"
#include "EngPump.h"
#include "HydCirciut.h"
#include "HydRig.h"
#include "HydSysOut.h"
#include "RAT.h"

namespace {
using namespace hydtest;

// The 215 is the pressure that the spool tests scale by, and 0.97373 is the users' constant draw
// in bar per second, which the bleed-down test relies on.
constexpr HydCircuitConfig kGreen = {15.0, 75.0, 0.0, 215.0, 0.97373, 100.0};

// The fields not named here stay zero, so the pump starts without an overheat; a test sets that
// one itself.
ElecPumpInputs Commanded(bool ac, bool lowLevel) {
    ElecPumpInputs in = {};
    in.controlPower = 1;
    in.acPower = ac;
    in.pushButton = 1;
    in.relayCommand = 1;
    in.lowLevel = lowLevel;
    in.dt = kCircuitStep;
    return in;
}

TEST(ElecPumpTest, PressureMovesByFixedAmountsPerCircuitStep) {
    struct Case {
        const char* name;
        bool ac, lowLevel;
        double start;  // bar, after six steps with AC
        double afterOne;
    } cases[] = {
        {"running", true, false, 0.0, 50.0},
        {"commanded without AC", false, false, 300.0, 280.0},
        {"low level while running", true, true, 300.0, 295.0},
    };
    for (const Case& c : cases) {
        ElecPump pump;
        int steps = 0;
        // SetInputs is the pump's step, so each call moves the pressure by 50 bar and 300 bar
        // takes six. A row starting at 0 skips the loop, and the limit of 10 ends it if the
        // pressure does not rise.
        while (pump.GetPressure() < c.start && steps < 10) {
            pump.SetInputs(Commanded(true, false));
            ++steps;
        }
        if (c.start > 0.0) {  // 300 bar in six steps
            EXPECT_EQ(steps, 6) << c.name;
        }
        pump.SetInputs(Commanded(c.ac, c.lowLevel));
        // Without AC the pressure falls by 20 bar a step. Low level takes off 5 bar a step, yet
        // the pump still counts as running.
        EXPECT_DOUBLE_EQ(pump.GetPressure(), c.afterOne) << c.name;
        EXPECT_EQ(pump.IsRunning(), c.ac) << c.name;
    }
}

TEST(ElecPumpTest, ReservoirOverheatTripsTheRunningPumpForNineteenSteps) {
    ElecPump pump;
    ElecPumpInputs in = Commanded(true, false);
    pump.SetInputs(in);
    in.overheat = 1;
    pump.SetInputs(in);  // the step that sets the trip
    EXPECT_TRUE(pump.IsTripped());
    in.overheat = 0;
    // The count starts at 1 for the step that set the trip, so 19 steps in all are 3.8 s. The 40
    // steps that follow outlast it and show the pump starting again by itself with the button
    // still in.
    int tripped = 1;
    for (int i = 0; i < 40; ++i) {
        pump.SetInputs(in);
        if (pump.IsTripped()) ++tripped;
        EXPECT_FALSE(pump.IsTripped() && pump.IsRunning()) << i;  // a tripped pump loses its control power
    }
    EXPECT_EQ(tripped, 19);
    EXPECT_TRUE(pump.IsRunning());
    // The request follows the push-button at once.
    in.pushButton = 0;
    pump.SetInputs(in);
    EXPECT_FALSE(pump.IsRunning());
}

TEST(EngPumpTest, PressurisesOnlyOnAndHealthyAboveN2Of40) {
    // The limit is strict: exactly 40 gives no pressure and 40.0001 does.
    struct Case {
        bool on, failed;
        double n2;
        bool pressurising;
    } cases[] = {{true, false, 40.0, false}, {true, false, 40.0001, true}, {false, false, 60.0, false},
                 {true, true, 60.0, false},  {true, false, 0.0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(EngPump::IsPressurising(c.on, c.failed, c.n2), c.pressurising) << c.n2 << c.on << c.failed;
}

class CircuitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first call ties the circuit to its system and to state_, the second gives it its
        // figures, and the reset comes once both are set. state_ is declared before circuit_, so
        // it outlives the circuit that points to it.
        circuit_.Configure(kHydGreen, &state_);
        circuit_.Configure(kGreen);
        circuit_.Reset();
    }
    // One circuit step with engine pump 1 driving or not and the RAT pressure given.
    void Step(bool engine, double rat = 0.0) {
        // The engine pumps are stepped first, so the circuit step works with this step's pump
        // state. An N2 of 60 is well above the 40 a pump needs, which leaves the engine flag to
        // decide.
        circuit_.IterateEngPump(0, engine, false, 60.0);
        circuit_.IterateEngPump(1, false, false, 0.0);
        HydCircuitInputs in = {};
        in.engPump1PushButton = 1;
        in.fireValve1Open = 1;
        in.fireValve2Open = 1;
        in.ambientTemperature = 15.0;
        in.lowLevelMark = 8.0;
        in.airPressure = 200000.0;
        in.dt = kCircuitStep;
        in.ratPressure = rat;
        circuit_.Iterate(in);
        circuit_.UpdateTemperatureAdd();
    }
    HydSystemState state_ = {};
    HydCirciut circuit_;
};

TEST_F(CircuitTest, EngineSpoolReachesFullAfter3Point3SecondsAndTheSourceCountsFrom0Point372) {
    int good = -1, full = -1;
    for (int i = 1; i <= 30; ++i) {
        Step(true);
        if (good < 0 && circuit_.IsSourceGood()) good = i;
        if (full < 0 && circuit_.GetEngineSpool() >= 1.0) full = i;
    }
    // 0.06 of spool per step: 80 / 215 = 0.372 after 6.2 steps, 1 after 16.7.
    EXPECT_EQ(good, 7);
    // Sixteen steps reach 0.96 and the seventeenth passes 1. That is 3.4 s on the step grid, hence
    // the tolerance of 0.11 around 3.3.
    EXPECT_EQ(full, 17);
    EXPECT_NEAR(full * kCircuitStep, 3.3, 0.11);
}

TEST_F(CircuitTest, WithoutASourceTheHeldPressureBleedsAndTheAccumulatorDrains) {
    for (int i = 0; i < 300; ++i) Step(true);
    EXPECT_NEAR(circuit_.GetPressure(), HydCirciut::kNominalPressure, 0.05);
    // One step without the engine goes by before the first reading, so that the loop measures only
    // steps of steady bleeding, each about 0.695 bar.
    Step(false);
    double held = circuit_.GetHeldPressure();
    for (int i = 0; i < 20; ++i) {
        Step(false);
        // 0.5 bar per step and the users' draw |demand + factor| dt.
        EXPECT_NEAR(held - circuit_.GetHeldPressure(), 0.5 + 0.97373 * kCircuitStep, 1e-9) << i;
        EXPECT_GE(circuit_.GetAccumulator(), 0.0);
        held = circuit_.GetHeldPressure();
    }
    // Below a raw 20 bar the published pressure is 0.
    for (int i = 0; i < 600; ++i) {
        Step(false);
        // The raw pressure goes on falling below the floor while the published one drops straight
        // to 0, so the two are compared only from there on.
        if (circuit_.GetRawPressure() < HydCirciut::kPublishFloor) {
            EXPECT_EQ(circuit_.GetPressure(), 0.0) << i;
        }
    }
    EXPECT_EQ(circuit_.GetPressure(), 0.0);
}

// The state has hysteresis, so the rows depend on their order. While low, 105 counts as 115 and
// stays low, but 115 counts as 125 and passes 120. Once normal, 102 is still above 100 and holds;
// 97 drops to low again, and 112, counted as 122, ends it.
TEST_F(CircuitTest, PressureStateGoesLowBelow100AndNormalAbove120) {
    // The RAT as the only source, each held 5 s; the low state adds its 10 bar of overshoot.
    struct Case {
        double rat;
        int state;
    } cases[] = {{105.0, 1}, {115.0, 0}, {102.0, 0}, {97.0, 1}, {105.0, 1}, {112.0, 0}};
    for (const Case& c : cases) {
        for (int i = 0; i < 25; ++i) Step(false, c.rat);
        EXPECT_EQ(circuit_.GetPressureState(), c.state) << c.rat;
        EXPECT_TRUE(circuit_.IsOnRat());
    }
}

TEST_F(CircuitTest, QuantityUnderTheLowLevelMarkCutsThePressureCubically) {
    for (int i = 0; i < 300; ++i) Step(true);
    // The factor is the per-cent quantity over the mark in litres, cubed.
    EXPECT_DOUBLE_EQ(circuit_.GetQuantityFactor(), 1.0);
    // The leak is run on a second circuit with a state of its own, so the full one above is left
    // as it was.
    HydSystemState leakState = {};
    HydCirciut leaking;
    leaking.Configure(kHydGreen, &leakState);
    leaking.Configure(kGreen);
    leaking.Reset();
    HydCircuitInputs in = {};
    in.engPump1PushButton = 1;
    in.fireValve1Open = 1;
    in.leak = 1;
    in.lowLevelMark = 8.0;
    in.dt = kCircuitStep;
    // The loop stops at about 4 litres, where the factor is (4 / 8) cubed, or 0.125, under the 0.2
    // checked below. If the leak were too slow, the 2000-step cap would end the loop and that
    // check would fail.
    for (int i = 0; i < 2000 && leaking.GetQuantity() > 4.0; ++i) {
        leaking.IterateEngPump(0, true, false, 60.0);
        leaking.Iterate(in);
    }
    EXPECT_NEAR(leaking.GetQuantityFactor(), std::pow(leaking.GetQuantity() / 8.0, 3.0), 1e-3);
    EXPECT_LT(leaking.GetQuantityFactor(), 0.2);
}

class RatTest : public HydTest {
protected:
    void SetUp() override {
        HydTest::SetUp();
        rat_.SetPointers(block_, &out_);
        // 30 litres keep the green reservoir from starving the turbine's supply; the starvation
        // test lowers this itself.
        out_.system[kHydGreen].quantityLitres = 30.0;
    }
    HydSysOut out_ = {};
    RAT rat_;
};

TEST_F(RatTest, DeployedTurbineGivesTheTableValuesAfterOneSecond) {
    struct Case {
        double cas;  // m/s
        double rpm, bar;
    } cases[] = {{100.0, 4000.0, 172.0}, {5.0, 0.0, 0.0}, {25.0, 1500.0, 100.0}, {200.0, 7000.0, 175.0},
                 {85.0, 3500.0, 171.0}};
    for (const Case& c : cases) {
        rat_.Reset();
        // A step before the press shows that airspeed alone does not turn a stowed turbine.
        rat_.Iterate(kCircuitStep, c.cas);
        EXPECT_EQ(out_.ratSpeed, 0.0);
        out_.ratManOnEvent = 1;
        // Deployment grows by 0.2 a step, so five steps bring the turbine fully out and give the
        // unscaled table values.
        for (int i = 0; i < 5; ++i) rat_.Iterate(kCircuitStep, c.cas);
        EXPECT_EQ(out_.ratDeployed, 1);
        EXPECT_EQ(out_.ratStowed, 0);
        EXPECT_NEAR(out_.ratSpeed, c.rpm, 1e-9) << c.cas;
        EXPECT_NEAR(out_.ratPressure, c.bar, 1e-9) << c.cas;
        EXPECT_EQ(out_.ratPressureOk, c.bar >= 100.0) << c.cas;
    }
}

TEST_F(RatTest, ManOnWithoutTheHotBatteryBusIsLostAndAnEmptyReservoirStarvesGreen) {
    Set<std::uint8_t>(kHotBat1Supply, 0);
    Set<std::uint8_t>(kDcEssSupply, 0);
    out_.ratManOnEvent = 1;
    out_.ratDeployCommand = 1;  // without DC ESS it cannot act either
    rat_.Iterate(kCircuitStep, 100.0);
    // The press is used up in the step that sees it, even with no supply to act on it, so
    // restoring the hot battery bus later does not bring it back.
    EXPECT_EQ(out_.ratManOnEvent, 0);
    EXPECT_EQ(out_.ratDeployed, 0);
    Set<std::uint8_t>(kHotBat1Supply, 1);
    for (int i = 0; i < 5; ++i) rat_.Iterate(kCircuitStep, 100.0);
    EXPECT_EQ(out_.ratDeployed, 0);  // the press was lost
    Set<std::uint8_t>(kDcEssSupply, 1);
    out_.system[kHydGreen].quantityLitres = 0.25;
    // The deploy command was left set, so the return of DC ESS lets it act, through solenoid 2 and
    // not solenoid 1.
    for (int i = 0; i < 5; ++i) rat_.Iterate(kCircuitStep, 100.0);
    EXPECT_EQ(out_.ratSolenoid2, 1);
    EXPECT_EQ(out_.ratSolenoid1, 0);
    EXPECT_NEAR(out_.ratPressure, 172.0, 1e-9);
    // At 0.25 litres green gets a quarter of the pressure, 172 x 0.25 = 43 bar, while the
    // turbine's own pressure stays at 172.
    EXPECT_NEAR(out_.ratPressureToGreen, 43.0, 1e-9);
    // Pressure OK from a deployment fraction of 100 / 172 on.
    RAT fresh;
    // The new turbine shares out_, where the deploy command is still set, so it starts to come out
    // at its first step: two steps give 68.8 bar and the third gives 103.2, past the 100 needed.
    fresh.SetPointers(block_, &out_);
    fresh.Iterate(kCircuitStep, 100.0);
    fresh.Iterate(kCircuitStep, 100.0);
    EXPECT_EQ(out_.ratPressureOk, 0);  // 0.4 of 172
    fresh.Iterate(kCircuitStep, 100.0);
    EXPECT_EQ(out_.ratPressureOk, 1);  // 0.6
}
}  // namespace
