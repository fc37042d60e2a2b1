// Master selection, servo arbitration and the backup control module with
// computers and hydraulic systems lost, in flight at 10,000 ft and 250 kt.
#include "FlightControlsFixture.h"
#include "Z26_Bcm.h"

namespace {
using namespace fctest;

class RedundancyTest : public FlightControlsTest {
protected:
    int Mode(int k, int servo) { return Controls().Computer(k).GetServoMode(servo); }
};

TEST_F(RedundancyTest, GreenUnpressurisedHandsTheMasterToPrim2ReportedAStepLater) {
    TrimInFlight();
    EXPECT_EQ(Out().reportedMaster, kIdPrim1);
    // Green's engine pumps fail; its pressure bleeds down.
    Rig().FailHydraulicPumps(0);
    ASSERT_GT(StepsUntil([&] { return Byte(59296) == 0; }, 60 * 45), 0);
    Step();  // the next selection
    EXPECT_EQ(Out().computers[kRecordPrim2].master, 1);
    EXPECT_EQ(Out().reportedMaster, kIdPrim1);  // the previous step's
    Step();
    EXPECT_EQ(Out().reportedMaster, kIdPrim2);
    EXPECT_EQ(Out().masterId, kIdPrim2);
    // PRIM 1 still wins the elevator arbitration: its jacks on green centre
    // once green's pressure has gone.
    ASSERT_GT(StepsUntil([&] { return D(59304) == 0.0; }, 60 * 40), 0);
    Step(2);
    EXPECT_EQ(Mode(kRecordPrim1, PrimSec::kServoElevator1), kServoCenter);
}

TEST_F(RedundancyTest, WithoutAPrimBothSecsAreMasterAndTheLawsDirect) {
    TrimInFlight();
    for (int k : {kRecordPrim1, kRecordPrim2, kRecordPrim3}) PushButton(k, false);
    Step(10);
    EXPECT_EQ(Out().computers[kRecordSec1].master, 1);
    EXPECT_EQ(Out().computers[kRecordSec2].master, 1);
    EXPECT_EQ(Out().reportedMaster, kIdSec1);
    EXPECT_EQ(Byte(44433), 0);
    EXPECT_EQ(Byte(44450), 0);
    EXPECT_EQ(Out().systemMode, kSystemDirect);
    // Only a SEC that works is master.
    PushButton(kRecordSec2, false);
    Step(2);
    EXPECT_EQ(Out().computers[kRecordSec1].master, 1);
    EXPECT_EQ(Out().computers[kRecordSec2].master, 0);
}

TEST_F(RedundancyTest, InnerAileronsGoToTheSecsInOppositeOrderWithoutPrim1And2) {
    TrimInFlight();
    PushButton(kRecordPrim1, false);
    PushButton(kRecordPrim2, false);
    Step(10);
    EXPECT_EQ(Mode(kRecordSec2, PrimSec::kServoAileron1), kServoActive);  // left inner, SEC 2 servo 4
    EXPECT_EQ(Mode(kRecordSec1, PrimSec::kServoAileron2), kServoDamping);
    EXPECT_EQ(Mode(kRecordSec1, PrimSec::kServoAileron3), kServoActive);  // right inner, SEC 1 servo 6
    EXPECT_EQ(Mode(kRecordSec2, PrimSec::kServoAileron2), kServoDamping);
    // The outer ailerons stay with PRIM 3.
    EXPECT_EQ(Mode(kRecordPrim3, PrimSec::kServoAileron1), kServoActive);
    EXPECT_EQ(Mode(kRecordPrim3, PrimSec::kServoAileron2), kServoActive);
    // The elevators go to SEC 1 and the rudder to PRIM 3.
    EXPECT_EQ(Mode(kRecordSec1, PrimSec::kServoElevator1), kServoActive);
    EXPECT_EQ(Mode(kRecordPrim3, PrimSec::kServoRudder), kServoActive);
    for (int a : {kSurfaceAileronLeftInner, kSurfaceAileronRightInner}) EXPECT_TRUE(Controls().Surface(a).IsDriven());
}

TEST_F(RedundancyTest, BackupModuleFliesTheRudderOnThePedalsWhenNoComputerHoldsIt) {
    TrimInFlight();
    for (int k : {kRecordPrim1, kRecordPrim2, kRecordPrim3, kRecordSec1}) PushButton(k, false);
    Step(10);
    for (int k = 0; k < kRecordSec2; ++k) EXPECT_EQ(Out().computers[k].rudderServoEngaged, 0) << k;
    EXPECT_TRUE(Controls().Bcm().IsActive());
    EXPECT_EQ(Out().bcm.yellowInUse, 1);  // yellow above 70 bar first
    Set<double>(pilot_fields::kRudderDemand, -60.0);  // pedal to the right
    Rig().Run(2.0);
    EXPECT_NEAR(Out().bcm.command, Out().cockpit.pedal + Out().bcm.yawDamper, 1e-9);
    EXPECT_GT(Out().cockpit.pedal, 10.0);
    EXPECT_NEAR(Out().surfaces.rudder, Out().bcm.command, 1.0);
    // Blue only: its own card.
    Rig().FailHydraulicPumps(2);
    ASSERT_GT(StepsUntil([&] { return D(59464) < 70.0; }, 60 * 60), 0);
    Rig().Run(0.5);
    EXPECT_EQ(Out().bcm.blueInUse, 1);
    EXPECT_EQ(Out().bcm.yellowInUse, 0);
}
}  // namespace
