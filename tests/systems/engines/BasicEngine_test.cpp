// The operations of the engine core base, run on a CF6 core (the base has no
// tables of its own).
#include "BasicEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Cf6Engine.h"
#include "EngineRig.h"
#include "FireSystemArea.h"

namespace {

// Opens the protected state of the engine core to the tests, so that each can place the core in
// the middle of a run, call a single operation and compare the result with a hand-worked number.
// The constructor leaves it initialised, at sea level and at rest.
struct Probe : Cf6Engine {
    using BasicEngine::abortLatch_;
    using BasicEngine::block_;
    using BasicEngine::dt_;
    using BasicEngine::egtRise_;
    using BasicEngine::engineState_;
    using BasicEngine::fireTerm_;
    using BasicEngine::fuelFlowCeiling_;
    using BasicEngine::generators_;
    using BasicEngine::in_;
    using BasicEngine::lit_;
    using BasicEngine::maximumFuelFlow_;
    using BasicEngine::n1Minimum_;
    using BasicEngine::n1State_;
    using BasicEngine::noiseCounter_;
    using BasicEngine::noiseFree_;
    using BasicEngine::oilPressureBase_;
    using BasicEngine::oilTemperatureTarget_;
    using BasicEngine::out_;
    using BasicEngine::overrideOilTemperature_;
    using BasicEngine::startFuel_;
    using BasicEngine::startState_;
    using BasicEngine::trimIntegrator_;

