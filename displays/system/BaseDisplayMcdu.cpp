// The MCDU screen symbols of the drawing base: arrows, the degree and Celsius
// signs, the slashed zero, the overfly triangle, the entry box and brackets,
// drawn with 1-pixel lines, ellipses and rectangles.
#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayColours.h"

namespace {
// Draws the symbols of the MCDU screen from a position, a colour and, for characters, a font code.
// Characters go through DrawMcduText, and the slashed zero then lays a line over its digit. Shapes
// that must keep what lies inside them borrow a hollow brush and give the old one back. The left
// and right arrows take their size from members that SetMcduGlyphSizes sets, so it has to run
// before them.
constexpr draw::Colour kWhite = draw::Rgb(255, 255, 255);
constexpr draw::Colour kMcduCyan = draw::Rgb(120, 180, 250);
constexpr int kLargeFont = 193;
constexpr int kSmallFont = 140;

// The lower bound keeps a measure that scales down to 0 at least one pixel long.
int Limited(int v) { return v < 1 ? 1 : (v > 100 ? 100 : v); }
}  // namespace

void BaseDisplay::SetMcduGlyphSizes(double scale) {
    if (scale >= 0.5) {
        arrowDrop_ = 16;
        arrowHead_ = 6;
        arrowLength_ = 16;
        arrowIndent_ = 2;
    } else {
        arrowDrop_ = 6;
        arrowHead_ = 3;
        arrowLength_ = 6;
        arrowIndent_ = 1;
    }
}

void BaseDisplay::DrawMcduText(int x, int y, const char* text, Colour colour, int code) {
    if (!dc_ || !text) return;
    SelectFont(code == kLargeFont ? kLargeFont : kSmallFont);
    dc_->SetTextColour(colour);
    dc_->SetBackgroundColour(DisplayColour::Black);
    // Opaque mode paints the background of the characters black, so new text wipes the old text
    // under it.
    dc_->SetBackgroundMode(draw::BackgroundMode::Opaque);
    WriteText(x, y, text);
}

void BaseDisplay::DrawMcduDownArrow(int x, int y) {
    DrawLine(x + 6, y + 12, x + 6, y, 1, kWhite);
    DrawChevronDown(x + 6, y + 12, 1, 3, 3, kWhite);
}

void BaseDisplay::DrawMcduUpArrow(int x, int y) {
    DrawLine(x + 6, y + 12, x + 6, y, 1, kWhite);
    DrawChevronUp(x + 6, y, 1, 3, 3, kWhite);
}

void BaseDisplay::DrawMcduUpDownArrows(int x, int y) {
    // The products are cut to whole pixels: 6.3 becomes 6, 2.1 becomes 2 and 5.04 becomes 5,
    // giving two 6-pixel stems 3 pixels apart.
    const int a = Limited(static_cast<int>(15 * 0.42));
    const int b = Limited(static_cast<int>(5 * 0.42));
    const int c = Limited(static_cast<int>(12 * 0.42));
    DrawLine(x + b, y + a, x + b, y, 1, kWhite);
    DrawChevronUp(x + b, y, 1, b, b, kWhite);
    DrawLine(x + c, y + a, x + c, y, 1, kWhite);
    DrawChevronDown(x + c, y + a, 1, b, b, kWhite);
}

void BaseDisplay::DrawMcduDegree(int x, int y, Colour colour) {
    if (!dc_) return;
    SelectPen(0, 1, colour);
    const draw::Brush previous = dc_->SelectBrush(draw::Brush::Hollow());
    dc_->Ellipse(x, y + 2, x + 4, y + 6);
    dc_->SelectBrush(previous);
}

void BaseDisplay::DrawMcduCelsius(int x, int y, Colour colour) {
    if (!dc_) return;
    // With y = 20, top is 15: the small ring spans rows 17 to 21 and the large one 21 to 27.
    const int top = y - 5;
    DrawMcduDegree(x, top, colour);
    SelectPen(0, 1, colour);
    const draw::Brush previous = dc_->SelectBrush(draw::Brush::Hollow());
    dc_->Ellipse(x + 2, top + 6, x + 8, top + 12);
    dc_->SelectBrush(previous);
    // Cuts a gap into the ring's right side to make a C, so it has to come after the ellipse.
    dc_->FillSolidRect(Rect{x + 7, top + 8, x + 9, top + 10}, DisplayColour::Black);
}

