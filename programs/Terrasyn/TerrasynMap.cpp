/*
 * Holds the world map as an array of colours, top row first, and converts between colours and
 * metres. Load reads a whole file and passes it to LoadBytes, which checks the header and sizes
 * before it copies a pixel; Assign takes ready colours instead. Each of them replaces the former
 * map, and after a reported failure the map is empty and Pixel gives 0.
 */
#include "TerrasynMap.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
std::uint32_t Le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
// Widened before shifting, because a top byte of 128 or more would overflow a signed int.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
}  // namespace

bool TerrasynMap::Load(const std::string& path, std::string& error) {
    width_ = height_ = 0;
    pixels_.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // The stream need not set errno, so 0 is reported as a missing file.
        error = std::strerror(errno ? errno : ENOENT);
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return LoadBytes(bytes.data(), bytes.size(), error);
}

bool TerrasynMap::LoadBytes(const std::uint8_t* data, std::size_t size, std::string& error) {
    width_ = height_ = 0;
    pixels_.clear();
    if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') {
        error = "Not a bitmap file";
        return false;
    }
    const std::uint32_t dataOffset = Le32(data + 10);
    const std::uint8_t* info = data + kFileHeader;
    const std::uint32_t infoSize = Le32(info);
    const auto width = static_cast<std::int32_t>(Le32(info + 4));
    const auto rawHeight = static_cast<std::int32_t>(Le32(info + 8));
    const std::uint32_t bits = Le16(info + 14);
    const std::uint32_t compression = Le32(info + 16);
    if (infoSize < kInfoHeader || (bits != 24 && bits != 32) || (compression != 0 && compression != 3)) {
        error = "Unsupported bitmap format (uncompressed 24 or 32 bits per pixel only)";
        return false;
    }
    const bool topDown = rawHeight < 0;
    // Negated in 64 bits, as the smallest 32-bit value has no positive counterpart.
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (width < kMinWidth || height < kMinHeight) {
        error = "Map smaller than 360 x 180 pixels";
        return false;
    }
    if (width > kMaxWidth || height > kMaxHeight) {
        error = "Map larger than 43200 x 21600 pixels";
        return false;
    }
    const std::size_t bytesPerPixel = bits / 8;
    // File rows are padded to a multiple of 4 bytes: 361 pixels of 3 bytes take 1083 and are
    // stored in 1084.
    const std::size_t stride = (static_cast<std::size_t>(width) * bytesPerPixel + 3) & ~std::size_t{3};
    const std::size_t needed = stride * static_cast<std::size_t>(height);
    // The offset is compared first; otherwise the unsigned subtraction would wrap and let a short
    // file pass.
    if (dataOffset > size || size - dataOffset < needed) {
        error = "Bitmap file truncated";
        return false;
    }
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::int64_t row = 0; row < height; ++row) {
        // A positive height means the bottom row is stored first: with 180 rows, row 0 comes from
        // file row 179.
        const std::int64_t fileRow = topDown ? row : height - 1 - row;
        const std::uint8_t* src = data + dataOffset + static_cast<std::size_t>(fileRow) * stride;
        std::uint32_t* dst = pixels_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        for (std::int32_t c = 0; c < width; ++c, src += bytesPerPixel) {
            // Stored blue, green, red: the colour 0x00BBGGRR.
            dst[c] = (static_cast<std::uint32_t>(src[0]) << 16) | (static_cast<std::uint32_t>(src[1]) << 8) | src[2];
        }
    }
    // The size is set last, so the map counts as loaded only once its pixels are in place.
    width_ = width;
    height_ = static_cast<int>(height);
    return true;
}

// A colour count that does not match the size empties the map. The minimum size of LoadBytes does
// not apply here.
void TerrasynMap::Assign(int width, int height, std::vector<std::uint32_t> colours) {
    if (width <= 0 || height <= 0 || colours.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        width_ = height_ = 0;
        pixels_.clear();
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(colours);
}

// Columns wrap round the globe while rows stop at the first and last: at width 21600, column 21600
// is 0 and -1 is 21599.
std::uint32_t TerrasynMap::Pixel(int column, int row) const {
    if (width_ <= 0) return 0;
    column %= width_;
    // The remainder of a negative column is negative or 0 in C++, hence the added width.
    if (column < 0) column += width_;
    if (row < 0) row = 0;
    if (row >= height_) row = height_ - 1;
    return pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)];
}

// Blue counts hundreds and green single metres above -10010; red is ignored. Blue 110 with green
// 10 gives 11010 - 10010 = 1000. Colour 0 is set apart and means 0 m.
int TerrasynMap::ColourToMetres(std::uint32_t colour) {
    if (colour == 0) return 0;
    const int blue = static_cast<int>((colour >> 16) & 0xFF);
    const int green = static_cast<int>((colour >> 8) & 0xFF);
    return blue * 100 + green - 10010;
}

// Inverse of ColourToMetres for 1 to 15745 m; heights of 0 or less all become colour 0.
std::uint32_t TerrasynMap::MetresToColour(int metres) {
    if (metres <= 0) return 0;
    // The highest value two full bytes can hold: 255 x 100 + 255 - 10010 = 15745.
    if (metres > 15745) metres = 15745;
    // Blue takes the hundreds as far as it can; green the rest (above 99 at the very top).
    const int coded = metres + 10010;
    // Blue reaches 255 at 15490 m; from 15590 m on, green passes 99.
    const int blue = coded / 100 > 255 ? 255 : coded / 100;
    return (static_cast<std::uint32_t>(blue) << 16) | (static_cast<std::uint32_t>(coded - blue * 100) << 8);
}
