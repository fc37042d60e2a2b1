#pragma once
// Converts the public navigation data (airports, navaids, fixes, airways in
// the formats of apt.dat, nav.dat, fix.dat and awy.dat, plain or gzipped) into
// the navigation database files the simulator reads: KPXAPT.dat, KtRnwy.Dat,
// Kpxvor.dat, Kpxndb.dat, FixesList.dat, Kpxawy.dat and awyintercept.dat, with
// the data's licence notice (NavDataLicence.txt) and the list of the airports
// left out (AirportsLeftOut.txt) beside them; the hand-written procedures into
// KPXSID.DAT, KPXSTAR.DAT and Mapp.dat, and the company routes into route
// files.
//
// Every table stays within the limit of the database class that loads it
// (NavDataLimits): when the source holds more, the converter keeps the
// airports an airliner needs first, each with all of its runway ends (see
// docs/ARCHITECTURE.md for the order), and says what it left out.
//
// Numbers are read and written in the "C" locale (the program never sets
// another one).
#include <string>

#include "NavDataSources.h"

// The records each table holds (slot 0 of the airport, runway and navaid
// tables is reserved and not counted).
struct NavDataLimits {
    static constexpr int kAirports = 19999;
    static constexpr int kRunwayEnds = 39999;
    static constexpr int kNavaids = 15000;
    static constexpr int kFixes = 290000;
};

// Reads the sources and writes the database into the output folder (made
// when missing), with the procedures of the sources (none when they name no
// procedure files); with a routes folder, also the company routes of
// routes.txt there. The files are written elsewhere first and moved into the
// folders when all are written, so that a failure leaves the folders as they
// were. 0 on success, 1 when a source is missing, empty, cut short or corrupt,
// a file cannot be written, or a procedure or route names a waypoint the
// tables do not hold. With report, the counts (written and left out, per
// table) go to standard output and failures to standard error.
int ConvertNavData(const NavDataSources& sources, const std::string& folder, const std::string& routesFolder,
                   bool report);
// The same with the sources of one folder.
int ConvertNavData(const std::string& source, const std::string& folder, const std::string& routesFolder,
                   bool report);
