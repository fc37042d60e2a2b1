#pragma once
// One text write of an MCDU page: the text (at most 24 characters), its
// colour code (4 green, 8 yellow, 12 red, 16 white, 20 cyan, 24 amber), font,
// row 0..5, first cell 0..23 and line kind. Callers set every field before
// each write.
#include <cstdint>

struct McduTextRecord {
    char Text[25];
    std::uint8_t Colour;
    std::uint8_t LargeFont;
    std::int32_t Row;
    std::int32_t Column;
    std::uint8_t LabelLine;       // 0 data line, else label line
    std::uint8_t DashesForEmpty;  // the field-display operations show '-' for an empty field, else '@'
};

namespace mcducolour {
inline constexpr std::uint8_t kGreen = 4;
inline constexpr std::uint8_t kYellow = 8;
inline constexpr std::uint8_t kRed = 12;
inline constexpr std::uint8_t kWhite = 16;
inline constexpr std::uint8_t kCyan = 20;
inline constexpr std::uint8_t kAmber = 24;
inline constexpr std::uint8_t kMagenta = 28;
inline constexpr std::uint8_t kLargeFont = 2;
inline constexpr std::uint8_t kTitleMark = 1;
}  // namespace mcducolour
