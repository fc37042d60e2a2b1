// The INIT page on the real flight-management object and page manager with
// the sample navigation data and company routes, on the ground in preflight:
// the blank screen, the city pair building the plan, the company route loaded
// from its file, the cruise level and temperature, the refused entries, INIT
// in flight and after a reset; the narrow-body page's alignment prompt and
// fine adjustment.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "CInit2Page.h"
#include "CCmsPage.h"
#include "CInitPage.h"
#include "CIrsInitPage.h"
#include "FlightPlanRig.h"

namespace {
using fplantest::FlightPlanRig;

// Font size is a bit of the cell's attribute, separate from the text, so a test must ask for it
// apart from the string compare. The pages use it to tell a default from an entry: the tropopause
// 36089 is small, a typed 36000 is large.
bool Large(const McduCell& c) { return (c.attribute & mcducolour::kLargeFont) != 0; }

// Fixture that starts a test on page 2, on the ground in phase 1, with a private company-route
// folder holding a copy of one file, CLN1's. Other fixtures below derive from it and build on that
// state in their own SetUp.
class InitPage : public FlightPlanRig {
protected:
    std::filesystem::path folder;
    // The order matters. The folder path must be in the block before a route is asked for, and the
    // aircraft must be on the ground before the INIT key, because in flight that key opens page 42
    // instead of page 2.
    void SetUp() override {
        FlightPlanRig::SetUp();
        // The running test's name is part of the path, so tests with different names do not touch
        // one another's files, even when they run in parallel processes.
        folder = std::filesystem::path(testsupport::PictureDir()) / ".." /
                 (std::string("routes-init-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted run can leave the folder behind. copy_file without an overwrite option throws
        // when the target exists, so the old folder has to go first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::filesystem::path(COMPANY_ROUTES_DIR) / "EGLL_EHAM_CLN1.Flp",
                                   folder / "EGLL_EHAM_CLN1.Flp");
        SetRoutesFolder(folder.string());
        OnGround();
        Function(0, 4);  // INIT
        Step(2);
        // ASSERT returns from this function only. The SetUp of a derived fixture still runs on
        // after it, but gtest then skips the test body.
        ASSERT_EQ(PageId(), 2);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        FlightPlanRig::TearDown();
    }
    // Writes the path straight into the byte block, at the companyRoutes slot inside PathSlotArea.
    // The slot size is passed as the limit, which matters because one test hands in a path of more
    // than 300 characters.
    void SetRoutesFolder(const std::string& path) {
        auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
        CopyText(slots + offsetof(PathSlotArea, companyRoutes), path.c_str(), GenericBlock::kPathSlotSize);
    }
    // Puts phase, air/ground state and speed into the input block and runs two cycles, so that the
    // next key press meets a system that has already seen them.
    void OnGround() {
        FmsInputBlock& in = Input();
        in.fmgsPhase = 1;
        in.airGround = 1;
        in.groundSpeed = 0.0f;
        Step(2);
    }
    // A key on the INIT page, coming back to it when the key opened another.
    void InitKey(int key, const char* text) {
        // The old message goes before the key is pressed, so what Message() returns afterwards is
        // this key's verdict and not a leftover of the one before.
        ClearVerdict();
        Key(key, text);
        // An accepted city pair on key 7 opens page 46, for example. Going back to page 2 here
        // lets the callers read INIT rows straight after the entry. Do not use this helper for
        // keys of other pages: it would leave them.
        if (PageId() != 2) {
            Function(0, 4);
            Step(2);
        }
    }
    // Empties the first type-one message slot as well as doing the rig's Clear. The slot has to be
    // emptied by hand, because BKey calls Clear after its key and the tests still read the verdict
    // then.
    void ClearVerdict() {
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        Clear();
    }
    const McduCell& Cell(int row, int column) { return Shown().dataLines[row][column]; }
};

TEST_F(InitPage, BlankPageShowsBoxesPromptAndDefaultTropo) {
    SaveScreen("init-blank");
    EXPECT_EQ(Title().substr(10, 4), "INIT");
    EXPECT_EQ(Title()[23], '}');
    EXPECT_EQ(Label(0), "CO ROUTE         FROM/TO");
    // In these strings '@' is an entry box, shown in amber ('a') while nothing has been entered.
    // Twelve boxes take the route name, four and four take the city pair.
    EXPECT_EQ(Data(0), "@@@@@@@@@@@@   @@@@/@@@@");
    EXPECT_EQ(DataColours(0), "aaaaaaaaaaaa   aaaaaaaaa");
    EXPECT_EQ(Data(2).substr(15), "INIT IRS>");
    EXPECT_EQ(Data(1), "------             NONE ");
    EXPECT_EQ(Data(4).substr(0, 3), "@@@");
    EXPECT_EQ(Data(4).substr(19), "WIND>");
    EXPECT_EQ(Data(5).substr(18), " 36089");
    EXPECT_EQ(DataColours(5).substr(19), "ccccc");
    // Column 23 is the last digit of the tropopause. Small font marks it as the default, while the
    // route boxes checked next are large.
    EXPECT_FALSE(Large(Cell(5, 23)));
    EXPECT_TRUE(Large(Cell(0, 0)));
}

TEST_F(InitPage, CityPairBuildsThePlanOnceAndOpensRouteSelection) {
    ClearVerdict();
    // Key is used here instead of InitKey, because InitKey would return to page 2 and hide the
    // change to page 46 that is checked next.
    Key(7, "EGLL/EHAM");
    EXPECT_EQ(PageId(), 46);
    EXPECT_EQ(Message(), "");
    // Slot 0 is the origin, slot 1 the discontinuity and slot 2 the destination, hence at least
    // three. ASSERT stops the test before the slots are read from a shorter plan.
    ASSERT_GE(Plan().GetNumberOfWayPoints(), 3);
    EXPECT_EQ(Ident(0), "EGLL");
    EXPECT_EQ(Ident(2), "EHAM");
    // Count and type of slot 1 are kept for the second entry of the same pair. A rebuilt or
    // doubled plan would show up as a changed count or as another type behind the origin.
    const int count = Plan().GetNumberOfWayPoints();
    const int discontinuity = TypeOf(1);
    Function(0, 4);
    Step(2);
    EXPECT_EQ(Data(0).substr(15), "EGLL/EHAM");
    EXPECT_EQ(DataColours(0).substr(15), "ccccccccc");
    // The same pair again leaves the plan as it is.
    Key(7, "EGLL/EHAM");
    EXPECT_EQ(Plan().GetNumberOfWayPoints(), count);
    EXPECT_EQ(TypeOf(1), discontinuity);
    EXPECT_EQ(Ident(0), "EGLL");
    EXPECT_EQ(Data().Origin, std::string("EGLL"));
    EXPECT_EQ(Data().Destination, std::string("EHAM"));
}

// The route selection page lists CLN1 with its file's summary: the origin,
// the route's waypoints and airways as the file names them, the destination
// and the cruise level, four to a line.
TEST_F(InitPage, RouteSelectionShowsTheCompanyRoutesOwnAirways) {
    ClearVerdict();
    Key(7, "EGLL/EHAM");
    ASSERT_EQ(PageId(), 46);
    Step(2);
    EXPECT_EQ(Data(0).substr(0, 4), "CLN1");
    // These are three consecutive screen lines, a label line between two data lines. The summary
    // fills them in fields of six characters, right-aligned: "  EGLL", "   BPK", "  M185", "
    // CLN" make up the 24 columns of the first.
    const std::vector<std::string> shown = {Data(1), Label(2), Data(2)};
    const std::vector<std::string> summary = {"  EGLL   BPK  M185   CLN", " UL620 REDFA  L620   PAM",
                                              "  EHAM FL350            "};
    EXPECT_EQ(shown, summary);
}

TEST_F(InitPage, CompanyRouteLoadsItsFileInFileOrder) {
    InitKey(1, "CLN1");
    Step(8);
    SaveScreen("init-corte");
    // Only the refusal is ruled out, so another message may stand on the scratch pad without
    // failing the test.
    EXPECT_EQ(Message().find("NOT FOUND"), std::string::npos);
    EXPECT_EQ(Data(0), "CLN1           EGLL/EHAM");
    EXPECT_EQ(DataColours(0), "cccc           ccccccccc");
    std::vector<std::string> idents;
    // Copies the plan's names but drops later slots of the same type as slot 1, the discontinuity.
    // The one behind the origin stays, so the list begins with EGLL, the discontinuity, BPK,
    // whether or not there is another ahead of the destination.
    for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i)
        if (TypeOf(i) != TypeOf(1) || i == 1) idents.push_back(Ident(i));
    // The range compared below ends at begin + 14: the origin, the discontinuity and twelve names
    // from BPK to EHAM. With fewer entries the iterators would run past the end, so this has to be
    // an ASSERT.
    ASSERT_GE(idents.size(), 14u);
    EXPECT_EQ(idents[0], "EGLL");
    // Origin, the discontinuity, the route in file order, the destination
    // (the plan keeps a discontinuity of its own ahead of it).
    const std::vector<std::string> route = {"BPK", "TOTRI", "MATCH", "BRAIN", "DAGGA", "CLN",
                                            "ARTOV", "REDFA", "TULIP", "BASNO", "PAM", "EHAM"};
    EXPECT_EQ(std::vector<std::string>(idents.begin() + 2, idents.begin() + 14), route);
    EXPECT_EQ(TypeOf(1), 4);  // the discontinuity behind the origin
    // The file's cruise level becomes the CRZ FL entry.
    EXPECT_EQ(Data(5).substr(0, 5), "FL350");
}

TEST_F(InitPage, UnknownOrUnreachableCompanyRouteIsNotFound) {
    InitKey(1, "XYZ9");
    Step(4);
    EXPECT_EQ(Message(), "XYZ9 NOT FOUND");
    EXPECT_EQ(Data(0).substr(0, 12), "@@@@@@@@@@@@");
    // The name was typed in good form, yet it may not count as the route in use: the boxes stay
    // and the valid flag stays off when no file answers to it.
    EXPECT_FALSE(Data().CoRoute.Valid);
    // A folder longer than the route list keeps is never cut into another path.
    SetRoutesFolder(folder.string() + "/" + std::string(300, 'x') + "/..");
    InitKey(1, "CLN1");
    Step(4);
    EXPECT_EQ(Message(), "CLN1 NOT FOUND");
    EXPECT_FALSE(Data().CoRoute.Valid);
    // At most two slots means that none of the route's waypoints reached the plan.
    EXPECT_LE(Plan().GetNumberOfWayPoints(), 2);
}

TEST_F(InitPage, CruiseLevelAndTemperature) {
    // The level is taken with or without the FL prefix. Without a temperature the page fills in
    // its own one; the nine columns compared end after its tens digit, so only "-5" of it is
    // checked here.
    InitKey(6, "350");
    EXPECT_EQ(Data(5).substr(0, 9), "FL350 /-5");
    // Column 7 is the minus sign of the temperature. It is small while the page supplies the value
    // and large once the crew has typed it.
    EXPECT_FALSE(Large(Cell(5, 7)));
    // A temperature typed without a sign is taken as negative: 45 becomes -45, on the screen and
    // in the record.
    InitKey(6, "FL350/45");
    EXPECT_EQ(Data(5).substr(0, 10), "FL350 /-45");
    EXPECT_TRUE(Large(Cell(5, 7)));
    EXPECT_EQ(Data().CruiseTemp.Value, -45);
    // A leading slash changes the temperature alone and leaves the level at FL350.
    InitKey(6, "/-50");
    EXPECT_EQ(Data(5).substr(0, 10), "FL350 /-50");
    InitKey(6, "FL410");
    EXPECT_EQ(Data(5).substr(0, 5), "FL410");
    // The record keeps the altitude in metres: FL410 is 41000 ft, times 0.3048 gives 12496.8 m.
    EXPECT_NEAR(Data().CruiseAltitude, 41000 * 0.3048, 0.01);
    InitKey(12, "36000");
    EXPECT_EQ(Data(5).substr(18), " 36000");
    EXPECT_TRUE(Large(Cell(5, 23)));
    InitKey(5, "899");
    EXPECT_EQ(Data(4).substr(0, 3), "899");
    InitKey(3, "KTP123");
    EXPECT_EQ(Data(2).substr(0, 6), "KTP123");
}

// One page instance takes the refused entries in turn, and the whole state is checked after each
// of them. Text that got through would therefore also fail the cases after it.
TEST_F(InitPage, RefusedEntriesLeaveTheDataAsItWas) {
    struct Case {
        int key;
        const char* text;
        const char* message;
    };
    // The cases sit on the limits where they can: FL410 and cost index 899 are taken in the test
    // above, FL411 and 900 are refused here. The eleven-digit level does not fit a 32-bit integer.
    // Byte 0x80 is negative where char is signed, which the cctype functions do not accept without
    // a cast.
    const Case cases[] = {
        {7, "EGLL/EHA", "FORMAT ERROR"},        {7, "EGLL-EHAM", "FORMAT ERROR"},
        {7, "EGLL/ZZZZ", "ZZZZ NOT IN DATA BASE"}, {7, "EG1L/EHAM", "FORMAT ERROR"},
        {7, "/", "FORMAT ERROR"},               {7, "EGLL//EHAM", "FORMAT ERROR"},
        {6, "FL040", "OUT OF RANGE"},           {6, "FL411", "OUT OF RANGE"},
        {6, "FL350/100", "OUT OF RANGE"},       {6, "FLX50", "FORMAT ERROR"},
        {6, "-", "FORMAT ERROR"},               {6, "99999999999", "FORMAT ERROR"},
        {5, "0", "ENTRY OUT OF RANGE"},         {5, "900", "ENTRY OUT OF RANGE"},
        {5, ".", "FORMAT ERROR"},               {12, "60010", "OUT OF RANGE"},
        {12, "3A000", "FORMAT ERROR"},          {4, "N5128.0", "NOT ALLOWED"},
        {10, "W00027.0", "NOT ALLOWED"},        {8, "EHAM", "NOT ALLOWED"},
        {3, "\x01\x7f\x80 ", "FORMAT ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on key " + std::to_string(c.key));
        InitKey(c.key, c.text);
        EXPECT_EQ(Message(), c.message);
        EXPECT_FALSE(Data().FromTo.Valid);
        EXPECT_FALSE(Data().CruiseFlightLevelText.Valid);
        EXPECT_FALSE(Data().CostIndex.Valid);
        EXPECT_FALSE(Data().FlightNumber.Valid);
        // The tropopause is compared by value, not by a valid flag, because it has a default: a
        // refused entry must leave 36089 in place.
        EXPECT_EQ(Data().Tropo.Value, 36089);
        EXPECT_EQ(Data(1).substr(19, 4), "NONE");
    }
}

TEST_F(InitPage, InFlightTheInitKeyShowsFuelPredAndAResetRestoresTheTropo) {
    InitKey(12, "36000");
    // The reset is requested through a flag in the record and carried out by the page in the
    // following cycles, so the steps must come before the check. The typed 36000 goes back to
    // 36089, in the small font of a default.
    Data().PageResetRequest[0][0] = 1;
    Step(3);
    EXPECT_EQ(Data(5).substr(18), " 36089");
    EXPECT_FALSE(Large(Cell(5, 23)));
    // Both inputs change together, phase 3 and airborne. The INIT key then opens page 42 where it
    // opened page 2 before.
    Input().fmgsPhase = 3;
    Input().airGround = 0;
    Step(2);
    Function(0, 4);
    Step(2);
    EXPECT_EQ(PageId(), 42);
}

// INIT B, reached by the right arrow of INIT A, with a city pair.
class InitBPage : public InitPage {
protected:
    // InitKey comes back from page 46 to page 2, which is needed because key 16 is the arrow that
    // leads on from INIT A to page 17.
    void SetUp() override {
        InitPage::SetUp();
        InitKey(7, "EGLL/EHAM");
        Key(16);
        Step(2);
        ASSERT_EQ(PageId(), 17);
    }
    // Works like ClearVerdict plus a key, but clears after the press, so that refused text does
    // not stay on the scratch pad and join the next entry. The message slot is emptied before the
    // press and so still holds this key's verdict on return.
    void BKey(int key, const char* text) {
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        Key(key, text);
        Clear();
        Step();
    }
};

TEST_F(InitBPage, WeightsInPoundsKeepTheirColumnsAndUnits) {
    // This byte selects the weight unit, 0 for pounds and 1 for kilograms. The cycles after it
    // redraw the page in the new unit before anything is typed.
    Bytes()[99053] = 0;  // pounds
    Step(2);
    EXPECT_EQ(Label(1).substr(19), "     ");  // BLOCK only once ZFW is in
    // The leading slash enters the weight without its centre of gravity. The record stays metric
    // whatever the display: 300.0 thousand pounds divided by 2.204622622 is stored as about 136.08
    // tonnes.
    BKey(7, "/300.0");
    EXPECT_NEAR(Data().Zfw.Value, 300.0 / 2.204622622, 1e-6);
    EXPECT_EQ(Data(0).substr(17), "/300.0 ");
    BKey(7, "25.5");
    SaveScreen("init-b");
    // The slash stays in column 17 when the centre of gravity arrives: " 25.5" fills columns 12 to
    // 16 and the weight does not move.
    EXPECT_EQ(Data(0).substr(12, 11), " 25.5/300.0");
    EXPECT_EQ(Label(1).substr(19, 5), "BLOCK");
    EXPECT_EQ(Data(1).substr(18, 5), "@@@.@");
    BKey(8, "0.5");
    EXPECT_EQ(Message(), "OUT OF RANGE");
    EXPECT_FALSE(Data().BlockFuel.Valid);
}

// The cases run in order on one page and share its state. H300, for example, is refused and must
// still show the TL015 that the case before it entered. A row of -1 means that the screen is not
// looked at for that case.
TEST_F(InitBPage, FuelEntriesAndTripWind) {
    struct Case {
        int key;
        const char* text;
        const char* message;  // "" when taken
        int row;
        int column;
        const char* shown;
    };
    // A trip wind needs a direction: bare 250 is refused and HD000 stays. A minus sign counts as
    // headwind, so -020 shows HD020, and T015 shows TL015.
    const Case cases[] = {
        {5, "/120", "OUT OF RANGE", -1, 0, ""},
        {5, "3.5/30", "FORMAT ERROR", -1, 0, ""},
        {3, "/16", "ENTRY OUT OF RANGE", -1, 0, ""},
        {12, "250", "FORMAT ERROR", 5, 19, "HD000"},
        {12, "-020", "", 5, 19, "HD020"},
        {12, "T015", "", 5, 19, "TL015"},
        {12, "H300", "ENTRY OUT OF RANGE", 5, 19, "TL015"},
        {1, "40.0", "OUT OF RANGE", -1, 0, ""},
        {1, "1.5", "", 0, 0, "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on key " + std::to_string(c.key));
        BKey(c.key, c.text);
        // An accepted entry is only required to raise no message containing ERROR, since the
        // scratch pad may carry an unrelated message.
        if (c.message[0]) {
            EXPECT_EQ(Message(), c.message);
        } else {
            EXPECT_EQ(Message().find("ERROR"), std::string::npos) << Message();
        }
        if (c.row >= 0) {
            EXPECT_EQ(Data(c.row).substr(c.column, std::strlen(c.shown)), c.shown);
        }
    }
    BKey(3, "/10");
    EXPECT_NEAR(Data().RouteReservePercent, 10.0, 1e-9);
    EXPECT_EQ(Data(2).substr(6, 4), "10.0");
}

TEST_F(InitBPage, RunningEnginesShowFuelPredUnlessInitEngIsSet) {
    Input().totalFuelFlow = 250.0f;
    Step(3);
    EXPECT_EQ(PageId(), 42);
    // The fuel flow goes back to zero for the way through INIT A and is raised again on page 17.
    // Both halves thus test the same change, engines starting while INIT B is open, with only the
    // INIT_ENG byte different.
    Input().totalFuelFlow = 0.0f;
    Bytes()[99050] = 1;  // INIT_ENG
    Function(0, 4);
    Step(2);
    Key(16);
    Input().totalFuelFlow = 250.0f;
    Step(3);
    EXPECT_EQ(PageId(), 17);
}

TEST_F(InitBPage, FuelPlanningProposesTheBlockThatConfirmMakesTheBlock) {
    BKey(7, "25.0/300.0");
    ASSERT_TRUE(Data().Zfw.Valid) << Message();
    EXPECT_EQ(Data(2).find("PLANNING"), std::string::npos);  // the plan has its discontinuity
    // Slot 1 is the discontinuity between EGLL and EHAM. PLANNING is offered only when the weights
    // are in and the plan is continuous, so it has to be removed before the prompt can appear.
    Plan().DeleteWayPointAtSlot(1);
    Step(2);
    ASSERT_FALSE(Plan().HasDiscontinuity());
    EXPECT_EQ(Data(2).substr(13, 11), "  PLANNING}");
    // A null text presses the key with nothing typed. This first press starts the planning; the
    // same key later confirms the proposed block.
    BKey(9, nullptr);
    EXPECT_NE(Title().find(" INIT FUEL PLANING"), std::string::npos) << Title();
    // The performance side's verdict: a computed block of 42.0 t.
    Data().FuelPlanningWords[1] = CInit2Page::kComputed;
    Data().BlockFuelComputed = 42000.0;
    Data().PerfLockout = 0;
    Step();
    // Written again after the step, so that the verdict and the block are in place for the
    // confirming press whatever that cycle did with them.
    Data().FuelPlanningWords[1] = CInit2Page::kComputed;
    Data().BlockFuelComputed = 42000.0;
    BKey(9, nullptr);
    // The computed block is in kilograms and the entry in tonnes: 42000.0 becomes 42.0.
    EXPECT_NEAR(Data().BlockFuel.Value, 42.0, 1e-9);
    EXPECT_TRUE(Data().BlockFuel.Valid);
    EXPECT_NE(Title().find("INIT FUEL PREDICTION"), std::string::npos) << Title();
}

// The narrow-body page on its own, bound to a flight-management record.
class NarrowInitPage : public mcdutest::McduPageTest {
protected:
    // No page manager is involved here: the tests call Process themselves. Phase and reference
    // position are written after ResetPage, so they are what the first call finds.
    void SetUp() override {
        McduPageTest::SetUp();
        ASSERT_TRUE(init_.Initialise(block_, 0, data_.get(), &wayPoints(), &airports_, &runways_));
        init_.ResetPage();
        data_->FmsInput.fmgsPhase = 1;
        data_->RefLatitude = DoubleEntry{1, 0, 51.4775};
        data_->RefLongitude = DoubleEntry{1, 0, -0.461389};
    }
    std::string Row(int row) { return mcdutest::Cells(Screen().dataLines[row]); }
    CInitPage init_;
};

TEST_F(NarrowInitPage, AlignPromptAndFineAdjustment) {
    init_.Process(0, "", 2);
    EXPECT_EQ(init_.GetFlag(), 0);  // no IRS aligning
    // The second IRS alone is powered and aligning, which shows that one unit is enough to bring
    // the prompt up; the first need not be the one.
    data_->FmsInput.irs[1].powered = 1;
    data_->FmsInput.irs[1].alignBit = 1;
    init_.Process(0, "", 2);
    ASSERT_EQ(init_.GetFlag(), 1);
    EXPECT_EQ(Row(2).substr(14), "ALIGN IRS>");
    // The mask drops the two lowest bits of the attribute, so that only the colour is compared.
    EXPECT_EQ(Screen().dataLines[2][14].attribute & ~3, mcducolour::kMagenta);
    EXPECT_FALSE(Large(Screen().dataLines[2][14]));
    const double latitude = data_->RefLatitude.Value, longitude = data_->RefLongitude.Value;
    // A step is a tenth of a minute of arc, 0.1 / 60 = 1/600 degree. The call with key 0 that
    // follows is the release; without it the next press would count as the same key held down.
    init_.Process(14, "", 2);  // down: LAT + 0.1'
    init_.Process(0, "", 2);
    EXPECT_NEAR(data_->RefLatitude.Value - latitude, 1.0 / 600.0, 1e-12);
    init_.Process(10, "", 2);  // 4R selects LONG
    init_.Process(0, "", 2);
    init_.Process(13, "", 2);  // up: LONG - 0.1'
    // Two calls with key 13 and no release between them must move the longitude once, so the
    // expected change is -1/600 and not -2/600.
    init_.Process(13, "", 2);  // held: once per press
    init_.Process(0, "", 2);
    EXPECT_NEAR(data_->RefLongitude.Value - longitude, -1.0 / 600.0, 1e-12);
    init_.Process(9, "", 2);
    EXPECT_EQ(data_->AlignIrsRequest, 1);
    // Out of preflight the prompt goes, and the request with it.
    data_->FmsInput.fmgsPhase = 0;
    init_.Process(0, "", 2);
    EXPECT_EQ(init_.GetFlag(), 0);
    EXPECT_EQ(data_->AlignIrsRequest, 0);
}

}  // namespace

