#include "NavDatabaseCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "AirportManager.h"
#include "CFixManager.h"
#include "CNavAidManager.h"
#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "RunwayManager.h"
#include "TestSupport.h"

namespace {

const char* const kRunways =
    "KtRnwy.Dat runway ends\n"
    ";AIRPORT,RUNWAY,ILS,LENGTH M,ILS MHZ,HEADING T,THRESHOLD LATITUDE,THRESHOLD LONGITUDE,ELEVATION M,GLIDE SLOPE\n"
    "EGCC,05L,IMM,3044.8,109.50,50.99,53.34513711,-2.29276784,78.3,3.00\n"
    "EGCC,23R,INN,3044.8,109.50,231.02,53.36234813,-2.25715289,78.3,3.00\n";
const char* const kAirports =
    "KPXAPT.dat airports\n;$Version$ = 1\n"
    "EGCC|53.347141|-2.283954|257|-5.0|Manchester Intl\n"
    "EGLL|51.477500|-0.461389|83|-2.0|London Heathrow\n";
const char* const kFixes = "FixesList.dat fixes\nGUNPA|61.000000|0.000000\nSOGRA|60.753889|7.500000\n";
const char* const kLines = "title\nA,1\nB,2\n";

class NavDatabaseCheckTest : public ::testing::Test {
protected:
    NavDatabaseCheckTest() : block_(GenericBlock::kSize, 0) {}
    void SetUp() override {
        Clear();
        Write("Runways", offsetof(PathSlotArea, runways), kRunways);
        Write("Airports", offsetof(PathSlotArea, airports), kAirports);
        Write("Fixes", offsetof(PathSlotArea, fixData), kFixes);
        Write("Vor", offsetof(PathSlotArea, vorData), kLines);
        Write("Ndb", offsetof(PathSlotArea, ndbData), kLines);
        Write("Airways", offsetof(PathSlotArea, airways), kLines);
        Write("Intercepts", offsetof(PathSlotArea, airwaysIntercept), kLines);
        Name(offsetof(PathSlotArea, sidData), dir_.File("missing.dat"));
    }
    void TearDown() override { Clear(); }
    // The tables are loaded once per process: every case reads them afresh.
    static void Clear() {
        RunwayManager().ClearDataBase();
        AirportManager().ClearDataBase();
        CFixManager().ClearDataBase();
    }
    void Name(std::size_t member, const std::string& path) {
        std::snprintf(reinterpret_cast<char*>(block_.data()) + PathSlotArea::kOffset + member, PathSlotArea::kSlot,
                      "%s", path.c_str());
    }
    void Write(const std::string& name, std::size_t member, const std::string& text) {
        testsupport::WriteFile(dir_.File(name), text);
        Name(member, dir_.File(name));
    }
    const NavDatabaseCheck::Table& Find(const std::vector<NavDatabaseCheck::Table>& tables, const char* name) {
        for (const auto& t : tables)
            if (t.name == name) return t;
        static NavDatabaseCheck::Table none;
        return none;
    }

