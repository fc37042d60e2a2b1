/*
 * Draws the unit captions at three points that Layout stacks in the middle of the item, at 10, 40
 * and 70 per cent of its height. Layout must come first, with the display already set, because the
 * degree sign is sized from the font.
 */
#include "WheelUnits.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% WheelUnits KT-P-0001-03-1120 WheelUnits.cpp 1.1";
const char kHeaderIdent[] = "%Z% WheelUnits KT-P-0001-03-1120 WheelUnits.h 1.1";
}  // namespace

WheelUnits::WheelUnits() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void WheelUnits::Layout() {
    point_[0] = PercentToPoint(50, 10);
    point_[1] = PercentToPoint(50, 40);
    point_[2] = PercentToPoint(50, 70);
    const int w = display_ ? display_->GetTextWidth(DisplayFont::Small, "C") : 0;
    const int h = display_ ? display_->GetTextHeight(DisplayFont::Small, "C") : 0;
    // The sign is half a letter wide and high and starts one letter width left of the point: with
    // w 10, h 12 and a point at 100, 50 it covers 90 to 95 across and 50 to 56 down.
    degree_ = draw::Rect{point_[0].x - w, point_[0].y, point_[0].x - w + w / 2, point_[0].y + h / 2};
}

// Has no check of its own, so callers test CanDraw first.
void WheelUnits::DrawDegree(draw::Colour colour) { display_->DrawEllipse(degree_, 1, colour); }

void WheelUnits::DrawOutline() {
    if (!CanDraw()) return;
    DrawDegree(Cyan);
    display_->DrawCentredText(point_[0], "C", Black, Cyan, DisplayFont::Small);
    display_->DrawCentredText(point_[1], "R", Black, White, DisplayFont::Small);
    display_->DrawCentredText(point_[2], "PSI", Black, Cyan, DisplayFont::Small);
}

void WheelUnits::Draw() {
    if (CanDraw()) display_->DrawCentredText(point_[2], "PSI", Black, Cyan, DisplayFont::Small);
}

void WheelUnits::DrawNarrow() {
    if (!CanDraw()) return;
    DrawDegree(Blue);
    display_->DrawCentredText(point_[0], "C", Black, Cyan, DisplayFont::Small);
    display_->DrawCentredText(point_[1], "REL", Black, Cyan, DisplayFont::Small);
}
