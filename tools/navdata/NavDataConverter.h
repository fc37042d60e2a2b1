#pragma once
// Converts the public navigation data of data/navdata-source (airports,
// navaids, fixes, airways) into the navigation database files the simulator
// reads: KPXAPT.dat, KtRnwy.Dat, Kpxvor.dat, Kpxndb.dat, FixesList.dat,
// Kpxawy.dat and awyintercept.dat, with the data's licence notice beside them;
// the hand-written procedures of the same folder into KPXSID.DAT, KPXSTAR.DAT
// and Mapp.dat, and its company routes into route files.
//
// Numbers are read and written in the "C" locale (the program never sets
// another one).
#include <string>

// Reads apt.dat, nav.dat, fix.dat and awy.dat of the source folder and writes
// the database into the output folder, with the procedures of sids.txt,
// stars.txt and missed.txt; with a routes folder, also the company routes of
// routes.txt there. 0 on success, 1 when a file cannot be read or written or
// a procedure or route names a waypoint the tables do not hold. With report,
// the counts go to standard output and failures to standard error.
int ConvertNavData(const std::string& source, const std::string& folder, const std::string& routesFolder,
                   bool report);