namespace {

class CfdsMenu : public mcdutest::McduPageTest {
protected:
    void SetUp() override {
        McduPageTest::SetUp();
        ASSERT_TRUE(menu_.Initialise(block_, 0, data_.get()));
    }
    CCmsPage menu_;
};

TEST_F(CfdsMenu, ListsTheReportsAndLeadsToTheirPages) {
    // Process returns the number of the page to show next. Getting its own number, 1000, back
    // means that the menu stays.
    EXPECT_EQ(menu_.Process(0, "", 1000), 1000);
    EXPECT_EQ(mcdutest::Cells(Screen().titleLine), "          CFDS          ");
    EXPECT_EQ(mcdutest::Cells(Screen().dataLines[4]).substr(0, 21), "<SYSTEM REPORT / TEST");
    struct Case {
        int key;
        int next;
    };
    // Keys 1, 2 and 4 lead to page 1001 and key 5 to 1002. Keys 6, 12 and the out-of-range 99
    // leave the menu where it is.
    for (const Case c : {Case{2, 1001}, Case{1, 1001}, Case{4, 1001}, Case{5, 1002}, Case{6, 1000}, Case{12, 1000},
                         Case{99, 1000}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(menu_.Process(c.key, "", 1000), c.next);
        // The second call has no release before it and stands for a key held down, so it may not
        // open the page again. The call with key 0 after it frees the key for the next case.
        EXPECT_EQ(menu_.Process(c.key, "", 1000), 1000) << "once per press";
        menu_.Process(0, "", 1000);
    }
}

}  // namespace

// FUEL PRED, the IRS INIT page from INIT A, and the wind pages, on the real
// flight-management object with the CLN1 plan or the city pair.
namespace {
using fplantest::FlightPlanRig;

class FuelPredPage : public InitPage {
protected:
    void SetUp() override {
        InitPage::SetUp();
        // The unit has to be set before the weights are typed, because the same digits are stored
        // as other values in pounds.
        Bytes()[99053] = 1;  // kilograms
        InitKey(1, "CLN1");
        Step(8);
        InitKey(6, "FL350");
        Key(16);
        Step(2);
        ASSERT_EQ(PageId(), 17);
        // From here on Key is used directly: InitKey would see that the page is not 2 and go back
        // to INIT A. The entry is centre of gravity first, then the weight in tonnes; the 80.0 is
        // the block fuel, later expected as 80000 kg on board.
        Key(7, "25.0/180.0");
        Key(8, "80.0");
        ASSERT_TRUE(Data().Zfw.Valid) << Message();
    }
    // Sets phase 4 and airborne, then opens FUEL PRED with function key 8. Sixty cycles pass
    // before the page is used, far more than for a plain redraw, so that the predictions have time
    // to run.
    void Cruise() {
        Input().fmgsPhase = 4;
        Input().airGround = 0;
        Step(2);
        Function(0, 8);
        Step(60);
        ASSERT_EQ(PageId(), 42);
    }
    void FuelKey(int key, const char* text) {
        ClearVerdict();
        Key(key, text);
        Step();
    }
};

TEST_F(FuelPredPage, OnTheGroundWithTheEnginesOffOnlyDashes) {
    Function(0, 8);
    Step(2);
    ASSERT_EQ(PageId(), 42);
    SaveScreen("fuel-pred-ground");
    EXPECT_EQ(Title().substr(8, 9), "FUEL PRED");
    EXPECT_EQ(Label(0), " AT      UTC        EFOB");
    EXPECT_EQ(Data(0), std::string(24, ' '));
    EXPECT_EQ(Data(2), "---.-/--.-              ");
    for (int row = 3; row <= 5; ++row) EXPECT_EQ(Data(row).substr(0, 7), "-.-/-.-") << row;
    EXPECT_EQ(Data(3).substr(15), "-54/36089");
    // Column 19 is the first digit of the tropopause after "-54/". Neither figure was typed, so it
    // is small.
    EXPECT_FALSE(Large(Cell(3, 19)));
    // With the engines off the page takes no weight or fuel. The centre of gravity is compared
    // with its earlier value, and the fuel must not have become the typed 45.2 tonnes, 45200 kg.
    const double cg = Data().GrossWeightCg;
    FuelKey(3, "/28.5");
    FuelKey(9, "45.2/FF");
    EXPECT_EQ(Data().GrossWeightCg, cg);
    EXPECT_NE(Data().FuelOnBoard, 45200.0);
}

TEST_F(FuelPredPage, InCruiseTheDestinationLineAndTheCorrections) {
    Cruise();
    SaveScreen("fuel-pred-cruise");
    EXPECT_EQ(Data(0).substr(0, 4), "EHAM");
    const std::string time = Data(0).substr(9, 5);
    // Either dashes or a time with its colon in the third place passes, because the arrival time
    // depends on the predictions and has no fixed value here.
    EXPECT_TRUE(time == "-----" || (time[2] == ':' && std::isdigit(time[0]))) << time;
    EXPECT_EQ(Data(2).substr(18, 6), "/FF+FQ");
    EXPECT_EQ(DataColours(0).substr(0, 4), "gggg");
    const double weight = Data().GrossWeight;
    // The slash form changes only the centre of gravity. The gross weight must come out exactly
    // equal, not just close, since nothing may have been computed anew for it.
    FuelKey(3, "/28.5");
    EXPECT_EQ(Message(), "");
    EXPECT_NEAR(Data().GrossWeightCg, 28.5, 1e-9);
    EXPECT_EQ(Data().GrossWeight, weight);
    EXPECT_EQ(Data(2).substr(6, 6), "/ 28.5");
    struct Case {
        int key;
        const char* text;
        const char* message;
    };
    // Refused cases on keys 3, 9 and 1, after which weight, centre of gravity and fuel must be as
    // before. The twenty-digit number overflows even a 64-bit integer and counts as OUT OF RANGE
    // here, whereas the long level on INIT is a FORMAT ERROR.
    for (const Case& c : {Case{3, "260.0", "OUT OF RANGE"}, Case{3, "/40.0", "OUT OF RANGE"},
                          Case{3, "180.0/28.5/1", "FORMAT ERROR"}, Case{3, "-", "FORMAT ERROR"},
                          Case{3, ".", "FORMAT ERROR"}, Case{3, "99999999999999999999", "OUT OF RANGE"},
                          Case{9, "45.2/XX", "FORMAT ERROR"}, Case{9, "/FF", "FORMAT ERROR"},
                          Case{9, "99999999999999999999", "OUT OF RANGE"}, Case{9, "1000.0/FQ", "OUT OF RANGE"},
                          Case{9, "\x01\x80", "FORMAT ERROR"}, Case{1, "", "NOT ALLOWED"}}) {
        SCOPED_TRACE(std::string(c.text) + " on key " + std::to_string(c.key));
        FuelKey(c.key, c.text);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Data().GrossWeight, weight);
        EXPECT_NEAR(Data().GrossWeightCg, 28.5, 1e-9);
        EXPECT_NEAR(Data().FuelOnBoard, 80000.0, 1e-6);
    }
    // A weight without a slash leaves the 28.5 alone, the reverse of the entry above. It is typed
    // in tonnes and kept in kilograms, 180.0 as 180000.
    FuelKey(3, "180.0");
    EXPECT_NEAR(Data().GrossWeight, 180000.0, 1e-6);
    EXPECT_NEAR(Data().GrossWeightCg, 28.5, 1e-9);
    EXPECT_EQ(Data(2).substr(0, 6), " 180.0");
    FuelKey(9, "45.2/FF");
    EXPECT_EQ(Message(), "");
    EXPECT_NEAR(Data().FuelOnBoard, 45200.0, 1e-6);
    EXPECT_EQ(Data(2).substr(13), " 45.2/FF   ");
    // Predictions and weights that are no numbers are no figures.
    Data().DestinationEfob = std::nan("");
    Data().GrossWeight = std::numeric_limits<double>::infinity();
    Step();
    EXPECT_EQ(Data(0).substr(19, 3), "---");
    EXPECT_EQ(Data(2).substr(0, 5), "@@@.@");
    for (int row = 0; row < 6; ++row) EXPECT_EQ(Data(row).find("nan"), std::string::npos) << row;
}

TEST_F(FuelPredPage, NarrowBodyLayoutAndEntries) {
    // The fit is chosen before the page opens. The narrow layout has other labels and moves
    // entries to other keys: gross weight and centre of gravity from 3 to 11, fuel on board from 9
    // to 10, and key 3 takes the route reserve.
    fmc_->Mcdu(0).SetFitZ15Family(13);
    Cruise();
    SaveScreen("fuel-pred-narrow");
    EXPECT_EQ(Label(0), " AT      TIME       EFOB");
    EXPECT_EQ(Label(2).substr(0, 23), "RTE RSV/%     ZFW/ZFWCG");
    EXPECT_EQ(Data(0).substr(0, 4), "EHAM");
    // The display is weight first, the other way round from the INIT B entry "25.0/180.0" that
    // filled it.
    EXPECT_EQ(Data(2).substr(13, 10), "180.0/25.0");
    EXPECT_EQ(Data(3).substr(18, 6), "/FF+FQ");
    FuelKey(11, "/28.5");
    EXPECT_NEAR(Data().GrossWeightCg, 28.5, 1e-9);
    EXPECT_EQ(Data(4).substr(18, 6), "/ 28.5");
    EXPECT_EQ(DataColours(4).substr(20, 4), "gggg");
    FuelKey(10, "45.2/FQ");
    EXPECT_NEAR(Data().FuelOnBoard, 45200.0, 1e-6);
    EXPECT_EQ(Data(3).substr(13), " 45.2/FQ   ");
    FuelKey(3, "/5.0");
    EXPECT_NEAR(Data().RouteReservePercent, 5.0, 1e-9);
    // These keys take no entry in the narrow layout. Key 9 is among them although it takes the
    // fuel in the wide one.
    for (int key : {1, 2, 6, 7, 8, 9, 12}) {
        FuelKey(key, "1.0");
        EXPECT_EQ(Message(), "NOT ALLOWED") << key;
    }
    FuelKey(7, "");
    EXPECT_EQ(Message(), "NOT ALLOWED");
    // Puts a wide fit back before the fixture is torn down.
    fmc_->Mcdu(0).SetFitWide(8);
}

TEST_F(InitPage, InitIrsLeadsToIrsInitAndReturn) {
    InitKey(7, "EGLL/EHAM");
    Key(9);
    Step(2);
    ASSERT_EQ(PageId(), 105);
    SaveScreen("irs-init");
    EXPECT_EQ(Title().substr(8, 8), "IRS INIT");
    EXPECT_EQ(Data(5).substr(0, 7), "<RETURN");
    Key(6);
    Step(2);
    EXPECT_EQ(PageId(), 2);
}

// The IRS INIT page on its own, bound to a flight-management record with
// the EGLL/EHAM pair.
class IrsInitPage : public mcdutest::McduPageTest {
protected:
    // All the IRS units start powered and aligning, so a test only changes what it is about. The
    // city pair is written straight into the record, with its valid flag set by hand.
    void SetUp() override {
        McduPageTest::SetUp();
        ASSERT_TRUE(page_.Initialise(block_, 0, data_.get(), &wayPoints(), &airports_, &runways_));
        page_.ResetPage();
        data_->FmsInput.fmgsPhase = 1;
        CopyText(data_->FromTo.Text, "EGLL/EHAM", sizeof data_->FromTo.Text);
        data_->FromTo.Valid = 1;
        data_->RefLatitude = DoubleEntry{1, 0, 51.4775};
        data_->RefLongitude = DoubleEntry{1, 0, -0.461389};
        for (FmsIrsRecord& irs : data_->FmsInput.irs) {
            irs.powered = 1;
            irs.alignBit = 1;
            // No latitude exceeds 90 degrees, so 99.0 is a position the page must not accept. A
            // unit counts as knowing where it is only after a test writes a real latitude.
            irs.latitude = 99.0;
        }
    }
    // Press and release in one call, so two Runs with the same key are two presses. Run(0) just
    // lets the page draw.
    void Run(int key) {
        page_.Process(key, "", 105);
        page_.Process(0, "", 105);
    }
    std::string Row(int row) { return mcdutest::Cells(Screen().dataLines[row]); }
    std::string LabelRow(int row) { return mcdutest::Cells(Screen().labelLines[row]); }
    CIrsInitPage page_;
};

TEST_F(IrsInitPage, StatusTextsByCode) {
    struct Case {
        int code;
        const char* text;
    };
    for (const Case& c : {Case{0, "IRS 2 OFF"}, Case{1, "IRS 2 ALIGNING ON ---"}, Case{2, "IRS 2 ALIGNING ON ---"},
                          Case{3, "IRS 2 ALIGNING ON REF"}, Case{4, "IRS 2 ALIGNING ON GPS"},
                          Case{5, "IRS 2 ALIGNING ON ---"}, Case{6, "IRS 2 ALIGNED ON GPS"},
                          Case{7, "IRS 2 ALIGNED ON REF"}, Case{8, ""}}) {
        SCOPED_TRACE(c.code);
        // Index 1 is the second unit, hence "IRS 2" in the expected texts.
        data_->FmsInput.irs[1].adirsWord = static_cast<std::uint32_t>(c.code);
        Run(0);
        const std::string expected = std::string("  ") + c.text;
        EXPECT_EQ(LabelRow(3).substr(0, expected.size()), expected);
        // The column after the expected text must be blank, so a longer text with the same
        // beginning fails. For code 8 this means a line without any text at its start.
        EXPECT_EQ(LabelRow(3)[expected.size()], ' ');
    }
    // The latitude of 99.0 from SetUp shows as dashes.
    EXPECT_EQ(Row(3).substr(3, 9), "--^--.--/");
}

TEST_F(IrsInitPage, AlignOnTheReferenceAsksForConfirmation) {
    Run(0);
    EXPECT_EQ(Row(0).substr(10, 4), "EGLL");
    EXPECT_EQ(Row(5).substr(11), "ALIGN ON REF>");
    // The city pair's check puts the reference on the airport of the data base.
    const double latitude = data_->RefLatitude.Value;
    // The tolerance allows for airport coordinates that differ slightly from the ones in SetUp.
    // The checks below therefore use the value read back from the record.
    EXPECT_NEAR(latitude, 51.4775, 0.01);
    Run(12);
    EXPECT_EQ(Row(5).substr(10), "CONFIRM ALIGN*");
    EXPECT_EQ(Screen().dataLines[5][10].attribute & ~3, mcducolour::kAmber);
    // The first press only asks for confirmation; the request flag must stay 0 until the second
    // one. The second also copies the reference latitude for the alignment.
    EXPECT_EQ(data_->IrsAlignOnRef, 0);
    Run(12);
    EXPECT_EQ(data_->IrsAlignOnRef, 1);
    EXPECT_DOUBLE_EQ(data_->IrsAlignLatitude, latitude);
    EXPECT_EQ(Row(5).substr(10), "              ");
    // An arrow moves the reference: no longer the airport's.
    page_.ResetPage();
    Run(14);
    EXPECT_NEAR(data_->RefLatitude.Value, latitude + 1.0 / 600.0, 1e-12);
    // One step of 1/600 degree is enough to lose the airport's name, but the moved position can
    // still be aligned on.
    EXPECT_EQ(Row(0).substr(10, 4), "----");
    EXPECT_EQ(Row(5).substr(11), "ALIGN ON REF>");
}

TEST_F(IrsInitPage, WithoutACityPairTheFirstKnownIrsPositionIsTheReference) {
    data_->FromTo.Valid = 0;
    // Unit 1 keeps the impossible 99.0 and is passed over. Unit 2 is the first with a usable
    // latitude and wins over unit 3, which has one too.
    data_->FmsInput.irs[1].latitude = 52.25;
    data_->FmsInput.irs[1].longitude = 4.75;
    data_->FmsInput.irs[2].latitude = 10.0;
    Run(0);
    EXPECT_DOUBLE_EQ(data_->RefLatitude.Value, 52.25);
    EXPECT_DOUBLE_EQ(data_->RefLongitude.Value, 4.75);
    EXPECT_EQ(Row(0).substr(10, 4), "----");
    EXPECT_EQ(Row(5).substr(11, 5), "     ");
    // Every IRS in NAV: only the IRS lines and RETURN.
    for (FmsIrsRecord& irs : data_->FmsInput.irs) irs.irsValid = 1;
    Run(0);
    EXPECT_EQ(Row(0), std::string(24, ' '));
    EXPECT_EQ(Row(1), std::string(24, ' '));
    EXPECT_EQ(Row(5).substr(0, 7), "<RETURN");
    // On its own the page answers 1 to RETURN. Through the page manager the same key ends on page
    // 2, as InitIrsLeadsToIrsInitAndReturn checks.
    EXPECT_EQ(page_.Process(6, "", 105), 1);
}

// The wind pages from INIT A's WIND prompt, with the city pair.
class WindPages : public InitPage {
protected:
    void SetUp() override {
        InitPage::SetUp();
        InitKey(7, "EGLL/EHAM");
        Function(0, 4);
        Step(2);
        Key(11);
        Step(2);
        ASSERT_EQ(PageId(), 61);
    }
    // Does not force a page, so it serves the climb, cruise and descent wind pages alike. The step
    // redraws the rows before they are read.
    void WindKey(int key, const char* text) {
        ClearVerdict();
        Key(key, text);
        Step();
    }
    // A complete wind such as "090^/030/FL100" is 14 characters wide. The columns to its right
    // hold labels and prompts and are left out.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int r = 0; r < 5; ++r) rows.push_back(Data(r).substr(0, 14));
        return rows;
    }
    // Typed out of altitude order and all on key 1, so the sorted result must come from the page
    // and not from the order or row of entry. Five winds fill the table.
    void FullTable() {
        for (const char* w : {"200/020/FL250", "100/010/FL050", "300/030/FL350", "150/015/FL150", "120/012/FL100"})
            WindKey(1, w);
    }
};

