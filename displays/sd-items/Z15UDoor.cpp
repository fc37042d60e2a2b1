/*
 * Draws a landing gear door as a closed or an open line with its hinge and frame. Layout computes
 * both sides for the form chosen by nose_, and Draw picks one side by side_. The form must
 * therefore be set before Layout, while the side may change between draws.
 */
#include "Z15UDoor.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% UDoor KT-P-0001-03-1118 Z15UDoor.cpp 1.1";
const char kHeaderIdent[] = "%Z% UDoor KT-P-0001-03-1118 Z15UDoor.h 1.1";
// The rectangle only carries the two ends of a line, so its left may exceed its right.
draw::Rect Seg(draw::Point a, draw::Point b) { return draw::Rect{a.x, a.y, b.x, b.y}; }
}  // namespace

Z15UDoor::Z15UDoor() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void Z15UDoor::Layout() {
    const draw::Rect r = GetRect();
    const int L = r.left, T = r.top, R = r.right, B = r.bottom, h = B - T;
    if (!nose_) {
        const int x75 = PercentToPoint(75, 0).x, x25 = PercentToPoint(25, 0).x;
        // The hinge is a square of the item's height centred on its top edge: with T 100 and B 110
        // it spans 95 to 105. In this form side 0 hinges on the right.
        hinge_[0] = draw::Rect{x75, T - h / 2, x75 + h, B - h / 2};
        hinge_[1] = draw::Rect{x25 - h, T - h / 2, x25, B - h / 2};
        frame_[0] = draw::Rect{x75 + h, T, R, T};
        frame_[1] = draw::Rect{x25 - h, T, L, T};
        closed_ = draw::Rect{R, T, L, T};
        // Percentages above 100 reach below the item: 530 puts the free end 5.3 item heights under
        // the top.
        open_[0] = Seg(PercentToPoint(75, 0), PercentToPoint(90, 530));
        open_[1] = Seg(PercentToPoint(25, 0), PercentToPoint(10, 530));
        stub_[0] = draw::Rect{L - h, T, L, T};
        stub_[1] = draw::Rect{R + h, T, R, T};
    } else {
        hinge_[0] = draw::Rect{L - h, T - h / 2, L, B - h / 2};
        hinge_[1] = draw::Rect{R, T - h / 2, R + h, B - h / 2};
        frame_[0] = draw::Rect{L - h, T, L - 3 * h, T};
        frame_[1] = draw::Rect{R + h, T, R + 3 * h, T};
        closed_ = draw::Rect{L, T, R, T};
        open_[0] = Seg(PercentToPoint(0, 0), PercentToPoint(40, 500));
        open_[1] = Seg(PercentToPoint(100, 0), PercentToPoint(60, 500));
    }
}

void Z15UDoor::Draw(int state) {
    if (!display_ || scale_ <= 0.0) return;
    const int w = thinLineWidth_, s = side_;
    // States 0 and 2 count as closed; every other value draws the open line.
    if (state == 0 || state == 2)
        display_->DrawLine(closed_, w, Green);
    else
        display_->DrawLine(open_[s], w, Amber);
    display_->DrawEllipse(hinge_[s], w, White);
    display_->DrawLine(frame_[s], w, White);
    if (!nose_) display_->DrawLine(stub_[s], w, White);
}
