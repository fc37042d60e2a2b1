#pragma once
// The sample TrafficLog.dat made from airways in the awy.dat form ("<from>
// <lat> <lon> <to> <lat> <lon> <type> <base> <top> <name>", levels in
// hundreds of feet): about forty aircraft within 100 km of each of EGCC,
// EGLL, EHAM and LFPG, flying along airway segments at levels within the
// segment's, recorded as 60 data sets 10 s apart.
#include <istream>
#include <string>

std::string MakeTrafficLog(std::istream& airways);
