// The power and status sequence of the five flight-control computers, the
// laws they store by status, their fault flags, their records, and the
// display texts of the shared enumerations.
#include <string>

#include "ComputerFixture.h"
#include "TerrainOut.h"
#include "Z26_FltCtls.h"

namespace fcctest {
namespace {

// Drives power, push buttons, resets, hydraulics and gear units through the rig and checks the
// status, laws, faults and speeds that the computers publish. The rig hands over the laws before
// it iterates the computers, so a change of status shows in the stored laws one call later. Tests
// of normal operation bring the computers to OPERATIVE first, since a pending reset timer holds
// them in RESETING. StatusOf returns a std::string because the text lies in a buffer of a model
// that is gone when the function returns.
std::string StatusOf(ComputerRig& rig, int k) {
    Z26_FltCtls names(nullptr);  // the model that names the statuses
    return names.ComputerStatusText(rig.Record(k).status);
}

// The rig clears the records, so the reset timer starts at 0 and there is no reset time to wait
// for, unlike after a power cut.
TEST_F(ComputerTest, PoweredAndOnFromAZeroedRecordResetsForOneStep) {
    Rig().Step();
    for (int k = 0; k < kComputerCount; ++k) EXPECT_EQ(StatusOf(Rig(), k), "RESETING") << k;
    Rig().Step();
    for (int k = 0; k < kComputerCount; ++k) EXPECT_EQ(StatusOf(Rig(), k), "OPERATIVE") << k;
}

TEST_F(ComputerTest, PowerReturnKeepsTheComputerResetingForItsResetTime) {
    struct Case {
        int computer;
        // 337 steps are 336 + 1, a reset of 5.6 s at 60 steps a second; 181 are 180 + 1, a reset
        // of 3.0 s.
        int resetingSteps;  // reset time / dt, plus the step that finds the timer just below 0
    } cases[] = {{kRecordPrim1, 337}, {kRecordPrim3, 337}, {kRecordSec1, 181}, {kRecordSec2, 181}};
    for (const Case& c : cases) {
        Rig().Run(0.1);
        Rig().SetPower(c.computer, false, true);
        // One step without power is enough to load the full reset time.
        Rig().Step();
        EXPECT_EQ(StatusOf(Rig(), c.computer), "NOT POWERED");
        Rig().SetPower(c.computer, true, true);
        int reseting = 0;
        // The bound of 400 lies above the longest expected count, so a computer that stays in
        // reset fails the test instead of hanging it.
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
    // After a second switched off the timer still holds the full time: it counts down in the
    // reset, not while the computer is off.
    EXPECT_DOUBLE_EQ(Rig().Record(kRecordPrim2).resetTimer, Z26_Prim::kResetTime);
    Rig().SetPower(kRecordPrim2, true, true);
    // 300 steps fall short of the 337 needed; the 42 steps that follow bring the total to 342.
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
        // A reference into the rig's record, so the fields read later are those the step has just
        // written.
        ComputerRecord& r = Rig().Record(kRecordPrim1);
        r.failureMalfunction = c.failed;
        Rig().SetPower(kRecordPrim1, c.powered, c.pushButton);
        // Without time on the timer a powered computer would stay OPERATIVE and this row would
        // test the wrong status.
        if (std::string(c.state) == "reseting") r.resetTimer = 1.0;
        Rig().Step();
        if (std::string(c.state) == "reseting") {
            EXPECT_EQ(r.status, kStatusReseting);
        }
        // Called again after the step on purpose: the call inside Step came before the status
        // changed, so it stored the laws for the old status.
        Rig().Prim(0).SetLaws(normal);
        EXPECT_EQ(Rig().Prim(0).GetPitchLaw(), c.expected) << c.state;
        EXPECT_EQ(Rig().Prim(0).GetRollLaw(), c.expected) << c.state;
        EXPECT_EQ(Rig().Prim(0).GetYawLaw(), c.expected) << c.state;
        EXPECT_EQ(r.pitchLaw, c.expected) << c.state;
        // The failure and the power must be put right here, or RunUntilOperative could not bring
        // the computer back for the next row.
        r.failureMalfunction = 0;
        Rig().SetPower(kRecordPrim1, true, true);
    }
}

TEST_F(ComputerTest, FaultFlagsOfPrimAndSec) {
    RunUntilOperative();
    EXPECT_TRUE(Rig().Record(kRecordPrim1).fault);  // the status before the step was RESETING
    // The flag set by the step out of the reset is not latched; it has to be gone before the
    // hydraulic fault is tried, or that check would prove nothing.
    Rig().Run(0.5);
    EXPECT_FALSE(Rig().Record(kRecordPrim1).fault);
    // A PRIM operative without any hydraulic system, in the air.
    for (std::size_t b : {kGreenPressurised, kBluePressurised, kYellowPressurised}) Set<std::uint8_t>(b, 0);
    Rig().Run(0.1);
    EXPECT_TRUE(Rig().Record(kRecordPrim1).fault);
    EXPECT_FALSE(Rig().Record(kRecordPrim1).anyHydraulics);
    // The memory of pressure lasts 30 s.
    EXPECT_TRUE(Rig().Record(kRecordPrim1).hydraulicsTimer);
    // With the 0.1 s already run this makes 30.1 s without pressure, just past the memory.
    Rig().Run(30.0);
    EXPECT_FALSE(Rig().Record(kRecordPrim1).hydraulicsTimer);

    // A SEC in the last quarter second of its reset.
    Rig().SetPower(kRecordSec1, false, true);
    Rig().Step();
    Rig().SetPower(kRecordSec1, true, true);
    // 171 steps take the 3.0 s timer to about 0.15, still in the reset.
    Rig().Run(2.85);
    EXPECT_EQ(Rig().Record(kRecordSec1).status, kStatusReseting);
    Rig().Step();
    EXPECT_GT(Rig().Record(kRecordSec1).resetTimer, 0.0);
    EXPECT_LT(Rig().Record(kRecordSec1).resetTimer, 0.25);
    // The timer is at about 0.13 before this step and stays above 0 after it, so the fault comes
    // from the end of the reset and not from becoming operative.
    Rig().Step();
    EXPECT_TRUE(Rig().Record(kRecordSec1).fault);
}

TEST_F(ComputerTest, AnIndexOutOfRangeTakesTheRecordOfTheLimitedIndex) {
    Z26_FltCtlsOut& out = Rig().Out();
    // The index is limited to the range of its kind: 7 becomes 2 for a PRIM and -2 becomes 0 for a
    // SEC.
    Z26_Prim prim(7, block_, &out);
    Z26_Sec sec(-2, block_, &out);
    EXPECT_EQ(prim.GetIndex(), 2);
    EXPECT_EQ(prim.GetComputerRecord(), &out.computers[kRecordPrim3]);
    EXPECT_EQ(sec.GetIndex(), 0);
    // SEC index 0 is not record 0, as the SEC records follow those of the PRIMs; comparing
    // addresses shows that the right one is used.
    EXPECT_EQ(sec.GetComputerRecord(), &out.computers[kRecordSec1]);
}

TEST_F(ComputerTest, ServoModesByIdAndTheEngagementOfTheCards) {
    // A single step leaves the computers in RESETING, which the check for kServoOff below depends
    // on.
    Rig().Step();
    PrimSec& prim = Rig().Computer(kRecordPrim1);
    PrimSec& sec = Rig().Computer(kRecordSec1);
    EXPECT_EQ(prim.GetServoMode(2), kServoNotConnected);       // no card for id 2
    EXPECT_EQ(prim.GetServoMode(PrimSec::kServoAileron3), kServoNotConnected);  // a PRIM binds no aileron 3
    EXPECT_EQ(sec.GetServoMode(PrimSec::kServoSpoiler3), kServoNotConnected);
    EXPECT_EQ(prim.GetCardMode(nullptr), kServoFailed);
    // RESETING: every bound card off; OPERATIVE: the next step takes them to SYNC.
    EXPECT_EQ(prim.GetServoMode(PrimSec::kServoElevator1), kServoOff);
    // The first of these steps makes the computers OPERATIVE, the second lets them engage their
    // cards.
    Rig().Step();
    Rig().Step();
    EXPECT_EQ(sec.GetServoMode(PrimSec::kServoElevator1), kServoSync);
    // A card in SYNC already counts as active, so this flag is wider than the mode kServoActive.
    EXPECT_TRUE(sec.IsServoActive(PrimSec::kServoElevator1));
    EXPECT_EQ(prim.GetServoMode(PrimSec::kServoSpoiler1), kServoActive);  // the spoiler drive sets its cards
}

TEST_F(ComputerTest, AResetSetsThePhaseForTheGroundOrTheAir) {
    struct Case {
        bool onGround, autopilot;
        int phase;
        // The ground case starts its first timer at 5.1, while both air cases start at 0.0.
        double firstPhaseTimer;
    } cases[] = {{true, false, kPhaseGround, 5.1}, {false, false, kPhaseFlight, 0.0}, {false, true, kPhaseAutopilot, 0.0}};
    for (const Case& c : cases) {
        if (c.onGround)
            RollOnRunway(0.0);
        else
            Fly(250.0, 10000.0);
        Set<std::uint8_t>(kAutopilot1Engaged, c.autopilot);
        Rig().Step();  // the computers read the autopilot state
        // Requested directly and read without a step, so the phase and timer must be set by the
        // call itself.
        Prim1().SetReset(true);
        EXPECT_EQ(Prim1().GetPhase(), c.phase);
        EXPECT_EQ(Prim1().GetPhaseTimer(0), c.firstPhaseTimer);
        EXPECT_TRUE(Prim1().IsResetRequested());
        // Withdrawn so that the next row makes a fresh request.
        Prim1().SetReset(false);
        EXPECT_FALSE(Prim1().IsResetRequested());
    }
}

TEST_F(ComputerTest, PublishedSpeedsAlphaFloorAndLowEnergy) {
    RunUntilOperative();
    Rig().Run(10.0);  // the published protection speed has blended in from the stall speed
    const ComputerRecord& r = Rig().Record(kRecordPrim1);
    // This pointer, like the two references beside it, looks at live data: the checks after later
    // steps see the new values without another fetch.
    const double* speeds = Rig().Out().primServos[0].speeds;
    const CharSpdOutputs& own = Prim1().GetCharacteristicSpeeds();
    EXPECT_EQ(speeds[0], own.vls);
    EXPECT_EQ(speeds[2], own.v110);
    EXPECT_EQ(r.stallSpeed, own.vStall);
    EXPECT_NEAR(r.overspeedProtectionSpeed, 169.76705901720305 + 4.0, 1e-9);  // NORMAL with the protection
    EXPECT_FALSE(r.aboveMaxSpeed);
    Rig().SetLaws(kLawDirect, kLawDirect, kLawAlternate);
    Rig().Step();
    // -1.0 marks that there is no protection speed in these laws; it must not be taken for a
    // speed.
    EXPECT_EQ(Prim1().GetOverspeedProtectionSpeed(), -1.0);
    // NORMAL has to be back before the alpha checks, with the protections that go with it.
    Rig().SetNormalLaw();

    // Slow at a high angle of attack: alpha protection, then the alpha floor.
    Fly(120.0, 5000.0, 12.0, 0.0);
    Rig().Run(0.1);
    EXPECT_TRUE(Prim1().IsInAlphaProtection());
    EXPECT_TRUE(r.alphaFloor);
    EXPECT_TRUE(Prim1().IsLowSpeed());
    // The same flags must clear again once the aircraft is fast at a small angle, so none of them
    // may latch.
    Fly(250.0, 5000.0, 3.0, 0.0);
    Rig().Run(0.1);
    EXPECT_FALSE(Prim1().IsInAlphaProtection());
    EXPECT_FALSE(r.alphaFloor);
    EXPECT_FALSE(Prim1().IsLowSpeed());

    // Low energy: slow in configuration 2 to 5, between 100 and 2,000 ft.
    struct Case {
        std::int32_t flapConfig;
        double heightFt;
        std::int32_t detent;
        // The first row is the one that meets all the conditions. The rows at 80 and 2500 ft leave
        // the height band at either end, and the third is inside it but has detent 5.
        bool lowEnergy;
    } cases[] = {{3, 1000.0, 3, true}, {16, 1000.0, 3, false}, {5, 1000.0, 5, false}, {5, 80.0, 3, false},
                 {4, 2500.0, 3, false}};
    for (const Case& c : cases) {
        Fly(120.0, c.heightFt, 5.0, 0.0);
        // The radio height comes from this field, so it is set along with the altitude, with the
        // same 5.0 on top for the antenna.
        Set<double>(terrain_out::kHeightAboveTerrain, c.heightFt * kFoot + 5.0);
        SetFlaps(c.flapConfig, 20.0, 20.0);
        Set<std::int32_t>(kLeverDetent1, c.detent);
        Rig().Run(0.1);
        EXPECT_EQ(Prim1().IsLowEnergy(), c.lowEnergy) << c.flapConfig << " " << c.heightFt << " " << c.detent;
    }
}

TEST_F(ComputerTest, GroundDiscretesByComputer) {
    struct Case {
        // SEC 1 takes unit 1 as its first discrete and unit 2 as its second, SEC 2 the other way
        // round. With unit 1 lost, SEC 1 reads false, true and SEC 2 true, false. A PRIM sets both
        // from either unit.
        bool lgciu1, lgciu2;
        bool sec1[2], sec2[2], prim[2];
    } cases[] = {
        {true, true, {true, true}, {true, true}, {true, true}},
        {false, true, {false, true}, {true, false}, {true, true}},
        {true, false, {true, false}, {false, true}, {true, true}},
        {false, false, {false, false}, {false, false}, {false, false}},
    };
    // The aircraft stays on the runway for all rows, so a false discrete means a lost unit and not
    // a lift-off.
    RollOnRunway(0.0);
    for (const Case& c : cases) {
        Set<std::uint8_t>(kLgciu1Valid, c.lgciu1);
        Set<std::uint8_t>(kLgciu2Valid, c.lgciu2);
        Rig().Step();
        const ComputerRecord& s1 = Rig().Record(kRecordSec1);
        const ComputerRecord& s2 = Rig().Record(kRecordSec2);
        const ComputerRecord& p2 = Rig().Record(kRecordPrim2);
        EXPECT_EQ(s1.gearDiscrete1, c.sec1[0]);
        EXPECT_EQ(s1.gearDiscrete2, c.sec1[1]);
        EXPECT_EQ(s2.gearDiscrete1, c.sec2[0]);
        EXPECT_EQ(s2.gearDiscrete2, c.sec2[1]);
        EXPECT_EQ(p2.gearDiscrete1, c.prim[0]);
        EXPECT_EQ(p2.gearDiscrete2, c.prim[1]);
        // With both units lost the computer does not claim the ground, although the aircraft is on
        // it; noGearData tells this apart from flight.
        EXPECT_EQ(p2.onGround, c.lgciu1 || c.lgciu2);
        EXPECT_EQ(p2.noGearData, !(c.lgciu1 || c.lgciu2));
    }
}

TEST(FlightControlTexts, EveryEnumerationShowsItsTextAndAFallback) {
    Z26_FltCtls model(nullptr);
    struct Case {
        // std::string copies each text as the table is built. With plain pointers the rows would
        // share one buffer and show the text written last.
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
    // The pointer came from the call for kLawDirect but now reads the text of kLawOff, so a caller
    // must copy a text it wants to keep.
    EXPECT_STREQ(first, "OFF");
}

}  // namespace
}  // namespace fcctest
