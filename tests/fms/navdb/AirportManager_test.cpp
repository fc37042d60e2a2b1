/*
 * Runs AirportManager against small airport files that each test writes into its own temporary
 * directory. Load hands the text to the manager, and Record copies one slot out for comparison.
 * The loaded table is shared by the managers, and a further load is skipped while one is in place,
 * so the fixture clears the table around each test. Stored airports begin at slot 1, which lets 0
 * stand for "not found" and puts the airport count one above the number of stored lines once there
 * is one.
 */
#include "AirportManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

class AirportDatabase : public ::testing::Test {
protected:
    // Data left by an earlier test would make Load return true without reading its own text.
    void SetUp() override { manager.ClearDataBase(); }
    void TearDown() override { manager.ClearDataBase(); }

    // Uses the same file name each time, so a second call in one test needs ClearDataBase first.
    // Otherwise the new text is written but the old table stays.
    bool Load(const std::string& text) {
        WriteFile(dir.File("KPXAPT.dat"), text);
        return manager.ReadDataBase(dir.File("KPXAPT.dat").c_str());
    }

    // The record is filled with 0x5a first, so a member the getter leaves unset shows up as a
    // wrong value or an unterminated string instead of passing as zero.
    AirportRecord Record(int i, bool feet = false) {
        AirportRecord r;
        std::memset(&r, 0x5a, sizeof(r));
        EXPECT_TRUE(feet ? manager.GetAirportRecordFt(i, &r) : manager.GetAirportRecord(i, &r));
        return r;
    }

    TempDir dir;
    AirportManager manager;
};

TEST_F(AirportDatabase, ReadsVersionOneLines) {
    // The EGLL line ends in CR LF, and the CR must not reach the name compared below. Two lines
    // are refused: one has an empty latitude, the other a seventh field.
    ASSERT_TRUE(Load("header\n;$Version$ = 1\n"
                     "EGLL|51.4775|-0.4614|83|-1.5|LONDON HEATHROW\r\n"
                     "EGLL||-0.46|83|-1.5|X\n"
                     "LFPG|49.0097|2.5479|392|0.5|PARIS-CHARLES DE GAULLE|EXTRA\n"
                     "EHAM|52.3086|4.7639|-11|1.0|SCHIPHOL"));  // no final newline
    EXPECT_EQ(manager.GetNumberOfAirports(), 3);  // slot 0 and two airports
    EXPECT_EQ(manager.GetNumberOfBadLines(), 2);
    EXPECT_STREQ(manager.GetBadLine(0), "EGLL||-0.46|83|-1.5|X");

    ASSERT_TRUE(manager.FindAirport("EGLL"));
    const AirportRecord r = Record(manager.GetCurrentIndex());
    EXPECT_STREQ(r.ident, "EGLL");
    EXPECT_STREQ(r.name, "LONDON HEATHROW");
    EXPECT_DOUBLE_EQ(r.latitude, 51.4775);
    EXPECT_DOUBLE_EQ(r.longitude, -0.4614);
    // The record copy is in metres: 83 ft * 0.3048 = 25.2984, within 0.01 of 25.3.
    // GetAirportRecordFt gives the 83 back.
    EXPECT_NEAR(r.elevation, 25.3, 0.01);
    EXPECT_DOUBLE_EQ(r.magneticVariation, -1.5);
    // The file has no field for this. It follows from the ident: 6,000 ft * 0.3048 = 1828.8 m.
    EXPECT_DOUBLE_EQ(r.transitionAltitude, 1828.8);
    EXPECT_DOUBLE_EQ(Record(manager.GetCurrentIndex(), true).elevation, 83.0);
    // Refused lines take no slot, so the fourth data line lands in slot 2.
    EXPECT_STREQ(Record(2).name, "SCHIPHOL");
}

