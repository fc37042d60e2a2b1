// The data, monitor, look-up, report and maintenance pages on the real
// flight-management object and page manager with the sample navigation data:
// DATA INDEX and the nearest airports, the position and IRS monitors, the
// data-base look-ups, FIX INFO, the flight reports and their printing, and
// the CFDS system, DEBUG and CMS pages.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BlockField.h"
#include "CFltPlanAccess.h"
#include "CWayPoint.h"
#include "FlightModelOutputArea.h"
#include "FlightPlanRig.h"
#include "OptionFields.h"
#include "PhaseOfFlightOut.h"
#include "TerrainOut.h"

namespace {
using fplantest::FlightPlanRig;
namespace fs = std::filesystem;

// Reads in binary mode, so comparisons with a golden file are byte for byte. A file that cannot be
// opened yields an empty string, and a check on its first characters then fails as an ordinary
// expectation instead of throwing.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test the flight-plan rig plus a private folder with company routes and logs, and
// short helpers that reach a page by pressing the same keys a pilot would.
class DataPages : public FlightPlanRig {
protected:
    // Named after the running test, so tests do not find each other's reports and routes.
    fs::path folder;
    void SetUp() override {
        // The rig comes first, because the path slots written below lie in the block it provides.
        FlightPlanRig::SetUp();
        folder = fs::path(testsupport::PictureDir()) / ".." /
                 (std::string("datapages-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an aborted run have to go before the copy below: copy_file without an
        // overwrite option throws when its target exists.
        fs::remove_all(folder);
        fs::create_directories(folder / "routes");
        fs::create_directories(folder / "log");
        fs::copy_file(fs::path(COMPANY_ROUTES_DIR) / "EGLL_EHAM_CLN1.Flp", folder / "routes" / "EGLL_EHAM_CLN1.Flp");
        SetSlot(offsetof(PathSlotArea, companyRoutes), (folder / "routes").string());
        SetSlot(offsetof(PathSlotArea, logFilePath), (folder / "log").string());
    }
    void TearDown() override {
        fs::remove_all(folder);
        FlightPlanRig::TearDown();
    }
    // Writes a path into one fixed-size slot of the block. The slot is zeroed first, so no tail of
    // a longer earlier path remains behind a shorter one.
    void SetSlot(std::size_t field, const std::string& path) {
        auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
        std::memset(slots + field, 0, GenericBlock::kPathSlotSize);
        CopyText(slots + field, path.c_str(), GenericBlock::kPathSlotSize);
    }
    // A page of the FMGC subsystem through DATA INDEX.
    void Data1() {
        Function(0, 11);
        Step();
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on, and
        // its own checks then fail on the wrong page.
        ASSERT_EQ(PageId(), 14);
    }
    // Goes through page 14 and the right arrow to page 29, the second index page, and presses the
    // given key there. The key numbers run 1 to 6 down the left side and 7 to 12 down the right;
    // 15 and 16 are the left and right arrows.
    void Data2(int key) {
        Data1();
        Key(16);
        ASSERT_EQ(PageId(), 29);
        Key(key);
    }
    // Empties the message entry of side 0 as well as the scratch pad, so that the next Message()
    // can only come from the key pressed after it.
    void ClearVerdict() {
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        Clear();
    }
    CFixInfoPage& FixInfo() { return fmc_->Mcdu(0).GetFixInfoPage(); }
    // Returns the first plan slot with this ident, or -1 when there is none; callers must check
    // before using the slot as an index.
    int SlotOf(const char* ident) {
        for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i)
            if (Ident(i) == ident) return i;
        return -1;
    }
    const McduCell& Cell(int row, int column) { return Shown().dataLines[row][column]; }
    bool Large(const McduCell& c) { return (c.attribute & mcducolour::kLargeFont) != 0; }
};

// ---- DATA INDEX and the nearest airports --------------------------------------------------------------

TEST_F(DataPages, DataIndexPagesLeadToTheirPages) {
    Data1();
    SaveScreen("data-index-1");
    EXPECT_EQ(Title().substr(4, 16), "DATA INDEX   1/2");
    EXPECT_EQ(Data(4).substr(0, 9), "<AIRPORTS");
    // Colours are compared as one letter per cell: here the prompt sign is white and the eight
    // letters after it are green.
    EXPECT_EQ(DataColours(4).substr(0, 9), "wgggggggg");
    EXPECT_EQ(Data(5), "<POINT         FUNCTION>");
    struct Case {
        int key;
        int page;
    } const cases[] = {{1, 32}, {2, 30}, {5, 16}, {6, 59}, {12, 60}};
    // Every case starts again from DATA INDEX, because the key pressed in the one before has left
    // that page.
    for (const Case& c : cases) {
        Data1();
        Key(c.key);
        EXPECT_EQ(PageId(), c.page) << c.key;
    }
    // An empty press of a key without a prompt is refused.
    Data1();
    ClearVerdict();
    Key(8);
    EXPECT_EQ(Message(), "NOT ALLOWED");
    EXPECT_EQ(PageId(), 14);
    // 2/2 and back.
    Key(16);
    EXPECT_EQ(PageId(), 29);
    EXPECT_EQ(Data(3), "<ROUTES          ROUTES>");
    EXPECT_EQ(DataColours(3), "wgggggg          ggggggw");
    // Key 1 opens page 15 from the second index page, while the same key on the first one opened
    // page 32, so this also shows that the arrow changed the key assignment.
    Key(5 - 4);
    EXPECT_EQ(PageId(), 15);
}

// Compares the page with a separate haversine search over the same sample table, then moves the
// aircraft to places with two airports and with none nearby, and stops it to lose the arrival
// times.
TEST_F(DataPages, NearestAirportsAreTheFourNearestOfTheDataBase) {
    // An independent great-circle search over the whole sample table.
    AirportManager airports;
    ASSERT_TRUE(airports.ReadDataBase(NAVDATA_SAMPLE_DIR "/KPXAPT.dat"));
    struct Found {
        double nm;
        std::string ident;
    };
    std::vector<Found> all;
    std::vector<std::pair<double, double>> positions;
    // Earth radius in metres and degrees to radians. With the divisor 1851.60413505 metres per NM
    // used below, one degree of latitude comes to 111319.5 m, or about 60.12 NM.
    const double r = 6378137.0, rad = M_PI / 180.0;
    for (int i = 1; i < airports.GetNumberOfAirports(); ++i) {
        AirportRecord a{};
        // Records that cannot be read are left out of both lists, so the positions used for the
        // box search further down match the airports that were ranked.
        if (!airports.GetAirportRecord(i, &a)) continue;
        positions.emplace_back(a.latitude, a.longitude);
        const double dlat = (a.latitude - kLatitude) * rad, dlon = (a.longitude - kLongitude) * rad;
        const double h = std::sin(dlat / 2) * std::sin(dlat / 2) +
                         std::cos(kLatitude * rad) * std::cos(a.latitude * rad) * std::sin(dlon / 2) * std::sin(dlon / 2);
        all.push_back({2 * r * std::asin(std::sqrt(h)) / 1851.60413505, a.ident});
    }
    std::sort(all.begin(), all.end(), [](const Found& a, const Found& b) { return a.nm < b.nm; });
    // The loop over the four rows indexes this list directly, so it must hold at least four
    // entries.
    ASSERT_GE(all.size(), 4u);
    Input().clockTime = 36000;
    Data1();
    Key(5);
    ASSERT_EQ(PageId(), 16);
    SaveScreen("nearest-airports");
    EXPECT_EQ(Title().substr(8, 8), "AIRPORTS");
    EXPECT_EQ(Label(0), "        BRG   DIST  UTC ");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(all[i].ident);
        EXPECT_EQ(Data(i).substr(0, all[i].ident.size()), all[i].ident);
        // The distance is a whole number in a four-character field, hence the tolerance of one NM.
        // std::stoi skips the leading blanks, but would throw on a field with no digits.
        EXPECT_NEAR(std::stoi(Data(i).substr(14, 4)), all[i].nm, 1.0);
        EXPECT_EQ(Data(i)[9], 'T');
        EXPECT_EQ(Data(i)[21], ':');
    }
    EXPECT_EQ(Data(4).substr(0, 6), "[    ]");
    EXPECT_EQ(Data(5).substr(17), "RETURN>");
    // At rest no arrival time; far out over the Pacific the data base gives
    // nothing and only the fixed lines stand.
    Input().groundSpeed = 0.0f;
    // Without ground speed there is no time to go, so the UTC field must turn to dashes while the
    // airport rows remain.
    Step(2);
    EXPECT_EQ(Data(0).substr(19, 5), "---  ");
    // Where the search box holds just two airports, rows 2 and 3 stay blank.
    bool placed = false;
    // Scans a one-degree grid for a spot with exactly two airports within two degrees of latitude
    // and longitude. Counting stops at the third, which already rules the spot out. Longitudes end
    // at 170, so the box reaches 172 at most and never has to wrap at the date line.
    for (double lat = -60.0; lat <= 70.0 && !placed; lat += 1.0)
        for (double lon = -170.0; lon <= 170.0 && !placed; lon += 1.0) {
            int inBox = 0;
            for (const auto& [alat, alon] : positions)
                if (std::fabs(alat - lat) <= 2.0 && std::fabs(alon - lon) <= 2.0 && ++inBox > 2) break;
            if (inBox != 2) continue;
            Input().latitude = lat;
            Input().longitude = lon;
            placed = true;
        }
    // Fails here, and not in the row checks, if the sample data offers no such spot.
    ASSERT_TRUE(placed);
    Step(2);
    EXPECT_NE(Data(0).substr(0, 4), "    ");
    EXPECT_NE(Data(1).substr(0, 4), "    ");
    EXPECT_EQ(Data(2), std::string(24, ' '));
    EXPECT_EQ(Data(3), std::string(24, ' '));
    // Only the longitude moves; the latitude is still the one found by the scan.
    Input().longitude = 178.0;
    Step(2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Data(i), std::string(24, ' ')) << i;
    EXPECT_EQ(Data(4).substr(0, 6), "[    ]");
    Key(12);
    EXPECT_NE(PageId(), 16);
}

// ---- Monitor pages ------------------------------------------------------------------------------------

TEST_F(DataPages, PositionMonitorMixesTheIrsAcrossTheDateLineAndFreezes) {
    // Key 1 on DATA INDEX opens the monitor. The cases then change the three IRS inputs, and the
    // mixed position is looked for on data row 3.
    Data1();
    Key(1);
    ASSERT_EQ(PageId(), 32);
    FmsInputBlock& in = Input();
    struct Case {
        double lon0, lon1;
        bool third;
        const char* mixed;
    } const cases[] = {
        {179.9, -179.9, false, "18000.0"},  // the mean of either side of the date line
        {10.0, 12.0, false, "01100.0E"},
        {-0.45, -0.45, true, "00027.0W"},
    };
    // A plain mean of 179.9 and -179.9 would be 0, yet the position must read 180 degrees. No E or
    // W is expected there, since either names the same meridian. The other rows are degrees and
    // minutes: 11 degrees is 01100.0E, and -0.45 degrees is 27 minutes west.
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            in.irs[i].latitude = 51.55;
            // The third IRS keeps its longitude of -0.45 even when it is invalid. If the mix
            // counted it regardless, 10 and 12 would average to about 7.18 instead of 11.
            in.irs[i].irsValid = i < 2 || c.third;
        }
        in.irs[0].longitude = c.lon0;
        in.irs[1].longitude = c.lon1;
        in.irs[2].longitude = -0.45;
        Step(2);
        EXPECT_NE(Data(3).find(c.mixed), std::string::npos) << Data(3);
        // The last eight columns belong to the third IRS: a deviation when it counts, dashes when
        // it does not.
        EXPECT_EQ(Data(4).substr(16, 8), c.third ? "NAV 0.0 " : "NAV ----");
    }
    SaveScreen("position-monitor");
    EXPECT_EQ(Data(0), "5133.0N 00027.0W        ");
    // No IRS counts: cyan dashes.
    for (FmsIrsRecord& irs : in.irs) irs.latitude = FmsInputBlock::kNoLatitude;
    Step(2);
    EXPECT_EQ(Data(3).substr(0, 10), "---- -----");
    EXPECT_EQ(DataColours(3).substr(0, 4), "cccc");
    EXPECT_EQ(Data(4), "NAV ----NAV ----NAV ----");
    // 6L freezes: the copy stays while the aircraft moves; 6L again unfreezes.
    Key(6);
    EXPECT_EQ(Title().substr(0, 15), "POSITION FROZEN");
    EXPECT_EQ(Data(5).substr(0, 9), "{UNFREEZE");
    // The aircraft moves while the page is frozen. The display must keep 5133.0N, and the second
    // press must bring 5200.0N, which shows that the live position was held back and not lost.
    in.latitude = 52.0;
    Step(2);
    EXPECT_EQ(Data(0).substr(0, 7), "5133.0N");
    Key(6);
    EXPECT_EQ(Data(0).substr(0, 7), "5200.0N");
}

