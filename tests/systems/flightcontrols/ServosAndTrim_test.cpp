// The servo drive of the flight-control computers through real servo jacks,
// the aileron droop and the outboard-aileron fade, the pitch auto-trim law
// and the PRIMs' THS rate with its ground trim and inhibits, the SECs'
// rudder trim.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "ComputerFixture.h"
#include "ServoJack.h"
#include "StabCLaw.h"

namespace fcctest {
namespace {

class ServoTest : public ComputerTest {
protected:
    // A jack on one or two computer cards, at full pressure.
    ServoJack& AddJack(int id0, ServoRecord* card0, int id1, ServoRecord* card1, int type) {
        jacks_.push_back(std::make_unique<ServoJack>());
        jacks_.back()->Initialise(JackDescriptor{id0, id1, card0, card1, &pressure_, 'G', nullptr, type});
        return *jacks_.back();
    }
    // A step as the model runs it: modes, computers, then the jacks.
    void Step(const std::function<void()>& modes) {
        modes();
        Rig().Step();
        for (auto& j : jacks_) j->Update(0.0);
    }
    void Run(double seconds, const std::function<void()>& modes) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) Step(modes);
    }

    double pressure_ = 3000.0;
    std::vector<std::unique_ptr<ServoJack>> jacks_;
};

TEST_F(ServoTest, ASlaveComputerDrivesItsElevatorCardsWithTheMastersCommand) {
    Rig().SetMasterCopies(false);
    Rig().Out().masterPitchCommand = 5.0;
    Rig().SetSticks(-10.0, 0.0);  // its own law asks for something else
    Z26_Sec& sec = Rig().Sec(0);
    ServoRecord* left = sec.ConfigureElevatorServo('G', 0);
    ServoRecord* right = sec.ConfigureElevatorServo('G', 1);
    AddJack(kIdPrim1, Rig().Prim(0).ConfigureElevatorServo('G', 0), kIdSec1, left, 0);
    AddJack(kIdPrim1, Rig().Prim(0).ConfigureElevatorServo('G', 1), kIdSec1, right, 1);
    EXPECT_EQ(left->sideFlag, 1);
    EXPECT_EQ(right->sideFlag, 0);
    const auto modes = [&] {
        sec.SelectElevatorServoMode(PrimSec::kServoElevator1, kDt, true);
        sec.SelectElevatorServoMode(PrimSec::kServoElevator2, kDt, true);
        sec.SelectElevatorServoMode(2, kDt, true);  // not an elevator id: ignored
    };
    Run(2.0, modes);
    ASSERT_EQ(left->mode, kServoActive);
    EXPECT_GT(std::fabs(sec.GetPitchCommand() - 5.0), 1.0);
    EXPECT_NEAR(left->servoCommand, 5.0, 1e-12);
    EXPECT_NEAR(right->servoCommand, 5.0, 1e-12);
    // Once faded in, an active card follows a new command at once.
    Rig().Out().masterPitchCommand = -3.0;
    Step(modes);
    EXPECT_NEAR(left->servoCommand, -3.0, 1e-12);
}

TEST_F(ServoTest, OutboardAileronsFadeOutInOneSecondAbove190KtClean) {
    Fly(250.0, 10000.0);
    Rig().SetSticks(0.0, 8.0);
    ServoRecord* inboard = Rig().Prim(0).ConfigureAileronServo('G', 0);  // AilLI1
    ServoRecord* outboard = Rig().Prim(2).ConfigureAileronServo('Y', 0);  // AilLO1
    AddJack(kIdPrim1, inboard, 0, nullptr, 0);
    AddJack(kIdPrim3, outboard, 0, nullptr, 1);
    const auto modes = [&] {
        Rig().Prim(0).SelectAileronServoMode(PrimSec::kServoAileron1, kDt, true);
        Rig().Prim(2).SelectAileronServoMode(PrimSec::kServoAileron1, kDt, true);
    };
    RunUntilOperative();
    Run(0.5, modes);
    EXPECT_GT(Rig().Prim(2).GetOutboardFade(), 0.4);
    EXPECT_LT(Rig().Prim(2).GetOutboardFade(), 0.6);
    Run(0.6, modes);
    EXPECT_EQ(Rig().Prim(2).GetOutboardFade(), 1.0);
    EXPECT_EQ(outboard->servoCommand, 0.0);
    EXPECT_NEAR(inboard->servoCommand, Rig().Prim(0).GetLeftAileronCommand(), 1e-9);
    EXPECT_GT(std::fabs(inboard->servoCommand), 1.0);
    // Slower than 190 kt the outboard ailerons come back.
    Fly(180.0, 10000.0);
    Run(1.2, modes);
    EXPECT_EQ(Rig().Prim(2).GetOutboardFade(), 0.0);
    EXPECT_NEAR(outboard->servoCommand, Rig().Prim(0).GetLeftAileronCommand(), 1e-9);
}

