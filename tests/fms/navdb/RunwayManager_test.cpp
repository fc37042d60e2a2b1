/*
 * Loads small runway files from a temporary directory and checks what the table returns.
 * RunwayManager objects share one table, so the fixture clears it before loading the sample lines
 * and again after each test. The tests go from reading, through lookups by airport, ILS ident,
 * frequency and key, to pairing a runway end with its opposite. Slot numbers in the expectations
 * follow the order of the accepted lines, so adding or moving a sample line shifts them. The last
 * test works without the fixture because it starts from a file that does not exist.
 */
#include "RunwayManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestSupport.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// Two airports with parallels, a centre runway and a runway 29R listed before
// 09R, to show numbers are not matched as text.
const char kRunways[] =
    "header line\n"
    "; comment\n"
    "EGLL,27L,ILL,3902,110.30,271.4,51.4648,-0.4342,24,3.0\r\n"
    "EGLL,27L,,3902,110.30,271.4,51.4648,-0.4342,24,3.0\n"
    "EGLL,29R, ,1000,0,290,51.40,-0.40,24,0\n"
    "EGLL,09R,IBB,3902,109.50,89.7,51.4648,-0.4869,24,3.0\n"
    "EGLL,09L,IAA,3901,110.305,89.7,51.4775,-0.4896,25,3.0\n"
    "EGLL,27R,IRR,3901,110.31,269.7,51.4777,-0.4333,25,3.0\n"
    "EGLL,10,,X\n"
    "EHAM, 18C ,ZWA,3300,109.50,183.2,52.3314,4.7401,-3,3.0\n"
    "EHAM,36C,MSA,3300,108.75,3.2,52.3017,4.7374,-3,3.0\n"
    "EHAM,18L, ,3400,0,183.2,52.3213,4.7802,-3,0\n"
    "EHAM,36R,ABA,3400,111.95,3.2,52.2908,4.7774,-3,2.95\n"
    "EHAM,01,,bad\n"
    "EHAM,09, ,3450,0,400,52.3166,4.7463,-3,0\n"
    "EHAM,27, ,3450,0,360,52.3184,4.7969,-3,0\n"
    "EDDF,18, ,4000,0,180,50.0342,8.5259,108,0\n"
    "EDDF,36, ,4000,0,0,49.9984,8.5261,108,0\n"
    "EDDX,9, ,1000,0,90,50.0,9.0,100,0\n"
    "EDDX,27, ,1000,0,270,50.0,9.1,100,0\n"
    "EGXX,01, ,900,0,10,55.0,-2.0,0,0\n"
    "EGXX,10, ,900,0,100,55.0,-2.0,0,0\n"
    "EGXX,31, ,900,0,310,55.0,-2.0,0,0\n"
    "EGXX,13, ,900,0,130,95.0,-2.0,0,0\n";

// Sample fields in order: airport, runway, ILS ident, length, ILS frequency, heading, latitude,
// longitude, elevation, glide slope. Rejected lines take no slot: the second 27L line is refused,
// so 29R gets slot 2 and 09R slot 3.
class RunwayDatabase : public ::testing::Test {
protected:
    // Clearing comes first so that rows left by another test cannot mix with these. A failed load
    // is fatal here, so the test body is not run on an empty table.
    void SetUp() override {
        manager.ClearDataBase();
        WriteFile(dir.File("KtRnwy.Dat"), kRunways);
        ASSERT_TRUE(manager.ReadDataBase(dir.File("KtRnwy.Dat").c_str()));
    }
    void TearDown() override { manager.ClearDataBase(); }

    // Turns a slot into airport plus runway, such as "EGLL27L" for slot 1. An index that
    // GetRunwayRecord refuses becomes "none", so a failed search can be compared like any other
    // result.
    std::string Runway(int i) {
        RunwayRecord r;
        return manager.GetRunwayRecord(i, &r) ? std::string(r.airport) + r.runway : "none";
    }

    TempDir dir;
    RunwayManager manager;
};

TEST_F(RunwayDatabase, ReadsTheDataLines) {
    // 18 accepted ends in slots 1..18; slot 0 is the reserved "none" record.
    EXPECT_EQ(manager.GetNumberOfRunways(), 19);
    EXPECT_EQ(manager.GetNumberOfBadLines(), 4);  // empty ILS field, two short lines, latitude 95
    // The rejected text is kept without its line ending.
    EXPECT_STREQ(manager.GetLastBadLine(), "EGXX,13, ,900,0,130,95.0,-2.0,0,0");
    RunwayRecord r;
    ASSERT_TRUE(manager.GetRunwayRecord(1, &r));
    EXPECT_STREQ(r.airport, "EGLL");
    EXPECT_STREQ(r.runway, "27L");
    EXPECT_STREQ(r.ilsIdent, "ILL");
    EXPECT_DOUBLE_EQ(r.length, 3902.0);
    EXPECT_DOUBLE_EQ(r.ilsFrequency, 110.30);
    EXPECT_DOUBLE_EQ(r.heading, 271.4);
    EXPECT_DOUBLE_EQ(r.glideSlope, 3.0);
    EXPECT_DOUBLE_EQ(r.latitude, 51.4648);
    EXPECT_DOUBLE_EQ(r.longitude, -0.4342);
    EXPECT_DOUBLE_EQ(r.elevation, 24.0);
    ASSERT_TRUE(manager.GetRunwayRecord(2, &r));
    EXPECT_STREQ(r.ilsIdent, "");  // a blank field is an empty ident
    // Slot 0 and slot 19, one past the last record, are both refused.
    EXPECT_FALSE(manager.GetRunwayRecord(0, &r));
    EXPECT_FALSE(manager.GetRunwayRecord(19, &r));
    EXPECT_EQ(Runway(6), "EHAM18C");  // blanks removed
}

