// The INIT page on the real flight-management object and page manager with
// the sample navigation data and company routes, on the ground in preflight:
// the blank screen, the city pair building the plan, the company route loaded
// from its file, the cruise level and temperature, the refused entries, INIT
// in flight and after a reset; the narrow-body page's alignment prompt and
// fine adjustment.
#include <cmath>
#include <filesystem>
#include <string>

#include "CInit2Page.h"
#include "CCmsPage.h"
#include "CInitPage.h"
#include "FlightPlanRig.h"

namespace {
using fplantest::FlightPlanRig;

// Masks out every bit but the font one, so the colour held in the same attribute does not disturb
// the answer. The tests use it to tell a default, shown small, from a value the crew typed, shown
// large.
bool Large(const McduCell& c) { return (c.attribute & mcducolour::kLargeFont) != 0; }

// Each test starts on the ground in phase 1 with page 2 open and a route folder of its own that
// holds a single company route. Entries go in through InitKey, and results are read both from the
// screen text and from the shared data.
class InitPage : public FlightPlanRig {
protected:
    std::filesystem::path folder;
    void SetUp() override {
        FlightPlanRig::SetUp();
        // The running test's name is part of the folder name, so tests running side by side do not
        // delete each other's routes.
        folder = std::filesystem::path(testsupport::PictureDir()) / ".." /
                 (std::string("routes-init-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an aborted run have to go first: copy_file without options throws when its
        // target already exists.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::filesystem::path(COMPANY_ROUTES_DIR) / "EGLL_EHAM_CLN1.Flp",
                                   folder / "EGLL_EHAM_CLN1.Flp");
        SetRoutesFolder(folder.string());
        OnGround();
        Function(0, 4);  // INIT
        Step(2);
        // A fatal failure in SetUp keeps the test body from running, so no test presses keys on a
        // wrong page.
        ASSERT_EQ(PageId(), 2);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        FlightPlanRig::TearDown();
    }
    void SetRoutesFolder(const std::string& path) {
        // The path is written straight into the shared block, at the offset of the slot area plus
        // that of the member, with the slot size as the bound of the copy.
        auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
        CopyText(slots + offsetof(PathSlotArea, companyRoutes), path.c_str(), GenericBlock::kPathSlotSize);
    }
    void OnGround() {
        FmsInputBlock& in = Input();
        in.fmgsPhase = 1;
        in.airGround = 1;
        in.groundSpeed = 0.0f;
        Step(2);
    }
    // A key on the INIT page, coming back to it when the key opened another.
    void InitKey(int key, const char* text) {
        // Clearing comes before the key, so that a message read afterwards belongs to this entry.
        // An accepted city pair opens page 46, and the INIT key then brings page 2 back for the
        // next entry.
        ClearVerdict();
        Key(key, text);
        if (PageId() != 2) {
            Function(0, 4);
            Step(2);
        }
    }
    void ClearVerdict() {
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        Clear();
    }
    // Rows and columns count from 0 and a line has 24 cells, so Cell(5, 23) is the last character
    // of the bottom data line.
    const McduCell& Cell(int row, int column) { return Shown().dataLines[row][column]; }
};

TEST_F(InitPage, BlankPageShowsBoxesPromptAndDefaultTropo) {
    SaveScreen("init-blank");
    // Four letters from column 10 leave ten cells on either side, so the word sits in the middle
    // of the 24.
    EXPECT_EQ(Title().substr(10, 4), "INIT");
    EXPECT_EQ(Title()[23], '}');
    EXPECT_EQ(Label(0), "CO ROUTE         FROM/TO");
    EXPECT_EQ(Data(0), "@@@@@@@@@@@@   @@@@/@@@@");
    // The colour string runs parallel to the text with one letter a cell and a blank for a blank
    // cell. The gap between the two fields therefore has to fall on the same columns in both.
    EXPECT_EQ(DataColours(0), "aaaaaaaaaaaa   aaaaaaaaa");
    EXPECT_EQ(Data(2).substr(15), "INIT IRS>");
    EXPECT_EQ(Data(1), "------             NONE ");
    EXPECT_EQ(Data(4).substr(0, 3), "@@@");
    EXPECT_EQ(Data(4).substr(19), "WIND>");
    EXPECT_EQ(Data(5).substr(18), " 36089");
    EXPECT_EQ(DataColours(5).substr(19), "ccccc");
    // Small digits mark 36089 as the default. An entry in the same field turns them large.
    EXPECT_FALSE(Large(Cell(5, 23)));
    EXPECT_TRUE(Large(Cell(0, 0)));
}

TEST_F(InitPage, CityPairBuildsThePlanOnceAndOpensRouteSelection) {
    ClearVerdict();
    Key(7, "EGLL/EHAM");
    EXPECT_EQ(PageId(), 46);
    EXPECT_EQ(Message(), "");
    // Fatal, because the identifiers of slots 0 and 2 are read next and need a plan of at least
    // three slots.
    ASSERT_GE(Plan().GetNumberOfWayPoints(), 3);
    EXPECT_EQ(Ident(0), "EGLL");
    EXPECT_EQ(Ident(2), "EHAM");
    // Noted before the second entry, because a repeated pair that added to the plan would show as
    // a higher count or another type in slot 1.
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
    // One side is made a std::string so that the characters are compared and not two addresses.
    EXPECT_EQ(Data().Origin, std::string("EGLL"));
    EXPECT_EQ(Data().Destination, std::string("EHAM"));
}

TEST_F(InitPage, CompanyRouteLoadsItsFileInFileOrder) {
    InitKey(1, "CLN1");
    Step(8);
    SaveScreen("init-corte");
    EXPECT_EQ(Message().find("NOT FOUND"), std::string::npos);
    // Only the route name was typed. The city pair beside it has to come from the loaded route.
    EXPECT_EQ(Data(0), "CLN1           EGLL/EHAM");
    EXPECT_EQ(DataColours(0), "cccc           ccccccccc");
    std::vector<std::string> idents;
    // Slot 1 serves as the pattern of a discontinuity. Later slots of its type are left out, so
    // the one ahead of the destination does not shift the positions compared below.
    for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i)
        if (TypeOf(i) != TypeOf(1) || i == 1) idents.push_back(Ident(i));
    // Origin, discontinuity and the twelve route names make 14. The check also keeps begin() + 14
    // inside the vector.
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
    // The boxes are still there, so a name that was not found is not kept as the entry.
    EXPECT_EQ(Data(0).substr(0, 12), "@@@@@@@@@@@@");
    EXPECT_FALSE(Data().CoRoute.Valid);
    // A folder longer than the route list keeps is never cut into another path.
    SetRoutesFolder(folder.string() + "/" + std::string(300, 'x') + "/..");
    // One name of 300 letters is longer than the 255 bytes Linux file systems commonly allow, so
    // the folder cannot be opened, although the file for CLN1 still lies in the folder the path
    // begins with.
    InitKey(1, "CLN1");
    Step(4);
    EXPECT_EQ(Message(), "CLN1 NOT FOUND");
    EXPECT_FALSE(Data().CoRoute.Valid);
    // Two slots at most means that no point of the route got into the plan.
    EXPECT_LE(Plan().GetNumberOfWayPoints(), 2);
}

TEST_F(InitPage, CruiseLevelAndTemperature) {
    InitKey(6, "350");
    // Nine characters are compared, which ends after the first digit of the proposed temperature.
    // The FL that was not typed is added by the page.
    EXPECT_EQ(Data(5).substr(0, 9), "FL350 /-5");
    // Column 7 holds the temperature's sign, behind the five characters of the level, a blank and
    // the slash. It is small while the page proposes the value and large once it has been typed.
    EXPECT_FALSE(Large(Cell(5, 7)));
    // A temperature without a sign is taken as negative: 45 is stored as -45.
    InitKey(6, "FL350/45");
    EXPECT_EQ(Data(5).substr(0, 10), "FL350 /-45");
    EXPECT_TRUE(Large(Cell(5, 7)));
    EXPECT_EQ(Data().CruiseTemp.Value, -45);
    // A leading slash changes the temperature alone and leaves FL350 standing.
    InitKey(6, "/-50");
    EXPECT_EQ(Data(5).substr(0, 10), "FL350 /-50");
    InitKey(6, "FL410");
    EXPECT_EQ(Data(5).substr(0, 5), "FL410");
    // The altitude is kept in metres: FL410 is 41000 ft, times 0.3048 gives 12496.8 m.
    EXPECT_NEAR(Data().CruiseAltitude, 41000 * 0.3048, 0.01);
    InitKey(12, "36000");
    EXPECT_EQ(Data(5).substr(18), " 36000");
    EXPECT_TRUE(Large(Cell(5, 23)));
    // The highest value taken. The refused entries below include 900.
    InitKey(5, "899");
    EXPECT_EQ(Data(4).substr(0, 3), "899");
    InitKey(3, "KTP123");
    EXPECT_EQ(Data(2).substr(0, 6), "KTP123");
}

TEST_F(InitPage, RefusedEntriesLeaveTheDataAsItWas) {
    struct Case {
        int key;
        const char* text;
        const char* message;
    };
    // Several rows lie just past a limit, such as FL411 where FL410 is taken. The eleven nines
    // exceed a 32-bit integer and have to end as a format error, not as a wrapped number.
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
    // The cases run one after another on the same page without a reset, so each round also shows
    // that no earlier refusal left anything behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on key " + std::to_string(c.key));
        InitKey(c.key, c.text);
        EXPECT_EQ(Message(), c.message);
        EXPECT_FALSE(Data().FromTo.Valid);
        EXPECT_FALSE(Data().CruiseFlightLevelText.Valid);
        EXPECT_FALSE(Data().CostIndex.Valid);
        EXPECT_FALSE(Data().FlightNumber.Valid);
        // The tropopause has a default and so cannot be checked as invalid. It has to keep 36089
        // through the two bad entries on key 12.
        EXPECT_EQ(Data().Tropo.Value, 36089);
        EXPECT_EQ(Data(1).substr(19, 4), "NONE");
    }
}

