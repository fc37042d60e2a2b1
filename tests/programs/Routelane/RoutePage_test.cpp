// Routelane's route page from real route files: the centre entry, the
// polyline without off-map points, one marker per entry, the escaped titles,
// and the route files that give no page.
#include "RoutePage.h"

#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Entry i lies at latitude 50.5 + i and longitude 1.25, since 30 and 15 are minutes. The extra
// lines follow the generated entries and so take the next indexes.
std::string RouteText(int entries, const std::string& extra = "") {
    std::string text = "<Start Of Flight Plan>\nVersion=1\nOrigin=EGLL\nDestination=LFPG\n";
    for (int i = 0; i < entries; ++i)
        text += "Name=WPT" + std::to_string(i) + "|Index=130000|Lat=N" + std::to_string(50 + i) + " 30 00|Long=E001 15 00\n";
    return text + extra;
}

// The search resumes one character after each hit, so overlapping matches count as well.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class RoutePageTest : public ::testing::Test {
protected:
    std::string Page() const { return RoutePage::PagePath(dir_.Path()); }
    TempDir dir_;
};

TEST_F(RoutePageTest, CentredOnTheMiddleEntryWithAMarkerEach) {
    struct Case {
        int entries;
        const char* centre;
    };
    // The centre is entry n / 2 in whole numbers: 5 gives entry 2 at 52.5, 1 gives entry 0 at
    // 50.5, and 4 gives entry 2 again. The same route file and page are overwritten in each round.
    for (const Case c : {Case{5, "52.500000"}, Case{1, "50.500000"}, Case{4, "52.500000"}}) {
        SCOPED_TRACE(c.entries);
        WriteFile(dir_.File("A_B_C.Flp"), RouteText(c.entries));
        std::string error;
        int n = 0;
        ASSERT_TRUE(RoutePage::Write(dir_.File("A_B_C.Flp"), Page(), "http://127.0.0.1:1", &error, &n)) << error;
        EXPECT_EQ(n, c.entries);
        const std::string page = ReadFile(Page());
        EXPECT_NE(page.find(std::string("LatLng(") + c.centre + ",1.250000)"), std::string::npos);
        EXPECT_EQ(Count(page, "new google.maps.Marker("), c.entries);
        EXPECT_NE(page.find("http://127.0.0.1:1"), std::string::npos);
    }
}

TEST_F(RoutePageTest, OffMapEntryHasAMarkerButNoPolylinePointAndTitlesAreEscaped) {
    // The file has four entries: WPT0, WPT1, ZERO at exactly 0, 0, which counts as off the map,
    // and one whose title holds a quote and the start of a closing tag.
    WriteFile(dir_.File("r.Flp"), RouteText(2, "Name=ZERO|Index=130000|Lat=N00 00 00|Long=E000 00 00\n"
                                               "Name=a\"</b|Index=130000|Lat=N10 00 00|Long=E010 00 00\n"));
    std::string error;
    ASSERT_TRUE(RoutePage::Write(dir_.File("r.Flp"), Page(), "http://x", &error)) << error;
    const std::string page = ReadFile(Page());
    EXPECT_EQ(Count(page, "new google.maps.Marker("), 4);
    // A second hit would mean that ZERO had also become a point of the polyline, drawing the route
    // through 0, 0.
    EXPECT_EQ(Count(page, "LatLng(0.000000,0.000000)"), 1);  // the marker only
    // Copied raw, the quote would end the script's string early and break the page.
    EXPECT_EQ(page.find("a\"</b"), std::string::npos);
}

TEST_F(RoutePageTest, NoPageWithoutARoute) {
    struct Case {
        const char* what;
        const char* text;  // null: no file
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"no entries", "<Start Of Flight Plan>\nVersion=1\nOrigin=EGLL\nDestination=LFPG\n"},
        {"binary", "\x01\x02\xff\xfe\n\x00\x10garbage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Page and route file are removed first, so that nothing left by an earlier case can pass
        // for this one's result. Only then does an empty read at the end show that the failed call
        // wrote no page.
        std::remove(Page().c_str());
        const std::string route = dir_.File("x.Flp");
        std::remove(route.c_str());
        if (c.text) WriteFile(route, c.text);
        // Declared inside the loop, so each case has to set its own error text.
        std::string error;
        EXPECT_FALSE(RoutePage::Write(route, Page(), "http://x", &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(ReadFile(Page()).empty());
    }
}

TEST_F(RoutePageTest, UnwritableLogFolderGivesTheFileText) {
    // The route itself is good, with three entries, so the failure can come only from the page's
    // folder, which does not exist and is not created by the call.
    WriteFile(dir_.File("r.Flp"), RouteText(3));
    std::string error;
    EXPECT_FALSE(RoutePage::Write(dir_.File("r.Flp"), dir_.File("missing/Route.html"), "http://x", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
