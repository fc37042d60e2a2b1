// Both MCDU managers driven by the flight-management object on a real block:
// the MCDU MENU in the screen block, the subsystems and function keys, RETURN,
// power loss and the lamp words.
#include <gtest/gtest.h>

#include "McduFixture.h"

namespace {
using mcdutest::McduTest;

// Paints the MCDU MENU with the FMC powered and unpowered and compares whole 24-cell rows, so a
// shift by one column fails. Apart from the FMC colour, the same rows are expected in both states,
// because the menu must stand without power too.
TEST_F(McduTest, McduMenuIsWrittenByteExactIntoTheSideBlock) {
    for (bool powered : {true, false}) {
        SCOPED_TRACE(powered);
        Mcdus(powered, false);
        Step(powered ? 30 : 2);
        const McduScreenBlock& s = Screen(0);
        EXPECT_EQ(mcdutest::Cells(s.titleLine), "        MCDU MENU       ");
        // The title text has eight leading blanks and nine characters, so its cells are columns 8
        // to 16; the blanks around it are left unchecked.
        for (int c = 8; c < 17; ++c) EXPECT_EQ(s.titleLine[c].attribute, 17) << c;
        // A row has 25 cells: 24 visible ones and a closing one at index 24 whose character must
        // stay 0.
        EXPECT_EQ(s.titleLine[24].character, 0);
        EXPECT_EQ(Row(0, 0).substr(0, 4), "<FMC");
        // Columns 1 to 3 are the letters F, M and C behind the prompt sign. Their attribute is
        // what tells a powered FMC (6) from an unpowered one (26).
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(s.dataLines[0][c].attribute, powered ? 6 : 26) << c;
        EXPECT_EQ(Row(0, 1), "<ATSU                   ");
        EXPECT_EQ(Row(0, 2), "<AIDS                   ");
        EXPECT_EQ(Row(0, 3), "<CFDS                   ");
        EXPECT_EQ(Row(0, 5), "                 RETURN>");
        for (int c = 0; c < 24; ++c) EXPECT_EQ(s.dataLines[5][c].attribute, 18) << c;
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(s.dataLines[row][24].character, 0) << row;
            EXPECT_EQ(s.labelLines[row][24].character, 0) << row;
        }
        EXPECT_EQ(Subsystem(0), 0);
        // The right side shows the menu without the CFDS line.
        EXPECT_EQ(Row(1, 3), "                        ");
        EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), CMcduManagement::kMenuPage);
    }
}

// Counts the updates between the key press and the page change. The step with the key down is run
// 1, the loop covers runs 2 to 9 on page 12, and the step after it is run 10, where page 1000 and
// subsystem 4 appear.
TEST_F(McduTest, CfdsIsSelectedAfterTenRunsOnTheLeftOnly) {
    PowerUp();
    Step(2);
    Keys(0).keyCode = 4;
    Keys(1).keyCode = 4;
    Step();
    // The key is down for a single step, so the remaining runs must come from the manager's own
    // count and not from a held key.
    Keys(0).keyCode = Keys(1).keyCode = 0;
    EXPECT_EQ(Subsystem(1), 0);
    for (int run = 2; run <= 9; ++run) {
        Step();
        EXPECT_EQ(Row(0, 3), "<CFDS (SEL)             ") << run;
        EXPECT_EQ(Screen(0).dataLines[3][1].attribute, 22) << run;
        EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 12) << run;
    }
    Step();
    // On the tenth run the page id has already moved on while the screen still carries the
    // selected menu line, so row and id are checked separately.
    EXPECT_EQ(Row(0, 3), "<CFDS (SEL)             ") << "the ninth run";
    EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 1000) << "the tenth run from the press";
    EXPECT_EQ(Subsystem(0), 4);
    EXPECT_EQ(fmc_->Mcdu(1).GetPageId(), 12);
    EXPECT_EQ(Subsystem(1), 0);
}

TEST_F(McduTest, WithoutPowerTheFmcPromptDoesNothing) {
    Mcdus(false, false);
    Step(3);
    Press(0, 1);
    EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 12);
    EXPECT_EQ(Subsystem(0), 0);
    // Powered, the same key selects the FMGC's DIR TO top page.
    PowerUp();
    Step(2);
    Press(0, 1);
    EXPECT_EQ(Subsystem(0), 1);
    EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 10000);
}

