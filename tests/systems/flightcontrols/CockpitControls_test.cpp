// The side sticks and pedals through the real computers to the surfaces, on
// the runway after a ground reposition with the simulation running.
#include "FlightControlsFixture.h"

namespace {
using namespace fctest;
using namespace flight_control_fields;

class CockpitControlsTest : public FlightControlsTest {};

TEST_F(CockpitControlsTest, FullStickMovesBothElevatorsToTheirStopsAfterTheFadeIn) {
    StandOnRunway();
    // 5 s of running after the reset the elevator output is half way in.
    Set<double>(pilot_fields::kPitchDemand, 100.0);
    ASSERT_LT(Controls().GetResetFadeTime(), 5.0);
    ASSERT_GT(StepsUntil([&] { return Controls().GetResetFadeTime() >= 5.0 - 1e-9; }, 600), 0);
    const double half = D(kElevatorPosition);
    Rig().Run(5.0);
    struct Case {
        double stick, elevator;
    } cases[] = {{100.0, 30.0}, {-100.0, -15.0}, {0.0, 0.0}};
    for (const Case& c : cases) {
        Set<double>(pilot_fields::kPitchDemand, c.stick);
        Rig().Run(3.0);
        EXPECT_NEAR(Out().surfaces.elevators[0], c.elevator, 1e-6) << c.stick;
        EXPECT_NEAR(Out().surfaces.elevators[1], c.elevator, 1e-6) << c.stick;
        EXPECT_NEAR(D(kElevatorPosition), -c.elevator, 1e-6) << c.stick;
        EXPECT_DOUBLE_EQ(D(kPitchStick), c.stick);
    }
    EXPECT_NEAR(half, -0.5 * 30.0, 1e-6);
    std::printf("fade 5 s after the reset: 44232 = %.3f\n", half);
}

TEST_F(CockpitControlsTest, TakeOverGivesTheFirstOfficerSoleControl) {
    StandOnRunway();
    Set<double>(pilot_fields::kPitchDemand, 40.0);
    Set<double>(kFirstOfficerPitch, -10.0);
    Step(2);
    EXPECT_DOUBLE_EQ(D(kPitchStick), 30.0);  // both summed
    Set<std::uint8_t>(88552, 1);
    Rig().Run(0.6);
    EXPECT_DOUBLE_EQ(D(kPitchStick), -10.0);
    Set<double>(kFirstOfficerPitch, 25.0);
    Step(2);
    EXPECT_DOUBLE_EQ(D(kPitchStick), 25.0);
    EXPECT_EQ(Out().fcdc.sidestickPriority, kPriorityRight);
    Set<std::uint8_t>(88552, 0);
    Step(2);
    EXPECT_EQ(Out().fcdc.sidestickPriority, kPriorityBoth);  // released before 37 s
}
}  // namespace