TEST_F(ComputerTest, AileronDroopWithTheFlapsLimitedByTheConfiguration) {
    struct Case {
        std::int32_t flapConfig;
        double flaps, droop;
    } cases[] = {{4, 30.0, 8.0}, {2, 30.0, 5.0}, {1, 30.0, 5.0}, {3, 10.0, 3.2}, {5, 0.0, 0.0}};
    RunUntilOperative();
    for (const Case& c : cases) {
        SetFlaps(c.flapConfig, c.flaps, 20.0);
        Rig().Step();
        for (int k = 0; k < kComputerCount; ++k)
            EXPECT_NEAR(Rig().Record(k).aileronDroop, -c.droop, 1e-12) << c.flapConfig << " " << c.flaps;
        // Both ailerons droop: the left and right commands less the roll.
        const PrimSec& p = Prim1();
        EXPECT_NEAR(p.GetLeftAileronCommand() + p.GetRightAileronCommand(), -2.0 * c.droop, 1e-9);
    }
}

StabTrimConfiguration WideBodyTrim() { return {0, {1.0, 0.5, 20.0, 8.0, 10.0}, {0.4, 0.2, 15.0, 5.0, 7.0}}; }

TEST(PitchTrimLaw, HeldElevatorStartsADriveAfterTheIntegralPassesItsThreshold) {
    struct Case {
        const char* name;
        double elevator;  // held
        double unloadAt;  // s, the elevator back to 0.4 (0: never)
        double stopsAt;   // s, the drive back to 0
        double drive;
    } cases[] = {
        {"unloaded", 2.0, 6.0, 6.0, -0.1},
        {"time limit", 2.0, 0.0, 14.0, -0.1},
        {"nose down elevator", -2.0, 5.0, 5.0, 0.1},
    };
    for (const Case& c : cases) {
        StabCLaw law;
        law.Initialise();
        law.Configure(WideBodyTrim());
        double t = 0.0, started = -1.0, stopped = -1.0;
        for (int i = 0; i < 20 * 60; ++i, t += kDt) {
            const double signal = c.unloadAt > 0.0 && t >= c.unloadAt ? 0.4 : c.elevator;
            const double d = law.Compute(true, signal, kDt, 0.0);
            if (d != 0.0 && started < 0.0) {
                started = t;
                EXPECT_EQ(d, c.drive) << c.name;
            }
            if (d == 0.0 && started >= 0.0 && stopped < 0.0) stopped = t;
        }
        // 2 per second up to the threshold 8.
        EXPECT_NEAR(started, 4.0, 2.0 * kDt) << c.name;
        EXPECT_NEAR(stopped, c.stopsAt, 2.0 * kDt) << c.name;
    }
}

TEST(PitchTrimLaw, LevelsInhibitAndTheDefaultsWithoutConfiguration) {
    StabCLaw law;
    law.Initialise();
    law.Configure(WideBodyTrim());
    for (int i = 0; i < 600; ++i) law.Compute(true, 1.0, kDt, 0.0);  // exactly at the on level
    EXPECT_EQ(law.GetTrimIntegral(), 0.0);
    // Set B (slats or flaps out): on level 0.4, threshold 5.
    for (int i = 0; i < 200; ++i) law.Compute(false, 0.5, kDt, 0.0);
    EXPECT_EQ(law.GetState(), StabCLaw::kDrivingDown);
    EXPECT_EQ(law.GetTrimDrive(), -0.1);
    // Beyond the inhibit limit the state changes without a drive.
    law.Reset();
    for (int i = 0; i < 200; ++i) law.Compute(false, 0.5, kDt, 16.0);
    EXPECT_EQ(law.GetState(), StabCLaw::kDrivingDown);
    EXPECT_EQ(law.GetTrimDrive(), 0.0);
    // Unconfigured: on level 1.0, threshold 1.
    StabCLaw bare;
    bare.Initialise();
    for (int i = 0; i < 40; ++i) bare.Compute(true, 1.5, kDt, 0.0);
    EXPECT_EQ(bare.GetTrimDrive(), -0.1);
}

class ThsTest : public ComputerTest {
protected:
    void OnGroundAfterReset(double ths) {
        Rebuild();
        RollOnRunway(0.0);
        Rig().Out().cockpit.thsAngle = ths;
        RunUntilOperative();
        Rig().Step();
    }
    double Rate() { return Prim1().GetThsBlock().rate; }
};

