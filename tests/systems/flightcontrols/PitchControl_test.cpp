// The pitch axis through the real controls in flight at 10,000 ft and 250 kt:
// attitude hold, the stick moving the attitude target, direct law, and the
// auto-trim bringing a mistrimmed stabiliser back.
#include <algorithm>

#include "FlightControlsFixture.h"
#include "FlightControlSurfaceArea.h"

namespace {
using namespace fctest;

class PitchControlTest : public FlightControlsTest {};

TEST_F(PitchControlTest, StickReleasedHoldsTheAttitudeAndTheAltitude) {
    TrimInFlight();
    // The references are read after the trim's own 12 s run, so the elevator fade-in is not
    // counted as drift. Altitude is in metres, which is why the printout divides by kFoot and the
    // limit multiplies by it.
    const double pitch = Motion().pitchDeg, altitude = rig_->Out().altitude;
    double dp = 0.0, dh = 0.0;
    for (int i = 0; i < 60 * 60; ++i) {
        Step();
        dp = std::max(dp, std::fabs(Motion().pitchDeg - pitch));
        dh = std::max(dh, std::fabs(rig_->Out().altitude - altitude));
    }
    std::printf("60 s hands off: pitch within %.3f deg, altitude within %.1f ft\n", dp, dh / kFoot);
    EXPECT_LT(dp, 0.5);
    EXPECT_LT(dh, 100.0 * kFoot);
}

TEST_F(PitchControlTest, StickBackRaisesTheTargetAndTheNewAttitudeHolds) {
    TrimInFlight();
    PrimSec& prim1 = Controls().Computer(kRecordPrim1);
    const double target0 = prim1.PitchNormalLaw().GetAttitudeTarget();
    Set<double>(pilot_fields::kPitchDemand, 25.0);  // 4 degrees of stick
    Step(60);
    // Sixty steps of 1/60 s make one second, so the change in degrees is also the rate in deg/s:
    // 0.6 x 4 = 2.4 expected.
    const double rate = prim1.PitchNormalLaw().GetAttitudeTarget() - target0;  // over 1 s
    Step(60);
    Set<double>(pilot_fields::kPitchDemand, 0.0);
    // Read before the next step, so this is still the target the two seconds of stick left behind.
    const double target = prim1.PitchNormalLaw().GetAttitudeTarget();
    std::printf("target rate %.3f deg/s for 4 degrees of stick, target %.2f from %.2f\n", rate, target, target0);
    EXPECT_NEAR(rate, 0.6 * 4.0, 0.1);
    // The aircraft gets 10 s to settle on the new target; overshoot in that time is not judged.
    Rig().Run(10.0);
    double worst = 0.0;
    for (int i = 0; i < 60 * 10; ++i) {
        Step();
        worst = std::max(worst, std::fabs(Motion().pitchDeg - target));
    }
    std::printf("new attitude held within %.3f deg\n", worst);
    EXPECT_LT(worst, 1.0);
}

TEST_F(PitchControlTest, InDirectLawTheElevatorFollowsTheStickAndReturnsToNeutral) {
    TrimInFlight();
    for (int k : {kRecordPrim1, kRecordPrim2, kRecordPrim3}) PushButton(k, false);
    Step(10);
    // Stops here in any other law, because a released stick brings the elevators back to zero only
    // in direct law.
    ASSERT_EQ(Out().pitchLaw, kLawDirect);
    Set<double>(pilot_fields::kPitchDemand, 25.0);
    Rig().Run(1.0);
    const double mean = (Out().surfaces.elevators[0] + Out().surfaces.elevators[1]) / 2.0;
    EXPECT_GT(mean, 0.5);
    EXPECT_GT(Motion().pitchDeg, 0.0);
    Set<double>(pilot_fields::kPitchDemand, 0.0);
    Rig().Run(1.0);
    EXPECT_NEAR(Out().surfaces.elevators[0], 0.0, 0.05);
    EXPECT_NEAR(Out().surfaces.elevators[1], 0.0, 0.05);
}

TEST_F(PitchControlTest, AutoTrimDrivesAMistrimmedStabiliserBack) {
    TrimInFlight();
    const double trimmed = Out().cockpit.thsAngle;
    Set<double>(2384, trimmed + 2.0);  // the instructor sets it 2 degrees nose down
    // The angle must be in place before this flag, as the next step consumes both. Requests are
    // clamped at 2 degrees, so the exact check below needs a trimmed angle of 0 or less.
    Set<std::uint8_t>(2377, 1);
    Step();
    EXPECT_EQ(Byte(2377), 0);
    EXPECT_NEAR(Out().cockpit.thsAngle, trimmed + 2.0, 1e-9);
    // Starting from the angle after the request keeps the 2 degree jump out of the rate; over one
    // step it would read 120 deg/s.
    double fastest = 0.0, previous = Out().cockpit.thsAngle;
    int steps = 0;
    // Runs for more than 600 steps even if the elevator is already within 1 degree, and gives up
    // after 240 s.
    for (; steps < 60 * 240 && !(std::fabs(D(flight_control_surfaces::kElevatorPosition)) < 1.0 && steps > 600);
         ++steps) {
        Step();
        fastest = std::max(fastest, std::fabs(Out().cockpit.thsAngle - previous) / kDt);
        previous = Out().cockpit.thsAngle;
    }
    std::printf("auto-trim: THS %.3f back to %.3f (trimmed %.3f) in %.1f s at %.3f deg/s at most, elevator %.2f\n",
                trimmed + 2.0, Out().cockpit.thsAngle, trimmed, steps * kDt, fastest,
                D(flight_control_surfaces::kElevatorPosition));
    EXPECT_NEAR(fastest, 0.03, 0.005);
    EXPECT_LT(std::fabs(D(flight_control_surfaces::kElevatorPosition)), 1.0);
    // At 0.03 deg/s, half a degree takes about 17 s.
    EXPECT_LT(Out().cockpit.thsAngle, trimmed + 2.0 - 0.5);  // back towards the trim
}
}  // namespace
