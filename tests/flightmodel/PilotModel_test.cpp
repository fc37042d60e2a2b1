#include "FlightModelOutputArea.h"
#include "PilotModel.h"

#include <gtest/gtest.h>

#include "AeroBlock.h"
#include "AfcsFields.h"
#include "LimitFunctions.h"
#include "PilotModelFields.h"
#include "TerrainOut.h"
#include "Z26_EnginesOut.h"

namespace {

using namespace pilot_fields;
constexpr double kDt = 1.0 / 60.0;

class PilotModelTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        SetD(kV1, -1.0);
        SetD(kVR, -1.0);
        SetD(terrain_out::kHeightAboveTerrain, 0.0);
        SetD(afcs_fields::kFd1PitchBar, 90.0);
        SetD(afcs_fields::kFd1RollBar, 90.0);
    }
    void Running(bool on) { Set<std::int32_t>(kSimStateWord, on ? 3 : 2); }
    void N1(double e1, double e2) {
        SetD(engines_out::kEngine1N1, e1);
        SetD(engines_out::kEngine1N1 + EngineOutputArea::kStride, e2);
    }
    void Run(PilotModel& p, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) p.Iterate(block_, kDt);
    }
    // Runs the machine into the take-off roll.
    void ToTakeoffRoll(PilotModel& p) {
        Running(true);
        N1(80.0, 80.0);
        p.SetState(PilotModel::kStart);
        Run(p, 10.0);
        ASSERT_EQ(p.GetState(), PilotModel::kTakeoffRoll);
    }
    // On to the rotation: no VR entered, past 65 m/s.
    void ToRotation(PilotModel& p) {
        ToTakeoffRoll(p);
        SetD(flight_model_out::kPubTrueAirspeed, 70.0);
        p.Iterate(block_, kDt);
        ASSERT_EQ(p.GetState(), PilotModel::kRotation);
    }
};

TEST_F(PilotModelTest, WaitsForTheSimulationToRunAndGivesUpAfter20s) {
    PilotModel p;
    Running(true);
    N1(20.0, 20.0);
    p.SetState(PilotModel::kStart);
    p.Iterate(block_, kDt);
    EXPECT_EQ(p.GetState(), PilotModel::kWaitForRun);
    Run(p, 2.95);
    EXPECT_EQ(p.GetState(), PilotModel::kWaitForRun);
    Run(p, 0.1);
    EXPECT_EQ(p.GetState(), PilotModel::kSpoolUp);

    PilotModel frozen;
    Running(false);
    frozen.SetState(PilotModel::kStart);
    Run(frozen, 19.9);
    EXPECT_EQ(frozen.GetState(), PilotModel::kWaitForRun);
    EXPECT_GT(frozen.GetElapsedTime(), 19.8);
    Run(frozen, 0.2);
    EXPECT_EQ(frozen.GetState(), PilotModel::kIdle);
    EXPECT_EQ(frozen.GetElapsedTime(), 0.0);
}

TEST_F(PilotModelTest, SpoolUpWaitsForBothEnginesAbove45Percent) {
    struct Case {
        double n1a, n1b;
        bool flex;
        std::int32_t state;
        double lever;
    } cases[] = {{44.0, 60.0, false, PilotModel::kSpoolUp, 50.0},
                 {60.0, 45.0, false, PilotModel::kSpoolUp, 50.0},
                 {46.0, 46.0, false, PilotModel::kTakeoffRoll, 99.9},
                 {46.0, 46.0, true, PilotModel::kTakeoffRoll, 79.9}};
    for (const Case& c : cases) {
        PilotModel p;
        Running(true);
        N1(c.n1a, c.n1b);
        Set<std::uint8_t>(kThrustLimitFlex, c.flex);
        Set<std::uint8_t>(kThrustLimitValid, c.flex);
        p.SetState(PilotModel::kStart);
        Run(p, 3.1 + 5.1);
        EXPECT_EQ(p.GetState(), c.state) << c.n1a << " " << c.n1b;
        EXPECT_DOUBLE_EQ(D(kThrustLeverDemand), c.lever);
        EXPECT_DOUBLE_EQ(D(kThrustLeverDemand + 8), c.lever);
        if (c.state == PilotModel::kSpoolUp) {
            EXPECT_EQ(p.GetSpoolUpTime(), 0.0);
        }
    }
}

