// The terrain map loader on any bytes, and the terrain server's tick on any
// block contents over a small map.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "TerrainBlockMap.h"
#include "TerrasynCore.h"
#include "TerrasynMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TerrasynMap loaded;
    std::string error;
    loaded.LoadBytes(data, size, error);

    static TerrasynMap map = [] {
        TerrasynMap m;
        std::vector<std::uint32_t> colours(360 * 180);
        for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
        m.Assign(360, 180, std::move(colours));
        return m;
    }();
    static std::vector<std::uint8_t> block(TerrainBlock::kSize);
    // The input also stands for what the main program wrote: position, heading, status.
    std::memset(block.data(), 0, block.size());
    const std::size_t tail = TerrainBlock::kLatitude;
    std::memcpy(block.data() + tail, data, size < 28 ? size : 28);
    TerrasynCore core(block.data(), map.IsLoaded() ? map : loaded);
    core.Start();
    for (int tick = 0; tick < 12; ++tick) core.Tick();
    return 0;
}
