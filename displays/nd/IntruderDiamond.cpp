/*
 * Paints one traffic target from raw option and record bytes read at fixed offsets. Initialise
 * must run before Draw, since it scales the sizes and sets the flag that Draw tests; SetOptions
 * can replace the option bytes between draws. Draw picks shape and colour from the threat, then
 * adds the altitude text and arrow in that same colour. The shape helpers also work alone and
 * leave their last extent in box_.
 */
#include "IntruderDiamond.h"

#include <cstdlib>
#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% IntruderDiamond KT-P-0001-03-1190 IntruderDiamond.cpp 1.1";
const char kHeaderIdent[] = "%Z% IntruderDiamond KT-P-0001-03-1190 IntruderDiamond.h 1.1";

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

IntruderDiamond::IntruderDiamond() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

// Leaves initialised_ false, so Draw returns at once on such an object while the shape helpers
// work.
IntruderDiamond::IntruderDiamond(BaseDisplay* display, int penWidth) : IntruderDiamond() {
    display_ = display;
    penWidth_ = penWidth;
}

void IntruderDiamond::Initialise(BaseDisplay* display, double scale) {
    if (!display) return;
    display_ = display;
    scale_ = scale;
    SetLineWidths(scale);
    const auto S = [scale](int n) { return displaymath::Trunc(n * scale); };
    s_ = S(14);
    rise_ = S(22);
    gap_ = S(21);
    arrowLength_ = S(20);
    arrowOffset_ = S(30);
    // Truncation can bring these to zero at small scales, so both are held to at least 1. At scale
    // 1.0, s_ is 14, half_ 7 and head_ 2.
    half_ = Clamp(s_ / 2, 1, 10000);
    head_ = Clamp(half_ / 3, 1, 1000);
    penWidth_ = thinLineWidth_;
    initialised_ = true;
}

// A null pointer keeps the earlier options; otherwise the caller must supply all 68 bytes.
void IntruderDiamond::SetOptions(const void* options) {
    if (options) std::memcpy(options_, options, sizeof options_);
}

void IntruderDiamond::BoxAbout(int x, int y, int r) { box_ = {x - r, y - r, x + r, y + r}; }

void IntruderDiamond::DrawFilledSquare(int x, int y, int r, draw::Colour colour) {
    BoxAbout(x, y, r);
    if (display_) display_->DrawFilledRectangle(box_, colour);
}

void IntruderDiamond::DrawFilledCircle(int x, int y, int r, draw::Colour colour) {
    BoxAbout(x, y, r);
    if (display_) display_->DrawFilledCircle(box_, colour);
}

void IntruderDiamond::DrawLine(int x1, int y1, int x2, int y2) {
    box_ = {x1, y1, x2, y2};
    if (display_) display_->DrawLine(x1, y1, x2, y2, penWidth_, kLineColour);
}

// The sign counts towards the width in %+02d, so single digits would lose their leading zero and
// are built by hand: 5 gives +05, -5 gives -05, 0 gives +00 and 12 gives +12.
const char* IntruderDiamond::FormatAltitude(char* text, int size, int v) {
    if (std::abs(v) >= 10)
        FormatText(text, size, "%+02d", v);
    else if (v < 0)
        FormatText(text, size, "-0%d", -v);
    else
        FormatText(text, size, "+0%d", v);
    return text;
}

void IntruderDiamond::Draw(int x, int y, const void* recordPointer) {
    if (!initialised_ || !display_ || !recordPointer) return;
    x_ = x;
    y_ = y;
    record_ = static_cast<const unsigned char*>(recordPointer);
    std::int32_t mode, threat;
    std::memcpy(&mode, options_ + 12, sizeof mode);
    std::memcpy(&threat, record_ + 40, sizeof threat);
    const bool shown = mode == 0 || mode == 4 || mode == 1;
    // Changed before the switch, so that shape, label and arrow colour all follow the lowered
    // class.
    if (mode == 1 && threat == 1) threat = 2;
    const int s = s_;
    draw::Colour colour = White;
    bool symbol = shown && threat >= 0 && threat <= 3;
    if (symbol) {
        switch (threat) {
            case 0:
                display_->DrawFilledTriangle(draw::Rect{x - s, y - s, x + s, y}, 4, White);
                display_->DrawFilledTriangle(draw::Rect{x - s, y, x + s, y + s}, 5, White);
                break;
            case 1:
                colour = Red;
                DrawFilledSquare(x, y, s, Red);
                break;
            case 2:
                colour = Amber;
                DrawFilledCircle(x, y, s, Amber);
                break;
            // Only 3 reaches this branch, as symbol already limits threat to 0 to 3.
            default:
                display_->DrawLine(x - s, y, x, y - s, thinLineWidth_, White);
                display_->DrawLine(x + s, y, x, y + s, thinLineWidth_, White);
                display_->DrawLine(x, y + s, x - s, y, thinLineWidth_, White);
                display_->DrawLine(x, y - s, x + s, y, thinLineWidth_, White);
                break;
        }
        std::int16_t relative;
        std::memcpy(&relative, record_ + 22, sizeof relative);
        char text[10];
        FormatAltitude(text, sizeof text, relative);
        // Zero goes below with the negative values. At scale 1.0 a positive value puts the label
        // point at y - 43, any other at y + 21.
        labelPoint_ = relative > 0 ? draw::Point{x - s, y - (gap_ + rise_)} : draw::Point{x - s, y + gap_};
        display_->DrawText(labelPoint_, text, Black, colour, 160);
        const int ax = x + arrowOffset_;
        // Byte 17 is tested first, so it wins if byte 18 is set too.
        if (record_[17]) {
            display_->DrawNeedle(draw::Point{ax, y + half_}, arrowLength_, 0.0, thinLineWidth_, colour);
            display_->DrawFilledTriangleWidth(draw::Rect{ax - head_, y - half_ - head_, ax + head_, y - half_}, 1, 4, colour);
        } else if (record_[18]) {
            display_->DrawNeedle(draw::Point{ax, y - half_}, arrowLength_, 180.0, thinLineWidth_, colour);
            display_->DrawFilledTriangleWidth(draw::Rect{ax - head_, y + half_, ax + head_, y + half_ + head_}, 1, 5, colour);
        }
    }
    if (options_[2]) {
        // Nine bytes go into ten zeroed ones, so the text is terminated even when the field is
        // full.
        char callSign[10] = {};
        std::memcpy(callSign, record_ + 8, 9);
        display_->DrawText(draw::Point{x - half_, y - 2 * s - half_ - rise_}, callSign, Black, Cyan, 160);
    }
}