// Feeds one IRS with angles below zero and checks them in the range the page shows: a track of -80
// reads 280, and a heading of -90 reads 270 magnetic. The 5 degrees of variation give 275 true,
// and 100 m/s reads 194 knots.
TEST_F(DataPages, IrsPageShowsHeadingsTrackAndSpeedOfTheSelectedIrs) {
    SetField<double>(Bytes(), TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, magneticVariation), 5.0);
    FmsInputBlock& in = Input();
    in.irs[1].heading = -90.0f;
    in.irs[1].track = -80.0f;
    in.irs[1].groundSpeed = 100.0f;
    in.irs[1].longitude = -0.45;
    in.irs[1].figureOfMerit = 0.05f;
    Data1();
    Key(2);
    ASSERT_EQ(PageId(), 30);
    Key(2);
    ASSERT_EQ(PageId(), 31);
    Step(2);
    SaveScreen("irs-page");
    EXPECT_EQ(Title().substr(10, 5), "IRS R");
    EXPECT_EQ(Data(1).substr(0, 3), "280");
    EXPECT_EQ(Data(1).substr(21, 3), "194");
    EXPECT_EQ(Data(2).substr(0, 3), "275");   // THDG
    EXPECT_EQ(Data(2).substr(21, 3), "270");  // MHDG
    EXPECT_EQ(Data(3).substr(15, 5), " 0.05");
    // Invalid data: dashes in white.
    in.irs[1].irsValid = 0;
    Step(2);
    EXPECT_EQ(Data(0).substr(0, 6), "------");
    EXPECT_EQ(Data(2).substr(0, 3), "---");
    EXPECT_EQ(DataColours(2).substr(0, 3), "www");
    // Key 12 moves on to the next IRS: from index 1, titled IRS R, to index 2, titled IRS C. The
    // choice is kept in the shared data.
    Key(12);
    EXPECT_EQ(Title().substr(10, 5), "IRS C");
    EXPECT_EQ(Data().SelectedIrs, 2);
}