TEST_F(McduTest, FunctionKeysChangeThePageOnceAndReturnComesBack) {
    PowerUp();
    Step(2);
    // F-PLN while the CFDS is shown: the FMGC and page 26.
    Press(0, 4);
    Step(10);
    ASSERT_EQ(fmc_->Mcdu(0).GetPageId(), 1000);
    // The function key is set in the record by hand and stays down for five steps; a key that
    // acted on every update would not count as one press.
    Keys(0).functionKey = 5;
    Step(5);  // held: acts once
    EXPECT_EQ(Subsystem(0), 1);
    EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 26);
    EXPECT_EQ(Screen(0).clrAllowed, 1);
    Keys(0).functionKey = 0;
    Step();
    // PROG, then MCDU MENU and RETURN: back on PROG in the FMGC.
    Function(0, 2);
    ASSERT_EQ(fmc_->Mcdu(0).GetPageId(), 4);
    Function(0, 9);
    EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 12);
    EXPECT_EQ(Subsystem(0), 0);
    Press(0, 12);
    EXPECT_EQ(Subsystem(0), 1);
    // RETURN leads to page 4, which was showing when MCDU MENU was pressed, and not to page 26
    // before it.
    EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 4);
    // The side's lower lamp shows on the ground while it is not on the FMGC.
    EXPECT_EQ(Screen(0).leftLampCode & 2, 0);
    Function(0, 9);
    EXPECT_EQ(Screen(0).leftLampCode & 2, 2);
}

TEST_F(McduTest, UnknownPagesShowThePlaceholderAndKeepTheirId) {
    PowerUp();
    Function(0, 5);
    // F-PLN has first put side 0 on the FMGC subsystem, which looks these ids up. An id without a
    // page, even a negative one, must be kept and not replaced by a default.
    for (int id : {5, 24, 48, 999, -7}) {
        fmc_->Mcdu(0).SetPageId(id);
        Step();
        EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), id);
        EXPECT_EQ(Row(0, 2), std::string(CMcduPage::kPlaceholderLines[5]).substr(0, 24)) << id;
        EXPECT_EQ(mcdutest::Cells(Screen(0).titleLine), std::string(24, ' ')) << id;
    }
    // A subsystem word outside the table runs nothing and keeps the page.
    Data().McduSubsystem[0] = 77;
    fmc_->Mcdu(0).SetPageId(26);
    Step(3);
    EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 26);
}

TEST_F(McduTest, PowerLossReturnsToTheMenu) {
    PowerUp();
    Function(0, 5);
    ASSERT_EQ(fmc_->Mcdu(0).GetPageId(), 26);
    Mcdus(false, true);
    Step(3);
    EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 12);
    EXPECT_EQ(Subsystem(0), 0);
    // Side 1 never left the menu in this test, so its page 12 shows that the power change did not
    // move it elsewhere.
    EXPECT_EQ(fmc_->Mcdu(1).GetPageId(), 12);
}

TEST_F(McduTest, KeyRecordValuesOutsideTheirCodesChangeNothing) {
    PowerUp();
    Step(2);
    // 17 lies just past the right arrow's code 16. The smallest 32-bit value is written as a
    // subtraction because the literal 0x80000000 is unsigned, and the list would then have no
    // single element type.
    for (std::int32_t code : {-1, 17, 99, 0x7fffffff, -0x7fffffff - 1}) {
        Keys(0).keyCode = code;
        Keys(0).functionKey = code;
        Step(2);
        // Both keys are released between codes, so the next code arrives as a new press.
        Keys(0).keyCode = Keys(0).functionKey = 0;
        Step();
        EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 12) << code;
        EXPECT_EQ(Subsystem(0), 0) << code;
    }
    // A scratch pad of 25 characters without a terminator: 24 are read (the
    // copy holds the side run last).
    std::memset(Keys(1).scratchPadText, 'A', sizeof Keys(1).scratchPadText);
    Step();
    // Building the string needs a terminator in the copy, although the source field has none: 25
    // characters go in, 24 and a zero must come out.
    EXPECT_EQ(std::string(Data().ScratchPadCopy), std::string(24, 'A'));
}

// Sides are 0 and 1. Index 2 must be refused by the manager, the page and the messages alike,
// before it can index a per-side array.
TEST_F(McduTest, AManagerOrPageOfSideTwoIsRefused) {
    auto manager = std::make_unique<CMcduManagement>();
    FmcSharedData data{};
    manager->SetFmcSharedData(&data);
    EXPECT_FALSE(manager->InitialiseMcduManager(block_, &fmc_->Active().route, &fmc_->Active().performance, 2));
    EXPECT_NE(std::string(manager->GetErrorText()).find("Side > CENTER"), std::string::npos);
    CMcduPage page;
    EXPECT_FALSE(page.Initialise(block_, 2, &data));
    EXPECT_NE(std::string(page.GetErrorText()).find("Side Invalide "), std::string::npos);
    EXPECT_FALSE(page.IsBound());
    CMessages messages;
    EXPECT_FALSE(messages.InitialiseMcduManager(block_, &data, 2));
}

