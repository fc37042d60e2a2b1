// Text of the drawing base: measuring in the coded fonts, plain, centred,
// underlined, boxed, transparent and rotated texts, and text items.
#include <cmath>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "Font.h"

using namespace DisplayColour;

namespace {

// The tests run in a fixed order and a later one overrides an earlier one: 200 beats 160, which
// beats 213, which beats 266. Without a font flag the result is 213.
int FontOfFlags(std::uint16_t flags) {
    int code = 213;
    if (flags & DisplayItemFlag::Font266) code = 266;
    if (flags & DisplayItemFlag::Font213) code = 213;
    if (flags & DisplayItemFlag::Font160) code = 160;
    if (flags & DisplayItemFlag::Font200) code = 200;
    return code;
}

}  // namespace

// Measuring needs the font selected, and it stays selected afterwards. A missing canvas or text
// measures as 0.
int BaseDisplay::GetTextWidth(int code, const char* text) {
    if (!dc_ || !text) return 0;
    SelectFont(code);
    return dc_->GetTextExtent(text).cx;
}

int BaseDisplay::GetTextHeight(int code, const char* text) {
    if (!dc_ || !text) return 0;
    SelectFont(code);
    return dc_->GetTextExtent(text).cy;
}

// The character needs its own terminated string, because the measuring works on text.
int BaseDisplay::GetCharWidth(int code, char ch) {
    const char text[2] = {ch, '\0'};
    return GetTextWidth(code, text);
}

int BaseDisplay::GetFontHeight(int code) { return GetTextHeight(code, "X"); }

void BaseDisplay::WriteText(int x, int y, const char* text) {
    if (dc_ && text) dc_->TextOut(x, y, text);
}

void BaseDisplay::TextOut(int x, int y, const char* text) { WriteText(x, y, text); }

// The plain, centred and single character variants end here. Only x is moved for centring: a text
// 41 pixels wide starts 20 pixels left of the given x, while y stays as passed.
void BaseDisplay::DrawTextAt(int x, int y, const char* text, Colour background, Colour colour, int code,
                             bool centred) {
    if (!dc_ || !text) return;
    dc_->SetBackgroundColour(background);
    const int width = GetTextWidth(code, text);
    SelectFont(code);
    dc_->SetTextColour(colour);
    if (centred) x -= width / 2;
    WriteText(x, y, text);
}

void BaseDisplay::DrawTextXY(int x, int y, const char* text, Colour background, Colour colour, int code) {
    DrawTextAt(x, y, text, background, colour, code, false);
}

void BaseDisplay::DrawChar(int x, int y, char ch, Colour background, Colour colour, int code) {
    const char text[2] = {ch, '\0'};
    DrawTextAt(x, y, text, background, colour, code, false);
}

void BaseDisplay::DrawText(const Point& point, const char* text, Colour background, Colour colour, int code) {
    DrawTextAt(point.x, point.y, text, background, colour, code, false);
}

void BaseDisplay::DrawCentredText(const Point& point, const char* text, Colour background, Colour colour,
                                  int code) {
    DrawTextAt(point.x, point.y, text, background, colour, code, true);
}

void BaseDisplay::DrawCentredChar(const Point& point, char ch, Colour background, Colour colour, int code) {
    const char text[2] = {ch, '\0'};
    DrawTextAt(point.x, point.y, text, background, colour, code, true);
}

void BaseDisplay::DrawSmallText(int x, int y, const char* text, Colour background, Colour colour) {
    if (!text) return;
    DrawTextAt(x, y, text, background, colour, 213, false);
}

// An empty text is left out altogether, as the line's extra length would otherwise show as a short
// dash. With a height of 16 and a width of 40 the line runs from x to x + 42 at y + 18.
void BaseDisplay::DrawUnderlinedText(int x, int y, const char* text, Colour background, Colour colour, int code) {
    if (!dc_ || !text || !text[0]) return;
    DrawTextXY(x, y, text, background, colour, code);
    const int h = GetFontHeight(code);
    const int w = GetTextWidth(code, text);
    SelectPen(0, 1, colour);
    dc_->MoveTo(x, y + h + 2);
    dc_->LineTo(x + w + 2, y + h + 2);
}

