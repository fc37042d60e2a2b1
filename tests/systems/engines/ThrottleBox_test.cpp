// The throttle box over a real block: lever angles from the cockpit inputs,
// detents, who drives the levers, the autothrust hold and the reposition
// handshake.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AutoThrustFields.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "GenericSimBlockFixture.h"
#include "JoystickLeverFields.h"
#include "ThrottleBox.h"
#include "ThrottleBoxOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

namespace {

using namespace joystick_lever_fields;
// The box is stepped here with 4/60 s, the same step it gets from the scheduler in the engines
// rig. The expected angles and times below are worked out from it.
constexpr double kStep = 4.0 / 60.0;
constexpr std::size_t kTrimByte = GenericBlock::kFlightModelOutputArea + offsetof(FlightModelOutputArea, throttleTrim);
constexpr std::size_t kTrimRate = GenericBlock::kFlightModelOutputArea + offsetof(FlightModelOutputArea, throttleTrimValue);
// Read as a 16-bit word: 1 while the box is ready for the reposition, 0 while it is not.
constexpr std::size_t kReady = GenericBlock::ResetAckWord(ThrottleBox::kResetAckRecord);

// Each test writes input fields into the block, steps the box and reads the lever areas back. The
// box gets its inputs only through the block, so a field set once stays in force for later steps
// until a test or the box overwrites it.
class ThrottleBoxTest : public testsupport::GenericSimBlockTest {
protected:
    ThrottleBoxTest() : GenericSimBlockTest("tbox") {}
    void SetUp() override {
        GenericSimBlockTest::SetUp();
        // The box is built on block_, so the base fixture sets up first, and TearDown releases the
        // box before the base.
        box_ = std::make_unique<ThrottleBox>(block_);
        box_->Initialise();
    }
    void TearDown() override {
        box_.reset();
        GenericSimBlockTest::TearDown();
    }
    void Cockpit(double v0, double v1) {
        Set<double>(CockpitLever(0), v0);
        Set<double>(CockpitLever(1), v1);
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) box_->Iterate(kStep);
    }
    double Tla(int e) { return lever_fields::Area(block_, e)->angle; }
    std::int32_t Detent(int e) { return GetField<std::int32_t>(block_, lever_fields::Detent(e)); }

    std::unique_ptr<ThrottleBox> box_;
};

// The stops checked here, 0 and 100, are the limits at which the later tests expect a trimmed or
// autothrust-driven lever to end.
TEST_F(ThrottleBoxTest, ConstructionTakesPartInTheRepositionAndStopsTheLevers) {
    EXPECT_EQ(Byte(3650), 1);
    EXPECT_DOUBLE_EQ(lever_fields::Area(block_, 1)->upperStop, 100.0);
    EXPECT_DOUBLE_EQ(lever_fields::Area(block_, 1)->lowerStop, 0.0);
}

TEST_F(ThrottleBoxTest, CockpitInputGivesTheLeverAngle) {
    struct Case {
        double input, tla;
    };
    // The pairs 59.9/60.0 and 98.9/99.0 straddle the two edges. Below 60 the angle is the input,
    // from 60 it jumps to 80, and from 99 it is 100. Negative input is held at 0, while rawInput
    // keeps -5.0 as it came.
    for (const Case& c : {Case{59.9, 59.9}, Case{60.0, 80.0}, Case{98.9, 80.0}, Case{99.0, 100.0}, Case{-5.0, 0.0},
                          Case{30.0, 30.0}}) {
        SCOPED_TRACE(c.input);
        Cockpit(c.input, c.input);
        Step();
        EXPECT_DOUBLE_EQ(Tla(0), c.tla);
        EXPECT_DOUBLE_EQ(Tla(1), c.tla);
        EXPECT_DOUBLE_EQ(lever_fields::Area(block_, 0)->rawInput, c.input);
    }
}

