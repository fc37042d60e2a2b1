// The FADEC of each engine on its own over a real block: power supply and
// power hold, operating mode, thrust limits and the thrust command, bus 3
// outputs, over-limit confirmation, the EGT monitor and reverse permission.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AdiruOutputFields.h"
#include "AirDataArea.h"
#include "ArincBusArea.h"
#include "AutoThrustFields.h"
#include "EnginePanelFields.h"
#include "EngineTypeWord.h"
#include "GenericSimBlockFixture.h"
#include "KTP0001_02_ArincBus.h"
#include "ThrottleBoxOut.h"
#include "ThrustLimitFields.h"
#include "Z26_Eiu.h"
#include "Z26_EnginesOut.h"
#include "Z26_Fadec.h"
#include "Z26_FadecOut.h"

namespace {

// Runs the two FADECs on a simulated block with no engine model behind them. A test writes what
// the neighbours would supply (EIU discretes, ADIRU bytes, levers, air data, core speeds),
// advances time in steps of 1/30 s, and checks the getters, the block's output area or the signals
// on bus 3. Block fields and the per-engine output records are separate inputs, so a running core
// has to be written to both. FADEC state such as timers, mode and confirmations builds up over the
// steps, so tests that need a cold start for each case rebuild the fixture inside their loop.
constexpr double kStep = 2.0 / 60.0;
constexpr std::size_t kAmbientTemperature = AirDataArea::kOffset + offsetof(AirDataRecord, staticTemperatureC);
constexpr std::size_t kSecondTemperature = AirDataArea::kOffset + offsetof(AirDataRecord, totalTemperatureC);

class FadecTest : public testsupport::GenericSimBlockTest {
protected:
    FadecTest() : GenericSimBlockTest("fadec") {}
    // The type and the sea-level standard day (101325 Pa, 1.225 kg/m3, 15 degrees) are in the
    // block before the FADECs are built over it. Tests change the type afterwards with Type().
    void SetUp() override {
        GenericSimBlockTest::SetUp();
        Type(EngineTypeWord::kTrent700);
        Set<double>(AirDataArea::kStaticPressure, 101325.0);
        Set<double>(AirDataArea::kDensity, 1.225);
        Set<double>(kAmbientTemperature, 15.0);
        Set<double>(kSecondTemperature, 15.0);
        for (int e = 0; e < 2; ++e) fadec_[e] = std::make_unique<Z26_Fadec>(e, block_);
        bus_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block_, 3));
    }
    // The bus and the FADECs were built over the block, so they go before the base class tears it
    // down.
    void TearDown() override {
        bus_.reset();
        for (auto& f : fadec_) f.reset();
        GenericSimBlockTest::TearDown();
    }
    void Type(std::int32_t type) { Set<std::int32_t>(EngineTypeWord::kOffset, type); }
    // The EIU output record: powered with both supplies, on ground, IGN START.
    void Eiu(int e, bool supplied, bool ignStart, bool onGround = true) {
        Set<std::uint8_t>(Z26_Eiu::Field(e, Z26_Eiu::kPowered), 1);
        Set<std::uint8_t>(Z26_Eiu::Field(e, Z26_Eiu::kSupply1), supplied);
        Set<std::uint8_t>(Z26_Eiu::Field(e, Z26_Eiu::kSupply2), supplied);
        Set<std::uint8_t>(Z26_Eiu::Field(e, Z26_Eiu::kIgnStart), ignStart);
        Set<std::uint8_t>(Z26_Eiu::Field(e, Z26_Eiu::kOnGround), onGround);
    }
    // A running core as the FADEC reads it: the output record and the block.
    void Running(int e, double n1, double n3) {
        out_[e].engineState = kRunning;
        out_[e].n1 = n1;
        out_[e].n2 = n3;
        out_[e].n3 = n3;
        out_[e].epr = 1.2;
        out_[e].egt = 600.0;
        out_[e].oilPressure = 3.0;
        out_[e].oilTemperature = 80.0;
        // Process gets the output record as an argument, while the power and reverse tests set the
        // core speeds only in this block area. Both must agree for a consistent running engine.
        EngineOutputArea& a = *engines_out::OutputArea(block_, e);
        a.n1 = n1;
        a.n2 = a.n3 = n3;
        a.running = 1;
    }
    // One engines step of the FADEC as the Trent driver runs it.
    void Step(int e) {
        Z26_Fadec& f = *fadec_[e];
        // The limits, the command and the start logic follow in this order within one step.
        // UpdateStart belongs to the Trent 700 alone; the other types go straight to Process.
        f.UpdateInputs(out_[e].n1, out_[e].epr, kStep);
        f.UpdateThrustCommand();
        if (GetField<std::int32_t>(block_, EngineTypeWord::kOffset) == EngineTypeWord::kTrent700)
            f.UpdateStart(kStep, valve_[e]);
        f.Process(kStep, out_[e]);
        f.WriteStartOutputs(start_[e]);
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest step count, so a quotient just under a whole number
        // loses no step: 0.1 s gives 3 steps and 299.9 s gives 8997.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
            Step(0);
            Step(1);
        }
    }
    bool Powered(int e) { return fadec_fields::OutputArea(block_, e)->limit.powered != 0; }
    // Each engine is its own source on the bus. The signals used here are 60 for N1, 61 for N2, 62
    // for EGT and 72 for EPR.
    const ArincSourceRecord& Signal(int e, int signal) { return bus_->GetSourceEntry(Z26_Fadec::kLri0 + e, signal, e); }

    std::unique_ptr<Z26_Fadec> fadec_[2];
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    // These arrays are not cleared by SetUp, so a test that calls TearDown and SetUp in a loop
    // still carries the last case's values until it writes them again.
    EngineOutputRecord out_[2] = {};
    StartValveRecord valve_[2] = {};
    StartAirArea start_[2] = {};
};

