// Mode arming, engagement and reversion, read back through the FMA cells and
// the published mode words.
#include <functional>

#include "AfcsFixture.h"
#include "FcuPanelOutputs.h"

namespace aftest {
namespace {

TEST_F(AfcsTest, FirstEngagementInFlightIsVerticalSpeedAndHeading) {
    EngageInFlight();
    EXPECT_EQ(Word(kPitchModeWord), 1);
    EXPECT_EQ(Word(kPitchModeWord + 8), 1);
    EXPECT_EQ(Cell(0, kFmaLateral).text, "HDG");
    EXPECT_EQ(Cell(1, kFmaEngagement).text, "AP 1");
    EXPECT_EQ(Cell(0, kFmaEngagement + 16).text, "1 FD 2");
    // V/S window -1000 ft/min: the cell with its value, split at '@'.
    sensors_->Fcu(250.0, 5000.0, 90.0, -1000.0);
    Step(2);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(Cell(side, kFmaVertical).text, " V/S @-1000");
        EXPECT_EQ(Cell(side, kFmaVertical).attribute & 0xfdff, 0x8012);
    }
}

TEST_F(AfcsTest, AltitudeKnobPulledClimbsOpenAndCapturesTheAltitude) {
    EngageInFlight();
    sensors_->Fcu(250.0, 13000.0, 90.0);  // 3000 ft above
    Run(3.0);
    Press(14, 2);
    EXPECT_EQ(Word(kPitchModeWord), 5);
    EXPECT_EQ(Cell(0, kFmaVertical).text, "OP CLB");
    EXPECT_EQ(Cell(0, kFmaVertical).attribute, 0x0211);
    EXPECT_EQ(Cell(0, kFmaVertical + 16).text, "ALT");
    EXPECT_EQ(Cell(0, kFmaVertical + 16).attribute, 0x0102);
    EXPECT_EQ(Byte(kThrustModeRequest), 1);
    Run(10.0);
    EXPECT_EQ(Cell(0, kFmaVertical).attribute, 0x0011);
    // Climbing at 10 m/s: ALT * once the height left is under 3 vs^2 (300 m).
    state_.verticalSpeed = 10.0;
    state_.altitude = 13000.0 * kFoot - 310.0;
    Step(2);
    EXPECT_EQ(Cell(0, kFmaVertical).text, "OP CLB");
    state_.altitude = 13000.0 * kFoot - 290.0;
    Step(2);
    EXPECT_EQ(Word(kPitchModeWord), 4);
    EXPECT_EQ(Cell(0, kFmaVertical).text, "ALT *");
    state_.altitude = 13000.0 * kFoot - 5.0;
    state_.verticalSpeed = 0.5;
    Step(2);
    EXPECT_EQ(Word(kPitchModeWord), 3);
    EXPECT_EQ(Cell(0, kFmaVertical).text, "ALT");
}

TEST_F(AfcsTest, ApproachPushArmsLocAndGlideSlopeOnceAndDisarmsOnTheNext) {
    EngageInFlight();
    state_.radioValid = true;
    state_.radioAltitude = 900.0;
    Set<std::uint8_t>(51520, 1);
    Set<std::uint8_t>(51521, 1);
    Set<float>(51512, 90.0f);
    Set<float>(51504, 2.0f);
    Set<float>(51508, 0.5f);
    Set<double>(98504, 20000.0);
    Run(3.0);
    PressCopy(4);
    EXPECT_EQ(Word(kPitchModeWord + 12), 7);  // LOC armed
    EXPECT_EQ(Word(kPitchModeWord + 4), 7);   // G/S armed
    EXPECT_EQ(Cell(0, kFmaLateral + 16).text, "LOC");
    EXPECT_EQ(Cell(0, kFmaVertical + 16).text, "G/S");
    PressCopy(4);
    EXPECT_EQ(Word(kPitchModeWord + 12), 0);
    EXPECT_EQ(Word(kPitchModeWord + 4), 0);
}

TEST_F(AfcsTest, LocalizerAndGlideSlopeCaptureToLandFlareAndRollOut) {
    state_.heading = state_.track = 100.0;  // 10 degrees onto the course
    EngageInFlight();
    state_.radioValid = true;
    state_.radioAltitude = 600.0;
    Set<std::uint8_t>(51520, 1);
    Set<std::uint8_t>(51521, 1);
    Set<float>(51512, 90.0f);
    Set<float>(51504, 0.5f);
    Set<float>(51508, 0.5f);
    Set<double>(98504, 20000.0);
    Run(3.0);
    PressCopy(4);
    // LOC * after its capture test has held for 5 s; no G/S * while the
    // deviation is 0.5.
    int steps = 0;
    while (Word(kPitchModeWord + 8) != 8 && steps < 60 * 20) Step(), ++steps;
    EXPECT_EQ(Cell(0, kFmaLateral).text, "LOC *");
    EXPECT_NEAR(steps * kDt, 5.0, 0.2);
    EXPECT_EQ(Cell(0, kFmaVertical + 16).text, "G/S");
    EXPECT_EQ(Word(kPitchModeWord), 1);
    Set<float>(51508, 0.05f);
    Step(2);
    EXPECT_EQ(Word(kPitchModeWord), 6);
    EXPECT_EQ(Cell(0, kFmaVertical).text, "G/S *");
    Set<float>(51504, 0.0f);
    Run(12.0);
    EXPECT_EQ(Word(kPitchModeWord + 8), 7);
    EXPECT_EQ(Word(kPitchModeWord), 7);
    EXPECT_EQ(Cell(0, kFmaVertical).text, "G/S");
    state_.radioAltitude = 110.0;
    Step(2);
    EXPECT_EQ(Cell(0, kFmaCombined).text, "LAND");
    EXPECT_EQ(Cell(0, kFmaLateral).text, "");
    state_.radioAltitude = 14.0;
    Step(2);
    EXPECT_EQ(Word(kPitchModeWord), 8);
    EXPECT_EQ(Cell(0, kFmaCombined).text, "FLARE");
    state_.radioAltitude = 0.5;
    state_.onGround = true;
    Step(2);
    EXPECT_EQ(Word(kPitchModeWord + 16), 2);
    EXPECT_EQ(Cell(0, kFmaCombined).text, "ROLL OUT");
}

TEST_F(AfcsTest, TrackFpaReferenceTurnsVsIntoFpaAndHdgIntoTrack) {
    EngageInFlight();
    Set<std::uint8_t>(kTrackFpaReference, 1);
    Step(2);
    EXPECT_EQ(Word(kPitchModeWord), 2);
    EXPECT_EQ(Word(kPitchModeWord + 8), 3);
    EXPECT_EQ(Cell(0, kFmaLateral).text, "TRACK");
    Set<double>(kVerticalSpeedTarget, -30.0);  // the window in tenths of a degree
    Step();
    EXPECT_EQ(Cell(0, kFmaVertical).text, " FPA @-3.0");
    Set<std::uint8_t>(kTrackFpaReference, 0);
    Step(2);
    EXPECT_EQ(Word(kPitchModeWord), 1);
    EXPECT_EQ(Word(kPitchModeWord + 8), 1);
}

// On the ground the flight plan arms NAV once; the heading window the channel itself moves to the
// aircraft's heading when the references align (as after a reset) leaves it armed, a pilot's
// selection disarms it.
TEST_F(AfcsTest, OnTheGroundOnlyThePilotsHeadingSelectionDisarmsNav) {
    state_.onGround = true;
    state_.n1[0] = state_.n1[1] = 20.0;
    state_.cas = state_.tas = 0.0;
    state_.radioAltitude = 0.0;
    state_.radioValid = true;
    state_.heading = state_.track = 270.0;
    state_.headingValid = false;
    sensors_->Set<std::uint8_t>(95284, 1);
    // Flight management's course and cross-track deviation on bus 2.
    KTP0001_02_ArincBus fms(2, static_cast<unsigned char*>(block_) + 69768);
    fms.SetSource(80, 0, 13);
    fms.SetSource(81, 0, 13);
    fms.SetLriPowered(true, 13);
    fms.WriteSignal(80, 270.0, 1, 13, 0, true);
    fms.WriteSignal(81, 0.0, 1, 13, 0, true);
    sensors_->Fcu(150.0, 5000.0, 137.0);
    sensors_->FlightDirectors(true, true);
    Run(1.0);
    ASSERT_EQ(Word(kPitchModeWord + 12), lateral_mode::kNav) << "armed by the flight plan";
    state_.headingValid = true;
    Run(2.5);  // valid after 2 s: the channel asks the FCU for 270
    sensors_->Set<double>(kHeadingTarget, 270.0);  // the FCU takes it
    Run(1.0);
    EXPECT_EQ(Word(kPitchModeWord + 12), lateral_mode::kNav) << "the channel's own synchronisation";
    sensors_->Set<double>(kHeadingTarget, 280.0);  // the pilot turns the knob
    Run(1.0);
    EXPECT_EQ(Word(kPitchModeWord + 12), 0) << "the pilot's selection";
}

// The plan's NAV comes through a reset into the air armed, whether it was
// armed on the ground or engaged in flight, and engages from the arm once
// the reset has ended: the reset sets the FCU's heading window to its own
// heading before its first step, whose sensors are still those of the
// aircraft before it (on the ground: its radio height), and holds HDG at
// each of its steps. (That window was taken on the ground for the pilot's
// selection and disarmed NAV; an engaged NAV was taken to HDG with nothing
// armed.)
TEST_F(AfcsTest, ThePlansNavComesThroughAResetIntoTheAirArmed) {
    KTP0001_02_ArincBus fms(2, static_cast<unsigned char*>(block_) + 69768);
    fms.SetSource(80, 0, 13);
    fms.SetSource(81, 0, 13);
    fms.SetLriPowered(true, 13);
    fms.WriteSignal(80, 270.0, 1, 13, 0, true);
    fms.WriteSignal(81, 0.0, 1, 13, 0, true);
    sensors_->Set<std::uint8_t>(95284, 1);
    sensors_->FlightDirectors(true, true);
    const struct Case {
        const char* name;
        bool onGround;  // NAV armed on the ground, else engaged in flight
    } cases[] = {{"NAV armed on the ground", true}, {"NAV engaged in flight", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state_.onGround = c.onGround;
        state_.n1[0] = state_.n1[1] = c.onGround ? 20.0 : 60.0;
        state_.cas = state_.tas = c.onGround ? 0.0 : 130.0;
        state_.radioValid = true;
        state_.radioAltitude = c.onGround ? 0.0 : 1500.0;
        state_.heading = state_.track = 270.0;
        sensors_->Fcu(150.0, 5000.0, 137.0);
        Run(8.0);
        ASSERT_EQ(Word(c.onGround ? kLateralArmedWord : kLateralModeWord), lateral_mode::kNav);
        // The reset: its FCU window first, seen at its first step with the
        // sensors of before; then the aircraft in the air at 15000 ft.
        Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 1);
        Set<std::int32_t>(GenericBlock::kStartCondition, 2);
        Set<std::int32_t>(GenericBlock::kSimStateWord, 4);
        sensors_->Fcu(250.0, 15000.0, 270.0);
        Step(3);
        state_.onGround = false;
        state_.n1[0] = state_.n1[1] = 60.0;
        state_.cas = state_.tas = 130.0;
        state_.altitude = 15000.0 * kFoot;
        state_.radioAltitude = 4500.0;
        Run(3.0);
        Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 0);
        Step(2);
        Set<std::int32_t>(GenericBlock::kSimStateWord, 3);
        Step(2);
        EXPECT_TRUE(Word(kLateralArmedWord) == lateral_mode::kNav || Word(kLateralModeWord) == lateral_mode::kNav)
            << "NAV at the release: lateral mode " << Word(kLateralModeWord) << ", armed " << Word(kLateralArmedWord);
        Run(6.0);
        EXPECT_EQ(Word(kLateralModeWord), lateral_mode::kNav) << "NAV engaged from the arm";
        // Back on the ground for the next case, as a reset onto it.
        Set<std::uint8_t>(GenericBlock::kGroundStartRequest, 1);
        Set<std::int32_t>(GenericBlock::kSimStateWord, 4);
        state_.onGround = true;
        Run(1.0);
        Set<std::uint8_t>(GenericBlock::kGroundStartRequest, 0);
        Set<std::int32_t>(GenericBlock::kSimStateWord, 3);
    }
}