void BaseDisplay::DrawMcduSlashedZero(int x, int y, Colour colour, int code) {
    const int font = code == kLargeFont ? kLargeFont : kSmallFont;
    DrawMcduText(x, y, "0", colour, font);
    const FontMetrics& m = GetFontMetrics(font);
    const int h = m.height;
    const int w = m.advance['0' - kFirstMeasuredChar];
    // Measured from the glyph, so the slash fits both fonts: at 0,0 a digit 10 wide and 20 high
    // gets a line from 1,17 to 9,3.
    DrawLine(x + 1, y + h - 3, x + w - 1, y + 3, 2, colour);
}

void BaseDisplay::DrawMcduOverfly(int x, int y) {
    const FontMetrics& m = GetFontMetrics(kLargeFont);
    const int h = m.height - 2;
    const int half = m.advance['J' - kFirstMeasuredChar];
    // Apex at (3, 2), base on y = h + 2.
    DrawTriangleUp(x + 3, y + h + 2, 1, h, half, kWhite);
}

void BaseDisplay::DrawMcduLetterI(int x, int y, Colour colour, int code) {
    const int font = code == kLargeFont ? kLargeFont : kSmallFont;
    const int half = GetFontMetrics(font).advance['X' - kFirstMeasuredChar] / 2;
    DrawMcduText(x + half, y, "I", colour, font);
}

void BaseDisplay::DrawMcduLeftArrow(int x, int y, Colour colour) {
    // With the large set and x = y = 0 the shaft runs at row 16 from 2 to 18, and the head's ends
    // are 8,10 and 8,22.
    const int yc = y + arrowDrop_, x1 = x + arrowIndent_, x2 = x1 + arrowLength_;
    DrawLine(x1, yc, x2, yc, 1, colour);
    DrawLine(x1, yc, x1 + arrowHead_, yc - arrowHead_, 1, colour);
    DrawLine(x1, yc, x1 + arrowHead_, yc + arrowHead_, 1, colour);
}

void BaseDisplay::DrawMcduRightArrow(int x, int y, Colour colour) {
    const int yc = y + arrowDrop_, x1 = x + arrowIndent_, x2 = x1 + arrowLength_;
    DrawLine(x1, yc, x2, yc, 1, colour);
    DrawLine(x2, yc, x2 - arrowHead_, yc - arrowHead_, 1, colour);
    DrawLine(x2, yc, x2 - arrowHead_, yc + arrowHead_, 1, colour);
}

void BaseDisplay::DrawMcduBox(const Rect& box, Colour colour) {
    if (!dc_) return;
    SelectPen(0, 1, colour);
    const draw::Brush previous = dc_->SelectBrush(draw::Brush::Hollow());
    dc_->Rectangle(box.left, box.top, box.right, box.bottom);
    dc_->SelectBrush(previous);
}

void BaseDisplay::DrawMcduLeftBracket(const Rect& box) {
    // Multiplying before dividing keeps the 70 percent in integers: a width of 15 gives 105 / 10 =
    // 10.
    const int w = (box.right - box.left) * 7 / 10;
    const int l = box.left + 1;
    DrawLine(l, box.top, l + w, box.top, 1, kMcduCyan);
    DrawLine(l, box.top, l, box.bottom, 1, kMcduCyan);
    DrawLine(l, box.bottom, l + w, box.bottom, 1, kMcduCyan);
}

void BaseDisplay::DrawMcduRightBracket(const Rect& box) {
    const int w = (box.right - box.left) * 7 / 10;
    const int l = box.left + 1;
    DrawLine(l, box.top, l + w, box.top, 1, kMcduCyan);
    DrawLine(box.right - 2, box.top, box.right - 2, box.bottom, 1, kMcduCyan);
    DrawLine(l, box.bottom, l + w, box.bottom, 1, kMcduCyan);
}
