#include "CNavAidManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "TestSupport.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

class NavAidTable : public ::testing::Test {
protected:
    void SetUp() override { CNavAidManager::ClearDataBase(); }
    void TearDown() override { CNavAidManager::ClearDataBase(); }

    // Writes both files (the reader asks for the lower-case names) and loads them.
    bool Load(const std::string& vor, const std::string& ndb) {
        WriteFile(dir.File("Kpxvor.dat"), vor);
        WriteFile(dir.File("Kpxndb.dat"), ndb);
        return manager.ReadDataBase(dir.Path().c_str());
    }

    NavAid Record(int i) {
        NavAid n;
        std::memset(&n, 0x5a, sizeof(n));
        EXPECT_TRUE(manager.GetNavAid(i, &n)) << i;
        return n;
    }

    TempDir dir;
    CNavAidManager manager;
};

const char kVor[] =
    "first line is never read ;AIRAC first: 9999 (x)\n"
    ";AIRAC cycle: 1310 (sample)\n"
    "LON 51.487222 -0.466667 113.60 ;LONDON VOR-DME\r\n"
    "BIG 55.0-3.5 117.30 ;GLUED MINUS\n"
    "SAME 50.0 1.0 110.00 ;FIRST AT FIFTY\n"
    "TABBED\t52.0\t1.0\t112.0 ;TAB\n"
    "THREE 53.0 1.0 ;WORD\n"
    "FIVELETTR 49.0 2.0 114.85 ;A NAME LONGER THAN TWENTY FIVE CHARACTERS\n"
    "BAD 95.0 2.0 114.00 ;LATITUDE OUT OF RANGE\n"
    "NAN abc 2.0 114.00 ;NOT A NUMBER\n"
    "LON 40.0 10.0 108.85 ;SECOND LON\n"
    "SOUTH -60.0 10.0 109.00 ;FAR SOUTH";  // no final newline

const char kNdb[] =
    "header\n"
    ";AIRAC cycle: 0000 (later ones are ignored)\n"
    "SAME 50.0 2.0 375.0 ;NDB AT FIFTY\n"
    "LONA 50.5 2.0 400.5 ;FOUR LETTERS\n";

TEST_F(NavAidTable, ReadsBothFilesIntoOneTableInDescendingLatitude) {
    ASSERT_TRUE(Load(kVor, kNdb));
    // 7 VOR lines and 2 NDB lines accepted; slot 0 is the reserved empty record.
    EXPECT_EQ(manager.GetNumberOfNavAids(), 10);
    EXPECT_EQ(manager.GetNumberOfBadLines(), 3);  // tab-separated, latitude 95, latitude "abc"
    NavAid none;
    EXPECT_FALSE(manager.GetNavAid(0, &none));
    EXPECT_FALSE(manager.GetNavAid(10, &none));
    EXPECT_FALSE(manager.GetNavAid(-1, &none));

    double previous = 91.0;
    for (int i = 1; i < manager.GetNumberOfNavAids(); ++i) {
        const NavAid n = Record(i);
        EXPECT_LE(n.latitude, previous) << i;
        EXPECT_EQ(n.index, i);
        EXPECT_GE(n.range, 60);
        EXPECT_LE(n.range, 500);
        EXPECT_EQ(n.elevation, 0);
        EXPECT_EQ(n.course, 0);
        previous = n.latitude;
    }
    // Equal latitudes keep the load order: the VOR file before the NDB file.
    int at50[2], k = 0;
    for (int i = 1; i < manager.GetNumberOfNavAids(); ++i)
        if (Record(i).latitude == 50.0 && k < 2) at50[k++] = i;
    ASSERT_EQ(k, 2);
    EXPECT_EQ(Record(at50[0]).type, NavAid::kVor);
    EXPECT_EQ(Record(at50[1]).type, NavAid::kNdb);
    EXPECT_EQ(at50[1], at50[0] + 1);
}

