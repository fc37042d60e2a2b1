// The navigation-table check over any file: the input becomes the runway
// table that the block's path slot names (its other slots name nothing).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "GenericBlockMap.h"
#include "MainIniFields.h"
#include "NavDatabaseCheck.h"
#include "RunwayManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/navdatabasecheck_fuzz_" + std::to_string(getpid()) + ".dat";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    std::vector<unsigned char> block(GenericBlock::kSize, 0);
    std::snprintf(reinterpret_cast<char*>(block.data()) + PathSlotArea::kOffset + offsetof(PathSlotArea, runways),
                  PathSlotArea::kSlot, "%s", path.c_str());
    RunwayManager().ClearDataBase();
    NavDatabaseCheck::Check(block.data(), false);
    return 0;
}
