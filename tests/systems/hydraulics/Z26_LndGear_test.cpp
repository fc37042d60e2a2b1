// The landing-gear model on a real block: ground forces, gear sequencing,
// brakes, autobrake, steering, push-back, outputs and bad input.
#include "TerrainOut.h"
#include "Z26_LndGear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "DebugPageArea.h"
#include "GearRig.h"
#include "Lgciu.h"
#include "Z26_Bscu.h"
#include "Z26_Uc.h"

namespace {

using namespace geartest;
using namespace undercarriage_fields;

// Two steps come first so that the five checks see a settled state. The height is held, so the
// struts do not move and the forces stay the same on each iteration. forceZ is negative when the
// ground pushes up. The rolling moment cancels between the sides, while the pitching moment does
// not.
TEST_F(GearTest, StrutsHoldTheAircraftAtFiveMetresWithTheirSpringsAlone) {
    Hold(5.0);
    Steps(2);
    for (int i = 0; i < 5; ++i) {
        gear_->Iterate(kHalfStep);
        for (std::size_t b : kOnGroundBytes) EXPECT_EQ(Byte(b), 1);
        EXPECT_NEAR(Forces().forceZ, -1189678.76, 1.0);
        EXPECT_NEAR(Forces().pitchingMoment, 244274.6, 1.0);
        EXPECT_NEAR(Forces().rollingMoment, 0.0, 1e-6);
        EXPECT_NEAR(Forces().forceX, 0.0, 1e-6);
    }
}

// Shows that contact depends on the gear position as well as on height: the same 5 m gives over a
// meganewton with the gear down and exactly zero with it up.
TEST_F(GearTest, ContactNeedsEachGearDownAndALeverUpOnTheGroundMovesNothing) {
    Hold(5.0);
    Set<std::uint8_t>(kGearLever, 1);
    // Long enough to expose a wrong retraction, since the slowest gear needs at most 15.5 s at
    // full green pressure.
    Run(20.0);
    EXPECT_TRUE(gear_->IsDown());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Data().gear[i].sequenceState, Lgciu::kDownLocked);
    EXPECT_LT(Forces().forceZ, -1e6);
    // Airborne the gear goes up; held at the same height again, nothing touches.
    Hold(10.0);
    // The lever is still up from the ground phase, so leaving the ground is enough to start the
    // retraction.
    Run(20.0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Data().gear[i].sequenceState, Lgciu::kUpLocked);
    Hold(5.0);
    Steps(2);
    EXPECT_EQ(Forces().forceZ, 0.0);
    for (std::size_t b : kOnGroundBytes) EXPECT_EQ(Byte(b), 0);
}