TEST_F(PilotModelTest, RollRotationAndClimbOut) {
    PilotModel p;
    ToTakeoffRoll(p);
    EXPECT_DOUBLE_EQ(D(kPitchDemand), -20.0);  // stick forward on the roll
    EXPECT_DOUBLE_EQ(D(kPitchInput), -20.0);   // copied to the control input
    // No V1 entered: the roll ends above 65 m/s.
    SetD(flight_model_out::kPubTrueAirspeed, 64.9);
    p.Iterate(block_, kDt);
    EXPECT_EQ(p.GetState(), PilotModel::kTakeoffRoll);
    SetD(flight_model_out::kPubTrueAirspeed, 65.1);
    p.Iterate(block_, kDt);
    EXPECT_EQ(p.GetState(), PilotModel::kRotation);

    // No VR entered: rotation at once, to 12 degrees below 5 m.
    SetD(kRecordPitchDeg, 2.0);
    p.Iterate(block_, kDt);
    EXPECT_NEAR(p.GetPitchDemand(), -20.0 + 10.0 * 0.08, 1e-12);
    Run(p, 2.0);
    EXPECT_DOUBLE_EQ(p.GetPitchDemand(), 40.0);  // held within 40
    EXPECT_DOUBLE_EQ(D(kPitchInput), 40.0);
    // Above 5 m without a flight-director command: the climb pitch of 15 degrees.
    SetD(terrain_out::kHeightAboveTerrain, 20.0);
    SetD(kRecordPitchDeg, 25.0);
    Run(p, 2.0);
    EXPECT_LT(p.GetPitchDemand(), 40.0);
    // A bar of 0 that is not shown (flight director off) is no command.
    SetD(afcs_fields::kFd1PitchBar, 0.0);
    Run(p, 2.0);
    EXPECT_LT(p.GetPitchDemand(), 40.0);
    {
        SetD(kRecordPitchDeg, 10.0);
        const double before = p.GetPitchDemand();
        p.Iterate(block_, kDt);
        EXPECT_NEAR(p.GetPitchDemand(), before + (15.0 - 10.0) * 0.08, 1e-9);  // the climb pitch, not 10 + 0
        SetD(kRecordPitchDeg, 25.0);
    }
    // With a shown command: the pitch plus the command, never above 17 degrees.
    SetD(afcs_fields::kFd1PitchBar, 2.0);
    Set<std::uint8_t>(afcs_fields::kFd1BarsShown, 1);
    SetD(kRecordPitchDeg, 10.0);
    const double before = p.GetPitchDemand();
    p.Iterate(block_, kDt);
    EXPECT_NEAR(p.GetPitchDemand(), before + 2.0 * 0.08, 1e-12);
    SetD(kRecordPitchDeg, 16.0);
    SetD(afcs_fields::kFd1PitchBar, 6.0);  // a bar asking for 22 degrees
    const double capped = p.GetPitchDemand();
    p.Iterate(block_, kDt);
    EXPECT_NEAR(p.GetPitchDemand(), capped + (17.0 - 16.0) * 0.08, 1e-12);
    SetD(kRecordPitchDeg, 10.0);
    SetD(afcs_fields::kFd1PitchBar, 2.0);

    SetD(terrain_out::kHeightAboveTerrain, 101.0);
    p.Iterate(block_, kDt);
    EXPECT_EQ(p.GetState(), PilotModel::kClimbOut);
    EXPECT_TRUE(p.IsRetardArmed());
    Run(p, 5.0);
    EXPECT_DOUBLE_EQ(p.GetPitchDemand(), 15.0);  // held within 15 in the climb-out
    Set<std::uint8_t>(kThrustReduction, 1);
    p.Iterate(block_, kDt);
    EXPECT_DOUBLE_EQ(D(kThrustLeverDemand), 59.9);
    SetD(kThrustLeverDemand, 40.0);  // the crew moves the levers
    Run(p, 1.0);
    EXPECT_DOUBLE_EQ(D(kThrustLeverDemand), 40.0);
}