// ---- Data-base look-ups --------------------------------------------------------------------------------

TEST_F(DataPages, NavaidWaypointAndRunwayLookUps) {
    // Looks up idents on three pages in turn: navaids on 38, runways on 39 and waypoints on 15.
    // Each entry is followed by two steps before the screen is read.
    Data2(2);
    ASSERT_EQ(PageId(), 38);
    Key(1, "LON");
    Step(2);
    SaveScreen("navaid-lon");
    EXPECT_EQ(Data(1).substr(0, 3), "VOR");
    EXPECT_EQ(Data(2).substr(0, 7), "5129.2N");
    EXPECT_EQ(Data(2).substr(9, 8), "00028.0W");
    EXPECT_EQ(Data(3).substr(0, 6), "113.60");
    Key(1, "KD");
    Step(2);
    // KD occurs three times in the data, so the arrows have something to page through.
    EXPECT_EQ(Title().substr(20, 3), "1/3");
    EXPECT_EQ(Data(1).substr(0, 3), "NDB");
    Key(16);
    EXPECT_EQ(Title().substr(20, 3), "2/3");
    // Two presses to the left from 2/3 pass 1/3 and wrap to 3/3.
    Key(15);
    Key(15);
    EXPECT_EQ(Title().substr(20, 3), "3/3");
    ClearVerdict();
    Key(1, "QQX");
    Step(2);
    EXPECT_EQ(Message(), "NOT IN DATA BASE");
    // A failed look-up puts the empty entry boxes back instead of leaving the last navaid on the
    // screen.
    EXPECT_EQ(Data(0).substr(0, 4), "@@@@");

    Data2(3);
    ASSERT_EQ(PageId(), 39);
    // Airport and runway are entered as one word. EGLL99 below names a known airport with a runway
    // it does not have, and must fail like an unknown ident.
    Key(1, "EGLL27L");
    Step(2);
    EXPECT_EQ(Data(0).substr(19, 3), "ILL");
    EXPECT_EQ(Data(3).find(" ft") != std::string::npos, true) << Data(3);
    ClearVerdict();
    Key(1, "EGLL99");
    Step(2);
    EXPECT_EQ(Message(), "NOT IN DATA BASE");

    Data2(1);
    ASSERT_EQ(PageId(), 15);
    Key(1, "LON");
    Step(2);
    // The waypoint page finds LON at the latitude the navaid page gave, so both look-ups agree on
    // the position.
    EXPECT_EQ(Data(1).substr(0, 7), "5129.2N");
}

