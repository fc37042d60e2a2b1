#pragma once
// The airport record, and one entry of a nearest-airport list.
#include <cstdint>

struct AirportRecord {
    char ident[5];  // ICAO ident, at most 4 characters
    char name[51];
    double magneticVariation;  // degrees; -999.9 when the file gives none
    double latitude;
    double longitude;
    double transitionAltitude;  // metres
    double elevation;           // feet in the table; metres in GetAirportRecord copies
};

struct NearestAirport {
    int32_t index;
    double distance;  // metres from the reference position
    double course;    // radians, as GetCourse gives it
};
