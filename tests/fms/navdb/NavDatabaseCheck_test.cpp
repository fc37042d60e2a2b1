/*
 * Runs the checks of navigation tables and route files against small text files written to a
 * temporary directory. The fixture keeps a raw byte block with the path of each file at the slot
 * where the checks look it up, so a test changes a table by writing a file and pointing its slot
 * there, then calls Check and compares record counts, line numbers and problem texts. The runway,
 * airport and fix tables outlive the objects that load them, so they are cleared before and after
 * each test. Tests that loop over cases call SetUp again in each round, because a case leaves its
 * slot changed.
 */
#include "NavDatabaseCheck.h"
#include "RouteFileCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "AirportManager.h"
#include "AirwayIndex.h"
#include "AirwayInterceptIndex.h"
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
// Two procedures with one leg line each. The same text fills the SID, STAR and MAPP slots, and
// each is expected to give 2 records, so this data cannot tell a count of headings from a count of
// legs.
const char* const kProcedures =
    "title\n[EGLL/BPK7F/RW27R/BPK]\n040,BPK7F,1,BPK,51.749722,-0.106667,BPK,TF,-,067,0,0,10.6,0,0,0,-,FL070,0,0\n\n"
    "[EGLL/CPT3F/RW27R/CPT]\n040,CPT3F,1,CPT,51.492,-1.219,CPT,TF,-,260,0,0,10.6,0,0,0,+,06000,0,0\n";
// Two points of one airway. The text must keep its final line end, since a later case removes just
// that character to get a file that is cut short.
const char* const kAirways =
    "Kpxawy.dat airways\nEUR,UL9,1,BPK,51.749722,-0.106667,1,200,460,high\n"
    "EUR,UL9,2,CLN,51.848417,1.147611,2,200,460,high\n";
const char* const kIntercepts = "Version=1\n;comment\nUL9|EUR|1|A1|EUR|CLN|51.848417|1.147611\n";
const char* const kVors = "Kpxvor.dat\nADN 57.310556 -2.267222 114.30 ;ABERDEEN\nBPK 51.749722 -0.106667 117.50 ;BROOKMANS PARK\n";
const char* const kRoute =
    "<Start Of Flight Plan> EGLL_EHAM_CLN1\nVersion=2\nSummary=EGLL|BPK CLN|EHAM|FL350\nOrigin=EGLL\n"
    "Destination=EHAM\nCrzAlt=FL350\nFltNumber=KTP1\nCostIndex=30\n"
    "Name=BPK|Index=272|Lat=51.749722|Long=-0.106667\n"
    "Name=TOTRI|Index=23192|Lat=51.775000|Long=0.196667\n"
    "Name=CLN|Index=265|Lat=51.848417|Long=1.147611\n"
    "<End Of Flight Plan>\n";