// Lists the routes between two airports from the test's own folder, pages through them, opens one,
// and then tries a pair and a name that the folder does not hold.
TEST_F(DataPages, RouteListsTheCompanyRoutesOfInitAsFolder) {
    // A second route between the same airports, so that the arrows page.
    std::ofstream(folder / "routes" / "EGLL_EHAM_ZZZ2.Flp")
        << ReadAll(folder / "routes" / "EGLL_EHAM_CLN1.Flp");
    Data2(4);
    ASSERT_EQ(PageId(), 40);
    EXPECT_EQ(Data(0), "@@@@@@@@@@@    @@@@/@@@@");
    Key(7, "EGLL/EHAM");
    Step(2);
    SaveScreen("route-list");
    EXPECT_EQ(Title(), "      ROUTE    1/2      ");
    const std::string first = Data(0).substr(0, 4);
    // Which of the two files is listed first is not fixed, so either is accepted and the later
    // checks depend on this result.
    EXPECT_TRUE(first == "CLN1" || first == "ZZZ2") << first;
    EXPECT_EQ(DataColours(0).substr(0, 4), "cccc");
    Key(16);
    EXPECT_EQ(Title().substr(15, 3), "2/2");
    EXPECT_EQ(Data(0).substr(0, 4), first == "CLN1" ? "ZZZ2" : "CLN1");
    // A second press of the right arrow wraps from 2/2 to the first route.
    Key(16);
    EXPECT_EQ(Data(0).substr(0, 4), first);
    // Brings CLN1 to the front whichever order was found, because the summary checks below expect
    // that route.
    if (first != "CLN1") Key(15);
    // 1L over the listed route shows its summary.
    Key(1);
    Step(2);
    SaveScreen("route-summary");
    EXPECT_EQ(Data(0).substr(0, 4), "CLN1");
    // Cyan marks a route that is merely listed, green the one that has been selected.
    EXPECT_EQ(DataColours(0).substr(0, 4), "gggg");
    EXPECT_NE(Data(1), std::string(24, ' '));
    EXPECT_EQ(Data(0).substr(15, 9), "EGLL/EHAM");
    // No route between two airports: the message once.
    ClearVerdict();
    Key(7, "EGLL/LFPG");
    Step(2);
    EXPECT_EQ(Message(), "NOT IN DATA BASE");
    // The failed pair is still entered when the message is cleared. Two more updates must not
    // raise it again.
    ClearVerdict();
    Step(2);
    EXPECT_EQ(Message(), "");
    // A name not in the folder.
    Key(1, "XYZ9");
    Step(2);
    EXPECT_EQ(Message(), "XYZ9 NOT FOUND");
}

// ---- FIX INFO -----------------------------------------------------------------------------------------

TEST_F(DataPages, FixInfoRadialEntriesAndInsertion) {
    // A plan is needed because the test ends by inserting a radial's intersection into it. LON is
    // then entered as the reference fix on page 45.
    LoadClean1();
    fmc_->Mcdu(0).SetPageId(45);
    Step(2);
    Key(1, "LON");
    ASSERT_EQ(Data(0).substr(0, 3), "LON");
    struct Case {
        int key;
        const char* text;
        const char* message;
    } const refused[] = {{3, "090", "NOT ALLOWED"}, {2, "361", "ENTRY OUT OF RANGE"}, {2, "09A", "FORMAT ERROR"}};
    // Three different refusals: radial 2 before radial 1 is filled, a value above 360, and a
    // letter among the digits. None may leave a radial behind, since the valid entry that follows
    // uses the same field.
    for (const Case& c : refused) {
        ClearVerdict();
        Key(c.key, c.text);
        EXPECT_EQ(Message(), c.message) << c.text;
    }
    ClearVerdict();
    Key(2, "360");
    EXPECT_EQ(Message(), "");
    // 360 is accepted but stored and shown as 0, so one direction has one value.
    EXPECT_EQ(Data(1).substr(1, 3), "  0");
    EXPECT_EQ(FixInfo().Fix(0).Radials[0], 0);
    EXPECT_EQ(Data().DisplayRecords[5].Valid, 1);
    // The background search found radial 1 on the leg after CLN, 3000 m beyond it.
    const int cln = SlotOf("CLN");
    // The slot is used as an index from here on, and slot 0 would not be a leg inside the plan.
    ASSERT_GT(cln, 0);
    CWayPoint* w = Plan().GetWayPoint(cln);
    w->SetTgtVtas(150.0);
    w->SetEta(36000);
    w->SetTgtAlt(10668.0);
    w->SetPredictedAlt(10668.0);
    // The search result is written by hand, so the test does not wait for the background search.
    // The same leg id goes into the shared record and into the page's own radial, because both
    // must name the leg.
    FixInfoRadial& r = Data().FixInfo[0].Radial[0];
    r.State = 3;
    r.LegId = w->GetUniqueId();
    r.WalkedDistance = 3000.0;
    r.Position = {2.0, 51.6};
    FixInfo().Fix(0).Radial[0].WaypointId = w->GetUniqueId();
    FixInfo().Fix(0).Radial[0].Beyond = 3000.0;
    Step(2);
    // 3000 m beyond the waypoint at its 150 m/s takes 20 seconds, which is added to its ETA of
    // 36000.
    EXPECT_EQ(FixInfo().Fix(0).Radial[0].Time, 36020);
    // The star marks a radial that can be inserted; pressing its key without text does so.
    EXPECT_EQ(Data(1)[0], '*');
    const int count = Plan().GetNumberOfWayPoints();
    Key(2);
    // Exactly one waypoint is added, and it must sit directly behind CLN. The ASSERT keeps the
    // next checks from reading a slot that does not exist.
    ASSERT_EQ(Plan().GetNumberOfWayPoints(), count + 1);
    EXPECT_EQ(Ident(cln + 1).substr(0, 3), "LON");
    EXPECT_EQ(TypeOf(cln + 1), COMPUTED_WAYPOINT);
    EXPECT_EQ(Data().DisplayRecords[1].Valid, 1);
    // CLR on the radial and on the fix.
    Key(2, "CLR");
    EXPECT_EQ(Data(1).substr(1, 4), "[  ]");
    Key(1, "CLR");
    EXPECT_EQ(Data(0).substr(0, 7), "@@@@@@@");
    ClearVerdict();
    Key(1, "ZZZZZ");
    EXPECT_EQ(Message(), "ZZZZZ NOT IN DATA BASE");
    // Two VORs named VES: the choice page, then FIX INFO with the one chosen.
    Key(1, "VES");
    // An ident with two matches is not taken at once. The page shows a choice first, and the fix
    // is filled in after a line is picked.
    EXPECT_TRUE(FixInfo().IsChoosing());
    EXPECT_EQ(Title().find("FIX INFO"), std::string::npos) << Title();
    Key(1);
    EXPECT_FALSE(FixInfo().IsChoosing());
    Step(2);
    EXPECT_EQ(Data(0).substr(0, 3), "VES");
    EXPECT_GE(FixInfo().GetFix(0).Index, 0);
}

