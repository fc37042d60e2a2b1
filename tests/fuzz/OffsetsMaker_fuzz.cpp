// The sample Offsets.Dat maker on any airport lines: every airport it writes
// reads back as one airport of the offsets reader, none as a refused line.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "AirportManager.h"
#include "FuzzSupport.h"
#include "OffsetsMaker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream airports(std::string(reinterpret_cast<const char*>(data), size));
    const std::string text = MakeOffsetsText(airports);
    // The lines after the three of the header.
    const int written = std::max(0, static_cast<int>(std::count(text.begin(), text.end(), '\n')) - 3);
    const std::string path = fuzz::WriteFile("Offsets.Dat", text);
    AirportManager table;
    table.ClearDataBase();
    if (!table.ReadElevationFile(path.c_str())) std::abort();
    // The header's blank line is the one line refused.
    if (table.GetNumberOfBadLines() > 1) std::abort();
    if (std::max(0, table.GetNumberOfAirports() - 1) != written) std::abort();
    return 0;
}