class NavDatabaseCheckTest : public ::testing::Test {
protected:
    // The block starts as zeros, so a slot that no test names holds an empty string and not stray
    // bytes.
    NavDatabaseCheckTest() : block_(GenericBlock::kSize, 0) {}
    // Puts back all ten tables in their good form: the files are written again and the slots point
    // at them again. The loops below rely on this to undo the case before.
    void SetUp() override {
        // Must come before the next check. Otherwise the managers could still hold rows read for
        // an earlier case, and the counts would belong to the wrong file.
        Clear();
        Write("Runways", offsetof(PathSlotArea, runways), kRunways);
        Write("Airports", offsetof(PathSlotArea, airports), kAirports);
        Write("Fixes", offsetof(PathSlotArea, fixData), kFixes);
        Write("Vor", offsetof(PathSlotArea, vorData), kVors);
        Write("Ndb", offsetof(PathSlotArea, ndbData), "Kpxndb.dat\nBIG 51.330 0.034 414.0 ;BIGGIN\n");
        Write("Airways", offsetof(PathSlotArea, airways), kAirways);
        Write("Intercepts", offsetof(PathSlotArea, airwaysIntercept), kIntercepts);
        Write("Sids", offsetof(PathSlotArea, sidData), kProcedures);
        Write("Stars", offsetof(PathSlotArea, starData), kProcedures);
        Write("Mapp", offsetof(PathSlotArea, mapp), kProcedures);
    }
    void TearDown() override { Clear(); }
    // The tables are loaded once per process: every case reads them afresh.
    static void Clear() {
        // The temporaries are enough, because the data cleared is shared by the manager objects
        // and does not belong to one of them.
        RunwayManager().ClearDataBase();
        AirportManager().ClearDataBase();
        CFixManager().ClearDataBase();
    }
    // Stores a path at the start of PathSlotArea plus the member's offset, so member must come
    // from offsetof on that struct. A path of kSlot characters or more is cut to leave room for
    // the terminating zero, and so never runs into the next slot.
    void Name(std::size_t member, const std::string& path) {
        std::snprintf(reinterpret_cast<char*>(block_.data()) + PathSlotArea::kOffset + member, PathSlotArea::kSlot,
                      "%s", path.c_str());
    }
    // The file name is free to differ from the table name the check reports: the file Vor is
    // reported as VorData, and Fixes as FixData. Earlier files stay in the directory; only the
    // slot decides which one is read.
    void Write(const std::string& name, std::size_t member, const std::string& text) {
        testsupport::WriteFile(dir_.File(name), text);
        Name(member, dir_.File(name));
    }
    // The result refers into the vector passed in, so that vector must outlive it. With a
    // temporary vector, use the result within the same expression or copy it.
    const NavDatabaseCheck::Table& Find(const std::vector<NavDatabaseCheck::Table>& tables, const char* name) {
        for (const auto& t : tables)
            if (t.name == name) return t;
        // An unknown name gives a default table, so the test fails on its expectations instead of
        // reading past the vector. It is static because a reference to it is returned.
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
    EXPECT_TRUE(Find(tables, "Airways").counted);
    EXPECT_EQ(Find(tables, "AirwaysIntercept").records, 1);
    EXPECT_TRUE(Find(tables, "SID").counted);
    EXPECT_EQ(Find(tables, "VorData").records, 2);
    EXPECT_TRUE(Find(tables, "VorData").counted);
    EXPECT_EQ(Find(tables, "NdbData").records, 1);
    // The streamed name tells which of the three tables failed, as they all share one expectation.
    for (const char* procedures : {"SID", "STAR", "MAPP"}) EXPECT_EQ(Find(tables, procedures).records, 2) << procedures;
    // Pins the whole sentence for a table without problems: name, path in brackets, record count
    // and nothing after it.
    EXPECT_EQ(Find(tables, "Runways").Describe(), "Runways (" + dir_.File("Runways") + "): 2 records");
}

// The start-up counts the airway and intercept tables on its gated worker
// for its check, then builds their indexes there under the slots' names; the
// searches, which name the files as the slots do, wait for them and take the
// same ones. A second start keeps the
// first build; a table changed between them is built again.
TEST_F(NavDatabaseCheckTest, TheStartupsIndexesAreTheOnesTheCheckAndTheSearchesTake) {
    // Files written a while ago: an index of a file just written is not kept.
    const auto settle = [this](const char* name) {
        // Moves the file's time back by 30 seconds, which makes it old enough without the test
        // having to wait. It has to be repeated after each new write, since writing sets the time
        // to now.
        const std::filesystem::path file = dir_.File(name);
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::seconds(30));
    };
    settle("Airways");
    settle("Intercepts");
    NavDatabaseCheck::StartIndexes(block_.data());
    const auto tables = NavDatabaseCheck::Check(block_.data(), false, NavDatabaseCheck::Tables::kIndexed);
    // Two indexed tables here and eight others below add up to the ten slots that SetUp fills, so
    // no table is dropped or checked in both groups.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(Find(tables, "Airways").records, 2);
    EXPECT_TRUE(Find(tables, "Airways").counted);
    EXPECT_EQ(Find(tables, "AirwaysIntercept").records, 1);
    EXPECT_EQ(NavDatabaseCheck::Check(block_.data(), false, NavDatabaseCheck::Tables::kNotIndexed).size(), 8u);
    std::string error;
    const auto airways = AirwayIndex::Shared(dir_.File("Airways").c_str(), &error);
    const auto intercepts = AirwayInterceptIndex::Shared(dir_.File("Intercepts").c_str(), &error);
    ASSERT_TRUE(airways && intercepts) << error;
    NavDatabaseCheck::StartIndexes(block_.data());
    // A null block has to be accepted and must leave the indexes already built in place.
    NavDatabaseCheck::StartIndexes(nullptr);
    // Compares with the result taken before the second start. An index built anew from the same
    // file would have equal contents but would not be the same one.
    EXPECT_EQ(AirwayIndex::Shared(dir_.File("Airways").c_str(), &error), airways);
    EXPECT_EQ(AirwayInterceptIndex::Shared(dir_.File("Intercepts").c_str(), &error), intercepts);
    // The third line raises the count from 2 to 3, so an answer from the old index would show.
    Write("Airways", offsetof(PathSlotArea, airways),
          std::string(kAirways) + "EUR,UL9,3,LAM,51.646,0.151,3,200,460,high\n");
    settle("Airways");
    NavDatabaseCheck::StartIndexes(block_.data());
    EXPECT_EQ(Find(NavDatabaseCheck::Check(block_.data(), false), "Airways").records, 3);
}

