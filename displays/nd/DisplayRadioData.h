#pragma once
// The two VOR/ADF blocks in the bottom corners of the ND: label, mark,
// station ident, the DME distance of a VOR, and a small pointer symbol
// matching the single (left) and double (right) bearing pointers.
#include <cstdint>

#include "DrawTypes.h"
#include "DisplayNavPointer.h"

class BaseDisplay;

struct RadioDataPlacement {
    std::int32_t symbolX = 0;
    std::int32_t topY = 0;
    std::int32_t textX = 0;
    std::int32_t bottomY = 0;
    std::int32_t side = 0;  // 0 left, 1 right
    double scale = 0.0;
};

struct RadioDataFrame {
    BaseDisplay* display = nullptr;
    const NavPointerRadio* radio1 = nullptr;
    const NavPointerRadio* radio2 = nullptr;
    std::uint8_t magenta = 0;
};

class DisplayRadioData {
public:
    DisplayRadioData();

    void Initialise(const RadioDataPlacement& placement);
    void Draw(const RadioDataFrame& frame);

    int GetType(int side) const { return type_[side == 1 ? 1 : 0]; }
    const draw::Point& GetLabelPoint(int side) const { return block_[side == 1 ? 1 : 0].label; }
    const draw::Point& GetDistancePoint(int side) const { return block_[side == 1 ? 1 : 0].distance; }

private:
    struct Block {
        draw::Point label, ident, distance, nm, mark, symbol;
        std::int32_t symbolX = 0, topY = 0;
    };
    void DrawSide(int side);
    void DrawSymbol(int side);

    NavPointerRadio radio_[2] = {};
    BaseDisplay* display_ = nullptr;
    std::int32_t type_[2] = {};
    draw::Colour colour_ = 0;
    Block block_[2];
    std::uint8_t magenta_ = 0;
    std::int32_t lineWidth_ = 1;
    std::int32_t symbolHeight_ = 0, symbolHalfWidth_ = 0;
};