TEST_F(NavAidTable, ParsesTheFieldsOfADataLine) {
    ASSERT_TRUE(Load(kVor, kNdb));
    int i[4];
    ASSERT_TRUE(manager.FindAllByIdent("BIG", i, 4));
    NavAid n = Record(i[0]);
    EXPECT_DOUBLE_EQ(n.latitude, 55.0);  // latitude glued to a negative longitude
    EXPECT_DOUBLE_EQ(n.longitude, -3.5);
    EXPECT_EQ(n.frequency, 11730);
    EXPECT_STREQ(n.name, "GLUED MINUS");

    ASSERT_TRUE(manager.FindAllByIdent("LON", i, 4));
    n = Record(i[0]);
    EXPECT_EQ(n.frequency, 11360);  // not 11359 from binary rounding
    EXPECT_STREQ(n.name, "LONDON VOR-DME");  // no line-end character in the name
    EXPECT_EQ(n.type, NavAid::kVor);

    ASSERT_TRUE(manager.FindAllByIdent("THRE", i, 4));
    EXPECT_EQ(Record(i[0]).frequency, 0);  // the name field stands as the frequency

    ASSERT_TRUE(manager.FindAllByIdent("FIVE", i, 4));
    n = Record(i[0]);
    EXPECT_STREQ(n.ident, "FIVE");
    EXPECT_EQ(std::strlen(n.name), 25u);
    EXPECT_EQ(n.frequency, 11485);

    ASSERT_TRUE(manager.FindAllByIdent("SAME", i, 4));
    EXPECT_EQ(Record(i[1]).frequency, 37500);  // NDB: kHz x 100

    EXPECT_STREQ(manager.GetAiracCycle(), " 1310");
}

TEST_F(NavAidTable, IdentSearchComparesFourCharacters) {
    ASSERT_TRUE(Load(kVor, kNdb));
    int i[3];
    // Two LON stations, the northern one first; LONA is not LON.
    ASSERT_TRUE(manager.FindAllByIdent("LON", i, 3));
    EXPECT_DOUBLE_EQ(Record(i[0]).latitude, 51.487222);
    EXPECT_DOUBLE_EQ(Record(i[1]).latitude, 40.0);
    EXPECT_EQ(i[2], -1);
    EXPECT_TRUE(manager.CountIdent("LON"));
    EXPECT_TRUE(manager.CountIdent("LONAX"));   // five characters: the first four count
    EXPECT_FALSE(manager.CountIdent("LONAXY"));  // six: nothing
    EXPECT_FALSE(manager.FindAllByIdent("LONAXY", i, 3));
    EXPECT_EQ(i[0], -1);
    EXPECT_FALSE(manager.CountIdent("XYZ"));
    EXPECT_FALSE(manager.CountIdent(nullptr));
    // A full result array stops at its size.
    int one[1];
    EXPECT_TRUE(manager.FindAllByIdent("LON", one, 1));
    EXPECT_DOUBLE_EQ(Record(one[0]).latitude, 51.487222);
}

TEST_F(NavAidTable, BandsPartitionTheTableByLatitude) {
    ASSERT_TRUE(Load(kVor, kNdb));
    const int n = manager.GetNumberOfNavAids();
    // Every record is scanned by its own band, and only there.
    for (int i = 1; i < n; ++i) {
        const double lat = Record(i).latitude;
        EXPECT_GE(i, manager.GetBandStart(lat)) << lat;
        EXPECT_LT(i, manager.GetBandEnd(lat)) << lat;
    }
    // 50 belongs to the band above 30; the southernmost record is in the last band.
    EXPECT_EQ(manager.GetBandStart(50.0), manager.GetBandStart(40.0));
    EXPECT_EQ(manager.GetBandEnd(-70.0), n);
    int south[1];
    ASSERT_TRUE(manager.FindAllByIdent("SOUT", south, 1));
    EXPECT_GE(south[0], manager.GetBandStart(-70.0));

    // A box scan from the band of its north edge to that of its south edge
    // finds the southernmost station above 50 (the last record of its band).
    const SearchBox box{51.0, 50.2, 1.5, 2.5};
    bool found = false;
    NavAid v;
    for (int i = manager.GetBandStart(box.north); i < manager.GetBandEnd(box.south); ++i)
        found = found || manager.GetNdbInBox(box, i, &v);
    EXPECT_TRUE(found);
}