// The hold counts from the loss of the start selection, with the supplies still on. The checks
// fall at 299.9, 300.1 and 302.1 s, so each engine's limit is bracketed and the 2 s between them
// shows.
TEST_F(FadecTest, PowerIsHeld300SecondsForEngine1And302ForEngine2) {
    for (int e = 0; e < 2; ++e) Eiu(e, true, true);
    Run(1.0);
    ASSERT_TRUE(Powered(0) && Powered(1));
    for (int e = 0; e < 2; ++e) Eiu(e, true, false);  // start selection off, supplies stay
    Run(299.9);
    EXPECT_TRUE(Powered(0));
    Run(0.2);
    EXPECT_FALSE(Powered(0));
    EXPECT_TRUE(Powered(1));
    Run(2.0);
    EXPECT_FALSE(Powered(1));
    EXPECT_FALSE(fadec_[1]->GetChannelA() || fadec_[1]->GetChannelB());
}

// No EIU supply is written, which leaves core speed as the one source of power. The limits are
// strict: 9.0 and 10.0 are not enough, 9.01 and 10.01 are. Type 7 stays unpowered even at 50.
TEST_F(FadecTest, SelfPoweredOnlyAboveItsCoreSpeed) {
    struct Case {
        std::int32_t type;
        double speed;  // N3 for the Trent 700, N2 for the others
        bool powered;
    };
    for (const Case& c : {Case{EngineTypeWord::kTrent700, 9.0, false}, Case{EngineTypeWord::kTrent700, 9.01, true},
                          Case{EngineTypeWord::kCf6, 10.0, false}, Case{EngineTypeWord::kPw4000, 10.01, true},
                          Case{7, 50.0, false}}) {
        // Packs type and speed into one number for the failure message: type 7 at 50.0 shows as
        // 750.
        SCOPED_TRACE(c.type * 100 + c.speed);
        TearDown();
        SetUp();
        Type(c.type);
        EngineOutputArea& a = *engines_out::OutputArea(block_, 0);
        // Both spools get the same speed, so a case holds whichever of them its type reads.
        a.n2 = a.n3 = c.speed;
        Step(0);
        EXPECT_EQ(Powered(0), c.powered);
        // The fire push-button takes the power whatever keeps it.
        Set<std::uint8_t>(engine_panel_fields::kFirePushButton, 1);
        Step(0);
        EXPECT_FALSE(Powered(0));
    }
}