TEST_F(NavDatabaseCheckTest, MissingEmptyCutAndUnreadableTablesAreProblems) {
    // Kept as a string so that a case can drop its last 20 characters. That removes the line end
    // and cuts the second runway inside its longitude, which leaves the line ending in
    // 53.36234813,-2.
    const std::string runways(kRunways);
    struct Case {
        const char* table;
        std::size_t member;
        std::string text;  // the file's new text; "-" removes it
        // Looked for as a part of the reported problem, so a case may give only the start of the
        // message.
        const char* problem;
    } cases[] = {
        {"Runways", offsetof(PathSlotArea, runways), "-", "cannot be read: No such file or directory"},
        {"Runways", offsetof(PathSlotArea, runways), "", "holds no data"},
        {"Runways", offsetof(PathSlotArea, runways), "KtRnwy.Dat title only\n", "holds no data"},
        {"Runways", offsetof(PathSlotArea, runways), runways.substr(0, runways.size() - 20),
         "is cut short: its last line has no line end"},
        {"Airports", offsetof(PathSlotArea, airports), std::string(kAirports) + "EGKK|51.1\n",
         "has lines that cannot be read"},
        {"Airways", offsetof(PathSlotArea, airways), std::string(kAirways).substr(0, std::strlen(kAirways) - 1),
         "is cut short"},
        {"SID", offsetof(PathSlotArea, sidData), "-", "cannot be read: No such file or directory"},
        {"FixData", offsetof(PathSlotArea, fixData), "FixesList.dat fixes\n", "holds no data"},
    };
    for (const Case& c : cases) {
        // Restores the other tables as well, so a problem found in this round comes from this
        // case.
        SetUp();
        // Nothing writes missing.dat. The good file stays on disk, and only the slot leads to a
        // file that does not exist.
        if (c.text == "-") Name(c.member, dir_.File("missing.dat"));
        else Write(c.table, c.member, c.text);
        const auto tables = NavDatabaseCheck::Check(block_.data(), true);
        EXPECT_TRUE(NavDatabaseCheck::HasProblems(tables)) << c.table << " " << c.problem;
        EXPECT_NE(Find(tables, c.table).problem.find(c.problem), std::string::npos)
            << c.table << ": " << Find(tables, c.table).Describe();
    }
    // A slot that names nothing.
    SetUp();
    // Writes just the terminating zero, which makes the slot empty. The check has to report this
    // differently from a path whose file is missing.
    Name(offsetof(PathSlotArea, runways), "");
    EXPECT_EQ(Find(NavDatabaseCheck::Check(block_.data(), false), "Runways").problem, "Z26.ini names no file");
}

// A file with more lines than its table holds: the table is loaded as far as
// it goes and reported full, with the lines of that file left out. The navaid
// table takes the VOR file first, then the NDB file.
TEST_F(NavDatabaseCheckTest, AFullTableIsAProblemThatSaysTheLinesLeftOut) {
    std::string airports = "KPXAPT.dat airports\n;$Version$ = 1\n", vors = "vor\n", ndbs = "ndb\n";
    char line[64];
    // Three lines more than the table holds, so exactly three must be left out. The number is
    // padded to four digits and grows to five from 10000 on, which keeps the names distinct.
    for (int i = 0; i < AirportManager::kMaxAirports + 3; ++i) {
        std::snprintf(line, sizeof(line), "A%04d|50.0|1.0|10|-1.0|Airport\n", i);
        airports += line;
    }
    // Leaves one free place in the shared navaid table. The first of the three NDB lines takes it
    // and the other two are left out, which gives the 0 and 2 expected below.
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
    // The 19999 is written out here, while the expectation above uses kMaxAirports. A change of
    // that limit needs this text changed too.
    EXPECT_EQ(apt.Describe(), "Airports (" + dir_.File("Airports") + "): 19999 records, 3 lines left out; the table "
              "is full: 3 lines of Airports are left out, the others are used; convert the data with navdata_convert, "
              "which keeps every table within its limit");
    EXPECT_EQ(Find(tables, "VorData").leftOut, 0);
    EXPECT_EQ(Find(tables, "NdbData").leftOut, 2);
    // The message says Ndb, as the file is called, and not NdbData, the name of the table.
    EXPECT_NE(Find(tables, "NdbData").problem.find("2 lines of Ndb are left out"), std::string::npos);
    // A full table must not spread its problem to the others.
    EXPECT_TRUE(Find(tables, "Runways").problem.empty());
}

