#pragma once
// The airport the origin airport dialog hands back.
struct OriginAirportData {
    bool ok = false;  // an airport was chosen and the position asked for
    double latitude = 0.0;   // degrees
    double longitude = 0.0;  // degrees
    double elevation = 0.0;  // metres
    char name[50] = {};
    char ident[5] = {};
};