void BaseDisplay::DrawUnderlinedSmallText(int x, int y, const char* text, Colour background, Colour colour) {
    DrawUnderlinedText(x, y, text, background, colour, 213);
}

// Leaves the canvas in opaque mode whatever it was before, so it also ends a mode set with
// SetTransparentText. No background colour is set, as none is painted.
void BaseDisplay::DrawTransparentText(int x, int y, const char* text, Colour colour, int code) {
    if (!dc_) return;
    SelectFont(code);
    dc_->SetTextColour(colour);
    dc_->SetBackgroundMode(draw::BackgroundMode::Transparent);
    WriteText(x, y, text);
    dc_->SetBackgroundMode(draw::BackgroundMode::Opaque);
}

// The mode lasts until SetOpaqueText, DrawTransparentText or DrawRotatedText sets it back. Pair it
// with SetOpaqueText, or later texts lose their background.
void BaseDisplay::SetTransparentText() {
    if (dc_) dc_->SetBackgroundMode(draw::BackgroundMode::Transparent);
}

void BaseDisplay::SetOpaqueText() {
    if (dc_) dc_->SetBackgroundMode(draw::BackgroundMode::Opaque);
}

// The two unnamed sizes are ignored and the box follows the measured text. For x 100, y 50, a
// width of 40 and a main font height of 16, the outline runs from (95, 45) to (142, 74).
void BaseDisplay::DrawBoxedText(const char* text, int x, int y, int, int, Colour background, Colour colour) {
    if (!dc_ || !text) return;
    const int width = GetTextWidth(213, text);
    SelectFont(213);
    dc_->SetBackgroundColour(background);
    dc_->SetTextColour(colour);
    SelectPen(0, 3, colour);
    WriteText(x, y, text);
    DrawRectOutline(Rect{x - 5, y - 5, x + 2 + width, y + 8 + GetMainFontHeight()});
}

// Sizes below 1 draw nothing and sizes above 1000 are cut to 1000. The font selected before the
// call is put back if there was one.
void BaseDisplay::DrawTextPointSize(const Point& point, const char* text, Colour background, Colour colour,
                                    int pointSize) {
    if (!dc_ || !text || pointSize < 1) return;
    if (pointSize > 1000) pointSize = 1000;
    // One font of the last size asked for is kept, so a steady size makes no font per frame.
    if (!pointSizeFont_ || pointSizeFontSize_ != pointSize) {
        const draw::Font* selected = dc_->GetFont();
        auto font = std::make_unique<draw::Font>(draw::PointFontDesc(pointSize, "Arial"));
        // The canvas may still hold the old font, which the next line destroys. Selecting the new
        // one first keeps the canvas from pointing to a deleted font.
        if (pointSizeFont_ && selected == pointSizeFont_.get()) dc_->SelectFont(font.get());
        pointSizeFont_ = std::move(font);
        pointSizeFontSize_ = pointSize;
    }
    dc_->SetBackgroundColour(background);
    const draw::Font* previous = dc_->SelectFont(pointSizeFont_.get());
    dc_->SetTextColour(colour);
    // The text is raised by a twentieth of the size, so size 120 moves it up 6 pixels.
    WriteText(point.x, point.y - pointSize / 20, text);
    if (previous) dc_->SelectFont(previous);
}

// The rectangle is filled even when text is null, because only DrawSmallText checks for that. The
// text's y lies the main font height plus 4 above the bottom edge.
void BaseDisplay::FillRectWithText(const Rect& rect, const char* text, Colour fill, Colour textColour) {
    if (!dc_) return;
    dc_->FillSolidRect(rect, fill);
    DrawSmallText(rect.left + (rect.right - rect.left) / 2, rect.bottom - GetMainFontHeight() - 4, text, fill,
                  textColour);
}