TEST_F(WindPages, ClimbWindsInAltitudeOrder) {
    WindKey(1, "270/045/FL350");
    WindKey(1, "090/030/FL100");
    SaveScreen("climb-wind");
    EXPECT_EQ(Title().substr(7, 10), "CLIMB WIND");
    EXPECT_EQ(Data(0).substr(0, 14), "090^/030/FL100");
    EXPECT_EQ(Data(1).substr(0, 14), "270^/045/FL350");
    EXPECT_EQ(DataColours(1).substr(0, 14), std::string(14, 'c'));
    EXPECT_TRUE(Large(Cell(1, 0)));
    EXPECT_EQ(Data(2).substr(0, 12), "[ ] /[ ]/[ ]");
    EXPECT_EQ(Label(0).substr(17), "HSITORY");
    EXPECT_EQ(Data(0).substr(19), "WIND>");
    // The lowest wind comes first in the record too, with its direction turned by 180 degrees: the
    // typed 090 is kept as 270. The speed proves which wind it is, 30 knots and not 45, stored as
    // about 15.43 m/s.
    EXPECT_DOUBLE_EQ(Data().Winds[0][0].Direction, 270.0);
    EXPECT_NEAR(Data().Winds[0][0].Speed, 30 * 0.5144456333854638, 1e-12);
    EXPECT_EQ(Data().WindCount[0], 2);
    const std::vector<std::string> before = Rows();
    struct Case {
        const char* text;
        const char* message;
    };
    // Direction, speed and altitude limits give ENTRY OUT OF RANGE; a wrong number of fields, an
    // empty field or wrong digits give FORMAT ERROR. After each case the rows are compared with
    // the snapshot, so half of an entry can not slip in.
    for (const Case& c : {Case{"370/045/FL350", "ENTRY OUT OF RANGE"}, Case{"270/250/FL350", "ENTRY OUT OF RANGE"},
                          Case{"270/045/FL450", "ENTRY OUT OF RANGE"}, Case{"27/45/F5", "FORMAT ERROR"},
                          Case{"270//FL350", "FORMAT ERROR"}, Case{"270/045/FL350/", "FORMAT ERROR"},
                          Case{"A70/045/FL350", "FORMAT ERROR"}, Case{"////////////////////////", "FORMAT ERROR"},
                          Case{"2700/045/FL350", "FORMAT ERROR"}, Case{"270/045/99999999999", "FORMAT ERROR"},
                          Case{"-", "FORMAT ERROR"}, Case{".", "FORMAT ERROR"}}) {
        SCOPED_TRACE(c.text);
        WindKey(2, c.text);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Rows(), before);
    }
    // In climb the winds are green and take nothing.
    Input().fmgsPhase = 3;
    Input().airGround = 0;
    Step(2);
    WindKey(3, "180/020/FL200");
    EXPECT_EQ(Data().WindCount[0], 2);
    EXPECT_EQ(DataColours(0).substr(0, 14), std::string(14, 'g'));
}

