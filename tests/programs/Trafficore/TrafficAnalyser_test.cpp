// The traffic analyser: its box and its edges, the 180th meridian, the
// recorded ids, the 49 aircraft it hands out, and lines that give no record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TrafficAnalyser.h"

namespace {
// Feeds the traffic analyser with text lines and checks which become records and what they hold.
// Line builds a complete line of ten fields split by bars, and Add passes it on and returns the
// analyser's count. SetPosition places the box before lines are added, since a line is judged
// against it on arrival. GetAircraftInView then hands the kept records out and leaves the table
// empty.
std::string Line(const char* sign, const char* id, double lat, double lon, double alt = 1000.0) {
    char text[256];
    std::snprintf(text, sizeof text, "%s|%s|42|%.6f|%.6f|6.5|%.1f|8.5|210.0|-2.5", sign, id, lat, lon, alt);
    return text;
}

// The line is taken by value, so AddRecord gets a writable buffer and the caller's text stays as
// it was.
int Add(TrafficAnalyser& a, std::string line) { return a.AddRecord(line.data()); }

TEST(TrafficAnalyser, KeepsAircraftInsideTheBoxEdgesIncluded) {
    struct Case {
        double refLat, refLon, lat, lon;
        bool kept;
    } cases[] = {
        {51.0, 0.0, 51.6, 0.0, true},        // the top edge
        {51.0, 0.0, 51.61, 0.0, false},
        {51.0, 0.0, 50.4, 0.0, true},        // the bottom edge
        {51.0, 0.0, 51.0, 0.6, true},
        {51.0, 0.0, 51.0, -0.61, false},
        {10.0, 179.8, 10.0, 179.99, true},   // the right edge is clamped at 180 E
        {10.0, 179.8, 10.0, -179.9, false},  // no wrap round the meridian
        {89.8, 0.0, 90.0, 0.0, true},        // the top clamped at the pole
    };
    // IsInViewBox and AddRecord must agree on each case. A new analyser each time keeps the count
    // at 0 or 1.
    for (const Case& c : cases) {
        TrafficAnalyser a;
        a.SetPosition(c.refLat, c.refLon);
        EXPECT_EQ(a.IsInViewBox(c.lat, c.lon), c.kept) << c.lat << " " << c.lon;
        EXPECT_EQ(Add(a, Line("T", "1", c.lat, c.lon)), c.kept ? 1 : 0) << c.lat << " " << c.lon;
    }
    // The box is held in degrees from the south pole and from 180 W, 0.6 to each side: 179.8 + 180
    // - 0.6 = 359.2 on the left, while 360.4 on the right is cut to 360. In this measure -179.9 is
    // 0.1, far outside.
    TrafficAnalyser a;
    a.SetPosition(10.0, 179.8);
    double top, left, bottom, right;
    a.GetViewBox(top, left, bottom, right);
    EXPECT_DOUBLE_EQ(right, 360.0);
    EXPECT_NEAR(left, 359.2, 1e-9);
    EXPECT_NEAR(top, 100.6, 1e-9);
    EXPECT_NEAR(bottom, 99.4, 1e-9);
}

TEST(TrafficAnalyser, RecordCarriesEveryFieldWhereTheTcasReadsIt) {
    TrafficAnalyser a;
    a.SetPosition(53.35, -2.27);
    // The first id comes in quotation marks, which must not spoil the number; the second has a G,
    // which is no hex digit, and must give -1.
    ASSERT_EQ(Add(a, Line("BAW123456789", "\"4CA123\"", 53.4, -2.3, 3000.0)), 1);
    ASSERT_EQ(Add(a, Line("EZY1", "4CA12G", 53.4, -2.3)), 2);
    TrafficRecord out[2];
    ASSERT_EQ(a.GetAircraftInView(150, out), 2);
    EXPECT_STREQ(out[0].callSign, "BAW12345");  // eight characters
    EXPECT_EQ(out[0].callSign[9], 0);
    EXPECT_EQ(out[0].id, 0x4CA123u);
    EXPECT_EQ(static_cast<std::int32_t>(out[1].id), -1);
    EXPECT_EQ(out[0].updateCounter, 42);
    EXPECT_DOUBLE_EQ(out[0].latitude, 53.4);
    // The sixth field goes to altitudeCopy and the seventh to altitude. Their values differ (6.5
    // and 3000), so a swap would show.
    EXPECT_DOUBLE_EQ(out[0].longitude, -2.3);
    EXPECT_DOUBLE_EQ(out[0].altitudeCopy, 6.5);
    EXPECT_DOUBLE_EQ(out[0].altitude, 3000.0);
    EXPECT_DOUBLE_EQ(out[0].spare56, 8.5);
    EXPECT_DOUBLE_EQ(out[0].speed, 210.0);
    EXPECT_DOUBLE_EQ(out[0].verticalSpeed, -2.5);
    // Handing out empties the table.
    EXPECT_EQ(a.GetCount(), 0);
}

TEST(TrafficAnalyser, HandsOutFortyNineOfSixty) {
    TrafficAnalyser a;
    a.SetPosition(51.0, 0.0);
    // The longitudes reach only 0.059, so all sixty lie inside the box and the limit of 49 alone
    // holds some back. The first ones added are handed out, T0 to T48.
    for (int i = 0; i < 60; ++i) Add(a, Line(("T" + std::to_string(i)).c_str(), "1", 51.0, 0.001 * i));
    TrafficRecord out[150];
    EXPECT_EQ(a.GetAircraftInView(150, out), 49);
    EXPECT_STREQ(out[48].callSign, "T48");
}

TEST(TrafficAnalyser, LinesWithoutEveryFieldOrAPositionGiveNoRecord) {
    const char* lines[] = {
        "just a line",
        "A|1",
        "A|1|2|51.0|0.0",
        "A|1|2|51.0|0.0|6|7|8|9",  // nine fields
        "A|1|2|nan|0.0|6|7|8|9|10",
        "A|1|2|51.0|inf|6|7|8|9|10",
        "A|1|2|north|0.0|6|7|8|9|10",
        "A|1|2|51.0|0.0|6|high|8|9|10",
        "A|1|x|51.0|0.0|6|7|8|fast|10",
        "",
    };
    for (const char* line : lines) {
        TrafficAnalyser a;
        // Around 0 N 0 E, where a text read as 0 would put an aircraft.
        a.SetPosition(0.0, 0.0);
        // A count of 0 is weak proof for the lines at latitude 51, which lie outside this box
        // anyway. For them it is the refusal text that shows the line itself was turned down.
        EXPECT_EQ(Add(a, line), 0) << line;
        EXPECT_NE(a.GetRefusal(), nullptr) << line;
    }
    TrafficAnalyser a;
    Add(a, Line("T", "1", 10.0, 10.0));
    EXPECT_EQ(a.GetRefusal(), nullptr) << "out of the box, but an aircraft line";
}

TEST(TrafficAnalyser, HexTextOfTheRecording) {
    struct Case {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"4CA123", 0x4CA123}, {"0x1f", 0x1F}, {"", 0}, {"4CA12G", -1}, {"12345678901234567890", -1},
        {"FFFFFFFFFFFFFFFF", -1},  // sixteen digits fill the word
    };
    // Text that is not a hex number gives -1, but empty text gives 0. Sixteen F digits set all 64
    // bits, which is also -1 in a signed word, so the result cannot be told from a failure.
    for (const Case& c : cases) EXPECT_EQ(TrafficAnalyser::HexTextToNumber(c.text), c.value) << c.text;
    EXPECT_EQ(TrafficAnalyser::HexTextToNumber(nullptr), 0);
}

}  // namespace