TEST_F(ThrottleBoxTest, RawInputGivesTheDetent) {
    struct Case {
        double raw;
        std::int32_t detent;
    };
    // The detent comes from the raw input, not from the angle: an input of 60.0 has the angle 80
    // but detent 6, and 81.0 has detent 4. The edge at 3 belongs to the lower detent, so 3.0 gives
    // 2 and 3.01 gives 3.
    for (const Case& c : {Case{3.0, 2}, Case{3.01, 3}, Case{81.0, 4}, Case{81.5, 8}, Case{100.5, 10}, Case{-20.0, 9},
                          Case{-30.0, 0}, Case{-10.0, 1}, Case{60.0, 6}, Case{70.0, 7}, Case{99.0, 5}}) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(ThrottleBox::DetentOf(c.raw), c.detent);
        Cockpit(c.raw, 0.0);
        Step();
        EXPECT_EQ(Detent(0), c.detent);
        // The idle flag has a strict limit: 3.0 is still in detent 2 but no longer counts as idle.
        EXPECT_EQ(lever_fields::Area(block_, 0)->atIdle, c.raw < 3.0);
    }
    EXPECT_EQ(Detent(1), 2);
}

// All four sources ask for the levers at once and are then taken away one by one from the
// strongest down, so each mode is seen winning over those below it.
TEST_F(ThrottleBoxTest, TrimBeatsAutothrustBeatsALeverSettingBeatsThePilot) {
    Cockpit(20.0, 20.0);
    Set<double>(GenericBlock::kLeverSetting, 45.0);
    Set<double>(autothrust_fields::LeverRate(0), 30.0);
    Set<double>(autothrust_fields::LeverRate(1), 30.0);
    // A FADEC position of 100 keeps the autothrust's stop out of the way. The second engine's
    // double lies 8 bytes after the first.
    Set<double>(fadec_fields::kLeverEquivalent, 100.0);
    Set<double>(fadec_fields::kLeverEquivalent + 8, 100.0);
    Set<double>(kTrimRate, -15.0);
    Set<std::uint8_t>(kTrimByte, 1);
    Set<std::uint8_t>(autothrust_fields::kEngaged, 1);
    Set<std::uint8_t>(GenericBlock::kLeverSettingRequest, 1);
    Step();
    EXPECT_EQ(box_->GetMode(), ThrottleBox::kTrim);
    EXPECT_DOUBLE_EQ(Tla(0), 0.0);  // trim rate down, held at the lower stop
    Set<std::uint8_t>(kTrimByte, 0);
    // Set again before the step so that the weaker request is surely pending when the autothrust
    // wins.
    Set<std::uint8_t>(GenericBlock::kLeverSettingRequest, 1);
    Step();
    EXPECT_EQ(box_->GetMode(), ThrottleBox::kAutothrust);
    // 30 x 4/60 = 2.0, counted from the 0 that the trim left. Coming from trim, the lever does not
    // jump to the FADEC position as it does when taken from the pilot.
    EXPECT_DOUBLE_EQ(Tla(0), 30.0 * kStep);
    Set<std::uint8_t>(autothrust_fields::kEngaged, 0);
    Set<std::uint8_t>(GenericBlock::kLeverSettingRequest, 1);
    Step();
    EXPECT_EQ(box_->GetMode(), ThrottleBox::kLeverSetting);
    EXPECT_DOUBLE_EQ(Tla(1), 45.0);
    // The setting is also written to the cockpit inputs, so they agree with the new angle when the
    // pilot has the levers again.
    EXPECT_DOUBLE_EQ(D(CockpitLever(1)), 45.0);
    EXPECT_EQ(Byte(GenericBlock::kLeverSettingRequest), 0);  // applied once
    Cockpit(10.0, 10.0);
    Step();
    EXPECT_EQ(box_->GetMode(), ThrottleBox::kPilot);
    EXPECT_DOUBLE_EQ(Tla(0), 10.0);
}

