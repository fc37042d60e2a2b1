// The roll laws, the roll spoilers, speed brakes and ground spoilers, and the
// manoeuvre load alleviation of the flight-control computers.
#include <gtest/gtest.h>

#include <cmath>

#include "ComputerFixture.h"
#include "TerrainOut.h"
#include "Z15_AileronNormal.h"
#include "Z15_AileronNormalRev11.h"

namespace fcctest {
namespace {

// Wings level, stick centred: every field not set here is zero, so a test sets just the inputs it
// is about. The dead band is 0.1 and the bank limit 67 unless a test changes them.
RollLawInputs Level(double cas) {
    RollLawInputs in{};
    in.dt = kDt;
    in.calibratedAirspeed = cas;
    in.deadBand = 0.1;
    in.bankLimit = 67.0;
    return in;
}

// With the stick out of the 0.1 dead band the reference takes the bank, here 20; once the stick is
// back in neutral the reference stays, and the law commands on the difference between it and the
// bank.
TEST(AileronLaws, NormalLawHoldsTheBankWhereTheStickWasReleased) {
    Z15_AileronNormal law;
    law.InitialiseGains();
    law.SetRollGains(AileronNormalGains{0.25, 1.25, 0.95, 0.2, 1.0, true});
    RollLawInputs in = Level(100.0);
    in.stick = 10.0;
    in.bankAngle = 20.0;
    EXPECT_LT(law.Compute(in.stick, in), 0.0);  // right stick: right wing down, sign inverted
    EXPECT_EQ(law.GetBankReference(), 20.0);
    in.stick = 0.0;
    in.bankAngle = 20.0;
    // Holding at the reference with no rate: no command.
    EXPECT_NEAR(law.Compute(in.stick, in), 0.0, 1e-12);
    // A bank below the reference is corrected to the right.
    in.bankAngle = 18.0;
    EXPECT_LT(law.Compute(in.stick, in), 0.0);
    // Wings level takes the references to 0 while the stick is in neutral.
    in.wingsLevel = true;
    law.Compute(in.stick, in);
    EXPECT_EQ(law.GetBankReference(), 0.0);
}

TEST(AileronLaws, AutopilotLawIntegratesOnlySmallErrorsAndTheDirectOutputClips) {
    Z15_AileronNormalRev11 law;
    law.InitialiseGains();
    law.SetRollGains(AileronRev11Gains{2.0, 0.0, 0.0, 2.0, 1.25, 0.5});
    RollLawInputs in = Level(100.0);
    in.bankAngle = 10.0;
    law.Compute(20.0, in);  // error (20 - 10) x 2 is 3 or more: no integration
    EXPECT_EQ(law.GetIntegrator(), 0.0);
    // (11 - 10) x 2 = 2 is under 3, so this one step adds 2 x kDt x 0.5 to an integrator that the
    // first call left at 0.
    law.Compute(11.0, in);  // error 2
    EXPECT_NEAR(law.GetIntegrator(), 2.0 * kDt * 0.5, 1e-12);
    in.bankLimit = 45.0;
    // The input 100 is clipped to 89, giving 111.25, which the bank limit of 45 cuts again. The 10
    // below meets neither limit: 10 x 1.25 = 12.5.
    EXPECT_EQ(law.Output(false, 100.0, in), -45.0);  // 89 x 1.25, then the bank-limit field
    EXPECT_NEAR(law.Output(false, 10.0, in), -12.5, 1e-12);
}

class SpoilerTest : public ComputerTest {
protected:
    // The PRIM 1 spoiler cards' commands (ids 13 to 16).
    double Card(int i) { return Rig().Out().primServos[0].records[PrimServoArea::kSpoiler1 + i].servoCommand; }
    GroundSpoilerFlags Flags() {
        GroundSpoilerFlags f;
        Prim1().GetGroundSpoilerFlags(f);
        return f;
    }
};

// Pitch narrows the bank limit only while the roll attitude protection is on: the same -13.5 gives
// 45 with it and 90 without. Rebuild is not called between rows, so each pass has to set both
// inputs.
TEST_F(SpoilerTest, BankLimitByTheProtections) {
    struct Case {
        const char* name;
        double pitch;
        bool rollAttitude;
        double bankLimit;
    } cases[] = {
        {"normal", 2.0, true, 67.0},
        {"pitch near its lower limit", -13.5, true, 45.0},
        {"without the roll attitude protection", -13.5, false, 90.0},
    };
    for (const Case& c : cases) {
        Fly(250.0, 10000.0, c.pitch, 0.0);
        Rig().Out().protections[kProtectRollAttitude] = c.rollAttitude;
        RunUntilOperative();
        Rig().Step();
        EXPECT_EQ(Prim1().GetRollLawInputs().bankLimit, c.bankLimit) << c.name;
    }
}

TEST_F(SpoilerTest, RollSpoilersMoveBeyondAThresholdThatGrowsWithSpeed) {
    // The term is the part of the command beyond the threshold divided by 35, with the command's
    // sign, and 0 inside it: (18.5 - 1) / 35 = 0.5, while 2.0 at 300 kt stays under 2.275.
    struct Case {
        double speedKt, rollCommand, threshold, term;
    } cases[] = {
        {100.0, 0.5, 1.0, 0.0},
        {100.0, 36.0, 1.0, 1.0},
        {100.0, -36.0, 1.0, -1.0},
        {100.0, 18.5, 1.0, 0.5},
        {300.0, 2.0, 2.275, 0.0},
        {450.0, 10.0, 3.0, 7.0 / 35.0},
    };
    for (const Case& c : cases) {
        Set<double>(kAirspeed, c.speedKt * kKnot);
        EXPECT_NEAR(Prim1().RollSpoilerThreshold(), c.threshold, 1e-9) << c.speedKt;
        EXPECT_NEAR(Prim1().RollSpoilerTerm(c.rollCommand, c.threshold), c.term, 1e-9) << c.rollCommand;
    }
}

TEST_F(SpoilerTest, GroundSpoilersExtendOnTheRunwayWithTheLeverArmedAndBothLeversIdle) {
    struct Case {
        const char* name;
        bool onGround;
        double speedKt, lever1, lever2;
        bool extend;
    } cases[] = {
        {"runway 80 kt", true, 80.0, 3.0, 3.0, true},
        {"one lever at 21 degrees", true, 80.0, 21.0, 3.0, false},
        // In the air the ground speed is above 72 kt: no extension at idle.
        {"idle descent", false, 250.0, 3.0, 3.0, false},
        {"flare retard", false, 140.0, 0.0, 0.0, false},
    };
    for (const Case& c : cases) {
        // An extension, once requested, is held after the wheel speed is lost, so without a fresh
        // start one row could carry over into the next.
        Rebuild();
        if (c.onGround)
            RollOnRunway(c.speedKt);
        else
            Fly(c.speedKt, 40.0, 3.0, 0.0);
        Set<std::uint32_t>(kSpeedBrakeLever, 0);  // armed
        Set<double>(kLeverAngle1, c.lever1);
        Set<double>(kLeverAngle2, c.lever2);
        RunUntilOperative();
        Rig().Run(4.0);  // past the touchdown window, the cards faded in
        const GroundSpoilerFlags f = Flags();
        EXPECT_EQ(f.extend, c.extend) << c.name;
        // Lever 2 is below 4 degrees in every row, so lever 1 alone decides the expected value. A
        // new row with lever 2 advanced would need both tested here.
        EXPECT_EQ(f.armedAndIdle, c.lever1 < 4.0) << c.name;
        EXPECT_EQ(f.wheelSpin72Kt, c.onGround && c.speedKt > 72.0) << c.name;
        EXPECT_NEAR(Card(2), c.extend ? 1.0 : 0.0, 1e-9) << c.name;  // id 15
        EXPECT_NEAR(Card(3), c.extend ? 1.0 : 0.0, 1e-9) << c.name;  // id 16
        EXPECT_NEAR(Card(0), c.extend ? 1.0 : 0.0, 1e-9) << c.name;  // id 13, no roll
    }
}

TEST_F(SpoilerTest, ExtensionHoldsAfterTheWheelSpeedIsLostUntilALeverIsAdvanced) {
    RollOnRunway(100.0);
    Set<std::uint32_t>(kSpeedBrakeLever, 0);
    RunUntilOperative();
    Rig().Run(0.5);
    ASSERT_TRUE(Flags().extend);
    // Only the inputs change, without Rebuild: at 30 kt the 72 kt condition is gone and the
    // extension rests on the request held since 100 kt.
    RollOnRunway(30.0);
    Rig().Run(1.0);
    EXPECT_TRUE(Flags().extend);
    Set<double>(kLeverAngle1, 25.0);
    Rig().Step();
    EXPECT_FALSE(Flags().extend);
}

TEST_F(SpoilerTest, TouchdownWindowAllowsTheExtensionBelowSixFeet) {
    Fly(140.0, 20.0, 3.0, 0.0);
    Set<std::uint32_t>(kSpeedBrakeLever, 0);
    Set<double>(terrain_out::kHeightAboveTerrain, 5.5);  // radio altitude 0.5 m
    RunUntilOperative();
    Rig().Run(1.0);
    EXPECT_FALSE(Flags().extend);
    // Main gears compressed at a wheel speed below 72 kt: after 0.1 s.
    SetOnGround(true);
    // Kept under 72 kt so that the wheel speed cannot give the extension; it has to come from the
    // compressed gears through flightToGround.
    Set<double>(kWheelSpinSpeed, 20.0);
    Rig().Run(0.08);
    EXPECT_FALSE(Flags().flightToGround);
    // 0.08 s is short of the 0.1 s delay, 0.13 s in total is past it. After 3 s more the window
    // has closed and only the held request is left.
    Rig().Run(0.05);
    EXPECT_TRUE(Flags().flightToGround);
    EXPECT_TRUE(Flags().extend);
    Rig().Run(3.0);
    EXPECT_FALSE(Flags().flightToGround);
    EXPECT_TRUE(Flags().extend);  // held by the request
}

TEST_F(SpoilerTest, SpeedBrakesByTheLeverAndTheirInhibits) {
    // Lever 3 gives 0.4285 and lever 5 twice that, 0.857. The partial row has the lever at 1,
    // which gives 0 in the retracted row, so its 0.4285 comes from the reverse condition.
    struct Case {
        const char* name;
        bool onGround;
        std::uint32_t lever;
        bool reverse1;
        std::int32_t detent1;
        bool alphaFloor;
        double cards[4];  // ids 13 to 16
    } cases[] = {
        {"lever 3 in flight", false, 3, false, 3, false, {0.4285, 0.4285, 0.4285, 0.4285}},
        {"lever 5 in flight", false, 5, false, 3, false, {0.857, 0.857, 0.857, 0.857}},
        {"TOGA detent", false, 3, false, 5, false, {0, 0, 0, 0}},
        {"alpha floor", false, 3, false, 3, true, {0, 0, 0, 0}},
        {"retracted", false, 1, false, 3, false, {0, 0, 0, 0}},
        // Reverse on engine 1, engine 2 at idle, on the ground below 72 kt:
        // partial ground spoilers through the speed-brake term.
        {"partial", true, 1, true, 3, false, {0.4285, 0.4285, 0.4285, 0.4285}},
    };
    for (const Case& c : cases) {
        Rebuild();
        if (c.onGround)
            RollOnRunway(50.0);
        else
            Fly(250.0, 10000.0);
        Set<std::uint32_t>(kSpeedBrakeLever, c.lever);
        Set<double>(kLeverAngle1, c.reverse1 ? -10.0 : 40.0);
        Set<double>(kLeverAngle2, c.reverse1 ? 2.0 : 40.0);
        Set<std::int32_t>(kLeverDetent1, c.detent1);
        Set<std::uint8_t>(kAlphaFloorRequest, c.alphaFloor);
        RunUntilOperative();
        Rig().Run(4.0);  // past the touchdown window
        Set<std::uint8_t>(kReverse1, c.reverse1);
        Rig().Run(1.5);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(Card(i), c.cards[i], 1e-9) << c.name << " card " << i;
        // The partial flag is expected by the row's name, so renaming that row breaks this check.
        EXPECT_EQ(Flags().partial, std::string(c.name) == "partial") << c.name;
        EXPECT_FALSE(Flags().extend) << c.name;
        EXPECT_NEAR(Prim1().GetLeftSpoilerCommand(), c.cards[2], 1e-9) << c.name;
    }
}

TEST_F(SpoilerTest, RollSpoilersOnTheirOwnSideOnlyAndNotOnTheInhibitedJacksInAlt2) {
    Fly(250.0, 10000.0);
    Set<std::uint32_t>(kSpeedBrakeLever, 3);
    Rig().SetLaws(kLawDirect, kLawDirect, kLawDirect);
    RunUntilOperative();
    Rig().SetSticks(0.0, 20.0);  // full right: direct roll output 20 x 1.25 = 25
    Rig().Run(2.0);
    const double roll = Prim1().GetRollCommand();
    ASSERT_NEAR(std::fabs(roll), 25.0, 1e-9);
    // Asked of the computer rather than written as a number, so the checks below are on how the
    // term is shared: opposite signs on the two roll cards, whose sum stays 2 x 0.4285 = 0.857.
    const double term = Prim1().RollSpoilerTerm(roll, Prim1().RollSpoilerThreshold());
    EXPECT_NEAR(Card(0), term + 0.4285, 1e-9);   // left roll spoiler with the speed brake
    EXPECT_NEAR(Card(1), -term + 0.4285, 1e-9);
    EXPECT_NEAR(Card(2), 0.4285, 1e-9);           // speed brake only
    EXPECT_TRUE(Prim1().IsRollSpoilerInhibited(2) == false);
    // No step follows, so the inhibit has to answer from the system mode as it now stands; jack
    // mode 2, free just before, is inhibited in ALT2.
    Rig().Out().systemMode = kSystemAlt2;
    for (int mode : {1, 2, 5}) EXPECT_TRUE(Prim1().IsRollSpoilerInhibited(mode)) << mode;
    EXPECT_FALSE(Prim1().IsRollSpoilerInhibited(3));
}

TEST_F(SpoilerTest, LoadAlleviationAboveTwoGWithTheStickFarBack) {
    // Armed goes with speed, flaps and pitch law, active with the stick; a command needs both. The
    // spoiler gets 0.2 for each g above 2, the aileron and elevator half of that: 2.5 g gives 0.1
    // and 0.05, 4 g gives 0.4 and 0.2.
    struct Case {
        const char* name;
        double casKt, loadFactor, stickBeyondBand;
        std::int32_t flapConfig;
        int pitchLaw;
        bool armed, active;
        double spoiler, aileron, elevator;
    } cases[] = {
        {"2.5 g", 260.0, 2.5, 10.0, 1, kLawNormal, true, true, 0.1, 0.05, 0.05},
        {"4 g", 300.0, 4.0, 10.0, 1, kLawAlternate, true, true, 0.4, 0.2, 0.2},
        {"below 250 kt", 240.0, 2.5, 10.0, 1, kLawNormal, false, true, 0, 0, 0},
        {"stick 7 beyond the band", 260.0, 2.5, 7.0, 1, kLawNormal, true, false, 0, 0, 0},
        {"flaps", 260.0, 2.5, 10.0, 2, kLawNormal, false, true, 0, 0, 0},  // 1+F is not clean
        {"direct law", 260.0, 2.5, 10.0, 1, kLawDirect, false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Fly(c.casKt, 10000.0);
        SetFlaps(c.flapConfig == 2 ? 16 : 1, c.flapConfig == 2 ? 10.0 : 0.0, 0.0);
        Set<double>(kLoadFactor, c.loadFactor);
        Rig().SetLaws(c.pitchLaw, kLawNormal, kLawNormal);
        // The 0.08 brings the stick to the edge of the band, so the table counts from there: 10
        // activates, 7 does not.
        Rig().SetSticks(c.stickBeyondBand + 0.08, 0.0);
        RunUntilOperative();
        Rig().Run(0.1);
        const ComputerRecord& r = Rig().Record(kRecordPrim1);
        EXPECT_EQ(r.mlaArmed, c.armed) << c.name;
        EXPECT_EQ(r.mlaActive, c.active) << c.name;
        EXPECT_NEAR(r.mlaSpoiler, c.spoiler, 1e-9) << c.name;
        EXPECT_NEAR(r.mlaAileron, c.aileron, 1e-9) << c.name;
        EXPECT_NEAR(r.mlaElevator, c.elevator, 1e-9) << c.name;
    }
}

}  // namespace
}  // namespace fcctest
