// The fix table and the waypoint lookup over fixes and navaids.
#include "WayPointManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// Nine lines follow the header, six of them good. They take slots 0 to 5 in file order: BASIK,
// DIKAS, LONGNAMEI, ABCD, KOLOK, BASIK. The tests below count on these slots, and on the good
// latitudes falling from 55.5 to -20, so a new row belongs where it keeps both.
const char kFixes[] =
    "NAME|LAT|LON header\n"
    "BASIK|55.5|-3.0\n"
    "DIKAS|52.0|1.0\r\n"
    "LONGNAMEISLONG|51.5|0.5\n"
    "BAD LINE\n"
    "AB CD|50.0|0.0\n"
    "HIGH|95.0|0.0\n"
    "\n"
    "KOLOK|45.0|2.0\n"
    "BASIK|-20.0|10.0";  // no final newline

// BASI is a four-letter ident that is also the start of the fix BASIK, so a lookup that mixed up
// the two tables would show.
const char kVor[] = "h\nLON 51.487222 -0.466667 113.60 ;LONDON VOR-DME\nBASI 60.0 5.0 112.0 ;FOUR LETTERS\n";
// Shares the ident LON with the VOR but lies further south, which lets a test see the order of the
// two.
const char kNdb[] = "h\nLON 30.0 30.0 350.0 ;LON NDB\n";

// Loads both tables from files in its own temporary directory before each test, so the tests don't
// depend on the order they run in.
class WayPointLookup : public ::testing::Test {
protected:
    void SetUp() override {
        // The navaid table is cleared through the class and so is not tied to one manager object.
        // Both tables are emptied before loading as well as afterwards, so nothing left by another
        // test is taken for this one's data.
        CNavAidManager::ClearDataBase();
        manager.Fixes().ClearDataBase();
        WriteFile(dir.File("FixesList.dat"), kFixes);
        WriteFile(dir.File("Kpxvor.dat"), kVor);
        WriteFile(dir.File("Kpxndb.dat"), kNdb);
        ASSERT_TRUE(manager.ReadFixDataBase(dir.File("FixesList.dat").c_str()));
        ASSERT_TRUE(manager.ReadNavDataBase(dir.Path().c_str()));
    }
    void TearDown() override {
        CNavAidManager::ClearDataBase();
        manager.Fixes().ClearDataBase();
    }

    TempDir dir;
    WayPointManager manager;
};

TEST_F(WayPointLookup, ReadsTheFixFile) {
    CFixManager& fixes = manager.Fixes();
    // The six good lines include the one ending in "\r\n" and the last one, which has no line end;
    // with the three bad lines they make up all nine.
    EXPECT_EQ(fixes.GetNumberOfFixes(), 6);
    EXPECT_EQ(fixes.GetNumberOfBadLines(), 3);  // no fields, latitude 95, blank line
    EXPECT_EQ(fixes.GetCapacity(), 290000);
    FixRecord f;
    ASSERT_TRUE(fixes.GetFix(0, &f));
    EXPECT_STREQ(f.name, "BASIK");
    ASSERT_TRUE(fixes.GetFix(2, &f));
    EXPECT_STREQ(f.name, "LONGNAMEI");  // 9 characters kept
    ASSERT_TRUE(fixes.GetFix(3, &f));
    EXPECT_STREQ(f.name, "ABCD");  // blanks removed
    EXPECT_DOUBLE_EQ(f.latitude, 50.0);
    // Slots past the count hold nothing and give nothing.
    EXPECT_FALSE(fixes.GetFix(6, &f));
    EXPECT_FALSE(fixes.GetFix(-1, &f));
    EXPECT_FALSE(fixes.GetFixInBox(SearchBox{1, -1, -1, 1}, 100, &f));
}

