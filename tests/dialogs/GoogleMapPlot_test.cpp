// The web-map page: its text, which points of a track it keeps, and titles
// that stay text whatever they hold.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "GoogleMapPlot.h"
#include "SettingsFileClass.h"
#include "TestSupport.h"

namespace {

// Captures what the plot writes by running each scenario through a real file: a callback makes the
// plot calls, and the finished text is compared whole, by its beginning or by a fragment. Position
// checking and string escaping are also called directly as static functions, then checked again in
// page text. Named positions are built here and passed to the plot by address.
MapPoint Point(const char* name, double latitude, double longitude) {
    MapPoint p;
    // At most 23 characters are copied into the 24-byte field; a shorter name is padded with
    // zeros.
    std::strncpy(p.Name, name, sizeof(p.Name) - 1);
    p.Latitude = latitude;
    p.Longitude = longitude;
    return p;
}

// Writes a page through a real file and returns its text.
template <class Body>
std::string Page(Body body) {
    testsupport::TempDir dir;
    const std::string path = dir.File("page.html");
    {
        // The scope closes the file before it is read back, as text still buffered would be
        // missing. The plot is declared after the file, so it goes first and its file pointer
        // never dangles.
        SettingsFileClass file(path.c_str(), SettingsFileClass::kWrite);
        GoogleMapPlot plot;
        plot.SetFile(&file);
        body(plot);
    }
    return testsupport::ReadFile(path);
}

TEST(GoogleMapPlot, WritesTheWholePageOnOneLine) {
    const std::string page = Page([](GoogleMapPlot& plot) {
        // Comes before WriteHeader, because the script tag with this address is part of the
        // header.
        plot.SetScriptService("http://127.0.0.1:8000");
        plot.WriteHeader(51.5, -0.1, 10);
        plot.StartPolyline();
        plot.AddPoint(51.4, -0.4);
        MapPoint second = Point("", 51.6, 0.2);
        // Waypoints join the same coordinate list as plain points, and the name is not written
        // there.
        plot.AddWayPoint(&second);
        plot.EndPolyline();
        MapPoint egll = Point("EGLL", 51.4775, -0.4614);
        plot.AddMarker(&egll);
        plot.WritePageEnd();
    });
    // Coordinates are printed with six decimals. The header opens the initialize function and the
    // page end closes it, so polyline and marker code must be written between the two calls.
    const std::string expected =
        "<html> <head><meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=yes\" />"
        "<script type=\"text/javascript\" src=\"http://127.0.0.1:8000/maps/api/js?sensor=false\"></script>"
        "<script type=\"text/javascript\"> function initialize(){"
        "var latlng = new google.maps.LatLng(51.500000, -0.100000); "
        "var myOptions = { zoom: 10, center: latlng, mapTypeId: google.maps.MapTypeId.HYBRID};"
        "var map = new google.maps.Map(document.getElementById(\"map_canvas\"), myOptions);"
        "var flightPlanCoordinates = [ "
        "new google.maps.LatLng(51.400000,-0.400000),new google.maps.LatLng(51.600000,0.200000)"
        "]; var flightPath = new google.maps.Polyline({ path: flightPlanCoordinates,"
        "strokeColor: \"#FF0000\", strokeOpacity: 1.0, strokeWeight: 2 }); "
        "flightPath.setMap(map); "
        "var myLatlng = new google.maps.LatLng(51.477500,-0.461400); "
        "var marker = new google.maps.Marker({position:myLatlng, map: map, title:\"EGLL\"});"
        "}</script> </head> <body onload=\"initialize()\">"
        "<div id=\"map_canvas\" style=\"width:100%; height:100%\"></div> </body></html>";
    EXPECT_EQ(page, expected);
}

TEST(GoogleMapPlot, PointsOffTheMapAreLeftOutAndTheFirstKeptOneHasNoComma) {
    struct Case {
        double latitude, longitude;
        bool kept;
    };
    // NaN makes every ordered comparison false, so a check that only rejects values beyond a limit
    // would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Latitude is cut off at 90 but longitude only at 190, so -189.999 is kept. A coordinate close
    // to zero drops the point even when the other one is good: 0.0005 is refused, 0.001 kept.
    const Case cases[] = {
        {0.0005, 10.0, false}, {10.0, 0.0005, false}, {10.0, 190.0, false}, {90.0, 10.0, false},
        {nan, 10.0, false},    {10.0, nan, false},    {-89.999, 10.0, true}, {10.0, -189.999, true},
        {0.001, -0.001, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GoogleMapPlot::IsValidPosition(c.latitude, c.longitude), c.kept)
            << c.latitude << " " << c.longitude;
    }
    const std::string page = Page([&](GoogleMapPlot& plot) {
        plot.StartPolyline();
        for (const Case& c : cases) plot.AddPoint(c.latitude, c.longitude);
        plot.EndPolyline();
    });
    // Searching backwards from position 0 tests whether the page starts with this text. Six
    // refused points come before the first kept one, so the comma must depend on points written,
    // not on calls made.
    EXPECT_EQ(page.rfind("var flightPlanCoordinates = [ new google.maps.LatLng(-89.999000,10.000000),"
                         "new google.maps.LatLng(10.000000,-189.999000),new google.maps.LatLng(0.001000,-0.001000)]",
                         0),
              0u)
        << page;
    // A track with no kept point still gives a complete, empty array.
    const std::string empty = Page([](GoogleMapPlot& plot) {
        plot.StartPolyline();
        plot.AddPoint(0.0, 0.0);
        plot.EndPolyline();
    });
    EXPECT_EQ(empty.rfind("var flightPlanCoordinates = [ ]; var flightPath", 0), 0u) << empty;
}

TEST(GoogleMapPlot, TitlesCannotEndTheStringOrTheScript) {
    struct Case {
        const char* title;
        const char* written;
    };
    // Quotes and backslashes get a backslash in front; the less-than sign, the apostrophe and
    // control characters become hexadecimal escapes. So a newline turns into \x0a, and a closing
    // script tag no longer appears literally in the page.
    const Case cases[] = {
        {"a\"b</script>", "a\\\"b\\x3c/script>"},
        {"back\\slash", "back\\\\slash"},
        {"it's", "it\\x27s"},
        {"line\nbreak\t", "line\\x0abreak\\x09"},
        {"EGLL 27R", "EGLL 27R"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GoogleMapPlot::ScriptString(c.title), c.written) << c.title;
        const std::string page = Page([&](GoogleMapPlot& plot) {
            MapPoint p = Point(c.title, 10, 10);
            plot.AddMarker(&p);
        });
        // The marker has to carry the escaped form between its quotes, not the raw title.
        EXPECT_NE(page.find(std::string("title:\"") + c.written + "\"});"), std::string::npos) << page;
    }
    // A full 24-character name with no terminator is cut at its field.
    MapPoint full;
    std::memset(full.Name, 'X', sizeof(full.Name));
    const std::string page = Page([&](GoogleMapPlot& plot) { plot.AddMarker(&full); });
    EXPECT_NE(page.find("title:\"" + std::string(24, 'X') + "\"});"), std::string::npos);
}

TEST(GoogleMapPlot, WithoutAFileNothingIsWritten) {
    const std::string page = Page([](GoogleMapPlot& plot) {
        // Replaces the file that Page has already set, so the calls that follow have nowhere to
        // write and must leave the page empty.
        plot.SetFile(nullptr);
        plot.WriteHeader(51.5, -0.1);
        plot.StartPolyline();
        plot.AddPoint(51.5, -0.1);
        plot.EndPolyline();
        plot.WritePageEnd();
    });
    EXPECT_EQ(page, "");
}

}  // namespace