// Each table's reader: the first line it refuses is named with its reason,
// the lines it reads count.
TEST_F(NavDatabaseCheckTest, EachReaderNamesTheFirstLineItRefuses) {
    const std::string title = "Kpxvor.dat\n", adn = "ADN 57.310556 -2.267222 114.30 ;ABERDEEN\n";
    const std::string airways = "Kpxawy.dat\n", leg = "EUR,UL9,1,BPK,51.749722,-0.106667,1,200,460,high\n";
    const std::string intercepts = "Version=2\n;comment\n", point = "UL9|EUR|1|A1|EUR|CLN|51.848417|1.147611\n";
    const std::string runways = "KtRnwy.Dat\n;comment\n",
                      rwy = "EGCC,05L,IMM,3044.8,109.50,50.99,53.34513711,-2.29276784,78.3,3.00\n";
    const std::string airports = "KPXAPT.dat\n;$Version$ = 1\n", egcc = "EGCC|53.347141|-2.283954|257|-5.0|Manchester\n";
    const std::string fixes = "FixesList.dat\n", fix = "GUNPA|61.000000|0.000000\n";
    struct Case {
        const char* what;
        // Used both to find the result and as the name of the file written for the case.
        const char* table;
        std::size_t member;
        std::string text;
        int records, line;
        const char* reason;
    } cases[] = {
        {"a bad longitude in the middle", "VorData", offsetof(PathSlotArea, vorData),
         title + adn + "ADN 57.310556 -n.267222 114.30\n" + adn, 2, 3, "the latitude or the longitude is not a number"},
        {"a latitude beyond the pole", "VorData", offsetof(PathSlotArea, vorData), title + "X 91.0 1.0 110.0\n" + adn,
         1, 2, "the latitude or the longitude"},
        {"a line of three fields", "VorData", offsetof(PathSlotArea, vorData), title + adn + adn + "BPK 51.7 -0.1\n", 2,
         4, "fewer than four fields"},
        {"a line cut in the middle", "VorData", offsetof(PathSlotArea, vorData), title + adn + "ADN 57.31", 1, 3,
         "is cut short"},
        {"an airway latitude north", "Airways", offsetof(PathSlotArea, airways),
         airways + leg + "EUR,UL9,2,CLN,north,1.147611,2,200,460,high\n" + leg, 2, 3,
         "the latitude or the longitude is not a number"},
        {"an airway longitude of 181", "Airways", offsetof(PathSlotArea, airways),
         airways + "EUR,UL9,2,CLN,51.8,181,2,200,460,high\n" + leg, 1, 2, "the latitude or the longitude"},
        {"an airway line of garbage in the middle", "Airways", offsetof(PathSlotArea, airways),
         airways + leg + leg + "\x01\x02,x\n" + leg, 3, 4, "fewer than ten fields"},
        {"an airway line cut in the middle", "Airways", offsetof(PathSlotArea, airways), airways + leg + "EUR,UL9,2,CL",
         1, 3, "is cut short"},
        {"an intercept latitude nan", "AirwaysIntercept", offsetof(PathSlotArea, airwaysIntercept),
         intercepts + point + "UL9|EUR|1|B2|EUR|CLN|nan|1.1\n", 1, 4, "a latitude or a longitude is not a number"},
        {"an intercept candidate beyond the pole", "AirwaysIntercept", offsetof(PathSlotArea, airwaysIntercept),
         intercepts + "UL9|EUR|2|B2|EUR|CLN|51.8|1.1|TOTRI|95.0|0.2\n" + point, 1, 3, "a latitude or a longitude"},
        {"an intercept line of garbage in the middle", "AirwaysIntercept", offsetof(PathSlotArea, airwaysIntercept),
         intercepts + point + "\x01|\x02\n" + point, 2, 4, "fewer than seven fields"},
        {"a runway latitude north in the middle", "Runways", offsetof(PathSlotArea, runways),
         runways + rwy + "EGCC,23R,INN,3044.8,109.50,231.02,north,-2.25,78.3,3.00\n" + rwy, 2, 4,
         "the latitude or the longitude is not a number"},
        {"a runway line of two fields", "Runways", offsetof(PathSlotArea, runways), runways + rwy + "EGCC,23R\n" + rwy,
         2, 4, "fewer than ten fields"},
        {"an airport longitude of 200", "Airports", offsetof(PathSlotArea, airports),
         airports + "EGKK|51.148|200|202|-1.0|Gatwick\n" + egcc, 1, 3, "the latitude or the longitude"},
        {"an airport line of five fields", "Airports", offsetof(PathSlotArea, airports),
         airports + egcc + "EGKK|51.148|-0.19|202|-1.0\n" + egcc, 2, 4, "not the six fields"},
        {"an old-form airport line of two fields", "Airports", offsetof(PathSlotArea, airports),
         "KPXAPT.dat\nEGCC 53.347141 -2.283954 257 -5.0 ;Manchester\nEGKK 51.148\n", 1, 3, "fewer than five fields"},
        {"a fix latitude nan", "FixData", offsetof(PathSlotArea, fixData), fixes + "SOGRA|nan|7.5\n" + fix, 1, 2,
         "the latitude or the longitude"},
        {"a fix line of two fields in the middle", "FixData", offsetof(PathSlotArea, fixData),
         fixes + fix + "SOGRA|60.753889\n" + fix, 2, 3, "fewer than three fields"},
    };
    for (const Case& c : cases) {
        SetUp();
        Write(c.table, c.member, c.text);
        // A copy, because the vector returned by Check is gone at the end of this statement.
        const NavDatabaseCheck::Table t = Find(NavDatabaseCheck::Check(block_.data(), true), c.table);
        EXPECT_EQ(t.records, c.records) << c.what;
        EXPECT_EQ(t.line, c.line) << c.what;
        EXPECT_NE(t.problem.find(c.reason), std::string::npos) << c.what << ": " << t.Describe();
        EXPECT_NE(t.Describe().find("the first at line " + std::to_string(c.line)), std::string::npos) << t.Describe();
    }
}