TEST_F(AirportDatabase, VersionComesFromTheFirstVersionCommentAfterTheFirstLine) {
    // On the first line the comment is skipped: the data lines are version 0.
    ASSERT_TRUE(Load(";$Version$ = 1\nKJFK 40.64-73.78 13 ;KENNEDY-INTL\nEGLL|51.4|-0.4|83|-1.5|X\n"));
    EXPECT_EQ(manager.GetNumberOfAirports(), 2);
    EXPECT_EQ(manager.GetNumberOfBadLines(), 1);
    const AirportRecord r = Record(1);
    EXPECT_STREQ(r.ident, "KJFK");
    EXPECT_DOUBLE_EQ(r.latitude, 40.64);
    EXPECT_DOUBLE_EQ(r.longitude, -73.78);
    EXPECT_DOUBLE_EQ(r.transitionAltitude, 5486.4);
    // The version 0 line carries no variation, and the record shows that as -999.9.
    EXPECT_DOUBLE_EQ(r.magneticVariation, -999.9);
    // The name keeps its '-' as written.
    EXPECT_STREQ(r.name, "KENNEDY-INTL");

    // Needed before the second Load of this test, which would otherwise keep the KJFK table.
    manager.ClearDataBase();
    ASSERT_TRUE(Load("h\n;$Version$ = 2\n;$Version$ = 1\nEGLL|51.4|-0.4|83|-1.5|X\n"));
    EXPECT_EQ(manager.GetNumberOfAirports(), 0);  // version 2 lines are neither stored nor counted
    EXPECT_EQ(manager.GetNumberOfBadLines(), 0);
}

TEST_F(AirportDatabase, RejectsMalformedLinesWithoutStoringThem) {
    std::string text = "h\n;$Version$ = 1\n";
    text += "\n";                                  // blank line
    text += "ABCD|95.0|1.0|10|0|LATITUDE\n";       // out of range
    text += "ABCD|north|1.0|10|0|NO NUMBER\n";     // not a number
    text += "ABCD|10.0|190.0|10|0|LONGITUDE\n";    // out of range
    text += "ABCD|10.0|1.0|10|0|" + std::string(3000, 'N') + "\n";  // long line, cut
    for (int i = 0; i < 110; ++i) text += "bad line " + std::to_string(i) + "\n";
    ASSERT_TRUE(Load(text));
    // One blank line, three with bad positions and 110 "bad line" texts make 114. The 3,000-letter
    // name is cut to 49 characters and its line is stored, so it is not among them.
    EXPECT_EQ(manager.GetNumberOfBadLines(), 114);
    EXPECT_EQ(manager.GetNumberOfAirports(), 2);
    EXPECT_EQ(std::strlen(Record(1).name), 49u);
    EXPECT_STREQ(manager.GetBadLine(0), "");
    // The first 100 bad lines are kept, at 0 to 99. The count goes on past them, so a loop up to
    // GetNumberOfBadLines must expect a null pointer.
    EXPECT_NE(manager.GetBadLine(99), nullptr);
    EXPECT_EQ(manager.GetBadLine(100), nullptr);  // the 101st is counted, not kept
}

TEST_F(AirportDatabase, SlotZeroIsNeverAnAirport) {
    ASSERT_TRUE(Load("h\n;$Version$ = 1\nEDDF|50.03|8.57|364|2.0|FRANKFURT\nEDDM|48.35|11.79|1487|3|MUNICH\n"));
    // The first airport of the file is found, not confused with "none".
    EXPECT_EQ(manager.FindAirportIndex("EDDF"), 1);
    EXPECT_EQ(manager.FindAirportIndex("EDD"), 2);  // the last one containing the text
    EXPECT_EQ(manager.FindAirportIndex("XXXX"), 0);
    // This lookup gives the file's figure in feet, not the metres of GetAirportRecord.
    EXPECT_DOUBLE_EQ(manager.GetAirportElevationByIdent("EDDF"), 364.0);
    // Unused slots lie at 0 N 0 E but are no airports.
    EXPECT_FALSE(manager.IsValidAirport(0));
    EXPECT_FALSE(manager.IsValidAirport(3));
    // The last slot of the table, still unused after two airports.
    EXPECT_FALSE(manager.IsValidAirport(19999));
    EXPECT_TRUE(manager.IsValidAirport(2));
    AirportRecord r;
    EXPECT_FALSE(manager.IsAirportInBox(SearchBox{1, -1, -1, 1}, 5, &r));
    // The unused slots are about 8 nautical miles from this point and would fill the list if they
    // counted. The two stored airports are some 50 degrees away.
    NearestAirport list[10];
    EXPECT_EQ(manager.GetNearestAirports(0.1, 0.1, list, 10), 0);
    EXPECT_FALSE(manager.FindAirport(""));
}

