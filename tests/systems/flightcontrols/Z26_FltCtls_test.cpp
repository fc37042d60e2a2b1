/*
 * Writes cockpit inputs straight into the simulation block, steps the flight control model and
 * checks the surface positions it leaves there. Each test builds its own model over the fixture's
 * block, so inputs stay set between steps and table rows until overwritten. Elevator checks need
 * the running state and enough steps for the fade; aileron, rudder and stabiliser checks expect
 * their value after a single step.
 */
#include "Z26_FltCtls.h"

#include <gtest/gtest.h>

#include "AtmosphereStructures.h"
#include "BlockField.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "../../Classes/GenericBlockFixture.h"

namespace {

using namespace GenericBlock;
using namespace flight_control_fields;
constexpr double kDt = 1.0 / 60.0;
constexpr std::size_t kCas = kAirDataRecord + offsetof(AirDataRecord, calibratedAirspeed);

class Z26FltCtlsTest : public GenericBlockTest {
protected:
    void SetD(std::size_t offset, double v) { SetField<double>(block_, offset, v); }
    double D(std::size_t offset) const { return GetField<double>(block_, offset); }
    void SetByte(std::size_t offset, std::uint8_t v) { SetField<std::uint8_t>(block_, offset, v); }
    const FlightControlSurfaceArea& Surfaces() const { return *AreaAt<FlightControlSurfaceArea>(block_); }
    // Runs long enough for the elevator fade-in to be complete.
    void RunFaded(Z26_FltCtls& f) {
        SetField<std::int32_t>(block_, kSimStateWord, 3);
        // 700 steps of 1/60 s are about 11.7 s, past the ten seconds of the fade. The state word
        // stays at 3 afterwards, so later steps also count as running.
        for (int i = 0; i < 700; ++i) f.Iterate(kDt);
    }
};

TEST_F(Z26FltCtlsTest, SideSticksMoveTheElevatorThroughTheDirectLaw) {
    Z26_FltCtls f(block_);
    // An input of 50 is 8 degrees of stick. Both sticks at 50 give 16 degrees, doubled to 32 and
    // cut to 30. At airspeed 150 an input of 25 gives 4 degrees, doubled to 8 and scaled by 0.65;
    // at 500 the scale is 0.1.
    struct Case {
        double captain, firstOfficer, cas;
        double elevatorOutput;  // block value, trailing edge down
    } cases[] = {
        {50.0, 0.0, 20.0, -2.0 * 8.0},           // pull: twice the stick angle at low speed
        {-50.0, 0.0, 20.0, 8.0},                 // push: once
        {50.0, 50.0, 20.0, -30.0},               // summed sticks, held at 30 degrees up
        {-100.0, -100.0, 20.0, 15.0},            // 15 degrees down at most
        {25.0, 0.0, 150.0, -(1.1 - 0.45) * 8.0}, // scaled down with airspeed
        {25.0, 0.0, 500.0, -0.1 * 8.0},
    };
    for (const Case& c : cases) {
        SetD(kCaptainPitch, c.captain);
        SetD(kFirstOfficerPitch, c.firstOfficer);
        SetD(kCas, c.cas);
        RunFaded(f);
        EXPECT_NEAR(Surfaces().elevator, c.elevatorOutput, 1e-9) << c.captain << " " << c.firstOfficer << " " << c.cas;
        EXPECT_DOUBLE_EQ(D(kPitchStick), c.captain + c.firstOfficer);
    }
}

TEST_F(Z26FltCtlsTest, ElevatorFadesInOverTenSecondsOfRunningAfterAReset) {
    Z26_FltCtls f(block_);
    SetD(kCaptainPitch, 50.0);
    SetD(kCas, 20.0);
    RunFaded(f);
    EXPECT_NEAR(Surfaces().elevator, -16.0, 1e-9);
    f.SetReset(true);
    f.SetReset(false);
    f.Iterate(kDt);
    EXPECT_NEAR(Surfaces().elevator, -16.0 * 0.1 * kDt, 1e-12);
    // With the step above this makes 300 steps, or 5 s: half the fade, so half of -16.
    for (int i = 1; i < 300; ++i) f.Iterate(kDt);
    EXPECT_NEAR(Surfaces().elevator, -8.0, 1e-6);
    // Paused: the fade holds.
    SetField<std::int32_t>(block_, kSimStateWord, 2);
    for (int i = 0; i < 300; ++i) f.Iterate(kDt);
    EXPECT_NEAR(Surfaces().elevator, -8.0, 1e-6);
    // Held in reset every step: nothing reaches the elevator output while not running.
    for (int i = 0; i < 10; ++i) {
        f.SetReset(true);
        f.Iterate(kDt);
    }
    // The reset zeroes the fade and the state word is still 2, so it cannot grow. EXPECT_EQ treats
    // 0.0 and -0.0 as equal, so either sign passes.
    EXPECT_EQ(Surfaces().elevator, -0.0);
}

TEST_F(Z26FltCtlsTest, RollStickAndPedals) {
    Z26_FltCtls f(block_);
    SetD(kCaptainRoll, 40.0);  // 8 degrees of stick to the right
    f.Iterate(kDt);
    EXPECT_NEAR(Surfaces().aileron, -10.0, 1e-12);  // right aileron up, left down
    // Both sticks at 100 are 40 degrees; at 1.25 per degree that would be 50, so this reaches the
    // 25 degree stop.
    SetD(kCaptainRoll, 100.0);
    SetD(kFirstOfficerRoll, 100.0);
    f.Iterate(kDt);
    EXPECT_NEAR(Surfaces().aileron, -25.0, 1e-12);

    // An input of 50 gives 16.665 with the keyboard flag and half without it; 100 stops at 30.
    // Pedals at 50 and -50 give the same as a lone -50, so they are not summed like the sticks.
    struct Case {
        double captain, firstOfficer;
        bool keyboard;
        double rudder;
    } cases[] = {
        {-50.0, 0.0, true, 16.665}, {-50.0, 0.0, false, 8.3325}, {50.0, -50.0, false, 8.3325},
        {100.0, 0.0, true, -30.0},  {0.0, 0.0, false, 0.0},
    };
    for (const Case& c : cases) {
        SetD(kCaptainPedal, c.captain);
        SetD(kFirstOfficerPedal, c.firstOfficer);
        SetByte(kKeyboardFlag, c.keyboard);
        f.Iterate(kDt);
        EXPECT_NEAR(Surfaces().rudder, c.rudder, 1e-9) << c.captain << " " << c.firstOfficer;
        EXPECT_NEAR(D(kPedalCommand), c.rudder, 1e-9);
    }
}

TEST_F(Z26FltCtlsTest, StabiliserFollowsTheSetAndHoldRequests) {
    Z26_FltCtls f(block_);
    const std::size_t request = InitialConditionValidOffset(InitialConditionRecord(kIcStabiliserTrim));
    const std::size_t position = InitialConditionValueOffset(InitialConditionRecord(kIcStabiliserTrim));
    SetByte(request, 1);
    SetD(position, 5.0);
    f.Iterate(kDt);
    // The step that serves the request also clears it, so it cannot override the trim values set
    // below.
    EXPECT_EQ(GetField<std::uint8_t>(block_, request), 0);
    EXPECT_DOUBLE_EQ(Surfaces().stabiliser, 2.0);  // clamped to the travel
    SetByte(43320, 1);                             // the flight model trims
    SetD(43328, -3.5);
    f.Iterate(kDt);
    EXPECT_DOUBLE_EQ(Surfaces().stabiliser, -3.5);
    SetByte(43320, 0);
    SetD(43328, 1.0);
    f.Iterate(kDt);
    EXPECT_DOUBLE_EQ(Surfaces().stabiliser, -3.5);  // no request: it stays
    EXPECT_DOUBLE_EQ(D(kThsPosition), -3.5);
}

TEST_F(Z26FltCtlsTest, DeadBandFlags) {
    Z26_FltCtls f(block_);
    SetD(kPitchAxisSetting, 0.5);  // 0.08 degrees
    SetD(kRollAxisSetting, 0.5);   // 0.1 degrees
    // The row with -0.6 shows that the sign does not matter; the last row sits exactly on the
    // setting and must leave both flags clear.
    struct Case {
        double pitch, roll;
        std::uint8_t pitchFlag, rollFlag;
    } cases[] = {{0.4, 0.4, 0, 0}, {0.6, -0.6, 1, 1}, {-1.0, 0.0, 1, 0}, {0.5, 0.5, 0, 0}};
    for (const Case& c : cases) {
        SetD(kCaptainPitch, c.pitch);
        SetD(kCaptainRoll, c.roll);
        f.Iterate(kDt);
        EXPECT_EQ(GetField<std::uint8_t>(block_, kPitchOutOfDeadBand), c.pitchFlag) << c.pitch;
        EXPECT_EQ(GetField<std::uint8_t>(block_, kRollOutOfDeadBand), c.rollFlag) << c.roll;
    }
}

TEST_F(Z26FltCtlsTest, TotalFreezeChangesOnlyTheStepCounter) {
    Z26_FltCtls f(block_);
    SetD(kCaptainRoll, 40.0);
    SetByte(kTotalFreeze, 1);
    // Taken after the inputs are written, so a difference can only come from Iterate. The step
    // counter lives outside the block and still advances.
    const auto before = Snapshot();
    f.Iterate(kDt);
    EXPECT_EQ(before, Snapshot());
    EXPECT_EQ(f.GetStepCounter(), 1u);
}

}  // namespace