// Lever up in flight: seconds to each gear up-locked with its door shut.
TEST_F(GearTest, GearSequencingRetractsExtendsAndWatchesTheHydraulics) {
    // lockedBy is the upper end of a window 1.3 s wide, not an exact time. A nose value of 11.5
    // accepts anything above 10.2 s and up to 11.5 s.
    struct Case {
        const char* what;
        double green;       // bar
        bool coils;         // the isolation valve supplied
        bool gravity;       // gravity extension from up-locked
        bool leverUp;
        double lockedBy[3]; // s, nose, left, right; 0: never within the run
        // At 84 bar the left gear needs more than 35 s, so the 30 s disagree limit passes first,
        // and the flag is expected to be still set at the end of the run although all three gears
        // have locked by then. At full pressure the gears lock by 15.5 s and the flag stays clear.
        bool disagree;      // after the run
    };
    const Case cases[] = {
        {"retraction", kGreenFull, true, false, true, {11.5, 15.5, 13.5}, false},
        {"retraction at 84 bar", 84.0, true, false, true, {26.5, 36.5, 31.5}, true},
        {"extension, no coil", kGreenFull, false, false, false, {0.0, 0.0, 0.0}, true},
        {"gravity extension", 0.0, true, true, false, {7.0, 9.0, 8.0}, false},
    };
    for (const Case& c : cases) {
        Fresh();
        Hold(50.0);
        SetGreen(c.green);
        // The extension rows must begin from up-locked with the lever up. The 16 steps let the
        // model run in that state before the lever moves down, so the timing below starts from a
        // steady gear.
        if (!c.leverUp) {
            gear_->SetGearUpAndLocked();
            Set<std::uint8_t>(kGearLever, 1);
            Steps(16);
        }
        // All these bytes are cleared together so that no coil supply remains for the isolation
        // valve. Green pressure stays full in this row, which shows that pressure alone does not
        // move the gear.
        if (!c.coils) {
            for (std::size_t b : {56922, 56924}) Set<std::uint8_t>(b, 0);
            for (std::size_t b : kAdiru280) Set<std::uint8_t>(b, 0);
            Set<std::uint8_t>(56930, 0);
        }
        Set<std::uint8_t>(kGearLever, c.leverUp ? 1 : 0);
        // In this row green is 0 bar, so the gear can only come down by the gravity selection.
        if (c.gravity) Set<std::int32_t>(kGravity, 1);
        double locked[3] = {0.0, 0.0, 0.0};
        // The run has to outlast the slowest expected lock, 36.5 s at 84 bar.
        for (int i = 0; i < 120 * 40; ++i) {
            gear_->Iterate(kHalfStep);
            const double t = (i + 1) * kHalfStep;
            for (int g = 0; g < 3; ++g) {
                const LndGearData::Gear& gear = Data().gear[g];
                // A retraction counts as finished only once the door has shut again after the
                // up-lock. For an extension the down-lock is enough and the door is not looked at.
                const bool done = c.leverUp ? gear.sequenceState == Lgciu::kUpLocked && gear.doorClosed
                                            : gear.sequenceState == Lgciu::kDownLocked;
                // Keeps the first time only. 0.0 can stand for "not yet" because t is already one
                // half step at the first iteration.
                if (done && locked[g] == 0.0) locked[g] = t;
            }
        }
        for (int g = 0; g < 3; ++g) {
            if (c.lockedBy[g] == 0.0) {
                EXPECT_EQ(locked[g], 0.0) << c.what << " gear " << g;
                continue;
            }
            EXPECT_GT(locked[g], c.lockedBy[g] - 1.3) << c.what << " gear " << g;
            EXPECT_LE(locked[g], c.lockedBy[g]) << c.what << " gear " << g;
        }
        // Selects the row without coils. A missing down-lock could also mean a gear stuck in
        // transit, so this asks for the up-lock itself.
        if (!c.coils && !c.gravity) {
            for (int g = 0; g < 3; ++g) EXPECT_EQ(Data().gear[g].sequenceState, Lgciu::kUpLocked) << c.what;
        }
        const LandingGearOutputArea& out = *GenericBlock::AreaAt<LandingGearOutputArea>(block_);
        if (c.coils || c.gravity) {
            EXPECT_EQ(out.gearDisagree != 0, c.disagree) << c.what;
        }
    }
}

// The low pressure of 84 bar is what makes this possible: it keeps the left gear moving for over
// 35 s, whereas at full pressure all gears would lock before the limit. The two checks fall at
// 29.5 s and 31.0 s.
TEST_F(GearTest, DisagreeSetsOnlyAfterThirtySeconds) {
    Hold(50.0);
    SetGreen(84.0);
    Set<std::uint8_t>(kGearLever, 1);
    const LandingGearOutputArea& out = *GenericBlock::AreaAt<LandingGearOutputArea>(block_);
    Run(29.5);
    EXPECT_EQ(out.gearDisagree, 0);
    Run(1.5);
    EXPECT_EQ(out.gearDisagree, 1);
}

