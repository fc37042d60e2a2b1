// Offsets.Dat on any bytes: the reader, then the writer, whose file reads
// back to the same airports, in the same slots, with their idents, names and
// offsets; what the reader refused is written back and refused again.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AirportManager.h"
#include "FuzzSupport.h"
#include "OffsetsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteFile("Offsets.Dat", std::string(reinterpret_cast<const char*>(data), size));
    AirportManager airports;
    airports.ClearDataBase();
    if (!airports.ReadElevationFile(path.c_str())) return 0;
    const int n = airports.GetNumberOfAirports();
    std::string error;
    const std::string saved = path + ".saved";
    if (!OffsetsFile::Write(airports, saved, error)) std::abort();
    AirportRecord first[8];
    int kept = 0;
    for (int i = 1; i < n && kept < 8; ++i)
        if (airports.GetAirportRecordFt(i, &first[kept]) && first[kept].ident[0]) ++kept;
    const int refused = airports.GetNumberOfBadLines();
    airports.ClearDataBase();
    if (!airports.ReadElevationFile(saved.c_str())) std::abort();
    if (airports.GetNumberOfAirports() != n) std::abort();
    // Refused lines again, and no blank line but the header's.
    if (airports.GetNumberOfBadLines() > refused + 1) std::abort();
    for (int i = 0; i < kept; ++i) {
        AirportRecord again;
        if (!airports.GetAirportRecordFt(i + 1, &again)) std::abort();
        if (std::strcmp(again.ident, first[i].ident) != 0) std::abort();
        // The writer puts one blank after the bar, where the name has none.
        const char* name = again.name[0] == ' ' && first[i].name[0] != ' ' ? again.name + 1 : again.name;
        if (std::strcmp(name, first[i].name) != 0) std::abort();
        // The writer's one decimal: offsets agree to it.
        if (!(std::fabs(again.elevation - first[i].elevation) <= 0.051))
            std::abort();
    }
    return 0;
}