TEST_F(FadecTest, OperatingModeFollowsTheTypeTheAdirusAndTheN1ModeButton) {
    struct Case {
        std::int32_t type;
        std::int32_t withoutAdiru;
        std::int32_t withAdiru;
    };
    for (const Case& c : {Case{EngineTypeWord::kTrent700, 1, 0}, Case{EngineTypeWord::kPw4000, 1, 0},
                          Case{EngineTypeWord::kCf6, 3, 3}}) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        Type(c.type);
        Eiu(0, true, true);
        Step(0);
        EXPECT_EQ(fadec_[0]->GetOperatingMode(), c.withoutAdiru);
        // One transmitting ADIRU is enough. This test uses index 1, the later ones index 0.
        Set<std::uint8_t>(adiru_output_fields::Transmitting(1), 1);
        Step(0);  // the ADIRU bytes are read at the end of the step
        EXPECT_EQ(fadec_[0]->GetOperatingMode(), c.withoutAdiru);
        Step(0);
        EXPECT_EQ(fadec_[0]->GetOperatingMode(), c.withAdiru);
        EXPECT_EQ(fadec_fields::OutputArea(block_, 0)->operatingMode, c.withAdiru);
        // The button acts within the step that follows, unlike the ADIRU byte, which needs two. It
        // takes the Trent 700 and PW4000 from mode 0 back to 1; the CF6 is in mode 3 throughout.
        Set<std::uint8_t>(engine_panel_fields::kN1Mode, 1);
        Step(0);
        EXPECT_EQ(fadec_[0]->GetOperatingMode(), c.type == EngineTypeWord::kCf6 ? 3 : 1);
    }
}

TEST_F(FadecTest, TogaAtSeaLevelAndTheBleedCorrection) {
    Eiu(0, true, true);
    Set<std::int32_t>(autothrust_fields::LimitDetent(0), 5);
    Set<std::int32_t>(autothrust_fields::LimitDetent(1), 5);
    Set<std::uint8_t>(engine_panel_fields::kBleed1, 1);
    Step(0);
    const ThrustLimitRecord& r = fadec_[0]->GetLimitRecord();
    EXPECT_NEAR(r.togaEpr, 1.570, 1e-9);
    // 15 degrees lies 7/8 of the way from 8 to 16, so the limit is 85.0 + 0.875 * 1.2 = 86.05.
    EXPECT_NEAR(r.togaN1, 86.05, 1e-9);  // 85.0 at 8 and 86.2 at 16 degrees
    EXPECT_STREQ(r.name, "TOGA");
    EXPECT_NEAR(r.correctedTogaEpr, 1.570, 1e-9);
    // With the byte at 0 the corrected limits drop by 0.008 EPR and 0.4 N1. The current limit
    // drops too, because limit detent 5 selects TOGA.
    Set<std::uint8_t>(engine_panel_fields::kBleed1, 0);
    Step(0);
    EXPECT_NEAR(fadec_[0]->GetLimitRecord().correctedTogaEpr, 1.570 - 0.008, 1e-9);
    EXPECT_NEAR(fadec_[0]->GetLimitRecord().currentEpr, 1.570 - 0.008, 1e-9);
    EXPECT_NEAR(fadec_[0]->GetLimitRecord().correctedTogaN1, 86.05 - 0.4, 1e-9);
}

TEST_F(FadecTest, LimitsOfEveryTypeIncludeFlexAndTheDeratedClimbs) {
    // At 4000 ft, 20 degrees, flex temperature 50, on ground in EPR mode.
    Set<double>(AirDataArea::kOffset + offsetof(AirDataRecord, pressureAltitude), 4000.0 / 3.280839895);
    Set<double>(kAmbientTemperature, 20.0);
    Set<std::int16_t>(thrust_limit_fields::kFlexTemperature, 50);
    // The same FADEC runs through all three types without a rebuild, so one step after a type
    // change must already give the new type's limits.
    for (std::int32_t type : {EngineTypeWord::kTrent700, EngineTypeWord::kCf6, EngineTypeWord::kPw4000}) {
        SCOPED_TRACE(type);
        Type(type);
        Eiu(0, true, true);
        Step(0);
        const ThrustLimitRecord& r = fadec_[0]->GetLimitRecord();
        EXPECT_LT(r.flexEpr, r.togaEpr);
        EXPECT_GT(r.flexEpr, r.climbEpr - 0.05);
        EXPECT_LT(r.flexN1, r.togaN1);
        // The derated climbs blend from a fixed value at sea level to the full climb limit at
        // 25000 ft. At 4000 ft f is 0.16, so derate 1 is 0.84 * 1.38 + 0.16 * climbEpr.
        const double f = 4000.0 / 25000.0;
        EXPECT_NEAR(r.derate1Epr, (1.0 - f) * 1.38 + f * r.climbEpr, 1e-9);
        EXPECT_NEAR(r.derate2N1, (1.0 - f) * 71.0 + f * r.climbN1, 1e-9);
        EXPECT_DOUBLE_EQ(r.togaEprHold, r.togaEpr);  // below 8000 ft the hold follows
        EXPECT_DOUBLE_EQ(r.flexTemperature, 50.0);
    }
}