TEST_F(GearTest, BrakeModesGiveBrakesFromPedalsAndParkBrake) {
    struct Case {
        const char* what;
        bool green, blue;
        int malfunction;  // record, or 0
        bool park;
        std::int32_t mode;
    };
    // The rows also fix the priorities. With the park brake set, record 78 still gives kPark, but
    // record 100 gives kAltn, so a failed BSCU outranks the park brake in the reported mode.
    const Case cases[] = {
        {"normal", true, true, 0, false, LndGearData::kNormal},
        {"green lost", false, true, 0, false, LndGearData::kAltnAntiSkid},
        {"both lost", false, false, 0, false, LndGearData::kAltn},
        {"brake system fail", true, true, 78, false, LndGearData::kAltnAntiSkid},
        {"BSCU failed", true, true, 100, false, LndGearData::kAltn},
        {"park brake", true, true, 0, true, LndGearData::kPark},
        {"park brake, BSCU failed", true, true, 100, true, LndGearData::kAltn},
        {"park brake, brake system fail", true, true, 78, true, LndGearData::kPark},
    };
    for (const Case& c : cases) {
        // Nothing in the loop clears a malfunction record, so each row relies on Fresh() to be rid
        // of the one before.
        Fresh();
        Hold(5.0);
        SetGreen(c.green ? kGreenFull : 0.0);
        Set<std::uint8_t>(kBlueOk, c.blue);
        if (c.malfunction) Malfunction(c.malfunction, true);
        Set<std::uint8_t>(kParkBrake, c.park);
        Run(2.0);
        // The pedals stay released in the park brake rows, so the full brake force checked there
        // can only come from the park brake.
        if (!c.park) {
            Set<double>(kPedals[0], 1.0);
            Set<double>(kPedals[3], 1.0);
        }
        Run(0.5);
        EXPECT_EQ(Data().brakeMode, c.mode) << c.what;
        // Without blue the accumulator still gives the alternate brakes.
        EXPECT_DOUBLE_EQ(Data().brakeForce[0], 1.0) << c.what;
        EXPECT_DOUBLE_EQ(Data().brakeForce[1], 1.0) << c.what;
    }
}

// Follows one autobrake cycle: the button arms it, the spoilers activate it, the command
// integrates, and a pedal drops it back to standby with no mode selected.
TEST_F(GearTest, AutoBrakeArmsActivatesAndIntegratesAndAPedalDisarms) {
    Hold(5.0, 60.0);
    Run(2.0);
    Set<std::uint8_t>(kAutoBrakeMed, 1);
    // The second argument is the longitudinal acceleration in g, here a light deceleration of 0.98
    // m/s². It is less than MED asks for, so the command has to grow.
    Bus(60.0, -0.1);
    Run(1.0);
    Set<std::uint8_t>(kAutoBrakeMed, 0);
    EXPECT_EQ(Data().autoBrakeMode, Z26_Bscu::kMed);
    EXPECT_EQ(Data().autoBrakeState, Z26_Bscu::kArmed);
    // The spoilers are the trigger. They move only after the armed state has been checked, as the
    // activation would otherwise hide it.
    for (std::size_t s : kSpoilers) Set<double>(s, 10.0);
    // Up to the cycle that activates, then one cycle that integrates.
    for (int i = 0; i < 8 && gear_->GetBscu().GetState() != Z26_Bscu::kActive; ++i) Steps(8);
    // An assertion, because the difference measured below means nothing unless the integration is
    // running.
    ASSERT_EQ(gear_->GetBscu().GetState(), Z26_Bscu::kActive);
    Steps(8);
    const double first = gear_->GetBscu().GetDecelCommand();
    Steps(8);
    // The command grows by the deceleration still missing times the cycle time of eight half
    // steps. With -0.1 g measured and 3.0 m/s² wanted, that is -0.98065 + 3.0 = 2.01935 m/s² times
    // the cycle.
    EXPECT_NEAR(gear_->GetBscu().GetDecelCommand() - first, (-0.1 * 9.8065 + 3.0) * 8 * kHalfStep, 1e-9);
    EXPECT_GT(Data().autoBrakeCmd[0], 0.0);
    Set<double>(kPedals[1], 0.8);
    Steps(16);
    EXPECT_EQ(Data().autoBrakeState, Z26_Bscu::kStdby);
    EXPECT_EQ(Data().autoBrakeMode, Z26_Bscu::kNoneSelected);
}