TEST_F(AirportDatabase, SearchesByIdentAndName) {
    ASSERT_TRUE(Load("h\n;$Version$ = 1\n"
                     "EGLL|51.47|-0.46|83|-1.5|LONDON HEATHROW\n"
                     "EGKK|51.15|-0.19|202|-1.5|LONDON GATWICK\n"
                     "LLBG|32.0|34.88|135|4|TEL AVIV\n"));
    EXPECT_TRUE(manager.FindAirport("EG LL"));  // blanks do not count
    EXPECT_EQ(manager.GetCurrentIndex(), 1);
    EXPECT_FALSE(manager.FindAirport("egll"));  // case does
    EXPECT_FALSE(manager.FindAirport("EGLLX"));
    // Both EGLL in slot 1 and LLBG in slot 3 contain "LL", and the later one wins. The name search
    // below picks GATWICK over HEATHROW in the same way.
    EXPECT_EQ(manager.FindAirportIndex("LL"), 3);
    EXPECT_EQ(manager.FindAirportIndex("GK"), 2);
    EXPECT_EQ(manager.FindAirportByName("LONDON"), 2);
    EXPECT_EQ(manager.FindAirportByName("MADRID"), 0);
    AirportRecord r;
    EXPECT_TRUE(manager.GetAirportInfo("EGKK", &r));
    EXPECT_STREQ(r.name, "LONDON GATWICK");
    EXPECT_FALSE(manager.GetAirportInfo("LFPG", &r));
    EXPECT_STREQ(manager.GetAirportIdent(3), "LLBG");
    EXPECT_STREQ(manager.GetAirportName(-5), "");  // limited to slot 0
    EXPECT_DOUBLE_EQ(manager.GetMagneticVariation(3), 4.0);
    // Slots run from 0 to 19999, so this is the first index past the table. The answer is 0.0,
    // with no read beyond the end.
    EXPECT_EQ(manager.GetAirportElevation(20000), 0.0);
    manager.SetAirportElevation(2, 210.0);
    EXPECT_DOUBLE_EQ(manager.GetAirportElevation(2), 210.0);
}