// Without V1 and VR the pilot takes them 5 kt below the FMS's V2; without any V speed the
// roll ends at 65 m/s and the rotation follows at once.
TEST_F(PilotModelTest, WithoutV1AndVrThePilotRotatesFiveKnotsBelowV2) {
    struct Case {
        double v1, vr, v2;
        double rollEnds;  // m/s of true airspeed
        double rotates;
    } cases[] = {
        {-1.0, -1.0, 79.74, 79.74 - 2.572, 79.74 - 2.572},  // the sample situation: V2 155 kt only
        {-1.0, -1.0, 0.0, 65.0, 65.0},
        {72.0, 75.0, 79.74, 72.0, 75.0},  // entered speeds stand
    };
    for (const Case& c : cases) {
        PilotModel p;
        SetD(kV1, c.v1);
        SetD(kVR, c.vr);
        SetD(kV2, c.v2);
        SetD(flight_model_out::kPubTrueAirspeed, 0.0);
        SetD(kRecordPitchDeg, 0.0);
        ToTakeoffRoll(p);
        SetD(flight_model_out::kPubTrueAirspeed, c.rollEnds - 0.05);
        p.Iterate(block_, kDt);
        EXPECT_EQ(p.GetState(), PilotModel::kTakeoffRoll) << c.v2;
        SetD(flight_model_out::kPubTrueAirspeed, c.rollEnds + 0.05);
        p.Iterate(block_, kDt);
        ASSERT_EQ(p.GetState(), PilotModel::kRotation) << c.v2;
        if (c.rotates > c.rollEnds + 0.05) {
            p.Iterate(block_, kDt);
            EXPECT_DOUBLE_EQ(p.GetPitchDemand(), -20.0) << "held forward below VR " << c.v2;
        }
        SetD(flight_model_out::kPubTrueAirspeed, c.rotates + 0.05);
        p.Iterate(block_, kDt);
        EXPECT_GT(p.GetPitchDemand(), -20.0) << "rotating " << c.v2;
    }
}

// The pilot eases the stick off ahead of the target: 2.5 s of the present
// pitch rate count as attitude already gained, so a rotating aircraft meets
// its target without running past it.
TEST_F(PilotModelTest, PitchLawLooksAheadByThePitchRate) {
    PilotModel p;
    ToRotation(p);
    struct Case {
        double pitch, rateDeg;
        double change;  // of the demand in one step
    } cases[] = {
        {2.0, 0.0, (12.0 - 2.0) * 0.08},
        {2.0, 4.0, (12.0 - 12.0) * 0.08},  // 10 degrees on their way
        {8.0, 3.0, (12.0 - 15.5) * 0.08},  // easing off before the target
        {14.0, -2.0, (12.0 - 9.0) * 0.08},
    };
    for (const Case& c : cases) {
        SetD(kRecordPitchDeg, c.pitch);
        SetD(kRecordPitchRate, c.rateDeg / 57.29577951308232);
        const double before = p.GetPitchDemand();
        p.Iterate(block_, kDt);
        EXPECT_NEAR(p.GetPitchDemand() - before, c.change, 1e-12) << c.pitch << " " << c.rateDeg;
    }
}

TEST_F(PilotModelTest, RollLawTargetsAndSteps) {
    PilotModel p;
    ToRotation(p);
    struct Case {
        double command, bank;
        double step;
    } cases[] = {
        {75.0, 10.0, -0.15},  // beyond 70: wings level
        {50.0, 44.5, 0.0},    // limited to 45, inside the band
        {50.0, 43.0, 0.15},
        {-10.0, 0.0, -0.15},
        {0.0, 0.5, 0.0},
    };
    for (const Case& c : cases) {
        SetD(afcs_fields::kFd1RollBar, c.command);
        SetD(kRecordBankDeg, c.bank);
        p.Iterate(block_, kDt);  // from a demand of 0 after a step inside the band
        EXPECT_NEAR(p.GetRollDemand(), c.step, 1e-12) << c.command << " " << c.bank;
        SetD(kRecordBankDeg, c.command > 70.0 ? 0.0 : Limit(-45.0, c.command, 45.0));
        p.Iterate(block_, kDt);
        EXPECT_EQ(p.GetRollDemand(), 0.0);
    }
    // With the lateral-mode byte set the rotation flies wings level.
    Set<std::uint8_t>(afcs_fields::kFd1YawBarShown, 1);
    SetD(afcs_fields::kFd1RollBar, 30.0);
    SetD(kRecordBankDeg, 0.0);
    p.Iterate(block_, kDt);
    EXPECT_EQ(p.GetRollDemand(), 0.0);
}

