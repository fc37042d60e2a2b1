// The inertial reference model on its own: modes, alignment and outputs.
#include "IRS.h"

#include <gtest/gtest.h>

#include <cmath>

#include "NavGeogFcns.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

class IrsTest : public ::testing::Test {
protected:
    IRS irs{12.53, 0.0, -0.45, 0.0, 723.0};
    IrsInputs in{};

    int Step(int request = 1) {
        irs.SetPower(true, kDt);
        irs.SetRequest(request);
        irs.SetInputs(in);
        irs.Iterate(kDt);
        return irs.GetMode();
    }
    // Steps while the mode stays; the number of steps it lasted.
    int StepsIn(int mode, int limit = 200000) {
        int n = 0;
        while (n < limit && Step() == mode) ++n;
        return n;
    }
};

TEST_F(IrsTest, TestLastsThirtyOneStepsAfterOffThenAlignsThenNav) {
    EXPECT_EQ(Step(0), IRS::kOff);
    EXPECT_EQ(StepsIn(IRS::kTest), 31);
    EXPECT_EQ(irs.GetMode(), IRS::kAlign);
    irs.SetPositionEntered();
    StepsIn(IRS::kAlign);
    EXPECT_EQ(irs.GetMode(), IRS::kNav);
    EXPECT_GT(irs.GetElapsed(), 723.0);
    EXPECT_DOUBLE_EQ(irs.GetRemainingAlignTime(), 0.0);
    // Removing the request or the power gives OFF at once.
    EXPECT_EQ(Step(0), IRS::kOff);
}

TEST_F(IrsTest, AlignmentWaitsForThePositionEntryNearItsEnd) {
    // Requested from the very first step: no test.
    EXPECT_EQ(Step(), IRS::kAlign);
    for (int i = 0; i < 60 * 700; ++i) Step();
    EXPECT_EQ(irs.GetMode(), IRS::kAlign);
    EXPECT_GT(irs.GetElapsed(), 663.0);
    EXPECT_LT(irs.GetElapsed(), 663.0 + kDt + 1e-9);
    EXPECT_NEAR(irs.GetRemainingAlignTime(), 723.0 - irs.GetElapsed(), 1e-9);
    irs.SetPositionEntered();
    const int steps = StepsIn(IRS::kAlign);
    EXPECT_NEAR(steps * kDt, 60.0, 2 * kDt);
    EXPECT_EQ(irs.GetMode(), IRS::kNav);
}

TEST_F(IrsTest, ShortOffOnTheGroundAfterNavRealignsInFifteenSeconds) {
    in.onGround = 1;
    irs.QuickAlign();
    EXPECT_EQ(Step(), IRS::kNav);
    for (int i = 0; i < 5 * 60; ++i) Step(0);
    EXPECT_EQ(StepsIn(IRS::kTest), 31);
    const int align = StepsIn(IRS::kAlign);
    EXPECT_NEAR(align * kDt, 15.0, 2 * kDt);

    // After more than 10 s of OFF the full alignment time comes back.
    for (int i = 0; i < 11 * 60; ++i) Step(0);
    StepsIn(IRS::kTest);
    EXPECT_NEAR(irs.GetRemainingAlignTime(), 723.0, 1.0);
}

TEST_F(IrsTest, RemainingTimeStaysWithinZeroAndTheAlignmentTime) {
    Step();
    for (int i = 0; i < 600; ++i) Step();
    irs.SetAlignTime(5.0);  // shorter than the time already elapsed
    EXPECT_DOUBLE_EQ(irs.GetRemainingAlignTime(), 0.0);
    irs.SetElapsed(-100.0);
    EXPECT_DOUBLE_EQ(irs.GetRemainingAlignTime(), 5.0);
}

TEST_F(IrsTest, AccelerationsAreTakenToTheUnitAndAnglesNormalised) {
    irs.QuickAlign();
    in.r = 0.1;  // yawing: centripetal acceleration at 12.53 m ahead of the CG
    in.ax = 1.0;
    in.vertAccel = -9.8065;
    in.heading = 350.0;
    in.pitch = 190.0;
    in.pitchRate = 0.01;
    in.downVelocity = 3.0;
    Step();
    const IrsOutputs& o = irs.GetOutputs();
    EXPECT_NEAR(o.longAccel, (1.0 - 0.01 * 12.53) / 9.8065, 1e-12);
    EXPECT_DOUBLE_EQ(o.latAccel, 0.0);
    EXPECT_NEAR(o.vertAccel, -1.0, 1e-12);
    EXPECT_DOUBLE_EQ(o.heading, -10.0);
    EXPECT_DOUBLE_EQ(o.pitch, -170.0);
    EXPECT_NEAR(o.pitchRate, 0.5729577951308232, 1e-12);
    EXPECT_DOUBLE_EQ(o.verticalSpeed, -3.0);
}

// Flying due south with the heading wandering across 180 degrees: the track
// neither sweeps through 0 nor takes a kick from the heading's jump.
TEST_F(IrsTest, TrackAcrossSouthNeitherSweepsNorJumps) {
    irs.QuickAlign();
    double latitude = 47.0;
    const double longitude = 11.0;
    double worst = 0.0;
    for (int i = 0; i < 60 * 20; ++i) {
        latitude -= 250.0 * kDt / 111194.9;  // 250 m/s south
        // The east-west drift alternates each sample, so the raw track crosses 180.
        const double wobble = ((i / 6) % 2 ? 1.0 : -1.0) * 2e-7;
        irs.SetPosition(longitude + wobble, latitude);
        in.heading = (i % 2) ? 179.95 : -179.95;
        Step();
        if (i > 60) worst = std::max(worst, 180.0 - std::fabs(irs.GetOutputs().track));
    }
    EXPECT_LT(worst, 0.2) << "the track left the southern course";
}

}  // namespace