// ---- Reports and printing -------------------------------------------------------------------------------

class Reports : public DataPages {
protected:
    fs::path bin;
    std::string oldPath;
    void SetUp() override {
        DataPages::SetUp();
        bin = folder / "bin";
        fs::create_directories(bin);
        // getenv returns a null pointer for an unset variable, and a std::string must not be built
        // from one.
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
        // With a fixed clock and the UTC time zone the report text is the same on every machine
        // and day, which the golden file needs.
        Page().SetReportClock(1700000000);  // 2023-11-14 22:13 UTC
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        // The environment belongs to the whole process, so PATH must be put back before another
        // test runs.
        setenv("PATH", oldPath.c_str(), 1);
        DataPages::TearDown();
    }
    CPrintPage& Page() { return fmc_->Mcdu(0).GetPrintPage(); }
    // A fake print command that records its working folder and arguments and
    // keeps a copy of the file, then exits with the code given.
    void FakePrinter(int exitCode) {
        // The arguments are written under a temporary name and renamed after the copy is made.
        // Once lp-args.txt exists, both files are therefore complete, and a waiting test cannot
        // read half of one.
        const fs::path lp = bin / "lp";
        std::ofstream(lp) << "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > \"" << (folder / "lp-args.txt").string()
                          << ".tmp\"\ncp \"$1\" \"" << (folder / "lp-copy.txt").string() << "\"\nmv \""
                          << (folder / "lp-args.txt").string() << ".tmp\" \"" << (folder / "lp-args.txt").string()
                          << "\"\nexit " << exitCode << "\n";
        // A file made by ofstream has no execute permission, and without it the command would
        // count as missing.
        chmod(lp.c_str(), 0755);
    }
    // Polls up to 300 times at 10 ms, about three seconds. When the file never comes, the result
    // is an empty string and the caller's comparison fails.
    std::string WaitFor(const fs::path& p) {
        for (int i = 0; i < 300 && !fs::exists(p); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ReadAll(p);
    }
    // Frames until the print's end is learned.
    void SettlePrint() {
        // The print runs in another process, and its result is picked up during updates. So this
        // both waits and steps, for at least a second in all.
        for (int i = 0; i < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step();
        }
    }
    // Sets the phase in the shared input and in the block's own phase word, so that readers of
    // either see the same value, then runs two updates.
    void Phase(int phase) {
        Input().fmgsPhase = static_cast<std::uint32_t>(phase);
        SetField<std::int32_t>(Bytes(), phase_of_flight::kFmgsPhase, phase);
        Step(2);
    }
    void PrintPage() {
        Data1();
        Key(12);
        ASSERT_EQ(PageId(), 60);
    }
    // The plan and the entries of the golden report.
    void FixedFlight() {
        // Every value that reaches the report is set here, because the result is compared with a
        // stored file. Changing a number in this helper means that the golden file has to change
        // too.
        LoadClean1();
        FmcSharedData& d = Data();
        CopyText(d.FlightNumber.Text, "KTP123", sizeof d.FlightNumber.Text);
        d.FlightNumber.Valid = 1;
        CopyText(d.CoRoute.Text, "CLN1", sizeof d.CoRoute.Text);
        d.CoRoute.Valid = 1;
        CopyText(d.CruiseFlightLevelText.Text, "FL350", sizeof d.CruiseFlightLevelText.Text);
        d.CruiseFlightLevelText.Valid = 1;
        d.CostIndex = {1, 1, 30};
        d.Steps[0].Valid = 1;
        d.Steps[0].Altitude = 11277.6;
        d.Steps[2].Valid = 1;
        d.Steps[2].Altitude = 11887.2;
        // An invalid step between two valid ones: its altitude of 9999.0 must not show up in the
        // report. The valid ones are 11277.6 m and 11887.2 m, or 37000 and 39000 ft.
        d.Steps[1].Valid = 0;
        d.Steps[1].Altitude = 9999.0;
        SequencedWayPointLog& log = d.Log;
        // The log is emptied first, so that records sequenced while the plan was loading do not
        // appear next to the two fixed ones.
        log = SequencedWayPointLog{};
        const SequencedWayPointRecord records[2] = {
            {"BPK", "101500", 130.0, 3048.0, 60000.0, -6.2, 140.0, -5.0, 45.0, 20000.0},
            {"TOTRI", "102000", 150.0, 9000.0, 58000.0, 3.0, 230.0, -40.0, 90.0, 35000.0}};
        log.Records[0] = records[0];
        log.Records[1] = records[1];
        log.Index = log.Count = 2;
        SetField<std::int32_t>(Bytes(), OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine), 0);
        for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = Plan().GetWayPoint(i)) {
                // Odd slots get a Mach number and even slots a speed in m/s, so the report has to
                // print both forms. Altitude and fuel change with the slot, which makes a row
                // printed in the wrong place visible.
                w->SetTgtVtas(i % 2 ? 0.78 : 200.0);
                w->SetPredictedAlt(1000.0 * i);
                w->SetFuelOnBoard(60000.0 - 500.0 * i);
            }
    }
};