TEST_F(ThsTest, OnTheGroundAfterAResetThePrimsTrimTheThsToMinusFour) {
    struct Case {
        double ths, rate;
    } cases[] = {{-2.0, 0.1}, {-6.0, -0.1}, {-4.04, 0.0}, {-3.96, 0.0}};
    for (const Case& c : cases) {
        OnGroundAfterReset(c.ths);
        for (int i = 0; i < kPrimCount; ++i) EXPECT_EQ(Rig().Prim(i).GetThsBlock().rate, c.rate) << c.ths << " " << i;
        EXPECT_TRUE(Prim1().GetThsBlock().operative);
    }
    // Once at its position the ground trim is done until the aircraft leaves the ground.
    OnGroundAfterReset(-2.0);
    Rig().Out().cockpit.thsAngle = -4.02;
    Rig().Step();
    EXPECT_EQ(Rate(), 0.0);
    EXPECT_TRUE(Rig().Record(kRecordPrim1).groundTrimDone);
    Rig().Out().cockpit.thsAngle = -2.0;
    Rig().Run(1.0);
    EXPECT_EQ(Rate(), 0.0);
    Fly(150.0, 500.0);
    Rig().Step();
    EXPECT_FALSE(Rig().Record(kRecordPrim1).groundTrimDone);
}

TEST_F(ThsTest, AutoTrimRateAndItsInhibits) {
    struct Case {
        const char* name;
        double elevator;  // block output, held
        double loadFactor;
        int pitchLaw;
        bool aboveMaxSpeed;
        double rate;
    } cases[] = {
        {"nose-up trim", -2.0, 1.0, kLawNormal, false, 0.03},
        {"nose-down trim", 2.0, 1.0, kLawNormal, false, -0.03},
        {"1.5 g passes a positive rate", -2.0, 1.5, kLawNormal, false, 0.03},
        {"1.5 g stops a negative rate", 2.0, 1.5, kLawNormal, false, 0.0},
        {"below 0.5 g", -2.0, 0.4, kLawNormal, false, 0.0},
        {"above the maximum speed", -2.0, 1.0, kLawNormal, true, 0.0},
        {"direct law", -2.0, 1.0, kLawDirect, false, 0.0},
    };
    for (const Case& c : cases) {
        Rebuild();
        Fly(250.0, 10000.0);
        Set<double>(kElevatorOutput, c.elevator);
        Set<double>(kLoadFactor, c.loadFactor);
        Set<std::uint8_t>(kAboveMaxSpeed, c.aboveMaxSpeed);
        Rig().SetLaws(c.pitchLaw, kLawNormal, kLawNormal);
        RunUntilOperative();
        Rig().Run(5.0);  // the integral passes its threshold after 4 s
        EXPECT_NEAR(Rate(), c.rate, 1e-12) << c.name;
    }
}

TEST_F(ComputerTest, SecsTrimTheRudderWithTheSwitchesOrTheAutopilot) {
    SetFlaps(3, 10.0, 18.0);  // not configuration 1, which restarts the switch timer
    Set<std::uint8_t>(kSupplyDcEssShed, 1);
    RunUntilOperative();
    Set<std::uint8_t>(kRudderTrimLeft, 1);
    Rig().Run(1.0);
    EXPECT_EQ(Rig().Sec(0).GetRudderTrimRate(), 1.0);
    EXPECT_TRUE(Rig().Sec(0).IsRudderTrimValid());
    Rig().Run(1.0);
    EXPECT_EQ(Rig().Sec(0).GetRudderTrimRate(), 3.0);
    Set<std::uint8_t>(kRudderTrimLeft, 0);
    Set<std::uint8_t>(kRudderTrimRight, 1);
    Rig().Step();
    EXPECT_EQ(Rig().Sec(1).GetRudderTrimRate(), -3.0);  // the timer was not cleared
    Set<std::uint8_t>(kRudderTrimRight, 0);
    Set<std::uint8_t>(kAutopilot1Engaged, 1);
    Set<double>(kAutopilotRudderTrim, 9.0);
    Rig().Step();
    EXPECT_EQ(Rig().Sec(0).GetRudderTrimRate(), 6.0);
    // SEC 1 without its supply, and a SEC that is not operative, give no trim.
    Set<std::uint8_t>(kSupplyDcEssShed, 0);
    Set<std::uint8_t>(kSupplyDc2, 1);
    Rig().SetPower(kRecordSec2, false, true);
    Rig().Step();
    EXPECT_EQ(Rig().Sec(0).GetRudderTrimRate(), 0.0);
    EXPECT_FALSE(Rig().Sec(0).IsRudderTrimValid());
    EXPECT_FALSE(Rig().Sec(1).IsRudderTrimValid());
}

}  // namespace
}  // namespace fcctest
