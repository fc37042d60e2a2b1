#pragma once
// Converts the public navigation data of data/navdata-source (airports,
// navaids, fixes, airways) into the navigation database files the simulator
// reads: KPXAPT.dat, KtRnwy.Dat, Kpxvor.dat, Kpxndb.dat, FixesList.dat,
// Kpxawy.dat and awyintercept.dat, with the data's licence notice beside them.
//
// Numbers are read and written in the "C" locale (the program never sets
// another one).
#include <string>

// Reads apt.dat, nav.dat, fix.dat and awy.dat of the source folder and writes
// the database into the output folder; 0 on success, 1 when a file cannot be
// read or written. With report, the counts go to standard output and
// failures to standard error.
int ConvertNavData(const std::string& source, const std::string& folder, bool report);
