#include "UcLeg.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextItemAt.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% UcLeg KT-P-0001-03-1118 UcLeg.cpp 1.1";
const char kHeaderIdent[] = "%Z% UcLeg KT-P-0001-03-1118 UcLeg.h 1.1";
}  // namespace

UcLeg::UcLeg() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void UcLeg::Layout() {
    const draw::Rect r = GetRect();
    const int L = r.left, T = r.top;
    const double w = r.right - r.left, h = r.bottom - r.top;
    auto at = [L, T, w, h](double fx, double fy, int dx) {
        return draw::Point{L + static_cast<int>(fx * w) + dx, T + static_cast<int>(fy * h)};
    };
    if (nose_) {
        const int t = thinLineWidth_;
        const double x[4] = {0.1, 0.25, 0.45, 0.65}, y0[4] = {0.0, 0.25, 0.45, 0.65}, y1[4] = {0.85, 0.65, 0.45, 0.25};
        for (int i = 0; i < 4; ++i) {
            hatch_[0][i] = at(x[i], y0[i], 0);
            hatch_[1][i] = at(x[i], y1[i], t);
        }
    } else {
        const double x[4] = {0.2, 0.4, 0.6, 0.8}, y[4] = {0.2, 0.35, 0.55, 0.75};
        for (int i = 0; i < 4; ++i) {
            hatch_[0][i] = at(x[i], y[i], 0);
            hatch_[1][i] = at(x[i], y[3 - i], 0);
        }
    }
    xx_ = draw::Point{L + (r.right - r.left) / 2, T};
}

void UcLeg::Draw(int state) {
    if (!display_ || scale_ <= 0.0) return;
    draw::Colour c;
    switch (state) {
        case 0: c = Green; break;
        case 1: case 3: c = Red; break;
        case 4: DrawTextItemAt(*display_, xx_, "XX", Amber, DisplayItemFlag::Font213); return;
        default: return;
    }
    const int L = left_, T = top_, R = right_, B = bottom_, w = thinLineWidth_;
    display_->DrawLine(L, T, R, T, w, c);
    if (side_ == 0) {
        display_->DrawLine(R, T, R, B, w, c);
        display_->DrawLine(L, T, R, B, w, c);
    } else {
        display_->DrawLine(L, T, L, B, w, c);
        display_->DrawLine(R, T, L, B, w, c);
    }
    for (const draw::Point& p : hatch_[side_]) display_->DrawLine(p.x, T, p.x, p.y, w, c);
}
