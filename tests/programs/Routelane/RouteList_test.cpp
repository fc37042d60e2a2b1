// Routelane's route list over a real folder of route files and a real
// airport file: the name split, the full and filtered listings, the combos'
// codes, the row limit and the folder errors.
#include "RouteList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AirportManager.h"
#include "TestSupport.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// Splits names at their underscores: two fields and then a third one that must contain a dot. The
// route is the text up to the first dot, so "EGLL_LFPG_A.B.flp" gives "A", and it may be empty.
// "a_b.Flp" is refused because its dot lies in the second field.
TEST(RouteNameSplit, FieldsOrNothing) {
    struct Case {
        const char* name;
        bool listed;
        const char* origin;
        const char* destination;
        const char* route;
    };
    const Case cases[] = {
        {"EGLL_LFPG_A.Flp", true, "EGLL", "LFPG", "A"},
        {"EGLL_LFPG_A.B.flp", true, "EGLL", "LFPG", "A"},
        {"_", false, "", "", ""},
        {"a_b", false, "", "", ""},
        {"a_b.Flp", false, "", "", ""},
        {"EGLL_LFPG_A_B.Flp", false, "", "", ""},  // the third field has no "."
        {"EGLL_LFPG_.Flp", true, "EGLL", "LFPG", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteList::NameFields f;
        ASSERT_EQ(RouteList::SplitName(c.name, &f), c.listed);
        // A refused name has no fields to compare; the empty strings in its table row are only
        // fillers.
        if (!c.listed) continue;
        EXPECT_EQ(f.origin, c.origin);
        EXPECT_EQ(f.destination, c.destination);
        EXPECT_EQ(f.route, c.route);
    }
    // The null name must be refused before either pointer is used.
    EXPECT_FALSE(RouteList::SplitName(nullptr, nullptr));
}

TEST(RouteNameSplit, ExtensionIgnoresCase) {
    EXPECT_TRUE(RouteList::IsRouteFileName("A_B_C.Flp"));
    EXPECT_TRUE(RouteList::IsRouteFileName("A_B_C.FLP"));
    EXPECT_TRUE(RouteList::IsRouteFileName("a_b_c.flp"));
    // The extension has to end the name, so a search for ".Flp" anywhere in it would wrongly
    // accept this one. The next name lacks the dot.
    EXPECT_FALSE(RouteList::IsRouteFileName("A_B_C.Flpx"));
    EXPECT_FALSE(RouteList::IsRouteFileName("Flp"));
}

// The airport data is loaded once and shared by the tests as a static member, while each test gets
// a route folder of its own. Tests must not change airports_, or the later ones see the change.
class RouteListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A function's static lives until the program ends, so the folder outlasts the whole
        // suite. KXXX is deliberately not among these airports: the tests use it as the unknown
        // one.
        static TempDir navdata;
        WriteFile(navdata.File("KPXAPT.dat"), "Airports\n;$Version$ = 1\n"
                                              "EGLL|51.4775|-0.4614|83|-1.5|LONDON HEATHROW\n"
                                              "LFPG|49.0097|2.5478|392|0.5|PARIS CHARLES DE GAULLE\n"
                                              "EHAM|52.3086|4.7639|-11|1.0|AMSTERDAM SCHIPHOL\n");
        ASSERT_TRUE(airports_.ReadDataBase(navdata.File("KPXAPT.dat").c_str()));
    }
    static void TearDownTestSuite() { airports_.ClearDataBase(); }

    // The listings are checked on what the file name gives, so a short header is content enough.
    void Route(const std::string& name) { WriteFile(dir_.File(name), "Company Route\nVersion=1\n"); }
    std::string Folder() const { return dir_.Path(); }

    static AirportManager airports_;
    TempDir dir_;
};
AirportManager RouteListTest::airports_;

// Of six files three are listed. KXXX is unknown, "broken.Flp" has no underscores and the .txt has
// the wrong extension.
TEST_F(RouteListTest, FullListingNeedsBothAirportsAndListsEachRouteOnce) {
    Route("EGLL_LFPG_A.Flp");
    Route("EGLL_EHAM_CLN1.FLP");
    Route("EGLL_KXXX_FAR.Flp");  // destination not in the airport file
    Route("broken.Flp");
    WriteFile(dir_.File("EGLL_LFPG_B.txt"), "x");
    const std::string longName = "EGLL_LFPG_" + std::string(40, 'L') + ".Flp";
    Route(longName);

    RouteList list(&airports_);
    // The second listing must replace the rows of the first: the count stays 3 and does not become
    // 6.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(list.ListAll(Folder()));
        ASSERT_EQ(list.GetRouteCount(), 3);
    }
    // Rows come in name order, not in the order the files were made: EGLL_EHAM_CLN1 is row 0, this
    // one row 1 and the long name row 2.
    const RouteList::Row* row = list.GetRow(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->file, "EGLL_LFPG_A.Flp");
    EXPECT_EQ(row->fields.route, "A");
    EXPECT_EQ(row->originName, "LONDON HEATHROW");
    EXPECT_EQ(row->destinationName, "PARIS CHARLES DE GAULLE");
    // Indexes of known airports start at 1; 0 stands for an airport that was not found.
    EXPECT_GE(row->originIndex, 1);
    EXPECT_GE(row->destinationIndex, 1);
    // A long name is kept whole, so its path opens.
    EXPECT_EQ(list.GetRow(2)->file, longName);
    EXPECT_EQ(list.RouteFilePath(2), Folder() + "/" + longName);
    // Three rows end at index 2. One past the end gives a null row and an empty path, and so does
    // a negative index for the path.
    EXPECT_EQ(list.GetRow(3), nullptr);
    EXPECT_EQ(list.RouteFilePath(3), "");
    EXPECT_EQ(list.RouteFilePath(-1), "");
}

