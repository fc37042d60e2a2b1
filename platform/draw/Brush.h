#pragma once
// A solid brush, or the hollow brush that fills nothing.
#include "DrawTypes.h"

namespace draw {

class Brush {
public:
    constexpr Brush() = default;
    constexpr explicit Brush(Colour colour) : colour_(colour), hollow_(false) {}
    static constexpr Brush Hollow() { return Brush(); }

    constexpr Colour GetColour() const { return colour_; }
    constexpr bool IsHollow() const { return hollow_; }

private:
    Colour colour_ = 0;
    bool hollow_ = true;
};

}  // namespace draw
