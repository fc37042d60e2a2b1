#pragma once
// A pen: style, width in pixels, colour and end caps. A value without any
// resource behind it, so pens are made once and selected for nothing.
#include "DrawTypes.h"

namespace draw {

enum class PenStyle : std::uint8_t {
    Solid,
    Dash,  // 18 pixels on, 6 off; wider than 1 pixel it draws solid
    Null,  // draws nothing
};

enum class PenCap : std::uint8_t {
    Round,   // the caps of an ordinary wide pen
    Square,  // geometric pens with square end caps
};

class Pen {
public:
    constexpr Pen() = default;
    // Widths below 1 give the 1-pixel (cosmetic) pen.
    constexpr Pen(PenStyle style, int width, Colour colour, PenCap cap = PenCap::Round)
        : style_(style), width_(width < 1 ? 1 : width), colour_(colour), cap_(cap) {}

    constexpr PenStyle Style() const { return style_; }
    constexpr int Width() const { return width_; }
    constexpr Colour GetColour() const { return colour_; }
    constexpr PenCap Cap() const { return cap_; }
    // Drawn by the one-pixel line rule: the end point is not painted.
    constexpr bool IsCosmetic() const { return width_ == 1 && cap_ == PenCap::Round; }

private:
    PenStyle style_ = PenStyle::Solid;
    int width_ = 1;
    Colour colour_ = 0;
    PenCap cap_ = PenCap::Round;
};

}  // namespace draw