// Limit detent 4 gives FLEX when a flex temperature is armed and MCT otherwise. Both ends are
// excluded: 2 and 99 give MCT, 3 and 98 give FLEX.
TEST_F(FadecTest, FlexArmsOnlyStrictlyBetween2And99) {
    for (std::int16_t t : {2, 3, 98, 99}) {
        SCOPED_TRACE(t);
        Set<std::int16_t>(thrust_limit_fields::kFlexTemperature, t);
        Set<std::int32_t>(autothrust_fields::LimitDetent(1), 4);
        Eiu(0, true, true);
        Set<std::uint8_t>(adiru_output_fields::Transmitting(0), 1);
        // The ADIRU byte is picked up at the end of the first step and changes the mode in the
        // second; the third runs with the mode settled.
        Step(0);
        Step(0);
        Step(0);
        EXPECT_EQ(fadec_[0]->GetLimitIndex(), t == 3 || t == 98 ? Z26_Fadec::kFlex : Z26_Fadec::kMct);
    }
}

TEST_F(FadecTest, LeverCommandInterpolatesBetweenTheDetents) {
    Eiu(0, true, true);
    Set<std::uint8_t>(adiru_output_fields::Transmitting(0), 1);
    Set<std::int32_t>(autothrust_fields::LimitDetent(1), 5);
    Step(0);
    Step(0);
    ASSERT_FALSE(fadec_[0]->IsN1Mode());
    // A copy, not a reference, so the expected commands below keep the limits of this moment.
    const ThrustLimitRecord r = fadec_[0]->GetLimitRecord();
    struct Case {
        double lever;
        std::int32_t detent;
        double command;
        std::int32_t upperLimit;
    };
    // The lever scale has climb at 60, MCT at 80 and TOGA at 100, linear between them, with EPR
    // 1.0 at 0 and in reverse. Lever 99 gives (99 - 80) / 20 = 0.95 of the way from MCT to TOGA,
    // even in the TOGA detent. The last column is the limit closing the lever's segment: 0 idle, 1
    // climb, 2 MCT, 3 TOGA.
    for (const Case& c : {Case{99.0, lever_fields::kToga, r.mctEpr + 0.95 * (r.togaEpr - r.mctEpr), 3},
                          Case{100.0, lever_fields::kToga, r.togaEpr, 3},
                          Case{90.0, lever_fields::kMctToToga, 0.5 * (r.mctEpr + r.togaEpr), 3},
                          Case{80.0, lever_fields::kMct, r.mctEpr, 2},
                          Case{70.0, lever_fields::kClimbToMct, 0.5 * (r.climbEpr + r.mctEpr), 2},
                          Case{30.0, lever_fields::kIdleToClimb, 0.5 * (r.climbEpr - 1.0) + 1.0, 1},
                          Case{0.0, lever_fields::kIdle, 1.0, 0}, Case{-30.0, lever_fields::kFullReverse, 1.0, 0}}) {
        SCOPED_TRACE(c.lever);
        for (int e = 0; e < 2; ++e) {
            lever_fields::Area(block_, e)->rawInput = c.lever;
            Set<std::int32_t>(lever_fields::Detent(e), c.detent);
        }
        // Called alone, without a full step, so the limits copied above are not computed again
        // between cases.
        fadec_[0]->UpdateThrustCommand();
        EXPECT_NEAR(fadec_[0]->GetEprCommand(), c.command, 1e-9);
        EXPECT_EQ(fadec_[0]->GetUpperLimitWord(), c.upperLimit);
    }
}