TEST_F(WayPointLookup, NameSearchesOfTheFixTable) {
    CFixManager& fixes = manager.Fixes();
    int found[4];
    ASSERT_TRUE(fixes.FindFixesByName("BASIK", found, 4));
    EXPECT_EQ(found[0], 0);
    EXPECT_EQ(found[1], 5);
    // Two matches in a list of four: the entry after the last match is -1, which marks the end.
    EXPECT_EQ(found[2], -1);
    // This search wants the whole name, so the start of BASIK is no match.
    EXPECT_FALSE(fixes.FindFixesByName("BASI", found, 4));
    EXPECT_FALSE(fixes.FindFixesByName("LONGNAMEISLONG", found, 4));  // over 10 characters
    // The table holds the cut name, so the nine letters kept are what finds the fix.
    EXPECT_TRUE(fixes.FindFixesByName("LONGNAMEI", found, 4));
    EXPECT_FALSE(fixes.FindFixesByName("", found, 4));

    // Unlike the search above, this one matches any part of a name: "ASI" lies inside BASIK, in
    // slots 0 and 5.
    EXPECT_TRUE(fixes.FindFix("ASI"));
    EXPECT_EQ(fixes.GetNumberOfMatches(), 2);
    EXPECT_EQ(fixes.FindFixIndex("ASI"), 5);  // the last match
    EXPECT_EQ(fixes.FindFixIndex("ZZZ"), -1);
    // A search without a match also resets the count, so the two matches of the earlier search are
    // gone.
    EXPECT_EQ(fixes.GetNumberOfMatches(), 0);
    FixRecord f;
    // A part of the name is enough here too; of the loaded names just DIKAS contains "KAS".
    ASSERT_TRUE(fixes.GetFixByName("KAS", &f));
    EXPECT_STREQ(f.name, "DIKAS");
    EXPECT_TRUE(fixes.FindFix("K"));  // short texts too
    // The K is found in BASIK, DIKAS, KOLOK and the second BASIK; LONGNAMEI and ABCD have none.
    EXPECT_EQ(fixes.GetNumberOfMatches(), 4);
}

TEST_F(WayPointLookup, FixesAndNavaidsShareOneIndexSpace) {
    int found[4];
    // Names of 4 or more characters are fixes; the first fix of the file is 20,000.
    ASSERT_EQ(manager.CountWayPoints("BASIK", found, 4), 2);
    // A fix's index is 20,000 plus its slot in the fix table, so the BASIK in slots 0 and 5 come
    // out as 20000 and 20005.
    EXPECT_EQ(found[0], 20000);
    EXPECT_EQ(found[1], 20005);
    // A 4-character navaid ident is never found this way.
    EXPECT_EQ(manager.CountWayPoints("BASI", found, 4), 0);
    // Shorter names are navaid idents: LON is the London VOR, northern first.
    ASSERT_EQ(manager.CountWayPoints("LON", found, 4), 2);
    NavAid n;
    ASSERT_TRUE(manager.GetWayPointInfo(found[0], &n));
    // The VOR at latitude 51.49 comes before the NDB at 30.0.
    EXPECT_EQ(n.type, NavAid::kVor);
    EXPECT_STREQ(n.name, "LONDON VOR-DME");
    EXPECT_EQ(manager.FindWayPoint("LON"), found[0]);
    EXPECT_EQ(manager.FindWayPoint("NONE"), -1);
    EXPECT_TRUE(manager.FindWayPoints("KOLOK", found, 4));
    // Four characters make this a fix search, and that compares whole names, so KOLO does not find
    // KOLOK.
    EXPECT_FALSE(manager.FindWayPoints("KOLO", found, 4));

    // This check is looser than the counts above: part of a fix name is enough.
    EXPECT_TRUE(manager.IsWayPointInDataBase("ASIK"));  // BASIK contains it
    EXPECT_TRUE(manager.IsWayPointInDataBase("LON"));
    EXPECT_FALSE(manager.IsWayPointInDataBase("XYZ"));
}

