#pragma once
// Routelane's route page: one company-route file drawn as a web-map page
// (Route.html in the log folder) through the web-map page writer, centred on
// the middle entry, one polyline over the entries on the map and one titled
// marker per entry.
#include <string>

class RoutePage {
public:
    static constexpr const char* kPageName = "Route.html";
    static constexpr const char* kNoEntries = "The route file holds no route entries";

    // The page path inside the log folder.
    static std::string PagePath(const std::string& logFolder);

    // Reads the route and writes the page; false with the error text when
    // the route file does not open, holds no entries, or the page cannot be
    // written (then no page is left to open).
    static bool Write(const std::string& routeFile, const std::string& pagePath, const std::string& scriptService,
                      std::string* error, int* entries = nullptr);
};