// Every route file of the route folder is read by the route reader; the first
// line it cannot use is named with its reason, and a file without its end
// line is one too.
TEST_F(NavDatabaseCheckTest, TheRouteReaderNamesTheFirstLineItCannotUse) {
    std::filesystem::create_directories(dir_.File("routes"));
    // This slot names a folder, unlike the table slots, and the route check looks for its files in
    // there.
    Name(offsetof(PathSlotArea, companyRoutes), dir_.File("routes"));
    const std::string route(kRoute);
    // Changes the first match only. The text to replace must occur in the sample, since replace
    // throws when given the position of a failed search.
    auto with = [&route](const std::string& from, const std::string& to) {
        std::string text = route;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        // Zero stands for no problem. When a line is missing at the end, the number is one past
        // the last line: without its end line the sample has 11 lines and 12 is reported, and a
        // file of one line gives 2.
        int line;
        const char* reason;  // null: no problem
    } cases[] = {
        {"the sample form", route, 0, nullptr},
        {"Lat=nan", with("Lat=51.775000", "Lat=nan"), 10, "the Lat or the Long is not a position"},
        {"Lat=999.0", with("Lat=51.775000", "Lat=999.0"), 10, "the Lat or the Long is not a position"},
        {"Long=-720", with("Long=1.147611", "Long=-720"), 11, "the Lat or the Long is not a position"},
        {"Lat=north", with("Lat=51.749722", "Lat=north"), 9, "the Lat or the Long is not a position"},
        {"empty coordinates", with("Lat=51.775000|Long=0.196667", "Lat=|Long="), 10, "not a position"},
        {"an Index beyond any waypoint", with("Index=265", "Index=99999999999"), 11, "the Index is not a waypoint"},
        {"a short Name", with("Name=CLN", "Name=C"), 11, "the Name is shorter than three characters"},
        {"a line of garbage in the middle", with("Name=TOTRI", "x\x01\x02\nName=TOTRI"), 10, "not an entry"},
        {"no end line", with("<End Of Flight Plan>\n", ""), 12, "ends without its end line"},
        {"no version line", with("Version=2", "Summary"), 2, "the second line is not the version line"},
        {"one line", "<Start Of Flight Plan>\n", 2, "the file ends before its version line"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the folder holds exactly one route in every
        // round.
        testsupport::WriteFile(dir_.File("routes/EGLL_EHAM_CLN1.Flp"), c.text);
        const std::vector<NavDatabaseCheck::Table> routes = RouteFileCheck::Check(block_.data());
        // Stops the test here when the size is wrong, since the first element is read next.
        ASSERT_EQ(routes.size(), 1u) << c.what;
        const NavDatabaseCheck::Table& t = routes[0];
        EXPECT_EQ(t.line, c.line) << c.what << ": " << t.Describe();
        if (!c.reason) {
            EXPECT_TRUE(t.problem.empty()) << c.what << ": " << t.Describe();
            // The three Name lines are the records; the header entries do not count.
            EXPECT_EQ(t.records, 3) << c.what;
            continue;
        }
        EXPECT_NE(t.problem.find(c.reason), std::string::npos) << c.what << ": " << t.Describe();
        EXPECT_NE(t.Describe().find("EGLL_EHAM_CLN1.Flp"), std::string::npos) << t.Describe();
        EXPECT_NE(t.Describe().find("line " + std::to_string(c.line)), std::string::npos) << t.Describe();
    }
    // Other files of the folder are not routes; a folder of that name is no route file.
    testsupport::WriteFile(dir_.File("routes/readme.txt"), "x");
    // The upper case ending is matched just like the .Flp above, so this folder gets an entry in
    // the result even though it cannot be read as a file.
    std::filesystem::create_directories(dir_.File("routes/B.FLP"));
    const std::vector<NavDatabaseCheck::Table> routes = RouteFileCheck::Check(block_.data());
    // The folder B.FLP and the route file left by the last case; readme.txt adds nothing.
    ASSERT_EQ(routes.size(), 2u);
    // B.FLP is expected ahead of EGLL_EHAM_CLN1.Flp, and the name is joined to the folder with a
    // backslash.
    EXPECT_EQ(routes[0].path, dir_.File("routes") + "\\B.FLP");
    EXPECT_NE(routes[0].problem.find("cannot be read"), std::string::npos) << routes[0].Describe();
}

}  // namespace