TEST_F(WindPages, AFullTableRefusesAWindAboveAllAndClrKeepsTheOthers) {
    FullTable();
    // FL050 lies below the transition altitude of EGLL: shown in feet.
    const std::vector<std::string> full = {"100^/010/ 5000", "120^/012/FL100", "150^/015/FL150", "200^/020/FL250",
                                           "300^/030/FL350"};
    ASSERT_EQ(Rows(), full);
    // The table is full and the new wind lies above the highest. Taking it would mean dropping one
    // of the five, so it is refused and the count stays at 5.
    WindKey(1, "310/031/FL390");
    EXPECT_EQ(Message(), "NOT ALLOWED");
    EXPECT_EQ(Rows(), full);
    EXPECT_EQ(Data().WindCount[0], 5);
    // A CLR changes the record, so each case starts again from this copy. Count and entries must
    // be restored together, or the page would see four winds in a table of five.
    WindEntry saved[5];
    std::copy(Data().Winds[0], Data().Winds[0] + 5, saved);
    struct Case {
        int key;
        std::vector<int> kept;
    };
    // The key number less one is the row taken out: key 5 the last, key 1 the first, key 3 the
    // middle. The others close up in order and the freed last row becomes an open entry row.
    for (const Case& c : {Case{5, {0, 1, 2, 3}}, Case{1, {1, 2, 3, 4}}, Case{3, {0, 1, 3, 4}}}) {
        SCOPED_TRACE(c.key);
        std::copy(saved, saved + 5, Data().Winds[0]);
        Data().WindCount[0] = 5;
        WindKey(c.key, "CLR");
        std::vector<std::string> expected;
        for (int i : c.kept) expected.push_back(full[static_cast<std::size_t>(i)]);
        expected.push_back("[ ] /[ ]/[ ]  ");
        EXPECT_EQ(Rows(), expected);
        EXPECT_EQ(Data().WindCount[0], 4);
    }
}