TEST_F(ThrottleBoxTest, AutothrustLeverStopsAtTheFadecPositionWithRateZero) {
    Set<std::uint8_t>(autothrust_fields::kEngaged, 1);
    Set<double>(autothrust_fields::LeverRate(0), 50.0);
    Set<double>(fadec_fields::kLeverEquivalent, 40.0);
    // Unlimited, 20 steps at 50 per second would move the lever by 66.7, so 40 can only come from
    // the stop.
    Step(20);
    EXPECT_DOUBLE_EQ(Tla(0), 40.0);
    EXPECT_DOUBLE_EQ(lever_fields::Area(block_, 0)->rate, 0.0);
    Set<std::uint8_t>(autothrust_fields::kFullThrust1, 1);  // the block's own stop then
    // From 40 the remaining 60 need 18 steps at 3.33 each; 40 steps leave ample margin to reach
    // the upper stop.
    Step(40);
    EXPECT_DOUBLE_EQ(Tla(0), 100.0);
}

// The thrust reduction: the levers pulled from TOGA to CL, the autothrust
// takes them in the next step. The engines ran at the FADEC's servo position
// while the levers were in a detent: the autothrust's lever starts there and
// then moves at its rate, where from the CL angle it first took the thrust
// down to the angle's.
TEST_F(ThrottleBoxTest, TheAutothrustTakesTheLeversFromThePilotAtTheFadecPosition) {
    // 87 lies apart from both pilot angles, 100 and 59.9, so the result shows which one the
    // autothrust started from: 87 - 0.4 = 86.6, against 59.5 from the lever.
    Set<double>(fadec_fields::kLeverEquivalent, 87.0);
    Set<double>(fadec_fields::kLeverEquivalent + 8, 87.0);
    Cockpit(100.0, 100.0);
    Step();
    Cockpit(59.9, 59.9);
    Step();
    ASSERT_DOUBLE_EQ(Tla(0), 59.9);
    Set<std::uint8_t>(autothrust_fields::kEngaged, 1);
    Set<double>(autothrust_fields::LeverRate(0), -6.0);
    Set<double>(autothrust_fields::LeverRate(1), -6.0);
    Step();
    EXPECT_DOUBLE_EQ(Tla(0), 87.0 - 6.0 * kStep);
    EXPECT_DOUBLE_EQ(Tla(1), 87.0 - 6.0 * kStep);
    // A takeover repeated in each step would give 86.6 again instead of 86.2.
    Step();
    EXPECT_DOUBLE_EQ(Tla(0), 87.0 - 12.0 * kStep) << "taken over once, then integrated";
}

TEST_F(ThrottleBoxTest, LeversStayWhereTheAutothrustLeftThemUntilThePilotMovesOne) {
    Cockpit(2.0, 2.0);
    Set<std::uint8_t>(autothrust_fields::kEngaged, 1);
    Set<double>(autothrust_fields::LeverRate(0), 60.0);
    Set<double>(autothrust_fields::LeverRate(1), 60.0);
    Set<double>(fadec_fields::kLeverEquivalent, 70.0);
    Set<double>(fadec_fields::kLeverEquivalent + 8, 70.0);
    // 60 per second is 4 per step, so 30 steps are more than enough to reach the stop at 70.
    Step(30);
    ASSERT_DOUBLE_EQ(Tla(0), 70.0);
    Set<std::uint8_t>(autothrust_fields::kEngaged, 0);  // snapshots 2.0 x 2.0 = 4.0
    // A move of 1.9 is too small to release the hold.
    Cockpit(3.9, 2.0);
    Step();
    EXPECT_DOUBLE_EQ(Tla(0), 70.0);
    EXPECT_EQ(lever_fields::Area(block_, 0)->hold, 1);
    Cockpit(2.0, 4.1);  // engine 2 moves by more than 2: it follows, engine 1 in the next step
    Step();
    EXPECT_DOUBLE_EQ(Tla(1), 4.1);
    EXPECT_DOUBLE_EQ(Tla(0), 70.0);
    // The release is shared: this lever gives up 70 for its input of 2.0 although that input is
    // back where it was at disengagement.
    Step();
    EXPECT_DOUBLE_EQ(Tla(0), 2.0);
    EXPECT_EQ(lever_fields::Area(block_, 0)->hold, 0);
}

