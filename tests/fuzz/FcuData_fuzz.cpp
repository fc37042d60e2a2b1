// LoadFcuData over an arbitrary situation file: no crash, and every window it
// asks the FCU to take is a number within the window's range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ApInterface.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<unsigned char> block(275816);
    std::string text = "[FCU_DATA]\n";
    text.append(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteFile("fcu.ktf", text);
    ApInterface fcu(block.data());
    fcu.LoadFcuData(path.c_str());
    const FcuSyncBlock& sync = fcu.GetSyncBlock();
    const double limits[FcuSyncBlock::kCount][2] = {{0.0, 399.0}, {0.0, 360.0}, {0.0, 500.0}, {-99.0, 99.0},
                                                    {-6000.0, 6000.0}};
    for (int i = 0; i < FcuSyncBlock::kCount; ++i) {
        const double v = sync.entry[i].value;
        if (sync.entry[i].request && !(std::isfinite(v) && v >= limits[i][0] && v <= limits[i][1])) __builtin_trap();
    }
    return 0;
}
