// The CF6 and PW4000 cores: start schedule, running, windmilling, thrust,
// malfunctions and bad input, each run headless at the engines step.
#include <gtest/gtest.h>

#include <cmath>

#include "Cf6Engine.h"
#include "EngineRig.h"
#include "EngineTypeWord.h"
#include "Pw4000Engine.h"

namespace {

// Idle at sea level, ISA, lever 0, from the tables.
struct Idle {
    // Fuel flow is in kg/h. The thrust is the bare table value, before the density factor: the
    // thrust test multiplies the CF6's 8070 by 1.225 and expects about 9886.
    double fuelFlow, n1, n2, egt, thrust;
};
// CF6: 652.5 kg/h from the fuel-flow table times the density factor 1.0625;
// N1 from the N1 table at 0.1926 kg/s; N2 held at its minimum 53.5 + 0.05 T;
// EGT from the EGT table at 693.3 / 7000 plus T; thrust at that N1.
constexpr Idle kCf6Idle = {693.3, 21.85, 54.25, 438.8, 8070.0};
// PW4000: 347.97 kg/h is below the minimum fuel flow of 400; N1 from the N1
// table at 0.111 kg/s; N2 from the N2 table at 400 / 12787; EGT at 400 / 7000.
constexpr Idle kPw4000Idle = {400.0, 22.11, 59.28, 386.4, 8510.0};

// The primary template has no body, so a core added to the type list without its own
// specialisation fails to compile instead of running with wrong figures.
template <class Core>
struct Traits;
template <>
struct Traits<Cf6Engine> {
    static constexpr Idle kIdle = kCf6Idle;
    // Selects the expected EPR in the cold-start test and the prediction method called in the
    // bad-input test.
    static constexpr bool kPw = false;
};
template <>
struct Traits<Pw4000Engine> {
    static constexpr Idle kIdle = kPw4000Idle;
    static constexpr bool kPw = true;
};

// Holds no state of its own. Each test builds its rig locally, so nothing carries over from one
// test or core to the next.
template <class Core>
class TwoSpoolEngineTest : public testing::Test {
protected:
    using Rig = rig::TwoSpoolRig<Core>;

    static bool Running(const Rig& r) { return r.out.engineState == kRunning; }