TEST_F(Reports, EndOfFlightReportMatchesTheGoldenFileAndIsWrittenOnce) {
    FixedFlight();
    // DONE: the flight-management object has each side's page write the report.
    Page().WriteReport();
    const fs::path report = folder / "log" / "EndFltReport.txt";
    ASSERT_TRUE(fs::exists(report));
    const std::string written = ReadAll(report);
    // A copy is kept before the comparison, so a differing report can still be looked at after the
    // test folder has been removed.
    std::ofstream(fs::path(testsupport::PictureDir()) / "EndFltReport.txt") << written;
    EXPECT_EQ(written, ReadAll(fs::path(GOLDEN_DIR) / "EndFltReport.txt"));
    EXPECT_EQ(Page().GetReportsWritten(), 1);
    // Looks for one tail and one head wind by name, so that the sign of the component stays pinned
    // apart from the golden file.
    EXPECT_NE(written.find("TL/005"), std::string::npos);
    EXPECT_NE(written.find("HD/012"), std::string::npos);


    // The phase word at DONE: one more report (the first frame only).
    fs::remove(report);
    // Entering phase 8 must write a report without a call from the test. That makes two for the
    // captain's page: the direct call above and this one.
    Phase(8);
    Step(4);
    ASSERT_TRUE(fs::exists(report));
    // Both sides write it; the captain's has written two by now.
    EXPECT_EQ(Page().GetReportsWritten(), 2);
    // The two lines are 12 and 16 characters with a line break between them, 29 in all. The number
    // is 1, as the earlier file was deleted.
    EXPECT_EQ(ReadAll(report).substr(0, 29), "Report No. 1\nFM FLIGHT REPORT");
    EXPECT_NE(ReadAll(report).find("PREDICTED VALUES"), std::string::npos);
    // The phase stays at 8 and the file is removed again. If later updates wrote a report, it
    // would reappear here.
    fs::remove(report);
    Step(4);
    EXPECT_FALSE(fs::exists(report));
}

TEST_F(Reports, TheDestinationsTimeIsTheTripTimeOfInitB) {
    FixedFlight();
    // The trip time is the first planning word (HHMM); TripTime is the fuel
    // a planning pass sums, never a time.
    Data().FuelPlanningWords[0] = 58;
    // A deliberate decoy: 7400 read as seconds would print as 0203, so the expected 0058 can only
    // come from the planning word 58.
    Data().TripTime = 7400.0;
    ASSERT_TRUE(Page().WriteReport());
    const std::string written = ReadAll(folder / "log" / "EndFltReport.txt");
    EXPECT_NE(written.find("DEST- EHAM             :200     nm     0058   FL350"), std::string::npos) << written;
}

// Prints the stored report and then a pre-flight report through the fake command, checking what
// the command was given as well as what the page shows.
TEST_F(Reports, StoredAndPreflightReportsGoToThePrintCommand) {
    FixedFlight();
    Phase(1);
    PrintPage();
    SaveScreen("print-preflight");
    EXPECT_EQ(Data(0).substr(7, 10), "F-PLN INIT");
    EXPECT_EQ(Data(0).substr(18, 6), "PRINT*");
    // The missing star says that there is no stored report to print; the star appears after
    // WriteReport.
    EXPECT_EQ(Data(2).substr(18, 6), "PRINT ");
    // No report yet: 3R does nothing.
    FakePrinter(0);
    Key(9);
    // That nothing happens cannot be awaited, so the full settling time passes before the missing
    // file is taken as proof. The fake is in place already, so a launched command would have left
    // its mark.
    SettlePrint();
    EXPECT_FALSE(fs::exists(folder / "lp-args.txt"));
    ASSERT_TRUE(Page().WriteReport());
    Step(2);
    EXPECT_EQ(Data(2).substr(18, 6), "PRINT*");
    Key(9);
    const std::string args = WaitFor(folder / "lp-args.txt");
    const fs::path report = fs::canonical(folder / "log" / "EndFltReport.txt");
    // The working folder, then the one argument: the report's absolute path.
    const std::string argument = args.substr(args.find('\n') + 1);
    ASSERT_EQ(argument[0], '/') << argument;
    // Compares the files themselves, so a differently spelled path to the same report passes. The
    // last character is the line break from printf and is cut off; a second argument would remain
    // in the string and break the path.
    EXPECT_TRUE(fs::equivalent(argument.substr(0, argument.size() - 1), report)) << argument;
    EXPECT_EQ(WaitFor(folder / "lp-copy.txt").substr(0, 12), "Report No. 1");
    SettlePrint();
    EXPECT_NE(Message(), "PRINTER NOT AVAILABLE");
    // Both files must go, or the next wait would return at once with the results of the first
    // print.
    fs::remove(folder / "lp-args.txt");
    fs::remove(folder / "lp-copy.txt");
    // 1R: the pre-flight report, written and printed.
    Key(7);
    WaitFor(folder / "lp-args.txt");
    EXPECT_EQ(ReadAll(folder / "log" / "FltReport.txt").substr(0, 20), "FM PREFLIGHT REPORT\n");
    EXPECT_EQ(WaitFor(folder / "lp-copy.txt").substr(0, 20), "FM PREFLIGHT REPORT\n");
}

// A command that exits with 1 and a command that does not exist must lead to the same message. The
// report file is written in both cases, because writing comes before printing.
TEST_F(Reports, AFailingOrMissingPrinterIsNotAvailable) {
    FixedFlight();
    Phase(3);
    PrintPage();
    EXPECT_EQ(Data(1).substr(18, 6), "PRINT*");
    struct Case {
        bool present;
        int exitCode;
    } const cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        fs::remove(bin / "lp");
        if (c.present) FakePrinter(c.exitCode);
        // No lp anywhere on the PATH but the test's folder.
        setenv("PATH", bin.string().c_str(), 1);
        ClearVerdict();
        Key(8);
        SettlePrint();
        // The normal PATH is put back before the checks, so a failing expectation cannot leave it
        // shortened.
        setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
        EXPECT_EQ(Message(), "PRINTER NOT AVAILABLE") << c.present;
        EXPECT_EQ(ReadAll(folder / "log" / "FltReport.txt").substr(0, 20), "FM IN-FLIGHT REPORT\n");
    }
    // A log folder too long for the report path: refused, never cut.
    SetSlot(offsetof(PathSlotArea, logFilePath), std::string(1000, 'x'));
    char path[CPrintPage::kPathSize];
    // The same report path fits the full buffer and is refused for one of 20 bytes, so the result
    // depends on the size passed in.
    EXPECT_TRUE(Page().ReportPath("FltReport.txt", path, sizeof path));
    EXPECT_FALSE(Page().ReportPath("FltReport.txt", path, 20));
}

