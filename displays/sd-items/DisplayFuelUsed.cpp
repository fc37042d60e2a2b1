/*
 * Shows a fuel quantity as a number, with a separate clog warning beneath it. Layout fixes both
 * positions from the item's placement. The number can be drawn in two ways: DrawValue hands value
 * and status to the display, while Draw picks colour, font and text itself.
 */
#include "DisplayFuelUsed.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextFunctions.h"
#include "TextItemAt.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% DisplayFuelUsed KT-P-0001-03-1147 DisplayFuelUsed.cpp 1.2";
const char kHeaderIdent[] = "%Z% DisplayFuelUsed KT-P-0001-03-1147 DisplayFuelUsed.h 1.1";
}  // namespace

DisplayFuelUsed::DisplayFuelUsed() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayFuelUsed::Layout() {
    valuePoint_ = PercentToPoint(50, 0);
    // The distance grows with the scale and is cut to whole pixels: a scale of 1.5 gives 45.
    clogPoint_ = draw::Point{valuePoint_.x, valuePoint_.y + static_cast<int>(scale_ * 30.0)};
}

void DisplayFuelUsed::DrawValue(float value, int status) {
    if (!display_) return;
    EcamValueItem v;
    v.x = valuePoint_.x;
    v.y = valuePoint_.y;
    v.value = value;
    v.status = status;
    v.flags = DisplayItemFlag::Font213 | DisplayItemFlag::Centred;
    v.lineColour = White;
    display_->DrawEcamValue(v);
}

void DisplayFuelUsed::DrawClog(bool flag) {
    if (!display_ || !flag) return;
    DrawTextItemAt(*display_, clogPoint_, "CLOG", Amber, DisplayItemFlag::Font160 | DisplayItemFlag::Centred);
}

void DisplayFuelUsed::Draw(float value, int state, bool small) {
    if (!display_) return;
    draw::Colour colour = Green;
    switch (state) {
        case 1: case 8: break;
        case 3: colour = Red; break;
        case 5: colour = Amber; break;
        // Returning before the text is formatted leaves the previous number in text_, which
        // GetText still returns.
        default: return;
    }
    // Whole kilograms; a value that is no number or beyond an int has none.
    if (!(std::fabs(value) < 2.0e9f)) return;
    FormatText(text_, kTextSize, "%d", static_cast<int>(value));
    DisplayTextItem t;
    t.x = valuePoint_.x;
    t.y = valuePoint_.y;
    t.text = text_;
    t.colour = colour;
    t.lineColour = White;
    t.flags = DisplayItemFlag::Font213 | DisplayItemFlag::Centred;
    if (state == 8 && small) {
        // The y position moves down by the difference in font height, so large and small numbers
        // line up at the bottom.
        t.y += display_->GetFontHeightDifference();
        t.flags = DisplayItemFlag::Font160 | DisplayItemFlag::Centred;
    }
    display_->DrawTextItem(t);
}