TEST_F(WindPages, HistoryWindsInsertedAsClimbWinds) {
    Key(7);
    Step(2);
    ASSERT_EQ(PageId(), 64);
    SaveScreen("history-wind");
    EXPECT_EQ(Data(0).substr(0, 14), "230^/020/FL050");
    EXPECT_EQ(Data(1).substr(0, 14), "235^/028/FL150");
    EXPECT_EQ(Data(2).substr(0, 14), "235^/033/FL250");
    EXPECT_EQ(Data(3), std::string(24, ' '));
    EXPECT_EQ(Data(5), "<CLIMB WIND      INSERT*");
    // INSERT copies the three history winds to the climb page, and key 6 goes there. The fourth
    // row being open shows that exactly three arrived.
    Key(12);
    Key(6);
    Step(2);
    ASSERT_EQ(PageId(), 61);
    EXPECT_EQ(Data(2).substr(0, 14), "235^/033/FL250");
    EXPECT_EQ(Data(3).substr(0, 12), "[ ] /[ ]/[ ]");
}

TEST_F(WindPages, CruiseWindSatAltAndTheDescentWindsBecomeTheHistory) {
    Key(11);
    Step(2);
    ASSERT_EQ(PageId(), 63);
    EXPECT_EQ(Title().substr(0, 15), " CRUISE WIND AT");
    struct Case {
        const char* text;
        const char* message;
        const char* shown;
    };
    // The order of the cases counts. "/FL340" is refused while there is no temperature to go with
    // it, and accepted after "-45/FL350". From then on either half can be changed alone, and the
    // refused 5 leaves -45/FL340.
    for (const Case& c : {Case{"/FL340", "FORMAT ERROR", "         "}, Case{"-100/FL350", "OUT OF RANGE", "         "},
                          Case{"-45/FL350", "", "-45/FL350"}, Case{"/FL340", "", "-45/FL340"},
                          Case{"5", "OUT OF RANGE", "-45/FL340"}, Case{"-30", "", "-30/FL340"}}) {
        SCOPED_TRACE(c.text);
        WindKey(5, c.text);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Data(4).substr(0, 9), c.shown);
    }
    WindKey(1, "250/080/FL350");
    EXPECT_EQ(Data(0).substr(0, 14), "250^/080/FL350");
    // NEXT PHASE: the descent winds, which the end of the flight makes the history.
    Key(11);
    Step(2);
    ASSERT_EQ(PageId(), 62);
    WindKey(1, "010/005/FL080");
    EXPECT_EQ(Data(3).substr(18), "PHASE>");
    // Stands for the end of the flight, where the descent winds replace the history. Two presses
    // of key 10 then lead back from page 62 over the cruise page to the climb page.
    fmc_->Mcdu(0).ResetPrintPages();
    Key(10);
    Key(10);
    Step(2);
    ASSERT_EQ(PageId(), 61);
    Key(7);
    Step(2);
    ASSERT_EQ(PageId(), 64);
    // The one descent wind is the whole history now; the empty row below shows that the sample
    // winds of the test above are gone.
    EXPECT_EQ(Data(0).substr(0, 14), "010^/005/FL080");
    EXPECT_EQ(Data(1), std::string(24, ' '));
}

}  // namespace

