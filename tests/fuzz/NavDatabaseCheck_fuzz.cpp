// The navigation-table check over any file: by the first byte, the rest
// becomes the runway, VOR, airway or intercept table that the block's path
// slot names,
// or the one company-route file of the route folder that the route slot names
// (the other slots name nothing).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "NavDatabaseCheck.h"
#include "RouteFileCheck.h"
#include "RunwayManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const std::string folder = "/tmp/navdatabasecheck_fuzz_" + std::to_string(getpid());
    static const bool made = std::filesystem::create_directories(folder + "/routes") || true;
    (void)made;
    const int target = data[0] % 5;
    const std::string path = target == 2 ? folder + "/routes/R.Flp" : folder + "/table.dat";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    char* slots = reinterpret_cast<char*>(block.data()) + PathSlotArea::kOffset;
    const std::size_t member = target == 0   ? offsetof(PathSlotArea, runways)
                               : target == 1 ? offsetof(PathSlotArea, vorData)
                               : target == 3 ? offsetof(PathSlotArea, airways)
                               : target == 4 ? offsetof(PathSlotArea, airwaysIntercept)
                                             : offsetof(PathSlotArea, companyRoutes);
    std::snprintf(slots + member, PathSlotArea::kSlot, "%s", target == 2 ? (folder + "/routes").c_str() : path.c_str());
    RunwayManager().ClearDataBase();
    if (target == 2) {
        for (const NavDatabaseCheck::Table& t : RouteFileCheck::Check(block.data())) (void)t.Describe();
        std::remove(path.c_str());
    } else {
        for (const NavDatabaseCheck::Table& t : NavDatabaseCheck::Check(block.data(), false)) (void)t.Describe();
    }
    return 0;
}
