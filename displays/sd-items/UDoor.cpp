#include "UDoor.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% UDoor KT-P-0001-03-1118 UDoor.cpp 1.1";
const char kHeaderIdent[] = "%Z% UDoor KT-P-0001-03-1118 UDoor.h 1.1";
}  // namespace

UDoor::UDoor() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void UDoor::Layout() {
    const draw::Rect r = GetRect();
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int d = side_ == 0 ? 1 : -1;
    const int near = side_ == 0 ? L : R, far = side_ == 0 ? R : L;
    const int s10 = ScaleLength(10), s25 = ScaleLength(25);
    const int hx = side_ == 0 ? L + s25 : R - s25;
    hinge_ = draw::Rect{hx - s10, T - s10, hx + s10, T + s10};
    const int a = ((R - L) / 10) * 6, b = ((B - T) / 10) * 9;
    line_[kNearFrame] = draw::Rect{hx - d * s10, T, near, T};
    line_[kClosed] = draw::Rect{hx + d * s10, T, hx + d * s10 + d * a, T};
    line_[kOpen] = draw::Rect{hx, T, hx + d * b, T + b};
    line_[kTransit] = draw::Rect{hx, T, near, B};
    line_[kFarFrame] = draw::Rect{line_[kClosed].right, T, far, T};
}

void UDoor::Draw(int state) {
    if (!display_ || scale_ <= 0.0) return;
    const int w = thinLineWidth_;
    display_->DrawLine(line_[kNearFrame], w, White);
    if (!nose_) display_->DrawLine(line_[kFarFrame], w, White);
    switch (state) {
        case 0: display_->DrawLine(line_[kTransit], w, Amber); break;
        case 2: display_->DrawLine(line_[kClosed], w, Green); break;
        case 3: display_->DrawLine(line_[kOpen], w, Amber); break;
        default: break;
    }
    display_->DrawEllipse(hinge_, w, Blue);
}