    // A fatal assertion returns only from this helper, so a test whose start fails here still goes
    // on and reports follow-on failures. The 60 s after light-up let the spools and EGT settle at
    // the idle figures.
    static void StartToIdle(Rig& r) {
        r.Master(true);
        ASSERT_TRUE(r.RunUntil(70.0, [&] { return Running(r); })) << "no light-up before the 70 s time-out";
        r.Run(60.0);
    }
};

using Cores = testing::Types<Cf6Engine, Pw4000Engine>;
// Instantiates every TYPED_TEST below once for each core. Expected values that differ between the
// two have to come from Traits.
TYPED_TEST_SUITE(TwoSpoolEngineTest, Cores);

TYPED_TEST(TwoSpoolEngineTest, AutomaticStartFromColdReachesIdleBeforeTheTimeOut) {
    typename TestFixture::Rig r;
    r.Master(true);
    ASSERT_TRUE(r.RunUntil(70.0, [&] { return TestFixture::Running(r); }));
    // A lower bound on the time as well: light-up within 30 s would mean that part of the start
    // schedule was skipped.
    EXPECT_GT(r.time, 30.0);
    EXPECT_GT(r.out.n1, 19.0);
    r.Run(60.0);
    const Idle idle = Traits<TypeParam>::kIdle;
    // The tolerance scales with the core: 1.5 percent is about 10.4 kg/h for the CF6 and 6 kg/h
    // for the PW4000.
    EXPECT_NEAR(r.out.fuelFlow, idle.fuelFlow, 0.015 * idle.fuelFlow);
    EXPECT_NEAR(r.out.n1, idle.n1, 0.05);
    EXPECT_NEAR(r.out.n2, idle.n2, 0.1);
    EXPECT_NEAR(r.out.egt, idle.egt, 4.0);
    EXPECT_EQ(r.out.engineRunning, 1);
    EXPECT_EQ(r.core.GetStartState(), kStartIdle);

    // Five minutes at idle: the output noise stays noise. The PW4000's EPR is
    // its table value at the idle N1; the CF6 keeps its start EPR and no N3.
    const double epr = Traits<TypeParam>::kPw ? 1.0072 : 1.002;
    // The start values lie outside the expected EPR on the far side, so the first step replaces
    // both. N3 is tracked by magnitude, because a swing to either side counts.
    double lowest = 10.0, highest = -10.0, n3 = 0.0;
    // 9000 steps for five minutes means 30 steps per second, a step of 2/60 s.
    for (int i = 0; i < 9000; ++i) {
        r.Step();
        lowest = std::fmin(lowest, r.out.epr);
        highest = std::fmax(highest, r.out.epr);
        n3 = std::fmax(n3, std::fabs(r.out.n3));
    }
    // Both extremes are held to the same value, so a slow drift fails just as a single spike does.
    EXPECT_NEAR(lowest, epr, 0.002);
    EXPECT_NEAR(highest, epr, 0.002);
    EXPECT_LT(n3, 0.2);
    EXPECT_NEAR(r.out.n1, idle.n1, 0.05);
}

// Only the outcome is compared: with the manual start selected as well as the master, the engine
// must still run within the same 70 s.
TYPED_TEST(TwoSpoolEngineTest, ManualStartRunsTheSameSchedule) {
    typename TestFixture::Rig r;
    r.in.manStart = 1;
    r.Master(true);
    EXPECT_TRUE(r.RunUntil(70.0, [&] { return TestFixture::Running(r); }));
}

TYPED_TEST(TwoSpoolEngineTest, WithoutFuelNeverLightsTimesOutRetriesAndAborts) {
    typename TestFixture::Rig r;
    r.in.engineSupplied = 0;
    r.Master(true);
    bool retried = false;
    // The predicate also records what it sees. The retry state may last only a few steps, so it is
    // latched in a flag while the run goes on. Running, fuel flow or the assisted state would each
    // end the run early and make lit true.
    bool lit = r.RunUntil(300.0, [&] {
        retried = retried || r.core.GetStartState() == kStartRetry;
        return TestFixture::Running(r) || r.out.fuelFlow > 0.0 || r.core.GetStartState() == kStartAssisted;
    });
    EXPECT_FALSE(lit);
    EXPECT_TRUE(retried);
    EXPECT_TRUE(r.core.IsAbortLatched());
    // The idle start state alone does not tell an abort from a success, since a completed start
    // ends in it too. The abort latch checked before it makes the difference.
    EXPECT_EQ(r.core.GetStartState(), kStartIdle);
    EXPECT_LT(r.out.n2, 1.0);
    EXPECT_NEAR(r.out.egt, r.in.ambientTemperature, 1.0);
}

TYPED_TEST(TwoSpoolEngineTest, CrankMotorsTheEngineWithoutLightUp) {
    typename TestFixture::Rig r;
    // The master stays off, so the crank selection alone has to turn the engine.
    r.in.crankSelected = 1;
    r.Run(60.0);
    EXPECT_EQ(r.out.engineState, kStarting);
    // After a minute the schedule is still in its first state: cranking must not advance it to the
    // states that bring fuel.
    EXPECT_EQ(r.core.GetStartState(), kStartInitial);
    EXPECT_GT(r.out.n2, 20.0);
    EXPECT_EQ(r.out.fuelFlow, 0.0);
    r.in.crankSelected = 0;
    r.Step();
    EXPECT_EQ(r.out.engineState, kStopping);
}

TYPED_TEST(TwoSpoolEngineTest, StoppedInFlightTheSpoolsSettleAtTheWindmillSpeeds) {
    typename TestFixture::Rig r;
    TestFixture::StartToIdle(r);
    // The airspeed is set while the engine still runs, so the spools come down from idle onto the
    // windmill speeds instead of up from rest.
    r.in.trueAirspeed = 80.0;
    r.Master(false);
    r.Run(120.0);
    EXPECT_EQ(r.out.engineState, kStopping);
    EXPECT_NEAR(r.out.n1, 10.0, 1e-9);
    // 80 / 7 is about 11.43. The tolerance of 1e-9 demands that the spools arrive at the windmill
    // speed, not merely creep towards it.
    EXPECT_NEAR(r.out.n2, 80.0 / 7.0, 1e-9);
    EXPECT_NEAR(r.out.n3, 16.0, 1e-9);
    EXPECT_EQ(r.out.fuelFlow, 0.0);
    EXPECT_GE(r.out.egt, r.in.ambientTemperature);
    // Exact equality ties the thrust to the N1 published in the same step: N1 10 gives a thrust of
    // 1000.
    EXPECT_EQ(r.out.thrust, r.out.n1 * 100.0);
}

TYPED_TEST(TwoSpoolEngineTest, SeaLevelStaticThrustIsTheTableThrust) {
    typename TestFixture::Rig r;
    r.in.eprLimit = 1.8;  // no EPR ceiling below full thrust
    TestFixture::StartToIdle(r);
    // The table's kilonewtons times the air density: 1.225 times the table at sea level.
    EXPECT_NEAR(r.out.thrust, 1.225 * Traits<TypeParam>::kIdle.thrust, 100.0);
    r.in.leverDemand = 100.0;
    r.Run(60.0);
    EXPECT_GE(r.out.n1, 100.0);
    // 1.225 x 320000 is 392000. The tolerance can be as tight as 1 because the table value at full
    // N1 is used unchanged.
    EXPECT_NEAR(r.out.thrust, 1.225 * 320000.0, 1.0);  // the table's full-N1 value

    // 30000 ft, ISA.
    r.in.airDensity = 0.458;
    r.in.ambientTemperature = -44.4;
    // At full N1 the density alone would give 0.458 x 320000 = 146560. The bounds of 64000 and
    // 160000 leave room for N1 to shift in the colder air.
    r.Run(60.0);
    EXPECT_LT(r.out.thrust, 0.5 * 320000.0);
    EXPECT_GT(r.out.thrust, 0.2 * 320000.0);
}

TYPED_TEST(TwoSpoolEngineTest, StartFailureLeavesTheStartUnassistedUntilCleared) {
    typename TestFixture::Rig r;
    r.block.SetMalfunction(rig::kStartFail, true);
    r.Master(true);
    bool retried = false;
    // 75 s reach just past the 70 s time-out, so the run takes in the failed attempt and the retry
    // after it.
    EXPECT_FALSE(r.RunUntil(75.0, [&] {
        retried = retried || r.core.GetStartState() == kStartRetry;
        return TestFixture::Running(r);
    }));
    EXPECT_TRUE(retried);
    // The master is not cycled. Clearing the malfunction must be enough for a later attempt to
    // light the engine.
    r.block.SetMalfunction(rig::kStartFail, false);
    EXPECT_TRUE(r.RunUntil(120.0, [&] { return TestFixture::Running(r); }));
}

TYPED_TEST(TwoSpoolEngineTest, EngineFailureStopsTheEngineUntilCleared) {
    typename TestFixture::Rig r;
    TestFixture::StartToIdle(r);
    r.block.SetMalfunction(rig::kEngineFail, true);
    // Two steps are allowed for the failure to show in the published state.
    r.Step();
    r.Step();
    EXPECT_EQ(r.out.engineState, kStopping);
    // The master is still on, so this shows that the failure holds the engine down for the full
    // minute and no restart slips in.
    EXPECT_FALSE(r.RunUntil(60.0, [&] { return r.out.engineState != kStopping; }));
    EXPECT_LT(r.out.n2, 25.0);
    r.block.SetMalfunction(rig::kEngineFail, false);  // master still on: it starts again
    EXPECT_TRUE(r.RunUntil(70.0, [&] { return TestFixture::Running(r); }));
}

TYPED_TEST(TwoSpoolEngineTest, BadAirDataAndLeversKeepTheCoreFinite) {
    // Captureless lambdas convert to plain function pointers, so the cases fit in one array. Each
    // spoils a single input, apart from the last, which spoils both limits.
    void (*const spoil[])(EngineInputRecord&) = {
        [](EngineInputRecord& in) { in.airDensity = NAN; },
        [](EngineInputRecord& in) { in.airDensity = -1.0; },
        [](EngineInputRecord& in) { in.ambientTemperature = NAN; },
        [](EngineInputRecord& in) { in.ambientTemperature = 1e6; },
        [](EngineInputRecord& in) { in.trueAirspeed = NAN; },
        [](EngineInputRecord& in) { in.trueAirspeed = -80.0; },
        [](EngineInputRecord& in) { in.leverDemand = NAN; },
        [](EngineInputRecord& in) { in.leverDemand = 1e9; },
        [](EngineInputRecord& in) { in.leverDemand = -1e9; },
        [](EngineInputRecord& in) { in.eprLimit = in.n1Limit = NAN; },
    };
    int k = 0;
    for (auto s : spoil) {
        typename TestFixture::Rig r;
        // Each case starts from a healthy idle, so the bad value meets settled states and cannot
        // just block the start.
        TestFixture::StartToIdle(r);
        s(r.in);
        // The bad input stays in place for 20 s, some 600 steps, long enough to spread into values
        // that are carried from step to step.
        r.Run(20.0);
        const double values[] = {r.out.n1, r.out.n2, r.out.n3, r.out.egt, r.out.epr, r.out.fuelFlow, r.out.thrust,
                                 r.out.oilPressure, r.out.oilTemperature, r.out.oilQuantity};
        for (double v : values) EXPECT_TRUE(std::isfinite(v)) << "case " << k;
        EXPECT_GE(r.out.thrust, 0.0) << "case " << k;
        // The bound is about 15970 kg/h for both cores. It catches a lever of 1e9 that yields a
        // finite but absurd flow.
        EXPECT_LE(r.out.fuelFlow, 1.15 * 13887.0) << "case " << k;
        ++k;
    }
    // The predictions take the same path.
    TypeParam core;
    rig::Block block;
    core.Initialise(1, 0.9, block.Data());
    core.SetInputs(rig::SeaLevelStatic());
    EXPECT_TRUE(std::isfinite(core.GetSteadyStateEpr(NAN)));
    // The branch not taken is discarded at compile time, so a core need not have the other's
    // prediction method.
    if constexpr (Traits<TypeParam>::kPw)
        EXPECT_TRUE(std::isfinite(core.PredictEpr(NAN, NAN, NAN)));
    else
        EXPECT_TRUE(std::isfinite(core.PredictN1(NAN, -3.0, NAN)));
}

// ---- Start schedule steps --------------------------------------------------------

template <class Core>
struct Probe : Core {
    using BasicEngine::in_;
    using BasicEngine::out_;
    using BasicEngine::dt_;
    using BasicEngine::fuelFlowCeiling_;
    using BasicEngine::maximumFuelFlow_;
};

// The start state an idle core takes from an automatic start at each N2.
template <class Core>
void ExpectReentryStates(const std::pair<double, int> (&cases)[3], const char* name) {
    rig::Block block;
    // A new core for each case, because the start state left by one call would influence the next.
    for (auto [n2, state] : cases) {
        Probe<Core> core;
        core.Initialise(0, 0.9, block.Data());
        core.in_ = rig::SeaLevelStatic();
        // StartAutomatic is called on its own without a step, so the inputs and the N2 it works
        // from are written directly.
        core.in_.masterLever = core.in_.masterOrManStart = 1;
        core.out_.n2 = n2;
        core.StartAutomatic();
        EXPECT_EQ(core.GetStartState(), state) << name << " at N2 " << n2;
    }
}

// The cases bracket each threshold: between 50 and 60 for the CF6, between 60 and 63 for the
// PW4000. N2 60 gives a different state in each core, so swapped thresholds would fail.
TEST(TwoSpoolStartSchedule, ATurningEngineReentersByItsThreshold) {
    ExpectReentryStates<Cf6Engine>({{60.0, kStartStable}, {50.0, kStartInitial}, {30.0, kStartInitial}}, "CF6");
    ExpectReentryStates<Pw4000Engine>({{60.0, kStartInitial}, {63.0, kStartStable}, {30.0, kStartInitial}}, "PW4000");
}

TEST(TwoSpoolStartSchedule, StartFuelIsHeldBelowAmbientPlus500) {
    Probe<Cf6Engine> core;
    rig::Block block;
    core.Initialise(0, 0.9, block.Data());
    core.in_ = rig::SeaLevelStatic();
    // The limit becomes -60 + 500 = 440 kg/h, below the 640 of the table, so the limit decides.
    core.in_.ambientTemperature = -60.0;
    core.out_.n2 = 58.0;  // 640 kg/h in the table
    core.ScheduleStartFuel(true);
    // Scheduling must leave the input temperature alone, otherwise the 440 expected next would
    // rest on another value.
    EXPECT_DOUBLE_EQ(core.GetInputs().ambientTemperature, -60.0);
    EXPECT_DOUBLE_EQ(core.out_.fuelFlow, 440.0);
    // Without the fuel flag the flow is zero at once, with no run-down from 440.
    core.ScheduleStartFuel(false);
    EXPECT_EQ(core.out_.fuelFlow, 0.0);
}

TEST(TwoSpoolData, Pw4000StartFuelDipsAndHoldsItsEnd) {
    Pw4000Engine core;
    rig::Block block;
    core.Initialise(0, 0.9, block.Data());
    // The flow falls from 500 at N2 50 to 400 at 60 and is 450 at 90, so code that relies on this
    // table must not assume that it rises with N2.
    EXPECT_DOUBLE_EQ(core.LookupStartFuelFlow(50.0), 500.0);
    EXPECT_DOUBLE_EQ(core.LookupStartFuelFlow(60.0), 400.0);
    EXPECT_DOUBLE_EQ(core.LookupStartFuelFlow(90.0), 450.0);
    EXPECT_DOUBLE_EQ(core.LookupFuelFlow(100.0, 40.0), 12000.0);
    Cf6Engine cf6;
    cf6.Initialise(0, 0.9, block.Data());
    EXPECT_DOUBLE_EQ(cf6.LookupFuelFlow(100.0, 40.0), 14000.0);
    // Cold air lowers the flow: 12320 is 0.88 of the 14000 found at 40 degrees.
    EXPECT_DOUBLE_EQ(cf6.LookupFuelFlow(100.0, -60.0), 12320.0);
    // The first argument is the fuel flow over 7000, so 2.0 stands for 14000 kg/h. At 0 degrees
    // the ambient adds nothing to the table value.
    EXPECT_DOUBLE_EQ(cf6.LookupEgt(2.0, 0.0), 810.0);
}

// ---- Type operations -------------------------------------------------------------

TEST(Cf6Engine, PredictN1ReadsTheTablesAtTheGivenAir) {
    Cf6Engine core;
    rig::Block block;
    core.Initialise(0, 0.83623, block.Data());
    // Lever 100 and beyond at 15 degrees: 13375 kg/h x 1.0625, past the N1 table.
    EXPECT_DOUBLE_EQ(core.PredictN1(100.0, 1.225, 15.0), 101.0);
    // A lever beyond 100 reads the tables as lever 100 does, yet the prediction record below keeps
    // the 150 that was asked for.
    EXPECT_DOUBLE_EQ(core.PredictN1(150.0, 1.225, 15.0), 101.0);
    EnginePredictionRecord p{};
    core.GetPredictionRecord(p);
    EXPECT_NEAR(p.fuelFlow, 13375.0 * 1.0625, 1e-6);
    EXPECT_EQ(p.lever, 150.0);
    // A prediction leaves its air in the core's inputs, so it is not free of side effects for a
    // caller that uses the same core afterwards.
    EXPECT_EQ(core.GetInputs().airDensity, 1.225);
    EXPECT_EQ(core.GetInputs().ambientTemperature, 15.0);
    // Lever 0: 652.5 x 1.0625 kg/h, N1 20 + 2 x 0.9257.
    EXPECT_NEAR(core.PredictN1(0.0, 1.225, 15.0), 21.8516, 1e-4);
}

TEST(Cf6Engine, ThrustParameterRangeNeedsNoInitialisation) {
    // The slope is preset to 3.5 to prove that the call leaves this field to its caller.
    ThrustParameterRecord r{0, 0, 3.5, 0, 0};
    Cf6Engine().GetThrustParameterRange(r);
    EXPECT_EQ(r.lowerTemperatureValue, 101.0);
    EXPECT_EQ(r.upperTemperatureValue, 85.0);
    EXPECT_EQ(r.slope, 3.5);
    EXPECT_EQ(r.upperTemperature, 70.0);
    EXPECT_EQ(r.lowerTemperature, 0.0);
    // The same record is reused, so the call has to overwrite the CF6's values. Those are N1
    // percentages, while the PW4000's are EPR.
    Pw4000Engine().GetThrustParameterRange(r);
    EXPECT_EQ(r.lowerTemperatureValue, 1.69);
    EXPECT_EQ(r.upperTemperatureValue, 1.545);
}

TEST(Pw4000Engine, PredictEprAtIdleAndFullLever) {
    Pw4000Engine core;
    rig::Block block;
    core.Initialise(0, 0.91623, block.Data());
    core.SetInputs(rig::SeaLevelStatic());
    // The prediction does not raise the flow to the minimum of 400 kg/h as the running core does.
    // It reads N1 at 347.97 kg/h, hence 21.93 and EPR 1.0057 here against 22.11 and 1.0072 at a
    // running idle.
    EXPECT_NEAR(core.PredictEpr(0.0, 1.225, 15.0), 1.0057, 1e-4);
    EnginePredictionRecord p{};
    core.GetPredictionRecord(p);
    EXPECT_NEAR(p.fuelFlow, 347.97, 0.01);
    EXPECT_NEAR(p.n1, 21.93, 0.01);
    EXPECT_DOUBLE_EQ(core.PredictEpr(100.0, 1.225, 15.0), 1.69);
    core.GetPredictionRecord(p);
    // 12000 kg/h from the table times the density factor 1.0625.
    EXPECT_DOUBLE_EQ(p.fuelFlow, 12750.0);
    EXPECT_DOUBLE_EQ(p.n1, 102.0);
}

TEST(Pw4000Engine, EprGovernorDrivesTheCeilingToTheEprLimit) {
    Probe<Pw4000Engine> core;
    rig::Block block;
    core.Initialise(0, 0.9, block.Data());
    core.in_ = rig::SeaLevelStatic();
    core.in_.eprLimit = 1.35;
    core.dt_ = 2.0 / 60.0;
    core.maximumFuelFlow_ = 12802.0;
    // Each call moves the ceiling by one step of 2/60 s, so 3000 calls give the governor 100 s to
    // settle.
    for (int i = 0; i < 3000; ++i) core.GetTypeFuelFlowCeiling();
    // The ceiling is in kg/h and the N1 table takes kg/s. Reading the EPR back through the tables
    // checks the limit without running the spools.
    const double epr = core.LookupEprFromN1(core.LookupN1ForFuelFlow(core.fuelFlowCeiling_ / 3600.0));
    EXPECT_NEAR(epr, 1.35, 1e-3);
    // EPR does not go below 1, so a limit of 0.5 cannot be met. The governor keeps lowering the
    // ceiling until it rests exactly on its floor of 3000 kg/h.
    core.in_.eprLimit = 0.5;
    for (int i = 0; i < 3000; ++i) core.GetTypeFuelFlowCeiling();
    EXPECT_EQ(core.fuelFlowCeiling_, 3000.0);
}

TEST(Pw4000Engine, EprFallsWithTheSpoolsAndStaysAtOrAboveOne) {
    rig::TwoSpoolRig<Pw4000Engine> r;
    // Above the table's top EPR of 1.69, so the limit does not hold the engine back from full
    // thrust.
    r.in.eprLimit = 1.8;
    r.Master(true);
    ASSERT_TRUE(r.RunUntil(70.0, [&] { return r.out.engineState == kRunning; }));
    r.in.leverDemand = 100.0;
    r.Run(60.0);
    EXPECT_GT(r.out.epr, 1.6);
    r.Master(false);
    double last = r.out.epr;
    bool falling = true;
    for (int i = 0; i < 3600; ++i) {
        r.Step();
        // Equal values pass, since the EPR rests at its floor in the end. A rise in any one step
        // clears the flag for good.
        falling = falling && r.out.epr <= last;
        last = r.out.epr;
    }
    EXPECT_TRUE(falling);
    EXPECT_EQ(r.out.epr, 1.0);
}

// The core and the text treat an unknown word differently: 3 runs the same core as 0, but its text
// is XXXX, so the wrong word stays visible.
TEST(EngineTypeWord, AnyWordOutsideTheTypesRunsTheTrent) {
    const std::tuple<int, EngineTypeWord::Type, const char*> cases[] = {
        {0, EngineTypeWord::kTrent700, "RR TRENT"}, {1, EngineTypeWord::kCf6, "GE CFM6"},
        {2, EngineTypeWord::kPw4000, "PW PW4000"},  {3, EngineTypeWord::kTrent700, "XXXX"},
        {7, EngineTypeWord::kTrent700, "XXXX"},      {-1, EngineTypeWord::kTrent700, "XXXX"},
    };
    for (auto [word, type, text] : cases) {
        EXPECT_EQ(EngineTypeWord::CoreType(word), type) << word;
        EXPECT_STREQ(EngineTypeWord::TypeText(word), text) << word;
    }
}

}  // namespace