TEST_F(FadecTest, LeverServoFindsTheCommandedEprOnTheReferenceCore) {
    Eiu(0, true, true);
    Set<std::uint8_t>(adiru_output_fields::Transmitting(0), 1);
    Set<std::int32_t>(autothrust_fields::LimitDetent(1), 5);
    for (int e = 0; e < 2; ++e) {
        lever_fields::Area(block_, e)->rawInput = 100.0;
        Set<std::int32_t>(lever_fields::Detent(e), lever_fields::kToga);
    }
    // 200 steps are about 6.7 s, the time the servo is given to bring the predicted EPR within
    // 0.002 of the command.
    for (int i = 0; i < 200; ++i) Step(0);
    EXPECT_NEAR(fadec_[0]->GetPredictedEpr(), fadec_[0]->GetEprCommand(), 0.002);
    EXPECT_GT(fadec_[0]->GetThrustCommandLever(), 50.0);
    EXPECT_LE(fadec_[0]->GetThrustCommandLever(), 100.0);
    EXPECT_DOUBLE_EQ(fadec_[0]->GetThrustLeverCommand(false), fadec_[0]->GetThrustCommandLever());
    // The full-thrust byte overrides the servo's lever at the next call, with no step in between.
    Set<std::uint8_t>(autothrust_fields::kFullThrust1, 1);
    EXPECT_DOUBLE_EQ(fadec_[0]->GetThrustLeverCommand(false), 100.0);
}

TEST_F(FadecTest, N1SignalTurnsValidAtItsDelayAfterPowerUp) {
    // Powered time counts up from -1.0 s (engine 1) and -0.5 s (engine 2); N1 is valid beyond 1.8 s.
    for (int e = 0; e < 2; ++e) Eiu(e, true, true);
    const double validAt[2] = {2.8, 2.3};
    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(e);
        double t = 0.0;
        // The 5 s bound ends the loop if the signal never turns valid, and the check below then
        // fails instead of the test hanging.
        while (!Signal(e, 60).valid && t < 5.0) {
            Step(e);
            t += kStep;
        }
        // Engine 1 needs 1.0 + 1.8 = 2.8 s and engine 2 0.5 + 1.8 = 2.3 s. The tolerance accepts
        // up to two steps beyond that, since the limit must be exceeded and not just reached.
        EXPECT_NEAR(t, validAt[e] + kStep, kStep + 1e-9);
    }
}

TEST_F(FadecTest, N1OverLimitIsConfirmedAfterTwoSecondsUntilBelow97) {
    Eiu(0, true, true);
    Running(0, 50.0, 90.0);
    Run(1.0);
    Running(0, 99.5, 90.0);
    // The two loops look at about 1.9 s and 2.1 s, either side of the 2 s confirmation. A
    // confirmed over-limit shows as SSM 0, a normal signal as 17.
    for (double t = 0.0; t < 1.9; t += kStep) Step(0);
    EXPECT_NE(Signal(0, 60).ssm, 0);
    for (double t = 0.0; t < 0.2; t += kStep) Step(0);
    EXPECT_EQ(Signal(0, 60).ssm, 0);
    EXPECT_FLOAT_EQ(GetField<float>(block_, fadec_fields::kLimitBlockValues + offsetof(LimitBlockValues, n1Output)), 99.5f);
    EXPECT_TRUE(Bytes()[fadec_fields::Field(0, offsetof(FadecOutputArea, fwc) + fwc_discrete::kN1Confirmed)]);
    Running(0, 97.0, 90.0);
    Step(0);
    EXPECT_EQ(Signal(0, 60).ssm, 0);  // not below 97 yet
    Running(0, 96.9, 90.0);
    Step(0);
    EXPECT_EQ(Signal(0, 60).ssm, 17);
}

TEST_F(FadecTest, Pw4000N2IsConfirmedOnlyAboveTheCf6Threshold) {
    Type(EngineTypeWord::kPw4000);
    Eiu(0, true, true);
    // A normal high-power N2 for this type must not confirm, even when held for 10 s, five times
    // the confirmation time.
    Running(0, 86.0, 93.8);  // N2 at EPR 1.57
    Run(10.0);
    EXPECT_EQ(Signal(0, 61).ssm, 17);
    Running(0, 86.0, 98.5);
    Run(2.5);
    EXPECT_EQ(Signal(0, 61).ssm, 0);
    // Engine 1 publishes N2 0.4 to 0.6 above the core's: reset below 96.3 published.
    Running(0, 86.0, 96.0);
    // The reset compares the published value, noise included: a core at 96.0 is published at 96.4
    // or more and stays confirmed, while 95.5 gives at most 96.1 and clears.
    Run(0.1);
    EXPECT_EQ(Signal(0, 61).ssm, 0);
    Running(0, 86.0, 95.5);
    Run(0.1);
    EXPECT_EQ(Signal(0, 61).ssm, 17);
}

