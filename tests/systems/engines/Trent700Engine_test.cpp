#include "Trent700Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineRig.h"

namespace {

using Rig = rig::TrentRig<Trent700Engine>;

// Idle at sea level, ISA, lever 0, from the tables: fuel flow 812.5 kg/h
// (between 850 at 0 and 800 at 20 degrees) plus 1 % of its filter; N3 from the
// N3 table at 820.6 / 14000; N2 from the N2 table at that N3; N1 from the N1
// table at 820.6 kg/h and 1.225 kg/m3; EGT from the EGT table at 820.6 / 7000
// times 0.95, plus the ambient temperature.
constexpr double kIdleFuelFlow = 820.6;
constexpr double kIdleN3 = 62.98;
constexpr double kIdleN2 = 50.88;
constexpr double kIdleN1 = 23.98;
constexpr double kIdleEgt = 439.2;

// Thrust row of still air (kN) at N1 0, 10, ..., 100.
double StaticTableThrust(double n1) {
    constexpr double kRow[11] = {1, 2, 6, 27, 55, 90, 140, 210, 275, 312, 330};
    const double x = std::fmax(0.0, std::fmin(n1, 100.0)) / 10.0;
    const int i = std::min(9, static_cast<int>(x));
    return (kRow[i] + (kRow[i + 1] - kRow[i]) * (x - i)) * 1000.0;
}

bool Running(const Rig& r) { return r.out.engineState == kRunning; }

void StartToIdle(Rig& r) {
    r.Master(true);
    ASSERT_TRUE(r.RunUntil(90.0, [&] { return Running(r); }));
    r.Run(40.0);
}

TEST(Trent700Start, FromColdReachesIdleBeforeTheStartTimeOut) {
    Rig r;
    r.Master(true);
    ASSERT_TRUE(r.RunUntil(90.0, [&] { return Running(r); })) << "no light-up within 90 s";
    const double lit = r.time;
    EXPECT_GT(lit, 30.0);
    EXPECT_TRUE(r.RunUntil(60.0, [&] {
        return std::fabs(r.out.n3 - kIdleN3) < 0.05 && std::fabs(r.out.n1 - kIdleN1) < 0.05 &&
               std::fabs(r.out.egt - kIdleEgt) < 3.0;
    }));
    r.Run(30.0);
    EXPECT_NEAR(r.out.fuelFlow, kIdleFuelFlow, 0.5);
    EXPECT_NEAR(r.out.n3, kIdleN3, 0.02);
    EXPECT_NEAR(r.out.n2, kIdleN2, 0.02);
    EXPECT_NEAR(r.out.n1, kIdleN1, 0.02);
    EXPECT_NEAR(r.out.egt, kIdleEgt, 0.5);
    EXPECT_EQ(r.out.engineRunning, 1);
    EXPECT_STREQ(r.core.GetName(), "ROLLS ROYCE TRENT 7");
}

TEST(Trent700Start, WithoutFuelNeverLights) {
    Rig r;
    r.in.engineSupplied = 0;
    r.Master(true);
    EXPECT_FALSE(r.RunUntil(180.0, [&] { return Running(r) || r.out.egt > 100.0 || r.out.fuelFlow > 0.0; }));
    EXPECT_LT(r.out.n3, 40.0);  // the starter alone turns it
    EXPECT_GT(r.out.n3, 20.0);
}

TEST(Trent700Start, StabilisesOnlyAfterMoreThanFiveSecondsAtIdle) {
    struct Probe : Trent700Engine {
        using BasicEngine::dt_;
        using BasicEngine::n2Minimum_;
    } core;
    rig::Block block;
    ASSERT_TRUE(core.Initialise(0, 0.9, block.Data()));
    StartDynamicsRecord record{};
    core.dt_ = 0.5;  // spools and minima 0: each spool is at or above its minimum less 2
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(core.IsStabilised(record)) << i;  // 5.0 s exactly
    core.n2Minimum_ = 3.0;                                                      // N2 now below
    EXPECT_FALSE(core.IsStabilised(record));
    core.n2Minimum_ = 0.0;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(core.IsStabilised(record)) << i;
    EXPECT_TRUE(core.IsStabilised(record));
}

TEST(Trent700Running, SetRunningPinsTheSpoolsForFourSteps) {
    Rig r;
    StartToIdle(r);
    r.core.SetRunning();
    for (int i = 0; i < 4; ++i) {
        r.Step();
        EXPECT_EQ(r.out.n1, 23.0);
        EXPECT_EQ(r.out.n2, 55.0);
        EXPECT_EQ(r.out.n3, 60.0);
    }
    r.Step();
    EXPECT_NE(r.out.n3, 60.0);
}

// On a cold day a quick-started core runs with the oil of an engine that has
// run a while (the ambient temperature plus the Trent's rise of 45 degrees),
// above the FADEC's cold-oil limit of 20 degrees from its first step, through
// the quick start's hold (SetRunning every step) and after it; a warm core
// keeps its oil. A core started on the panels begins running with its oil as
// cold as the day and warms it as it runs.
TEST(Trent700Running, AQuickStartLeavesTheOilWarmAPanelStartWarmsItAsItRuns) {
    constexpr double kAmbient = -15.0, kWarm = kAmbient + 45.0, kColdOil = 20.0;
    Rig quick;
    quick.in.ambientTemperature = kAmbient;
    quick.Run(120.0);  // stopped, the oil cooling to the day
    ASSERT_LT(quick.out.oilTemperature, kColdOil);
    quick.Master(true);
    double coldest = 1e9;
    for (double end = quick.time + 20.0; quick.time < end;) {
        quick.core.SetRunning();
        quick.Step();
        coldest = std::min(coldest, quick.out.oilTemperature);
    }
    EXPECT_GE(coldest, kWarm - 1e-9);
    quick.Run(120.0);
    EXPECT_TRUE(Running(quick));
    EXPECT_GE(quick.out.oilTemperature, kWarm - 1e-9);

    const double hot = quick.out.oilTemperature;  // a running core warmer than the rise alone
    ASSERT_GT(hot, kWarm + 1.0);
    quick.core.SetRunning();
    quick.Step();
    EXPECT_NEAR(quick.out.oilTemperature, hot, 0.5);

    Rig panel;
    panel.in.ambientTemperature = kAmbient;
    panel.Run(120.0);
    panel.Master(true);
    ASSERT_TRUE(panel.RunUntil(90.0, [&] { return Running(panel); }));
    EXPECT_LT(panel.out.oilTemperature, kColdOil) << "the oil of a panel start as the day";
    EXPECT_TRUE(panel.RunUntil(300.0, [&] { return panel.out.oilTemperature > kColdOil; }));
}

TEST(Trent700Windmill, StoppedCoreHoldsTheWindmillSpeedsOfTheTable) {
    struct Case {
        double knots, feet, n3;
        int envelope;
    };
    const Case cases[] = {
        {350, 30000, 62.0, 3}, {250, 10000, 36.5, 2}, {200, 10000, 13.5, 1}, {140, 5000, 0.0, 0}, {170, 25000, 0.0, 0},
    };
    for (const Case& c : cases) {
        Rig r;
        r.SetCalibratedAirspeed(c.knots * rig::kKnot);
        r.in.altitude = c.feet * rig::kFoot;
        r.in.trueAirspeed = c.knots * rig::kKnot * 1.5;
        bool held = true;
        for (int i = 0; i < 900; ++i) {  // 30 s
            r.Step();
            held = held && r.out.n3 >= c.n3 - 1e-9;
        }
        WindmillRecord w{};
        r.core.GetWindmillRecord(w);
        SCOPED_TRACE(testing::Message() << c.knots << " kt " << c.feet << " ft");
        EXPECT_EQ(r.out.engineState, kStopping);
        if (c.envelope != 0) {
            EXPECT_NEAR(w.n3, c.n3, 1e-9);
            EXPECT_TRUE(held);
            EXPECT_NEAR(r.out.n3, c.n3, 1e-9);
            EXPECT_NEAR(r.out.n2, 0.75 * c.n3, 1e-9);
            EXPECT_NEAR(r.out.n1, 0.15 * c.n3, 1e-9);
        }
        EXPECT_EQ(w.envelopeState, c.envelope);
        EXPECT_EQ(r.out.fuelFlow, 0.0);
        EXPECT_GE(r.out.epr, 0.995);
    }
    // The envelope for any caller.
    Trent700Engine core;
    rig::Block block;
    core.Initialise(1, 0.9, block.Data());
    EXPECT_TRUE(core.IsInWindmillRelightEnvelope(350 * rig::kKnot, 30000 * rig::kFoot));
    EXPECT_FALSE(core.IsInWindmillRelightEnvelope(250 * rig::kKnot, 10000 * rig::kFoot));
}

TEST(Trent700Windmill, RunningEngineShutDownInFlightSpoolsDownToTheWindmillSpeeds) {
    Rig r;
    StartToIdle(r);
    r.SetCalibratedAirspeed(350 * rig::kKnot);
    r.in.altitude = 30000 * rig::kFoot;
    r.Master(false);
    r.Run(120.0);
    EXPECT_EQ(r.out.engineState, kStopping);
    EXPECT_NEAR(r.out.n3, 62.0, 1e-9);
    EXPECT_NEAR(r.out.n2, 46.5, 1e-9);
    EXPECT_NEAR(r.out.n1, 9.3, 1e-9);
    EXPECT_GE(r.out.egt, r.in.ambientTemperature);
}

TEST(Trent700Thrust, SeaLevelStaticThrustIsTheTableThrust) {
    Rig r;
    r.in.eprLimit = 1.8;  // no ceiling below full thrust
    StartToIdle(r);
    // The table's kilonewtons times the air density: 1.225 times the table at sea level.
    EXPECT_NEAR(r.out.thrust, 14252.0 * 1.225, 25.0);  // table at the idle N1 target
    EXPECT_NEAR(r.out.thrust, 1.225 * StaticTableThrust(r.out.n1), 0.02 * r.out.thrust);
    r.in.leverDemand = 100.0;
    r.Run(60.0);
    // Lever 100 at 15 degrees: 13550 kg/h and 1 % of its filter, N1 98.32.
    EXPECT_NEAR(r.out.n1, 98.32, 0.05);
    EXPECT_NEAR(r.out.thrust, 1.225 * StaticTableThrust(r.out.n1), 0.005 * r.out.thrust);
    EXPECT_GT(r.out.thrust, 1.225 * 320000.0);
    EXPECT_LT(r.out.thrust, 1.225 * 330000.0);
}

TEST(Trent700Thrust, ThrustFallsWithAltitude) {
    Rig r;
    r.in.eprLimit = 1.8;
    StartToIdle(r);
    r.in.leverDemand = 100.0;
    r.Run(60.0);
    const double seaLevel = r.out.thrust;
    // 30000 ft, ISA: density 0.458 kg/m3, -44.4 degrees.
    r.in.airDensity = 0.458;
    r.in.ambientTemperature = -44.4;
    r.Run(60.0);
    EXPECT_LT(r.out.thrust, 0.5 * seaLevel);
    EXPECT_GT(r.out.thrust, 0.25 * seaLevel);
}

TEST(Trent700Malfunctions, EngineFailureStopsTheEngineUntilCleared) {
    Rig r;
    StartToIdle(r);
    r.block.SetMalfunction(rig::kEngineFail, true);
    r.Step();
    EXPECT_EQ(r.out.engineState, kStopping);
    r.Run(60.0);
    EXPECT_NE(r.out.engineState, kRunning);
    EXPECT_LT(r.out.n3, 45.0);
    EXPECT_EQ(r.out.fuelFlow, 0.0);

    r.block.SetMalfunction(rig::kEngineFail, false);
    r.Master(false);
    r.Run(30.0);
    r.Master(true);
    ASSERT_TRUE(r.RunUntil(90.0, [&] { return Running(r); }));
    r.Run(30.0);
    EXPECT_EQ(r.out.engineState, kRunning);
    EXPECT_NEAR(r.out.n3, kIdleN3, 0.05);
}

TEST(Trent700Malfunctions, StartFailureHangsTheStartWithOneIgnitor) {
    Rig r;
    r.block.SetMalfunction(rig::kStartFail, true);
    r.Master(true);
    EXPECT_FALSE(r.RunUntil(120.0, [&] { return Running(r); }));
    EXPECT_LT(r.out.n3, 55.0);

    r.block.SetMalfunction(rig::kStartFail, false);
    EXPECT_TRUE(r.RunUntil(90.0, [&] { return Running(r); }));

    // With both ignitors the start failure does not hang the start.
    Rig both;
    both.bothIgnitors = true;
    both.block.SetMalfunction(rig::kStartFail, true);
    both.Master(true);
    EXPECT_TRUE(both.RunUntil(90.0, [&] { return Running(both); }));
}

TEST(Trent700Malfunctions, FuelBlockageCutsTheFuelFlowAndClearsAtOnce) {
    Rig r;
    r.in.eprLimit = 1.8;
    StartToIdle(r);
    r.in.leverDemand = 100.0;
    r.Run(60.0);
    const double full = r.out.fuelFlow;
    r.block.SetMalfunction(rig::kFuelBlockage, true);
    r.Run(6.5);
    EXPECT_DOUBLE_EQ(r.core.GetFuelFlowDegradation(), 0.4);
    EXPECT_NEAR(r.out.fuelFlow, 0.4 * full, 0.01 * full);
    r.Run(20.0);
    EXPECT_LT(r.out.n1, 90.0);
    r.block.SetMalfunction(rig::kFuelBlockage, false);
    r.Step();
    EXPECT_EQ(r.core.GetFuelFlowDegradation(), 1.0);
    EXPECT_NEAR(r.out.fuelFlow, full, 0.01 * full);
}

TEST(Trent700Data, LookUpsHoldTheTableEnds) {
    Trent700Engine core;
    rig::Block block;
    ASSERT_TRUE(core.Initialise(0, 1.0, block.Data()));
    EXPECT_FALSE(core.Initialise(0, 1.0, block.Data()));
    EXPECT_DOUBLE_EQ(core.LookupN1(20000.0 / 3600.0, 1.225), 102.0);
    EXPECT_DOUBLE_EQ(core.LookupEpr(120.0, -50.0), 1.77);
    EXPECT_DOUBLE_EQ(core.LookupEgt(1.0, 0.0), 760.0);  // 800 x 0.95
    EXPECT_DOUBLE_EQ(core.LookupStartFuelFlow(19.0), 0.0);
    EXPECT_DOUBLE_EQ(core.LookupStartFuelFlow(25.0), 15.0);
    // More lever never gives less fuel, at every temperature of the table.
    for (double t : {-60.0, -50.0, -30.0, -20.0, 0.0, 20.0, 30.0, 40.0}) {
        double last = 0.0;
        for (double lever = 0.0; lever <= 100.0; lever += 5.0) {
            const double f = core.LookupFuelFlow(lever, t);
            if (lever >= 20.0) {
                EXPECT_GE(f, last) << t << " degrees, lever " << lever;
            }
            last = f;
        }
    }
    ThrustParameterRecord range{0.0, 0.0, -7.0, 0.0, 0.0};
    core.GetThrustParameterRange(range);
    EXPECT_EQ(range.lowerTemperatureValue, 1.69);
    EXPECT_EQ(range.upperTemperatureValue, 1.557);
    EXPECT_EQ(range.slope, -7.0);
    EXPECT_EQ(range.upperTemperature, 60.0);
    double factors[8];
    core.GetDegradationFactors(factors);
    EXPECT_EQ(factors[4], 0.95);
    EXPECT_EQ(factors[0], 1.0);
}

TEST(Trent700Data, FuelFlowFactorFollowsThePredictionMode) {
    Trent700Engine core;
    rig::Block block;
    core.Initialise(0, 1.0, block.Data());
    const std::pair<int, double> cases[] = {{0, 1.0}, {1, 1.1}, {2, 1.0}, {3, 1.4}, {4, 0.9}, {-1, 0.9}};
    for (auto [mode, factor] : cases) {
        core.SetEngineSelector(mode);
        core.PredictN1(50.0, 1.225, 15.0);
        EXPECT_DOUBLE_EQ(core.LookupFuelFlowFactor(0.0), factor) << mode;
    }
    // At the idle lever at FL350 the in-flight minimum idle is the FADEC's
    // flight idle (21.7 + 0.75 per cent), not an N1 near 30.
    core.SetEngineSelector(2);
    const double idle = core.PredictN1(0.0, 0.38, -55.0);
    EXPECT_GT(idle, 19.0);
    EXPECT_LT(idle, 22.45 + 0.5);
}

TEST(Trent700Predictions, PredictionsReadTheTablesAndKeepTheTemperature) {
    Trent700Engine core;
    rig::Block block;
    core.Initialise(0, 1.0, block.Data());
    // Lever 100 at 15 degrees: 13550 kg/h; N1 88 + 14 x 3550 / 5000.
    EXPECT_NEAR(core.PredictN1(100.0, 1.225, 15.0), 97.94, 1e-9);
    EnginePredictionRecord p{};
    core.GetPredictionRecord(p);
    EXPECT_NEAR(p.fuelFlow, 13550.0, 1e-9);
    EXPECT_EQ(p.lever, 100.0);
    const double epr = core.PredictEpr(100.0, 1.225, 15.0);
    EXPECT_DOUBLE_EQ(core.GetInputs().ambientTemperature, 15.0);
    EXPECT_GT(epr, 1.66);
    EXPECT_LT(epr, 1.69);
    core.GetPredictionRecord(p);
    EXPECT_EQ(p.epr, epr);
    EXPECT_EQ(p.fuelFlow, 13550.0);
}

TEST(Trent700BadInput, BadAirDataAndLeversKeepTheCoreFinite) {
    struct Case {
        const char* what;
        void (*spoil)(EngineInputRecord&);
    };
    const Case cases[] = {
        {"density NaN", [](EngineInputRecord& in) { in.airDensity = NAN; }},
        {"density negative", [](EngineInputRecord& in) { in.airDensity = -1.0; }},
        {"temperature NaN", [](EngineInputRecord& in) { in.ambientTemperature = NAN; }},
        {"temperature absurd", [](EngineInputRecord& in) { in.ambientTemperature = -1e6; }},
        {"airspeed NaN", [](EngineInputRecord& in) { in.trueAirspeed = NAN; }},
        {"airspeed negative", [](EngineInputRecord& in) { in.trueAirspeed = -50.0; }},
        {"altitude infinite", [](EngineInputRecord& in) { in.altitude = INFINITY; }},
        {"lever NaN", [](EngineInputRecord& in) { in.leverDemand = NAN; }},
        {"lever far beyond", [](EngineInputRecord& in) { in.leverDemand = 1e9; }},
        {"lever far below", [](EngineInputRecord& in) { in.leverDemand = -1e9; }},
        {"limits NaN", [](EngineInputRecord& in) { in.eprLimit = in.n1Limit = NAN; }},
    };
    for (const Case& c : cases) {
        Rig r;
        StartToIdle(r);
        c.spoil(r.in);
        r.SetCalibratedAirspeed(NAN);
        r.Run(20.0);
        const double values[] = {r.out.n1, r.out.n2, r.out.n3, r.out.egt, r.out.epr, r.out.fuelFlow, r.out.thrust,
                                 r.out.oilPressure, r.out.oilTemperature};
        for (double v : values) EXPECT_TRUE(std::isfinite(v)) << c.what;
        EXPECT_GE(r.out.thrust, 0.0) << c.what;
        EXPECT_LE(r.out.n1, 98.7) << c.what;
        WindmillRecord w{};
        r.core.GetWindmillRecord(w);
        EXPECT_EQ(w.envelopeState, 0) << c.what;  // no air data is still air
    }
    // A step of no time or no number changes nothing.
    Rig r;
    StartToIdle(r);
    const EngineOutputRecord before = r.out;
    r.Step(NAN);
    r.Step(0.0);
    r.Step(-1.0);
    EXPECT_EQ(r.out.n1, before.n1);
    EXPECT_EQ(r.out.egt, before.egt);
}

}  // namespace
