#pragma once
// A named position as the web-map page writer reads it. In its own namespace:
// the ND's polar projection has a record of the same name, and both are linked
// into the main program.
namespace webmap {
struct MapPoint {
    char Name[24] = {};  // marker title, terminated
    double Latitude = 0.0;   // degrees, north positive
    double Longitude = 0.0;  // degrees, east positive
};
}  // namespace webmap

using webmap::MapPoint;
