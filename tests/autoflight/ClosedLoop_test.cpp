// The autopilot flying the aircraft through the real flight controls in the
// flight rig, trimmed at 10,000 ft and 250 kt; the thrust is the test's.
#include <algorithm>
#include <cmath>

#include "AfcsFields.h"
#include "FlightControlsFixture.h"

namespace {
using namespace fctest;
using namespace afcs_fields;

// No FCU logic runs in these tests, so the fixture writes the selected targets into the block
// itself and the AFCS reads them there. The state is read back in cockpit units for comparison
// with them.
class ClosedLoopTest : public FlightControlsTest {
protected:
    double AltitudeFt() const { return D(42424) / kFoot; }
    double Heading() { return Motion().headingDeg; }
    double Bank() const { return D(42672); }
    // The field is the downward speed in m/s, hence the sign: 5.08 m/s down gives -1000 ft/min.
    double VerticalSpeedFtMin() const { return -D(42712) / kFoot * 60.0; }
    std::int32_t PitchMode() const { return GetField<std::int32_t>(block_, kPitchModeWord); }
    std::int32_t LateralMode() const { return GetField<std::int32_t>(block_, kPitchModeWord + 8); }
    // FCU windows as the FCU logic would publish them.
    // The V/S window holds tenths of a degree while it shows FPA; the FPA
    // target is in degrees.
    void Fcu(double altitudeFt, double heading, double vsFtMin = 0.0, double fpa = 0.0) {
        Set<double>(kSpeedTarget, 250.0);
        // The altitude is held twice and both fields must agree: 12000 ft is written as 120
        // hundreds of feet and as 3657.6 m.
        Set<double>(kAltitudeTarget, altitudeFt / 100.0);
        Set<double>(kFcuAltitudeMetres, altitudeFt * kFoot);
        Set<double>(kHeadingTarget, heading);
        Set<double>(kVerticalSpeedTarget, vsFtMin);
        Set<double>(kFlightPathAngleTarget, fpa);
        Set<std::uint8_t>(kSpeedTargetValid, 1);
    }
    // Holds the control for two steps and then releases it for two, so that the next press starts
    // from a released button. A value of 1 is a push and 2 a pull.
    void Panel(int k, std::uint8_t v) {
        Set<std::uint8_t>(kFcuPanel + k, v);
        Step(2);
        Set<std::uint8_t>(kFcuPanel + k, 0);
        Step(2);
    }
    // Trimmed, the FCU at the present altitude and heading, FD on, AP 1 pushed.
    void EngageAtPresentState() {
        // Trimming comes first because the targets are taken from the trimmed state. start_ keeps
        // the unrounded altitude; the target is the nearest hundred feet, so 10,030 ft would
        // select 10,000.
        TrimInFlight();
        start_ = AltitudeFt();
        Fcu(std::round(start_ / 100.0) * 100.0, std::round(Heading()));
        Set<std::uint8_t>(kEfisOutputs + 16, 1);
        Set<std::uint8_t>(kEfisOutputs + 32 + 16, 1);
        Step(60);
        Panel(5, 1);
        ASSERT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
    }
    double start_ = 0.0;
};

TEST_F(ClosedLoopTest, HoldsAltitudeAndHeading) {
    EngageAtPresentState();
    const double target = std::round(start_ / 100.0) * 100.0;
    const int steps = StepsUntil([&] { return PitchMode() == 3 && LateralMode() == 1; }, 60 * 30);
    ASSERT_GT(steps, 0) << PitchMode() << " " << LateralMode();
    // Half a minute to settle, so the capture transient stays out of the deviations measured
    // below.
    Rig().Run(30.0);
    double worstAltitude = 0.0, worstHeading = 0.0;
    for (int i = 0; i < 60 * 300; ++i) {
        Step();
        worstAltitude = std::max(worstAltitude, std::fabs(AltitudeFt() - target));
        // The remainder takes the short way round north: 359.5 against 0.5 degrees counts as 1
        // degree, not 359.
        worstHeading = std::max(worstHeading, std::fabs(std::remainder(Heading() - GetField<double>(block_, kHeadingTarget), 360.0)));
    }
    RecordProperty("altitude_deviation_ft", std::to_string(worstAltitude));
    RecordProperty("heading_deviation_deg", std::to_string(worstHeading));
    EXPECT_LT(worstAltitude, 20.0);
    EXPECT_LT(worstHeading, 1.0);
    EXPECT_EQ(PitchMode(), 3);
}

TEST_F(ClosedLoopTest, TurnsThirtyDegreesAndRollsOut) {
    EngageAtPresentState();
    Rig().Run(20.0);
    const double target = GetField<double>(block_, kHeadingTarget) + 30.0;
    Set<double>(kHeadingTarget, target);
    double maxBank = 0.0;
    for (int i = 0; i < 60 * 60; ++i) {
        Step();
        maxBank = std::max(maxBank, std::fabs(Bank()));
    }
    RecordProperty("max_bank_deg", std::to_string(maxBank));
    EXPECT_LE(maxBank, 33.0);
    // The target is not wrapped at 360: from 350 degrees it is 380, and a heading of 20 still
    // compares as zero error.
    EXPECT_LT(std::fabs(std::remainder(Heading() - target, 360.0)), 2.0);
    EXPECT_LT(std::fabs(Bank()), 3.0);
}

TEST_F(ClosedLoopTest, OpenClimbCapturesTheNewAltitude) {
    EngageAtPresentState();
    Rig().Run(20.0);
    Fcu(12000.0, GetField<double>(block_, kHeadingTarget));
    // There is no autothrust here, so the test supplies the power for the climb and takes the same
    // factor out again at the level-off.
    Rig().SetThrust(Rig().GetThrust() * 1.6);
    Step(150);  // past the selection hold
    Panel(14, 2);
    ASSERT_EQ(PitchMode(), 5);
    bool acquired = false;
    double overshoot = 0.0;
    int capturedAt = -1;
    for (int i = 0; i < 60 * 240; ++i) {
        Step();
        // Mode 4 lasts only while the altitude is being captured, so it is latched as it passes
        // between 5 and 3.
        acquired = acquired || PitchMode() == 4;
        overshoot = std::max(overshoot, AltitudeFt() - 12000.0);
        // The capturedAt test lets the thrust be divided once; without it, every further step in
        // mode 3 would cut it again.
        if (PitchMode() == 3 && capturedAt < 0) {
            capturedAt = i;
            Rig().SetThrust(Rig().GetThrust() / 1.6);
        }
        // Flies on for 30 s after mode 3 appears, so an overshoot during the level-off is still
        // recorded.
        if (capturedAt >= 0 && i > capturedAt + 60 * 30) break;
    }
    RecordProperty("overshoot_ft", std::to_string(overshoot));
    EXPECT_TRUE(acquired);
    ASSERT_GE(capturedAt, 0);
    EXPECT_LT(overshoot, 50.0);
    EXPECT_NEAR(AltitudeFt(), 12000.0, 20.0);
}

TEST_F(ClosedLoopTest, FliesTheSelectedVerticalSpeedAndFlightPathAngle) {
    EngageAtPresentState();
    Rig().Run(10.0);
    // 3000 ft lies far below, so no altitude capture interrupts the descent: 40 s at 1000 ft/min
    // loses less than 700 ft.
    Fcu(3000.0, GetField<double>(block_, kHeadingTarget), -1000.0);
    Rig().SetThrust(Rig().GetThrust() * 0.7);
    Panel(16, 2);  // V/S knob pulled
    ASSERT_EQ(PitchMode(), 1);
    // The selection is followed at 1 m/s per second (5 s to -1000 ft/min); the
    // aircraft overshoots by less than 200 ft/min and settles within 100 ft/min.
    double peak = 0.0, settledAt = -1.0, worst = 0.0;
    for (int i = 0; i < 60 * 30; ++i) {
        Step();
        const double error = std::fabs(VerticalSpeedFtMin() + 1000.0);
        // Counts only the excess beyond the selection: -1150 ft/min gives 150, while the approach
        // from level flight gives negative values that max drops.
        peak = std::max(peak, -1000.0 - VerticalSpeedFtMin());
        // Leaving the band resets the time, so settledAt ends as the start of the last unbroken
        // stretch within 100 ft/min. In at 6 s, out at 7 s and back at 8 s gives 8; being outside
        // at the end gives -1, which fails the check below.
        if (error > 100.0) settledAt = -1.0;
        else if (settledAt < 0.0) settledAt = i * kDt;
        if (i >= 60 * 15) worst = std::max(worst, error);
    }
    RecordProperty("vs_overshoot_ftmin", std::to_string(peak));
    RecordProperty("vs_settled_s", std::to_string(settledAt));
    RecordProperty("vs_deviation_ftmin", std::to_string(worst));
    EXPECT_LT(peak, 200.0);
    EXPECT_GE(settledAt, 0.0);
    EXPECT_LT(settledAt, 15.0);
    EXPECT_LT(worst, 100.0);
    // FPA -3.0 in the TRK-FPA reference.
    Set<std::uint8_t>(kTrackFpaReference, 1);
    Fcu(3000.0, GetField<double>(block_, kHeadingTarget), -30.0, -3.0);
    // Applied on top of the earlier cut, this leaves 0.7 x 0.7 = 0.49 of the trim thrust for the
    // steeper path.
    Rig().SetThrust(Rig().GetThrust() * 0.7);
    Step(2);
    // Changing the reference turns mode 1 into mode 2 without another pull of the knob.
    ASSERT_EQ(PitchMode(), 2);
    Rig().Run(20.0);
    double worstFpa = 0.0;
    for (int i = 0; i < 60 * 10; ++i) {
        Step();
        // The angle is stored in radians: -0.05236 becomes -3.0 degrees, and adding 3 leaves the
        // error.
        worstFpa = std::max(worstFpa, std::fabs(D(42624) * kDeg + 3.0));
    }
    RecordProperty("fpa_deviation_deg", std::to_string(worstFpa));
    EXPECT_LT(worstFpa, 0.3);
}

}  // namespace
