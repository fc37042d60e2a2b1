/*
 * Computes the fixed line work of the tank outline once in Layout and strokes it in white whenever
 * DrawOutline is called. The shape is mirrored about the 50 per cent line, and neighbouring lines
 * share the same corner points so that they meet without gaps.
 */
#include "FuelOutline.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"

namespace {
const char kSourceIdent[] = "%Z% FuelOutline KT-P-0001-03-1917 FuelOutline.cpp 1.1";
const char kHeaderIdent[] = "%Z% FuelOutline KT-P-0001-03-1917 FuelOutline.h 1.1";

// Heights in per cent of the item: the lower edge, the centre of the upper
// edge and its two steps outboard.
constexpr double kInset = 5.0;
// Percentages grow downwards: the lower edge is at 55, the upper edge at 37 in the centre, 42 at
// the first step and 47 at the tips.
constexpr double kLower = 60.0 - kInset;
constexpr double kCentreTop = 42.0 - kInset;
constexpr double kRootTop = kCentreTop + 5.0;
constexpr double kTipTop = kCentreTop + 10.0;
}  // namespace

FuelOutline::FuelOutline() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void FuelOutline::Layout() {
    const draw::Point leftEnd = PercentToPoint(5, kTipTop), rightEnd = PercentToPoint(95, kTipTop);
    const draw::Point leftOuter = PercentToPoint(20, kRootTop), leftInner = PercentToPoint(40, kCentreTop);
    const draw::Point rightInner = PercentToPoint(60, kCentreTop), rightOuter = PercentToPoint(80, kRootTop);
    // The rectangle only carries a line's two end points, so its sides need not be in order.
    auto seg = [](draw::Point a, draw::Point b) { return draw::Rect{a.x, a.y, b.x, b.y}; };
    auto at = [this](double x, double y) { return PercentToPoint(x, y); };
    const draw::Point lowLeft = at(5, kLower), lowRight = at(95, kLower);
    int i = 0;
    segment_[i++] = seg(lowLeft, lowRight);
    segment_[i++] = seg(lowLeft, leftEnd);
    segment_[i++] = seg(lowRight, rightEnd);
    segment_[i++] = seg(at(21.5, kLower), leftOuter);
    segment_[i++] = seg(at(37, kLower), leftInner);
    segment_[i++] = seg(at(63, kLower), rightInner);
    segment_[i++] = seg(at(78.5, kLower), rightOuter);
    // At 27 per cent across, the sloping upper edge is at 40.25, so this mark from 40.9 to 45.9
    // starts just beneath it.
    segment_[i++] = seg(at(27, kRootTop - 1.1), at(27, kTipTop - 1.1));
    segment_[i++] = seg(at(73, kRootTop - 1.1), at(73, kTipTop - 1.1));
    segment_[i++] = seg(leftEnd, leftOuter);
    segment_[i++] = seg(leftOuter, leftInner);
    segment_[i++] = seg(leftInner, rightInner);
    segment_[i++] = seg(rightInner, rightOuter);
    segment_[i++] = seg(rightOuter, rightEnd);
    GetRect();
}

void FuelOutline::DrawOutline() {
    if (!display_ || scale_ <= 0.0) return;
    for (const draw::Rect& s : segment_) display_->DrawLine(s, thickLineWidth_, DisplayColour::White);
}
