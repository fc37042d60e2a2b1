/*
 * Draws a text block and a pointer symbol for each of the two radios. Initialise is called once
 * per side to place that side's block, and Draw then copies the records and handles the sides in
 * turn. DrawSide must run before DrawSymbol, since it sets the colour and the text points that the
 * symbol is drawn with.
 */
#include "DisplayRadioData.h"

#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextFunctions.h"

using namespace DisplayColour;

namespace {
constexpr int kFont = 160;

// Copies the 32-bit type from byte 12 with memcpy, since a byte array promises no alignment for a
// direct integer read.
std::int32_t TypeOf(const NavPointerRadio& r) {
    std::int32_t type;
    std::memcpy(&type, r.bytes + 12, sizeof type);
    return type;
}
}  // namespace

DisplayRadioData::DisplayRadioData() = default;

void DisplayRadioData::Initialise(const RadioDataPlacement& p) {
    const int height = p.bottomY - p.topY;
    // The line is a hundredth of the block height but at least one pixel: a height of 250 gives 2,
    // a height of 90 would give 0 and is raised to 1.
    lineWidth_ = height / 100 < 1 ? 1 : height / 100;
    symbolHeight_ = height / 6;
    symbolHalfWidth_ = symbolHeight_ * 2 / 3;
    Block& b = block_[p.side == 1 ? 1 : 0];
    b.label = {p.textX, p.topY};
    b.symbol = {p.symbolX, p.topY + symbolHeight_};
    b.symbolX = p.symbolX;
    b.topY = p.topY;
}

void DisplayRadioData::Draw(const RadioDataFrame& f) {
    magenta_ = f.magenta;
    // A null radio pointer leaves the record of an earlier frame in place.
    if (f.radio1) radio_[0] = *f.radio1;
    if (f.radio2) radio_[1] = *f.radio2;
    display_ = f.display;
    if (!display_) return;
    for (int side = 0; side < 2; ++side) {
        if (TypeOf(radio_[side]) == 4) continue;
        DrawSide(side);
        DrawSymbol(side);
    }
}

void DisplayRadioData::DrawSide(int side) {
    Block& b = block_[side];
    const int wA = display_->GetTextWidth(kFont, "XX.XX XX");
    const int wB = display_->GetTextWidth(kFont, "XXX.XX");
    const int th = display_->GetTextHeight(kFont, "XX");
    const int x = b.label.x, y = b.label.y;
    // The points are worked out before the early return below because DrawSymbol ends its lines at
    // b.distance.y even when no text is drawn.
    b.ident = {x, y + th};
    b.distance = {x, y + 2 * th};
    b.nm = {x + wB, y + 2 * th};
    b.mark = {x + wA, y};
    const NavPointerRadio& r = radio_[side];
    if (!r.bytes[1]) return;
    type_[side] = TypeOf(r);
    colour_ = magenta_ ? Magenta : (type_[side] == 1 ? White : Green);
    char text[16];
    FormatText(text, sizeof text, type_[side] == 1 ? "VOR%d" : "ADF%d", side + 1);
    display_->DrawText(b.label, text, Black, colour_, kFont);
    // The ident is four bytes without a terminator; the fifth, zeroed byte ends the string.
    char ident[5] = {};
    std::memcpy(ident, r.bytes + 4, 4);
    display_->DrawText(b.ident, ident, Black, colour_, kFont);
    const char mark[2] = {static_cast<char>(r.bytes[2]), '\0'};
    display_->DrawText(b.mark, mark, Black, colour_, kFont);
    if (type_[side] != 1) return;
    std::uint16_t d;
    std::memcpy(&d, r.bytes + 10, sizeof d);
    if (d == 0) return;
    // The distance is in hundredths: 1234 shows as 12.3, and from 2000 on the integer division
    // drops the decimals, so 2550 shows as 25. Zero was ruled out above and shows neither a number
    // nor NM.
    if (d <= 1999)
        FormatText(text, sizeof text, "%4.1f", d / 100.0);
    else
        FormatText(text, sizeof text, "%4d", d / 100);
    display_->DrawText(b.distance, text, Black, magenta_ ? Magenta : Green, kFont);
    display_->DrawText(b.nm, "NM", Black, White, kFont);
}

void DisplayRadioData::DrawSymbol(int side) {
    const Block& b = block_[side];
    const int x = b.symbolX, base = b.topY + symbolHeight_;
    display_->DrawTriangleUp(x, base, lineWidth_, symbolHeight_, symbolHalfWidth_, colour_);
    const int bottom = b.distance.y;
    if (side == 0) {
        display_->DrawLine(x, base, x, bottom, lineWidth_, colour_);
    } else {
        display_->DrawLine(x - symbolHalfWidth_ / 2, base, x - symbolHalfWidth_ / 2, bottom, lineWidth_, colour_);
        display_->DrawLine(x + symbolHalfWidth_ / 2, base, x + symbolHalfWidth_ / 2, bottom, lineWidth_, colour_);
    }
}
