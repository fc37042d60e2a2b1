// The maps dialog's two pages: what they hold, and how a real browser shows
// them with a small local map script in place of the web service.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "GoogleMapPlot.h"
#include "HeadlessBrowser.h"
#include "MainIniFields.h"
#include "MapPages.h"
#include "Picture.h"
#include "TestSupport.h"

namespace {
using testsupport::TempDir;

// Owns a zeroed generic block: the trailing parentheses clear the array, its double elements give
// the alignment the block's fields need, and the extra element covers a size that is not a
// multiple of 8.
class Block {
public:
    Block() : words_(new double[GenericBlock::kSize / 8 + 1]()) {}
    void* get() { return words_.get(); }

private:
    std::unique_ptr<double[]> words_;
};

using testsupport::FindChromium;
using testsupport::RunChromium;

// Counts only nearly pure red. An edge pixel blended half and half with white, about 255, 128,
// 128, is left out, so the pixel counts below are lower than the area the line touches.
bool IsRed(draw::Colour c) { return draw::RedOf(c) > 200 && draw::GreenOf(c) < 60 && draw::BlueOf(c) < 60; }

class MapPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetField<double>(block.get(), flight_model_out::kLatitude, 51.47);
        SetField<double>(block.get(), flight_model_out::kLongitude, -0.45);
        // The first double of this area is the altitude that picks the flight page's zoom: 3000
        // lies in the band from 2000 up to 5000, which gives zoom 9.
        SetField<double>(block.get(), GenericBlock::kFlightModelOutputArea, 3000.0);
        // PagePath derives the page's folder from this slot, so the pages land in the temporary
        // directory, where the browser test opens them by name.
        SetTextField(block.get(), PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath), PathSlotArea::kSlot,
                     dir.Path().c_str());
    }
    // Writes one page the way the dialog would and returns the file's text read back from disk, so
    // the checks see what a browser would load.
    std::string Write(const char* page, const std::function<void(GoogleMapPlot&)>& body,
                      const std::string& service = GoogleMapPlot::kDefaultScriptService) {
        std::string error;
        const std::string path = MapPages::PagePath(block.get(), page);
        // EXPECT is used because ASSERT cannot be used in a function that returns a value; after a
        // failure the read below still runs.
        EXPECT_TRUE(MapPages::WritePage(path, service, body, error)) << error;
        return testsupport::ReadFile(path);
    }
    // A ring of the given size whose records hold the points, oldest at the slot.
    void Ring(int size, int oldest, const std::vector<std::pair<double, double>>& points) {
        // Each record is three doubles, longitude first and latitude second, while the points are
        // given latitude first; the third stays 0. With size 5 and oldest 3, five points fill
        // slots 3, 4, 0, 1, 2. More points than the size would overwrite the oldest ones.
        records.assign(3 * size, 0.0);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int slot = (oldest + static_cast<int>(i)) % size;
            records[3 * slot] = points[i].second;
            records[3 * slot + 1] = points[i].first;
        }
        // The track only borrows the vector's storage, so the pointer is set again after every
        // assign, which may have moved it.
        track.Records = records.data();
        track.Size = size;
        track.Oldest = oldest;
        track.Count = static_cast<int>(points.size());
    }

    TempDir dir;
    Block block;
    std::vector<double> records;
    MapTrack track;
};

TEST_F(MapPagesTest, ZoomFollowsTheAltitudeBands) {
    struct Case {
        double altitude;
        int zoom;
    };
    // Each band includes its lower bound: 499.9 is still zoom 11 and 500 is already 10. Negative
    // altitudes fall in the lowest band, and NaN ends at 6, like 10000 and above.
    const Case cases[] = {{-50, 11}, {499.9, 11}, {500, 10}, {1999, 10}, {2000, 9}, {4999, 9}, {5000, 8},
                          {7999, 8}, {8000, 7},   {9999, 7}, {10000, 6}, {std::nan(""), 6}};
    for (const Case& c : cases) EXPECT_EQ(MapPages::Zoom(c.altitude), c.zoom) << c.altitude;
}

