// The airport table (KPXAPT.dat), its elevation file and header comments,
// then lookups over what was loaded.
#include "AirportManager.h"
#include "FuzzSupport.h"

// The input is split in two, one part for each file. Load results are ignored on purpose: the
// lookups must also cope with an empty or partly filled table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::Split(data, size, 2);
    const std::string table = fuzz::WriteFile("KPXAPT.dat", parts[0]);
    const std::string elevations = fuzz::WriteFile("elevations.dat", parts[1]);
    AirportManager airports;
    // Clearing here and at the end keeps one input's airports out of the next run.
    airports.ClearDataBase();
    airports.ReadDataBase(table.c_str());
    airports.ReadElevationFile(elevations.c_str());
    // Eight rows of 80 bytes, matching the sizes passed below.
    char comments[8 * 80];
    airports.ReadHeaderComments(table.c_str(), comments, 8, 80);
    // Two full idents, a single letter and an empty text.
    for (const char* ident : {"EGLL", "KJFK", "E", ""}) {
        AirportRecord record;
        airports.FindAirport(ident);
        airports.GetAirportInfoFt(ident, &record);
        airports.FindAirportByName(ident);
        airports.GetAirportElevationByIdent(ident);
    }
    const int n = airports.GetNumberOfAirports();
    // The cap keeps the time for one input short when the table is large.
    for (int i = 0; i < n && i < 50; ++i) {
        AirportRecord record;
        airports.GetAirportRecord(i, &record);
        airports.GetAirportName(i);
        airports.GetTransitionAltitude(i);
    }
    NearestAirport nearest[10];
    airports.GetNearestAirports(51.5, -0.5, nearest, 10);
    for (int i = 0; i < airports.GetNumberOfBadLines() && i < 5; ++i) airports.GetBadLine(i);
    airports.ClearDataBase();
    return 0;
}
