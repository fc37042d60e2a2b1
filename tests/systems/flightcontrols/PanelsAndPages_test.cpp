// What the flight controls show: the F/CTL push-button lights, the rudder
// trim window, the side-stick priority lights, the flight-control page
// request and the engineering pages, with the real models in the rig.
#include "FlightControlsFixture.h"
#include "GlareShieldPanelArea.h"

namespace {
using namespace fctest;

class PanelsAndPagesTest : public FlightControlsTest {};

TEST_F(PanelsAndPagesTest, PushButtonOffLightsAndTheTurbulenceDampingMemo) {
    TrimInFlight();
    EXPECT_EQ(Byte(96313), 0);
    PushButton(kRecordPrim1, false);
    Step(2);
    EXPECT_EQ(Byte(96313), 1);  // PRIM 1 OFF
    EXPECT_EQ(Byte(96312), 0);  // no FAULT
    EXPECT_EQ(Byte(96319 + 5), 0);  // SEC 2 OFF stays dark
    PushButton(kRecordSec2, false);
    Step(2);
    EXPECT_EQ(Byte(96319 + 5), 1);
    // Without the light supplies nothing lights.
    Set<std::uint8_t>(57530, 0);  // bank 2
    Step(1);
    EXPECT_EQ(Byte(96313), 0);
    EXPECT_EQ(Byte(96319 + 5), 1);  // bank 1 still supplied
    Set<std::uint8_t>(97263, 0);    // turbulence damping off
    Set<std::uint8_t>(57530, 2);
    Step(1);
    EXPECT_EQ(Byte(61071), 1);
    EXPECT_EQ(Byte(96311), 1);
}

TEST_F(PanelsAndPagesTest, RudderTrimWindowShowsTheSideAndTheTrim) {
    TrimInFlight();
    Step(2);
    EXPECT_STREQ(reinterpret_cast<const char*>(Bytes() + 96584), "R0.0");
    Set<std::uint8_t>(97823, 1);  // trim to the left
    ASSERT_GT(StepsUntil([&] { return Out().cockpit.rudderTrim >= 2.5 - 1e-9; }, 600), 0);
    Set<std::uint8_t>(97823, 0);
    Step(1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Bytes() + 96584), 4), "L2.5");
    EXPECT_NEAR(GetField<float>(block_, 44428), 2.5, 0.06);
    // Written over while the trim stands still, the window shows the trim
    // again at the next step.
    std::memcpy(Bytes() + 96584, "XXXX", 4);
    Step(1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Bytes() + 96584), 4), "L2.5");
    Set<std::uint8_t>(97826, 1);  // back to zero
    ASSERT_GT(StepsUntil([&] { return std::fabs(Out().cockpit.rudderTrim) < 0.06; }, 600), 0);
    Set<std::uint8_t>(97826, 0);
}

TEST_F(PanelsAndPagesTest, PriorityLightsAndTheFlightControlPageRequest) {
    StandOnRunway();
    Set<std::int32_t>(88384, 1);  // a joystick attached
    // Both sticks out: dual input, the red lights flash on both sides.
    Set<double>(pilot_fields::kPitchDemand, 5.0);
    Set<double>(pilot_fields::kSecondPitchInput, 5.0);
    Step(3);  // the wiring lights what the concentrator found a step before
    EXPECT_EQ(Out().fcdc.captainRedLight, 1);
    EXPECT_EQ(Out().fcdc.firstOfficerRedLight, 1);
    EXPECT_EQ(Byte(61067), 1);
    // The first officer takes over: the captain's green light.
    Set<std::uint8_t>(88552, 1);
    Rig().Run(0.6);
    EXPECT_EQ(Out().fcdc.sidestickPriority, kPriorityRight);
    EXPECT_EQ(Byte(glareshield::LampOffset(0, glareshield::kSideStickPriority, glareshield::kUpperLamp)), 1);
    EXPECT_EQ(Byte(61069), 1);
    Set<std::uint8_t>(88552, 0);
    Set<double>(pilot_fields::kSecondPitchInput, 0.0);
    Step(2);
    // A stick moved on the ground calls up the flight-control page after 0.2 s.
    Set<double>(pilot_fields::kPitchDemand, 40.0);
    Step(6);
    EXPECT_EQ(Byte(44437), 0);
    Step(12);
    EXPECT_EQ(Byte(44437), 1);
    EXPECT_EQ(Byte(44449), 1);  // out of neutral
}

TEST_F(PanelsAndPagesTest, EngineeringPages) {
    TrimInFlight();
    Rig().SetEnginesRunning(false, false);
    Step(10);
    SelectDebugPage(2, 44);
    Step(1);
    EXPECT_EQ(DebugLine(17), "SYSTEM MODE...ALT2");
    EXPECT_EQ(DebugLine(16), "BOTH ENGINES...T");
    SelectDebugPage(2, 0);
    Step(1);
    EXPECT_EQ(DebugLine(3), "PITCH... ALTERNATE");
    EXPECT_EQ(DebugLine(4), "ROLL... DIRECT");
    EXPECT_EQ(DebugLine(17), "MASTER LRU...PRIM1");
    SelectDebugPage(2, 3);
    Step(1);
    EXPECT_EQ(DebugLine(13), std::string("-----DEV MERGING ONLY-----").substr(0, 23));  // cut to its line
    SelectDebugPage(2, 16);
    Step(1);
    EXPECT_EQ(DebugLine(1), "SEC 2...OPERATIVE");
    EXPECT_EQ(DebugLine(10), "SEC IS...SLAVE");
    SelectDebugPage(2, 4);
    Step(1);
    EXPECT_EQ(DebugLine(1), "RUDDER...ATTACHED");
    EXPECT_EQ(DebugLine(4), "JACK 1...BLUE");
    SelectDebugPage(2, 60);  // wraps to 0
    Step(1);
    EXPECT_EQ(DebugLine(17), "MASTER LRU...PRIM1");
    // Another model's page: nothing written.
    SelectDebugPage(8, 0);
    std::memset(Bytes() + kDebugLines, 0, kDebugLineSize * kDebugLineCount);
    Step(3);  // the flap page is written every fourth step only
    EXPECT_NE(DebugLine(17), "MASTER LRU...PRIM1");
}
}  // namespace
