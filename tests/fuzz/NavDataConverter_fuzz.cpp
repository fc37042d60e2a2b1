// The navigation-data converter over source files of any content; what it
// writes is read back by the airport table reader. The input holds apt.dat,
// nav.dat, fix.dat and awy.dat, cut at NUL bytes.
#include <sys/stat.h>

#include "AirportManager.h"
#include "FuzzSupport.h"
#include "NavDataConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::Split(data, size, 4);
    const char* names[] = {"apt.dat", "nav.dat", "fix.dat", "awy.dat"};
    mkdir((fuzz::Folder() + "/source").c_str(), 0755);
    mkdir((fuzz::Folder() + "/out").c_str(), 0755);
    for (int i = 0; i < 4; ++i) fuzz::WriteFile(std::string("source/") + names[i], parts[static_cast<std::size_t>(i)]);
    fuzz::WriteFile("source/README.md", "Sample navigation data for the fuzz run.\n");
    if (ConvertNavData(fuzz::Folder() + "/source", fuzz::Folder() + "/out", "", false) != 0) return 0;
    AirportManager airports;
    airports.ClearDataBase();
    airports.ReadDataBase((fuzz::Folder() + "/out/KPXAPT.dat").c_str());
    airports.ClearDataBase();
    return 0;
}