TEST_F(PilotModelTest, RunwaySteeringByTheYawCommand) {
    PilotModel p;
    ToTakeoffRoll(p);
    struct Case {
        std::uint8_t valid1, lateral1, valid2, lateral2;
        double height, groundSpeed;
        double rudder;
    } cases[] = {
        {1, 1, 0, 0, 0.0, 20.0, 0.2 * 10.0},         // k = 1 up to 40 m/s
        {1, 1, 0, 0, 0.0, 80.0, 0.2 * 10.0 * 0.5},   // falling to 0 at 120 m/s
        {1, 0, 1, 1, 0.0, 20.0, 0.0},                // the valid first channel is not in a runway mode
        {0, 0, 1, 1, 0.0, 20.0, 0.2 * -5.0},         // the second channel
        {1, 1, 0, 0, 10.5, 20.0, 0.0},               // off the ground
    };
    SetD(afcs_fields::kFd1YawBar, 10.0);
    SetD(afcs_fields::kFd2YawBar, -5.0);
    for (const Case& c : cases) {
        Set<std::uint8_t>(afcs_fields::kFd1BarsShown, c.valid1);
        Set<std::uint8_t>(afcs_fields::kFd1YawBarShown, c.lateral1);
        Set<std::uint8_t>(afcs_fields::kFd2BarsShown, c.valid2);
        Set<std::uint8_t>(afcs_fields::kFd2YawBarShown, c.lateral2);
        SetD(terrain_out::kHeightAboveTerrain, c.height);
        SetD(kGroundSpeed, c.groundSpeed);
        p.Iterate(block_, kDt);
        EXPECT_NEAR(D(kRudderDemand), c.rudder, 1e-12);
        EXPECT_NEAR(D(kSecondRudderDemand), c.rudder, 1e-12);
        EXPECT_NEAR(D(kRudderInput), c.rudder, 1e-12);
    }
    SetD(afcs_fields::kFd1YawBar, 50.0);  // limited to 20
    Set<std::uint8_t>(afcs_fields::kFd1BarsShown, 1);
    Set<std::uint8_t>(afcs_fields::kFd1YawBarShown, 1);
    SetD(terrain_out::kHeightAboveTerrain, 0.0);
    p.Iterate(block_, kDt);
    EXPECT_NEAR(D(kRudderDemand), 4.0, 1e-12);
}

TEST_F(PilotModelTest, AutopilotEngagementHandsOverAndLeavesTheBrakesAlone) {
    PilotModel p;
    ToTakeoffRoll(p);
    SetD(flight_model_out::kPubTrueAirspeed, 70.0);
    Run(p, 1.0);
    ASSERT_EQ(p.GetState(), PilotModel::kRotation);
    SetD(kRollDemand, 12.0);
    SetD(kRudderDemand, 3.0);
    SetD(kSecondPitchInput, 5.0);
    SetD(kSecondRollInput, 6.0);
    SetD(kSecondRudderDemand, 7.0);
    SetD(88360, 0.8);  // brake pedals
    SetD(88368, 0.6);
    Set<std::uint8_t>(afcs_fields::kAutopilot2Engaged, 1);
    p.Iterate(block_, kDt);
    EXPECT_EQ(p.GetState(), PilotModel::kIdle);
    for (std::size_t o : {kPitchDemand, kRollDemand, kRudderDemand, kSecondPitchInput, kSecondRollInput,
                          kSecondRudderDemand, kPitchInput, kRollInput, kRudderInput})
        EXPECT_EQ(D(o), 0.0) << o;
    EXPECT_EQ(D(88360), 0.8);
    EXPECT_EQ(D(88368), 0.6);
    // Idle with the autopilot engaged near the ground: the retard idles the thrust.
    SetD(kThrustLeverDemand, 99.9);
    SetD(terrain_out::kHeightAboveTerrain, 5.0);
    p.Iterate(block_, kDt);
    EXPECT_EQ(D(kThrustLeverDemand), 0.0);
    EXPECT_FALSE(p.IsRetardArmed());
}