// Slot 10 is EHAM 09 with heading 400: it is stored and counted, but searches pass over it. Of the
// six EHAM ends, 18C, 36C, 18L, 36R and 27 remain.
TEST_F(RunwayDatabase, SearchesSkipInvalidHeadings) {
    int found[10];
    EXPECT_EQ(manager.FindRunways("EHAM", found, 10), 5);  // the heading-400 end is left out
    EXPECT_FALSE(manager.IsValidRunway(10));
    EXPECT_TRUE(manager.IsValidRunway(11));  // heading 360
    // Part of an ident is enough to match.
    EXPECT_EQ(manager.FindRunways("EH", found, 10), 5);
    // The last argument caps the result: EGLL has five ends, but only two fit.
    EXPECT_EQ(manager.FindRunways("EGLL", found, 2), 2);
    // Blanks in the searched ident are ignored, so "M SA" finds MSA.
    EXPECT_EQ(manager.FindRunwaysByIlsIdent("M SA", found, 10), 1);
    EXPECT_EQ(Runway(found[0]), "EHAM36C");

    // Within 0.01 MHz: 110.30 and 110.305, not 110.31.
    ASSERT_EQ(manager.FindRunwaysByFrequency(110.3, found, 10), 2);
    EXPECT_EQ(Runway(found[0]), "EGLL27L");
    EXPECT_EQ(Runway(found[1]), "EGLL09L");
    EXPECT_EQ(manager.FindRunwaysByFrequency(110.3, found, 1), 1);
    EXPECT_EQ(found[0], 1);
    // EGLL 09R and EHAM 18C both use 109.50; the position, longitude first, leaves only the one
    // nearby. The plain frequency search below returns both.
    EXPECT_EQ(manager.FindRunwaysByFrequencyNear(109.5, found, 10, LonLat{4.7, 52.3}), 1);
    EXPECT_EQ(Runway(found[0]), "EHAM18C");
    EXPECT_EQ(manager.FindRunwaysByFrequency(109.5, found, 10), 2);
}

