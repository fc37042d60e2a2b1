// The flight-envelope protections of the normal law through the real
// controls, from the trim at 10,000 ft and 250 kt.
#include <algorithm>

#include "AeroStall.h"
#include "FlightControlsFixture.h"

namespace {
using namespace fctest;

// Reads PRIM 1's pitch law after a step, so a test can tell a protection that is acting from a
// speed that only happens to stay in range.
class ProtectionsTest : public FlightControlsTest {
protected:
    ClawDebugData PitchLaw() {
        ClawDebugData d;
        Controls().Computer(kRecordPrim1).GetPitchLawData(d);
        return d;
    }
};

// Pushes the stick fully forward at the thrust of both engines for 90 s (60 steps a second),
// keeping the highest speed and the speed at the first step that reports overspeed limiting.
TEST_F(ProtectionsTest, HighSpeedProtectionHoldsADiveBelowTheMaximumSpeed) {
    TrimInFlight();
    Rig().SetThrust(2.0 * FlightRig::kMaxThrustPerEngine);
    Set<double>(pilot_fields::kPitchDemand, -100.0);
    const double vmo = Controls().Computer(kRecordPrim1).GetVmoSpeed();
    double fastest = 0.0, limitingFrom = -1.0;
    for (int i = 0; i < 60 * 90; ++i) {
        Step();
        fastest = std::max(fastest, Cas());
        if (limitingFrom < 0.0 && PitchLaw().flags[ClawDebugData::kOverspeedLimiting]) limitingFrom = Cas();
    }
    std::printf("dive at full thrust: VMO %.1f kt, VMO LIMITING from %.1f kt, fastest %.1f kt\n", vmo / kKnot,
                limitingFrom / kKnot, fastest / kKnot);
    // VMO + 4 kt less a 0.5 kt tolerance, so VMO + 3.5 kt. limitingFrom still at -1, the flag
    // never seen, fails here too.
    EXPECT_GT(limitingFrom, vmo + 4.0 * kKnot - 0.5 * kKnot);
    EXPECT_LT(fastest, 353.0 * kKnot);
}

TEST_F(ProtectionsTest, AngleOfAttackProtectionKeepsTheSpeedAboveAlphaMax) {
    TrimInFlight();
    Rig().SetThrust(0.0);
    // Released at idle: the attitude holds, the speed decays into the protection.
    const int engaged =
        StepsUntil([&] { return PitchLaw().flags[ClawDebugData::kAlphaLimiting] != 0; }, 60 * 180);
    // A timeout after 180 s gives -1; the stick-back part below would then prove nothing, so the
    // test ends here.
    ASSERT_GT(engaged, 0);
    const double engagedAt = Cas();
    // Then held fully back for a minute.
    Set<double>(pilot_fields::kPitchDemand, 100.0);
    double slowest = 1e9, closest = 1e9, alphaMax = 0.0;
    // Both flags latch: a single step without alpha limiting clears the first for good, and a
    // single step with a stall factor below 1 sets the second.
    bool limiting = true, stalled = false;
    for (int i = 0; i < 60 * 60; ++i) {
        Step();
        limiting = limiting && PitchLaw().flags[ClawDebugData::kAlphaLimiting];
        stalled = stalled || rig_->Aero().GetStallFactor() < 1.0;
        slowest = std::min(slowest, Cas());
        // The margin is taken against the ALPHA MAX speed read in the same step, since the slowest
        // moment need not be the closest one.
        if (Cas() - D(fcdc_fields::kAlphaMaxSpeed) < closest) {
            closest = Cas() - D(fcdc_fields::kAlphaMaxSpeed);
            alphaMax = D(fcdc_fields::kAlphaMaxSpeed);
        }
    }
    std::printf("alpha protection: engaged at %.1f kt after %.1f s at idle; stick back: slowest %.1f kt, "
                "%.2f kt above ALPHA MAX (%.1f kt) at the closest\n",
                engagedAt / kKnot, engaged * kDt, slowest / kKnot, closest / kKnot, alphaMax / kKnot);
    EXPECT_TRUE(limiting);
    EXPECT_FALSE(stalled);
    EXPECT_GE(closest, 0.0);
}

TEST_F(ProtectionsTest, DirectLawHasNoProtectionAndStalls) {
    TrimInFlight();
    for (int k : {kRecordPrim1, kRecordPrim2, kRecordPrim3}) PushButton(k, false);
    Rig().SetThrust(0.0);
    Set<double>(pilot_fields::kPitchDemand, 30.0);
    const int steps = StepsUntil([&] { return rig_->Aero().GetStallFactor() < 1.0; }, 60 * 180);
    std::printf("direct law at idle, stick back: stalled after %.1f s at %.1f kt\n", steps * kDt, Cas() / kKnot);
    // No stall within 180 s gives -1 and fails here; the next check shows that the pitch law was
    // direct when the stall came.
    EXPECT_GT(steps, 0);
    EXPECT_EQ(Out().pitchLaw, kLawDirect);
}

TEST_F(ProtectionsTest, BankAngleProtection) {
    TrimInFlight();
    Rig().SetThrust(Rig().GetThrust() * 1.3);  // the speed held in the turns
    Set<double>(pilot_fields::kRollDemand, 100.0);
    double steepest = 0.0;
    for (int i = 0; i < 60 * 30; ++i) {
        Step();
        steepest = std::max(steepest, std::fabs(Motion().rollDeg));
    }
    // Signed, unlike steepest, so the check above 60 also proves that the roll went the way of the
    // demand.
    const double held = Motion().rollDeg;
    Set<double>(pilot_fields::kRollDemand, 0.0);
    Rig().Run(30.0);
    const double released = Motion().rollDeg;
    std::printf("bank: full stick held to %.1f deg (steepest %.1f), released back to %.1f deg\n", held, steepest,
                released);
    EXPECT_LE(steepest, 67.0);
    EXPECT_GT(held, 60.0);
    // A bank this steep does not hold by itself: with the stick centred for 30 s it has come back
    // from over 60 to between 31.5 and 34.5.
    EXPECT_NEAR(released, 33.0, 1.5);
    // Rolled to 20 degrees and released: the bank holds.
    Set<double>(pilot_fields::kRollDemand, -30.0);
    ASSERT_GT(StepsUntil([&] { return Motion().rollDeg < 20.0; }, 60 * 30), 0);
    Set<double>(pilot_fields::kRollDemand, 0.0);
    // Lets the roll die out before the reference bank is read; otherwise the remaining roll would
    // count as drift in worst.
    Rig().Run(3.0);
    const double bank = Motion().rollDeg;
    double worst = 0.0;
    for (int i = 0; i < 60 * 20; ++i) {
        Step();
        worst = std::max(worst, std::fabs(Motion().rollDeg - bank));
    }
    std::printf("bank released at %.1f deg: held within %.2f deg\n", bank, worst);
    EXPECT_NEAR(bank, 20.0, 4.0);
    EXPECT_LT(worst, 2.0);
}
}  // namespace