TEST_F(RouteListTest, FilterFindsRoutesToUnknownAirports) {
    Route("EGLL_LFPG_A.Flp");
    Route("EGLL_KXXX_FAR.Flp");
    Route("EHAM_KXXX_W.Flp");
    RouteList list(&airports_);
    // The flag picks the field compared: false the destination, true the origin. Unlike the full
    // listing, this one keeps routes whose airport is unknown, with index 0 and an empty name.
    ASSERT_TRUE(list.ListFiltered(Folder(), false, "KXXX"));
    ASSERT_EQ(list.GetRouteCount(), 2);
    EXPECT_EQ(list.GetRow(0)->destinationIndex, 0);
    EXPECT_EQ(list.GetRow(0)->destinationName, "");
    // The blanks around the code must be trimmed before comparing, or nothing would match.
    ASSERT_TRUE(list.ListFiltered(Folder(), true, " EGLL "));
    EXPECT_EQ(list.GetRouteCount(), 2);
    // LFPG occurs here only as a destination. A filter that matches nothing still succeeds, with 0
    // rows.
    ASSERT_TRUE(list.ListFiltered(Folder(), true, "LFPG"));
    EXPECT_EQ(list.GetRouteCount(), 0);
}

TEST_F(RouteListTest, CodesOnceInTheOrderFirstFound) {
    Route("EGLL_LFPG_A.Flp");
    Route("EGLL_EHAM_B.Flp");
    // Codes are cut to four characters: EHAMX goes into the origins as EHAM.
    Route("EHAMX_LFPG_C.Flp");
    Route("LFPG_KXXX_D.Flp");
    RouteList list(nullptr);  // the combos fill without an airport file
    ASSERT_TRUE(list.CollectCodes(Folder()));
    // The files are met in name order, EGLL_EHAM_B first, which is why EHAM leads the destinations
    // although EGLL_LFPG_A was written before it.
    EXPECT_EQ(list.GetOrigins(), (std::vector<std::string>{"EGLL", "EHAM", "LFPG"}));
    EXPECT_EQ(list.GetDestinations(), (std::vector<std::string>{"EHAM", "LFPG", "KXXX"}));
    // Without airports the full listing may fail or succeed with no rows; both are accepted.
    EXPECT_FALSE(list.ListAll(Folder()) && list.GetRouteCount() > 0);
}

TEST_F(RouteListTest, RowsStopAtTheLimit) {
    // Numbers from 10000 to 11099 all have five digits, so name order equals number order and the
    // row at each index can be foretold.
    for (int i = 0; i < 1100; ++i) Route("EGLL_LFPG_R" + std::to_string(10000 + i) + ".Flp");
    RouteList list(&airports_);
    ASSERT_TRUE(list.ListAll(Folder()));
    EXPECT_EQ(list.GetRouteCount(), RouteList::kMaxRows);
    EXPECT_EQ(list.GetRow(0)->fields.route, "R10000");
    // The first 1024 names are kept, R10000 to R11023, and the last 76 are dropped without the
    // listing failing.
    EXPECT_EQ(list.GetRow(1023)->fields.route, "R11023");
    ASSERT_TRUE(list.ListFiltered(Folder(), true, "EGLL"));
    EXPECT_EQ(list.GetRouteCount(), RouteList::kMaxRows);
    EXPECT_EQ(RouteList::CountLine(list.GetRouteCount()), "There are 1024 Company Routes avaialble ");
}

TEST_F(RouteListTest, MissingOrEmptyFolderGivesTheSystemText) {
    RouteList list(&airports_);
    EXPECT_FALSE(list.ListAll(Folder() + "/missing"));
    EXPECT_FALSE(list.GetErrorText().empty());
    EXPECT_EQ(list.GetRouteCount(), 0);
    // The folder exists but holds no files, and that counts as a failure too, unlike a filter
    // without matches.
    EXPECT_FALSE(list.ListAll(Folder()));
    EXPECT_FALSE(list.CollectCodes(Folder()));
    EXPECT_TRUE(list.GetOrigins().empty());
}

// The texts are compared character by character: two blanks stand before "from" but one before
// "to".
TEST(RouteCountLines, TheProgramsOwnTexts) {
    EXPECT_EQ(RouteList::CountLineFrom(3, "EGLL"), "There are 3 Company Routes avaialble  from EGLL");
    EXPECT_EQ(RouteList::CountLineTo(0, "LFPG"), "There are 0 Company Routes avaialble to LFPG");
}

}  // namespace
