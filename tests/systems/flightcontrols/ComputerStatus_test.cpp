// The power and status sequence of the five flight-control computers, the
// laws they store by status, their fault flags, their records, and the
// display texts of the shared enumerations.
#include <string>

#include "ComputerFixture.h"
#include "Z26_FltCtls.h"

namespace fcctest {
namespace {

std::string StatusOf(ComputerRig& rig, int k) {
    Z26_FltCtls names(nullptr);  // the model that names the statuses
    return names.ComputerStatusText(rig.Record(k).status);
}

TEST_F(ComputerTest, PoweredAndOnFromAZeroedRecordResetsForOneStep) {
    Rig().Step();
    for (int k = 0; k < kComputerCount; ++k) EXPECT_EQ(StatusOf(Rig(), k), "RESETING") << k;
    Rig().Step();
    for (int k = 0; k < kComputerCount; ++k) EXPECT_EQ(StatusOf(Rig(), k), "OPERATIVE") << k;
}

TEST_F(ComputerTest, PowerReturnKeepsTheComputerResetingForItsResetTime) {
    struct Case {
        int computer;
        int resetingSteps;  // reset time / dt, plus the step that finds the timer just below 0
    } cases[] = {{kRecordPrim1, 337}, {kRecordPrim3, 337}, {kRecordSec1, 181}, {kRecordSec2, 181}};
    for (const Case& c : cases) {
        Rig().Run(0.1);
        Rig().SetPower(c.computer, false, true);
        Rig().Step();
        EXPECT_EQ(StatusOf(Rig(), c.computer), "NOT POWERED");
        Rig().SetPower(c.computer, true, true);
        int reseting = 0;
        for (int i = 0; i < 400 && Rig().Record(c.computer).status != kStatusOperative; ++i) {
            Rig().Step();
            if (Rig().Record(c.computer).status == kStatusReseting) ++reseting;
        }
        EXPECT_EQ(reseting, c.resetingSteps) << c.computer;
        EXPECT_EQ(StatusOf(Rig(), c.computer), "OPERATIVE");
    }
}

TEST_F(ComputerTest, SwitchingOffWinsOverPowerAndRestartsTheReset) {
    RunUntilOperative();
    Rig().SetPower(kRecordPrim2, true, false);
    Rig().Run(1.0);
    EXPECT_EQ(StatusOf(Rig(), kRecordPrim2), "SW OFF");
    EXPECT_DOUBLE_EQ(Rig().Record(kRecordPrim2).resetTimer, Z26_Prim::kResetTime);
    Rig().SetPower(kRecordPrim2, true, true);
    Rig().Run(5.0);
    EXPECT_EQ(StatusOf(Rig(), kRecordPrim2), "RESETING");
    Rig().Run(0.7);
    EXPECT_EQ(StatusOf(Rig(), kRecordPrim2), "OPERATIVE");
}

TEST_F(ComputerTest, LawsHandedInAreStoredByTheComputersStatus) {
    const int normal[3] = {kLawNormal, kLawNormal, kLawNormal};
    struct Case {
        const char* state;
        bool powered, pushButton, failed;
        int expected;
    } cases[] = {
        {"reseting", true, true, false, kLawOff},       {"unpowered", false, true, false, kLawUnpowered},
        {"failed", true, true, true, kLawInvalid},      {"switched off", true, false, false, kLawOff},
        {"operative", true, true, false, kLawNormal},
    };
    for (const Case& c : cases) {
        RunUntilOperative();
        ComputerRecord& r = Rig().Record(kRecordPrim1);
        r.failureMalfunction = c.failed;
        Rig().SetPower(kRecordPrim1, c.powered, c.pushButton);
        if (std::string(c.state) == "reseting") r.resetTimer = 1.0;
        Rig().Step();
        if (std::string(c.state) == "reseting") {
            EXPECT_EQ(r.status, kStatusReseting);
        }
        Rig().Prim(0).SetLaws(normal);
        EXPECT_EQ(Rig().Prim(0).GetPitchLaw(), c.expected) << c.state;
        EXPECT_EQ(Rig().Prim(0).GetRollLaw(), c.expected) << c.state;
        EXPECT_EQ(Rig().Prim(0).GetYawLaw(), c.expected) << c.state;
        EXPECT_EQ(r.pitchLaw, c.expected) << c.state;
        r.failureMalfunction = 0;
        Rig().SetPower(kRecordPrim1, true, true);
    }
}

TEST_F(ComputerTest, FaultFlagsOfPrimAndSec) {
    RunUntilOperative();
    EXPECT_TRUE(Rig().Record(kRecordPrim1).fault);  // the status before the step was RESETING
    Rig().Run(0.5);
    EXPECT_FALSE(Rig().Record(kRecordPrim1).fault);
    // A PRIM operative without any hydraulic system, in the air.
    for (std::size_t b : {kGreenPressurised, kBluePressurised, kYellowPressurised}) Set<std::uint8_t>(b, 0);
    Rig().Run(0.1);
    EXPECT_TRUE(Rig().Record(kRecordPrim1).fault);
    EXPECT_FALSE(Rig().Record(kRecordPrim1).anyHydraulics);
    // The memory of pressure lasts 30 s.
    EXPECT_TRUE(Rig().Record(kRecordPrim1).hydraulicsTimer);
    Rig().Run(30.0);
    EXPECT_FALSE(Rig().Record(kRecordPrim1).hydraulicsTimer);

    // A SEC in the last quarter second of its reset.
    Rig().SetPower(kRecordSec1, false, true);
    Rig().Step();
    Rig().SetPower(kRecordSec1, true, true);
    Rig().Run(2.85);
    EXPECT_EQ(Rig().Record(kRecordSec1).status, kStatusReseting);
    Rig().Step();
    EXPECT_GT(Rig().Record(kRecordSec1).resetTimer, 0.0);
    EXPECT_LT(Rig().Record(kRecordSec1).resetTimer, 0.25);
    Rig().Step();
    EXPECT_TRUE(Rig().Record(kRecordSec1).fault);
}

TEST_F(ComputerTest, AnIndexOutOfRangeTakesTheRecordOfTheLimitedIndex) {
    Z26_FltCtlsOut& out = Rig().Out();
    Z26_Prim prim(7, block_, &out);
    Z26_Sec sec(-2, block_, &out);
    EXPECT_EQ(prim.GetIndex(), 2);
    EXPECT_EQ(prim.GetComputerRecord(), &out.computers[kRecordPrim3]);
    EXPECT_EQ(sec.GetIndex(), 0);
    EXPECT_EQ(sec.GetComputerRecord(), &out.computers[kRecordSec1]);
}

TEST_F(ComputerTest, ServoModesByIdAndTheEngagementOfTheCards) {
    Rig().Step();
    PrimSec& prim = Rig().Computer(kRecordPrim1);
    PrimSec& sec = Rig().Computer(kRecordSec1);
    EXPECT_EQ(prim.GetServoMode(2), kServoNotConnected);       // no card for id 2
    EXPECT_EQ(prim.GetServoMode(PrimSec::kServoAileron3), kServoNotConnected);  // a PRIM binds no aileron 3
    EXPECT_EQ(sec.GetServoMode(PrimSec::kServoSpoiler3), kServoNotConnected);
    EXPECT_EQ(prim.GetCardMode(nullptr), kServoFailed);
    // RESETING: every bound card off; OPERATIVE: the next step takes them to SYNC.
    EXPECT_EQ(prim.GetServoMode(PrimSec::kServoElevator1), kServoOff);
    Rig().Step();
    Rig().Step();
    EXPECT_EQ(sec.GetServoMode(PrimSec::kServoElevator1), kServoSync);
    EXPECT_TRUE(sec.IsServoActive(PrimSec::kServoElevator1));
    EXPECT_EQ(prim.GetServoMode(PrimSec::kServoSpoiler1), kServoActive);  // the spoiler drive sets its cards
}

TEST(FlightControlTexts, EveryEnumerationShowsItsTextAndAFallback) {
    Z26_FltCtls model(nullptr);
    struct Case {
        std::string text, expected;
    } cases[] = {
        {model.LawText(kLawNormal), "NORMAL"},         {model.LawText(kLawUnpowered), "UNPOWERED"},
        {model.LawText(6), "XXX"},                     {model.LawText(-1), "XXX"},
        {model.ComputerStatusText(kStatusReseting), "RESETING"},
        {model.ComputerStatusText(kStatusSwitchedOff), "SW OFF"},
        {model.ComputerStatusText(0), "XXXXX"},        {model.HydraulicText('b'), "BLUE"},
        {model.HydraulicText('Y'), "YELLOW"},          {model.HydraulicText('x'), "-----"},
        {model.ServoModeText(kServoDamping), "DAMPING"}, {model.ServoModeText(4), "INVALID"},
        {model.ComputerIdText(kIdPrim3), "PRIM 3"},    {model.ComputerIdText(kIdSec2), "SEC 2"},
        {model.ComputerIdText(10), "INVALID"},         {model.PhaseText(kPhaseFlareToGround), "FLR=>GND"},
        {model.PhaseText(7), "INVALID"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
    // One buffer: the next call overwrites the text.
    const char* first = model.LawText(kLawDirect);
    model.LawText(kLawOff);
    EXPECT_STREQ(first, "OFF");
}

}  // namespace
}  // namespace fcctest