// ---- CFDS pages ------------------------------------------------------------------------------------------

class Cfds : public DataPages {
protected:
    // Page ids are looked up within the selected subsystem, so subsystem 4, the CFDS, is set
    // before the id. Two updates then bring the page to the screen.
    void Open(int page) {
        Data().McduSubsystem[0] = 4;
        fmc_->Mcdu(0).SetPageId(page);
        Step(2);
    }
    // Fills one fixed-size line of the block. A text as long as the field or longer is cut and
    // leaves no terminator, which is a case the page has to cope with.
    void DebugLine(int i, const char* text) {
        char* line = reinterpret_cast<char*>(Bytes() + GenericBlock::DebugLineOffset(i));
        std::memset(line, 0, GenericBlock::kDebugLineSize);
        std::memcpy(line, text, std::min<std::size_t>(std::strlen(text), GenericBlock::kDebugLineSize));
    }
};

TEST_F(Cfds, SystemPagesFileTheirRequestAndDebugShowsTheModelsLines) {
    Open(1002);
    SaveScreen("cfds-sys1");
    EXPECT_EQ(Data(1).substr(0, 4), "<AFS");
    EXPECT_EQ(Data(5).substr(20), "NAV>");
    Key(8);
    ASSERT_EQ(fmc_->Mcdu(0).GetPageId(), 1011);
    EXPECT_EQ(Label(0).substr(9, 4), "FUEL");
    EXPECT_EQ(Data(0).substr(0, 6), "<DEBUG");
    // All twenty lines get distinct texts, so that scrolling can be followed by number; the first
    // two are then replaced by special cases.
    for (int i = 0; i < 20; ++i) DebugLine(i, ("line " + std::to_string(i)).c_str());
    DebugLine(0, "Total ... 60000.0");
    DebugLine(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");  // 24 bytes, no terminator
    SetField<std::int16_t>(Bytes(), GenericBlock::kDebugSubPageCount, 1);
    Key(1);
    ASSERT_EQ(fmc_->Mcdu(0).GetPageId(), 1004);
    // Opening DEBUG from the FUEL page files the request twice: as number 10 in the block for the
    // model and by name in the shared data.
    EXPECT_EQ(GetField<std::uint16_t>(Bytes(), GenericBlock::kDebugSelectedPage), 10);
    EXPECT_EQ(std::string(Data().TestRequest.SystemName), "FUEL");
    Step(2);
    SaveScreen("cfds-debug");
    // A line with dots is spread over the row: 5 characters of name, 2 blanks, 10 dots and 7 of
    // value make 24. The three parts have their own colours, whereas a line without dots keeps
    // one.
    EXPECT_EQ(Label(0), "Total  ..........60000.0");
    EXPECT_EQ(LabelColours(0), "wwwww  ccccccccccggggggg");
    EXPECT_EQ(Data(0), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(DataColours(0), std::string(24, 'a'));
    // Right arrow: page 1 requested; from 1 it wraps to 0.
    Key(16);
    // The count of 1 is the highest sub-page number, so there are pages 0 and 1. Right goes from 0
    // to 1 and back to 0, and left from 0 wraps to 1.
    EXPECT_EQ(GetField<std::uint16_t>(Bytes(), GenericBlock::kDebugSelectedSubPage), 1);
    Key(16);
    EXPECT_EQ(GetField<std::uint16_t>(Bytes(), GenericBlock::kDebugSelectedSubPage), 0);
    Key(15);
    EXPECT_EQ(GetField<std::uint16_t>(Bytes(), GenericBlock::kDebugSelectedSubPage), 1);
    // Down to the last line: line 19 on data row 4.
    for (int i = 0; i < 15; ++i) Key(14);
    // Label and data rows alternate, so ten of the twenty lines are visible and the first one
    // stops at 10 despite 15 presses. Data row 4 is the tenth visible row: 10 + 9 = 19.
    EXPECT_EQ(fmc_->Mcdu(0).GetCfdsDebugPage().GetFirstLine(), 10);
    EXPECT_EQ(Data(4).substr(0, 7), "line 19");
    // Counts off the table and bytes of any value stay on the screen's cells.
    for (std::int16_t count : {std::int16_t(-1), std::int16_t(30000)}) {
        SetField<std::int16_t>(Bytes(), GenericBlock::kDebugSubPageCount, count);
        // 480 bytes are all twenty lines of 24. With every byte at 0xff there is no terminator and
        // no printable text, yet the RETURN row must still be drawn.
        std::memset(Bytes() + GenericBlock::kDebugLines, 0xff, 480);
        Key(16);
        Step(2);
        EXPECT_EQ(Data(5).substr(0, 7), "<RETURN");
    }
    Key(6);
    EXPECT_NE(fmc_->Mcdu(0).GetPageId(), 1004);
}

// A table of keys on the CFDS pages. Rows with a name open DEBUG on page 1004 and must file that
// system's code, name and request word; rows without one only turn to another page.
TEST_F(Cfds, IndexAndSystemPagesKeepTheirCodes) {
    struct Case {
        int page, key, next, code;
        const char* name;
        int word;
    } const cases[] = {
        {1013, 3, 1004, 20, "DMC", 1},       {1013, 1, 1004, 20, "DMC", 1},   {1012, 1, 1004, 10, "ICE PROT", 4},
        {1018, 1, 1004, 5, "APU", 1},        {1015, 7, 1004, 6, "ADIRU IR", 4}, {1007, 7, 1004, 40, "COMMS", 3},
        {1002, 6, 1000, -1, nullptr, 0},     {1003, 16, 1002, -1, nullptr, 0}, {1015, 15, 1016, -1, nullptr, 0},
        {1017, 6, 1003, -1, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " key " + std::to_string(c.key));
        // The request is emptied for each row, so values left by the row before cannot satisfy the
        // checks.
        Data().TestRequest = CfdsTestRequest{};
        Open(c.page);
        Key(c.key);
        EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), c.next);
        if (c.name) {
            EXPECT_EQ(Data().TestRequest.SystemCode, c.code);
            EXPECT_EQ(std::string(Data().TestRequest.SystemName), c.name);
            EXPECT_EQ(Data().TestRequest.RequestWord, c.word);
        }
    }
}

