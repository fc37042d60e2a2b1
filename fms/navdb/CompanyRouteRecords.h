#pragma once
// Records of the company-route files: a listed route and one route entry.
#include <cstdint>

// A route of the routes folder: the file name without its extension, the
// route name (third "_" part of the file name) and the file name as found.
struct CompanyRouteListItem {
    char title[64];
    char routeName[12];
    char fileName[72];
};

// One entry line of a route file.
struct CompanyRouteRecord {
    char name[10];
    char airway[10];
    std::int32_t index;  // unified waypoint index, or 130000 for a latitude/longitude point
    double latitude;
    double longitude;
    bool latLong;
};