TEST_F(MapPagesTest, TheFlightPageRunsTheWrappedTrackOldestFirstAndMarksTheTouchDown) {
    // The ring is full and wrapped: in memory the records begin with 51.3, yet the page must begin
    // with 51.1 from slot 3. The last point equals the aircraft's position from SetUp, which is
    // also the centre.
    Ring(5, 3, {{51.1, -0.1}, {51.2, -0.2}, {51.3, -0.3}, {51.4, -0.4}, {51.47, -0.45}});
    track.TouchDown = true;
    track.TouchDownLatitude = 51.4775;
    track.TouchDownLongitude = -0.4614;
    const std::string page = Write(MapPages::kFlightPage, [&](GoogleMapPlot& p) { MapPages::WriteFlight(p, block.get(), track); });
    EXPECT_NE(page.find("LatLng(51.470000, -0.450000); var myOptions = { zoom: 9,"), std::string::npos);
    EXPECT_NE(page.find("[ new google.maps.LatLng(51.100000,-0.100000),new google.maps.LatLng(51.200000,-0.200000),"
                        "new google.maps.LatLng(51.300000,-0.300000),new google.maps.LatLng(51.400000,-0.400000),"
                        "new google.maps.LatLng(51.470000,-0.450000)]"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("LatLng(51.477500,-0.461400); var marker = new google.maps.Marker({position:myLatlng, map: "
                        "map, title:\"Touch Down\"});"),
              std::string::npos);
    // An empty ring and a touch-down at 0, 0: no points, no marker.
    Ring(5, 0, {});
    // TouchDown stays true, so it is the 0, 0 position alone that suppresses the marker.
    track.TouchDownLatitude = track.TouchDownLongitude = 0.0;
    const std::string empty = Write(MapPages::kFlightPage, [&](GoogleMapPlot& p) { MapPages::WriteFlight(p, block.get(), track); });
    EXPECT_NE(empty.find("[ ]; var flightPath"), std::string::npos);
    EXPECT_EQ(empty.find("Marker"), std::string::npos);
}

TEST_F(MapPagesTest, TheRoutePageIsCentredOnTheMiddleWaypointAndSkipsPointsOffTheMap) {
    struct Waypoint {
        const char* name;
        double latitude, longitude;
    };
    // Three kinds of point are mixed in: ordinary ones, EQUAT at latitude 0.0, and FAR with a
    // longitude beyond 180. FAR has index 2, the middle of five.
    const std::vector<Waypoint> plan = {
        {"EGLL", 51.4775, -0.4614}, {"EQUAT", 0.0, 10.0}, {"FAR", 10.0, 195.0}, {"REDFA", 51.9, 2.1}, {"EHAM", 52.3, 4.76},
    };
    // Answers false for an index outside the plan and leaves the point untouched; otherwise it
    // fills in the whole point.
    const MapPages::WaypointSource source = [&](int i, MapPoint& p) {
        if (i < 0 || i >= static_cast<int>(plan.size())) return false;
        // Clearing the point first keeps nothing from the previous waypoint. The names are shorter
        // than 19 characters, so strncpy also ends them with zeros.
        p = MapPoint{};
        std::strncpy(p.Name, plan[i].name, 19);
        p.Latitude = plan[i].latitude;
        p.Longitude = plan[i].longitude;
        return true;
    };
    const std::string page = Write(MapPages::kRoutePage, [&](GoogleMapPlot& p) { MapPages::WriteRoute(p, 5, source); });
    // The middle waypoint sets the centre even though its longitude keeps it out of the line.
    EXPECT_NE(page.find("LatLng(10.000000, 195.000000); var myOptions = { zoom: 3,"), std::string::npos);
    EXPECT_NE(page.find("[ new google.maps.LatLng(51.477500,-0.461400),new google.maps.LatLng(51.900000,2.100000),"
                        "new google.maps.LatLng(52.300000,4.760000)]"),
              std::string::npos)
        << page;
    // EQUAT gets neither a place in the line nor a marker, unlike FAR, which loses only its place
    // in the line.
    EXPECT_EQ(page.find("EQUAT"), std::string::npos);
    EXPECT_NE(page.find("title:\"FAR\""), std::string::npos);  // off the writer's map, still marked
    // The source could still deliver five points, so the count of 0 alone must keep them out; the
    // centre then falls back to 0, 0.
    const std::string none = Write(MapPages::kRoutePage, [&](GoogleMapPlot& p) { MapPages::WriteRoute(p, 0, source); });
    EXPECT_NE(none.find("LatLng(0.000000, 0.000000)"), std::string::npos);
    EXPECT_NE(none.find("[ ]; var flightPath"), std::string::npos);
    EXPECT_EQ(none.find("Marker"), std::string::npos);
}

TEST_F(MapPagesTest, TheScriptServiceIsASettingAndPagesThatCannotBeWrittenSayWhy) {
    testsupport::WriteFile(dir.File("Z26.ini"), "[WEB_MAP]\nScriptService = http://127.0.0.1:9\n");
    EXPECT_EQ(MapPages::ScriptService(dir.File("Z26.ini").c_str()), "http://127.0.0.1:9");
    // A file without the [WEB_MAP] section and a file that does not exist both give the default
    // service.
    testsupport::WriteFile(dir.File("Other.ini"), "[FILES]\nX = y\n");
    EXPECT_EQ(MapPages::ScriptService(dir.File("Other.ini").c_str()), GoogleMapPlot::kDefaultScriptService);
    EXPECT_EQ(MapPages::ScriptService(dir.File("missing.ini").c_str()), GoogleMapPlot::kDefaultScriptService);
    std::string error;
    // The folder does not exist, so the page cannot be created; the call must return false and
    // fill in the error text.
    EXPECT_FALSE(MapPages::WritePage(dir.File("no/such/folder/page.html"), "x", [](GoogleMapPlot&) {}, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(MapPagesTest, ABrowserDrawsTheTrackToTheAircraftAndShowsTitlesAsText) {
    if (FindChromium().empty()) GTEST_SKIP() << "no chromium";
    // The page asks for its script under maps/api/js below the service address, so the local
    // script has to sit at exactly that path for the page to find it.
    std::filesystem::create_directories(dir.File("service/maps/api"));
    testsupport::WriteFile(dir.File("service/maps/api/js"), testsupport::kLocalMapScript);
    const std::string service = "file://" + dir.File("service");
    SetField<double>(block.get(), GenericBlock::kFlightModelOutputArea, 9000.0);  // zoom 7
    // Only 4 of the 1000 records are filled, from slot 400 on. The others are 0, 0 and would pull
    // the line far off if the count were ignored.
    Ring(1000, 400, {{51.30, -0.90}, {51.36, -0.75}, {51.42, -0.60}, {51.47, -0.45}});
    track.TouchDown = true;
    track.TouchDownLatitude = 51.30;
    track.TouchDownLongitude = -0.90;
    Write(MapPages::kFlightPage, [&](GoogleMapPlot& p) { MapPages::WriteFlight(p, block.get(), track); }, service);
    // The middle name holds a quote and a closing script tag; written raw, the first would end the
    // title's string and the second the script element.
    const std::vector<std::pair<const char*, std::vector<std::pair<double, double>>>> route = {
        {"EGLL", {{51.4775, -0.4614}}}, {"a\"b</script>", {{51.75, 1.2}}}, {"EHAM", {{52.3086, 4.7639}}}};
    const MapPages::WaypointSource source = [&](int i, MapPoint& p) {
        if (i < 0 || i >= static_cast<int>(route.size())) return false;
        p = MapPoint{};
        std::strncpy(p.Name, route[i].first, 19);
        p.Latitude = route[i].second[0].first;
        p.Longitude = route[i].second[0].second;
        return true;
    };
    Write(MapPages::kRoutePage, [&](GoogleMapPlot& p) { MapPages::WriteRoute(p, 3, source); }, service);

    struct Page {
        const char* file;
        const char* picture;
    };
    for (const Page& page : {Page{MapPages::kFlightPage, "webmap-flight.png"}, Page{MapPages::kRoutePage, "webmap-route.png"}}) {
        SCOPED_TRACE(page.file);
        const std::string shot = testsupport::PictureDir() + "/" + page.picture;
        // A picture left by an earlier run must not pass for this one when the browser writes
        // nothing.
        std::filesystem::remove(shot);
        ASSERT_TRUE(RunChromium({"--window-size=640,480", "--screenshot=" + shot, "file://" + dir.File(page.file)},
                                dir.File("chromium.txt")));
        const std::string png = testsupport::ReadFile(shot);
        // The 1 by 1 size is only a start; loading replaces it, as the width check below confirms.
        draw::Picture picture(1, 1);
        ASSERT_TRUE(picture.LoadFromMemory(png.data(), png.size()));
        ASSERT_EQ(picture.Width(), 640);
        // The red line of the polyline.
        int red = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const draw::Colour c = picture.GetPixel(x, y);
                if (IsRed(c)) ++red;
            }
        EXPECT_GT(red, 100);
    }
    // The flight track ends at the aircraft, the centre of the map (the page
    // body's margin of 8 pixels moves the map's middle to 328, 248).
    const std::string png = testsupport::ReadFile(testsupport::PictureDir() + "/webmap-flight.png");
    draw::Picture flight(1, 1);
    ASSERT_TRUE(flight.LoadFromMemory(png.data(), png.size()));
    int nearCentre = 0;
    // The window reaches 8 pixels left of the centre at 328 but only 4 right, because the track
    // comes in from the west, from longitude -0.90 to -0.45.
    for (int y = 244; y <= 252; ++y)
        for (int x = 320; x <= 332; ++x) {
            const draw::Colour c = flight.GetPixel(x, y);
            if (IsRed(c)) ++nearCentre;
        }
    EXPECT_GT(nearCentre, 3);
    int beyond = 0;
    // This box lies up and to the right of the centre. The track arrives from the south-west, so
    // red here would mean that the line ran on past the aircraft.
    for (int y = 180; y <= 244; ++y)
        for (int x = 338; x <= 420; ++x) {
            const draw::Colour c = flight.GetPixel(x, y);
            if (IsRed(c)) ++beyond;
        }
    EXPECT_EQ(beyond, 0);
    // The awkward title is a marker's text, and the page's script ran to its end.
    ASSERT_TRUE(RunChromium({"--dump-dom", "file://" + dir.File(MapPages::kRoutePage)}, dir.File("dom.txt")));
    const std::string dom = testsupport::ReadFile(dir.File("dom.txt"));
    // The browser prints the page's elements as markup again, so the angle brackets of the title
    // appear as entities while the quote stays as it is.
    EXPECT_NE(dom.find("<p class=\"marker\">a\"b&lt;/script&gt;</p>"), std::string::npos) << dom;
    // EHAM is the last waypoint, so its marker shows that the script got past the awkward title
    // before it.
    EXPECT_NE(dom.find("<p class=\"marker\">EHAM</p>"), std::string::npos);
}

}  // namespace