TEST_F(GearTest, TillerAuthorityFallsWithSpeed) {
    struct Case {
        double knots, limit;
    };
    // The limit falls by 1.25 degrees between 30 and 31 knots, then by 0.5 degree per knot on
    // average (35.5 over 71 knots) to reach zero at 102. The row at 140 checks that it does not
    // turn negative beyond that.
    for (const Case& c : {Case{0.0, 72.0}, Case{30.0, 36.75}, Case{31.0, 35.5}, Case{102.0, 0.0}, Case{140.0, 0.0}}) {
        Fresh();
        Hold(5.0);
        // The bus takes m/s, so 30 knots go in as about 15.43.
        Bus(c.knots / 1.94384, 0.0);
        // Far beyond the largest limit of 72 degrees, so the steering value that comes out is the
        // limit itself.
        Set<double>(kTiller, 200.0);
        Set<std::uint8_t>(undercarriage_fields::kKeyboardFlag, 1);  // no fade of the input
        Steps(40);
        EXPECT_NEAR(Data().steering[5], c.limit, 1e-6) << c.knots;
        EXPECT_NEAR(std::fabs(Data().noseWheelAngle), c.limit, 1e-6) << c.knots;
    }
}

// The pedals steer through the rudder value, the surface position: positive
// to the left (a left pedal), as the rudder turns the aircraft; the tiller is
// positive to the right.
TEST_F(GearTest, PedalsSteerAsTheTillerWithinTheirOwnLimit) {
    struct Case {
        const char* what;
        double tiller, rudder;
        bool disconnect;
        double angle;  // degrees, positive to the right
    };
    // The third row shows that the pedal share is added after the tiller has been limited: 72
    // degrees from the tiller at standstill plus 6 from the pedals make 78.
    const Case cases[] = {
        {"pedal right", 0.0, -20.0, false, 6.0},
        {"pedal left", 0.0, 20.0, false, -6.0},
        {"full tiller and pedal right", 200.0, -20.0, false, 78.0},
        {"pedal disconnected", 0.0, -20.0, true, 0.0},
    };
    for (const Case& c : cases) {
        Fresh();
        Hold(5.0);
        Bus(0.0, 0.0);
        Set<std::uint8_t>(undercarriage_fields::kKeyboardFlag, 1);
        Set<double>(kTiller, c.tiller);
        Set<double>(kRudder, c.rudder);
        Set<std::uint8_t>(88475, c.disconnect);
        Steps(40);
        EXPECT_NEAR(Data().noseWheelAngle, c.angle, 1e-9) << c.what;
    }
}

TEST_F(GearTest, TugAttachedCentresTheNoseWheelAndPushesAfterTheParkBrake) {
    Hold(5.0);
    Set<std::uint8_t>(kParkBrake, 1);
    Set<double>(kTiller, 50.0);
    Run(1.0);
    // Proves the wheel is turned before the tug comes, otherwise the zero angle found later would
    // say nothing about centring.
    EXPECT_NE(GetField<double>(block_, kNoseWheelAngle), 0.0);
    Set<std::uint8_t>(PushBackArea::kOffset, 1);
    Set<double>(PushBackArea::kOffset + offsetof(PushBackArea, pushDistance), -30.0);
    Steps(1);
    EXPECT_EQ(Byte(PushBackArea::kOffset), 0);  // the request is taken once
    EXPECT_EQ(Byte(kTugAttached), 1);
    // The attachment shows after the first step, while the centred wheel is expected only after
    // one more.
    Steps(1);
    EXPECT_EQ(GetField<double>(block_, kNoseWheelAngle), 0.0);
    Run(5.0);
    // Five seconds exceed the 3 s delay measured below, so the delay must run from the release of
    // the park brake and not from the attachment.
    EXPECT_FALSE(gear_->GetUndercarriage().GetPushBack().IsActive());
    Set<std::uint8_t>(kParkBrake, 0);
    double activeAfter = -1.0;
    // Stops at the first active iteration. If the push never starts, activeAfter keeps -1.0 and
    // the check for 3.0 s fails.
    for (int i = 0; i < 120 * 5 && activeAfter < 0.0; ++i) {
        gear_->Iterate(kHalfStep);
        if (gear_->GetUndercarriage().GetPushBack().IsActive()) activeAfter = (i + 1) * kHalfStep;
    }
    EXPECT_NEAR(activeAfter, 3.0, 0.05);
    Run(10.0);
    EXPECT_LT(Forces().forceX, 0.0);  // pushing back
    // The push is bounded at 2 x 58846 = 117692; the small margin only absorbs rounding.
    EXPECT_GE(Forces().forceX, -2.0 * 58846.0 - 1e-6);
}

