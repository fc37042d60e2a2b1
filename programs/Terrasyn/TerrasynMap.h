#pragma once
// The terrain bitmap of the whole earth: an equirectangular picture whose
// column 0 is longitude -180 and row 0 latitude +90, each pixel's colour an
// elevation. Loaded from an uncompressed 24- or 32-bit BMP file; reads past
// the east edge wrap round to column 0, reads past the south edge repeat the
// last row, so no read ever leaves the picture.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TerrasynMap {
public:
    // Smaller maps cannot hold one pixel per degree; larger ones would
    // overflow the tile ids.
    static constexpr int kMinWidth = 360;
    static constexpr int kMinHeight = 180;
    static constexpr int kMaxWidth = 43200;
    static constexpr int kMaxHeight = 21600;

    // False with the reason in error; the map is then empty.
    bool Load(const std::string& path, std::string& error);
    bool LoadBytes(const std::uint8_t* data, std::size_t size, std::string& error);
    // A map made in memory (tests, tools): colours row after row from the north.
    void Assign(int width, int height, std::vector<std::uint32_t> colours);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsLoaded() const { return width_ > 0; }
    // The colour 0x00BBGGRR of pixel (column, row), any column or row.
    std::uint32_t Pixel(int column, int row) const;

    // Elevation in metres of a colour: blue x 100 + green - 10010, black 0.
    static int ColourToMetres(std::uint32_t colour);
    // The colour of an elevation, the inverse of ColourToMetres: sea level and below black.
    static std::uint32_t MetresToColour(int metres);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};