TEST_F(Cfds, RouteInfoColoursThePlansSections) {
    LoadClean1();
    Step(2);
    Open(49);
    SaveScreen("cms-route-info");
    EXPECT_EQ(Data(0).substr(0, 3), "00 ");
    EXPECT_EQ(Data(0).substr(3, Ident(0).size()), Ident(0));
    const PlanSummary& s = Data().Sections;
    for (int row = 0; row < 5; ++row) {
        // Before any scrolling, the row number equals the plan slot. Rows inside the en-route
        // section must be green; for the others the result is 0 and their colour is not checked.
        const char expected = !s.EnRoute.Absent && row >= s.EnRoute.First && row <= s.EnRoute.Last ? 'g' : 0;
        if (expected) {
            EXPECT_EQ(DataColours(row)[0], expected) << row;
        }
    }
    const int n = Plan().GetNumberOfWayPoints();
    // More presses than the plan has slots, to reach the stop. The top slot ends at n - 4, so rows
    // 0 to 3 hold the last four waypoints and row 4 is blank.
    for (int i = 0; i < n + 5; ++i) Key(14);
    EXPECT_EQ(fmc_->Mcdu(0).GetCmsFmgsPage().GetTopSlot(), n - 4);
    EXPECT_EQ(Data(4), std::string(24, ' '));
    EXPECT_EQ(Data(5).substr(0, 7), "<RETURN");
}

TEST_F(Cfds, FlightDataAndWaypointInspectorScroll) {
    SetField<double>(Bytes(), flight_model_out::kTrueAirspeed, 100.0);
    SetField<double>(Bytes(), flight_model_out::kAltitude, 3048.0);
    Open(48);
    EXPECT_EQ(Data(0).substr(0, 4), "VTAS");
    // The block holds SI units and the page shows aviation ones: 100 m/s is 194.384 knots, and
    // 3048 m below is 10000 ft.
    EXPECT_EQ(Data(0).substr(10, 7), "194.384");
    EXPECT_EQ(Data(1).substr(0, 3), "ALT");
    Key(14);
    EXPECT_EQ(Data(0).substr(0, 3), "ALT");
    EXPECT_EQ(Data(0).substr(10, 9), "10000.000");
    // ALT is the last value, so after scrolling by one there is nothing left for the second row.
    EXPECT_EQ(Data(1), std::string(24, ' '));
    Key(6);
    EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 1000);

    LoadClean1();
    Open(52);
    SaveScreen("cms-waypoint");
    EXPECT_EQ(Title().substr(14, Ident(0).size()), Ident(0));
    EXPECT_EQ(Data(0).substr(0, 8), "TGT ALT:");
    EXPECT_EQ(Data(3).substr(0, 7), "PHASE :");
    // Beyond the last slot: only the title and RETURN.
    for (int i = 0; i <= Plan().GetNumberOfWayPoints() + 2; ++i) Key(16);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(Data(row), std::string(24, ' ')) << row;
    EXPECT_EQ(Data(5).substr(0, 7), "<RETURN");
}

// ---- STATUS, ACARS and the notice pages -----------------------------------------------------------------

TEST_F(DataPages, StatusAcarsAndNoticePages) {
    fmc_->Mcdu(0).SetPageId(75);
    Step(2);
    EXPECT_EQ(Title().substr(19, 3), "1/7");
    Key(6);
    // Key 6 turns back a page and must stop at 1/7 instead of wrapping.
    EXPECT_EQ(Title().substr(19, 3), "1/7");
    Key(12);
    Key(12);
    EXPECT_EQ(Data(0).substr(0, 13), "NAV DATA BASE");
    EXPECT_EQ(Data(1), Data(2));
    // Two presses have led to page 3, so eight more would pass the end; the page has to stay at
    // 7/7.
    for (int i = 0; i < 8; ++i) Key(12);
    EXPECT_EQ(Title().substr(19, 3), "7/7");
    Key(5);
    EXPECT_EQ(PageId(), 10000);
    fmc_->Mcdu(0).SetPageId(72);
    Step(2);
    EXPECT_EQ(Title().substr(4, 18), "ACARS FUNCTION 1/2");
    // Here the left arrow does not wrap either: from 1/2 it stays on 1/2.
    Key(15);
    EXPECT_EQ(Title().substr(4, 18), "ACARS FUNCTION 1/2");
    Key(16);
    EXPECT_EQ(Data(0).substr(18, 5), "SEND*");
    Key(12);
    EXPECT_EQ(PageId(), 60);
    fmc_->Mcdu(0).SetPageId(41);
    Step(2);
    EXPECT_EQ(Title().substr(7, 11), "NO FUNCTION");
    EXPECT_EQ(fplantest::Colours(Shown().titleLine).substr(7, 1), "m");
    // The notice page takes no line key except RETURN, so key 1 must leave it standing and key 12
    // must leave it.
    Key(1);
    EXPECT_EQ(PageId(), 41);
    Key(12);
    EXPECT_NE(PageId(), 41);
}

}  // namespace
