/*
 * Draws a label, a percent sign and a speed around anchors that Layout computes beforehand. The
 * status then selects digits on black, digits on a grey box, a coloured "XX" or "X", or no value
 * at all.
 */
#include "DisplayN3.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% DisplayN3 KT-P-0001-03-1140 DisplayN3.cpp 1.2";
const char kHeaderIdent[] = "%Z% DisplayN3 KT-P-0001-03-1140 DisplayN3.h 1.1";
}  // namespace

DisplayN3::DisplayN3() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayN3::Layout() {
    GetRect();
    labelAnchor_ = PercentToPoint(40, 0);
    percentAnchor_ = PercentToPoint(80, 0);
    valueAnchor_ = PercentToPoint(50, 45);
    // The box hangs on the value anchor, not on the item's rectangle: at scale 1 it starts 20 left
    // of and 5 above the anchor and measures 50 by 40.
    const int left = Sum(valueAnchor_.x, -ScaleLength(20));
    const int top = Sum(valueAnchor_.y, -ScaleLength(5));
    greyBox_ = draw::Rect{left, top, Sum(left, ScaleLength(50)), Sum(top, ScaleLength(40))};
}

void DisplayN3::Draw(float value, int status, const char* label) {
    if (!display_) return;
    display_->DrawCentredText(labelAnchor_, label ? label : "", Black, White, 213);
    display_->DrawCentredText(percentAnchor_, "%", Black, Cyan, 213);
    // Label and percent sign are already drawn, so they stay visible when status 4 leaves the
    // value out.
    switch (status) {
        case 0: display_->DrawCentredText(valueAnchor_, "XX", Black, Amber, 160); return;
        case 3: display_->DrawCentredText(valueAnchor_, "X", Black, Red, 160); return;
        case 4: return;
        default: break;
    }
    const bool grey = status == 2 || status == 6;
    if (grey) display_->FillRect(greyBox_, Grey);
    EcamValueItem item;
    item.x = valueAnchor_.x;
    item.y = valueAnchor_.y;
    item.value = value;
    // By now the incoming status has done its work: 2 and 6 only choose the grey background, and
    // the digits are drawn with status 1.
    item.status = 1;
    item.background = grey ? Grey : Black;
    item.flags = 0x51;
    item.lineColour = White;
    display_->DrawEcamValue(item);
}
