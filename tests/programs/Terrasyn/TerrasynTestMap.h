#pragma once
// Small terrain maps for the terrain server's tests: colours from elevations,
// and the same map written as a BMP file.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TerrasynMap.h"

namespace terrasyn_test {

// A map of width x height whose pixel (c, r) has the elevation f(c, r).
inline std::vector<std::uint32_t> Colours(int width, int height, const std::function<int(int, int)>& f) {
    std::vector<std::uint32_t> colours(static_cast<std::size_t>(width) * height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) colours[static_cast<std::size_t>(r) * width + c] = TerrasynMap::MetresToColour(f(c, r));
    return colours;
}

// An uncompressed 24-bit BMP, bottom-up rows unless topDown.
inline std::string BmpBytes(int width, int height, const std::vector<std::uint32_t>& colours, bool topDown = false) {
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t dataSize = stride * static_cast<std::uint32_t>(height);
    std::string out(54 + dataSize, '\0');
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<std::uint32_t>(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(topDown ? -height : height));
    out[26] = 1;
    out[28] = 24;
    put32(34, dataSize);
    for (int r = 0; r < height; ++r) {
        const int fileRow = topDown ? r : height - 1 - r;
        for (int c = 0; c < width; ++c) {
            const std::uint32_t colour = colours[static_cast<std::size_t>(r) * width + c];
            const std::size_t at = 54 + static_cast<std::size_t>(fileRow) * stride + static_cast<std::size_t>(c) * 3;
            out[at] = static_cast<char>((colour >> 16) & 0xFF);
            out[at + 1] = static_cast<char>((colour >> 8) & 0xFF);
            out[at + 2] = static_cast<char>(colour & 0xFF);
        }
    }
    return out;
}

}  // namespace terrasyn_test
