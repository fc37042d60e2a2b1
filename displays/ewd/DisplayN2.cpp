/*
 * Shows one speed at an anchor point as digits, as "XX" or not at all, depending on its status.
 * Layout has to run first, because it sets the anchor and grey box that the drawing methods read.
 * The two E/WD entry points share DrawValueOver but differ in threshold and in how they treat
 * missing data.
 */
#include "DisplayN2.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% DisplayN2 KT-P-0001-03-1140 DisplayN2.cpp 1.2";
const char kHeaderIdent[] = "%Z% DisplayN2 KT-P-0001-03-1140 DisplayN2.h 1.1";
}  // namespace

DisplayN2::DisplayN2() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayN2::Layout() {
    const draw::Rect r = GetRect();
    valueAnchor_ = PercentToPoint(50, 0);
    greyBox_ = draw::Rect{r.left, r.top, r.right, Sum(r.top, ScaleLength(35))};
}

void DisplayN2::DrawNumber(float value, int status, draw::Colour background) {
    EcamValueItem item;
    item.x = valueAnchor_.x;
    item.y = valueAnchor_.y;
    item.value = value;
    item.status = status;
    item.background = background;
    item.flags = 0x51;
    item.lineColour = White;
    display_->DrawEcamValue(item);
}

void DisplayN2::DrawValueOver(float value, int status, float greyUpTo) {
    // The box is filled before the digits, which it would otherwise cover. A value equal to the
    // threshold is still grey; NaN fails the comparison and takes the black branch.
    if (value <= greyUpTo) {
        display_->FillRect(greyBox_, Grey);
        DrawNumber(value, status, Grey);
    } else {
        DrawNumber(value, status, Black);
    }
}

void DisplayN2::DrawEwdValue(float value, int status) {
    // The negated comparison rejects NaN as well as values below 2.0. Status 2 leaves the place
    // empty here, where the narrow-body variant draws "XX".
    if (!display_ || !(value >= 2.0f) || status == 2) return;
    DrawValueOver(value, status, 36.0f);
}

void DisplayN2::DrawNarrowEwdValue(float value, int status) {
    if (!display_) return;
    if (status == 2) {
        DrawXX();
        return;
    }
    if (status == 4) return;
    DrawValueOver(value, status, 56.0f);
}

void DisplayN2::DrawSdValue(float value, int status) {
    if (!display_) return;
    if (status == 1)
        DrawNumber(value, 1, Black);
    else if (status == 2 || status == 6)
        DrawXX();
}

void DisplayN2::DrawXX() {
    if (display_) display_->DrawCentredText(valueAnchor_, "XX", Black, Amber, 213);
}