TEST_F(InitPage, InFlightTheInitKeyShowsFuelPredAndAResetRestoresTheTropo) {
    InitKey(12, "36000");
    // The reset is requested directly in the shared data, and the steps that follow let the page
    // act on it. The typed 36000 then gives way to the small default.
    Data().PageResetRequest[0][0] = 1;
    Step(3);
    EXPECT_EQ(Data(5).substr(18), " 36089");
    EXPECT_FALSE(Large(Cell(5, 23)));
    // Phase and air/ground flag change together, the reverse of what OnGround sets. The same
    // function key then opens page 42 in place of page 2.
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
    void SetUp() override {
        InitPage::SetUp();
        // InitKey returns to page 2 after the pair has opened page 46, which matters because key
        // 16 leads to page 17 from there.
        InitKey(7, "EGLL/EHAM");
        Key(16);
        Step(2);
        ASSERT_EQ(PageId(), 17);
    }
    void BKey(int key, const char* text) {
        // The message slot is emptied before the key and not after it, so the caller can still
        // read the verdict. Unlike InitKey, this helper does not return to the page when a key
        // leaves it.
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        Key(key, text);
        Clear();
        Step();
    }
};

TEST_F(InitBPage, WeightsInPoundsKeepTheirColumnsAndUnits) {
    Bytes()[99053] = 0;  // pounds
    Step(2);
    EXPECT_EQ(Label(1).substr(19), "     ");  // BLOCK only once ZFW is in
    BKey(7, "/300.0");
    // Weights are stored in tonnes whatever the display unit: 300.0 thousand pounds divided by
    // 2.204622622 is about 136.08 t.
    EXPECT_NEAR(Data().Zfw.Value, 300.0 / 2.204622622, 1e-6);
    EXPECT_EQ(Data(0).substr(17), "/300.0 ");
    BKey(7, "25.5");
    SaveScreen("init-b");
    // The weight typed second joins the one already there. The slash stays in column 17, five
    // cells after column 12, just where the first check found it.
    EXPECT_EQ(Data(0).substr(12, 11), " 25.5/300.0");
    EXPECT_EQ(Label(1).substr(19, 5), "BLOCK");
    EXPECT_EQ(Data(1).substr(18, 5), "@@@.@");
    BKey(8, "0.5");
    EXPECT_EQ(Message(), "OUT OF RANGE");
    EXPECT_FALSE(Data().BlockFuel.Valid);
}