// An AP push-button held while the pilot model flies lets go of the stick
// and pedals before the model step, so that the flight controls see the
// stick in neutral when the autopilot acts on the push; on the runway and
// when idle (the crew's own stick) nothing changes. An autopilot that does
// not engage leaves the pilot flying on.
TEST_F(PilotModelTest, AnApPushLetsGoOfTheStickInTheAir) {
    struct Case {
        const char* name;
        std::int32_t state;
        std::size_t button;  // 0: none
        bool released;
    };
    const Case cases[] = {{"rotation, AP 1", PilotModel::kRotation, 97517, true},
                          {"climb-out, AP 2", PilotModel::kClimbOut, 97518, true},
                          {"climb-out, narrow-body AP 1", PilotModel::kClimbOut, 169793, true},
                          {"climb-out, no push", PilotModel::kClimbOut, 0, false},
                          {"take-off roll", PilotModel::kTakeoffRoll, 97517, false},
                          {"idle", PilotModel::kIdle, 97518, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t b : kApPushButtons) Set<std::uint8_t>(b, 0);
        SetD(terrain_out::kHeightAboveTerrain, 0.0);
        SetD(kRecordPitchDeg, 0.0);
        SetD(flight_model_out::kPubTrueAirspeed, 0.0);
        PilotModel p;
        if (c.state == PilotModel::kTakeoffRoll) ToTakeoffRoll(p);
        if (c.state >= PilotModel::kRotation) ToRotation(p);
        if (c.state == PilotModel::kClimbOut) SetD(terrain_out::kHeightAboveTerrain, 101.0);
        Run(p, 2.0);
        ASSERT_EQ(p.GetState(), c.state);
        if (c.state == PilotModel::kIdle) SetD(kPitchInput, 30.0);  // the crew's stick
        SetD(kRollInput, 25.0);  // out of neutral
        SetD(kRudderInput, 4.0);
        const double pitch = D(kPitchInput);
        if (c.button) Set<std::uint8_t>(c.button, 1);
        p.ReleaseForAutopilotPush(block_);
        EXPECT_EQ(D(kPitchInput), c.released ? 0.0 : pitch);
        EXPECT_EQ(D(kRollInput), c.released ? 0.0 : 25.0);
        EXPECT_EQ(D(kRudderInput), c.released ? 0.0 : 4.0);
        EXPECT_EQ(p.GetState(), c.state);
        // No autopilot engaged on the push: the pilot flies on with the stick he had.
        p.Iterate(block_, kDt);
        if (c.state >= PilotModel::kRotation) {
            EXPECT_NEAR(D(kPitchInput), pitch, 1.0);
        }
    }
}

// A take-off ended from outside (a reset or a load sets the state to 0, Auto
// T/O set up again stops it) lets go of the stick and pedals: demands and
// control inputs neutral at once, and so at every step after it, which hands
// the demands on. Idle, the crew's demands are left alone.
TEST_F(PilotModelTest, ATakeOffEndedFromOutsideLetsGoOfTheControls) {
    const struct {
        const char* name;
        std::int32_t state;
        bool stop;
    } cases[] = {{"climb-out, state 0", PilotModel::kClimbOut, false},
                 {"rotation, state 0", PilotModel::kRotation, false},
                 {"take-off roll, Stop", PilotModel::kTakeoffRoll, true}};
    const std::size_t controls[] = {kPitchDemand, kRollDemand, kRudderDemand, kPitchInput, kRollInput, kRudderInput,
                                    kSecondPitchInput, kSecondRollInput, kSecondRudderDemand};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetD(terrain_out::kHeightAboveTerrain, 0.0);
        SetD(flight_model_out::kPubTrueAirspeed, 0.0);
        SetD(kRecordPitchDeg, 0.0);
        PilotModel p;
        if (c.state == PilotModel::kTakeoffRoll) ToTakeoffRoll(p);
        else ToRotation(p);
        if (c.state == PilotModel::kClimbOut) SetD(terrain_out::kHeightAboveTerrain, 101.0);
        Run(p, 1.0);
        ASSERT_EQ(p.GetState(), c.state);
        for (std::size_t o : controls) SetD(o, -2.64);  // the stick and pedals where the take-off left them
        if (c.stop) p.Stop();
        else p.SetState(PilotModel::kIdle);
        for (std::size_t o : controls) EXPECT_EQ(D(o), 0.0) << o;
        Run(p, 1.0);
        EXPECT_EQ(D(kPitchInput), 0.0);
        // Idle already: the crew's stick stays where it is.
        SetD(kPitchDemand, 7.0);
        p.SetState(PilotModel::kIdle);
        EXPECT_EQ(D(kPitchDemand), 7.0);
    }
}