TEST_F(ThrottleBoxTest, ReadyOnlyWhileBothN1WashoutsAreCloseToButNotAtZero) {
    Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 1);
    Step(50);  // N1 exactly 0 all along: a washout of exactly 0 is not settled
    EXPECT_EQ(GetField<std::uint16_t>(block_, kReady), 0);
    for (int e = 0; e < 2; ++e) engines_out::OutputArea(block_, e)->n1 = 20.0;
    Step();
    EXPECT_EQ(GetField<std::uint16_t>(block_, kReady), 0);  // a step of 20 % N1
    // Starts at 1 because the step that brought in the N1 change counts too. The limit of 300
    // steps, 20 s, ends the loop if ready never comes.
    int steps = 1;
    for (; steps < 300 && GetField<std::uint16_t>(block_, kReady) == 0; ++steps) Step();
    EXPECT_EQ(GetField<std::uint16_t>(block_, kReady), 1);
    EXPECT_NEAR(steps * kStep, 5.2, 0.3);  // 20 e^-t below 0.1 after 5.3 time constants of 1 s
    // Only one engine is disturbed, which is enough to withdraw ready.
    engines_out::OutputArea(block_, 1)->n1 = 40.0;
    Step();
    EXPECT_EQ(GetField<std::uint16_t>(block_, kReady), 0);
}

// A frozen step ignores the input of 50 and leaves the angle at 0. The first step after the freeze
// takes the input in full, without a ramp.
TEST_F(ThrottleBoxTest, FreezeStopsTheLevers) {
    Cockpit(50.0, 50.0);
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 1);
    Step();
    EXPECT_DOUBLE_EQ(Tla(0), 0.0);
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 0);
    Step();
    EXPECT_DOUBLE_EQ(Tla(0), 50.0);
}

TEST_F(ThrottleBoxTest, InputsThatAreNotNumbersHoldTheLastAngle) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Cockpit(40.0, 40.0);
    Step();
    // Each round passes the bad value through every way of driving a lever: cockpit input,
    // joystick, lever setting, autothrust, then trim.
    for (double bad : {nan, inf, -inf}) {
        SCOPED_TRACE(bad);
        Cockpit(bad, 40.0);
        Set<double>(JoystickLever(0), bad);
        Step();
        EXPECT_TRUE(std::isfinite(Tla(0)) && std::isfinite(lever_fields::Area(block_, 0)->rawInput));
        // Only NaN has to keep the last angle of 40. For the infinities the test asks no more than
        // a finite result.
        if (std::isnan(bad)) {
            EXPECT_DOUBLE_EQ(Tla(0), 40.0);
        }
        Set<std::uint8_t>(kJoystickLeverAssigned, 1);
        Step();
        EXPECT_TRUE(std::isfinite(Tla(0)));
        Set<std::uint8_t>(kJoystickLeverAssigned, 0);
        Set<double>(GenericBlock::kLeverSetting, bad);
        Set<std::uint8_t>(GenericBlock::kLeverSettingRequest, 1);
        Step();
        EXPECT_TRUE(std::isfinite(Tla(1)));
        // A bad setting must not reach the cockpit inputs, where it would come back as pilot
        // input.
        EXPECT_DOUBLE_EQ(D(CockpitLever(1)), 40.0);
        Set<std::uint8_t>(autothrust_fields::kEngaged, 1);
        // Rate and FADEC position are bad together, so neither the integration nor its stop has a
        // usable number.
        Set<double>(autothrust_fields::LeverRate(0), bad);
        Set<double>(fadec_fields::kLeverEquivalent, bad);
        Step();
        EXPECT_TRUE(std::isfinite(Tla(0)) && std::isfinite(lever_fields::Area(block_, 0)->rate));
        Set<std::uint8_t>(autothrust_fields::kEngaged, 0);
        Set<std::uint8_t>(kTrimByte, 1);
        Set<double>(kTrimRate, bad);
        Step();
        EXPECT_TRUE(std::isfinite(Tla(0)));
        Set<std::uint8_t>(kTrimByte, 0);
        // Puts a finite input back before the next bad value.
        Cockpit(40.0, 40.0);
        Step();
    }
}

}  // namespace