// At start-up the check reads the fix table into the table the flight plans
// share, counting what it holds and refuses, and the plans then read no file:
// the file changed after the check is not read again. Another fix file than
// the one loaded is counted line by line, as before.
TEST_F(NavDatabaseCheckTest, TheStartUpCheckReadsTheFixTableOnceForThePlans) {
    Write("Fixes", offsetof(PathSlotArea, fixData), std::string(kFixes) + "BADFIX|north|0.0\nNOLINEEND|50.0|1.0");
    const auto tables = NavDatabaseCheck::Check(block_.data(), false);
    const auto& fixes = Find(tables, "FixData");
    EXPECT_TRUE(fixes.counted);
    // The last line counts although its line end is missing, so GUNPA, SOGRA and NOLINEEND make 3.
    EXPECT_EQ(fixes.records, 3);
    EXPECT_EQ(fixes.badLines, 1);
    EXPECT_EQ(fixes.line, 4);
    // The file has two faults, and the cut end is the one put into words. The refused line still
    // shows in badLines and line.
    EXPECT_EQ(fixes.problem, "is cut short: its last line has no line end");
    // Needed before the next line, because a std::string must not be built from a null pointer.
    ASSERT_NE(CFixManager::LoadedPath(), nullptr);
    EXPECT_EQ(std::string(CFixManager::LoadedPath()), dir_.File("Fixes"));

    // Only the title is left on disk, so a second reading would find no fixes. The 3 expected
    // below can only come from the table loaded by the check.
    testsupport::WriteFile(dir_.File("Fixes"), "FixesList.dat fixes\n");
    CFixManager plan;
    ASSERT_TRUE(plan.ReadFixDataBase(dir_.File("Fixes").c_str()));
    EXPECT_EQ(plan.GetNumberOfFixes(), 3);
    EXPECT_EQ(plan.GetRefusedLines().First(), 4) << "the check's reading, shared";

    // The shared table still holds the file Fixes while the slot now names Other. The check has to
    // count the new file on its own, which shows as counted being false with the 2 records of
    // kFixes.
    Write("Other", offsetof(PathSlotArea, fixData), kFixes);
    const auto others = NavDatabaseCheck::Check(block_.data(), false);
    const auto& other = Find(others, "FixData");
    EXPECT_FALSE(other.counted);
    EXPECT_EQ(other.records, 2);
}
