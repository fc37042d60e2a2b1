/*
 * Draws one line of label, fuel quantity and unit at three points that Layout sets, so Layout has
 * to run before Draw.
 */
#include "Z15Fob.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextItemAt.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% Z15Fob KT-P-0001-03-4105 Z15Fob.cpp 1.2";
const char kHeaderIdent[] = "%Z% Z15Fob KT-P-0001-03-4105 Z15Fob.h 1.2";
}  // namespace

Z15Fob::Z15Fob() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void Z15Fob::Layout() {
    label_ = PercentToPoint(0, 10);
    value_ = PercentToPoint(35, 10);
    unit_ = PercentToPoint(75, 22);
}

void Z15Fob::Draw(float fuelOnBoard, int status, bool pounds) {
    if (!display_) return;
    DrawTextItemAt(*display_, label_, "FOB :", White, DisplayItemFlag::Font213);
    EcamValueItem v;
    v.x = value_.x;
    v.y = value_.y;
    v.value = fuelOnBoard;
    // Status 4 reaches the value item as it is; every other status, 2 included, is passed as 1,
    // and the lines below mark status 2.
    v.status = status == 4 ? 4 : 1;
    v.background = Black;
    v.flags = DisplayItemFlag::Font213;
    v.lineColour = White;
    display_->DrawEcamValue(v);
    if (status == 2) {
        // At unit scale a value at (100, 50) gets a left line at x 95 from 48 to 83 and a bottom
        // line from 95 to 190.
        const int x = Sum(value_.x, -ScaleLength(5)), top = Sum(value_.y, -ScaleLength(2));
        const int bottom = Sum(top, ScaleLength(35));
        display_->DrawLine(x, top, x, bottom, 1, Amber);
        display_->DrawLine(x, bottom, Sum(x, ScaleLength(95)), bottom, 1, Amber);
    }
    DrawTextItemAt(*display_, unit_, pounds ? "LBS" : "KG", Cyan, DisplayItemFlag::Font160);
}
