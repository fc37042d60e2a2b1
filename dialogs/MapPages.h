#pragma once
// The two web-map pages of the maps dialog: "Current Position", the recorded
// track centred on the aircraft and zoomed by its altitude with the last
// touch-down marked, and "Flight Plan", the active plan's route with a marker
// per waypoint. Pages are written into the log folder, whole or not at all.
#include <functional>
#include <string>

#include "MapPoint.h"
#include "MapTrack.h"

class GoogleMapPlot;

class MapPages {
public:
    static constexpr const char* kFlightPage = "Z26_Flight.html";
    static constexpr const char* kRoutePage = "Z26_Route.html";
    // The Z26.ini setting that names the map script service.
    static constexpr const char* kSettingSection = "WEB_MAP";
    static constexpr const char* kSettingKey = "ScriptService";

    // Waypoint i of the plan into the point; false for a missing waypoint.
    using WaypointSource = std::function<bool(int index, MapPoint& point)>;

    // Zoom of the flight page by the altitude value.
    static int Zoom(double altitude);
    static void WriteFlight(GoogleMapPlot& plot, const void* block, const MapTrack& track);
    static void WriteRoute(GoogleMapPlot& plot, int waypointCount, const WaypointSource& waypoints);

    // The page path in the block's log folder.
    static std::string PagePath(const void* block, const char* page);
    // The map script service named in the main ini file, else the public one.
    static std::string ScriptService(const char* iniFile);
    // Writes a page with the given body into the file; false with the file's
    // error text when it could not be written.
    static bool WritePage(const std::string& path, const std::string& service,
                          const std::function<void(GoogleMapPlot&)>& body, std::string& error);
};
