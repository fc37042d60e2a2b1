/*
 * Draws a company route as a map page: the route file's entries become a line and then markers,
 * centred on the middle entry. The route is read and checked before the page is opened for
 * writing, so an unreadable or empty route never touches an existing page.
 */
#include "RoutePage.h"

#include <cmath>
#include <cstring>

#include "CFltPlanAccess.h"
#include "CompanyRouteRecords.h"
#include "GoogleMapPlot.h"
#include "MapPoint.h"
#include "SettingsFileClass.h"

namespace {
// The record's name may fill its field without a terminator, hence strnlen; it is cut to 19
// characters plus the ending nul.
MapPoint Marker(const CompanyRouteRecord& entry) {
    MapPoint point;
    std::size_t n = strnlen(entry.name, sizeof(entry.name));
    if (n > 19) n = 19;
    std::memcpy(point.Name, entry.name, n);
    point.Name[n] = '\0';
    point.Latitude = entry.latitude;
    point.Longitude = entry.longitude;
    return point;
}

// A position the page's script can take as a number.
bool IsFinite(const MapPoint& point) { return std::isfinite(point.Latitude) && std::isfinite(point.Longitude);
}
}  // namespace

// An empty folder gives the bare page name, relative to the working directory.
std::string RoutePage::PagePath(const std::string& logFolder) {
    std::string path = logFolder;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + kPageName;
}

bool RoutePage::Write(const std::string& routeFile, const std::string& pagePath, const std::string& scriptService,
                      std::string* error, int* entries) {
    SettingsFileClass route(routeFile, SettingsFileClass::kRead);
    if (!route.IsFileOpen()) {
        *error = route.GetErrorText();
        return false;
    }
    CFltPlanAccess access;
    const int n = access.ReadRouteFileForViewer(route);
    // A negative result reaches the caller as 0 entries, and the count is set even when the call
    // then fails.
    if (entries) *entries = n < 0 ? 0 : n;
    if (n <= 0) {
        *error = kNoEntries;
        return false;
    }
    CompanyRouteRecord entry;
    // Five entries give index 2 and a single one gives 0, so the index is in range once n is
    // positive.
    if (!access.GetRouteEntry(n / 2, &entry)) {
        *error = kNoEntries;
        return false;
    }
    MapPoint centre = Marker(entry);
    // A centre that is not a finite number is replaced by MapPoint's default position, so the page
    // can still be drawn.
    if (!IsFinite(centre)) centre = MapPoint{};

    SettingsFileClass page(pagePath, SettingsFileClass::kWrite);
    if (!page.IsFileOpen()) {
        *error = page.GetErrorText();
        return false;
    }
    page.SetRegenerable();  // drawn again from the route file at every opening
    GoogleMapPlot plot;
    plot.SetScriptService(scriptService);
    plot.SetFile(&page);
    plot.WriteHeader(centre.Latitude, centre.Longitude);
    plot.StartPolyline();
    for (int i = 0; i < n; ++i)
        if (access.GetRouteEntry(i, &entry)) {
            const MapPoint point = Marker(entry);
            plot.AddWayPoint(&point);
        }
    plot.EndPolyline();
    // A second pass, because the line has to be finished before the markers are written.
    for (int i = 0; i < n; ++i)
        if (access.GetRouteEntry(i, &entry)) {
            const MapPoint point = Marker(entry);
            if (IsFinite(point)) plot.AddMarker(&point);
        }
    plot.WritePageEnd();
    // Closed explicitly so that a failure at closing is reported instead of returning true.
    if (!page.CloseFile()) {
        *error = page.GetErrorText();
        return false;
    }
    return true;
}
