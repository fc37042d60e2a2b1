#pragma once
// Writes a web-map page: a small HTML page that loads the map script service's
// map library and draws one map with one polyline (a flight track or a route)
// and titled markers. The caller opens the file for writing, writes the page
// in the order SetFile, WriteHeader, StartPolyline, points, EndPolyline,
// markers, WritePageEnd, then closes the file. With no file nothing is written.
#include <string>

#include "MapPoint.h"

class SettingsFileClass;

class GoogleMapPlot {
public:
    // The map script service the pages load their library from.
    static constexpr const char* kDefaultScriptService = "https://maps.googleapis.com";

    GoogleMapPlot() = default;

    void SetFile(SettingsFileClass* file);
    // The address of the map script service (scheme, host, optional port),
    // without a path; the pages add the library's path.
    void SetScriptService(const std::string& address) { service_ = address; }

    void WriteHeader(double latitude, double longitude, int zoom = 3);
    void StartPolyline();
    // A point of the polyline; one that fails IsValidPosition is left out.
    void AddPoint(double latitude, double longitude);
    void AddWayPoint(const MapPoint* point);
    void EndPolyline();
    void AddMarker(const MapPoint* point);
    void WritePageEnd();

    static bool IsValidPosition(double latitude, double longitude);
    // The text as it may stand between double quotes of a script string.
    static std::string ScriptString(const char* text);

private:
    void Write(const char* piece);
    void Write(const std::string& piece) { Write(piece.c_str()); }

    SettingsFileClass* file_ = nullptr;
    bool ready_ = false;
    bool firstPoint_ = true;
    std::string service_ = kDefaultScriptService;
    std::string line_;
};
