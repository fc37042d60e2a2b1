// The start position read from any main ini file, looked up in a small
// runway table.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "AirportManager.h"
#include "RunwayManager.h"
#include "StartPosition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The process id in the folder name keeps fuzz processes running side by side from overwriting
    // each other's runway table and ini file.
    static const std::string folder = "/tmp/startposition_fuzz_" + std::to_string(getpid());
    static bool loaded = false;
    if (!loaded) {
        mkdir(folder.c_str(), 0700);
        FILE* runways = std::fopen((folder + "/KtRnwy.Dat").c_str(), "w");
        // Leaving before loaded is set makes the next input try the table again.
        if (!runways) return 0;
        std::fputs("runways\nEGCC,23R,INN,3044.8,109.50,231.02,53.36234813,-2.25715289,78.3,3.00\n", runways);
        std::fclose(runways);
        // Read once per process through a temporary; the manager built below for each input makes
        // no ReadDataBase call of its own.
        RunwayManager().ReadDataBase((folder + "/KtRnwy.Dat").c_str());
        loaded = true;
    }
    const std::string ini = folder + "/Z26.ini";
    FILE* file = std::fopen(ini.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    // Closing flushes the buffered bytes, so Find, which gets only the path, sees the whole input.
    std::fclose(file);
    RunwayManager runways;
    AirportManager airports;
    StartPosition start;
    start.Find(ini.c_str(), runways, airports);
    return 0;
}
