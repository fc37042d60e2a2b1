/*
 * Formats and places one number with optional units, leaving the painting to the display. Layout
 * sets default positions and format, the setters then override them, and the drawing methods read
 * that stored state. They differ in background, in where the units go and in whether units appear,
 * and they share DrawNumber and DrawUnits. Setters called before Layout lose their positions and
 * format to its defaults.
 */
#include "DisplaySdValue.h"

#include <cmath>
#include <cstdio>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% DisplaySdValue KT-P-0001-03-1902 DisplaySdValue.cpp 1.3";
const char kHeaderIdent[] = "%Z% DisplaySdValue KT-P-0001-03-1902 DisplaySdValue.h 1.1";
constexpr int kUnitsFont = DisplayFont::Small;
constexpr int kUnitsDrop = 8;  // reference units between the units point and Draw's units
}  // namespace

DisplaySdValue::DisplaySdValue() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplaySdValue::Layout() {
    anchor_ = PercentToPoint(50.0, 0.0);
    const draw::Rect r = GetRect();
    unitsPoint_ = draw::Point{r.right, r.top};
    format_ = DisplayItemFlag::Font213;
    offset_ = draw::Point{ScaleLength(4), ScaleLength(5)};
}

void DisplaySdValue::SetFormat(bool tenths, bool large, bool centred) {
    // The format is rebuilt from zero, so flags from an earlier call do not linger; exactly one of
    // the two font flags is set.
    format_ = 0;
    if (tenths) format_ |= DisplayItemFlag::Tenths;
    format_ |= large ? DisplayItemFlag::Font213 : DisplayItemFlag::Font160;
    if (centred) format_ |= DisplayItemFlag::Centred;
}

void DisplaySdValue::SetUnits(const char* units, bool tenths, bool large, bool centred) {
    SetFormat(tenths, large, centred);
    // A null text is stored as an empty one, and the units flag is still set, so HasUnits answers
    // true. The units text and its flag survive a later Layout, unlike the format.
    CopyText(units_, units ? units : "", kUnitsSize);
    unitsFlag_ = 1;
}

void DisplaySdValue::SetUnitsPosition(int x, int y) { unitsPoint_ = draw::Point{x, y}; }

void DisplaySdValue::DrawNumber(int x, int y, float value, int status, draw::Colour background,
                                std::uint16_t format, draw::Colour frame) {
    EcamValueItem item;
    item.x = x;
    item.y = y;
    item.value = value;
    item.status = status;
    item.background = background;
    item.flags = format;
    item.lineColour = frame;
    display_->DrawEcamValue(item);
}

// Does not test the display itself; callers have to pass CanDraw first, as for DrawNumber.
void DisplaySdValue::DrawUnits(int x, int y, draw::Colour background) {
    if (!unitsFlag_) return;
    // Through the text item, which draws a leading '&' as the degree sign and "C".
    DisplayTextItem t;
    t.x = x;
    t.y = y;
    t.text = units_;
    t.background = background;
    t.colour = Cyan;
    t.flags = kUnitsFont == DisplayFont::Small ? DisplayItemFlag::Font160 : DisplayItemFlag::Font213;
    display_->DrawTextItem(t);
}

void DisplaySdValue::Draw(float value, int status) {
    if (!CanDraw()) return;
    DrawNumber(anchor_.x, anchor_.y, value, status, Black, format_, White);
    // The units sit lower here than in DrawEx and DrawScaled, which use the units point as it is.
    DrawUnits(unitsPoint_.x, Sum(unitsPoint_.y, ScaleLength(kUnitsDrop)), Black);
}

void DisplaySdValue::DrawScaled(float value, int status, double factor) {
    if (!CanDraw()) return;
    // The product is formed in double so that it can be checked before narrowing: 2e38 times 2 is
    // 4e38, beyond what a float holds, and becomes NAN.
    const double scaled = static_cast<double>(value) * factor;
    // A product beyond the float range is no number to show.
    const float v = std::isfinite(scaled) && std::fabs(scaled) < 3.0e38 ? static_cast<float>(scaled) : NAN;
    DrawNumber(anchor_.x, anchor_.y, v, status, Black, format_, White);
    DrawUnits(unitsPoint_.x, unitsPoint_.y, Black);
}

void DisplaySdValue::DrawEx(float value, int status, draw::Colour background) {
    if (!CanDraw()) return;
    DrawNumber(anchor_.x, anchor_.y, value, status, background, format_, White);
    DrawUnits(unitsPoint_.x, unitsPoint_.y, background);
}

void DisplaySdValue::DrawValue(float value) { DrawValueStatus(value, 1); }

// Leaves the units out even when they have been set.
void DisplaySdValue::DrawValueStatus(float value, int status) {
    if (!CanDraw()) return;
    DrawNumber(anchor_.x, anchor_.y, value, status, Black, format_, White);
}

void DisplaySdValue::DrawAmber(float value, int status, bool offset) {
    if (!CanDraw()) return;
    // Keeps only the tenths and centring flags. The stored font is dropped because the offset
    // argument chooses it here, and the frame comes from box_ alone.
    std::uint16_t format = format_ & (DisplayItemFlag::Tenths | DisplayItemFlag::Centred);
    if (box_) format |= DisplayItemFlag::Bracket;
    format |= offset ? DisplayItemFlag::Font160 : DisplayItemFlag::Font213;
    const int x = offset ? Sum(anchor_.x, offset_.x) : anchor_.x;
    const int y = offset ? Sum(anchor_.y, offset_.y) : anchor_.y;
    DrawNumber(x, y, value, status, Black, format, Amber);
}

void DisplaySdValue::DrawFlashingInteger(const TextPosition& position, float value) {
    if (!CanDraw()) return;
    char text[16];
    // The longest 32-bit integer, -2147483648, takes 11 characters and a terminator, so the buffer
    // cannot overflow.
    std::snprintf(text, sizeof text, "%d", displaymath::Trunc(value));
    DisplayTextItem item;
    item.x = position.x;
    item.y = position.y;
    item.text = text;
    item.background = position.background;
    item.colour = Green;
    item.flags = position.flags;
    item.lineColour = position.boxColour;
    display_->DrawTextItemFlashing(item, GetSlowFlasher() != 0);
}