namespace {
using namespace fctest;

class ReversionTest : public FlightControlsTest {};

// The three PRIMs switched off in flight and back on.
TEST_F(ReversionTest, PrimsOffGiveDirectLawAndBackOnNormalLawAfterTheirReset) {
    TrimInFlight();
    for (int k : {kRecordPrim1, kRecordPrim2, kRecordPrim3}) PushButton(k, false);
    const int direct = StepsUntil([&] { return Byte(44442) == 1; }, 16);
    EXPECT_GT(direct, 0);
    EXPECT_LE(direct, 8);
    // Still flying on the stick: a pull pitches the aircraft up.
    const double pitch = Motion().pitchDeg;
    Set<double>(pilot_fields::kPitchDemand, 20.0);
    Rig().Run(2.0);
    EXPECT_GT(Motion().pitchDeg, pitch + 1.0);
    Set<double>(pilot_fields::kPitchDemand, 0.0);
    Rig().Run(2.0);

    for (int k : {kRecordPrim1, kRecordPrim2, kRecordPrim3}) PushButton(k, true);
    const int operative =
        StepsUntil([&] { return Out().computers[kRecordPrim1].status == kStatusOperative; }, 600);
    std::printf("PRIMs back on: OPERATIVE %d steps after the step that read the push buttons\n", operative - 1);
    // The first of the counted steps reads the push buttons, hence the minus one. At 60 steps a
    // second 5.6 s is 336 steps, and OPERATIVE shows on the one after: 337.
    EXPECT_EQ(operative - 1, 337);  // RESETING for 5.6 s
    const int normal = StepsUntil([&] { return Out().pitchLaw == kLawNormal && Byte(44442) == 0; }, 16);
    EXPECT_GT(normal, 0);
    EXPECT_LE(normal, 8);
}
}  // namespace
