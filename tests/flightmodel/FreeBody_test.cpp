/*
 * Checks the rigid-body integration on its own, with forces written straight into its inputs. Each
 * test builds a fresh body, sets a speed or a trim, then steps it or refreshes its output and
 * compares the published record with values worked out by hand.
 */
#include "FreeBody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FreeBodyTest, SpeedAndPath) {
    FreeBody body(8);
    body.Inputs().density = 1.225;
    body.Inputs().speedOfSound = 340.0;
    body.SetSpeedAndPath(100.0, 0.0);
    body.RefreshOutput();
    EXPECT_DOUBLE_EQ(body.GetOutputRecord().u, 100.0);
    EXPECT_EQ(body.GetOutputRecord().v, 0.0);
    EXPECT_EQ(body.GetOutputRecord().w, 0.0);
    EXPECT_DOUBLE_EQ(body.GetTrueAirspeed(), 100.0);
    body.SetSpeedAndPath(100.0, 45.0);
    body.RefreshOutput();
    // The path angle is in degrees and splits the speed between the body axes: 100 cos 45 = 100
    // sin 45 = 70.7107.
    EXPECT_NEAR(body.GetOutputRecord().u, 70.7107, 1e-4);
    EXPECT_NEAR(body.GetOutputRecord().w, 70.7107, 1e-4);
    EXPECT_NEAR(body.GetOutputRecord().trueAirspeedKnots, 194.384, 1e-9);
}

TEST(FreeBodyTest, InitialTrimAndRecord) {
    FreeBody body(8);
    body.InitialiseTrim(120.0, -1.0);
    const FlightModelRecord& r = body.GetOutputRecord();
    EXPECT_EQ(body.GetMotionState(), 1);
    EXPECT_EQ(r.stateWord, 1);
    EXPECT_DOUBLE_EQ(r.totalMass, 122727.0);
    EXPECT_NEAR(r.weight, 1203522.3255, 1e-6);
    // One step of 0.01 s under gravity alone: the body starts to sink.
    EXPECT_NEAR(r.w, 9.8065 * 0.01, 1e-9);
    EXPECT_NEAR(r.velocityDown, 9.8065 * 0.01, 1e-9);
    // The height uses the velocity already updated in this step: 0.098065 m/s for 0.01 s loses
    // 0.00098065 m.
    EXPECT_NEAR(r.altitude, 1000.0 - 9.8065 * 0.01 * 0.01, 1e-9);
    EXPECT_NEAR(r.stabiliserTrimDemand, -1.0 - body.GetOutputRecord().alpha * 57.29577951308232, 1e-9);
    EXPECT_EQ(r.throttleTrimValue, 0.0);
}

TEST(FreeBodyTest, FreezesAndHeadingRange) {
    FreeBody body(8);
    body.SetSpeedAndPath(100.0, 0.0);
    body.SetFreeze(false, true, false, false, false);
    body.Inputs().engineForceX = 1.0e6;
    for (int i = 0; i < 100; ++i) body.Step();
    EXPECT_DOUBLE_EQ(body.GetTrueAirspeed(), 100.0);  // the speed freeze holds it

    // A steady yaw rate from a yawing moment: the record heading stays in 0..360.
    FreeBody turning(8);
    turning.SetSpeedAndPath(0.0, 0.0);
    // Body z points down, so a negative gear force equal to the weight cancels gravity.
    turning.Inputs().gearForceZ = -turning.GetWeight();
    turning.Inputs().aeroYawing = 4.0e8;
    turning.SetFreeze(false, false, true, true, false);
    for (int i = 0; i < 3000; ++i) turning.Step();
    turning.RefreshOutput();
    const FlightModelRecord& r = turning.GetOutputRecord();
    // The raw heading is in radians and keeps growing past a full turn, so the range checks below
    // really exercise the wrapping of headingDeg.
    EXPECT_GT(std::fabs(r.heading), 2 * M_PI);
    EXPECT_GE(r.headingDeg, 0.0);
    EXPECT_LT(r.headingDeg, 360.0);
    EXPECT_DOUBLE_EQ(r.zero384, r.headingDeg);
}

TEST(FreeBodyTest, TinyVelocitiesShowAsZero) {
    FreeBody body(8);
    body.SetSpeedAndPath(0.005, 0.0);
    body.RefreshOutput();
    EXPECT_EQ(body.GetOutputRecord().u, 0.0);
    // Only the published component is zeroed; the body keeps its 0.005 m/s.
    EXPECT_DOUBLE_EQ(body.GetTrueAirspeed(), 0.005);
}

}  // namespace