void BaseDisplay::DrawRotatedText(int x, int y, const char* text, int code, Colour colour, double angle) {
    if (!dc_ || !text) return;
    const double magnitude = std::fabs(angle);
    // Written as a negated comparison because every comparison with a NaN is false, so a NaN also
    // returns here, before the cast to int.
    if (!(magnitude < 361.0)) return;  // above 360, or not a number
    // The fraction is dropped, so 45.7 turns the text by 45 whole degrees. 360 becomes 0, the same
    // direction.
    int i = static_cast<int>(magnitude);
    if (i == 360) i = 0;
    // Only 190 and 213 have sets of their own, and every other code uses set 1. The text is
    // skipped if that set yields no font.
    const int set = code == 190 ? 2 : (code == 213 ? 0 : 1);
    const draw::Font* font = RotatedSetFont(set);
    if (!font) return;
    dc_->SelectFont(font);
    dc_->SetBackgroundColour(Black);
    dc_->SetTextColour(colour);
    dc_->SetBackgroundMode(draw::BackgroundMode::Transparent);
    // The turn is passed in tenths of a degree with a negative sign: 45 degrees becomes -450.
    dc_->TextOutTurned(x, y, text, -1, -10 * i);
    dc_->SetBackgroundMode(draw::BackgroundMode::Opaque);
}

// The measured size serves the centring, the rule line and the box, so the font must be selected
// before the extent is read. Rule line and box are independent flags and may both be set.
void BaseDisplay::DrawTextItem(const DisplayTextItem& item) {
    if (!dc_ || !item.text) return;
    dc_->SetBackgroundColour(item.background);
    const int code = FontOfFlags(item.flags);
    // The width of the rule and box strokes, which also scales their distances: 1 for the small
    // 160 font, 2 for the others.
    const int w = code == 160 ? 1 : 2;
    dc_->SetTextColour(item.colour);
    SelectFont(code);
    const draw::Size extent = dc_->GetTextExtent(item.text);
    const int tw = extent.cx, th = extent.cy;
    int x = (item.flags & DisplayItemFlag::Centred) ? item.x - tw / 2 : item.x;
    const int y = item.y;

    const char first = item.text[0];
    if (first == '&' || first == '|' || first == '^') {
        // The degree mark is drawn as a small ellipse rather than as a character, in the text's
        // colour. x then moves on by 3, and the rule line and box below start from the moved x.
        DrawEllipse(Rect{x - 2, y + 1, x + 2, y + 4}, 1, item.colour);
        x += 3;
        // The record is left as it is: the rest of the text is drawn from a
        // pointer of our own.
        const char* rest = first == '&' ? "C" : (first == '|' ? "F" : item.text + 1);
        WriteText(x, y, rest);
    } else {
        WriteText(x, y, item.text);
    }

    if (item.flags & DisplayItemFlag::RuleLine) {
        SelectPen(0, w, item.lineColour);
        dc_->MoveTo(x, y + 2 * w);
        dc_->LineTo(x + tw, y + 2 * w);
    }
    if (item.flags & DisplayItemFlag::Box) {
        SelectPen(0, w, item.lineColour);
        // With w 2 and a text of 40 by 16, the box runs from (x - 4, y - 2) to (x + 44, y + 18).
        ClosedOutline(x - 2 * w, y - w, x + 2 * w + tw, y + th + w);
    }
}

// Uses the pen that is already selected and does not test dc_, so the caller must see to both. The
// last stroke returns to the start and closes the left side.
void BaseDisplay::ClosedOutline(int left, int top, int right, int bottom) {
    dc_->MoveTo(left, top);
    dc_->LineTo(right, top);
    dc_->LineTo(right, bottom);
    dc_->LineTo(left, bottom);
    dc_->LineTo(left, top);
}

// Only the text colour, and with it the degree mark, is dimmed. The background and the colour of
// rule line and box stay as they are.
void BaseDisplay::DrawTextItemFlashing(const DisplayTextItem& item, bool dim) {
    if (!dim) {
        DrawTextItem(item);
        return;
    }
    // The dim colour is drawn, not written back into the caller's record.
    DisplayTextItem dimmed = item;
    dimmed.colour = DimColour(item.colour);
    DrawTextItem(dimmed);
}

// The phase comes from GetSlowFlasher at the moment of drawing: 0 shows the full colour, any other
// value the dim one.
void BaseDisplay::DrawTextItemSlowFlash(const DisplayTextItem& item) {
    DrawTextItemFlashing(item, GetSlowFlasher() != 0);
}