TEST_F(NavAidTable, BoxTestsAreStrictAndTyped) {
    ASSERT_TRUE(Load(kVor, kNdb));
    int i[2];
    ASSERT_TRUE(manager.FindAllByIdent("SAME", i, 2));
    NavAid out;
    const SearchBox around{51.0, 49.0, 0.0, 3.0};
    EXPECT_TRUE(manager.GetVorInBox(around, i[0], &out));
    EXPECT_FALSE(manager.GetNdbInBox(around, i[0], &out));
    EXPECT_TRUE(manager.GetNdbInBox(around, i[1], &out));
    const SearchBox edge{51.0, 50.0, 0.0, 3.0};  // the station lies on the south edge
    EXPECT_FALSE(manager.GetVorInBox(edge, i[0], &out));
    EXPECT_FALSE(manager.GetVorInBox(around, 0, &out));
    EXPECT_FALSE(manager.GetVorInBox(around, 99, &out));
}

TEST_F(NavAidTable, LoadsOncePerProcessAndFailsByName) {
    CNavAidManager other;
    EXPECT_FALSE(other.ReadDataBase(dir.Path().c_str()));
    EXPECT_NE(std::string(other.GetErrorText()).find("Unable to read VOR file"), std::string::npos);
    EXPECT_NE(std::string(other.GetErrorText()).find("kpxvor.dat"), std::string::npos);
    EXPECT_EQ(other.GetNumberOfNavAids(), 0);
    EXPECT_EQ(other.GetBandEnd(0.0), 0);

    WriteFile(dir.File("Kpxvor.dat"), kVor);
    EXPECT_FALSE(other.ReadDataBase(dir.Path().c_str()));
    EXPECT_NE(std::string(other.GetErrorText()).find("Unable to read NDB file"), std::string::npos);

    ASSERT_TRUE(Load(kVor, kNdb));
    // Another manager shares the table and does not read again.
    WriteFile(dir.File("Kpxvor.dat"), "h\nNEW 10.0 10.0 110.0 ;N\n");
    EXPECT_TRUE(other.ReadDataBase("/no/such/folder"));
    EXPECT_EQ(other.GetNumberOfNavAids(), 10);
    EXPECT_FALSE(other.CountIdent("NEW"));
}

TEST_F(NavAidTable, FirstLineAndMissingAiracGiveTheDefaultCycle) {
    ASSERT_TRUE(Load(";AIRAC cycle: 1111 (on the first line)\nA 1.0 1.0 110.0\n", "h\n"));
    EXPECT_STREQ(manager.GetAiracCycle(), "0010");
}

TEST_F(NavAidTable, OverlongLinesArePassedOverWhole) {
    const std::string longLine = "LNG 45.0 5.0 111.0 ;" + std::string(3000, 'X') + " 99.0 99.0\n";
    ASSERT_TRUE(Load("h\n" + longLine + "AFT 44.0 5.0 112.0 ;AFTER\n", "h\n"));
    // The tail of the long line is not read as a line of its own.
    EXPECT_EQ(manager.GetNumberOfNavAids(), 3);
    EXPECT_EQ(manager.GetNumberOfBadLines(), 0);
    int i[1];
    EXPECT_TRUE(manager.FindAllByIdent("LNG", i, 1));
    EXPECT_TRUE(manager.FindAllByIdent("AFT", i, 1));
}

TEST_F(NavAidTable, FullTableKeepsTheFirstLinesInLoadOrder) {
    std::string vor = "h\n", ndb = "h\n";
    for (int i = 0; i < 14000; ++i) vor += "V" + std::to_string(i % 1000) + " " + std::to_string(i * 0.001) + " 1.0 110.0\n";
    char ident[8];
    for (int i = 0; i < 1500; ++i) {
        std::snprintf(ident, sizeof(ident), "%c%03d", i < 1000 ? 'X' : 'Y', i % 1000);
        ndb += std::string(ident) + " 80.0 1.0 300.0\n";
    }
    ASSERT_TRUE(Load(vor, ndb));
    EXPECT_EQ(manager.GetNumberOfNavAids(), CNavAidManager::kMaxNavAids + 1);
    EXPECT_TRUE(manager.IsTableFull());
    EXPECT_EQ(manager.GetNumberOfDroppedLines(), 500);
    EXPECT_NE(std::string(manager.GetErrorText()).find("full"), std::string::npos);
    // The first 1000 NDB lines made it (northernmost, in load order); the rest did not.
    EXPECT_STREQ(Record(1).ident, "X000");
    EXPECT_STREQ(Record(1000).ident, "X999");
    EXPECT_FALSE(manager.CountIdent("Y000"));
    EXPECT_EQ(Record(1001).type, NavAid::kVor);
}

}  // namespace