TEST_F(WayPointLookup, WayPointRecordsOfFixes) {
    NavAid n;
    // The record starts out full of non-zero bytes and an old ident, so a member the call fails to
    // write shows up in the checks below.
    std::memset(&n, 0x5a, sizeof(n));
    std::strcpy(n.ident, "OLD");
    ASSERT_TRUE(manager.GetWayPointInfo(20001, &n));
    EXPECT_EQ(n.type, NavAid::kFix);
    EXPECT_STREQ(n.name, "DIKAS");
    EXPECT_STREQ(n.ident, "DIKA");  // the fix's own ident, not the caller's
    EXPECT_DOUBLE_EQ(n.latitude, 52.0);
    EXPECT_DOUBLE_EQ(n.longitude, 1.0);
    EXPECT_EQ(n.frequency, 0);
    EXPECT_EQ(n.index, 20001);
    // The rest of the name must be zero up to its end, not just at the terminator; leftover 0x5a
    // bytes would fail here.
    for (size_t i = std::strlen(n.name); i < sizeof(n.name); ++i) EXPECT_EQ(n.name[i], '\0');

    EXPECT_FALSE(manager.GetWayPointInfo(-1, &n));
    // Six fixes take the indices 20000 to 20005, so 20006 is the first one without a record.
    EXPECT_FALSE(manager.GetWayPointInfo(20006, &n));  // past the fix count
    EXPECT_FALSE(manager.GetWayPointInfo(0, &n));      // the reserved navaid slot
    EXPECT_EQ(manager.GetWayPointType(20000), NavAid::kFix);
    EXPECT_EQ(manager.GetWayPointType(20006), -1);
    EXPECT_EQ(manager.GetWayPointType(1), NavAid::kVor);
    // The last index below the fixes belongs to the navaid side, where the few navaids loaded here
    // do not reach.
    EXPECT_EQ(manager.GetWayPointType(19999), -1);
    EXPECT_STREQ(manager.GetAiracCycle(), "0010");
}

TEST_F(WayPointLookup, BandsOfASortedFile) {
    CFixManager& fixes = manager.Fixes();
    EXPECT_TRUE(fixes.IsSorted());
    // A band is a half-open range of slots, start included and end excluded. Each fix must lie in
    // the band of its own latitude, or a search limited to that band would miss it.
    for (int k = 0; k < fixes.GetNumberOfFixes(); ++k) {
        FixRecord f;
        ASSERT_TRUE(fixes.GetFix(k, &f));
        EXPECT_GE(k, fixes.GetBandStart(f.latitude)) << f.name;
        EXPECT_LT(k, fixes.GetBandEnd(f.latitude)) << f.name;
    }
    EXPECT_EQ(fixes.GetBandStart(50.0), fixes.GetBandStart(31.0));  // 50 lies in the band above 30
    FixRecord f;
    // Slot 1 is DIKAS at 52.0, 1.0. It lies inside a box from 53 down to 51, but raising the lower
    // bound to 52 puts it on the border, which counts as outside.
    EXPECT_TRUE(fixes.GetFixInBox(SearchBox{53.0, 51.0, 0.0, 2.0}, 1, &f));
    EXPECT_FALSE(fixes.GetFixInBox(SearchBox{53.0, 52.0, 0.0, 2.0}, 1, &f));  // on the edge
}

TEST(FixDatabase, UnsortedFileIsReportedAndScannedWhole) {
    CFixManager fixes;
    fixes.ClearDataBase();
    TempDir dir;
    // The step from 10.0 up to 55.0 breaks the falling order.
    WriteFile(dir.File("f.dat"), "h\nAAA|10.0|0.0\nBBB|55.0|0.0\nCCC|-60.0|0.0\n");
    ASSERT_TRUE(fixes.ReadFixDataBase(dir.File("f.dat").c_str()));
    EXPECT_FALSE(fixes.IsSorted());
    // A wrong order does not make the load fail; the error text reports it and the table stays
    // usable.
    EXPECT_NE(std::string(fixes.GetErrorText()).find("descending latitude"), std::string::npos);
    // With no order to rely on, the band of any one latitude has to be the whole table, here slots
    // 0 to 3 with the end excluded.
    EXPECT_EQ(fixes.GetBandStart(55.0), 0);
    EXPECT_EQ(fixes.GetBandEnd(55.0), 3);
    fixes.ClearDataBase();
}

