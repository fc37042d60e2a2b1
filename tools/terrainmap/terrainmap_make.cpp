// Writes the terrain server's world map from the 5-minute world relief:
// terrainmap_make <etopo5.cdf> <TerrasynMap.bmp>
// 4320 x 2160 pixels; pixel (c, r) holds the relief at longitude c/12 - 180,
// latitude 90 - r/12 in whole metres, coded as the server reads it.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ReliefGrid.h"

namespace {
constexpr int kWidth = 4320;
constexpr int kHeight = 2160;

// Blue = (e + 10010) / 100, green the rest, red 0; 0 m and below (and no value) black.
void PutPixel(unsigned char* at, float metres) {
    const long e0 = std::isfinite(metres) && std::fabs(metres) < 20000 ? std::lround(metres) : 0;
    if (e0 <= 0) {
        at[0] = at[1] = at[2] = 0;
        return;
    }
    int e = static_cast<int>(e0);
    if (e > 15745) e = 15745;
    const int coded = e + 10010;
    const int blue = coded / 100 > 255 ? 255 : coded / 100;
    at[0] = static_cast<unsigned char>(blue);
    at[1] = static_cast<unsigned char>(coded - blue * 100);
    at[2] = 0;
}

void Put32(unsigned char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: terrainmap_make <etopo5.cdf> <TerrasynMap.bmp>\n");
        return 2;
    }
    ReliefGrid grid;
    std::string error;
    if (!grid.Load(argv[1], "ROSE", error)) {
        std::fprintf(stderr, "terrainmap_make: %s\n", error.c_str());
        return 1;
    }
    // Rows from latitude -90 to +90 in 1/12 degree, columns from longitude 0 east.
    if (grid.Columns() != kWidth || grid.Rows() < kHeight + 1) {
        std::fprintf(stderr, "terrainmap_make: unexpected grid %zu x %zu\n", grid.Columns(), grid.Rows());
        return 1;
    }
    const std::uint32_t stride = kWidth * 3;
    std::vector<unsigned char> out(54 + static_cast<std::size_t>(stride) * kHeight);
    out[0] = 'B';
    out[1] = 'M';
    Put32(&out[2], static_cast<std::uint32_t>(out.size()));
    Put32(&out[10], 54);
    Put32(&out[14], 40);
    Put32(&out[18], kWidth);
    Put32(&out[22], kHeight);
    out[26] = 1;
    out[28] = 24;
    Put32(&out[34], stride * kHeight);
    Put32(&out[38], 2835);
    Put32(&out[42], 2835);
    for (int r = 0; r < kHeight; ++r) {
        const std::size_t source = static_cast<std::size_t>(kHeight - r);  // latitude 90 - r/12
        unsigned char* row = &out[54 + static_cast<std::size_t>(kHeight - 1 - r) * stride];  // bottom-up
        for (int c = 0; c < kWidth; ++c)
            PutPixel(row + 3 * c, grid.At(source, static_cast<std::size_t>((c + kWidth / 2) % kWidth)));
    }
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) {
        std::fprintf(stderr, "terrainmap_make: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
