// The control-law reconfiguration in flight, from the state of the systems
// the real models give: trimmed at 10,000 ft and 250 kt.
#include "FlightControlsFixture.h"

namespace {
using namespace fctest;

class ReconfigurationTest : public FlightControlsTest {
protected:
    struct Laws {
        std::uint8_t alternate, direct, invalid, alternateCopy;
    };
    Laws Bytes() { return {Byte(44441), Byte(44442), Byte(44443), Byte(44446)}; }
    // Steps until the system mode is the one given; the steps taken, -1 after 16.
    int StepsToMode(std::int32_t mode) {
        return StepsUntil([&] { return Out().systemMode == mode; }, 16);
    }
};

TEST_F(ReconfigurationTest, HealthySystemsFlyNormalLawWithEveryProtection) {
    TrimInFlight();
    const Laws l = Bytes();
    EXPECT_EQ(l.alternate + l.direct + l.invalid + l.alternateCopy, 0);
    EXPECT_EQ(Out().systemMode, kSystemNormal);
    for (std::uint8_t p : Out().protections) EXPECT_EQ(p, 1);
    EXPECT_EQ(Fault(Z26_FltCtls::kProtectionFaultId), "");
    for (int k = 0; k < kComputerCount; ++k) EXPECT_EQ(GetField<std::int32_t>(block_, 44472 + 24 * k), kStatusOperative);
}

TEST_F(ReconfigurationTest, BothEnginesStoppedGiveAlternateLawAndWithPrim1FailedDirectLaw) {
    TrimInFlight();
    Rig().SetEnginesRunning(false, true);
    Step(16);
    EXPECT_EQ(Out().systemMode, kSystemNormal);  // one engine is not enough
    Rig().SetEnginesRunning(false, false);
    const int steps = StepsToMode(kSystemAlt2);
    EXPECT_GT(steps, 0);
    EXPECT_LE(steps, 8);
    Step();
    EXPECT_EQ(Byte(44441), 1);
    EXPECT_EQ(Byte(44446), 1);
    EXPECT_EQ(Byte(44442), 0);
    int list = -1;
    EXPECT_EQ(Fault(Z26_FltCtls::kProtectionFaultId, &list), "F/CTL PROT");
    EXPECT_EQ(list, 1);
    EXPECT_EQ(StatusLevels()[0], 22);
    EXPECT_EQ(StatusLevels()[1], 5);
    EXPECT_EQ(StatusLevels()[2], 1);

    Malfunction(52, true);  // "PRIM 1 FAIL"
    const int direct = StepsToMode(kSystemDirect);
    EXPECT_GT(direct, 0);
    EXPECT_LE(direct, 8);
    Step();
    EXPECT_EQ(Byte(44442), 1);
    EXPECT_EQ(Out().yawLaw, kLawAlternate);
    EXPECT_EQ(Out().computers[kRecordPrim1].status, kStatusFailed);
    EXPECT_EQ(Fault(Z26_FltCtls::kProtectionFaultId), "F/CTL PROT");  // DIRECT lost every protection too
}

TEST_F(ReconfigurationTest, InertialAndAirDataFailuresDegradeTheLaws) {
    TrimInFlight();
    // "IR 1 FAIL" to "IR 3 FAIL": the three units' IR fault lights.
    for (int u = 0; u < 3; ++u) Malfunction(22 + u, true);
    ASSERT_GT(StepsUntil([&] { return Byte(57585) && Byte(57609) && Byte(57633); }, 60), 0);
    const int steps = StepsToMode(kSystemDirect);
    EXPECT_GT(steps, -1);
    EXPECT_LE(steps, 8);
    EXPECT_EQ(Out().reconfiguration[kReconfigTripleIr], 1);
    Step();
    EXPECT_EQ(Fault(Z26_FltCtls::kProtectionFaultId), "F/CTL PROT");
    for (int u = 0; u < 3; ++u) Malfunction(22 + u, false);
    ASSERT_GT(StepsUntil([&] { return !Byte(57585) && !Byte(57609) && !Byte(57633); }, 60), 0);

    // Every ADR switched off at the ADIRS panel: no good air data at all is
    // ALT2 with its air-data protections off.
    for (int u = 0; u < 3; ++u) PressAdirs(0, u);
    ASSERT_GT(StepsUntil([&] { return Byte(57577) && Byte(57601) && Byte(57625); }, 60), 0);
    const int alt2 = StepsToMode(kSystemAlt2);
    EXPECT_GT(alt2, -1);
    EXPECT_LE(alt2, 8);
    EXPECT_EQ(Out().reconfiguration[kReconfigTwoAdr], 1);
    EXPECT_EQ(Out().protections[kProtectAoa], 0);
    EXPECT_EQ(Out().protections[kProtectOverspeed], 0);
}

TEST_F(ReconfigurationTest, SlatPositionFaultGivesAlternate1) {
    TrimInFlight();
    Set<std::uint8_t>(44447, 1);
    const int steps = StepsToMode(kSystemAlt1);
    EXPECT_GT(steps, 0);
    EXPECT_LE(steps, 8);
    EXPECT_EQ(Out().pitchLaw, kLawAlternate);
    EXPECT_EQ(Out().rollLaw, kLawNormal);
    EXPECT_EQ(Out().yawLaw, kLawNormal);
}

TEST_F(ReconfigurationTest, AReconfigurationWithAnAutopilotEngagedLatchesTheInhibitUntilASystemsReset) {
    TrimInFlight();
    Rig().SetAutopilotRunning(false);  // its engaged byte written here
    Set<std::uint8_t>(50329, 1);
    Step(16);
    EXPECT_EQ(Byte(159818), 0);
    Rig().SetEnginesRunning(false, false);
    Step(16);
    EXPECT_EQ(Byte(159818), 1);
    Rig().SetEnginesRunning(true, true);
    Set<std::uint8_t>(50329, 0);
    Step(16);
    EXPECT_EQ(Out().systemMode, kSystemNormal);
    EXPECT_EQ(Byte(159818), 1);
    Set<std::uint8_t>(kSystemsReset, 1);
    Step();
    Set<std::uint8_t>(kSystemsReset, 0);
    EXPECT_EQ(Byte(159818), 0);
}
}  // namespace