TEST(FixDatabase, EmptyMissingAndFullFiles) {
    CFixManager fixes;
    fixes.ClearDataBase();
    TempDir dir;
    EXPECT_FALSE(fixes.ReadFixDataBase(dir.File("none.dat").c_str()));
    EXPECT_NE(std::string(fixes.GetErrorText()).find("none.dat"), std::string::npos);

    // Only the first line: nothing loaded, and the next load reads again.
    WriteFile(dir.File("f.dat"), "just the header\n");
    // A file without fixes still loads successfully, in contrast to the missing file above.
    EXPECT_TRUE(fixes.ReadFixDataBase(dir.File("f.dat").c_str()));
    EXPECT_EQ(fixes.GetNumberOfFixes(), 0);
    EXPECT_FALSE(fixes.FindFix("A"));
    // With an empty table the band end is 0, so a loop over the band does nothing.
    EXPECT_EQ(fixes.GetBandEnd(0.0), 0);

    std::string text = "h\n";
    text.reserve(300000 * 24);
    char line[64];
    // Ten rows more than the table holds. The latitude falls from 80 by 0.0005 a row and ends near
    // -65, so the rows stay valid and in order, and a full table is the one reason to drop any.
    for (int i = 0; i < 290010; ++i) {
        std::snprintf(line, sizeof(line), "F%06d|%.6f|1.0\n", i, 80.0 - i * 0.0005);
        text += line;
    }
    WriteFile(dir.File("f.dat"), text);
    // Overfilling is not a failure either: the load returns true, and the loss is told by the full
    // flag, the dropped count and the error text.
    ASSERT_TRUE(fixes.ReadFixDataBase(dir.File("f.dat").c_str()));
    EXPECT_EQ(fixes.GetNumberOfFixes(), CFixManager::kCapacity);
    EXPECT_TRUE(fixes.IsTableFull());
    EXPECT_EQ(fixes.GetNumberOfDroppedLines(), 10);
    EXPECT_NE(std::string(fixes.GetErrorText()).find("full"), std::string::npos);
    FixRecord f;
    ASSERT_TRUE(fixes.GetFix(CFixManager::kCapacity - 1, &f));
    EXPECT_STREQ(f.name, "F289999");  // the last slot keeps the last line that fitted
    EXPECT_EQ(fixes.FindFixIndex("F290005"), -1);
    fixes.ClearDataBase();
}

// Blank separated fields; a '-' also starts a field; ';' lines and names
// that are coordinates ("52N10") are passed over, not counted as bad.
TEST(FixDatabase, OldFormatFile) {
    CFixManager fixes;
    fixes.ClearDataBase();
    TempDir dir;
    WriteFile(dir.File("f.dat"),
              "header\n; comment\nBASIK 55.5 -3.0\nDIKAS   52.0-1.5\n52N10 52.0 10.0\nBAD\nHIGH 95.0 0.0\n");
    ASSERT_TRUE(fixes.ReadFixFileOldFormat(dir.File("f.dat").c_str()));
    EXPECT_EQ(fixes.GetNumberOfFixes(), 2);
    // The two are BAD, which has no position, and HIGH with its latitude of 95.
    EXPECT_EQ(fixes.GetNumberOfBadLines(), 2);
    FixRecord f;
    ASSERT_TRUE(fixes.GetFix(1, &f));
    EXPECT_STREQ(f.name, "DIKAS");
    EXPECT_DOUBLE_EQ(f.latitude, 52.0);
    // In "52.0-1.5" the minus sign ends the latitude and belongs to the longitude.
    EXPECT_DOUBLE_EQ(f.longitude, -1.5);
    // Loaded once: another file is not read.
    WriteFile(dir.File("g.dat"), "h\nOTHER 1.0 1.0\n");
    EXPECT_TRUE(fixes.ReadFixFileOldFormat(dir.File("g.dat").c_str()));
    EXPECT_EQ(fixes.GetNumberOfFixes(), 2);
    fixes.ClearDataBase();
    // After clearing, a load goes to the file again, so the missing one is noticed; with the table
    // still loaded the call above returned true without reading.
    EXPECT_FALSE(fixes.ReadFixFileOldFormat(dir.File("none.dat").c_str()));
    EXPECT_NE(std::string(fixes.GetErrorText()).find("none.dat"), std::string::npos);
}

