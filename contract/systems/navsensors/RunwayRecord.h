#pragma once
// The runway record: one runway end with its threshold and the ILS that
// serves it.

struct RunwayRecord {
    char airport[5];   // ICAO ident, at most 4 characters
    char runway[4];    // designator: number and optional L, C, R or B
    char ilsIdent[5];  // empty when the end has no ILS
    double length;        // metres
    double ilsFrequency;  // MHz
    double heading;       // degrees true; the record is valid within 0..360
    double glideSlope;    // degrees
    double latitude;      // threshold
    double longitude;
    double elevation;  // metres
};
