/*
 * Shows which marker beacon is being passed as a two-letter text, at a point that Layout derives
 * from the item's corner and Draw reuses, so Layout has to run first.
 */
#include "Marker.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% Marker KT-P-0001-03-1176 Marker.cpp 1.1";
const char kHeaderIdent[] = "%Z% Marker KT-P-0001-03-1176 Marker.h 1.1";
}  // namespace

Marker::Marker() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void Marker::Layout() {
    const draw::Rect rect = GetRect();
    point_ = draw::Point{displaymath::Sum(rect.left, ScaleLength(2)), displaymath::Sum(rect.top, ScaleLength(4))};
}

void Marker::Draw(std::uint8_t outer, std::uint8_t middle) {
    // With neither beacon set nothing is painted, nor is an earlier text erased.
    if (!display_ || (!outer && !middle)) return;
    DisplayTextItem item;
    item.x = point_.x;
    item.y = point_.y;
    // The outer marker wins when both are set.
    item.text = outer ? "OM" : "MM";
    item.background = Black;
    item.colour = outer ? Cyan : Amber;
    item.flags = DisplayItemFlag::Font160;
    item.lineColour = White;
    display_->DrawTextItem(item);
}