// In flight phases 2 and 7 the state stays 1 however long the EGT is high. In phase 0 it goes to 5
// at once and to 3 after 20 s.
TEST_F(FadecTest, EgtAboveAmberTimesOutToOverLimitUnlessInhibited) {
    struct Case {
        std::int32_t phase;
        std::int32_t first, after20s;
    };
    for (const Case& c : {Case{0, 5, 3}, Case{2, 1, 1}, Case{7, 1, 1}}) {
        SCOPED_TRACE(c.phase);
        TearDown();
        SetUp();
        Set<std::int32_t>(thrust_limit_fields::kFlightPhase, c.phase);
        Eiu(0, true, true);
        // Also puts the EGT back to 600, which the previous case left at 910 in the output record.
        Running(0, 85.0, 95.0);
        Run(1.0);
        out_[0].egt = 910.0;
        Step(0);
        EXPECT_EQ(fadec_[0]->GetEgtState(), c.first);
        // With the single step above this makes about 19.83 s over amber; the next 0.3 s carries
        // it past 20 s.
        Run(19.8);
        EXPECT_EQ(fadec_[0]->GetEgtState(), c.first);
        Run(0.3);
        EXPECT_EQ(fadec_[0]->GetEgtState(), c.after20s);
        EXPECT_EQ(GetField<std::int32_t>(block_, fadec_fields::kEgtState), c.after20s);
    }
}

TEST_F(FadecTest, NoiseIsOppositeOnTheTwoEnginesAndAbsentWhenStopped) {
    for (int e = 0; e < 2; ++e) {
        Eiu(e, true, true);
        Running(e, 60.0, 80.0);
    }
    // Longer than the 2.8 s that engine 1's N1 signal needs to turn valid after power-up.
    Run(3.0);
    // N2: +0.5 on engine 1 and -0.5 on engine 2, each with a drifting offset within 0.1.
    const double n2Noise0 = Signal(0, 61).GetDouble() - out_[0].n2;
    const double n2Noise1 = Signal(1, 61).GetDouble() - out_[1].n2;
    EXPECT_NEAR(n2Noise0, 0.5, 0.1 + 1e-9);
    EXPECT_NEAR(n2Noise1, -0.5, 0.1 + 1e-9);
    EXPECT_LE(std::fabs(Signal(0, 72).GetDouble() - out_[0].epr), 0.0015 + 1e-12);
    // Once the engine state leaves running, the bus must carry the core's values exactly, hence
    // the equality checks without a tolerance.
    for (int e = 0; e < 2; ++e) out_[e].engineState = kStopping;
    Run(0.1);
    EXPECT_DOUBLE_EQ(Signal(0, 72).GetDouble(), out_[0].epr);
    EXPECT_DOUBLE_EQ(Signal(1, 62).GetDouble(), out_[1].egt);
}

TEST_F(FadecTest, ReverseIsPermittedOnlyPoweredAtIdleOnGroundAndTurning) {
    struct Case {
        bool supplied, atIdle, onGround;
        double n3;
        const char* text;
    };
    // The unpowered case needs an N3 below 9, or the Trent 700 would power itself. Its N3 also
    // fails the 50% check, which shows that missing power is reported first. The next three cases
    // each break one condition, and 50.0 itself is accepted.
    for (const Case& c : {Case{false, true, true, 5.0, "NO FADEC PWR"}, Case{true, false, true, 60.0, "TLA NOT AT IDLE"},
                          Case{true, true, false, 60.0, "NOT WOW"}, Case{true, true, true, 49.9, "N3 < 50%"},
                          Case{true, true, true, 50.0, "INHB VLV OPEN"}}) {
        SCOPED_TRACE(c.text);
        TearDown();
        SetUp();
        Eiu(0, c.supplied, c.supplied, c.onGround);
        lever_fields::Area(block_, 0)->atIdle = c.atIdle;
        engines_out::OutputArea(block_, 0)->n3 = c.n3;
        Step(0);
        EXPECT_EQ(fadec_[0]->IsReversePermitted(), std::string(c.text) == "INHB VLV OPEN");
        EXPECT_STREQ(fadec_[0]->GetReversePermissionText(), c.text);
    }
}

}  // namespace