// A reset (the reposition byte and RESETTING into the air, RESETTING alone
// onto the ground) leaves the modes the new aircraft has, whatever the
// flight before: the autopilot disconnected, nothing armed, and in the air
// ALT on the altitude the reset gives with HDG, which AP 1 engaged afterwards
// keeps; on the ground no mode. One flight, each case from where the one
// before left it.
TEST_F(AfcsTest, AResetLeavesTheModesOfTheNewAircraft) {
    auto ils = [&](float locDeviation, float glideSlopeDeviation) {
        Set<std::uint8_t>(51520, 1);
        Set<std::uint8_t>(51521, 1);
        Set<float>(51512, 90.0f);
        Set<float>(51504, locDeviation);
        Set<float>(51508, glideSlopeDeviation);
        Set<double>(98504, 20000.0);
    };
    // From V/S 10 degrees off the localiser: LOC * and G/S *.
    auto capture = [&] {
        state_.radioValid = true;
        state_.radioAltitude = 600.0;
        state_.heading = state_.track = 100.0;
        sensors_->Fcu(250.0, 1000.0, 90.0);
        Press(offsetof(FcuPanelOutputs, vsKnobAction), 2);
        ils(0.5f, 0.5f);
        Run(3.0);
        PressCopy(4);
        for (int i = 0; i < 60 * 20 && Word(kLateralModeWord) != lateral_mode::kLocCapture; ++i) Step();
        Set<float>(51508, 0.05f);
        Step(2);
        ASSERT_EQ(Word(kPitchModeWord), pitch_mode::kGlideSlopeCapture);
        ASSERT_EQ(Word(kLateralModeWord), lateral_mode::kLocCapture);
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        double altitudeFt;  // where the reset puts the aircraft
        bool toGround;
    };
    const Case cases[] = {
        {"ALT held at 10000 ft",
         [&] {
             sensors_->Fcu(250.0, 10000.0, 90.0);
             Run(5.0);
             ASSERT_EQ(Word(kPitchModeWord), pitch_mode::kAltHold);
         },
         5000.0, false},
        {"LOC and G/S armed in V/S -2100 ft/min",
         [&] {
             sensors_->Fcu(250.0, 1000.0, 90.0, -2100.0);
             state_.radioValid = true;
             state_.radioAltitude = 900.0;
             ils(2.0f, 0.5f);
             Press(offsetof(FcuPanelOutputs, vsKnobAction), 2);  // the V/S knob pulled
             Run(3.0);
             PressCopy(4);  // APPR
             ASSERT_EQ(Word(kPitchModeWord), pitch_mode::kVerticalSpeed);
             ASSERT_EQ(Word(kPitchArmedWord), pitch_mode::kGlideSlope);
             ASSERT_EQ(Word(kLateralArmedWord), lateral_mode::kLoc);
         },
         3000.0, false},
        {"LOC * and G/S *", [&] { ASSERT_NO_FATAL_FAILURE(capture()); }, 5000.0, false},
        {"FLARE, onto the ground",
         [&] {
             ASSERT_NO_FATAL_FAILURE(capture());
             Set<float>(51504, 0.0f);
             Run(12.0);
             state_.radioAltitude = 14.0;
             Step(2);
             ASSERT_EQ(Word(kPitchModeWord), pitch_mode::kFlare);
         },
         0.0, true},
    };
    EngageInFlight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.before());
        ASSERT_EQ(Byte(kAutopilot1Engaged), 1);
        // The reset, as the simulator and the flight model run it: onto the
        // ground in RESETTING with the ground start requested, into the air
        // with the reposition byte, which the trim clears a few steps before
        // the state leaves RESETTING; then RUN.
        state_.altitude = c.altitudeFt * kFoot;
        state_.verticalSpeed = 0.0;
        state_.heading = state_.track = 90.0;
        state_.onGround = c.toGround;
        state_.radioValid = c.toGround;
        state_.radioAltitude = c.toGround ? 0.0 : 3000.0;
        sensors_->Fcu(250.0, c.toGround ? 5000.0 : c.altitudeFt, 90.0);
        Set<std::uint8_t>(GenericBlock::kRepositionInProgress, c.toGround ? 0 : 1);
        Set<std::uint8_t>(GenericBlock::kGroundStartRequest, c.toGround ? 1 : 0);
        Set<std::int32_t>(GenericBlock::kSimStateWord, 4);
        Run(3.0);
        Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 0);
        Step(2);
        Set<std::uint8_t>(GenericBlock::kGroundStartRequest, 0);
        Set<std::int32_t>(GenericBlock::kSimStateWord, 3);
        Step(2);
        EXPECT_EQ(Byte(kAutopilot1Engaged), 0);
        EXPECT_EQ(Channel(0).GetDisconnectReason(), 11) << "disconnected for the reset";
        EXPECT_EQ(Word(kPitchArmedWord), 0);
        EXPECT_EQ(Word(kLateralArmedWord), 0);
        if (c.toGround) {
            EXPECT_EQ(Word(kPitchModeWord), pitch_mode::kNone);
            EXPECT_EQ(Word(kLateralModeWord), lateral_mode::kNone);
            continue;
        }
        EXPECT_EQ(Word(kPitchModeWord), pitch_mode::kAltHold);
        EXPECT_EQ(Cell(0, kFmaVertical).text, "ALT");
        EXPECT_EQ(Word(kLateralModeWord), lateral_mode::kHeading);
        const std::size_t target = kAltHoldDebug + 8 * 4;
        EXPECT_NEAR(GetField<double>(block_, target), state_.altitude, 0.5) << "the ALT target, m";
        Run(2.0);
        PushAp(0);
        Run(5.0);
        EXPECT_EQ(Byte(kAutopilot1Engaged), 1);
        EXPECT_EQ(Word(kPitchModeWord), pitch_mode::kAltHold);
        EXPECT_NEAR(GetField<double>(block_, target), state_.altitude, 0.5) << "the ALT target with AP 1, m";
    }
}

}  // namespace
}  // namespace aftest
