// Engine starts through the engines model, as a crew makes them at the gate:
// power, fuel, APU bleed, IGN START, then both masters on.
#include <gtest/gtest.h>

#include <cstdio>

#include "EnginesRig.h"
#include "KTP0001_02_Engines.h"
#include "Z26_Fadec.h"

namespace {

class EngineStartTest : public rig::EnginesTest {
protected:
    bool BothRunning() { return Status(0).engineState == kRunning && Status(1).engineState == kRunning; }
    void MastersOn() {
        Master(0, true);
        Master(1, true);
    }
};

struct StartCase {
    std::int32_t type;
    double timeOut;  // s, the start time-out of the type
};

TEST_F(EngineStartTest, EachTypeRunsBeforeItsTimeOutAndSettlesAtIdle) {
    for (const StartCase& c : {StartCase{EngineTypeWord::kTrent700, 90.0}, StartCase{EngineTypeWord::kCf6, 70.0},
                               StartCase{EngineTypeWord::kPw4000, 70.0}}) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        Type(c.type);
        ReadyToStart();
        Run(2.0);
        EXPECT_EQ(Status(0).engineState, kStopping);
        MastersOn();
        const double start = time_;
        ASSERT_TRUE(RunUntil(c.timeOut, [&] { return BothRunning(); }));
        std::printf("type %d: both RUNNING %.1f s after the masters\n", c.type, time_ - start);
        Run(40.0);
        for (int e = 0; e < 2; ++e) {
            EXPECT_EQ(Status(e).engineState, kRunning);
            EXPECT_STREQ(Status(e).stateText, "RUNNING");
            EXPECT_NEAR(Out(e).n1, 22.5, 2.5);  // idle
            EXPECT_GT(Out(e).egt, 300.0);
            EXPECT_LT(Out(e).egt, 500.0);
            EXPECT_GT(Out(e).fuelFlow, 300.0);
            EXPECT_LT(Out(e).thrust, 20000.0);
            EXPECT_TRUE(Out(e).running);
        }
        // The FADEC holds its engine at idle: no start fault, the start logic done.
        FadecStartState s{};
        Container().GetFadec(0).GetStartRecord(s);
        EXPECT_FALSE(s.abort);
        EXPECT_FALSE(Fadec(0).faultLamp);
    }
}

TEST_F(EngineStartTest, NoTypeLightsWithoutFuel) {
    for (std::int32_t type : {EngineTypeWord::kTrent700, EngineTypeWord::kCf6, EngineTypeWord::kPw4000}) {
        SCOPED_TRACE(type);
        TearDown();
        SetUp();
        Type(type);
        ReadyToStart();
        Fuel(false);
        MastersOn();
        Run(120.0);
        for (int e = 0; e < 2; ++e) {
            EXPECT_NE(Status(e).engineState, kRunning);
            EXPECT_DOUBLE_EQ(Out(e).fuelFlow, 0.0);
            EXPECT_LT(Out(e).egt, 100.0);
        }
    }
}

TEST_F(EngineStartTest, HotTrentDryCranksUntilItsEgtHasCooled) {
    ReadyToStart();
    MastersOn();
    // A hot engine: 120 degrees for the first 40 s of the start (the block
    // value the start logic reads), then cooled to 80.
    bool fuelWhileHot = false, ignitionWhileHot = false, cranked = false;
    for (int i = 0; i < 60 * 150 && Status(0).engineState != kRunning; ++i) {
        const bool hot = time_ < 40.0;
        if (time_ < 41.0) Out(0).egt = hot ? 120.0 : 80.0;
        Step();
        FadecStartState s{};
        Container().GetFadec(0).GetStartRecord(s);
        if (!hot) continue;
        fuelWhileHot |= s.fuelOn != 0;
        ignitionWhileHot |= Fadec(0).ignitorAAvailable || Fadec(0).ignitorBAvailable;
        cranked |= s.egtCoolingCrank && Out(0).n3 > 28.0;  // fast enough for fuel, yet none
    }
    EXPECT_TRUE(cranked);
    EXPECT_FALSE(fuelWhileHot);
    EXPECT_FALSE(ignitionWhileHot);
    EXPECT_EQ(Status(0).engineState, kRunning) << "after " << time_ << " s";
}

}  // namespace