TEST_F(InitBPage, FuelEntriesAndTripWind) {
    // A row of -1 means that the case has nothing to look up on the screen.
    struct Case {
        int key;
        const char* text;
        const char* message;  // "" when taken
        int row;
        int column;
        const char* shown;
    };
    // The order matters for key 12: a minus gives HD020, T gives TL015, and the refused H300 must
    // then leave TL015 in place.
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
        if (c.message[0]) {
            EXPECT_EQ(Message(), c.message);
        } else {
            // An accepted entry may leave another message standing. Only one containing ERROR
            // fails here, and the screen check below covers the value itself.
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
    // Fuel flow stands for running engines. The page changes to 42 within the steps, without a key
    // being pressed.
    Input().totalFuelFlow = 250.0f;
    Step(3);
    EXPECT_EQ(PageId(), 42);
    // The flow goes back to zero before page 17 is opened again, so that the second rise happens
    // with the page showing and INIT_ENG set.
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
    // Slot 1 is the discontinuity behind the origin. With it gone the plan has none left, and the
    // planning prompt appears.
    Plan().DeleteWayPointAtSlot(1);
    Step(2);
    ASSERT_FALSE(Plan().HasDiscontinuity());
    EXPECT_EQ(Data(2).substr(13, 11), "  PLANNING}");
    BKey(9, nullptr);
    EXPECT_NE(Title().find(" INIT FUEL PLANING"), std::string::npos) << Title();
    // The performance side's verdict: a computed block of 42.0 t.
    Data().FuelPlanningWords[1] = CInit2Page::kComputed;
    Data().BlockFuelComputed = 42000.0;
    Data().PerfLockout = 0;
    Step();
    // Written again after the step, so that the verdict is in place when the key is handled,
    // whatever the step did with it.
    Data().FuelPlanningWords[1] = CInit2Page::kComputed;
    Data().BlockFuelComputed = 42000.0;
    BKey(9, nullptr);
    // The computed block is in kilograms and the entry in tonnes, so 42000 becomes 42.0.
    EXPECT_NEAR(Data().BlockFuel.Value, 42.0, 1e-9);
    EXPECT_TRUE(Data().BlockFuel.Valid);
    EXPECT_NE(Title().find("INIT FUEL PREDICTION"), std::string::npos) << Title();
}

// The narrow-body page on its own, bound to a flight-management record.
class NarrowInitPage : public mcdutest::McduPageTest {
protected:
    void SetUp() override {
        McduPageTest::SetUp();
        ASSERT_TRUE(init_.Initialise(block_, 0, data_.get(), &wayPoints(), &airports_, &runways_));
        init_.ResetPage();
        data_->FmsInput.fmgsPhase = 1;
        // Positions are in degrees with north and east positive, hence the negative longitude just
        // west of Greenwich.
        data_->RefLatitude = DoubleEntry{1, 0, 51.4775};
        data_->RefLongitude = DoubleEntry{1, 0, -0.461389};
    }
    std::string Row(int row) { return mcdutest::Cells(Screen().dataLines[row]); }
    CInitPage init_;
};

TEST_F(NarrowInitPage, AlignPromptAndFineAdjustment) {
    init_.Process(0, "", 2);
    EXPECT_EQ(init_.GetFlag(), 0);  // no IRS aligning
    // One unit that is powered and aligning is enough to bring up the prompt.
    data_->FmsInput.irs[1].powered = 1;
    data_->FmsInput.irs[1].alignBit = 1;
    init_.Process(0, "", 2);
    ASSERT_EQ(init_.GetFlag(), 1);
    EXPECT_EQ(Row(2).substr(14), "ALIGN IRS>");
    // The two lowest bits are masked off, so that only the rest of the attribute is compared with
    // the colour. The font is checked on its own.
    EXPECT_EQ(Screen().dataLines[2][14].attribute & ~3, mcducolour::kMagenta);
    EXPECT_FALSE(Large(Screen().dataLines[2][14]));
    const double latitude = data_->RefLatitude.Value, longitude = data_->RefLongitude.Value;
    // A tenth of a minute is 1/600 of a degree, about 0.00167. Latitude is the value adjusted
    // until key 10 selects longitude.
    init_.Process(14, "", 2);  // down: LAT + 0.1'
    init_.Process(0, "", 2);
    EXPECT_NEAR(data_->RefLatitude.Value - latitude, 1.0 / 600.0, 1e-12);
    init_.Process(10, "", 2);  // 4R selects LONG
    init_.Process(0, "", 2);
    init_.Process(13, "", 2);  // up: LONG - 0.1'
    init_.Process(13, "", 2);  // held: once per press
    // Key 0 is the release. Between the two presses of 13 there was none, so the change is one
    // step of 1/600 and not two.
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
    // Process returns the number of the page to show next, so getting 1000 back means staying on
    // the menu.
    EXPECT_EQ(menu_.Process(0, "", 1000), 1000);
    EXPECT_EQ(mcdutest::Cells(Screen().titleLine), "          CFDS          ");
    EXPECT_EQ(mcdutest::Cells(Screen().dataLines[4]).substr(0, 21), "<SYSTEM REPORT / TEST");
    struct Case {
        int key;
        int next;
    };
    for (const Case c : {Case{2, 1001}, Case{1, 1001}, Case{4, 1001}, Case{5, 1002}, Case{6, 1000}, Case{12, 1000},
                         Case{99, 1000}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(menu_.Process(c.key, "", 1000), c.next);
        EXPECT_EQ(menu_.Process(c.key, "", 1000), 1000) << "once per press";
        // Releases the key, so that the next case counts as a new press.
        menu_.Process(0, "", 1000);
    }
}

}  // namespace