// The ';' lines at the top of the file, one row of the buffer each, cut to
// the row; only before the table is loaded.
TEST(FixDatabase, HeaderComments) {
    CFixManager fixes;
    fixes.ClearDataBase();
    TempDir dir;
    const std::string path = dir.File("f.dat");
    WriteFile(path, "; first\n; second line\nBASIK|55.5|-3.0\n; late\n");
    char rows[3][8];
    // The fill shows which rows were written: the third must still hold its 'x' after two
    // comments.
    std::memset(rows, 'x', sizeof(rows));
    // Reading stops at the first line that is no comment, so "; late" below BASIK is not the
    // third.
    EXPECT_EQ(fixes.ReadHeaderComments(path.c_str(), &rows[0][0], 3, 8), 2);
    EXPECT_STREQ(rows[0], "; first");
    // A row of 8 bytes takes seven characters and the terminator.
    EXPECT_STREQ(rows[1], "; secon");
    EXPECT_EQ(rows[2][0], 'x');
    // The number of rows limits the count: with room for one, the second comment is left out.
    EXPECT_EQ(fixes.ReadHeaderComments(path.c_str(), &rows[0][0], 1, 8), 1);
    EXPECT_EQ(fixes.ReadHeaderComments(dir.File("none.dat").c_str(), &rows[0][0], 3, 8), 0);
    EXPECT_NE(std::string(fixes.GetErrorText()).find("none.dat"), std::string::npos);
    ASSERT_TRUE(fixes.ReadFixDataBase(path.c_str()));
    EXPECT_EQ(fixes.ReadHeaderComments(path.c_str(), &rows[0][0], 3, 8), 0);
    fixes.ClearDataBase();
}

// The indexed name searches give what a scan of the table gives.
TEST(FixDatabase, IndexedSearchesAgreeWithAScan) {
    CFixManager fixes;
    fixes.ClearDataBase();
    TempDir dir;
    // The fixed seed gives the same names on each run, so a failure can be repeated. Seven letters
    // make repeated names and shared parts common.
    std::mt19937 random(7);
    const char alphabet[] = "ABKLOS1";
    std::vector<std::string> names;
    std::string text = "h\n";
    for (int i = 0; i < 3000; ++i) {
        std::string name;
        // Lengths run from 2 to 9, within the nine characters the table keeps, so no name is cut
        // and the list here equals the table.
        const int length = 2 + static_cast<int>(random() % 8);
        for (int c = 0; c < length; ++c) name += alphabet[random() % 7];
        names.push_back(name);
        // The latitudes run from 80 down to 50.01, all valid and falling, so row i lands in slot i
        // and the indices can be compared directly.
        text += name + "|" + std::to_string(80.0 - i * 0.01) + "|1.0\n";
    }
    WriteFile(dir.File("f.dat"), text);
    ASSERT_TRUE(fixes.ReadFixDataBase(dir.File("f.dat").c_str()));
    for (int q = 0; q < 300; ++q) {
        std::string query = names[random() % names.size()];
        // Cuts a random piece out of a loaded name: first some of its start is dropped, then some
        // of its end. At least one character is left, so the scan finds a match each time and
        // all.back() below is valid.
        query = query.substr(random() % query.size());
        query = query.substr(0, 1 + random() % query.size());
        std::vector<int> all;
        for (int k = 0; k < static_cast<int>(names.size()); ++k)
            if (names[k].find(query) != std::string::npos) all.push_back(k);
        ASSERT_TRUE(fixes.FindFix(query.c_str())) << query;
        // The stored matches stop at ten, while FindFixIndex gives the last match of the whole
        // table: with 40 matches the list holds the first ten, and the index is that of the
        // fortieth.
        EXPECT_EQ(fixes.GetNumberOfMatches(), std::min<int>(10, static_cast<int>(all.size()))) << query;
        for (int m = 0; m < fixes.GetNumberOfMatches(); ++m) EXPECT_EQ(fixes.GetMatch(m), all[m]) << query;
        EXPECT_EQ(fixes.FindFixIndex(query.c_str()), all.back()) << query;

        int exact[20];
        std::vector<int> same;
        for (int k = 0; k < static_cast<int>(names.size()); ++k)
            if (names[k] == query) same.push_back(k);
        // Many queries are mere parts of names, so this also checks that the exact search finds
        // nothing when no whole name is equal.
        EXPECT_EQ(fixes.FindFixesByName(query.c_str(), exact, 20), !same.empty()) << query;
        // The caller's list has 20 entries, so further equal names are not compared.
        for (size_t m = 0; m < same.size() && m < 20; ++m) EXPECT_EQ(exact[m], same[m]) << query;
    }
    fixes.ClearDataBase();
}

}  // namespace