TEST_F(GearTest, OutputsDiscretesAndDebugPage) {
    Hold(5.0);
    Run(1.0);
    const LandingGearOutputArea& out = *GenericBlock::AreaAt<LandingGearOutputArea>(block_);
    EXPECT_EQ(out.lgciuPowered[0], 1);
    EXPECT_EQ(out.bothMainsOnGround, 1);
    EXPECT_EQ(out.discretes[0][3], 1);
    EXPECT_EQ(out.discretes[0][5], 1);  // all down and locked
    EXPECT_EQ(out.tpicActive, 1);
    for (const auto& w : out.wheel) EXPECT_EQ(w.pressureCode, 1);
    const GearPanelLampArea& lamps = *GenericBlock::AreaAt<GearPanelLampArea>(block_);
    for (const auto& g : lamps.gear) EXPECT_EQ(g[1], 1);  // the down lamps
    EXPECT_EQ(out.gearIndication[0][0], 0);

    // Sub-page 4 of page 17.
    auto* area = GenericBlock::AreaAt<DebugPageArea>(block_);
    area->selectedPage = Z26_LndGear::kDebugPageId;
    area->selectedSubPage = 4;
    // The page is selected through the block, and one iteration is enough to write its lines.
    Steps(1);
    EXPECT_STREQ(area->lines[1], "N GEAR STATE...DN_LCKD");
    area->selectedSubPage = 12;
    Steps(1);
    EXPECT_STREQ(area->lines[1], "GRAVITY EXTENSION");
}

TEST_F(GearTest, BadInputGivesNoContactOrTheLastFiniteValue) {
    Hold(5.0, 5.0);
    Run(1.0);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The casts give all elements one type, which a braced list in a range-for needs. Each field
    // gets NaN and both infinities, and 16 steps with each.
    for (std::size_t f : {kPitch, kRoll, kForwardSpeed, kLateralSpeed, kYawRate, kGroundSpeed, kMass, kSinkRate,
                          std::size_t(kTiller), std::size_t(kRudder), kPedals[0], kPedals[1], std::size_t(kGreenPressure),
                          kBodyYawRate, kHeadingDeg}) {
        for (double bad : {nan, inf, -inf}) {
            Set<double>(f, bad);
            Steps(16);
            const GearForcesArea& g = Forces();
            for (double v : {g.forceX, g.forceY, g.forceZ, g.rollingMoment, g.pitchingMoment, g.yawingMoment})
                ASSERT_TRUE(std::isfinite(v)) << f;
            ASSERT_TRUE(std::isfinite(GetField<double>(block_, kNoseWheelAngle))) << f;
            ASSERT_TRUE(std::isfinite(Data().tillerInput)) << f;
            // The field goes back to zero, not to its value from Hold(). Later fields therefore
            // run with zero speed, mass and green pressure, and the results must stay finite with
            // those too.
            Set<double>(f, 0.0);
        }
    }
    // Without a usable height the model must report no contact at all: no force and every
    // on-ground byte clear.
    Set<double>(terrain_out::kHeightAboveTerrain, nan);
    Steps(2);
    EXPECT_EQ(Forces().forceZ, 0.0);
    for (std::size_t b : kOnGroundBytes) EXPECT_EQ(Byte(b), 0);
    Set<std::int32_t>(kGravity, 77);  // outside its table: selects nothing
    Steps(16);
    EXPECT_EQ(Data().gravitySelector[0] + Data().gravitySelector[1] + Data().gravitySelector[2], 0);
}

}  // namespace
