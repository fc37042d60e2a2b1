#pragma once
// Plain value types of the drawing canvas: colours in the 0x00BBGGRR order,
// integer points, sizes and rectangles in pixels (x right, y down).
#include <cstdint>

namespace draw {

// 0x00BBGGRR: red in the lowest byte.
using Colour = std::uint32_t;

// What GetPixel answers for a point outside the picture.
inline constexpr Colour kInvalidColour = 0xFFFFFFFFu;

constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}
constexpr std::uint8_t RedOf(Colour c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GreenOf(Colour c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(Colour c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct Size {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};

// Left and top are inside, right and bottom are the first pixels outside.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr std::int32_t Width() const { return right - left; }
    constexpr std::int32_t Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
    // The smallest rectangle holding both (an empty one holds nothing).
    constexpr Rect Joined(const Rect& o) const {
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return {left < o.left ? left : o.left, top < o.top ? top : o.top, right > o.right ? right : o.right,
                bottom > o.bottom ? bottom : o.bottom};
    }
    // The part inside the other (empty, maybe with crossed edges, when none).
    constexpr Rect Clipped(const Rect& o) const {
        return {left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
                bottom < o.bottom ? bottom : o.bottom};
    }
};

enum class BackgroundMode { Opaque, Transparent };

}  // namespace draw
