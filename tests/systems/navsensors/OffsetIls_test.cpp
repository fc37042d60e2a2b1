/*
 * Checks the lookups of a table of offset ILS entries that is filled on construction, and the
 * selection the same object keeps. A lookup gives an entry's code or -1, and that code is what
 * selection and data retrieval take. Each test builds its own table, so a selection cannot carry
 * over.
 */
#include "OffsetIls.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(OffsetIlsTable, FindsEntriesByFrequencyIdentAndNameWithinRange) {
    OffsetIls table;
    const struct {
        const char* what;
        double latitude, longitude, frequency;
        int32_t code;
    } byFrequency[] = {
        {"near Innsbruck", 47.26, 11.35, 109.7, 100003},
        {"near the test entry", 42.27, 11.46, 109.7, 100004},
        {"frequency within 0.001", 47.26, 11.35, 111.1005, 100002},
        {"another frequency", 47.26, 11.35, 109.9, -1},
        {"far from every threshold", 10.0, 10.0, 109.7, -1},
    };
    // 109.7 belongs to two entries about 5 degrees of latitude apart, so the position decides
    // between 100003 and 100004. 111.1005 is 0.0005 from the stored 111.1 and still matches.
    for (const auto& c : byFrequency)
        EXPECT_EQ(table.FindByFrequency(c.latitude, c.longitude, c.frequency), c.code) << c.what;

    EXPECT_EQ(table.FindByIdent(35.6, 139.8, "IKL"), 100001);
    EXPECT_EQ(table.FindByIdent(35.6, 139.8, " I K L "), 100001);
    EXPECT_EQ(table.FindByIdent(0.0, 0.0, "IKL"), -1);
    // 100,000 m or more from the threshold is out of range.
    const double north = 35.567299 + 100000.5 / 6378137.0 * 57.29577951308232;
    // 100000.5 m along the meridian is about 0.898 degrees of latitude, half a metre past the
    // limit.
    EXPECT_EQ(table.FindByIdent(north, 139.776882, "IKL"), -1);

    RunwayRecord r;
    std::memset(&r, 0, sizeof(r));
    std::strcpy(r.airport, "RJTT");
    std::strcpy(r.runway, "22");
    std::strcpy(r.ilsIdent, "IKL");
    EXPECT_EQ(table.FindByName(r), 100001);
    std::strcpy(r.runway, "34");
    EXPECT_EQ(table.FindByName(r), -1);

    EXPECT_EQ(table.GetDistance(7, 0.0, 0.0), 1000000.0);
    EXPECT_NEAR(table.GetDistance(1, 47.26158, 11.356786), 0.0, 1e-6);
}

TEST(OffsetIlsTable, SelectsOnlyTheFirstThreeEntries) {
    OffsetIls table;
    OffsetIlsEntry current;
    table.GetCurrent(&current);
    EXPECT_EQ(current.code, 0);

    RunwayRecord r;
    ASSERT_TRUE(table.GetIlsData(100002, &r));
    EXPECT_STREQ(r.airport, "LOWI");
    EXPECT_STREQ(r.runway, "26");
    EXPECT_STREQ(r.ilsIdent, "IOEV");
    EXPECT_DOUBLE_EQ(r.ilsFrequency, 111.1);
    EXPECT_DOUBLE_EQ(r.glideSlope, 3.77);
    EXPECT_EQ(table.GetStatus(), 0);
    table.GetCurrent(&current);
    EXPECT_DOUBLE_EQ(current.localiser.latitude, 47.258589);
    EXPECT_DOUBLE_EQ(current.localiser.longitude, 11.340747);

    // 100004 can be found by frequency but not selected; the refusal sets status 2, where the
    // success above left 0.
    EXPECT_FALSE(table.Select(100004));
    EXPECT_EQ(table.GetStatus(), 2);
    EXPECT_FALSE(table.GetIlsData(5, &r));
    table.GetCurrent(&current);
    EXPECT_EQ(current.code, 100002);  // a refused code keeps the last selection
}

}  // namespace
