// The runway table (KtRnwy.Dat), then lookups over what was loaded.
#include "FuzzSupport.h"
#include "RunwayManager.h"

// Writes the input to a table file, loads it into an emptied manager and queries it by text, by
// frequency and by index. No result is compared, so a failure shows only as a crash or a sanitizer
// report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string table = fuzz::WriteFile("KtRnwy.Dat", std::string_view(reinterpret_cast<const char*>(data), size));
    RunwayManager runways;
    runways.ClearDataBase();
    runways.ReadDataBase(table.c_str());
    int indices[20];
    for (const char* text : {"EGLL", "EGLL27L", "IAA", ""}) {
        runways.FindRunways(text, indices, 20);
        runways.FindRunwaysByIlsIdent(text, indices, 20);
        runways.FindFirstRunwayOfAirport(text);
        runways.GetRunwayElevationByAirport(text);
        RunwayEnds ends;
        runways.GetRunwayEnds(text, &ends);
    }
    runways.FindRunwaysByFrequency(110.3, indices, 20);
    const int n = runways.GetNumberOfRunways();
    // At most the first 50 records are looked up, which bounds the work per input: with 200
    // runways the loop stops after index 49.
    for (int i = 0; i < n && i < 50; ++i) {
        RunwayRecord record;
        if (runways.GetRunwayRecord(i, &record)) {
            RunwayRecord opposite;
            runways.FindOppositeRunwayEnd(record, &opposite);
        }
    }
    runways.ClearDataBase();
    return 0;
}