    explicit Probe(rig::Block& block, int engine = 0) {
        Initialise(engine, 0.9, block.Data());
        in_ = rig::SeaLevelStatic();
        // Mode 1 rates the engine on N1, as the CF6 driver does.
        in_.thrustRatingMode = 1;
        maximumFuelFlow_ = 13802.0;
        // The operations are called directly, not through Iterate, so the step length has to be
        // put in place by hand. Many expected values below are a rate per second times this 0.1 s.
        dt_ = 0.1;
    }
};

TEST(BasicEngine, InitialiseRefusesANullBlockOrANegativeIndex) {
    rig::Block block;
    Cf6Engine a;
    EXPECT_FALSE(a.Initialise(0, 0.9, nullptr));
    Probe b(block);
    Cf6Engine c;
    EXPECT_FALSE(static_cast<BasicEngine&>(c).Initialise(-1, 0.9, block.Data()));
    EXPECT_FALSE(b.Initialise(0, 0.9, block.Data()));  // a type initialises once
    // A health factor is held between 0.8 and 0.9999: 1.2 becomes 0.9999, 0.5 becomes 0.8 and 0.85
    // passes unchanged. NaN takes the lower end.
    const std::pair<double, double> health[] = {{1.2, 0.9999}, {0.5, 0.8}, {0.85, 0.85}, {NAN, 0.8}};
    for (auto [given, kept] : health) {
        // A new core is needed for each value, since a second Initialise on the same core is
        // refused.
        Cf6Engine core;
        ASSERT_TRUE(core.Initialise(1, given, block.Data()));
        EXPECT_DOUBLE_EQ(core.GetHealthFactor(), kept) << given;
    }
}

TEST(BasicEngine, EngineStateStepFollowsTheStartInputs) {
    struct Case {
        int from;
        bool startRequest, crank, fuelPermitted, lit, supplied;
        double n1;
        int to;
    };
    // Fuel permission matters while starting but not once running: the row with neither permission
    // nor light-up stays in kRunning, and that state is left on lost supply or negative N1.
    // Cranking starts the engine without fuel permission. State 7 is unknown and stays as it is,
    // even with all inputs set.
    const Case cases[] = {
        {kStopping, false, false, true, false, true, 0.0, kStopping},
        {kStopping, true, false, false, false, true, 0.0, kStarting},
        {kStopping, false, true, false, false, true, 0.0, kStarting},
        {kStarting, false, false, true, true, true, 0.0, kRunning},
        {kStarting, false, false, false, true, true, 0.0, kStopping},  // the second test wins
        {kStarting, false, true, false, false, true, 0.0, kStarting},
        {kRunning, false, false, false, false, true, 20.0, kRunning},
        {kRunning, false, false, true, false, false, 20.0, kStopping},
        {kRunning, false, false, true, false, true, -0.1, kStopping},
        {kFailing, true, true, true, true, true, 20.0, kStopping},
        {7, true, true, true, true, true, 20.0, 7},
    };
    rig::Block block;
    for (const Case& c : cases) {
        // Each row gets its own core, so no state or output is carried over from the row before.
        Probe core(block);
        core.engineState_ = c.from;
        core.in_.startAirArea.startRequest = c.startRequest;
        core.in_.crankSelected = c.crank;
        core.in_.startAirArea.fuelPermitted = c.fuelPermitted;
        core.in_.engineSupplied = c.supplied;
        core.lit_ = c.lit;
        core.out_.n1 = c.n1;
        core.UpdateEngineState();
        EXPECT_EQ(core.GetEngineState(), c.to) << "from " << c.from << " lit " << c.lit;
    }
}

TEST(BasicEngine, StateTextsKeepTheirLastTextForAnUnknownState) {
    rig::Block block;
    Probe core(block);
    core.engineState_ = kRunning;
    EXPECT_STREQ(core.GetEngineStateText(), "RUNNING");
    core.engineState_ = 9;
    EXPECT_STREQ(core.GetEngineStateText(), "RUNNING");
    char status[20];
    // The buffer is filled with a non-zero character so that the comparison passes only if the
    // copy writes its own terminator.
    std::memset(status, 'x', sizeof status);
    core.CopyEngineStateText(status);
    EXPECT_STREQ(status, "RUNNING");
    core.startState_ = kStartAssisted;
    EXPECT_STREQ(core.GetStartStateText(), "ASSISTED");
    // The fuel flag replaces the ASSISTED text, but not in the idle start state: there the text is
    // empty although the flag is still 1.
    core.startFuel_ = 1;
    EXPECT_STREQ(core.GetStartStateText(), "FUEL ON");
    core.startState_ = kStartIdle;
    EXPECT_STREQ(core.GetStartStateText(), "");
}

TEST(BasicEngine, OutputNoiseAlternatesWithGrowingAmplitudeAndEnginesTenApart) {
    rig::Block block;
    Probe right(block, 1);
    right.in_.perEngineConstant = 0.5;
    // On engine 2 generator 0 first fires at counter 10, so the nine calls before it must leave
    // its value at zero.
    for (int i = 1; i <= 9; ++i) {
        right.AddOutputNoise(1.0);
        EXPECT_EQ(right.generators_[0].value, 0.0) << i;
    }
    right.AddOutputNoise(1.0);  // counter 10
    // The value uses the amplitude from before the firing, 0.2, times the engine's constant 0.5,
    // which gives 0.1. The amplitude and the sign are then changed ready for the next firing.
    EXPECT_DOUBLE_EQ(right.generators_[0].value, 0.2 * 0.5);
    EXPECT_DOUBLE_EQ(right.generators_[0].amplitude, 0.33);
    EXPECT_EQ(right.generators_[0].sign, -1.0);
    // The noise of a step is added to the output; the copy before it is kept.
    EXPECT_DOUBLE_EQ(right.out_.fuelFlow - right.noiseFree_[4], 0.1 * 7.0);

    // Generator 1 (period 25) fires at counter 25 on engine 2, at 15 on engine 1.
    Probe left(block, 0);
    // With a constant of 1.0 the value shows the bare amplitude of 0.1. The other core, at 0.5,
    // must show half of it.
    left.in_.perEngineConstant = 1.0;
    for (int i = 1; i <= 15; ++i) left.AddOutputNoise(1.0);
    EXPECT_DOUBLE_EQ(left.generators_[1].value, 0.1);
    // This core has already counted to 10, so the loop starts at 11 and its 15 calls bring the
    // counter to 25.
    for (int i = 11; i <= 25; ++i) right.AddOutputNoise(1.0);
    EXPECT_DOUBLE_EQ(right.generators_[1].value, 0.1 * 0.5);

    // The amplitude restarts above 0.9; generator 10 does not exist.
    right.generators_[0].amplitude = 0.85;
    // Ten calls take the counter from 25 to 35, and generator 0 fires within that span. Growing
    // from 0.85 would carry the amplitude over 0.9, so it restarts at 0.012.
    for (int i = 0; i < 10; ++i) right.AddOutputNoise(1.0);
    EXPECT_DOUBLE_EQ(right.generators_[0].amplitude, 0.012);
    EXPECT_EQ(right.NoiseValue(10, 0), 0.0);
    EXPECT_EQ(right.NoiseValue(-1, 0), 0.0);
    // The counter runs 0..100.
    right.noiseCounter_ = 100;
    right.AddOutputNoise(1.0);
    EXPECT_EQ(right.noiseCounter_, 0);
}

TEST(BasicEngine, FuelBlockageDegradesToFortyPercentInSixSecondsAndClearsAtOnce) {
    rig::Block block;
    Probe core(block, 1);
    // A step of 1/30 s replaces the 0.1 s of the constructor, so 30 calls make one second in the
    // counts below.
    core.dt_ = 1.0 / 30.0;
    block.SetMalfunction(rig::kFuelBlockage + 1, true);  // "ENG 2 FUEL BLOCKAGE"
    // The factor falls from 1 to 0.4 in 6 s, which is 0.1 per second. After 5.87 s it is about
    // 0.413, still just above the bound tested.
    for (int i = 0; i < 176; ++i) core.LimitFuelFlow(5000.0);  // 5.87 s
    EXPECT_GT(core.GetFuelFlowDegradation(), 0.41);
    for (int i = 0; i < 10; ++i) core.LimitFuelFlow(5000.0);  // 6.2 s
    EXPECT_EQ(core.GetFuelFlowDegradation(), 0.4);
    // The three loops add up to 300 calls, or 10 s. The factor must stay at its floor of 0.4 and
    // not fall further.
    for (int i = 0; i < 114; ++i) core.LimitFuelFlow(5000.0);  // 10 s
    EXPECT_EQ(core.GetFuelFlowDegradation(), 0.4);
    // The minimum of 400 is applied before the blockage factor: a demand of 100 is first raised to
    // 400 and then multiplied by 0.4, giving 160. The result may therefore lie below the minimum.
    EXPECT_DOUBLE_EQ(core.LimitFuelFlow(100.0), 400.0 * 0.4);  // below the minimum fuel flow
    block.SetMalfunction(rig::kFuelBlockage + 1, false);
    // Recovery has no ramp: the first call after the malfunction clears returns the full demand.
    EXPECT_DOUBLE_EQ(core.LimitFuelFlow(5000.0), 5000.0);
    EXPECT_EQ(core.GetFuelFlowDegradation(), 1.0);
    // Engine 1's record does not touch engine 2.
    block.SetMalfunction(rig::kFuelBlockage, true);
    core.LimitFuelFlow(5000.0);
    EXPECT_EQ(core.GetFuelFlowDegradation(), 1.0);
}

TEST(BasicEngine, GovernorsSettleWhereTheTableMeetsTheLimit) {
    rig::Block block;
    Probe core(block);
    core.fuelFlowCeiling_ = 12600.0;  // 3.5 kg/s: N1 101 in the table
    // The table gives N1 101 at this ceiling, so there is no error and the governor must leave the
    // value untouched.
    core.in_.n1Limit = 101.0;
    core.GovernFuelFlowCeiling();
    EXPECT_DOUBLE_EQ(core.fuelFlowCeiling_, 12600.0);
    core.in_.n1Limit = 100.0;
    for (int i = 0; i < 2000; ++i) core.GovernFuelFlowCeiling();
    // The ceiling is held in kg/h but the table is read in kg/s, hence the division by 3600.
    EXPECT_NEAR(core.LookupN1ForFuelFlow(core.fuelFlowCeiling_ / 3600.0), 100.0, 1e-6);
    // No fuel flow in the governed range satisfies a limit of 0, so the ceiling runs down until it
    // is stopped at exactly 3000.
    core.in_.n1Limit = 0.0;
    for (int i = 0; i < 2000; ++i) core.GovernFuelFlowCeiling();
    EXPECT_EQ(core.fuelFlowCeiling_, 3000.0);
    // The governor keeps its fuel flow from call to call, so repeated calls bring it to the flow
    // whose table N1 is 21. The call in the next line serves to read the settled value.
    for (int i = 0; i < 2000; ++i) core.GovernIdleFuelFlow(21.0);
    EXPECT_NEAR(core.LookupN1ForFuelFlow(core.GovernIdleFuelFlow(21.0) / 3600.0), 21.0, 1e-6);
}

TEST(BasicEngine, FireTermRisesSlowlyThenFasterAndFalls) {
    rig::Block block;
    Probe core(block);
    block.SetByte(FireSystemArea::kEngine1FirePresent, true);
    for (int i = 0; i < 100; ++i) core.UpdateEgt(700.0);  // 10 s
    // The term first rises 1 per second, so 100 steps of 0.1 s give 10. The tolerance is a little
    // more than one step, because the change of rate may come a step early or late.
    EXPECT_NEAR(core.fireTerm_, 10.0, 0.11);
    for (int i = 0; i < 20; ++i) core.UpdateEgt(700.0);  // 2 s at 5 per second
    EXPECT_NEAR(core.fireTerm_, 20.0, 0.6);
    while (core.fireTerm_ < 20.0) core.UpdateEgt(700.0);
    // The loop above makes sure the term has reached 20, where the fastest rate begins. From there
    // it rises 2.0 per step, or 20 per second.
    const double before = core.fireTerm_;
    core.UpdateEgt(700.0);
    EXPECT_NEAR(core.fireTerm_ - before, 2.0, 1e-9);
    block.SetByte(FireSystemArea::kEngine1FirePresent, false);
    core.UpdateEgt(700.0);
    // Without fire the term falls 1.0 per step, or 10 per second. The 100 steps that follow could
    // take off 100, far more than is left, so the term must stop at 0.
    EXPECT_NEAR(before + 2.0 - core.fireTerm_, 1.0, 1e-9);
    for (int i = 0; i < 100; ++i) core.UpdateEgt(700.0);
    EXPECT_EQ(core.fireTerm_, 0.0);
}

TEST(BasicEngine, StartTrimsAndStarterAccelerations) {
    rig::Block block;
    Probe core(block);
    core.out_.n2 = 40.0;
    core.trimIntegrator_[1] = 0.7;
    // N2 equal to the threshold does not yet count as above it. The pass value comes back and the
    // integrator is cleared, so the 0.7 set above cannot leak into the next trim.
    EXPECT_EQ(core.TrimN2Start(50.0, 40.0, 1.25, true), 1.25);  // at the threshold: the pass value
    EXPECT_EQ(core.trimIntegrator_[1], 0.0);
    core.out_.n2 = 49.0;
    // N2 is now 1 below the target of 50. The expected 1.0 + 0.005 relies on the integrator having
    // been emptied by the call before.
    EXPECT_DOUBLE_EQ(core.TrimN2Start(50.0, 40.0, 1.25, true), 1.0 + 0.005);
    // An error of 80 - 49 = 31 is cut to the upper limit of 2.0. With the last argument false, the
    // same inputs give the pass value again.
    EXPECT_EQ(core.TrimN2Start(80.0, 40.0, 1.25, true), 2.0);
    EXPECT_EQ(core.TrimN2Start(80.0, 40.0, 1.25, false), 1.25);

    core.in_.startAir = 2.0;
    // Each band includes its lower end: 1.9 still takes 0.08 while 2.0 takes 0.1, and 15.0 already
    // takes 0.25. For N1 2.0 the result is 2.0 + 0.1 * 2.0 * 0.5 = 2.1.
    const std::pair<double, double> n1Bands[] = {{1.9, 0.08}, {2.0, 0.1}, {10.0, 0.2}, {14.9, 0.2}, {15.0, 0.25}};
    for (auto [n1, a] : n1Bands) EXPECT_DOUBLE_EQ(core.AccelerateN1OnStarter(1.0, n1, 0.5), n1 + a * 2.0 * 0.5) << n1;
    EXPECT_DOUBLE_EQ(core.AccelerateN2OnStarter(1.0, 5.0, 1.0), 5.7);
    EXPECT_DOUBLE_EQ(core.AccelerateN2OnStarter(0.0, 39.0, 1.0), 39.0001);  // the least rate
    core.in_.startAir = 100.0;
    EXPECT_DOUBLE_EQ(core.AccelerateN2OnStarter(1.0, 30.0, 1.0), 34.0);  // the greatest rate
}

TEST(BasicEngine, StartAirSufficiency) {
    struct Case {
        bool valid;
        double starter;
        bool a, b, result;
    };
    // The starter factor is tested for being non-zero, not positive: -1.0 passes and 0.0 fails
    // even with both supplies. Either supply is enough, and an invalid record fails whatever else
    // it holds.
    const Case cases[] = {
        {true, -1.0, true, false, true}, {true, 0.0, true, true, false}, {false, 1.0, true, true, false},
        {true, 0.5, false, false, false}, {true, 0.5, false, true, true},
    };
    rig::Block block;
    Probe core(block);
    for (const Case& c : cases) {
        StartDynamicsRecord r{};
        r.valid = c.valid;
        r.starterFactor = c.starter;
        r.supplyA = c.a;
        r.supplyB = c.b;
        EXPECT_EQ(core.IsStartAirSufficient(r), c.result) << c.starter;
    }
}

TEST(BasicEngine, SpoolScheduleAndFallRate) {
    rig::Block block;
    Probe core(block);
    // Fuel flow 0.5 kg/s: N1 50 in the table; an error of exactly 8 takes the
    // schedule rate (10.2 per second at N1 42), not the 0.7 gain.
    core.noiseFree_[1] = 42.0;
    core.out_.n1 = 42.0;
    core.n1State_ = 42.0;
    // The error is 50 - 42 = 8, so the schedule gives 42 + 1.02 = 43.02.
    EXPECT_DOUBLE_EQ(core.UpdateN1(0.5, 0.0), 42.0 + 10.2 * 0.1);
    core.noiseFree_[1] = 45.0;
    core.n1State_ = 45.0;
    // An error of 5 is below 8, so the gain applies: 5 * 0.1 * 0.7 = 0.35, giving 45.35.
    EXPECT_DOUBLE_EQ(core.UpdateN1(0.5, 0.0), 45.0 + 5.0 * 0.1 * 0.7);
    // States far outside the range show the two limits: 500 is cut to 110, and 0 is raised to the
    // minimum of 60 set below.
    core.n1State_ = 500.0;
    EXPECT_EQ(core.UpdateN1(0.5, 0.0), 110.0);
    core.n1Minimum_ = 60.0;
    core.n1State_ = 0.0;
    EXPECT_EQ(core.UpdateN1(0.5, 0.0), 60.0);

    EXPECT_EQ(core.GetN1AccelerationRate(5.0), 6.0);
    EXPECT_EQ(core.GetN2AccelerationRate(150.0), 12.0);

    // The record carries its own value between calls. It jumps from 40 to the higher target of 50,
    // and the next call falls from that 50 by 2.0 * 0.1 = 0.2, not from the 40 given here.
    BasicEngine::FallRateRecord r{-2.0, 50.0, 40.0};
    EXPECT_EQ(core.LimitFallRate(r), 50.0);  // rises at once
    r.target = 10.0;
    EXPECT_DOUBLE_EQ(core.LimitFallRate(r), 49.8);
}

TEST(BasicEngine, BaseStartSequenceRetriesAndLatchesTheAbort) {
    rig::Block block;
    Probe core(block);
    core.startState_ = kStartAborted;
    // At this low N2 an aborted start returns to idle, while the retry state further down, at N2
    // 6.0, has to wait.
    core.out_.n2 = 1.05;
    core.in_.masterOrManStart = 1;
    core.RunStartSequence();
    EXPECT_EQ(core.GetStartState(), kStartIdle);
    EXPECT_EQ(core.abortLatch_, 1);  // set in the step that returns to 0
    core.startState_ = kStartRetry;
    core.out_.n2 = 6.0;
    core.RunStartSequence();
    EXPECT_EQ(core.GetStartState(), kStartRetry);
    // The EGT rise of a start stays within -50 and the fuel flow plus N2.
    core.startState_ = kStartAssisted;
    core.out_.n2 = 10.0;
    core.out_.fuelFlow = 0.0;
    core.egtRise_ = 500.0;
    core.RunStartSequence();
    // The bound is read after the call, because the sequence may itself change the fuel flow. It
    // starts at 0 + 10, so the rise of 500 has to be cut sharply.
    EXPECT_LE(core.egtRise_, core.out_.fuelFlow + core.out_.n2);
    core.egtRise_ = -400.0;
    core.RunStartSequence();
    EXPECT_GE(core.egtRise_, -50.0);
}

TEST(BasicEngine, OilSystem) {
    rig::Block block;
    Probe core(block);
    // At this low N1 the pressure base equals N1 itself.
    core.out_.n1 = 2.0;
    core.UpdateOilPressureBase();
    EXPECT_EQ(core.oilPressureBase_, 2.0);

    // Running 100 s: the target is ambient + 78 and the output never below ambient.
    core.engineState_ = kRunning;
    core.out_.n1 = 60.0;
    core.out_.n2 = 80.0;
    core.in_.ambientTemperature = 40.0;
    for (int i = 0; i < 1000; ++i) {
        core.UpdateGearbox();
        ASSERT_GE(core.out_.oilTemperature, 40.0);
        ASSERT_LE(core.out_.oilPressure, 13.5);
    }
    // 40 + 78 = 118. The 1000 steps of 0.1 s above give the target the full 100 s it needs to get
    // there.
    EXPECT_NEAR(core.oilTemperatureTarget_, 118.0, 1e-6);

    // The decay byte bleeds the pressure base 0.05 per second, never below 0.
    core.in_.oilPressureDecay = 1;
    for (int i = 0; i < 100; ++i) core.UpdateGearbox();  // 10 s
    // The run above left the base at 5.0, and 10 s at 0.05 per second take off 0.5. The remaining
    // 4.5 would last 90 s, so the 200 s that follow must end at exactly 0.
    EXPECT_NEAR(core.oilPressureBase_, 5.0 - 0.5, 1e-9);
    for (int i = 0; i < 2000; ++i) core.UpdateGearbox();
    EXPECT_EQ(core.oilPressureBase_, 0.0);

    // The override climbs 3 per second to 150, then ever more slowly, never above 303.
    core.in_.oilTemperatureOverride = 1;
    core.overrideOilTemperature_ = 100.0;
    for (int i = 0; i < 10; ++i) core.UpdateGearbox();
    EXPECT_NEAR(core.overrideOilTemperature_, 103.0, 1e-9);
    // This is 2000 s. At a steady 3 per second the temperature would have reached 303 within about
    // 70 s, so staying below 171 shows how strongly the climb slows above 150.
    for (int i = 0; i < 20000; ++i) core.UpdateGearbox();
    EXPECT_GT(core.overrideOilTemperature_, 160.0);
    EXPECT_LT(core.overrideOilTemperature_, 171.0);
}

TEST(BasicEngine, MomentumThrustRisesWithMachAndTableThrustHoldsItsEnds) {
    rig::Block block;
    Probe core(block);
    // The qualified name calls the base version even if the CF6 core has its own, so the base
    // thrust calculation is the one under test.
    core.BasicEngine::InitialiseThrust();
    // Reference for the two comparisons below, which check the direction of the change and not its
    // size. The airspeed is still 0 here, so there is no ram drag in it.
    const double still = core.ComputeThrust(80.0, 1.0);
    core.in_.ambientValue = 0.8;
    EXPECT_GT(core.ComputeThrust(80.0, 1.0), still);
    core.in_.trueAirspeed = 250.0;
    EXPECT_LT(core.ComputeThrust(80.0, 1.0), still);  // ram drag
    EXPECT_DOUBLE_EQ(core.ComputeTableThrust(120.0, -10.0, 1.0), 320000.0);
    EXPECT_DOUBLE_EQ(core.ComputeTableThrust(100.0, 900.0, 0.5), 50000.0);
}

}  // namespace