// A missing leading zero on either side makes no difference: "EGXX1" finds 01 and "EDDX09" finds
// the end stored as "9". A key with no runway part gives the first end of the airport, while a
// letter that no end carries, as in 27C, gives nothing.
TEST_F(RunwayDatabase, FindsRunwaysByKeyWithNumbersComparedAsNumbers) {
    const struct {
        const char* key;
        const char* found;
    } cases[] = {
        {"EGLL09", "EGLL09R"},  // no letter: the first 09 in file order
        {"EGLL09L", "EGLL09L"}, {"EGLL9R", "EGLL09R"},  // not 29R
        {"EGLL27R", "EGLL27R"}, {"EGLL27C", "none"},    {"EGXX1", "EGXX01"},  // not 10 or 31
        {"EGXX10", "EGXX10"},   {"EHAM18C", "EHAM18C"}, {"EDDX09", "EDDX9"},  {"EGLL", "EGLL27L"},
        {"XXXX09", "none"},     {"", "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(Runway(manager.FindRunway(c.key)), c.found) << c.key;
}

TEST_F(RunwayDatabase, OppositeEndsAndReciprocals) {
    const struct {
        int n;
        const char* text;
    } reciprocals[] = {{0, "18"}, {18, "36"}, {19, "01"}, {27, "09"}, {36, "18"}};
    // Numbers up to 18 gain 18 and larger ones lose 18, with the text padded to two digits: 0
    // gives 18, 18 gives 36, 19 gives 01. Values outside 0 to 36 give a null pointer.
    for (const auto& r : reciprocals) EXPECT_STREQ(RunwayManager::GetReciprocalRunwayNumber(r.n), r.text) << r.n;
    EXPECT_EQ(RunwayManager::GetReciprocalRunwayNumber(37), nullptr);
    EXPECT_EQ(RunwayManager::GetReciprocalRunwayNumber(-1), nullptr);

    const struct {
        const char* key;
        const char* second;
    } ends[] = {
        {"EGLL27L", "EGLL09R"}, {"EGLL09L", "EGLL27R"}, {"EDDF18", "EDDF36"},
        {"EHAM18C", "EHAM36C"},  // the centre letter is kept
        {"EDDX9", "EDDX27"},
    };
    // L and R swap at the other end, so 27L pairs with 09R, while C and no letter stay as they
    // are.
    for (const auto& e : ends) {
        RunwayEnds out;
        ASSERT_TRUE(manager.GetRunwayEnds(e.key, &out)) << e.key;
        EXPECT_EQ(Runway(out.secondIndex), e.second) << e.key;
        EXPECT_EQ(Runway(out.firstIndex).substr(0, 4), std::string(e.key).substr(0, 4));
    }
    RunwayEnds out;
    ASSERT_TRUE(manager.GetRunwayEnds("EDDF18", &out));
    // The bearing is worked out from the two positions, not copied from the record: the stored
    // heading is 180, but the far end lies 0.0002 degrees further east, which gives about 179.8.
    EXPECT_NEAR(out.bearing, 179.8, 0.05);
    EXPECT_DOUBLE_EQ(out.firstElevation, 108.0);
    EXPECT_DOUBLE_EQ(out.second.latitude, 49.9984);
    EXPECT_FALSE(manager.GetRunwayEnds("EGXX01", &out));  // no 19

    RunwayRecord r, opposite;
    ASSERT_TRUE(manager.GetRunwayRecord(6, &r));  // EHAM 18C
    ASSERT_TRUE(manager.FindOppositeRunwayEnd(r, &opposite));
    EXPECT_STREQ(opposite.runway, "36C");
    ASSERT_TRUE(manager.GetRunwayRecord(14, &r));  // EDDX 9
    ASSERT_TRUE(manager.FindOppositeRunwayEnd(r, &opposite));
    EXPECT_STREQ(opposite.runway, "27");
    // The first record of the file (slot 1) is found like any other.
    ASSERT_TRUE(manager.GetRunwayRecord(3, &r));  // EGLL 09R
    ASSERT_TRUE(manager.FindOppositeRunwayEnd(r, &opposite));
    EXPECT_STREQ(opposite.runway, "27L");
    EXPECT_DOUBLE_EQ(manager.GetRunwayLatitudeByAirport("EGLL"), 51.4648);
    EXPECT_DOUBLE_EQ(manager.GetRunwayLongitudeByAirport("EGLL"), -0.4342);
    EXPECT_DOUBLE_EQ(manager.GetRunwayElevationByAirport("EDDF"), 108.0);
    EXPECT_EQ(manager.FindFirstRunwayOfAirport("EGLL"), 1);
    // With a table loaded, an unknown airport gives 0, the reserved slot, and its latitude reads
    // -99.
    EXPECT_EQ(manager.FindFirstRunwayOfAirport("LFPG"), 0);
    EXPECT_DOUBLE_EQ(manager.GetRunwayLatitudeByAirport("LFPG"), -99.0);
    // Here r is still EGLL 09R at longitude -0.4869. The first point is about 29 km away and the
    // second about 77 km, one on each side of the limit.
    EXPECT_TRUE(manager.IsRunwayWithin70km(r, LonLat{-0.9, 51.5}));
    EXPECT_FALSE(manager.IsRunwayWithin70km(r, LonLat{-1.6, 51.5}));
}

// Covers both ends of the size range: no file at all, then more lines than the table can hold.
TEST(RunwayDatabaseLimits, FailsByNameAndCutsAFullFile) {
    RunwayManager manager;
    manager.ClearDataBase();
    TempDir dir;
    EXPECT_FALSE(manager.ReadDataBase(dir.File("KtRnwy.Dat").c_str()));
    EXPECT_NE(std::string(manager.GetErrorText()).find("RunwayManager::ReadDataBase"), std::string::npos);
    EXPECT_NE(std::string(manager.GetErrorText()).find("KtRnwy.Dat"), std::string::npos);
    // Without a loaded table the searches return -1, which differs from the 0 for an airport that
    // is not in a loaded table.
    EXPECT_EQ(manager.FindFirstRunwayOfAirport("EGLL"), -1);
    EXPECT_EQ(manager.FindRunway("EGLL27L"), -1);

    std::string text = "h\n";
    // The line number goes into the frequency field, so each stored row can be traced back to its
    // line.
    for (int i = 0; i < 40500; ++i) text += "A" + std::to_string(i % 9000) + ",09, ,100," + std::to_string(i) + ",90,10,10,0,0\n";
    WriteFile(dir.File("KtRnwy.Dat"), text);
    ASSERT_TRUE(manager.ReadDataBase(dir.File("KtRnwy.Dat").c_str()));
    // An overfull file still loads successfully: the table fills up, and the surplus lines are
    // counted as dropped rather than bad.
    EXPECT_EQ(manager.GetNumberOfRunways(), RunwayManager::kTableSlots);
    EXPECT_TRUE(manager.IsTableFull());
    EXPECT_EQ(manager.GetNumberOfDroppedLines(), 40500 - RunwayManager::kMaxRunways);
    EXPECT_DOUBLE_EQ(manager.GetIlsFrequency(RunwayManager::kMaxRunways), RunwayManager::kMaxRunways - 1);
    manager.ClearDataBase();
}

}  // namespace