TEST_F(McduTest, NotInDataBaseLightsTheUpperRightLampOnTheRightSideToo) {
    PowerUp();
    Step(2);
    // On the ground and off the FMGC the manager sets the lower lamp; a
    // page's upper lamp of the same word stays.
    fmc_->Mcdu(1).GetServicePage().NotInDataBase("ZZZZ");
    Step();
    // The word adds up two lamps: 1 from the page's NOT IN DATA BASE and 2 from the manager. The
    // left side has had no such message and shows 2 alone.
    EXPECT_EQ(Screen(1).rightLampCode, 3);
    EXPECT_EQ(Screen(0).leftLampCode, 2);
}

TEST_F(McduTest, ClrInTheScratchPadIsNotedInBothRecordsUntilAKeyIsPressed) {
    PowerUp();
    CopyText(Keys(0).scratchPadText, "C L R", sizeof Keys(0).scratchPadText);
    Step();
    EXPECT_EQ(Data().ClrEntry[0], 1);
    EXPECT_EQ(fmc_->Secondary().data.ClrEntry[0], 1);
    EXPECT_EQ(Data().ClrEntry[1], 0);
    Step(3);
    EXPECT_EQ(Data().ClrEntry[0], 1) << "held while the scratch pad reads CLR";
    // The scratch pad still holds its text here, so it is the key press that ends the note. Both
    // the active and the secondary record must follow.
    Keys(0).keyCode = 5;
    Step();
    EXPECT_EQ(Data().ClrEntry[0], 0);
    EXPECT_EQ(fmc_->Secondary().data.ClrEntry[0], 0);
}

// The FCU altitude is a flight level and CruiseAltitude is in metres. With 0.0 metres stored, a
// held 350 becomes the cruise level; with 11000.0 already stored, 330 is ignored and the level
// stays 0.
TEST_F(McduTest, AnFcuAltitudeHeldInCruiseBecomesTheProgCruiseLevel) {
    PowerUp();
    struct Case {
        double cruiseAltitude;
        std::uint16_t fcu;
        int level;
    } cases[] = {{0.0, 350, 350}, {11000.0, 330, 0}};
    for (const Case& c : cases) {
        // A new flight-management object per case starts the hold count at zero. The checks then
        // fall at 100 and 130 updates, either side of the 120 required.
        MakeFmc();
        PowerUp();
        Input().fmgsPhase = 4;
        Input().fcuAltitude = c.fcu;
        Data().CruiseAltitude = c.cruiseAltitude;
        Step(100);
        EXPECT_EQ(fmc_->Mcdu(0).GetProgressPage().GetCruiseLevel(), 0) << "not before 120 updates";
        Step(30);
        EXPECT_EQ(fmc_->Mcdu(0).GetProgressPage().GetCruiseLevel(), c.level) << c.cruiseAltitude;
    }
}

TEST_F(McduTest, ANewDestinationIsLookedUpAndPendsAfterTheRevisionSlot) {
    PowerUp();
    Input().latitude = 51.47;
    Input().longitude = -0.46;
    Step();
    CMcduPage page;
    CDualFmc::Plan& a = fmc_->Active();
    WayPointManager& navaids = a.route.GetWayPointManager();
    AirportManager airports;
    RunwayManager runways;
    ASSERT_TRUE(page.Initialise(block_, {0, 0, &a.data, &navaids, &airports, &runways, &a.route, &a.performance}));
    Data().RevisionSlot = 0;
    ASSERT_TRUE(page.NewDestinationEntry("EHAM"));
    EXPECT_STREQ(Data().Revision.Ident, "EHAM");
    EXPECT_GT(Data().Revision.AirportIndex, 0);
    EXPECT_EQ(Data().Revision.Pending, 1);
    EXPECT_EQ(Data().Revision.Slot, 2);
    EXPECT_NEAR(Data().Revision.DistanceNm, 200, 10) << "about 200 NM from Heathrow";
    // An unknown ident is refused with a message and an empty one is refused as well, so a caller
    // can rely on the return value alone.
    EXPECT_FALSE(page.NewDestinationEntry("ZZZZ"));
    EXPECT_STREQ(Data().TypeOneMessage[0].Text, "NOT IN DATA BASE");
    EXPECT_FALSE(page.NewDestinationEntry(""));
}

}  // namespace