// The retard idles the levers with an autopilot engaged near the terrain
// while the simulation runs; a reset (RESETTING) or a freeze leaves the levers
// the reset has set, the aircraft still where the flight before left it.
TEST_F(PilotModelTest, TheRetardWaitsForTheSimulationToRun) {
    PilotModel p;
    p.Iterate(block_, kDt);
    Set<std::uint8_t>(afcs_fields::kAutopilot1Engaged, 1);
    SetD(terrain_out::kHeightAboveTerrain, 4.9);
    p.SetHoldControls();
    for (std::int32_t word : {4, 2, 9}) {
        Set<std::int32_t>(kSimStateWord, word);
        SetD(kThrustLeverDemand, 59.8);
        SetD(kThrustLeverDemand + 8, 59.8);
        Run(p, 0.5);
        EXPECT_EQ(D(kThrustLeverDemand), 59.8) << "state word " << word;
        EXPECT_EQ(D(kThrustLeverDemand + 8), 59.8) << "state word " << word;
        EXPECT_TRUE(p.IsRetardArmed()) << "state word " << word;
    }
    Running(true);
    p.Iterate(block_, kDt);
    EXPECT_EQ(D(kThrustLeverDemand), 0.0);
    EXPECT_EQ(D(kThrustLeverDemand + 8), 0.0);
    EXPECT_FALSE(p.IsRetardArmed());
}

TEST_F(PilotModelTest, ResetByteAndUnknownStatesReturnToIdle) {
    PilotModel p;
    ToTakeoffRoll(p);
    Set<std::uint8_t>(kSimulatorReset, 1);
    p.Iterate(block_, kDt);
    EXPECT_EQ(p.GetState(), PilotModel::kIdle);
    EXPECT_EQ(D(kPitchDemand), 0.0);
    Set<std::uint8_t>(kSimulatorReset, 0);
    for (std::int32_t s : {1, 8, -3}) {
        p.SetState(s);
        p.Iterate(block_, kDt);
        EXPECT_EQ(p.GetState(), PilotModel::kIdle) << s;
    }
}

TEST_F(PilotModelTest, ThrustLeverPresetsSyncAndReverse) {
    PilotModel p;
    p.SetTogaThrust();  // no block yet: nothing
    p.StepReverseThrust(0, true);
    EXPECT_EQ(D(kThrustLeverDemand), 0.0);
    p.Iterate(block_, kDt);

    p.SetTogaThrust();
    EXPECT_EQ(D(kThrustLeverDemand), 100.0);
    p.SetThrustClimb();
    EXPECT_EQ(D(kThrustLeverDemand + 8), 59.9);
    p.SetThrustLever(1, 33.0);
    p.SetThrustLever(2, 44.0);
    EXPECT_EQ(D(kThrustLeverDemand + 8), 33.0);
    EXPECT_EQ(D(kThrustLeverDemand + 16), 0.0);

    p.SyncThrustLevers(59.99);
    EXPECT_EQ(D(kThrustLeverDemand), 59.99);
    SetD(kThrustLeverDemand, 20.0);
    p.SyncThrustLevers(59.99);  // the same value again: the levers stay with the crew
    EXPECT_EQ(D(kThrustLeverDemand), 20.0);
    p.SyncThrustLevers(61.0);   // a change of 2 or less: not written either
    EXPECT_EQ(D(kThrustLeverDemand), 20.0);

    // Reverse: the first toggle makes the direction "up".
    SetD(kReverseDemand, 1.0);
    p.StepReverseThrust(0, true);
    EXPECT_EQ(D(kReverseDemand), 1.0);
    EXPECT_EQ(Byte(kReverseSelected), 1);
    SetD(kReverseDemand + kReverseStride, 0.15);
    p.StepReverseThrust(1, false);  // engine 2 steps down
    EXPECT_NEAR(D(kReverseDemand + kReverseStride), 0.05, 1e-12);
    EXPECT_EQ(Byte(kReverseSelected + kReverseStride), 0);

    SetD(terrain_out::kHeightAboveTerrain, 12.0);
    SetD(kThrustLeverDemand, 30.0);
    p.IdleThrustOnGround();
    EXPECT_EQ(D(kThrustLeverDemand), 30.0);
    SetD(terrain_out::kHeightAboveTerrain, 2.0);
    p.IdleThrustOnGround();
    EXPECT_EQ(D(kThrustLeverDemand), 0.0);
}

}  // namespace
