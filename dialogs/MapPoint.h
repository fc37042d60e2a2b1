#pragma once
// A named position as the web-map page writer reads it.
struct MapPoint {
    char Name[24] = {};  // marker title, terminated
    double Latitude = 0.0;   // degrees, north positive
    double Longitude = 0.0;  // degrees, east positive
};