// The subsystem menus through the MCDU MENU, and the fallback page.
namespace {

// Derives from the rig directly: these menus need neither a company route folder nor the INIT
// page.
class SubsystemMenus : public fplantest::FlightPlanRig {
protected:
    void Menu() {
        Function(0, 9);
        Step(2);
        ASSERT_EQ(PageId(), 12);
    }
    // Label and data lines alternate in the order they stand on the screen, so a whole page can be
    // compared with one list of twelve strings.
    std::vector<std::string> Screen12() {
        std::vector<std::string> lines;
        for (int r = 0; r < 6; ++r) {
            lines.push_back(Label(r));
            lines.push_back(Data(r));
        }
        return lines;
    }
};

TEST_F(SubsystemMenus, AtsuLeadsToTheFallbackUntilTheMenuKey) {
    Menu();
    Key(2);
    Step(2);
    ASSERT_EQ(PageId(), 2000);
    EXPECT_EQ(Title(), "     ATSU DATA LINK     ");
    EXPECT_EQ(Data(0), "<ATC MENU      AOC MENU>");
    EXPECT_EQ(Data(5), "                   COMM>");
    Key(1);
    Step(2);
    ASSERT_EQ(PageId(), 2001);
    SaveScreen("fallback");
    const std::vector<std::string> pattern = {
        "0---  above line 1 ----3", "<12345678 LSK 1 6789012>", "----  abo9012345e 2 ----", "<XXXXXXXX LSK 2 XXXXXXX>",
        "----  above line 3 -----", "<XXXXXXXX LSK 3 XXXXXXX>", "----  above line 4 -----", "<XXXXXXXX LSK 4 XXXXXXX>",
        "----  above line 5 -----", "<XXXXXXXX LSK 5 XXXXXXX>", "----  above line 6 -----", "<XXXXXXXX LSK 6 XXXXXXX>"};
    EXPECT_EQ(Screen12(), pattern);
    EXPECT_EQ(LabelColours(0)[0], 'w');
    EXPECT_EQ(DataColours(0)[0], 'w');
    EXPECT_FALSE((Shown().labelLines[0][0].attribute & mcducolour::kLargeFont) != 0);
    EXPECT_TRUE((Shown().dataLines[0][0].attribute & mcducolour::kLargeFont) != 0);
    // None of these keys leaves the fallback page, not even the out-of-range 99. The function key
    // used by Menu() is the way out.
    for (int key : {1, 6, 12, 99}) {
        Key(key);
        EXPECT_EQ(PageId(), 2001) << key;
    }
    Menu();
    // ATSU's COMM, the COMM MENU, which 6R keeps.
    Key(2);
    Step(2);
    Key(12);
    Step(2);
    ASSERT_EQ(PageId(), 13);
    EXPECT_EQ(Title(), "        COMM MENU       ");
    EXPECT_EQ(Data(0), "<INIT            STATUS>");
    // The prompt brackets are white and the words green: one 'w', four 'g' for INIT, twelve
    // blanks, six 'g' for STATUS and the closing 'w' make 24 columns.
    EXPECT_EQ(DataColours(0), "wgggg" + std::string(12, ' ') + "ggggggw");
    EXPECT_EQ(Data(3).substr(12), "MAINTENANCE>");
    EXPECT_EQ(Data(5), "<ATSU DLK               ");
    EXPECT_EQ(Label(1).substr(17), "COMPANY");
    Key(12);
    Key(6);
    EXPECT_EQ(PageId(), 13);
}

TEST_F(SubsystemMenus, AidsClearsAPendingMessageAndKeepsItsPage) {
    Menu();
    // The message has to be on the screen before AIDS opens, otherwise the cleared marker checked
    // below would prove nothing.
    fmc_->Mcdu(0).ShowMessage("NOT ALLOWED");
    Step(2);
    ASSERT_EQ(std::string(Shown().messageText), "NOT ALLOWED");
    Key(3);
    Step(2);
    ASSERT_EQ(PageId(), 4000);
    EXPECT_EQ(Message(), "@");  // the marker of a cleared message
    EXPECT_EQ(std::string(Shown().messageText), "@");
    EXPECT_EQ(Title(), "          AIDS          ");
    const std::vector<std::string> lines = {
        "   PARAMETER CALL UP    ", "<LABEL            ALPHA>", " SPECIAL FUNCTION /     ", "<REPROGRAMING    PCMCIA>",
        "                AIRLINE ", "<DAR RECRDNG  FUNCTIONS>", " STORED          STORED ", "<SAR DATA       REPORTS>",
        " MAN REQST    MAN REQST ", "<SRA RECRDNG    REPORTS>", "                        ", "                   HELP>"};
    EXPECT_EQ(Screen12(), lines);
    for (int key : {1, 7, 12}) {
        Key(key);
        EXPECT_EQ(PageId(), 4000) << key;
    }
}

// The crew's entry typed over the menu's message stays when AIDS opens: no
// clear is posted, which would take the entry off the scratch pad.
TEST_F(SubsystemMenus, AidsKeepsAnEntryTypedOverTheMessage) {
    Menu();
    fmc_->Mcdu(0).ShowMessage("NOT ALLOWED");
    Step(2);
    ASSERT_EQ(std::string(Shown().messageText), "NOT ALLOWED");
    // Typing and pressing are separate calls here, so the entry already lies on the scratch pad,
    // over the message, when key 3 is pressed.
    Type("AB");
    Press(0, 3);
    Step(2);
    ASSERT_EQ(PageId(), 4000);
    // A posted clear would have turned this text into the "@" marker that the test above expects.
    EXPECT_EQ(std::string(Shown().messageText), "NOT ALLOWED") << "no clear posted";
    EXPECT_EQ(std::string(Keys(0).scratchPadText), "AB");
}

}  // namespace