// The expected figures are feet times 0.3048, such as 18,000 ft = 5486.4 m for KJFK. The function
// is static and goes by the ident's letters alone, so no load is needed. Idents that fit no rule,
// such as "1ABC" or the lower-case "egll", get 914.4 m, which is 3,000 ft.
TEST_F(AirportDatabase, TransitionAltitudeByIdent) {
    const struct {
        const char* ident;
        double metres;
    } cases[] = {
        {"KJFK", 5486.4}, {"DAAG", 1828.8}, {"EBBR", 1371.6}, {"EDDM", 1524.0}, {"EGLL", 1828.8},
        {"EHAM", 609.6},  {"EKCH", 1371.2}, {"ENGM", 1371.2}, {"FAOR", 1219.2}, {"LFPG", 1371.6}, {"LIRF", 1371.6},
        {"SBGR", 3657.6}, {"RJTT", 2133.6}, {"TVSV", 3048.0}, {"TNCM", 3657.6}, {"ZBAA", 914.4},
        {"1ABC", 914.4},  {"egll", 914.4},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(AirportManager::TransitionAltitudeFor(c.ident), c.metres) << c.ident;

    // A stored 0 reads back as 4,000 ft in the record copies.
    WriteFile(dir.File("elev.dat"), "h\nABCD|500|SOME FIELD\n");
    // The elevation file also fills slot 1, but leaves the transition altitude at 0, whereas
    // ReadDataBase sets it from the ident.
    ASSERT_TRUE(manager.ReadElevationFile(dir.File("elev.dat").c_str()));
    EXPECT_DOUBLE_EQ(manager.GetTransitionAltitude(1), 0.0);
    EXPECT_DOUBLE_EQ(Record(1).transitionAltitude, 1219.2);
}

TEST_F(AirportDatabase, FullTableIsCutAndReported) {
    std::string text = "h\n;$Version$ = 1\n";
    // The idents repeat after 1,000 lines, and duplicates still take a slot each, so the table
    // does fill up.
    for (int i = 0; i < 20500; ++i) text += "A" + std::to_string(i % 1000) + "|10.0|10.0|0|0|N" + std::to_string(i) + "\n";
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(manager.GetNumberOfAirports(), AirportManager::kTableSlots);
    EXPECT_TRUE(manager.IsTableFull());
    // Slot 0 and 19,999 airports make up the 20,000 slots, so 501 of the 20,500 lines are dropped.
    // Line i goes to slot i + 1, which puts N19998 in the last slot.
    EXPECT_EQ(manager.GetNumberOfDroppedLines(), 20500 - AirportManager::kMaxAirports);
    // The last slot holds the last line that fitted, not the last of the file.
    EXPECT_STREQ(Record(AirportManager::kMaxAirports).name, "N19998");
    EXPECT_NE(std::string(manager.GetErrorText()).find("full"), std::string::npos);
}

TEST_F(AirportDatabase, LoadsOnceAndReportsAMissingFileByName) {
    EXPECT_FALSE(manager.ReadDataBase(dir.File("nothere.dat").c_str()));
    const std::string error = manager.GetErrorText();
    EXPECT_NE(error.find("Unable to read Airport file"), std::string::npos);
    EXPECT_NE(error.find("nothere.dat"), std::string::npos);

    // The failed read above must not count as a load, or this one would be skipped.
    ASSERT_TRUE(Load("h\n;$Version$ = 1\nEGLL|51.47|-0.46|83|-1.5|A\n"));
    AirportManager other;
    // The table is already loaded, so the call succeeds without opening the path, and the new
    // manager sees the same airports.
    EXPECT_TRUE(other.ReadDataBase("/no/such/file"));
    EXPECT_EQ(other.GetNumberOfAirports(), 2);
    EXPECT_TRUE(other.FindAirport("EGLL"));
}

TEST_F(AirportDatabase, HeaderCommentsOnlyBeforeTheLoad) {
    WriteFile(dir.File("KPXAPT.dat"), ";$Version$ = 1\n; from the survey\nEGLL|51.47|-0.46|83|-1.5|A\n");
    char rows[4][32];
    EXPECT_EQ(manager.ReadHeaderComments(dir.File("KPXAPT.dat").c_str(), &rows[0][0], 4, 32), 2);
    EXPECT_STREQ(rows[1], "; from the survey");
    // With the version comment on the first line the EGLL line is read as version 0 and refused.
    // The load still counts as done, and that is enough to make the next header read return 0.
    ASSERT_TRUE(manager.ReadDataBase(dir.File("KPXAPT.dat").c_str()));
    EXPECT_EQ(manager.ReadHeaderComments(dir.File("KPXAPT.dat").c_str(), &rows[0][0], 4, 32), 0);
}

TEST_F(AirportDatabase, NearestAirports) {
    ASSERT_TRUE(Load("h\n;$Version$ = 1\n"
                     "EGLL|51.4775|-0.4614|83|-1.5|HEATHROW\n"
                     "EGKK|51.1481|-0.1903|202|-1.5|GATWICK\n"
                     "EGLC|51.5053|0.0553|19|-1.5|CITY\n"
                     "EGPH|55.9500|-3.3725|136|-3|EDINBURGH\n"));
    NearestAirport list[10];
    // Edinburgh, nearly 290 nautical miles away, is beyond the range of the search, so three of
    // four are listed although the list has room for ten.
    ASSERT_EQ(manager.GetNearestAirports(51.4775, -0.4614, list, 10), 3);
    EXPECT_EQ(list[0].index, 1);
    EXPECT_DOUBLE_EQ(list[0].distance, 0.0);
    // London City in slot 3, about 19 nautical miles away, comes before Gatwick in slot 2, about
    // 22 away: the order is by distance, not by slot.
    EXPECT_LT(list[1].distance, list[2].distance);
    EXPECT_EQ(manager.GetNearestAirports(51.4775, -0.4614, list, 2), 2);
    EXPECT_EQ(manager.GetNearestAirports(85.0, 0.0, list, 10), 0);

    // The background scan renews its list once every 401 calls.
    int renewals = 0, firstRenewal = -1;
    // Two full rounds of 401 calls, so renewals are due at calls 401 and 802. The scan returns
    // true just on those calls.
    for (int call = 1; call <= 802; ++call)
        if (manager.ScanNearestAirports(51.40, -0.30)) {
            ++renewals;
            if (firstRenewal < 0) firstRenewal = call;
        }
    EXPECT_EQ(renewals, 2);
    EXPECT_EQ(firstRenewal, 401);
    EXPECT_EQ(manager.GetNearestAirportIndex(), 1);
    // The argument is a rank in the scanned list, not a slot. A rank past the list, such as 150
    // below, gives 0.0.
    EXPECT_GT(manager.GetNearestAirportDistance(2), manager.GetNearestAirportDistance(1));
    EXPECT_EQ(manager.GetNearestAirportDistance(150), 0.0);
    NearestAirport copy[3];
    manager.GetNearestAirportList(copy, 3);
    EXPECT_EQ(copy[0].index, 1);
}

// Nearest first, whatever order the file gives, and of airports at the same
// place the one earlier in the file first: the immediate search of them all
// and the background scan alike.
TEST_F(AirportDatabase, NearestAirportsComeNearestFirstAndTiesInFileOrder) {
    // Rings round 51.40 N 0.30 W, out of order, with pairs at one place.
    const int rings[] = {7, 3, 9, 3, 1, 12, 5, 7, 2, 11, 4, 6, 1, 10, 8};
    // Each ring step is 0.05 degrees of latitude, or 3 nautical miles. Airports of one ring get
    // the same latitude text, so their distances are exactly equal and the tie rule decides.
    std::string text = "h\n;$Version$ = 1\n";
    for (int i = 0; i < static_cast<int>(std::size(rings)); ++i)
        text += "A" + std::to_string(100 + i) + "|" + std::to_string(51.40 + 0.05 * rings[i]) + "|-0.30|10|0|X\n";
    ASSERT_TRUE(Load(text));
    // File line i is slot i + 1; the expected order: by ring, then by slot.
    std::vector<int> expected;
    // Gives slots 5, 13, 9, 2, 4 and so on: ring 1 is at places 4 and 12 of the array, ring 2 at
    // 8, ring 3 at 1 and 3.
    for (int ring = 1; ring <= 12; ++ring)
        for (int i = 0; i < static_cast<int>(std::size(rings)); ++i)
            if (rings[i] == ring) expected.push_back(i + 1);

    NearestAirport list[20];
    const int n = manager.GetNearestAirports(51.40, -0.30, list, 20);
    ASSERT_EQ(n, static_cast<int>(expected.size()));
    for (int k = 0; k < n; ++k) EXPECT_EQ(list[k].index, expected[k]) << k;
    // The nearest four, though the pairs among them keep the order of the search.
    NearestAirport four[4];
    // The cut falls inside the pair on ring 3, where either slot 2 or slot 4 may take the last
    // place. Distances are therefore compared, not indexes.
    ASSERT_EQ(manager.GetNearestAirports(51.40, -0.30, four, 4), 4);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(four[k].distance, list[k].distance) << k;

    int call = 0;
    // The limit of 1,000 calls keeps a scan that never renews from hanging the test. The assertion
    // after the loop then reports it.
    while (!manager.ScanNearestAirports(51.40, -0.30) && ++call < 1000) {
    }
    ASSERT_LT(call, 1000);
    NearestAirport scanned[15];
    manager.GetNearestAirportList(scanned, 15);
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(scanned[k].index, expected[k]) << k;
        EXPECT_DOUBLE_EQ(scanned[k].distance, manager.GetNearestAirportDistance(k));
    }
    EXPECT_LT(scanned[0].distance, scanned[2].distance);
}

}  // namespace