    testsupport::TempDir dir_;
    std::vector<unsigned char> block_;
};

TEST_F(NavDatabaseCheckTest, GoodTablesAreCountedByTheirReaders) {
    const auto tables = NavDatabaseCheck::Check(block_.data(), true);
    EXPECT_FALSE(NavDatabaseCheck::HasProblems(tables));
    EXPECT_EQ(Find(tables, "Runways").records, 2);
    EXPECT_TRUE(Find(tables, "Runways").counted);
    EXPECT_EQ(Find(tables, "Airports").records, 2);
    EXPECT_EQ(Find(tables, "FixData").records, 2);
    EXPECT_EQ(Find(tables, "Airways").records, 2);
    EXPECT_FALSE(Find(tables, "Airways").counted);
    // A table no reader of the build loads is looked for, but no problem.
    EXPECT_FALSE(Find(tables, "SID").used);
    EXPECT_NE(Find(tables, "SID").problem.find("No such file or directory"), std::string::npos);
    EXPECT_EQ(Find(tables, "Runways").Describe(), "Runways (" + dir_.File("Runways") + "): 2 records");
}

TEST_F(NavDatabaseCheckTest, MissingEmptyCutAndUnreadableTablesAreProblems) {
    const std::string runways(kRunways);
    struct Case {
        const char* table;
        std::size_t member;
        std::string text;  // the file's new text; "-" removes it
        const char* problem;
    } cases[] = {
        {"Runways", offsetof(PathSlotArea, runways), "-", "cannot be read: No such file or directory"},
        {"Runways", offsetof(PathSlotArea, runways), "", "holds no data"},
        {"Runways", offsetof(PathSlotArea, runways), "KtRnwy.Dat title only\n", "holds no data"},
        {"Runways", offsetof(PathSlotArea, runways), runways.substr(0, runways.size() - 20),
         "is cut short: its last line has no line end"},
        {"Airports", offsetof(PathSlotArea, airports), std::string(kAirports) + "EGKK|51.1\n",
         "has lines that cannot be read"},
        {"Airways", offsetof(PathSlotArea, airways), "title\nA,1", "is cut short"},
        {"FixData", offsetof(PathSlotArea, fixData), "FixesList.dat fixes\n", "holds no data"},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.text == "-") unlink(dir_.File(c.table).c_str());
        else Write(c.table, c.member, c.text);
        const auto tables = NavDatabaseCheck::Check(block_.data(), true);
        EXPECT_TRUE(NavDatabaseCheck::HasProblems(tables)) << c.table << " " << c.problem;
        EXPECT_NE(Find(tables, c.table).problem.find(c.problem), std::string::npos)
            << c.table << ": " << Find(tables, c.table).Describe();
    }
    // A slot that names nothing.
    SetUp();
    Name(offsetof(PathSlotArea, runways), "");
    EXPECT_EQ(Find(NavDatabaseCheck::Check(block_.data(), false), "Runways").problem, "Z26.ini names no file");
}

// A file with more lines than its table holds: the table is loaded as far as
// it goes and reported full, with the lines of that file left out. The navaid
// table takes the VOR file first, then the NDB file.
TEST_F(NavDatabaseCheckTest, AFullTableIsAProblemThatSaysTheLinesLeftOut) {
    std::string airports = "KPXAPT.dat airports\n;$Version$ = 1\n", vors = "vor\n", ndbs = "ndb\n";
    char line[64];
    for (int i = 0; i < AirportManager::kMaxAirports + 3; ++i) {
        std::snprintf(line, sizeof(line), "A%04d|50.0|1.0|10|-1.0|Airport\n", i);
        airports += line;
    }
    for (int i = 0; i < CNavAidManager::kMaxNavAids - 1; ++i) vors += "VOR 50.0 1.0 110.00 ;VOR\n";
    for (int i = 0; i < 3; ++i) ndbs += "NDB 50.0 1.0 350.0 ;NDB\n";
    Write("Airports", offsetof(PathSlotArea, airports), airports);
    Write("Vor", offsetof(PathSlotArea, vorData), vors);
    Write("Ndb", offsetof(PathSlotArea, ndbData), ndbs);
    const auto tables = NavDatabaseCheck::Check(block_.data(), false);
    EXPECT_TRUE(NavDatabaseCheck::HasProblems(tables));
    const auto& apt = Find(tables, "Airports");
    EXPECT_EQ(apt.records, AirportManager::kMaxAirports);
    EXPECT_EQ(apt.leftOut, 3);
    EXPECT_EQ(apt.Describe(), "Airports (" + dir_.File("Airports") + "): 19999 records, 3 lines left out; the table "
              "is full: 3 lines of Airports are left out, the others are used; convert the data with navdata_convert, "
              "which keeps every table within its limit");
    EXPECT_EQ(Find(tables, "VorData").leftOut, 0);
    EXPECT_EQ(Find(tables, "NdbData").leftOut, 2);
    EXPECT_NE(Find(tables, "NdbData").problem.find("2 lines of Ndb are left out"), std::string::npos);
    EXPECT_TRUE(Find(tables, "Runways").problem.empty());
}

}  // namespace
