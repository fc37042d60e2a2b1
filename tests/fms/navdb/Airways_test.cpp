/*
 * Tests airway lookup in a text database and the choice of the point where one airway meets
 * another. The database tests write a small file to a temporary folder, fill a request with names,
 * run a search on the manager and then read the block, segment or error text that search left
 * behind, so each getter belongs to the search before it. The intercept tests write a new file for
 * each search, while the manager keeps its reference position between them. The crossing tests
 * need no file and build their airway blocks in memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AirwaysInterceptManager.h"
#include "AirwaysManager.h"
#include "TestSupport.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// Each airway line has ten fields, and the data mixes in awkward cases: a title line, one CR LF
// end, a line with too few fields inside A1, and a last line without an end. UL9 occurs as two
// runs, EUR with four waypoints and SAM with two, and BBB lies on both, so a search by waypoint
// has to choose. The name "B 2" holds a blank, and its region field names two regions.
const char kAirways[] =
    "header\n"
    "EUR,UL9,20001,AAA,50.0,0.0,1,200,460,high\n"
    "EUR,UL9,20002,BBB,51.0,0.0,2,200,460,high\n"
    "EUR,UL9,20003,CCC,52.0,0.0,3,200,460,high\r\n"
    "EUR,UL9,20004,DDD,53.0,0.0,4,200,460,high\n"
    "EUR,A1,20010,PPP,50.0,5.0,1,50,200,low\n"
    "a short line\n"
    "EUR,A1,20011,QQQ,51.0,5.0,2,50,200,low\n"
    "SAM,UL9,20020,XXX,10.0,-50.0,1,200,460,high\n"
    "SAM,UL9,20021,BBB,11.0,-50.0,2,200,460,high\n"
    "EUR/SAM,B 2,20030,RRR,40.0,1.0,1,50,200,low\n"
    "EUR/SAM,B 2,20031,SSS,41.0,1.0,2,50,200,low";

std::vector<std::string> Names(const AirwayBlock& b, int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(b.waypoints[i].name);
    return v;
}

class AirwayDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.File("Kpxawy.dat");
        WriteFile(path, kAirways);
    }

    // The request keeps a bare pointer into the fixture's path, so that string must not change
    // while the request is in use. The names are copied with strcpy and must fit the request's
    // arrays. Value initialisation zeroes the fields not set here.
    AirwayRequest Request(const char* airway, const char* from = "", const char* to = "", int32_t region = 0) {
        AirwayRequest r{};
        r.path = path.c_str();
        std::strcpy(r.airway, airway);
        std::strcpy(r.waypoint, from);
        std::strcpy(r.waypoint2, to);
        r.region = region;
        return r;
    }

    TempDir dir;
    std::string path;
    AirwaysManager manager;
};

TEST_F(AirwayDatabase, SegmentBetweenTwoWaypointsInEitherDirection) {
    AirwayRequest r = Request("UL9", "BBB", "DDD");
    ASSERT_TRUE(manager.FindAirwayBetween(&r));
    EXPECT_STREQ(manager.GetAirwayName(), "UL9");
    EXPECT_EQ(manager.GetRegion(), kRegionEur);
    AirwayBlock out;
    // With true the segment includes the entry waypoint, BBB; with false it starts at the one
    // after it, so the count falls from 3 to 2.
    ASSERT_EQ(manager.GetAirwaySegment(&out, true), 3);
    EXPECT_EQ(Names(out, 3), (std::vector<std::string>{"BBB", "CCC", "DDD"}));
    EXPECT_EQ(out.waypoints[1].databaseIndex, 20003);
    EXPECT_DOUBLE_EQ(out.waypoints[1].latitude, 52.0);
    EXPECT_EQ(out.waypoints[1].highLevel, 1);
    ASSERT_EQ(manager.GetAirwaySegment(&out, false), 2);
    EXPECT_EQ(Names(out, 2), (std::vector<std::string>{"CCC", "DDD"}));

    r = Request("UL9", "DDD", "AAA");  // "to" comes first in the file
    ASSERT_TRUE(manager.FindAirwayBetween(&r));
    // The block is stored in file order, AAA to DDD, so an entry that lies behind the exit makes
    // the segment run backwards.
    ASSERT_EQ(manager.GetAirwaySegment(&out, true), 4);
    EXPECT_EQ(Names(out, 4), (std::vector<std::string>{"DDD", "CCC", "BBB", "AAA"}));
    ASSERT_EQ(manager.GetAirwaySegment(&out, false), 3);
    EXPECT_EQ(out.waypoints[0].name, std::string("CCC"));

    // Entry and exit are the same point: the search succeeds, but without the entry nothing is
    // left, so 0 here is not a failure.
    r = Request("UL9", "CCC", "CCC");
    ASSERT_TRUE(manager.FindAirwayBetween(&r));
    EXPECT_EQ(manager.GetAirwaySegment(&out, false), 0);

    // A short line inside a run neither ends it nor counts.
    r = Request("A1", "PPP", "QQQ");
    ASSERT_TRUE(manager.FindAirwayBetween(&r));
    EXPECT_EQ(manager.GetAirwaySegment(&out, true), 2);
    EXPECT_EQ(out.waypoints[1].highLevel, 0);

    // Both names exist in the file, but QQQ lies on A1 only; the two waypoints must be on the
    // airway asked for.
    r = Request("UL9", "AAA", "QQQ");
    EXPECT_FALSE(manager.FindAirwayBetween(&r));
    EXPECT_STREQ(manager.GetErrorText(), "Airways UL9 with AAA and QQQ was not found in data file");
}

TEST_F(AirwayDatabase, AirwayThroughAWaypointAndInARegion) {
    // The blank inside the airway name is dropped before matching, and the request itself is
    // changed to "UL9", as the check on r.airway shows.
    AirwayRequest r = Request("U L9", "BBB");
    ASSERT_TRUE(manager.FindAirwayWith(&r));
    // The first run holding the waypoint: the European one, not the later one.
    EXPECT_EQ(manager.GetRegion(), kRegionEur);
    EXPECT_EQ(manager.GetNumberOfStoredWayPoints(), 4);
    // The entry index counts from 0 within the stored run: AAA is 0, BBB is 1.
    EXPECT_EQ(manager.GetEntryIndex(), 1);
    EXPECT_STREQ(r.airway, "UL9");
    EXPECT_TRUE(manager.ContainsWayPoint("D DD"));
    EXPECT_FALSE(manager.ContainsWayPoint("XXX"));

    r = Request("UL9", "XXX");
    ASSERT_TRUE(manager.FindAirwayWith(&r));
    EXPECT_EQ(manager.GetRegion(), kRegionSam);
    EXPECT_EQ(manager.GetNumberOfStoredWayPoints(), 2);

    r = Request("UL9", "ZZZ");
    EXPECT_FALSE(manager.FindAirwayWith(&r));
    EXPECT_STREQ(manager.GetErrorText(), "Airways UL9 with ZZZ was not found in data file");

    r = Request("UL 9", "", "", kRegionEur);
    ASSERT_TRUE(manager.FindAirwayInRegion(&r));
    EXPECT_STREQ(r.airway, "UL9");  // the request loses its blanks
    AirwayBlock block;
    manager.GetAirwayData(&block);
    // The EUR run gives 4 waypoints and the SAM run 2, so the last index is 5 and slot 6 is the
    // first unused one, marked by a database index of -1. The region in the request does not
    // narrow the lines taken here, unlike the region filter search further down, which stores only
    // the 2 of SAM.
    EXPECT_EQ(block.lastIndex, 5);  // both runs, wherever they stand
    EXPECT_EQ(block.region, kRegionEur);
    EXPECT_EQ(block.waypoints[6].databaseIndex, -1);

    // Blanks are ignored on the file's side too, but the name reported is the file's own spelling.
    r = Request("B2", "", "", kRegionNone);
    ASSERT_TRUE(manager.FindAirwayInRegion(&r));
    EXPECT_STREQ(manager.GetAirwayName(), "B 2");
    r = Request("ZZ9", "", "", kRegionNone);
    EXPECT_FALSE(manager.FindAirwayInRegion(&r));
    // The region text is empty for kRegionNone, which leaves two blanks in a row in the message.
    EXPECT_STREQ(manager.GetErrorText(), "Airways ZZ9 in  was not found in data file");
    EXPECT_TRUE(manager.FindAirwayWithRegionFilter(path.c_str(), "UL9", kRegionSam));
    EXPECT_EQ(manager.GetNumberOfStoredWayPoints(), 2);

    EXPECT_EQ(manager.ListAirwayRegions(path.c_str(), "UL9"), 2);
    EXPECT_STREQ(manager.GetRegionOfList(1), "SAM");
    EXPECT_TRUE(manager.ListContainsWayPoint(0, "CCC"));
    EXPECT_FALSE(manager.ListContainsWayPoint(1, "CCC"));
}

TEST(AirwayRegionCodes, CodesAndTexts) {
    // A field with two regions yields the code of SAM, the second one, while an unknown text gives
    // kRegionNone. In the other direction a number without a region gives an empty string, not
    // null.
    EXPECT_EQ(AirwaysManager::RegionCode("EUR/SAM"), kRegionSam);
    EXPECT_EQ(AirwaysManager::RegionCode("EUR"), kRegionEur);
    EXPECT_EQ(AirwaysManager::RegionCode("XYZ"), kRegionNone);
    EXPECT_STREQ(AirwaysManager::RegionName(7), "EEU");
    EXPECT_STREQ(AirwaysManager::RegionName(11), "");
}

TEST_F(AirwayDatabase, FilePathChecks) {
    AirwayRequest r = Request("UL9", "BBB");
    r.path = "";
    EXPECT_FALSE(manager.FindAirwayWith(&r));
    EXPECT_STREQ(manager.GetErrorText(), "File Path seems too small");
    const std::string tooLong(1100, 'a');
    r.path = tooLong.c_str();
    EXPECT_FALSE(manager.FindAirwayBetween(&r));
    EXPECT_STREQ(manager.GetErrorText(), "File Path seems too big");
    const std::string missing = dir.File("missing.dat");
    r.path = missing.c_str();
    EXPECT_FALSE(manager.FindAirwayWith(&r));
    // The temporary folder differs from run to run, so only the file name is looked for in the
    // message.
    EXPECT_NE(std::string(manager.GetErrorText()).find("missing.dat"), std::string::npos);
    AirwayBlock block;
    manager.GetAirwayData(&block);
    EXPECT_EQ(block.waypoints[0].databaseIndex, -1);  // cleared before the file was tried
}

TEST_F(AirwayDatabase, AirwayLongerThanTheBlock) {
    std::string text = "h\n";
    // Waypoint Pi has database index 20000 + i. P10 to P199 inclusive makes 199 - 10 + 1 = 190
    // waypoints, and P199 is the last that fits the block.
    for (int i = 0; i < 250; ++i)
        text += "EUR,LONG," + std::to_string(20000 + i) + ",P" + std::to_string(i) + "," + std::to_string(40.0 + i * 0.01) +
                ",1.0,1,100,200,low\n";
    WriteFile(path, text);
    AirwayRequest r = Request("LONG", "P10", "P199");
    ASSERT_TRUE(manager.FindAirwayBetween(&r));
    AirwayBlock out;
    ASSERT_EQ(manager.GetAirwaySegment(&out, true), 190);
    EXPECT_STREQ(out.waypoints[189].name, "P199");

    // Waypoints past the 200 the block holds cannot be entry or exit.
    r = Request("LONG", "P220", "P10");
    EXPECT_FALSE(manager.FindAirwayBetween(&r));
    r = Request("LONG", "P210");
    EXPECT_FALSE(manager.FindAirwayWith(&r));
    // A failed search leaves no segment behind: the 190 waypoints found earlier must not be
    // returned again.
    EXPECT_EQ(manager.GetAirwaySegment(&out, true), 0);

    r = Request("LONG", "", "", kRegionEur);
    ASSERT_TRUE(manager.FindAirwayInRegion(&r));
    AirwayBlock block;
    manager.GetAirwayData(&block);
    // A search by region needs no particular waypoint, so it succeeds with the first 200 of the
    // 250.
    EXPECT_EQ(block.lastIndex, 199);
    EXPECT_EQ(manager.GetNumberOfStoredWayPoints(), 200);
}

class AirwayIntercepts : public ::testing::Test {
protected:
    // The result is zeroed before each search, so a value checked afterwards cannot stem from an
    // earlier one. The manager is not renewed: a reference position set once in a test applies to
    // all later calls.
    bool Find(const std::string& file, const char* first, const char* second, int32_t region) {
        WriteFile(dir.File("awyintercept.dat"), file);
        path = dir.File("awyintercept.dat");
        InterceptRequest r{};
        r.path = path.c_str();
        std::strcpy(r.airway, first);
        std::strcpy(r.airway2, second);
        r.region = region;
        r.result = &result;
        std::memset(&result, 0, sizeof(result));
        return manager.FindIntercept(&r);
    }

    // One line with n candidates C0, C1 and so on, one degree of latitude apart from 50.0. Five
    // leading fields and three per candidate make 5 + 3n fields, 35 for ten.
    static std::string Candidates(int n) {
        std::string line = "UL9|EUR|" + std::to_string(n) + "|A1|EUR";
        for (int i = 0; i < n; ++i) line += "|C" + std::to_string(i) + "|" + std::to_string(50.0 + i) + "|0.0";
        return line + "\n";
    }

    TempDir dir;
    std::string path;
    FixRecord result;
    AirwaysInterceptManager manager;
};

TEST_F(AirwayIntercepts, FormatsOfTheInterceptFile) {
    const std::string body = ";comment\nUL9|EUR|2|A1|EUR|CCC|52.0|0.0|PPP|50.0|5.0\n";
    // Without a reference position format 2 lines are read like format 1.
    ASSERT_TRUE(Find("Version = 2\n" + body, "UL 9", "A1", kRegionEur));
    EXPECT_EQ(manager.GetFormat(), 2);
    EXPECT_STREQ(result.name, "CCC");
    EXPECT_DOUBLE_EQ(result.latitude, 52.0);

    // Version=12 is taken as format 1, whereas Version=3 is refused. The pair of airways matches
    // only in the order the line gives, so A1 before UL9 finds nothing.
    ASSERT_TRUE(Find("Version=12\n" + body, "UL9", "A1", kRegionEur));
    EXPECT_EQ(manager.GetFormat(), 1);
    EXPECT_FALSE(Find("Version=3\n" + body, "UL9", "A1", kRegionEur));
    EXPECT_FALSE(Find("Version=1\n" + body, "A1", "UL9", kRegionEur));

    // With a reference the nearest candidate wins.
    manager.SetReferencePositions(50.2, 5.0);
    ASSERT_TRUE(Find("Version=2\n" + body, "UL9", "A1", kRegionEur));
    EXPECT_STREQ(result.name, "PPP");
    EXPECT_FALSE(Find("Version=2\n" + body, "UL9", "A1", kRegionSam));
    // 12 fields hold no candidate; 35 hold ten.
    EXPECT_FALSE(Find("Version=2\nUL9|EUR|1|A1|EUR|X|1|2|Y|3|4|5\n", "UL9", "A1", kRegionEur));
    // C9 is at 59.0, 0.1 degrees away, and C8 at 58.0, 0.9 away. Only a search that reaches the
    // tenth and last candidate gets this right.
    manager.SetReferencePositions(58.9, 0.0);
    ASSERT_TRUE(Find("Version=2\n" + Candidates(10), "UL9", "A1", kRegionEur));
    EXPECT_STREQ(result.name, "C9");
    EXPECT_FALSE(Find("Version=2\n", "UL9", "A1", kRegionEur));
}

// The points must fit the block's fixed waypoint array, as nothing here checks the size. An empty
// list would give a last index of -1.
AirwayBlock Block(const std::vector<std::pair<double, double>>& points) {  // {latitude, longitude}
    AirwayBlock b;
    std::memset(&b, 0, sizeof(b));
    b.lastIndex = static_cast<int32_t>(points.size()) - 1;
    for (size_t i = 0; i < points.size(); ++i) {
        b.waypoints[i].latitude = points[i].first;
        b.waypoints[i].longitude = points[i].second;
        std::snprintf(b.waypoints[i].name, sizeof(b.waypoints[i].name), "W%zu", i);
    }
    return b;
}

TEST(AirwayCrossings, LegsIntersectInsideBothLegs) {
    AirwaysInterceptManager m;
    AirwayCrossing c;
    // A north-south leg across an east-west one.
    ASSERT_TRUE(m.FindCrossing(Block({{49.0, 0.0}, {50.0, 0.0}, {52.0, 0.0}}), Block({{51.0, -1.0}, {51.0, 1.0}})));
    m.GetResult(&c);
    EXPECT_NEAR(c.latitude, 51.0, 1e-9);
    EXPECT_NEAR(c.longitude, 0.0, 1e-9);
    EXPECT_EQ(c.points[0].position, 1);
    EXPECT_STREQ(c.points[1].name, "W2");

    // Legs across the date line.
    ASSERT_TRUE(m.FindCrossing(Block({{10.0, 179.0}, {12.0, -179.0}}), Block({{11.0, 178.0}, {11.0, -178.0}})));
    EXPECT_NEAR(m.GetCrossingLatitude(), 11.0, 1e-9);
    EXPECT_NEAR(std::fabs(m.GetCrossingLongitude()), 180.0, 1e-9);

    // Only when extended, or touching at an end: no crossing.
    EXPECT_FALSE(m.FindCrossing(Block({{50.0, 0.0}, {51.0, 0.0}}), Block({{52.0, -1.0}, {52.0, 1.0}})));
    EXPECT_FALSE(m.FindCrossing(Block({{50.0, 0.0}, {51.0, 0.0}}), Block({{51.0, 0.0}, {51.0, 1.0}})));
    EXPECT_FALSE(m.FindCrossing(Block({{50.0, 0.0}, {51.0, 0.0}}), Block({{50.0, 1.0}, {51.0, 1.0}})));
}

}  // namespace
